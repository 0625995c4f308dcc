// Cogging torque compensation: the "*.cog" file's writer and reader as a table of files, and
// the servo loop page's acquisitions and table transfers against the simulated drive,
// asserted on the wire, the boxes and the files written.
#include "SetupTestSupport.h"

#include "support/FileDialogRecorder.h"
#include "setup/CoggingFile.h"
#include "sim/SendSupport.h"
#include "sim/ServoLoopCommands.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

using namespace quorra;
using namespace quorra::test;

namespace {

// The model text of the simulated WY1-a, as the status window shows it.
const QString kDriveId = QStringLiteral("WY1-a-400/7.2");

// A table with a negative and a positive entry at known places.
CoggingTableData sampleTable()
{
    // Without the three fixed entries the pattern runs from -300 to 337 and repeats every 50
    // entries, so both signs occur all over the table. Entry 49, for example, is 49 * 13 - 300 =
    // 337, and entry 50 starts again at -300.
    CoggingTableData t{};
    for (int i = 0; i < kCoggingTableSize; ++i)
        t[size_t(i)] = qint16((i % 50) * 13 - 300);
    // The write test expects these values on the wire as 16-bit hex: -20 becomes FFEC and 231
    // becomes E7. The file tests expect them as "-20 " and " 231 ", so a change here must be
    // carried into those strings.
    t[0] = -20;
    t[1] = 231;
    t[2] = -15;
    return t;
}

// Joins the lines as Latin-1, with CR LF after each one, the last included. A list of 2051 lines
// therefore gives 2051 line ends, and an empty string still adds a line of its own.
QByteArray fileBytes(const QStringList &lines)
{
    QByteArray out;
    for (const QString &l : lines)
        out += l.toLatin1() + "\r\n";
    return out;
}

// Gives three header lines that the reader accepts, with only the type line open to change. The
// two spaces before 5484 matter: the first belongs to the label, the second to the number's own
// text " 5484 ".
QStringList header(const QString &type = QStringLiteral("Drive type: WY1-a-400/7.2"))
{
    return {QStringLiteral("Date: 31/12/2026 06:00:00"), type, QStringLiteral("Software version:  5484 ")};
}

// Repeats one entry line `count` times. The rows join several calls to place a single odd entry:
// entries(1, " 40000 ") + entries(2047) is a table of full length whose first value alone is at
// fault.
QStringList entries(int count, const QString &text = QStringLiteral(" 7 "))
{
    QStringList out;
    for (int i = 0; i < count; ++i)
        out << text;
    return out;
}

const QString kAcqTitle = QStringLiteral("Velastro  -  Cogging Torque Acquisition Procedure");

} // namespace

// Works on bytes and lines in memory only, with no drive, window or disk, so a failure here points
// at the file functions and not at the page that uses them.
class TstCoggingFile : public QObject {
    Q_OBJECT

private slots:
    void writerAndReaderRoundTrip()
    {
        const CoggingTableData table = sampleTable();
        const QStringList lines = coggingFileLines(QStringLiteral("31/12/2026 06:00:00"), kDriveId, 5484, table);
        const QByteArray bytes = fileBytes(lines);
        // 2051 is the 3 header lines plus the 2048 entries, each closed by its own CR LF.
        QCOMPARE(bytes.count("\r\n"), 2051);
        QVERIFY(bytes.endsWith("\r\n"));
        QCOMPARE(lines.at(0), QStringLiteral("Date: 31/12/2026 06:00:00"));
        QCOMPARE(lines.at(1), QStringLiteral("Drive type: WY1-a-400/7.2"));
        QCOMPARE(lines.at(2), QStringLiteral("Software version:  5484 "));
        // The sign takes the place of the leading space, so a negative entry has none, and a space
        // follows the number in both cases.
        QCOMPARE(lines.at(3), QStringLiteral("-20 "));
        QCOMPARE(lines.at(4), QStringLiteral(" 231 "));
        QCOMPARE(lines.at(5), QStringLiteral("-15 "));

        // The limit of 3000 lies well above the 2051 lines written, so a surplus line would show
        // up in the comparison instead of being cut off.
        const QStringList read = coggingLinesOf(bytes, 3000);
        QCOMPARE(read, lines);
        CoggingFileHeader h;
        QCOMPARE(readCoggingHeader(read, kDriveId, &h), CoggingReadResult::Ok);
        QCOMPARE(h.date, QStringLiteral("31/12/2026 06:00:00"));
        QCOMPARE(h.driveType, kDriveId);
        // The version is kept as text with its spaces, not as a number. The page later prints it
        // in this form.
        QCOMPARE(h.version, QStringLiteral(" 5484 "));
        CoggingTableData back{};
        QCOMPARE(readCoggingEntries(read, &back), CoggingReadResult::Ok);
        QVERIFY(back == table);
    }

