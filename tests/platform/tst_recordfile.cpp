/*
 * Checks fixed-size binary records at three levels: single fields through RecordWriter and
 * RecordReader, the Windows-1252 text coding, and numbered records in files on disk. Fields are
 * read back in the order they were written, because the bytes carry no names or types. The file
 * tests work in temporary folders, and refused or failed writes must leave the existing data as it
 * was.
 */
#include "platform/RecordFile.h"

#include "TestFileHelpers.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace quorra;
using namespace testfiles;

namespace {
QByteArray bytesOf(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values)
        b.append(static_cast<char>(v));
    return b;
}

QByteArray filled(int size, char c) { return QByteArray(size, c); }
} // namespace

class TstRecordFile : public QObject {
    Q_OBJECT
private slots:
    void writesLittleEndianFields()
    {
        RecordWriter w;
        w.putI8(-5);
        w.putU8(250);
        w.putI16(-2);
        w.putU16(0x1234);
        // -100000 is 0xFFFE7960 in two's complement, so its bytes from the low end are 60 79 FE
        // FF.
        w.putI32(-100000);
        w.putU32(0xDEADBEEF);
        // 1.5 is 0x3FC00000 as an IEEE float, stored as 00 00 C0 3F.
        w.putF32(1.5f);
        w.putF64(-2.25);
        // The width counts bytes in the record: a shorter text is padded to it with spaces, a
        // longer one is cut, and no length or terminator is stored.
        w.putText(QStringLiteral("Abc"), 5);
        w.putText(QString::fromUtf8("\u20ac\u00e9"), 2);
        w.putText(QStringLiteral("too long"), 3);
        QByteArray expected = bytesOf({0xFB, 0xFA, 0xFE, 0xFF, 0x34, 0x12, 0x60, 0x79, 0xFE, 0xFF,
                                       0xEF, 0xBE, 0xAD, 0xDE, 0x00, 0x00, 0xC0, 0x3F,
                                       0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0xC0});
        expected += "Abc  ";
        expected += bytesOf({0x80, 0xE9});
        expected += "too";
        QCOMPARE(w.bytes(), expected);

        // The reader must ask for the same widths in the same order; the 36 bytes are then used up
        // exactly, which atEnd confirms. Padding spaces come back as part of the text.
        RecordReader r(w.bytes());
        QCOMPARE(r.getI8(), qint8(-5));
        QCOMPARE(r.getU8(), quint8(250));
        QCOMPARE(r.getI16(), qint16(-2));
        QCOMPARE(r.getU16(), quint16(0x1234));
        QCOMPARE(r.getI32(), qint32(-100000));
        QCOMPARE(r.getU32(), quint32(0xDEADBEEF));
        QCOMPARE(r.getF32(), 1.5f);
        QCOMPARE(r.getF64(), -2.25);
        QCOMPARE(r.getText(5), QStringLiteral("Abc  "));
        QCOMPARE(r.getText(2), QString::fromUtf8("\u20ac\u00e9"));
        QCOMPARE(r.getText(3), QStringLiteral("too"));
        QVERIFY(r.ok());
        QVERIFY(r.atEnd());
    }

    void writesTheConfigRecord()
    {
        // Port number (16 bits) and baud-rate index (32 bits): six bytes.
        RecordWriter w;
        w.putI16(3);
        w.putI32(2);
        // The fields follow each other without alignment: the 32-bit value starts at byte 2, where
        // a C struct would usually place it at byte 4.
        QCOMPARE(w.bytes(), bytesOf({0x03, 0x00, 0x02, 0x00, 0x00, 0x00}));
    }

