// The sequence report through the editor's File menu: the text file line by line, the items
// sent to the printer, Cancel in the print dialog, and the printer's failures (a failed write
// of the report file is tested with the sequence file's, in tst_seqfiles).
#include "SequenceFileTestSupport.h"

#include "platform/FileDialog.h"
#include "platform/MessageBox.h"
#include "sequences/SequenceReport.h"
#include "support/FileDialogRecorder.h"
#include "support/PrinterRecorder.h"

#include <QAction>
#include <QtTest>

using namespace quorra;
using namespace quorra::test;

namespace {

// One fixed instant makes the heading predictable: 31 Dec 2026 10:41:07 under the C locale,
// 31.12.26 10:41:07 under the German one. The seconds value 7 also shows that the heading pads to
// two digits.
const QDateTime kNow(QDate(2026, 12, 31), QTime(10, 41, 7));

} // namespace

// Every test opens the editor without a drive, triggers a File menu action and reads the result as
// soon as trigger() returns. Recorders take the place of the file and print dialogs, so their
// answers must be queued before the trigger. The clock and locale hold for the whole run; the
// editor and the folder are made anew for each test.
class TstSeqReport : public QObject {
    Q_OBJECT

    SequenceLinkFixture link_;
    // Made anew in init(), so no report file exists beforehand. saveReport() depends on this,
    // since it expects the question about creating a file that does not exist.
    std::unique_ptr<QTemporaryDir> tmp_;

    MsgBoxRecorder &boxes() { return *link_.boxes(); }
    QString path(const QString &name) const { return tmp_->filePath(name); }

    // Saves the report through the menu to the new file `file` and returns its lines.
    QStringList saveReport(SeqSetupFrame &w, const QString &file)
    {
        // The recorder has to exist, with its answer queued, before the menu action opens the
        // dialog.
        FileDialogRecorder dialogs;
        dialogs.answers = {file};
        w.mnuFile2SaveReport->trigger();
        // The test macros leave the enclosing function with a bare return when they fail, which a
        // function returning QStringList cannot compile. The lambda returns void and takes that
        // return. A failure therefore ends the lambda alone: the test is marked failed, but the
        // lines are still read and returned.
        [&] {
            QCOMPARE(dialogs.dialogs.size(), 1);
            const FileDialogRequest &r = dialogs.dialogs.first();
            QCOMPARE(r.mode, FileDialogMode::Save);
            QCOMPARE(r.title, QStringLiteral("Velastro  -  Report File Saving"));
            QCOMPARE(r.filter, QStringLiteral("Sequences Files (*.txt)|*.txt|All Files (*.*)|*.*"));
            QCOMPARE(r.options, quint32(0xA012));
            QVERIFY(r.fileName.isEmpty());
            QCOMPARE(boxes().texts(), QStringList{file + " does not exist.\nDo you want to create it?"});
        }();
        // Drops the create question just checked, so that a caller sees only boxes raised after
        // the save.
        boxes().clear();
        const QByteArray bytes = testfiles::readAll(file);
        // Without a final line end, removeLast() below would throw away a real line. An empty file
        // ends up here too, and the marker line then makes the caller's comparison fail with a
        // readable reason.
        if (!bytes.endsWith("\r\n"))
            return {QStringLiteral("(no line end at the end)")};
        // Splitting "a\r\nb\r\n" gives "a", "b" and an empty piece after the last line end. That
        // piece is removed, while the report's own blank lines stay in the list as empty strings.
        QStringList lines = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
        lines.removeLast();
        return lines;
    }

private slots:
    void initTestCase()
    {
        // The expected texts hold an English month name and decimal points, so the locale of the
        // machine must not reach the report.
        QLocale::setDefault(QLocale::c());
        setSequenceReportClock([] { return kNow; });
    }
    void cleanupTestCase()
    {
        // The default locale and the report clock are set outside this object and would outlast
        // it, so both are put back.
        setSequenceReportClock(nullptr);
        QLocale::setDefault(QLocale::system());
    }
    void init()
    {
        tmp_ = std::make_unique<QTemporaryDir>();
        link_.setUpEditor(nullptr);
    }
    void cleanup()
    {
        // Reverse order of init(): the editor goes before the folder its files were written to.
        link_.tearDownEditor();
        tmp_.reset();
        // Done here and not at the end of the German test, because a failed check returns early
        // from a test while cleanup() still runs.
        QLocale::setDefault(QLocale::c());
    }

