// Sequence files through the editor's File menu: the bytes a save writes, a table saved and
// loaded back, files with a short count or odd headers, every file the load refuses without
// touching the table, and a failed write of the file or of the report.
#include "SequenceFileTestSupport.h"

#include "platform/FileDialog.h"
#include "platform/MessageBox.h"
#include "platform/RecordFile.h"
#include "sequences/SequenceFile.h"
#include "support/FileDialogRecorder.h"

#include <QAction>
#include <QLineEdit>
#include <QScrollBar>
#include <QtTest>

using namespace quorra;
using namespace quorra::test;

namespace {

// A grid row without a sequence.
QString blankRow(int n) { return QString::number(n) + QString(kSequenceColumns, u'|'); }

} // namespace

// The window's state is static, reached through SeqSetupFrame::state() without an instance, so it
// outlasts a window, and a test can read it after unload or copy it to compare later. Files go
// through scripted dialogs: a test puts a path in a FileDialogRecorder, triggers the menu action,
// then compares table, grid text, message boxes and file bytes.
class TstSeqFiles : public QObject {
    Q_OBJECT

    SequenceLinkFixture link_;
    // Held by pointer so that init() can give each run a new, empty directory and cleanup() can
    // delete it. Some tests compare the full directory listing, so a file left from an earlier run
    // would make them fail.
    std::unique_ptr<QTemporaryDir> tmp_;

    MsgBoxRecorder &boxes() { return *link_.boxes(); }
    SeqSetupFrame::State &st() { return SeqSetupFrame::state(); }
    QString path(const QString &name) const { return tmp_->filePath(name); }

    // Saves the table through the menu to `file`, answering the create or replace prompt.
    void save(SeqSetupFrame &w, const QString &file)
    {
        // The recorder is not passed to the window; it works by being alive while the menu action
        // runs. Keeping it local ends its effect with this call, so the next save or load starts
        // with its own answers.
        FileDialogRecorder dialogs;
        dialogs.answers = {file};
        w.mnuFile2SaveSeq->trigger();
        QCOMPARE(dialogs.titles(), QStringList{"Velastro  -  Sequences File Saving"});
        // Counts the boxes since the last clear, so the caller must come here with none recorded.
        // A failed check returns from this helper but not from the calling test, which then runs
        // on with the boxes uncleared.
        QCOMPARE(boxes().boxes.size(), 1);   // the create or replace prompt, answered Yes
        // The create prompt and the replace prompt both end in a question mark, so this accepts
        // either one and still rejects an error box.
        QVERIFY(boxes().boxes.first().text.endsWith(u'?'));
        boxes().clear();
    }

    // Loads `file` through the menu (it exists: no prompt).
    void load(SeqSetupFrame &w, const QString &file)
    {
        // Unlike save(), this helper leaves the message boxes alone, so a caller that expects a
        // prompt or an error can check them afterwards.
        FileDialogRecorder dialogs;
        dialogs.answers = {file};
        w.mnuFile2Load->trigger();
        QCOMPARE(dialogs.dialogs.size(), 1);
        const FileDialogRequest &r = dialogs.dialogs.first();
        QCOMPARE(r.mode, FileDialogMode::Open);
        QCOMPARE(r.title, QStringLiteral("Velastro  -  Sequences File Loading"));
        QCOMPARE(r.filter, QStringLiteral("Sequences Files (*.seq)|*.seq|All Files (*.*)|*.*"));
        QCOMPARE(r.options, quint32(0xA012));
        QVERIFY(r.fileName.isEmpty());
    }

private slots:
    void init()
    {
        // Qt Test runs init() before each data row as well as before each plain test, so rows of
        // one table do not share files.
        tmp_ = std::make_unique<QTemporaryDir>();
        link_.setUpEditor(nullptr);
    }
    void cleanup()
    {
        link_.tearDownEditor();
        tmp_.reset();
    }

