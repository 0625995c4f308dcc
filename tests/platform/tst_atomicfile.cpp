/*
 * Checks writeFileAtomically and AtomicTextWriter against real files, with a temporary folder made
 * inside the test function so that no state passes between tests. The rule under test is that the
 * target holds either the complete new content or the untouched old content, and that no extra
 * file stays beside it. Failures are provoked through impossible paths, a read-only folder and a
 * limit on file size. After the write, a test compares the bytes on disk and usually the folder
 * listing, which includes hidden files.
 */
#include "platform/AtomicFile.h"

#include "TestFileHelpers.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace quorra;
using namespace testfiles;

class TstAtomicFile : public QObject {
    Q_OBJECT
private slots:
    void writesAndReplacesWithoutLeftovers()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("Params.par"));
        // Starts with text so that the isEmpty check shows that a successful write clears an
        // earlier message.
        QString error = QStringLiteral("stale");
        QVERIFY(writeFileAtomically(path, "first", &error));
        QVERIFY(error.isEmpty());
        QCOMPARE(readAll(path), QByteArray("first"));
        QVERIFY(writeFileAtomically(path, "second, longer"));
        QCOMPARE(readAll(path), QByteArray("second, longer"));
        QVERIFY(writeFileAtomically(path, QByteArray()));
        QCOMPARE(readAll(path), QByteArray());
        // readAll returns an empty array for a file it cannot open too, so only this check tells
        // an empty file from a missing one.
        QVERIFY(QFileInfo::exists(path));
        QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("Params.par")});
    }

    // The paths are relative to the temporary folder, and "plain.txt" and "folder" must match the
    // names the test function creates there.
    void reportsTargetsThatCannotBeWritten_data()
    {
        QTest::addColumn<QString>("relativePath");
        QTest::newRow("missing folder") << "no/such/folder/x.par";
        QTest::newRow("a file in place of the folder") << "plain.txt/x.par";
        QTest::newRow("target is a folder") << "folder";
    }
    void reportsTargetsThatCannotBeWritten()
    {
        QFETCH(QString, relativePath);
        QTemporaryDir dir;
        QVERIFY(writePlain(dir.filePath(QStringLiteral("plain.txt")), "keep"));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
        // Taken after the setup, so a difference later can only come from the failed write.
        const QStringList before = entries(dir.path());
        QString error;
        QVERIFY(!writeFileAtomically(dir.filePath(relativePath), "data", &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(entries(dir.path()), before);
        QCOMPARE(readAll(dir.filePath(QStringLiteral("plain.txt"))), QByteArray("keep"));

        // After a failed open the writer must stay harmless to use: writeLine is accepted, and
        // commit still reports the failure.
        AtomicTextWriter writer;
        QVERIFY(!writer.open(dir.filePath(relativePath)));
        QVERIFY(!writer.errorString().isEmpty());
        writer.writeLine(QStringLiteral("ignored"));
        QVERIFY(!writer.commit());
    }

    void readOnlyFolderKeepsTheOldFile()
    {
        QTemporaryDir dir;
        const QString sub = dir.filePath(QStringLiteral("ro"));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("ro")));
        const QString path = sub + QStringLiteral("/Report.txt");
        QVERIFY(writePlain(path, "old"));
        // Without the owner's write permission the folder takes no new entries, while Report.txt
        // can still be read for the comparison.
        QFile::setPermissions(sub, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        const bool refuses = folderRefusesWrites(sub);
        bool written = true;
        if (refuses)
            written = writeFileAtomically(path, "new");
        // Restored before the first check, because QVERIFY and QSKIP return from the function at
        // once and the temporary folder could then not be emptied.
        QFile::setPermissions(sub, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        if (!refuses)
            QSKIP("this user writes into read-only folders; the file-size test covers the failure");
        QVERIFY(!written);
        QCOMPARE(readAll(path), QByteArray("old"));
        QCOMPARE(entries(sub), QStringList{QStringLiteral("Report.txt")});
    }

    void failedWriteKeepsTheOldFile()
    {
#ifdef QUORRA_HAVE_FILE_SIZE_LIMIT
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Params.par"));
        QVERIFY(writePlain(path, "old content"));
        // Both flags start as true, so a writer that fails to open leaves committed true and fails
        // the check below instead of passing unnoticed.
        bool written = true;
        bool committed = true;
        QString error;
        QString writerError;
        {
            // The limit covers the whole process, so it lives in its own block and is lifted
            // before the results are checked. Both writes exceed it: 5000 bytes here, and 200
            // lines of 13 characters plus CR LF, 3000 bytes, through the writer.
            FileSizeLimit limit(1000);
            QVERIFY(limit.active());
            written = writeFileAtomically(path, QByteArray(5000, 'n'), &error);
            AtomicTextWriter writer;
            if (writer.open(path)) {
                for (int i = 0; i < 200; ++i)
                    writer.writeLine(QStringLiteral("KS7FFF;KP1234"));
                committed = writer.commit();
                writerError = writer.errorString();
            }
        }
        QVERIFY(!written);
        QVERIFY(!error.isEmpty());
        QVERIFY(!committed);
        QVERIFY(!writerError.isEmpty());
        QCOMPARE(readAll(path), QByteArray("old content"));
        QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("Params.par")});
#else
        QSKIP("needs a file-size limit");
#endif
    }

    void textWriterCommitsWindows1252Lines()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Params.par"));
        QVERIFY(writePlain(path, "old"));
        AtomicTextWriter writer;
        QVERIFY(writer.open(path));
        QVERIFY(writer.isOpen());
        writer.writeLine(QStringLiteral(";comment"));
        // The pieces join into one line, since operator<< adds no line end; the writeLine call
        // without text supplies it.
        writer << QStringLiteral("KS") << QStringLiteral("7FFF");
        writer.writeLine();
        // In Windows-1252 these two characters are the single bytes E9 and 80, where UTF-8 would
        // take five bytes. write adds no CR LF, so the file ends with them.
        writer.write(QString::fromUtf8("\u00e9\u20ac"));
        // Nothing replaces the old file before the commit.
        QCOMPARE(readAll(path), QByteArray("old"));
        QVERIFY(writer.commit());
        QVERIFY(!writer.isOpen());
        QCOMPARE(readAll(path), QByteArray(";comment\r\nKS7FFF\r\n\xE9\x80"));
        QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("Params.par")});
    }

    void textWriterWithoutCommitKeepsTheOldFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Params.par"));
        QVERIFY(writePlain(path, "old"));
        {
            // Leaving the block destroys the writer without a commit, which must drop the line and
            // keep the old file.
            AtomicTextWriter writer;
            QVERIFY(writer.open(path));
            writer.writeLine(QStringLiteral("half a file"));
        }
        QCOMPARE(readAll(path), QByteArray("old"));
        {
            AtomicTextWriter writer;
            QVERIFY(writer.open(path));
            writer.writeLine(QStringLiteral("dropped"));
            writer.discard();
            // A discarded writer has nothing left to commit, so commit must return false rather
            // than report success.
            QVERIFY(!writer.commit());
        }
        QCOMPARE(readAll(path), QByteArray("old"));
        QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("Params.par")});

        // A new file that is never committed does not appear at all.
        const QString fresh = dir.filePath(QStringLiteral("New.par"));
        {
            AtomicTextWriter writer;
            QVERIFY(writer.open(fresh));
            writer.writeLine(QStringLiteral("x"));
        }
        QVERIFY(!QFileInfo::exists(fresh));
    }
};

int runAtomicFileTests(int argc, char **argv)
{
    TstAtomicFile t;
    // Returns QtTest's result, which is 0 when no test failed.
    return QTest::qExec(&t, argc, argv);
}

#include "tst_atomicfile.moc"
