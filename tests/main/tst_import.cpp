// The import window driven as the user drives it at the first start: "..." through the folder
// chooser, "Start importation" with its messages, on temporary folders standing for the older
// installation and the data folder.
#include "link/DriveState.h"
#include "main/frmImport.h"
#include "support/FileDialogRecorder.h"
#include "support/MsgBoxRecorder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace quorra;

namespace {

// Serves twice: browse() expects it as the first line of the chooser's title, and
// startWithoutAnImportableFolderAsks() expects it alone as the message when no folder is chosen.
const QString kChooseFolder =
    QStringLiteral("Please select the directory where the older versions of Tormeda were installed.");

// Creates the file or replaces its bytes. A failed QVERIFY2 marks the test as failed but returns
// only from this helper, so the caller still runs on; the same holds for the checks in browse().
void put(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(path));
    f.write(bytes);
}

// The files of a folder with their bytes ("-" for a folder).
QMap<QString, QByteArray> contents(const QString &dir)
{
    QMap<QString, QByteArray> out;
    // Hidden entries are listed too, so a stray dot file would also make a comparison fail.
    // Subfolders are not entered.
    for (const QFileInfo &info : QDir(dir).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        QFile f(info.filePath());
        // "?" keeps a file that cannot be opened apart from an empty one, which gives an empty
        // array.
        out[info.fileName()] = info.isDir() ? QByteArray("-") : (f.open(QIODevice::ReadOnly) ? f.readAll() : "?");
    }
    return out;
}

} // namespace

// Qt Test calls init() and cleanup() around each data row, so every row gets its own folders,
// recorders and window. A row starts with an empty older installation and a data folder holding
// both files; the test adds what its case needs before it opens the window.
class TstImport : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> tmp_;
    std::unique_ptr<MsgBoxRecorder> boxes_;
    std::unique_ptr<FileDialogRecorder> dialogs_;
    QString old_;    // the older installation
    QString data_;   // the data folder, with its separator

    // "..." answered with `folder` (empty: cancelled); checks the chooser as it was asked.
    void browse(frmImport &w, const QString &folder)
    {
        if (!folder.isEmpty())
            dialogs_->answers << folder;
        w.Cmd_SelectFolder->click();
        QCOMPARE(dialogs_->dialogs.size(), 1);
        const FileDialogRequest r = dialogs_->dialogs.first();
        // Emptied so that the count of one above also holds for a second browse in the same test.
        dialogs_->dialogs.clear();
        QCOMPARE(r.mode, FileDialogMode::Folder);
        QCOMPARE(r.title, kChooseFolder + QStringLiteral("\r\nFor example: C:\\Program files\\Tormeda"));
        QVERIFY(r.initialDir.isEmpty());
    }

    frmImport &shown()
    {
        frmImport &w = frmImport::instance();
        w.show();
        return w;
    }