    void freshWindowSavesTheWholeEmptyTable()
    {
        SeqSetupFrame &w = openWithoutDrive();
        const QString file = path(QStringLiteral("fresh.seq"));
        {
            // The inner block ends the recorder's life before the boxes and the file are checked.
            FileDialogRecorder dialogs;
            dialogs.answers = {file};
            w.mnuFile2SaveSeq->trigger();
            QCOMPARE(dialogs.dialogs.size(), 1);
            const FileDialogRequest &r = dialogs.dialogs.first();
            QCOMPARE(r.mode, FileDialogMode::Save);
            QCOMPARE(r.title, QStringLiteral("Velastro  -  Sequences File Saving"));
            QCOMPARE(r.filter, QStringLiteral("Sequences Files (*.seq)|*.seq|All Files (*.*)|*.*"));
            QCOMPARE(r.options, quint32(0xA012));
            QVERIFY(r.fileName.isEmpty());
        }
        // Comparing the complete list also proves that a successful save adds no further box after
        // the prompt.
        QCOMPARE(boxes().texts(), QStringList{file + " does not exist.\nDo you want to create it?"});

        // The text has 19 characters, the 0x1A byte makes 20 and ten blanks make 30. The hex
        // escape ends at the first blank because a blank is not a hex digit.
        QByteArray expected = "JN1m sequence file.\x1A          ";
        // The count 128 as a 16-bit value, low byte first: 80 00. It fills bytes 30 and 31 and
        // completes the 32-byte header. It goes through fromHex because appending a C string would
        // stop at the zero byte.
        expected += QByteArray::fromHex("8000");
        // One undefined record is 8 + 16 + 8 = 32 bytes. It is not all zero: bytes 6 to 7 and 24
        // to 27 are FF.
        const QByteArray undefined = QByteArray::fromHex("000000000000FFFF") + QByteArray(16, '\0')
            + QByteArray::fromHex("FFFFFFFF00000000");
        for (int n = 0; n < 128; ++n)
            expected += undefined;
        // Checks the hand-built bytes before they are used: 32 for the header plus 128 * 32 = 4096
        // for the records gives 4128.
        QCOMPARE(expected.size(), 4128);
        QCOMPARE(testfiles::readAll(file), expected);
    }

    void savedTableLoadsBackTheSameGrid()
    {
        SeqSetupFrame &w = openWithoutDrive();
        putSequences(w, oneOfEachMovement());
        const QStringList grid = gridText(w);
        // Makes sure the sample really has a speed with thousandths in row 1. Without it the split
        // into two fields checked below would prove little.
        QVERIFY(grid.at(1).contains(QStringLiteral("|100.005|")));
        const QString file = path(QStringLiteral("all.seq"));
        save(w, file);
        const QByteArray saved = testfiles::readAll(file);
        QCOMPARE(saved.size(), 4128);
        // The speed of sequence 1 as whole rpm and thousandths.
        const SequenceRecord speed = SequenceRecord::fromBytes(saved.mid(64, 32));
        // Sequence 1 starts at byte 64, after the 32-byte header and the 32 bytes of sequence 0.
        // Its speed 100.005 is stored as 100 and 5, not as a rounded whole number.
        QCOMPARE(speed.Speed, qint16(100));
        QCOMPARE(speed.SpeedFraction, qint16(5));

        // A fresh run of the window: an empty table, then the file.
        SeqSetupFrame::unload();
        flushDeletes();
        // The state must be reset after the window is gone and before the next one opens.
        // Otherwise the second window would show the old table and the load would have nothing to
        // prove; the inequality check below guards this.
        SeqSetupFrame::resetState();
        SeqSetupFrame &again = openWithoutDrive();
        QVERIFY(gridText(again) != grid);
        load(again, file);
        QCOMPARE(gridText(again), grid);
        QCOMPARE(st().SequenceCount, qint16(128));
        // Ok ran on the selected home sequence, and the panel shows it.
        QCOMPARE(again.Cb_MovType->currentText(), QStringLiteral("Home"));
        QCOMPARE(again.Txt_Position->text(), QStringLiteral("1.5"));

        // Saved once more, byte for byte the same file.
        const QString second = path(QStringLiteral("again.seq"));
        save(again, second);
        // Equal grids could hide a difference in bytes that the grid does not show, so the second
        // file is compared with the first as a whole.
        QCOMPARE(testfiles::readAll(second), saved);
    }

