// The choice of the data folder: the program folder with "DebugMode.txt", else the common
// application-data folder, else %ProgramData%, else none.
#include "main/DataFolder.h"
#include "TestFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using namespace quorra;

// Checks where the program keeps its data and how installed data files reach that place, with a
// real directory tree under a temporary folder. Each row starts from a fresh tree and a blank set
// of fake folders; the test fills in the common folder and the variables, calls choose() or
// ProvideDataFiles(), and compares the result and, where it matters, the disk. QtTest builds the
// rows before init() has run, so they hold the placeholders "<tmp>" and "<program>", which the
// test bodies replace once the temporary path is known.
class TstDataFolder : public QObject {
    Q_OBJECT

    QTemporaryDir *tmp = nullptr;
    // Shared by the tests and replaced in init(), so a common folder or variable set by one row
    // does not carry over to the next.
    TestFolders folders;

    // Usable only between init() and cleanup(), as tmp is null otherwise. The path has no final
    // separator, while the folder that choose() returns ends in one.
    QString programDir() const { return tmp->path() + QStringLiteral("/program"); }

private slots:
    void init()
    {
        tmp = new QTemporaryDir;
        QVERIFY(QDir().mkpath(programDir()));
        // Stands for an existing %ProgramData% folder; "<tmp>/missing" in the rows is left
        // uncreated on purpose.
        QVERIFY(QDir().mkpath(tmp->path() + QStringLiteral("/pd")));
        folders = TestFolders();
        folders.program = programDir();
    }

    void cleanup()
    {
        // Deleting the QTemporaryDir also removes the directory from the disk with what the row
        // put in it.
        delete tmp;
        tmp = nullptr;
    }

    void dataFolderRule_data()
    {
        QTest::addColumn<bool>("debugMarker");
        QTest::addColumn<QString>("common");
        QTest::addColumn<QString>("env");          // NAME=value;NAME=value ("<tmp>" is the temp dir)
        QTest::addColumn<QString>("expected");     // "<program>", "<tmp>" are replaced
        QTest::addColumn<bool>("programFolderUsed");

        // A common folder is given here too, so the row shows that the marker wins over it.
        QTest::newRow("debug marker: program folder")
            << true << "/srv/common" << "" << "<program>/" << true;
        QTest::newRow("common folder") << false << "/srv/common" << "" << "/srv/common/Quorra/" << false;
        QTest::newRow("common folder ending in a separator")
            << false << "/srv/common/" << "" << "/srv/common/Quorra/" << false;
        QTest::newRow("variable in the common folder")
            << false << "%ALLUSERSPROFILE%/Data" << "ALLUSERSPROFILE=/srv/all" << "/srv/all/Data/Quorra/" << false;
        // Plain substitution would give "/srv/all//Data"; the expected path has a single separator
        // at the join.
        QTest::newRow("variable ending in a separator")
            << false << "%ALLUSERSPROFILE%/Data" << "ALLUSERSPROFILE=/srv/all/" << "/srv/all/Data/Quorra/" << false;
        QTest::newRow("unknown variable stays as written")
            << false << "/srv/%NOSUCH%" << "" << "/srv/%NOSUCH%/Quorra/" << false;
        QTest::newRow("common folder not yet created is not created")
            << false << "<tmp>/common" << "" << "<tmp>/common/Quorra/" << false;
        QTest::newRow("no common folder: ProgramData that exists")
            << false << "" << "ProgramData=<tmp>/pd" << "<tmp>/pd/Quorra/" << false;
        // With neither source usable the result is an empty string, the same as when the variable
        // is not defined.
        QTest::newRow("no common folder: ProgramData that does not exist")
            << false << "" << "ProgramData=<tmp>/missing" << "" << false;
        QTest::newRow("no common folder: ProgramData not defined") << false << "" << "" << "" << false;
    }
    void dataFolderRule()
    {
        QFETCH(bool, debugMarker);
        QFETCH(QString, common);
        QFETCH(QString, env);
        QFETCH(QString, expected);
        QFETCH(bool, programFolderUsed);

        if (debugMarker) {
            QFile marker(programDir() + QStringLiteral("/DebugMode.txt"));
            QVERIFY(marker.open(QIODevice::WriteOnly));
        }
        common.replace(QStringLiteral("<tmp>"), tmp->path());
        folders.common = common;
        // An empty env gives no pairs. "ProgramData=<tmp>/pd" splits into the name before the
        // first "=" and the value after it; a further "=" would stay in the value.
        for (const QString &pair : env.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            QString value = pair.section(QLatin1Char('='), 1);
            value.replace(QStringLiteral("<tmp>"), tmp->path());
            folders.env.insert(pair.section(QLatin1Char('='), 0, 0), value);
        }
        expected.replace(QStringLiteral("<program>"), programDir());
        expected.replace(QStringLiteral("<tmp>"), tmp->path());

        // Starts as the opposite of the expected flag, so the comparison fails if choose() leaves
        // it unset.
        bool used = !programFolderUsed;
        QCOMPARE(folders.choose(&used), expected);
        QCOMPARE(used, programFolderUsed);
        // The rule never creates the folder.
        if (!programFolderUsed && expected.startsWith(tmp->path()) && !expected.startsWith(tmp->path() + QStringLiteral("/pd")))
            QVERIFY(!QFileInfo::exists(expected));
    }