    void emptyTableGivesTheHeadingOnly()
    {
        SeqSetupFrame &w = openWithoutDrive();
        const QString file = path(QStringLiteral("empty.txt"));
        // The two empty strings are the blank lines after the version. With its final line end
        // removed by saveReport(), the text amounts to four lines even when there is no sequence
        // to list.
        QCOMPARE(saveReport(w, file), (QStringList{"Tormeda Sequences Report File created on 31 Dec 2026 10:41:07",
                                                   "Tormeda Version 5.4", "", ""}));
    }

    void reportFileLineByLine()
    {
        SeqSetupFrame &w = openWithoutDrive();
        putSequences(w, oneOfEachMovement());
        const QStringList lines = saveReport(w, path(QStringLiteral("all.txt")));
        // The lines depend on the movement: a home has a time out and home control but no trigger,
        // absolute and relative moves have a delay and an output position, and torque and gear
        // moves have two start condition lines, the second with Stop. A field without a value
        // keeps its label and tabs.
        const QStringList expected = {
            "Tormeda Sequences Report File created on 31 Dec 2026 10:41:07",
            "Tormeda Version 5.4",
            "",
            "",
            "Sequence number 0",
            "Movement type :\t\tHome",
            "Position offset :\t\t1.5",
            "Speed (rpm):\t\t100",
            "Acceleration (ms):\t\t10",
            "Deceleration (ms):\t\t20",
            "Time out (s):\t\t30",
            "Output 87654321:\t\tTT..1100",
            "Home Control:\t\tDir: + Switch: Y Zero: N Home: Y Reset: N",
            "Next sequence:\t\t5",
            "Start condition:\t\t..0011..",
            "",
            "",
            "Sequence number 1",
            "Movement type :\t\tSpeed",
            "Speed (rpm):\t\t100.005",
            "Acceleration (ms):\t\t11",
            "Deceleration (ms):\t\t21",
            "Run (ms):\t\t300",
            "Output 87654321:\t\t........",
            "Output trigger:\t\tBegin",
            "Next sequence:\t\t2",
            "Counter:\t\t\t5",
            "Jump:\t\t\t7",
            "Start condition:\t\t1.......\tStop: Y",
            "",
            "",
            "Sequence number 2",
            "Movement type :\t\tTorque",
            "Torque % :\t\t50.0",
            "Speed (rpm):\t\t1500",
            "Acceleration (ms):\t\t12",
            "Deceleration (ms):\t\t22",
            "Run (ms):\t\t40",
            "Output 87654321:\t\t1.......",
            "Output trigger:\t\tHold",
            "Next sequence:\t\t",
            "Counter:\t\t\t3",
            "Jump:\t\t\t4",
            "Start condition:\t\t0.......",
            "Start condition:\t\t0.......\tStop: N",
            "",
            "",
            "Sequence number 3",
            "Movement type :\t\tAbsol.",
            "Position :\t\t\t-12.345",
            "Speed (rpm):\t\t2000",
            "Acceleration (ms):\t\t13",
            "Deceleration (ms):\t\t23",
            "Delay (ms):\t\t31",
            "Output 87654321:\t\t........",
            "Output trigger:\t\tPos",
            "Next sequence:\t\t4",
            "Counter:\t\t\t",
            "Jump:\t\t\t",
            "Output position:\t\t7.5",
            "Start condition:\t\t........",
            "",
            "",
            "Sequence number 4",
            "Movement type :\t\tRelat.",
            "Position :\t\t\t2.5",
            "Speed (rpm):\t\t250",
            "Acceleration (ms):\t\t14",
            "Deceleration (ms):\t\t24",
            "Delay (ms):\t\t32",
            "Output 87654321:\t\t........",
            "Output trigger:\t\tEnd",
            "Next sequence:\t\t",
            "Counter:\t\t\t",
            "Jump:\t\t\t",
            "Output position:\t\t0",
            "Start condition:\t\t........",
            "",
            "",
            "Sequence number 5",
            "Movement type :\t\tGear.",
            "Distance :\t\t3",
            "Ratio (%):\t\t50.00",
            "Acceleration (ms):\t\t15",
            "Deceleration (ms):\t\t25",
            "Run (ms):\t\t33",
            "Output 87654321:\t\t........",
            "Output trigger:\t\tSpeed",
            "Next sequence:\t\t",
            "Counter:\t\t\t",
            "Jump:\t\t\t",
            "Start condition:\t\t........",
            "Start condition:\t\t........\tStop: N",
            "",
            "",
            "Sequence number 6",
            "Movement type :\t\tGear.(R)",
            "Distance :\t\t4",
            "Ratio (%):\t\t25.50",
            "Direction:\t\tNegative",
            "Acceleration (ms):\t\t16",
            "Deceleration (ms):\t\t26",
            "Run (ms):\t\t34",
            "Output 87654321:\t\t........",
            "Output trigger:\t\tEnd",
            "Next sequence:\t\t",
            "Counter:\t\t\t",
            "Jump:\t\t\t",
            "Start condition:\t\t........",
            "Start condition:\t\t........\tStop: Y",
            "",
            "",
        };
        QCOMPARE(lines, expected);
    }