    void shortCountLoadsOnlyItsRecords()
    {
        SeqSetupFrame &w = openWithoutDrive();
        // Sequence 12 holds a move before the load.
        QList<SequenceCells> rows(13, cellsOf({"0"}));
        // The list has 13 rows so that index 12 exists. Sequence 12 lies beyond the ten records of
        // the file, which lets the test see what a load does to older entries there.
        rows[12] = oneOfEachMovement().at(3);
        putSequences(w, rows);
        const QString file = path(QStringLiteral("ten.seq"));
        QVERIFY(testfiles::writePlain(file, header(10) + records(10, absoluteRecord(2500))));

        load(w, file);
        QCOMPARE(st().SequenceCount, qint16(10));
        QCOMPARE(st().SequenceFileHeader.Count, qint16(10));
        // Slots past the count must equal a default record; keeping the old move of sequence 12 in
        // the table would fail here.
        for (int n = 10; n < kSequenceSlots; ++n)
            QVERIFY2(st().SequenceTable[n] == SequenceRecord(), qPrintable(QString::number(n)));
        // Positions are stored in thousandths: 2500 in the record shows as 2.5.
        QCOMPARE(gridText(w).at(9), QStringLiteral("9|Absol.|2.5|1000|100|200|0|00000000|End||||0|........|"));
        // Its display columns keep what they held; the grid shows the row blank.
        QCOMPARE(st().SequenceDisplay.cell(ColMove, 12).toText(), QStringLiteral("Absol."));
        // The grid shows a part of the table, so the scroll bar brings sequence 12 into view, and
        // its row is then found through SelectedRow.
        w.VS_SeqNumber->setValue(12);
        const QStringList grid = gridText(w);
        QCOMPARE(grid.at(w.state().SelectedRow), blankRow(12));

        const QString out = path(QStringLiteral("ten-out.seq"));
        save(w, out);
        const QByteArray saved = testfiles::readAll(out);
        // The save follows the loaded count, not the 128 slots: 32 * (1 + 10) = 352 bytes.
        QCOMPARE(saved.size(), 352);
        QCOMPARE(saved.left(32), header(10));
    }

