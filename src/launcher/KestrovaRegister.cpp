// Install step: records, for the installing user, the command that starts Quorra, where the
// launcher button reads it (the "InstallDir" setting). The path is quoted when it holds a
// blank, so that the launcher splits it back into the program and its arguments.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        err << "usage: kestrova-register <path of the quorra program> [arguments]\n";
        return 2;
    }
    const QString program = QDir::cleanPath(QFileInfo(args.at(1)).absoluteFilePath());
    if (!QFileInfo(program).isFile()) {
        err << "no program at " << program << "\n";
        return 1;
    }
    QString command = program.contains(QLatin1Char(' ')) ? QLatin1Char('"') + program + QLatin1Char('"') : program;
    for (int i = 2; i < args.size(); ++i)
        command += QLatin1Char(' ') + args.at(i);
    QSettings settings(QStringLiteral("HALVORIN"), QStringLiteral("Tormeda"));
    settings.setValue(QStringLiteral("InstallDir"), command);
    settings.sync();
    return settings.status() == QSettings::NoError ? 0 : 1;
}