    void printedReportGoesItemByItem()
    {
        SeqSetupFrame &w = openWithoutDrive();
        putSequences(w, oneOfEachMovement());
        PrinterRecorder printer;
        printer.answers = {true};
        w.mnuFile2Print->trigger();
        QCOMPARE(printer.dialogs.size(), 1);
        QCOMPARE(printer.dialogs.first().options, quint32(16));
        QCOMPARE(printer.documents.size(), 1);
        const PrintedDocument &doc = printer.documents.first();
        // The job must also have been closed, since a document is recorded even when its end
        // fails, as printerFailureIsReported() shows.
        QVERIFY(doc.ended);
        // Heading, separator, then seven blocks of "Sequence number", their lines and a separator.
        QCOMPARE(doc.items.size(), 2 + 7 * 2 + 10 + 11 + 13 + 13 + 13 + 13 + 14);
        // The sum above is 103 items. An item may hold several lines: the heading is one item with
        // a line end inside, and a separator is one item where the file has two blank lines.
        QCOMPARE(doc.items.mid(0, 3), (QStringList{"Tormeda Sequences Report printed on 31 Dec 2026 10:41:07\r\n"
                                                   "Tormeda Version 5.4",
                                                   "\r\n", "Sequence number 0"}));
        // Position offset, speed, time out, home control, next sequence and start condition take
        // three tabs here and two in the file. The other labels of this block have two in both, so
        // the two layouts cannot share one list.
        const QStringList home = {
            "Movement type :\t\tHome",
            "Position offset :\t\t\t1.5",
            "Speed (rpm):\t\t\t100",
            "Acceleration (ms):\t\t10",
            "Deceleration (ms):\t\t20",
            "Time out (s):\t\t\t30",
            "Output 87654321:\t\tTT..1100",
            "Home Control:\t\t\tDir: + Switch: Y Zero: N Home: Y Reset: N",
            "Next sequence:\t\t\t5",
            "Start condition:\t\t\t..0011..",
            "\r\n",
        };
        // Items 0 to 2 are the heading, the separator and the sequence number, so the home block
        // starts at 3: ten lines and its separator.
        QCOMPARE(doc.items.mid(3, 11), home);
        // The other labels whose tabs differ from the file's.
        for (const char *item : {"Counter:\t\t\t5", "Jump:\t\t\t7", "Start condition:\t\t\t1.......\tStop: Y",
                                 "Run (ms):\t\t\t300", "Output trigger:\t\t\tBegin", "Delay (ms):\t\t\t31",
                                 "Position :\t\t\t-12.345", "Output position:\t\t7.5", "Ratio (%):\t\t\t25.50",
                                 "Direction:\t\t\tNegative", "Distance :\t\t4", "Torque % :\t\t50.0",
                                 "Start condition:\t\t0......."})
            QVERIFY2(doc.items.contains(QLatin1String(item)), item);
        QCOMPARE(doc.items.last(), QStringLiteral("\r\n"));
    }

    void cancelInThePrintDialogPrintsNothing()
    {
        SeqSetupFrame &w = openWithoutDrive();
        putSequences(w, oneOfEachMovement());
        PrinterRecorder printer;
        // The table is filled, so there is something to print and the refusal alone accounts for
        // the missing document.
        printer.answers = {false};
        w.mnuFile2Print->trigger();
        QCOMPARE(printer.dialogs.size(), 1);
        QVERIFY(printer.documents.isEmpty());
    }

    void printerFailureIsReported_data()
    {
        // Column names and types must match the QFETCH lines of the test, which look them up at
        // run time.
        QTest::addColumn<bool>("failStart");
        QTest::addColumn<bool>("failEnd");
        QTest::addColumn<int>("documents");
        // A job that cannot start leaves no document, whereas one that fails at its end has
        // already been recorded, hence 0 and 1.
        QTest::newRow("cannot start") << true << false << 0;
        QTest::newRow("job fails") << false << true << 1;
    }

