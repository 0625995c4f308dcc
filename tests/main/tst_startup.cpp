// The tests start the program as it ships: the executable, on a drive behind a pseudo-terminal,
// sends what the main-window fixture's start-up sends to the in-process drive.
#include "support/DrivesimOnPty.h"
#include "support/MainWindowFixture.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QtTest>

using namespace quorra;

namespace {

// The commands of a drivesim log (every byte it received), one per carriage return.
QStringList logCommands(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList out;
    for (const QByteArray &line : f.readAll().split('\r')) {
        const QByteArray command = line.trimmed();
        if (!command.isEmpty())
            out << QString::fromLatin1(command);
    }
    return out;
}

} // namespace

class TstStartUp : public QObject, public quorra::test::MainWindowFixture {
    Q_OBJECT

private slots:
    void initTestCase() { setUpTestCase(); }
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void executableStartsAsTheFixtureDoes()
    {
        // The fixture's start-up against the in-process drive, the poll held.
        P55 &w = start();
        w.Timer1->stop();
        QVERIFY(drive().DriveConnected);
        const QStringList expected = wire();
        // The start-up reads the whole parameter image, as the program does.
        QVERIFY2(expected.size() > 40, qPrintable(expected.join(QLatin1Char(' '))));
        P55::unload();
        flushDeletes();

        // The executable, copied into a folder of its own that carries "DebugMode.txt" (the
        // start-up takes that folder and offers no import), its settings in a temporary home.
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QString programDir = home.filePath(QStringLiteral("program"));
        QVERIFY(QDir().mkpath(programDir));
        const QString exe = programDir + QStringLiteral("/quorra");
        QVERIFY(QFile::copy(QStringLiteral(QUORRA_PATH), exe));
        QFile marker(programDir + QStringLiteral("/DebugMode.txt"));
        QVERIFY(marker.open(QIODevice::WriteOnly));
        marker.close();

        const QString log = home.filePath(QStringLiteral("wire.log"));
        test::DrivesimOnPty pty({QStringLiteral("--log"), log});
        QVERIFY2(pty.started(), qPrintable(pty.error()));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("QUORRA_COM1"), pty.device());
        for (int n = 2; n <= 8; ++n)
            env.insert(QStringLiteral("QUORRA_COM%1").arg(n), QStringLiteral("/nonexistent/quorra-test-com%1").arg(n));
        QProcess program;
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(exe, QStringList());
        QVERIFY2(program.waitForStarted(10000), qPrintable(program.errorString()));

        // Its first pass: as many commands as the fixture's start-up sent (the status poll
        // follows them).
        QDeadlineTimer deadline(60000);
        QStringList got;
        while ((got = logCommands(log)).size() < expected.size() && !deadline.hasExpired() &&
               program.state() == QProcess::Running)
            program.waitForFinished(100);
        program.kill();
        program.waitForFinished(5000);
        QCOMPARE(got.mid(0, expected.size()), expected);
    }
};

QTEST_MAIN(TstStartUp)
#include "tst_startup.moc"
