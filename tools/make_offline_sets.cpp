// Writes the thirteen offline parameter sets into a folder (the repository's data/ folder by
// default):  make_offline_sets [folder]
// Each set is the image of the simulator's drive type of that name, read over an in-process
// link and written by the program's parameter-file writer.
#include "OfflineSetProfiles.h"

#include "files/ParameterFile.h"
#include "platform/MessageBox.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString folder = args.size() > 1 ? args.at(1) : QStringLiteral(QUORRA_DATA_DIR);
    QTextStream err(stderr);
    QTextStream out(stdout);

    // No dialog in a generator: every box is printed and answered with its default button.
    quorra::setMsgBoxResponder([&err](const quorra::MsgBoxRecord &box) {
        err << box.title << ": " << box.text << Qt::endl;
        return quorra::defaultAnswer(box.buttons);
    });

    if (!QDir().mkpath(folder)) {
        err << "Cannot create " << folder << Qt::endl;
        return 1;
    }
    int failures = 0;
    for (const quorra::OfflineParameterSet &set : quorra::offlineParameterSets()) {
        const QString driveType = QLatin1String(set.caption);
        QString error;
        if (quorra::tools::writeOfflineSet(driveType, folder, &error)) {
            out << "wrote " << set.fileName << " (" << driveType << ")" << Qt::endl;
        } else {
            err << driveType << ": " << error << Qt::endl;
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