    // Each row holds two verdicts, because header and entries are judged by separate functions: a
    // file with a bad header can still have good entries, and the other way round.
    void readerJudgesAFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("driveId");
        QTest::addColumn<int>("headerResult");
        QTest::addColumn<int>("entriesResult");
        QTest::addColumn<int>("index");   // an entry to look at when both pass
        QTest::addColumn<int>("value");
        const int ok = int(CoggingReadResult::Ok);
        const int d2 = int(CoggingReadResult::Incompatible);
        const int d3 = int(CoggingReadResult::HeaderIncomplete);
        const int d5 = int(CoggingReadResult::ReadError);
        // The file and the drive carry the same text here and the answer is still Incompatible, so
        // a JN1 type is refused before, or regardless of, any match of the ratings.
        QTest::newRow("JN1 in line 2") << fileBytes(header("Drive type: JN1-400/4") + entries(2048))
                                       << "JN1-400/4" << d2 << ok << 0 << 7;
        // Both types are WY1, but 230/4 does not match the drive's 400/7.2.
        QTest::newRow("another rating") << fileBytes(header("Drive type: WY1-230/4") + entries(2048)) << kDriveId
                                        << d2 << ok << 0 << 7;
        // The rating is taken from "230" onwards, which makes it "230-400" on both sides. What
        // stands before it is not compared, since WY1 against XX passes.
        QTest::newRow("400 after 230 counts from 230") << fileBytes(header("Drive type: WY1-230-400") + entries(2048))
                                                       << "XX-230-400" << ok << ok << 0 << 7;
        // A rating that cannot be found is a ReadError, not Incompatible: there is nothing to
        // compare. The next row shows the same answer when it is the drive's text that lacks one.
        QTest::newRow("no rating in the file") << fileBytes(header("Drive type: WY1") + entries(2048)) << kDriveId << d5
                                               << ok << 0 << 7;
        QTest::newRow("no rating of the drive") << fileBytes(header() + entries(2048)) << "Unknown Drive" << d5 << ok
                                                << 0 << 7;
        QTest::newRow("date label missing") << fileBytes(QStringList{"Dat: x"} + header().mid(1) + entries(2048))
                                            << kDriveId << d3 << ok << 0 << 7;
        // The blank after the colon is part of the label, so "Software version:5484" counts as a
        // missing label even though the words and the number are there.
        QTest::newRow("version label missing")
            << fileBytes(header().mid(0, 2) + QStringList{"Software version:5484"} + entries(2048)) << kDriveId << d3
            << ok << 0 << 7;
        // Entry 1000 is the first one the file does not hold. The test fills the table with 99
        // beforehand, so the 0 must have been put there by the reader.
        QTest::newRow("1000 entry lines, the rest 0") << fileBytes(header() + entries(1000)) << kDriveId << ok << ok
                                                      << 1000 << 0;
        QTest::newRow("1000 entry lines, the last read") << fileBytes(header() + entries(1000)) << kDriveId << ok << ok
                                                         << 999 << 7;
        // The extra line is empty and still counts as an entry too many: 3 + 2048 + 1 lines are
        // refused, not trimmed.
        QTest::newRow("2049 lines") << fileBytes(header() + entries(2048) + QStringList{""}) << kDriveId << ok << d5
                                    << 0 << 0;
        // 40000 is above 32767, the largest value a qint16 can hold. It is reported as an error
        // and neither clipped nor wrapped round.
        QTest::newRow("40000") << fileBytes(header() + entries(1, " 40000 ") + entries(2047)) << kDriveId << ok << d5
                               << 0 << 0;
        // The lowest qint16 value must pass, which catches a range check that is one too strict at
        // the negative end.
        QTest::newRow("-32768 fits") << fileBytes(header() + entries(1, "-32768 ")) << kDriveId << ok << ok << 0
                                     << -32768;
        // The pair of halves pins the rounding down. Rounding half up would turn 12.5 into 13, and
        // cutting off the fraction would turn 13.5 into 13; only rounding to the even neighbour
        // gives 12 and 14.
        QTest::newRow("12.5 to even") << fileBytes(header() + entries(1, " 12.5 ")) << kDriveId << ok << ok << 0 << 12;
        QTest::newRow("13.5 to even") << fileBytes(header() + entries(1, " 13.5 ")) << kDriveId << ok << ok << 0 << 14;
        // Text without a number reads as 0 and is no error, unlike a number out of range.
        QTest::newRow("no number is 0") << fileBytes(header() + entries(1, "abc")) << kDriveId << ok << ok << 0 << 0;
        QTest::newRow("first number of several") << fileBytes(header() + entries(1, " 5 6")) << kDriveId << ok << ok
                                                 << 0 << 5;
        // A short table is filled up with zeros, but an empty one is refused: at least one entry
        // line must follow the header.
        QTest::newRow("ends after the header") << fileBytes(header()) << kDriveId << ok << d5 << 0 << 0;
        // With fewer than three lines the header answer is ReadError, although the date label is
        // present. HeaderIncomplete is for a file that has the lines but not their labels.
        QTest::newRow("one line only") << QByteArray("Date: x\r\n") << kDriveId << d5 << d5 << 0 << 0;
        QTest::newRow("LF line ends") << fileBytes(header() + entries(3)).replace("\r\n", "\n") << kDriveId << ok << ok
                                      << 2 << 7;
    }

    void readerJudgesAFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, driveId);
        QFETCH(int, headerResult);
        QFETCH(int, entriesResult);
        QFETCH(int, index);
        QFETCH(int, value);
        // One line more than a full file is let through, so that the reader of the entries can
        // notice a file that is too long.
        const QStringList lines = coggingLinesOf(bytes, 3 + 2048 + 1);
        CoggingFileHeader h;
        QCOMPARE(int(readCoggingHeader(lines, driveId, &h)), headerResult);
        CoggingTableData table{};
        // 99 is neither the 0 used for filling up nor the 7 of the default entries, so an
        // untouched table can be told from a written one.
        table.fill(99);
        QCOMPARE(int(readCoggingEntries(lines, &table)), entriesResult);
        // `index` and `value` count only for rows whose entries pass. The failing rows carry 0 and
        // 0 merely to fill the columns.
        if (entriesResult == int(CoggingReadResult::Ok))
            QCOMPARE(int(table[size_t(index)]), value);
        else
            QCOMPARE(int(table[0]), 99);   // a failed read leaves the table alone
    }
};