    void shortReadIsSafe_data()
    {
        QTest::addColumn<int>("available");
        QTest::addColumn<QString>("field");
        QTest::newRow("i8 of 0") << 0 << "i8";
        QTest::newRow("i16 of 1") << 1 << "i16";
        QTest::newRow("u16 of 1") << 1 << "u16";
        QTest::newRow("i32 of 3") << 3 << "i32";
        QTest::newRow("u32 of 3") << 3 << "u32";
        QTest::newRow("f32 of 3") << 3 << "f32";
        QTest::newRow("f64 of 7") << 7 << "f64";
        QTest::newRow("text 10 of 9") << 9 << "text";
        // Four bytes are there, so this row fails because of the width itself, not for lack of
        // data.
        QTest::newRow("negative width") << 4 << "negative";
        QTest::newRow("skip past end") << 4 << "skip";
    }
    void shortReadIsSafe()
    {
        QFETCH(int, available);
        QFETCH(QString, field);
        // The filler 0x7F is nonzero, so a value built from the few bytes present would differ
        // from the expected 0.
        RecordReader r(filled(available, '\x7F'));
        if (field == u"i8")
            QCOMPARE(r.getI8(), qint8(0));
        else if (field == u"i16")
            QCOMPARE(r.getI16(), qint16(0));
        else if (field == u"u16")
            QCOMPARE(r.getU16(), quint16(0));
        else if (field == u"i32")
            QCOMPARE(r.getI32(), qint32(0));
        else if (field == u"u32")
            QCOMPARE(r.getU32(), quint32(0));
        else if (field == u"f32")
            QCOMPARE(r.getF32(), 0.0f);
        else if (field == u"f64")
            QCOMPARE(r.getF64(), 0.0);
        else if (field == u"text")
            QCOMPARE(r.getText(10), QString());
        else if (field == u"negative")
            QCOMPARE(r.getText(-1), QString());
        else
            r.skip(5);
        QVERIFY(!r.ok());
        // Once past the end, nothing more is read even where bytes would remain.
        QCOMPARE(r.getU8(), quint8(0));
        QVERIFY(!r.ok());
    }