    void oddFilesLoadAsTheyAre_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("row0");
        const QString move = QStringLiteral("0|Absol.|1.234|1000|100|200|0|00000000|End||||0|........|");
        QTest::newRow("another title") << header(1, "Some other drive...") + records(1, absoluteRecord(1234)) << 1
                                       << move;
        // Changes byte 19, the 0x1A mark, and bytes 20 to 29, the blanks. Bytes 30 and 31 stay
        // untouched because they hold the count.
        QByteArray mark = header(1);
        mark[19] = 'x';
        mark.replace(20, 10, "garbage!!!");
        QTest::newRow("mark and blanks") << mark + records(1, absoluteRecord(1234)) << 1 << move;
        // The count is 1 but three records and four more bytes follow. The surplus must neither be
        // refused nor loaded, so row 1 has to come out blank.
        QTest::newRow("bytes after the records")
            << header(1) + records(3, absoluteRecord(1234)) + "tail" << 1 << move;
        QTest::newRow("count 0") << header(0) << 0 << blankRow(0);
        // A negative count is kept as it is but brings in no record, even though two are present
        // in the file.
        QTest::newRow("count -2") << header(-2) + records(2, absoluteRecord(1234)) << -2
                                  << blankRow(0);
    }

    void oddFilesLoadAsTheyAre()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, count);
        QFETCH(QString, row0);
        SeqSetupFrame &w = openWithoutDrive();
        // Fills the table first, so that a blank row after the load shows that the old sequence
        // was cleared and not just that none was there.
        putSequences(w, oneOfEachMovement());
        const QString file = path(QStringLiteral("odd.seq"));
        QVERIFY(testfiles::writePlain(file, bytes));
        load(w, file);
        QCOMPARE(int(st().SequenceCount), count);
        QCOMPARE(gridText(w).at(0), row0);
        QCOMPARE(gridText(w).at(1), blankRow(1));
        // A later save writes that count and as many records.
        const QString out = path(QStringLiteral("odd-out.seq"));
        save(w, out);
        const QByteArray saved = testfiles::readAll(out);
        // A negative count writes no records: -2 gives 32 * (1 + 0) = 32 bytes, just the header,
        // while a count of 1 gives 64.
        QCOMPARE(saved.size(), 32 * (1 + qMax(count, 0)));
        QCOMPARE(RecordReader(saved.mid(30, 2)).getI16(), qint16(count));
        // The title, mark and blanks are written afresh, so a foreign title or damaged mark from
        // the loaded file does not pass into the saved one.
        QCOMPARE(saved.left(30), QByteArray("JN1m sequence file.\x1A          "));
    }

    void unusableFileChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");   // empty: no such file
        QTest::addColumn<QString>("problem");
        const QByteArray full = header(128) + records(128, absoluteRecord(99));
        // All 200 announced records are present, so the count above 128 is the one reason left for
        // the refusal.
        QTest::newRow("count above 128") << header(200) + records(200, absoluteRecord(99))
                                         << " is not a valid sequence file.";
        // 100 bytes hold the header, two whole records and four bytes of a third, far fewer than
        // the count of 128 calls for.
        QTest::newRow("cut at 100 bytes") << full.left(100) << " is not a valid sequence file.";
        QTest::newRow("cut in the last record") << full.left(4127) << " is not a valid sequence file.";
        QTest::newRow("20 bytes") << full.left(20) << " is not a valid sequence file.";
        // QByteArray("") is empty but not null. The test tells the two apart with isNull(): this
        // row writes a file of zero bytes, the next row writes no file.
        QTest::newRow("empty file") << QByteArray("") << " is not a valid sequence file.";
        QTest::newRow("no such file") << QByteArray() << " cannot be read.";
    }

    void unusableFileChangesNothing()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, problem);
        SeqSetupFrame &w = openWithoutDrive();
        putSequences(w, oneOfEachMovement());
        // An entry in the panel that Ok would store.
        w.Txt_Accel->setText(QStringLiteral("77"));
        // A copy, not a reference, so that the state after the refused load can be compared with
        // the state before it.
        const SeqSetupFrame::State before = st();
        const QStringList grid = gridText(w);

        const QString file = path(QStringLiteral("bad.seq"));
        QFile::remove(file);
        if (!bytes.isNull())
            QVERIFY(testfiles::writePlain(file, bytes));
        load(w, file);

        QStringList expected;
        if (bytes.isNull())   // the open dialog offers to create the name; the load does not
            expected << file + " does not exist.\nDo you want to create it?";
        expected << "The file " + file + problem + "\r\nNo sequence was loaded.";
        QCOMPARE(boxes().texts(), expected);
        const MsgBoxRecord &box = boxes().boxes.last();
        QCOMPARE(box.icon, MsgIcon::Critical);
        QCOMPARE(box.buttons, MsgButtons::Ok);
        QCOMPARE(box.title, QStringLiteral("Tormeda"));
        // For the row without a file, answering Yes to the create prompt must not leave a new file
        // behind.
        QVERIFY(!QFile::exists(file) || !bytes.isNull());
        QVERIFY(st().SequenceTable == before.SequenceTable);
        QVERIFY(st().SequenceDisplay == before.SequenceDisplay);
        QCOMPARE(st().SequenceCount, before.SequenceCount);
        QVERIFY(st().SequenceFileHeader == before.SequenceFileHeader);
        QCOMPARE(gridText(w), grid);
        // The entry typed before the load is still there, so a refused load neither refills the
        // panel from the grid nor runs Ok on it.
        QCOMPARE(w.Txt_Accel->text(), QStringLiteral("77"));
    }

    void cancelledDialogsChangeNothing()
    {
        SeqSetupFrame &w = openWithoutDrive();
        putSequences(w, oneOfEachMovement());
        const SeqSetupFrame::State before = st();
        FileDialogRecorder dialogs;   // no answer: Cancel
        w.mnuFile2Load->trigger();
        w.mnuFile2SaveSeq->trigger();
        // The extra parentheses keep the commas inside the braces from being read as separate
        // macro arguments.
        QCOMPARE(dialogs.titles(),
                 (QStringList{"Velastro  -  Sequences File Loading", "Velastro  -  Sequences File Saving"}));
        QVERIFY(st().SequenceTable == before.SequenceTable);
        QVERIFY(st().SequenceDisplay == before.SequenceDisplay);
        QVERIFY(testfiles::entries(tmp_->path()).isEmpty());
    }

    // A write that fails, for the sequence file and for the report alike: one box, and the old
    // file stays as it was with nothing left beside it.
    void failedSaveKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("oldContents");
        QTest::addColumn<qint64>("sizeLimit");
        QTest::addColumn<QString>("notSaved");
        // The limits lie below what a full write needs: the table takes 4128 bytes against 1000
        // here. The old contents are short enough to fit.
        QTest::newRow("sequence file") << "mnuFile2SaveSeq" << "old.seq" << QByteArray("old contents") << qint64(1000)
                                       << "The sequences were not saved.";
        QTest::newRow("report") << "mnuFile2SaveReport" << "old.txt" << QByteArray("old report") << qint64(200)
                                << "The report was not saved.";
    }
    void failedSaveKeepsTheOldFile()
    {
#ifdef QUORRA_HAVE_FILE_SIZE_LIMIT
        QFETCH(QString, menu);
        QFETCH(QString, name);
        QFETCH(QByteArray, oldContents);
        QFETCH(qint64, sizeLimit);
        QFETCH(QString, notSaved);
        SeqSetupFrame &w = openWithoutDrive();
        putSequences(w, oneOfEachMovement());
        // The local name hides the helper save(), which would not fit here because it expects
        // exactly one box. The action is found by its object name, so one test body serves both
        // menus.
        QAction *save = w.findChild<QAction *>(menu);
        QVERIFY(save);
        const QString file = path(name);
        QVERIFY(testfiles::writePlain(file, oldContents));
        {
            // The limit is set after the old file is written and ends with the block, so it covers
            // the save and not the checks that follow.
            testfiles::FileSizeLimit limit{rlim_t(sizeLimit)};
            // If the limit did not take hold, the save would succeed and the failure path would go
            // untested.
            QVERIFY(limit.active());
            FileDialogRecorder dialogs;
            dialogs.answers = {file};
            save->trigger();
            QCOMPARE(dialogs.dialogs.size(), 1);
        }
        QCOMPARE(boxes().texts(), (QStringList{file + " already exists.\nDo you want to replace it?",
                                               "The file " + file + " cannot be written.\r\n" + notSaved}));
        QCOMPARE(boxes().boxes.last().icon, MsgIcon::Critical);
        QCOMPARE(testfiles::readAll(file), oldContents);
        // The old file must be the single entry in the directory; a partly written helper file
        // would show up here.
        QCOMPARE(testfiles::entries(tmp_->path()), QStringList{name});
#else
        QSKIP("needs a file size limit");
#endif
    }

    void replacedLongerFileKeepsNoTail()
    {
        SeqSetupFrame &w = openWithoutDrive();
        const QString file = path(QStringLiteral("ten.seq"));
        QVERIFY(testfiles::writePlain(file, header(10) + records(10, absoluteRecord(2500))));
        load(w, file);
        const QString longer = path(QStringLiteral("long.seq"));
        // 8000 bytes is well over the 352 that ten records need, so writing over the old bytes
        // without cutting the file would leave a tail.
        QVERIFY(testfiles::writePlain(longer, QByteArray(8000, 'x')));
        save(w, longer);
        QCOMPARE(testfiles::readAll(longer).size(), 352);
    }

    void loadOnADriveChecksTheSelectedSpeed()
    {
        SeqSetupFrame &w = openOnPositioner(link_);
        // Sequence 0 runs at 4000 rpm, above the drive's 3000.
        const QString file = path(QStringLiteral("fast.seq"));
        // Two records with different speeds, but the test expects one message: the check runs on
        // the selected sequence, not on the whole table.
        QVERIFY(testfiles::writePlain(file, header(2) + records(1, absoluteRecord(1500, 4000))
                                                + records(1, absoluteRecord(1500, 100))));
        load(w, file);
        QCOMPARE(boxes().texts(), QStringList{"Speed value is not correct. It must be between - motor max. speed "
                                              "and + motor max. speed (3000 rpm)"});
        QCOMPARE(boxes().boxes.first().icon, MsgIcon::Critical);
        // Ok stored nothing: the table stays as the file gave it.
        QCOMPARE(st().SequenceTable[0].Speed, qint16(4000));
        QCOMPARE(gridText(w).at(0), QStringLiteral("0|Absol.|1.5|4000|100|200|0|00000000|End||||0|........|"));
        // Loading a file with a drive connected changes the editor's table and sends nothing to
        // the drive.
        QVERIFY(link_.wire().isEmpty());
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so its generated moc code is included below,
// after the declaration.
QTEST_MAIN(TstSeqFiles)
#include "tst_seqfiles.moc"