private slots:
    void init()
    {
        ResetProgramState();
        tmp_ = std::make_unique<QTemporaryDir>();
        QVERIFY(tmp_->isValid());
        old_ = tmp_->filePath(QStringLiteral("old"));
        // The separator belongs to the value because file names are appended to it directly; old_
        // has none, so the tests add "/" themselves.
        data_ = tmp_->filePath(QStringLiteral("data")) + QLatin1Char('/');
        QVERIFY(QDir().mkpath(old_));
        QVERIFY(QDir().mkpath(data_));
        // Set after the reset, so the temporary folder is the one in force when the window opens.
        drive().DataFolder = data_;
        // These bytes differ from the "old ..." ones the tests write, so a comparison tells a
        // replaced file from one left alone.
        put(data_ + QStringLiteral("Config.dat"), "current port");
        put(data_ + QStringLiteral("UserMotor.dat"), "current motors");
        boxes_ = std::make_unique<MsgBoxRecorder>();
        dialogs_ = std::make_unique<FileDialogRecorder>();
    }

    void cleanup()
    {
        frmImport::unload();
        // A deletion requested with deleteLater() waits for the event loop; sending it here
        // carries it out before the recorders and the folder go and before the next row opens a
        // window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        dialogs_.reset();
        boxes_.reset();
        tmp_.reset();
    }

    void importCopiesTheFilesFoundUnderTheNamesTheProgramReads_data()
    {
        QTest::addColumn<QStringList>("present");         // files of the older installation
        QTest::addColumn<QByteArray>("config");           // the data folder's Config.dat after
        QTest::addColumn<QByteArray>("motors");           // its UserMotor.dat after
        QTest::newRow("both") << QStringList{"Config.dat", "UserMotor.dat"} << QByteArray("old Config.dat")
                              << QByteArray("old UserMotor.dat");
        // Config.dat is missing from the source, so the data folder keeps its "current port" while
        // UserMotor.dat is replaced.
        QTest::newRow("only the user motors")
            << QStringList{"UserMotor.dat"} << QByteArray("current port") << QByteArray("old UserMotor.dat");
        // Each file holds "old " and its own source name, so "old config.dat" found in Config.dat
        // shows that the bytes came from the lower-case file and the target kept the program's
        // spelling.
        QTest::newRow("lower-case names") << QStringList{"config.dat", "usermotor.dat"}
                                          << QByteArray("old config.dat") << QByteArray("old usermotor.dat");
    }

    void importCopiesTheFilesFoundUnderTheNamesTheProgramReads()
    {
        QFETCH(QStringList, present);
        QFETCH(QByteArray, config);
        QFETCH(QByteArray, motors);
        for (const QString &name : present)
            put(old_ + QLatin1Char('/') + name, "old " + name.toLatin1());
        const auto oldBefore = contents(old_);

        frmImport &w = shown();
        browse(w, old_);
        w.Cmd_StartImportation->click();

        QCOMPARE(boxes_->boxes.size(), 1);
        const MsgBoxRecord box = boxes_->boxes.first();
        QCOMPARE(box.text, QStringLiteral("Procedure successfully executed."));
        QCOMPARE(box.icon, MsgIcon::Information);
        QCOMPARE(box.title, QStringLiteral("Files importation"));
        QVERIFY(w.isUnloading());
        const auto after = contents(data_);
        // QMap returns its keys sorted, so the list can be compared as it stands. The exact match
        // also rules out leftovers and a second, lower-case copy.
        QCOMPARE(after.keys(), QStringList({"Config.dat", "Import", "UserMotor.dat"}));
        QCOMPARE(after.value("Config.dat"), config);
        QCOMPARE(after.value("UserMotor.dat"), motors);
        // The marker is an empty file: a folder would read "-" and a missing entry would already
        // have failed the key list.
        QCOMPARE(after.value("Import"), QByteArray());
        QCOMPARE(contents(old_), oldBefore);
    }

    // Each leaves the window open for another choice, with nothing copied and no marker.
    void startWithoutAnImportableFolderAsks_data()
    {
        QTest::addColumn<QString>("browsed");   // "": never browsed; "cancel": chosen, then a cancelled browse
        QTest::addColumn<QString>("message");
        QTest::newRow("before any browse") << "" << kChooseFolder;
        QTest::newRow("browse cancelled after a choice") << "cancel" << kChooseFolder;
        QTest::newRow("folder without the files")
            << "empty" << QStringLiteral("The selected directory does not contain Tormeda file to import!");
    }

    void startWithoutAnImportableFolderAsks()
    {
        QFETCH(QString, browsed);
        QFETCH(QString, message);
        // The older installation is importable here, so in the cancel row an unchanged data folder
        // is due to the cancelled choice and not to a lack of files.
        put(old_ + QStringLiteral("/Config.dat"), "old Config.dat");
        const QString empty = tmp_->filePath(QStringLiteral("empty"));
        QVERIFY(QDir().mkpath(empty));
        // A name that merely begins with Config.dat must not count as a file to import.
        put(empty + QStringLiteral("/Config.dat.bak"), "not it");
        const auto before = contents(data_);

        frmImport &w = shown();
        if (browsed == QLatin1String("cancel")) {
            browse(w, old_);
            browse(w, QString());
            // Cancelling drops the earlier choice instead of keeping it, which is why the next
            // click asks for a folder again.
            QVERIFY(w.ImportSourceFolder.isEmpty());
        } else if (browsed == QLatin1String("empty")) {
            browse(w, empty);
        }
        w.Cmd_StartImportation->click();

        QCOMPARE(boxes_->boxes.size(), 1);
        const MsgBoxRecord box = boxes_->boxes.first();
        QCOMPARE(box.text, message);
        QCOMPARE(box.icon, MsgIcon::Exclamation);
        QCOMPARE(box.title, kProgramTitle);
        QVERIFY(!w.isUnloading());
        QVERIFY(w.isVisible());
        QCOMPARE(contents(data_), before);
    }

    // DataFolder ends in "/", so for ".../data/" the plain row chooses ".../data", the slash row
    // the identical string and the link row ".../data-link". Comparing the texts alone would
    // recognise only the slash row.
    void theDataFolderItselfByAnySpellingChangesNothing_data()
    {
        QTest::addColumn<QString>("spelling");
        QTest::newRow("as it is") << "plain";
        QTest::newRow("with a trailing separator") << "slash";
        QTest::newRow("through a link") << "link";
    }

    void theDataFolderItselfByAnySpellingChangesNothing()
    {
        QFETCH(QString, spelling);
        QString chosen = tmp_->filePath(QStringLiteral("data"));
        if (spelling == QLatin1String("slash")) {
            chosen += QLatin1Char('/');
        } else if (spelling == QLatin1String("link")) {
            // The link lies beside the data folder, not in it, so it does not show up in the
            // contents compared below.
            const QString link = tmp_->filePath(QStringLiteral("data-link"));
            QVERIFY(QFile::link(chosen, link));
            chosen = link;
        }
        const auto before = contents(data_);

        frmImport &w = shown();
        browse(w, chosen);
        w.Cmd_StartImportation->click();

        QVERIFY(boxes_->boxes.isEmpty());
        QVERIFY(!w.isUnloading());
        QCOMPARE(contents(data_), before);
    }

    // A copy that fails closes the window without a message and without the marker; a copy
    // made before it stays, and the file it was to replace is whole.
    void aFailedCopyClosesWithoutTheMarker()
    {
        put(old_ + QStringLiteral("/Config.dat"), "old Config.dat");
        put(old_ + QStringLiteral("/UserMotor.dat"), "old UserMotor.dat");
        // The file has to go first, because mkpath() cannot make a folder where a file of that
        // name exists.
        QVERIFY(QFile::remove(data_ + QStringLiteral("UserMotor.dat")));
        QVERIFY(QDir().mkpath(data_ + QStringLiteral("UserMotor.dat")));   // cannot be replaced

        frmImport &w = shown();
        browse(w, old_);
        w.Cmd_StartImportation->click();

        QVERIFY(boxes_->boxes.isEmpty());
        QVERIFY(w.isUnloading());
        const auto after = contents(data_);
        // No "Import" among the keys: one failed copy is enough to withhold the marker, even
        // though Config.dat was already replaced.
        QCOMPARE(after.keys(), QStringList({"Config.dat", "UserMotor.dat"}));
        QCOMPARE(after.value("Config.dat"), QByteArray("old Config.dat"));
        QCOMPARE(after.value("UserMotor.dat"), QByteArray("-"));
    }
};

QTEST_MAIN(TstImport)
#include "tst_import.moc"