    void codesWindows1252_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("ASCII") << "Az09 " << QByteArray("Az09 ");
        QTest::newRow("euro") << QString::fromUtf8("\u20ac") << bytesOf({0x80});
        QTest::newRow("Y diaeresis") << QString::fromUtf8("\u0178") << bytesOf({0x9F});
        QTest::newRow("e acute") << QString::fromUtf8("\u00e9") << bytesOf({0xE9});
        QTest::newRow("y diaeresis") << QString::fromUtf8("\u00ff") << bytesOf({0xFF});
        // Windows-1252 leaves 0x81 unassigned, so it pairs with U+0081 in both directions. 0x80
        // belongs to the euro sign, so U+0080 in the next row has no code and becomes a question
        // mark.
        QTest::newRow("undefined code kept") << QString(QChar(0x81)) << bytesOf({0x81});
        QTest::newRow("C1 control without code") << QString(QChar(0x80)) << QByteArray("?");
        QTest::newRow("CJK") << QString::fromUtf8("\u4e2d") << QByteArray("?");
        // The emoji takes two QChars, a surrogate pair, but must give one question mark, not two.
        QTest::newRow("outside the BMP is one character") << QString::fromUtf8("a\U0001F600b") << QByteArray("a?b");
    }
    void codesWindows1252()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(encodeWindows1252(text), bytes);
        // A question mark here stands for a lost character and decodes to itself, so only rows
        // without one can return to their text.
        if (!bytes.contains('?'))
            QCOMPARE(decodeWindows1252(bytes), text);
    }

    // Reading a text field and writing it back must not alter its bytes, including the codes
    // Windows-1252 leaves unassigned.
    void everyByteSurvivesDecodeAndEncode()
    {
        QByteArray all;
        for (int i = 0; i < 256; ++i)
            all.append(static_cast<char>(i));
        QCOMPARE(encodeWindows1252(decodeWindows1252(all)), all);
    }

    void writesAndReadsRecordsOfAFile()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("UserMotor.dat"));
        // Record numbers start at 1, and the first write creates the file.
        QVERIFY(RecordFile::writeRecord(path, 1, filled(6, 'A')));
        QCOMPARE(readAll(path), filled(6, 'A'));

        // Past the end: the file grows, the record between is zeros.
        QVERIFY(RecordFile::writeRecord(path, 3, filled(6, 'C')));
        // Record 3 of 6 bytes starts at byte 12, so the file grows from 6 to 18 bytes and bytes 6
        // to 11 become zeros.
        QCOMPARE(readAll(path), filled(6, 'A') + filled(6, '\0') + filled(6, 'C'));
        QCOMPARE(RecordFile::recordCount(path, 6), qint64(3));

        // Rewriting a record keeps the others.
        QVERIFY(RecordFile::writeRecord(path, 2, filled(6, 'B')));
        QByteArray rec;
        QVERIFY(RecordFile::readRecord(path, 1, 6, &rec));
        QCOMPARE(rec, filled(6, 'A'));
        QVERIFY(RecordFile::readRecord(path, 2, 6, &rec));
        QCOMPARE(rec, filled(6, 'B'));
        QVERIFY(RecordFile::readRecord(path, 3, 6, &rec));
        QCOMPARE(rec, filled(6, 'C'));
        // The folder holds only the data file, so the writes left no helper file behind.
        QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("UserMotor.dat")});
    }

    void refusesRecordsThatAreNotThere_data()
    {
        QTest::addColumn<int>("recordNumber");
        QTest::addColumn<int>("recordSize");
        QTest::newRow("past the end") << 4 << 6;
        // Record 2 of 10 bytes covers bytes 10 to 19, but the file ends after byte 17; the 8 bytes
        // present are not returned.
        QTest::newRow("partial last record") << 2 << 10;
        QTest::newRow("record 0") << 0 << 6;
        QTest::newRow("negative record") << -1 << 6;
        QTest::newRow("size 0") << 1 << 0;
    }
    void refusesRecordsThatAreNotThere()
    {
        QFETCH(int, recordNumber);
        QFETCH(int, recordSize);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("r.dat"));
        QVERIFY(writePlain(path, filled(18, 'x')));
        // The old content shows that a refused read empties the caller's buffer instead of leaving
        // a previous record in it.
        QByteArray rec("stale");
        QVERIFY(!RecordFile::readRecord(path, recordNumber, recordSize, &rec));
        QVERIFY(rec.isEmpty());
    }

    void missingFileHasNoRecords()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("missing.dat"));
        QByteArray rec;
        QVERIFY(!RecordFile::readRecord(path, 1, 6, &rec));
        QCOMPARE(RecordFile::recordCount(path, 6), qint64(0));
    }

    void refusesToWriteBadRecords()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("r.dat"));
        QVERIFY(writePlain(path, filled(6, 'x')));
        QVERIFY(!RecordFile::writeRecord(path, 0, filled(6, 'y')));
        QVERIFY(!RecordFile::writeRecord(path, 1, QByteArray()));
        QCOMPARE(readAll(path), filled(6, 'x'));
        // A folder in place of the file is left alone.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub.dat")));
        QString error;
        QVERIFY(!RecordFile::writeRecord(dir.filePath(QStringLiteral("sub.dat")), 1, filled(6, 'y'), &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("sub.dat"))).isDir());
    }

    void failedWriteKeepsTheOldFile()
    {
#ifdef QUORRA_HAVE_FILE_SIZE_LIMIT
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Seq.dat"));
        const QByteArray old = filled(600, 'o');
        QVERIFY(writePlain(path, old));
        // Starts as true so that the check below passes only if writeRecord itself reported
        // failure.
        bool written = true;
        QString error;
        {
            // The old 600 bytes fit under the limit of 1000. The block ends the limit object's
            // life before the checks read the file back.
            FileSizeLimit limit(1000);
            QVERIFY(limit.active());
            // Record 3 of 400 bytes needs a 1200-byte file: the write fails part-way.
            written = RecordFile::writeRecord(path, 3, filled(400, 'n'), &error);
        }
        QVERIFY(!written);
        QVERIFY(!error.isEmpty());
        QCOMPARE(readAll(path), old);
        QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("Seq.dat")});
#else
        QSKIP("needs a file-size limit");
#endif
    }
};

// Entry point for the shared main, which creates the one QCoreApplication; qExec gives 0 only when
// no test failed.
int runRecordFileTests(int argc, char **argv)
{
    TstRecordFile t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_recordfile.moc"