    void printerFailureIsReported()
    {
        QFETCH(bool, failStart);
        QFETCH(bool, failEnd);
        QFETCH(int, documents);
        SeqSetupFrame &w = openWithoutDrive();
        PrinterRecorder printer;
        printer.answers = {true};
        printer.failStart = failStart;
        printer.failEnd = failEnd;
        w.mnuFile2Print->trigger();
        QCOMPARE(printer.dialogs.size(), 1);
        QCOMPARE(printer.documents.size(), documents);
        // Comparing the whole list also proves that a failure raises exactly one box, which makes
        // the first() calls below valid.
        QCOMPARE(boxes().texts(), QStringList{"The report could not be printed."});
        QCOMPARE(boxes().boxes.first().icon, MsgIcon::Critical);
        QCOMPARE(boxes().boxes.first().title, QStringLiteral("Tormeda"));
    }

    void cancelledSaveWritesNothing()
    {
        SeqSetupFrame &w = openWithoutDrive();
        FileDialogRecorder dialogs;
        // No answer is queued, and the test counts on this being a Cancel. The title check proves
        // that the dialog did open, so the empty folder is not just the result of an action that
        // never ran.
        w.mnuFile2SaveReport->trigger();
        QCOMPARE(dialogs.titles(), QStringList{"Velastro  -  Report File Saving"});
        QVERIFY(testfiles::entries(tmp_->path()).isEmpty());
    }

    // A number that Ok stored reads with the system's decimal comma in the report, with a point
    // in the grid.
    void numbersFollowTheSystemDecimalSeparator()
    {
        // Set before the window opens, so that entry, storage and report all run under the decimal
        // comma.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        SeqSetupFrame &w = openWithoutDrive();
        w.Cb_MovType->setCurrentIndex(w.Cb_MovType->findText(QStringLiteral("Absolute")));
        // QComboBox emits activated() only for a choice made by the user, not for
        // setCurrentIndex(), so the test emits it to run what a real choice would.
        emit w.Cb_MovType->activated(w.Cb_MovType->currentIndex());
        w.Txt_Position->setText(QStringLiteral("12.5"));
        w.Txt_Speed->setText(QStringLiteral("100.25"));
        w.Txt_Accel->setText(QStringLiteral("10"));
        w.Txt_Decel->setText(QStringLiteral("10"));
        w.Txt_Delay->setText(QStringLiteral("0"));
        w.Txt_OutputPos->setText(QStringLiteral("0"));
        w.Cmd_Validate->click();
        QCOMPARE(w.Lbl_champ[ColPosition][0]->text(), QStringLiteral("12.5"));
        const QStringList lines = saveReport(w, path(QStringLiteral("comma.txt")));
        // The date follows the locale as well, not just the numbers.
        QCOMPARE(lines.first(), QStringLiteral("Tormeda Sequences Report File created on 31.12.26 10:41:07"));
        QVERIFY2(lines.contains(QStringLiteral("Position :\t\t\t12,5")), qPrintable(lines.join(u'|')));
        QVERIFY(lines.contains(QStringLiteral("Speed (rpm):\t\t100,25")));
    }

    // After a file of 10 sequences, a move left on sequence 12 from before is still reported.
    void sequencesBeyondALoadedCountAreReported()
    {
        SeqSetupFrame &w = openWithoutDrive();
        // Thirteen rows give the last one index 12. Rows 10 and 11 keep the filler, which the
        // report leaves out.
        QList<SequenceCells> rows(13, cellsOf({"0"}));
        rows[12] = oneOfEachMovement().at(4);
        putSequences(w, rows);
        const QString file = path(QStringLiteral("ten.seq"));
        // The header and the records both say ten, so the load fills slots 0 to 9 with absolute
        // moves and does not reach row 12.
        QVERIFY(testfiles::writePlain(file, header(10) + records(10, absoluteRecord(2500))));
        {
            // The block ends this recorder before saveReport() makes its own, which must see
            // exactly one dialog. The load must not raise a box either, as saveReport() expects
            // the create question alone.
            FileDialogRecorder dialogs;
            dialogs.answers = {file};
            w.mnuFile2Load->trigger();
            QCOMPARE(dialogs.dialogs.size(), 1);
        }
        QCOMPARE(SeqSetupFrame::state().SequenceCount, qint16(10));
        const QStringList lines = saveReport(w, path(QStringLiteral("ten.txt")));
        QStringList numbers;
        // The prefix is 16 characters long, so mid(16) leaves just the number.
        for (const QString &line : lines)
            if (line.startsWith(QLatin1String("Sequence number ")))
                numbers << line.mid(16);
        QCOMPARE(numbers, (QStringList{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "12"}));
        // The loaded records are absolute moves, so this line can come only from row 12 and shows
        // that its content survived the load.
        QVERIFY(lines.contains(QStringLiteral("Movement type :\t\tRelat.")));
    }
};

// Supplies main() with an application object, which the widgets need. The moc include below is
// required because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TstSeqReport)
#include "tst_seqreport.moc"