// Clicks the page's buttons against the simulated drive. A test sets up the drive, queues the
// answers for the file dialogs and message boxes, clicks, and then compares the commands received,
// the boxes shown and the files or tables left behind.
class TstCogging : public SetupFixture {
    Q_OBJECT

    FileDialogRecorder *dialogs = nullptr;
    // Taken from the run's data directory in init(), so the files of a test are written there.
    QString folder;

    // A WY1-a drive under software control and off, its table holding `table`.
    ParSetupFrmOpt &openDrive(const CoggingTableData &table = sampleTable())
    {
        useDrive(QStringLiteral("WY1-a"));
        ParSetupFrmOpt &w = open();
        // Software control is selected here, so that the question about stopping the drive does
        // not come up in the transfer tests. The test of that question selects "0" itself instead
        // of using this helper.
        SendDriveCommand(QStringLiteral("MS"), QStringLiteral("1"));
        // The table is put straight into the simulator and not sent, so no "EC" command or end
        // mark is counted for it.
        std::copy(table.begin(), table.end(), sim->cogging().table.begin());
        // Clearing comes last: opening the page and selecting the mode also send commands, and the
        // tests compare exact counts and lists that must start at the click.
        sim->clearReceived();
        boxes->clear();
        return w;
    }

    // Returns the full path, or an empty string when the file cannot be opened or takes fewer
    // bytes than given. The file is closed when `f` goes out of scope, so the bytes are in place
    // before the page opens it.
    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = folder + u'/' + name;
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            return QString();
        return path;
    }

    // The whole list of titles is compared, so a second dialog fails as well as a wrong one. A
    // failing QCOMPARE leaves only this helper; the calling test runs on with the failure
    // recorded.
    void expectOpenDialog() { QCOMPARE(dialogs->titles(), QStringList{"Selection of Cogging Torque file"}); }

    // Keeps the order and the repetitions of the commands, so a command sent again after a failed
    // reply counts again.
    QStringList commandsOf(const char *prefix)
    {
        QStringList out;
        for (const QString &c : sim->commands())
            if (c.startsWith(QLatin1String(prefix)))
                out << c;
        return out;
    }