    void installedDataFilesAreCopiedOnlyWhereMissing_data()
    {
        QTest::addColumn<QString>("dataFolder");   // "<tmp>" replaced; empty: no data folder
        QTest::addColumn<bool>("installedExists");
        QTest::addColumn<bool>("userHasTbs");      // the user's own "TBS.dat" is already there
        QTest::addColumn<QStringList>("copied");

        // The list is compared in order, so "SimulJN1a.par" must be reported before "TBS.dat",
        // although the test writes them the other way round.
        QTest::newRow("first run: folder created, every file copied")
            << "<tmp>/user/Quorra/" << true << false << QStringList{"SimulJN1a.par", "TBS.dat"};
        QTest::newRow("a file already there is kept")
            << "<tmp>/user/Quorra/" << true << true << QStringList{"SimulJN1a.par"};
        QTest::newRow("nothing installed: nothing created")
            << "<tmp>/user/Quorra/" << false << false << QStringList();
        QTest::newRow("no data folder: nothing copied") << "" << true << false << QStringList();
    }

    void installedDataFilesAreCopiedOnlyWhereMissing()
    {
        QFETCH(QString, dataFolder);
        QFETCH(bool, installedExists);
        QFETCH(bool, userHasTbs);
        QFETCH(QStringList, copied);
        dataFolder.replace(QStringLiteral("<tmp>"), tmp->path());
        const QString installed = tmp->path() + QStringLiteral("/share/quorra");
        auto put = [](const QString &path, const QByteArray &bytes) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        };
        if (installedExists) {
            QVERIFY(QDir().mkpath(installed));
            put(installed + QStringLiteral("/TBS.dat"), "installed texts");
            put(installed + QStringLiteral("/SimulJN1a.par"), "installed set");
        }
        if (userHasTbs) {
            QVERIFY(QDir().mkpath(dataFolder));
            put(dataFolder + QStringLiteral("TBS.dat"), "my texts");
        }

        QCOMPARE(ProvideDataFiles(dataFolder, installed), copied);

        // The folder check below would look for an empty path and expect it to exist, since this
        // row has installed files.
        if (dataFolder.isEmpty())
            return;
        // The folder must exist only if there was something to copy or the user's own file had
        // already required it.
        QCOMPARE(QFileInfo::exists(dataFolder), installedExists || userHasTbs);
        if (userHasTbs) {
            QFile f(dataFolder + QStringLiteral("TBS.dat"));
            QVERIFY(f.open(QIODevice::ReadOnly));
            // The installed copy holds "installed texts", so the content shows that the user's
            // file was not overwritten.
            QCOMPARE(f.readAll(), QByteArray("my texts"));
        }
        for (const QString &name : copied)
            QVERIFY(QFileInfo::exists(dataFolder + name));
    }

    void programFolderNeedsAFileNamedDebugMode()
    {
        QVERIFY(QDir().mkpath(programDir() + QStringLiteral("/DebugMode.txt")));   // a folder of that name
        folders.common = QStringLiteral("/srv/common");
        bool used = true;
        QCOMPARE(folders.choose(&used), QStringLiteral("/srv/common/Quorra/"));
        QVERIFY(!used);
    }
};

int runDataFolderTests(int argc, char **argv)
{
    // qExec returns 0 when the tests pass and a nonzero value otherwise; the caller receives it
    // unchanged.
    TstDataFolder t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_datafolder.moc"