private slots:
    // Qt's test mode moves the standard locations away from the user's real settings and data.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Runs before each test and each data row, so no answers, faults or files are meant to carry
    // over from one row to the next.
    void init()
    {
        setUpRun();
        // With no duration the simulated procedures need no real waiting time before they end.
        sim->procedures().setAllDurationsMs(0);
        dialogs = new FileDialogRecorder;
        folder = data->path();
    }
    // Runs after a failed test too. The recorder is removed before the rest of the run is taken
    // down, and the pointer is cleared so that it does not dangle.
    void cleanup()
    {
        delete dialogs;
        dialogs = nullptr;
        tearDownRun();
    }

    // Guards the constant that the file headers are built from. If the simulated drive's text
    // changed, this test would name the cause of the many refusals that follow.
    void driveModelTextHoldsTheRating() { openDrive(); QCOMPARE(ui->driveId, kDriveId); }

    // ---- write from a file --------------------------------------------------------------------

    void writeSendsEveryEntryWithReadBackThenTheEnd()
    {
        // The drive starts with zeros here, not with the default sample table; otherwise the
        // comparison of the tables at the end would hold without a single write.
        ParSetupFrmOpt &w = openDrive(CoggingTableData{});
        const CoggingTableData table = sampleTable();
        dialogs->answers = {writeFile("t.cog", fileBytes(coggingFileLines("d", kDriveId, 5484, table)))};

        w.WriteCoggingTBtn->click();

        QCOMPARE(dialogs->titles(), QStringList{"Selection of Cogging Torque file"});
        QCOMPARE(dialogs->dialogs.first().filter, QStringLiteral("Cogging Torque file (*.cog)|*.cog"));
        QVERIFY(boxes->boxes.isEmpty());
        const QStringList ec = commandsOf("EC");
        // 2048 entries plus the closing "EC800". Indexes are hexadecimal, so the last entry is 7FF
        // (2047) and the end mark uses the next index, 800 (2048), without a value.
        QCOMPARE(ec.size(), 2049);
        QCOMPARE(ec.first(), QStringLiteral("EC0,FFEC"));
        QCOMPARE(ec.at(1), QStringLiteral("EC1,E7"));
        QCOMPARE(ec.at(2047).left(6), QStringLiteral("EC7FF,"));
        QCOMPARE(ec.last(), QStringLiteral("EC800"));
        // Each entry is read back right after it was written.
        const QStringList all = sim->commands();
        // The page may send other commands before the transfer, so the order is checked from the
        // first entry's position on.
        const int first = int(all.indexOf(QStringLiteral("EC0,FFEC")));
        QCOMPARE(all.mid(first, 4), (QStringList{"EC0,FFEC", "LC0", "EC1,E7", "LC1"}));
        QVERIFY(sim->cogging().table == table);
        QCOMPARE(sim->cogging().endMarks, 1);
        // The text is compared as a whole: by the end the progress line has taken the place of the
        // file's header shown earlier.
        QCOMPARE(w.CoggingTInfosTxt->toPlainText(), QStringLiteral("Writing of datas in the drive: 100% made"));
        QVERIFY(w.ProgressBar1->isHidden());
        // Exactly one pair each: polling goes off and on again, the busy pointer on and off again.
        // A missing second value would leave the page without status updates or with a waiting
        // pointer.
        QCOMPARE(link->pollTimer, (QList<bool>{false, true}));
        QCOMPARE(link->busyPointer, (QList<bool>{true, false}));
        QVERIFY(!w.state().CoggingBusy);
    }

    void writeStopsAtTheFirstDifferingEntry_data()
    {
        QTest::addColumn<int>("wrongAt");
        QTest::addColumn<int>("rejectedFrom");
        QTest::addColumn<int>("writes");
        QTest::addColumn<QStringList>("texts");
        // Counting starts at 0, so a wrong read-back of entry 17 comes after 18 writes, and a
        // refused one of entry 5 after 6. The value -1 keeps the other fault switched off.
        QTest::newRow("read-back of 17 differs") << 17 << -1 << 18 << QStringList{"File writing error"};
        QTest::newRow("read-back of 5 fails") << -1 << 5 << 6
                                              << QStringList{"Communication error...\ncode: LC5", "File writing error"};
    }

    void writeStopsAtTheFirstDifferingEntry()
    {
        QFETCH(int, wrongAt);
        QFETCH(int, rejectedFrom);
        QFETCH(int, writes);
        QFETCH(QStringList, texts);
        // The drive already holds the same table as the file, so only the read-back the simulator
        // falsifies or refuses can stop the transfer.
        ParSetupFrmOpt &w = openDrive();
        sim->faults().coggingReadBackWrongAt = wrongAt;
        sim->faults().coggingReadRejectedFrom = rejectedFrom;
        dialogs->answers = {writeFile("t.cog", fileBytes(coggingFileLines("d", kDriveId, 1, sampleTable())))};

        w.WriteCoggingTBtn->click();

        expectOpenDialog();
        QCOMPARE(commandsOf("EC").size(), writes);
        // An aborted transfer must not send the end mark, because that would close a table that is
        // only partly written.
        QCOMPARE(sim->cogging().endMarks, 0);
        QCOMPARE(boxes->texts(), texts);
        QCOMPARE(boxes->boxes.last().title, QStringLiteral("Error"));
        QVERIFY(w.ProgressBar1->isHidden());
        // The last values are checked because polling and pointer have to be given back on the
        // failing path as well.
        QCOMPARE(link->pollTimer.last(), true);
        QCOMPARE(link->busyPointer.last(), false);
    }

    // `infoShown` tells how far the page got: a bad header stops it before the header is
    // displayed, a bad entry only afterwards.
    void writeRefusesABadFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("infoShown");
        QTest::newRow("JN1 file") << fileBytes(header("Drive type: JN1-400/4") + entries(2048))
                                  << "Record file incompatible with the connected drive!" << false;
        QTest::newRow("label missing") << fileBytes(header().mid(0, 2) + QStringList{"Software: 1"} + entries(2048))
                                       << "Record file not valid" << false;
        QTest::newRow("2049 entry lines") << fileBytes(header() + entries(2049)) << "File reading error" << true;
        QTest::newRow("40000") << fileBytes(header() + entries(1, " 40000 ")) << "File reading error" << true;
    }

    void writeRefusesABadFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, box);
        QFETCH(bool, infoShown);
        ParSetupFrmOpt &w = openDrive();
        dialogs->answers = {writeFile("bad.cog", bytes)};
        w.WriteCoggingTBtn->click();
        expectOpenDialog();
        QCOMPARE(boxes->texts(), QStringList{box});
        // Not one entry goes out, although 40000 is the only bad value in its file, so the whole
        // file is read and judged before the first write.
        QVERIFY(commandsOf("EC").isEmpty());
        QCOMPARE(w.CoggingTInfosTxt->toPlainText().contains(QLatin1String("File informations:")), infoShown);
    }

    void writeShowsTheFilesHeaderBeforeItsEntriesAreRead()
    {
        ParSetupFrmOpt &w = openDrive();
        // The earlier text shows that the file's header is added below what the box holds instead
        // of replacing it.
        w.CoggingTInfosTxt->setPlainText(QStringLiteral("before"));
        dialogs->answers = {writeFile("t.cog", fileBytes(header() + entries(2049)))};
        w.WriteCoggingTBtn->click();
        expectOpenDialog();
        QCOMPARE(boxes->texts(), QStringList{"File reading error"});
        // The page writes no blank after "Drive type:" or "firmware:"; the one before 5484 comes
        // from the version text itself.
        QCOMPARE(w.CoggingTInfosTxt->toPlainText(),
                 QStringLiteral("before\nFile informations:\nDate of record: 31/12/2026 06:00:00\n"
                                "Drive type:WY1-a-400/7.2\nVersion of firmware: 5484 "));
        QCOMPARE(w.state().CogFileVersion, QStringLiteral(" 5484 "));
    }

    void shortFileWritesTheRestAsZero()
    {
        // The drive starts with the sample table, whose entry 1000 is -300 and entry 2047 is 311.
        // The zeros found there afterwards were therefore really sent.
        ParSetupFrmOpt &w = openDrive();
        dialogs->answers = {writeFile("t.cog", fileBytes(header() + entries(1000)))};
        w.WriteCoggingTBtn->click();
        expectOpenDialog();
        QVERIFY(boxes->boxes.isEmpty());
        QCOMPARE(sim->cogging().table[999], qint16(7));
        QCOMPARE(sim->cogging().table[1000], qint16(0));
        QCOMPARE(sim->cogging().table[2047], qint16(0));
        QCOMPARE(sim->cogging().endMarks, 1);
    }

    void transferStopsTheDriveUnderSoftwareControlFirst_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("sent");
        QTest::newRow("ok") << int(MsgOk) << QStringList{"MS1"};
        QTest::newRow("cancel") << int(MsgCancel) << QStringList{};
    }

    void transferStopsTheDriveUnderSoftwareControlFirst()
    {
        QFETCH(int, answer);
        QFETCH(QStringList, sent);
        // The drive is set up by hand because openDrive() would already select software control
        // and the question would not appear.
        useDrive(QStringLiteral("WY1-a"));
        ParSetupFrmOpt &w = open();
        SendDriveCommand(QStringLiteral("MS"), QStringLiteral("0"));
        sim->clearReceived();
        // No file is queued, so after Ok the file dialog is opened and cancelled, and the transfer
        // ends there.
        boxes->answers = {answer};
        w.WriteCoggingTBtn->click();
        QCOMPARE(boxes->texts().first(),
                 QStringLiteral("Drive will be stopped and controlled by software.\r\nDo you want to continue ?"));
        // The cancel row expects no writes, so this line compares two empty lists; the exact
        // command list in the else branch settles that case.
        QCOMPARE(writesOf(sim->commands()).mid(0, sent.size()), sent);
        if (answer == MsgOk) {
            // The two reads come first, because the page must know the present state before it can
            // decide to ask. "MS1" follows only after the answer.
            QCOMPARE(sim->commands().mid(0, 4), (QStringList{"SS", "MS", "MS1", "AR"}));
            QVERIFY(sim->value(QStringLiteral("MS")) & 0x40);   // software control
            QCOMPARE(dialogs->dialogs.size(), 1);
        } else {
            QCOMPARE(sim->commands(), (QStringList{"SS", "MS"}));
            QVERIFY(dialogs->dialogs.isEmpty());
        }
    }

    // ---- read and save ------------------------------------------------------------------------

    void readSavesTheTableToAFile()
    {
        ParSetupFrmOpt &w = openDrive();
        const QString path = folder + QStringLiteral("/saved.cog");
        dialogs->answers = {path};
        w.ReadCoggingTBtn->click();

        QCOMPARE(dialogs->titles(), QStringList{"Selection of Cogging Torque save file"});
        QCOMPARE(dialogs->dialogs.first().filter, QStringLiteral("Cogging Torque files (*.cog)|*.cog"));
        QCOMPARE(dialogs->dialogs.first().mode, FileDialogMode::Save);
        QVERIFY(boxes->boxes.isEmpty());
        // One read per entry and no closing command, unlike the 2049 commands of a write.
        QCOMPARE(commandsOf("LC").size(), 2048);
        QCOMPARE(commandsOf("LC").last(), QStringLiteral("LC7FF"));
        QCOMPARE(w.CoggingTInfosTxt->toPlainText(), QStringLiteral("Reading of datas from the drive: 100% made"));
        // No status poll and the busy pointer while the entries are read, both given back.
        QCOMPARE(link->pollTimer, (QList<bool>{false, true}));
        QCOMPARE(link->busyPointer, (QList<bool>{true, false}));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QStringList lines = coggingLinesOf(f.readAll(), 3000);
        QCOMPARE(lines.size(), 2051);
        // The date depends on the moment of the test, so only its label can be compared.
        QVERIFY(lines.at(0).startsWith(QLatin1String("Date: ")));
        QCOMPARE(lines.at(1), QStringLiteral("Drive type: ") + kDriveId);
        QCOMPARE(lines.at(2), QStringLiteral("Software version: ") + coggingFileNumber(drive().FirmwareVersion));
        QCOMPARE(lines.at(3), QStringLiteral("-20 "));
        QCOMPARE(lines.at(4), QStringLiteral(" 231 "));
        QVERIFY(w.state().CoggingTable == sampleTable());
        QVERIFY(w.ProgressBar1->isHidden());
    }

    void readThatFailsSavesNothing_data()
    {
        QTest::addColumn<bool>("linkLost");
        QTest::addColumn<QString>("box");
        QTest::newRow("reply without a value") << false << "Cogging Torque data could not be read from the drive.";
        // The reply fails from entry 100 on, which the command names in hex: 100 is 64, hence
        // "LC64".
        QTest::newRow("rejected until the link is given up") << true << "Communication error...\ncode: LC64";
    }

    void readThatFailsSavesNothing()
    {
        QFETCH(bool, linkLost);
        QFETCH(QString, box);
        ParSetupFrmOpt &w = openDrive();
        (linkLost ? sim->faults().coggingReadRejectedFrom : sim->faults().coggingReadNoValueFrom) = 100;
        // A path is queued although no dialog is expected. Should the page ask after all, it would
        // save a file and the checks below would catch it.
        dialogs->answers = {folder + QStringLiteral("/saved.cog")};
        w.ReadCoggingTBtn->click();
        QStringList lc = commandsOf("LC");
        // A rejected read may be sent several times. Without the repetitions there remain the
        // entries 0 to 100, which makes 101 different commands.
        lc.removeDuplicates();
        QCOMPARE(lc.size(), 101);
        QCOMPARE(boxes->texts(), QStringList{box});
        if (!linkLost) {
            QCOMPARE(boxes->boxes.first().title, QStringLiteral("Error"));
            QCOMPARE(boxes->boxes.first().icon, MsgIcon::Exclamation);
        }
        QVERIFY(dialogs->dialogs.isEmpty());
        dialogs->answers.clear();
        QVERIFY(!QFile::exists(folder + QStringLiteral("/saved.cog")));
        // A reply without a value ends the read but keeps the connection; rejections end with the
        // drive marked as not connected.
        QCOMPARE(drive().DriveConnected, !linkLost);
        QCOMPARE(link->pollTimer, (QList<bool>{false, true}));
        QCOMPARE(link->busyPointer, (QList<bool>{true, false}));
    }

    void saveThatFailsSaysSoAndCancelIsSilent()
    {
        ParSetupFrmOpt &w = openDrive();
        // A directory of the same name cannot be opened for writing, which makes the save fail
        // without relying on file permissions.
        QVERIFY(QDir(folder).mkdir(QStringLiteral("taken.cog")));
        dialogs->answers = {folder + QStringLiteral("/taken.cog")};
        boxes->answers = {MsgYes};   // replace it
        w.ReadCoggingTBtn->click();
        // Only the last box is compared, because the question about replacing the existing name
        // comes before it.
        QCOMPARE(boxes->texts().last(), QStringLiteral("File writing error"));
        QVERIFY(QFileInfo(folder + QStringLiteral("/taken.cog")).isDir());

        boxes->clear();
        // The single queued answer was used up by the first click, and a cancelled dialog must
        // give no error box.
        w.ReadCoggingTBtn->click();   // the dialog is cancelled
        QVERIFY(boxes->boxes.isEmpty());
        QCOMPARE(dialogs->titles(), QStringList(2, QStringLiteral("Selection of Cogging Torque save file")));
    }

    void aSecondClickDuringATransferStartsNothing()
    {
        ParSetupFrmOpt &w = openDrive();
        int reads = 0;
        // The callback runs inside the save dialog, while the first click has not returned yet.
        // This is the only point where the test can click during a transfer.
        dialogs->whileOpen = [&](const FileDialogRequest &) {
            w.ReadCoggingTBtn->click();
            w.WriteCoggingTBtn->click();
            w.CoggingTStartBtn->click();
            // Counted after the three extra clicks: a second read would have raised the number
            // above 2048. The full count also shows that the table is read before the file name is
            // asked for.
            reads = int(commandsOf("LC").size());
        };
        w.ReadCoggingTBtn->click();
        QCOMPARE(dialogs->dialogs.size(), 1);
        QCOMPARE(reads, 2048);
        QVERIFY(boxes->boxes.isEmpty());
        QVERIFY(!w.state().CoggingBusy);
    }

    // ---- acquisition ----------------------------------------------------------------------------

    void acquisitionIsRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<Words>("words");
        QTest::addColumn<bool>("faulty");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<bool>("readsLO");
        const QString c3 = QStringLiteral("Run Cogging Torque acquisition procedure ?");
        // The faulty drive is refused without the question being asked; in the last row the
        // question comes first and the refusal after it. The lists fix this order.
        QTest::newRow("C1 faulty") << "WY1-a" << Words{} << true
            << QStringList{"Cogging Torque acquisition procedure cannot be performed because the drive is faulty."} << false;
        // The phasing is read from "LO" for this drive only. With the value 0 it is not OK; the
        // linear acquisition test below uses the same "CA" with "LO" 4 and runs.
        QTest::newRow("C2 family 1 not phased") << "JN2-a" << Words{{"CA", 0x10}, {"LO", 0}} << false
            << QStringList{"Cogging Torque acquisition procedure cannot be performed because the phasing is not OK."} << true;
        QTest::newRow("C4 not under software control") << "WY1-a" << Words{{"SS", 0x400}} << false
            << QStringList{c3, "Please select the software control mode and then the OFF button."} << false;
    }

    void acquisitionIsRefused()
    {
        QFETCH(QString, kind);
        QFETCH(Words, words);
        QFETCH(bool, faulty);
        QFETCH(QStringList, texts);
        QFETCH(bool, readsLO);
        useDrive(kind, words);
        ParSetupFrmOpt &w = open();
        sim->clearReceived();
        // Set after the page is open, directly in the drive's image, so the refusal depends on
        // this flag alone.
        drive().DriveFaulty = faulty ? 1 : 0;
        w.state().CoggingTable.fill(0);
        // The handler is called directly because click() on a disabled button does nothing, and
        // the refusals must hold whatever state the button is in.
        w.CoggingTStartBtn_Click();
        QCOMPARE(boxes->texts(), texts);
        QCOMPARE(boxes->boxes.first().title, kAcqTitle);
        QVERIFY(sim->procedures().started().isEmpty());
        QCOMPARE(sim->commands().contains(QStringLiteral("LO")), readsLO);
        // A refusal may read from the drive but must change nothing in it.
        QCOMPARE(writesOf(sim->commands()), QStringList{});
    }

    void linearAcquisitionRunsAfterItsQuestions()
    {
        useDrive(QStringLiteral("JN2-a"), {{"CA", 0x10}, {"LO", 4}});
        // The enable input is switched on in the simulator before the page opens, as part of the
        // conditions for a run that succeeds.
        sim->setEnableInput(true);
        ParSetupFrmOpt &w = open();
        QVERIFY(!w.LinearCoggingTStartBtn->isHidden());
        SendDriveCommand(QStringLiteral("MS"), QStringLiteral("1"));
        sim->clearReceived();
        QString captionDuring;
        // The click returns only when the procedure is over and the caption is hidden again, so
        // the caption is caught from inside the closing box. An empty string would mean it was not
        // visible then.
        boxes->whileOpen = [&](const MsgBoxRecord &r) {
            if (r.title == QLatin1String("Velastro  -  Procedure Execution"))
                captionDuring = w.AtuneProcMsg->isHidden() ? QString() : w.AtuneProcMsg->text();
        };
        w.LinearCoggingTStartBtn->click();
        QCOMPARE(boxes->texts(),
                 (QStringList{"Run Cogging Torque acquisition procedure ?",
                              "Check that the motor is uncoupled from the load.\r\nCheck that the travel limit switches "
                              "are operating correctly.\r\nCheck that the motor movement is not dangerous for the "
                              "operator.",
                              "Procedure successfully executed."}));
        QCOMPARE(boxes->boxes.at(1).title, QStringLiteral("Velastro  -  Software Security"));
        QCOMPARE(sim->procedures().started(), QStringList{"CP2"});
        QCOMPARE(captionDuring, QStringLiteral("Cogging Torque acquisition procedure in progress..."));
        QVERIFY(w.AtuneProcMsg->isHidden());
        // The label is shared with auto-tuning, so its text must be put back, or the next
        // auto-tuning would show the cogging caption.
        QCOMPARE(w.AtuneProcMsg->text(), QStringLiteral("Auto-tuning procedure in progress..."));
        // Entry 1 matches the simulator's pattern, so the procedure ran through and filled the
        // table, beyond just being started.
        QCOMPARE(sim->cogging().table[1], sim::coggingPattern(1));
    }

    void compensationBoxSwitchesTheDrive()
    {
        ParSetupFrmOpt &w = openDrive();
        // Two changes bring the box back to where it was. Each must send one command, whichever
        // state the page opened with.
        w.CoggingTCompChk->setChecked(!w.CoggingTCompChk->isChecked());
        w.CoggingTCompChk->setChecked(!w.CoggingTCompChk->isChecked());
        QStringList cc = commandsOf("CC");
        // The starting state decides whether "CC0" or "CC1" goes first, so the order is taken out
        // before comparing.
        std::sort(cc.begin(), cc.end());
        QCOMPARE(cc, (QStringList{"CC0", "CC1"}));
    }
};

// These functions let the test runner create the classes without seeing their declarations. The
// objects have no parent, so the caller has to delete them.
QObject *makeCoggingFileTests() { return new TstCoggingFile; }
QObject *makeCoggingTests() { return new TstCogging; }

#include "tst_cogging.moc"
