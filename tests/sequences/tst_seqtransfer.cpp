// The sequence table sent to, loaded from and compared with the in-process simulated drive,
// with the poll held (its ticks never reach the wire here).
#include "SequenceTestSupport.h"

#include "platform/MessageBox.h"
#include "sim/DriveSimulator.h"

#include <QtTest>

#include <algorithm>

using namespace quorra;
using namespace quorra::test;

namespace {

const char *const kAbsoluteMove =
    "01 00 00 FF 00 00 FF FF DC 05 00 00 64 00 C8 00 E8 03 00 00 00 00 00 00 FF FF FF FF 00 00 00 00";

SequenceRecord absoluteMove()
{
    // The spaces are there for reading and are removed from a temporary copy.
    // absoluteMoveGoesOutFieldByField() lists the commands this record becomes.
    return SequenceRecord::fromBytes(QByteArray::fromHex(QByteArray(kAbsoluteMove).replace(' ', "")));
}

// A defined record of each kind with every field non-zero, numbered n.
SequenceRecord busyRecord(int n)
{
    // Five control words taken in turn by n % 5; the tests on r.Control below then pick values
    // that suit the kind. For n = 7 the word is 0x8009, whose 0x8 bit makes the position 0.
    static const quint16 kinds[] = {0x0001, 0x0005 | 0x0400, 0x0009 | 0x8000, 0x0021, 0x0003 | 0x0010};
    SequenceRecord r;
    r.Control = kinds[n % 5];
    // One bit in each byte, moving with n: 3 gives 0x0808 and 7 gives 0x8080, still within 16
    // bits.
    r.Outputs = quint16(0x0101 << (n % 8));
    r.Time = qint16(10 + n);
    // Wraps at the table size, so record 127 points to 0 and no link leaves the table.
    r.NextSeq = qint16((n + 1) % 128);
    // What the decode and the encode give back unchanged: a speed move has no position, a
    // torque move holds its setpoint scaled like a position.
    r.Position = (r.Control & 0x8) ? 0 : (r.Control & 0x20) ? 10000 : -1000 * (n + 1);
    r.Accel = qint16(100 + n);
    r.Decel = qint16(200 + n);
    r.Speed = qint16(1000 + n);
    r.TorqueSet = (r.Control & 0x20) ? qint16(3277) : qint16(0);
    // Only words with 0x0400 carry an output position: n = 1 gives 5001, n = 0 gives 0.
    r.OutputPos = (r.Control & 0x0400) ? 5000 + n : 0;
    // Words with 0x2 have -1 in both the counter and its link. The others get n and a link three
    // further on, wrapped: 125 links to 0.
    r.Counter = (r.Control & 0x2) ? qint16(-1) : qint16(n);
    r.CounterLnk = (r.Control & 0x2) ? qint16(-1) : qint16((n + 3) % 128);
    // The single bit moves through all 16 positions and starts again, so n = 18 gives 0x0004.
    r.StartCond = quint16(1u << (n % 16));
    return r;
}

// Compared with the complete list of recorded calls, these also prove that each switch happened
// once and in this order.
const QStringList kPollStopAndStart = {"setPollTimerEnabled false", "setPollTimerEnabled true"};
const QStringList kBusyOnAndOff = {"setActiveWindowBusyPointer true", "setActiveWindowBusyPointer false"};

} // namespace

// Tests put records into the editor's state or the simulated drive's store, queue the answers to
// the boxes, then trigger Send, Load or Compare. The action has finished when trigger() returns,
// so the received commands, the boxes and the recorded UI calls can be checked at once. The order
// and the number of commands are part of what is tested, so a change to the protocol loop shows up
// here.
class TstSeqTransfer : public QObject {
    Q_OBJECT

    SequenceLinkFixture link_;
    // Set in init() before the editor is opened with it, and cleared after the teardown. This
    // class does not delete it.
    RecordingLinkUi *ui_ = nullptr;

    MsgBoxRecorder &boxes() { return *link_.boxes(); }
    sim::DriveSimulator &sim() { return *link_.sim(); }
    SeqSetupFrame::State &st() { return SeqSetupFrame::state(); }

    // The table of the editor from records, shown as the decode leaves it.
    void setTable(SeqSetupFrame &w, const SequenceRecordTable &table)
    {
        // The decode reads the records, and the refresh shows what it made of them. Both are
        // needed before a send, which first stores the edit panel and could otherwise write old
        // panel values over a new record.
        st().SequenceTable = table;
        w.DecodeSequenceTable(false);
        w.RefreshSequenceGrid();
    }

    SequenceRecordTable fullTable()
    {
        SequenceRecordTable t{};
        // The slot number is also the record number, so neighbouring records differ and a record
        // stored in the wrong slot is noticed.
        for (int n = 0; n < kSequenceSlots; ++n)
            t[n] = busyRecord(n);
        return t;
    }

private slots:
    void init()
    {
        ui_ = sequenceUi();
        link_.setUpEditor(ui_);
    }

    void cleanup()
    {
        link_.tearDownEditor();
        ui_ = nullptr;
    }

    void freshTableSendsControlAndStoreOfEverySlot()
    {
        SeqSetupFrame &w = openOnPositioner(link_);
        // What the window allows while the loop runs.
        QList<bool> enabledDuring;
        // Replaces the simulator's own handling of WR to look at the window in the middle of the
        // loop, then passes the command on to the store so that the drive still answers as usual.
        sim().addCommand(QStringLiteral("WR"), [&](const QString &arg) {
            // Sampled at one slot only; the five values checked below therefore also show that
            // slot 5 was written once.
            if (arg == QLatin1String("5"))
                enabledDuring << w.menuBar->isEnabled() << w.Picture1->isEnabled() << w.VS_SeqNumber->isEnabled()
                              << w.FrmSeqEdit->isEnabled() << w.ProgressBarSaveSeq->isVisible();
            QByteArray body;
            sim().sequences().handle(QStringLiteral("WR"), arg, &body);
            return body;
        });
        boxes().answers = {MsgYes};
        w.mnuTransferSend->trigger();
        // An empty slot costs two commands, its zero control word and the store. Slot numbers are
        // upper case hex, so slot 26 is WR1A, and the closing WR80 is 128, one past the last slot.
        // That makes 1 + 2 * 128 + 1 = 258 commands.
        QStringList expected = {"IO"};
        for (int n = 0; n < kSequenceSlots; ++n)
            expected << "XC0" << "WR" + QString::number(n, 16).toUpper();
        expected << "WR80";
        QCOMPARE(link_.wire(), expected);
        QCOMPARE(link_.wire().size(), 1 + 257);
        QCOMPARE(boxes().boxes.size(), 1);
        const MsgBoxRecord q = boxes().boxes.first();
        QCOMPARE(q.text, QStringLiteral("Save sequences to drive EEPROM ?"));
        QCOMPARE(q.buttons, MsgButtons::YesNo);
        QCOMPARE(q.icon, MsgIcon::Exclamation);
        QCOMPARE(q.title, kProgramTitle);
        QCOMPARE(ui_->calls(QStringLiteral("setPollTimerEnabled")), kPollStopAndStart);
        QCOMPARE(ui_->calls(QStringLiteral("setActiveWindowBusyPointer")), kBusyOnAndOff);
        QCOMPARE(enabledDuring, (QList<bool>{false, false, false, false, true}));
        // What was locked during the loop must be usable again, and the bar hidden.
        QVERIFY(w.menuBar->isEnabled() && w.FrmSeqEdit->isEnabled() && !w.ProgressBarSaveSeq->isVisible());
    }

    void absoluteMoveGoesOutFieldByField()
    {
        SeqSetupFrame &w = openOnPositioner(link_);
        SequenceRecordTable t{};
        t[5] = absoluteMove();
        setTable(w, t);
        boxes().answers = {MsgYes};
        w.mnuTransferSend->trigger();
        const QStringList wire = link_.wire();
        // First command after the store of slot 4, that is the start of slot 5. If WR4 is missing,
        // indexOf() gives -1 and the comparison starts at 0, where it fails.
        const int at = int(wire.indexOf(QStringLiteral("WR4"))) + 1;
        // Thirteen fields and the store make 14 commands. Values go out in hex without leading
        // zeros, 1500 as 5DC, and a -1 goes as the 16-bit FFFF.
        QCOMPARE(wire.mid(at, 14), (QStringList{"XC1", "XP5DC", "XS3E8", "XA64", "XDC8", "XT0", "XNFFFF", "XIFFFF",
                                                "XLFFFF", "XF0", "XOFF00", "XQ0", "XZ0", "WR5"}));
        QCOMPARE(boxes().texts(), QStringList{"Save sequences to drive EEPROM ?"});
        QCOMPARE(sim().sequences().value(5, QStringLiteral("XP")), qint64(1500));
        // The store gives FFFF back as a signed value, so the -1 survives the trip.
        QCOMPARE(sim().sequences().value(5, QStringLiteral("XN")), qint64(-1));
    }

    void scaledDriveSendsXvAndSkipsTheSpeedTest()
    {
        SeqSetupFrame &w = openOnPositioner(link_, 0x01000000);
        SequenceRecordTable t{};
        t[0] = absoluteMove();
        setTable(w, t);
        // Comes after setTable(), whose decode works out the display from the record and would
        // replace this speed.
        st().SequenceDisplay.cell(ColSpeed, 0) = SequenceCell::number(1500);
        w.RefreshSequenceGrid();   // the send stores the panel first
        boxes().answers = {MsgYes};
        w.mnuTransferSend->trigger();
        // One box means just the question: the scaled value was not taken for a speed over the
        // maximum.
        QVERIFY(boxes().boxes.size() == 1);
        QVERIFY(link_.wire().contains(QStringLiteral("XV4000")));   // 16384: above the maximum as a number
        QVERIFY(!link_.wire().contains(QStringLiteral("XS4000")));
    }

    void speedOverTheMaximumAbortsTheSend()
    {
        SeqSetupFrame &w = openOnPositioner(link_);
        // Slots 3 and 4 are both too fast, yet the message names 3 alone: the test goes up through
        // the slots and stops at the first. The lower slot 2 is even faster but is passed over
        // because of its control word.
        st().SequenceTable[3] = absoluteMove();
        st().SequenceTable[3].Speed = 3001;
        st().SequenceTable[4] = absoluteMove();
        st().SequenceTable[4].Speed = 3002;
        st().SequenceTable[2] = absoluteMove();
        st().SequenceTable[2].Control = 0x0009;   // a speed move is left to the encode's test
        st().SequenceTable[2].Speed = 4000;
        w.mnuTransferSend->trigger();
        QCOMPARE(boxes().texts(),
                 QStringList{"The speed value for the sequence 3 is greater than maximum speed value\r\nTransfer aborted"});
        QCOMPARE(boxes().boxes.first().icon, MsgIcon::Critical);
        QCOMPARE(boxes().boxes.first().title, QStringLiteral("Velastro"));
        // The speeds are tested before anything is sent, even before IO is read.
        QVERIFY(link_.wire().isEmpty());
    }

    void runningSequenceRefusesTheSend()
    {
        SeqSetupFrame &w = openOnPositioner(link_);
        sim().setValue(QStringLiteral("IO"), 0x100);
        w.mnuTransferSend->trigger();
        QCOMPARE(boxes().texts(), QStringList{"Sequence execution must first be stopped."});
        QCOMPARE(boxes().boxes.first().icon, MsgIcon::Critical);
        QCOMPARE(boxes().boxes.first().title, kProgramTitle);
        // IO is the only command, and the save question is missing from the boxes. The running
        // check therefore comes before the question, and the poll has not been stopped by then.
        QCOMPARE(link_.wire(), QStringList{"IO"});
        QVERIFY(ui_->calls(QStringLiteral("setPollTimerEnabled")).isEmpty());
    }

    void noDriveRefusesAllThree()
    {
        drive().DriveConnected = false;
        SeqSetupFrame &w = SeqSetupFrame::instance();
        // Forgets what the setup sent, so that the wire shows the three menu actions alone.
        link_.sim()->clearReceived();
        for (QAction *a : {w.mnuTransferLoad, w.mnuTransferSend, w.mnuCompare})
            a->trigger();
        QCOMPARE(boxes().texts(), QStringList(3, QStringLiteral("Communication is not OK. Please, try to establish it.")));
        for (const MsgBoxRecord &b : boxes().boxes) {
            QCOMPARE(b.icon, MsgIcon::Critical);
            QCOMPARE(b.title, QStringLiteral("Velastro"));
        }
        QVERIFY(link_.wire().isEmpty());
    }

    void loadReadsDefinedSequencesAndKeepsTheThousandths()
    {
        SeqSetupFrame &w = openOnPositioner(link_);
        sim::SequenceStore &store = sim().sequences();
        const SequenceRecord r = busyRecord(0);
        const QStringList fields = sim::SequenceStore::fieldMnemonics();
        // Must be in the order of fieldMnemonics() and hold an entry for every mnemonic, as the
        // loop pairs the two by index and runs to the length of the mnemonics.
        const qint64 values[] = {r.Control, r.Position, r.Speed, r.Accel, r.Decel, r.Time, r.NextSeq,
                                 r.Counter, r.CounterLnk, r.StartCond, r.Outputs, r.OutputPos, r.TorqueSet};
        for (int f = 0; f < fields.size(); ++f)
            store.setValue(2, fields[f], values[f]);
        store.setValue(3, QStringLiteral("XP"), 99);   // undefined: its fields stay unread
        // The fraction has no field on the drive, so the load has to leave the editor's value in
        // place.
        st().SequenceTable[2].SpeedFraction = 5;
        // The editor holds a sequence where the drive has none. The load must clear the control
        // word but leave 77, neither clearing it nor taking the drive's 99.
        st().SequenceTable[3].Control = 1;
        st().SequenceTable[3].Position = 77;
        boxes().answers = {MsgYes};
        w.mnuTransferLoad->trigger();
        QCOMPARE(boxes().texts(), QStringList{"Load sequences from drive EEPROM ?"});
        QCOMPARE(boxes().boxes.first().buttons, MsgButtons::YesNo);
        const QStringList wire = link_.wire();
        // Each slot takes RD and XC. Only slot 2 is defined and adds the other 12 fields, 268
        // commands in all.
        QCOMPARE(wire.size(), 128 * 2 + 12);
        const int at = int(wire.indexOf(QStringLiteral("RD2")));
        QCOMPARE(wire.mid(at, 16), (QStringList{"RD2", "XC", "XP", "XS", "XA", "XD", "XT", "XN", "XI", "XL", "XF",
                                                "XO", "XQ", "XZ", "RD3", "XC"}));
        SequenceRecord expected = r;
        expected.SpeedFraction = 5;
        QCOMPARE(st().SequenceTable[2], expected);
        QCOMPARE(st().SequenceTable[3].Control, quint16(0));
        QCOMPARE(st().SequenceTable[3].Position, 77);
        QCOMPARE(ui_->calls(QStringLiteral("setPollTimerEnabled")), kPollStopAndStart);
        QCOMPARE(w.Lbl_champ[1][2]->text(), QStringLiteral("Absol."));   // decoded and shown
        // The position -1000 is in thousandths and reads -1 in the grid.
        QCOMPARE(w.Lbl_champ[2][2]->text(), QStringLiteral("-1"));
    }

    // The window's bar follows the slots through the helper, whatever the slots hold: here
    // each slot takes 20 ms and every reply comes whole, so a turn comes every 100 ms, five
    // slots apart. The wire is the plain load's.
    void loadShowsTheSlotsOnItsBarAsTheLineGoes()
    {
        SeqSetupFrame &w = openOnPositioner(link_);
        QList<int> shown;
        sim().addCommand(QStringLiteral("RD"), [&](const QString &arg) {
            // The test clock stands in for the time a slot takes, so the bar's steps do not depend
            // on the speed of the machine.
            link_.clock()->advance(20);
            if (w.ProgressBarSaveSeq->isVisible())
                shown << w.ProgressBarSaveSeq->value();
            QByteArray body;
            sim().sequences().handle(QStringLiteral("RD"), arg, &body);
            return body;
        });
        boxes().answers = {MsgYes};
        w.mnuTransferLoad->trigger();
        QCOMPARE(boxes().texts(), QStringList{"Load sequences from drive EEPROM ?"});
        QCOMPARE(link_.wire().size(), 128 * 2);
        // One value for each slot means that the bar was visible at every RD.
        QCOMPARE(shown.size(), 128);
        QCOMPARE(shown.first(), 0);
        QVERIFY(std::is_sorted(shown.begin(), shown.end()));
        // The bar may lag behind by up to a turn, so the value at slot 127 need not be 127.
        QVERIFY(shown.last() >= 120);
        // With a turn every five slots a value stays for about five of them; six leaves room for
        // one more, while a bar that stands still fails.
        for (int value : shown)
            QVERIFY(shown.count(value) <= 6);
        QVERIFY(!w.ProgressBarSaveSeq->isVisible());
    }

    void loadAnsweredNoReadsNothing()
    {
        SeqSetupFrame &w = openOnPositioner(link_);
        boxes().answers = {MsgNo};
        w.mnuTransferLoad->trigger();
        QCOMPARE(boxes().texts(), QStringList{"Load sequences from drive EEPROM ?"});
        // The question comes before the first command and before the poll is stopped, so a No
        // leaves both untouched.
        QVERIFY(link_.wire().isEmpty());
        QVERIFY(ui_->calls(QStringLiteral("setPollTimerEnabled")).isEmpty());
    }

    void sentTableLoadsAndComparesIdentical()
    {
        SeqSetupFrame &w = openOnPositioner(link_);
        const SequenceRecordTable table = fullTable();
        setTable(w, table);
        // One answer for the send and one for the load; the compare asks nothing.
        boxes().answers = {MsgYes, MsgYes};
        w.mnuTransferSend->trigger();
        // Every slot is defined here: 13 fields and the store make 14 commands, with IO before and
        // WR80 after, 1794 in all.
        QCOMPARE(link_.wire().size(), 1 + 128 * 14 + 1);
        // Emptied so that the equal records checked below must have come from the drive.
        st().SequenceTable = SequenceRecordTable{};
        w.mnuTransferLoad->trigger();
        for (int n = 0; n < kSequenceSlots; ++n)
            QVERIFY2(st().SequenceTable[n] == table[n], qPrintable(QString::number(n)));
        // Both recorders are emptied, since the calls of the send and the load would hide whether
        // the compare touched the poll.
        boxes().clear();
        ui_->clear();
        w.mnuCompare->trigger();
        QCOMPARE(boxes().texts(), QStringList{"Drive sequences and editor\r\nsequences are identical"});
        QCOMPARE(boxes().boxes.first().icon, MsgIcon::Information);
        QCOMPARE(boxes().boxes.first().title, QStringLiteral("Velastro"));
        QVERIFY(ui_->calls(QStringLiteral("setPollTimerEnabled")).isEmpty());   // the compare leaves the poll running

        // Slot 77 was sent with an acceleration of 177. One changed field is enough for a
        // difference, and the message gives the slot number in decimal.
        sim().sequences().setValue(77, QStringLiteral("XA"), 1);
        boxes().clear();
        w.mnuCompare->trigger();
        QCOMPARE(boxes().texts(),
                 QStringList{"Drive sequences and editor sequences are\r\ndifferent from sequence number 77"});
        // A sequence the drive holds and the editor does not.
        sim().sequences().setValue(77, QStringLiteral("XA"), table[77].Accel);
        // Slot 77 matches again by now, so this missing sequence is the one difference left.
        st().SequenceTable[12].Control = 0;
        boxes().clear();
        w.mnuCompare->trigger();
        QCOMPARE(boxes().texts(),
                 QStringList{"Drive sequences and editor sequences are\r\ndifferent from sequence number 12"});
    }

    void countBelowTheTableStopsAllThree()
    {
        SeqSetupFrame &w = openOnPositioner(link_);
        // All three loops end at the count instead of the table size, but the closing WR80 of the
        // send stays the same.
        st().SequenceCount = 10;
        boxes().answers = {MsgYes, MsgYes};
        w.mnuTransferSend->trigger();
        QStringList expected = {"IO"};
        for (int n = 0; n < 10; ++n)
            expected << "XC0" << "WR" + QString::number(n);
        expected << "WR80";
        QCOMPARE(link_.wire(), expected);
        // Emptied between the actions so that each one's commands are counted alone.
        sim().clearReceived();
        w.mnuTransferLoad->trigger();
        QCOMPARE(link_.wire().size(), 20);
        QCOMPARE(link_.wire().last(), QStringLiteral("XC"));
        sim().clearReceived();
        w.mnuCompare->trigger();
        QCOMPARE(link_.wire().size(), 20);
        // Two commands a slot put the RD of slot 9, the last one, at index 18.
        QCOMPARE(link_.wire().at(18), QStringLiteral("RD9"));
        QCOMPARE(boxes().texts(), (QStringList{"Save sequences to drive EEPROM ?", "Load sequences from drive EEPROM ?",
                                               "Drive sequences and editor\r\nsequences are identical"}));
    }

    void driveFallingSilentEndsTheSendWithOneBox()
    {
        SeqSetupFrame *w = &openOnPositioner(link_);
        // The drive goes silent after it has stored slot 39, hex 27, so the first command to go
        // unanswered is the XC0 of slot 40.
        sim().addCommand(QStringLiteral("WR"), [&](const QString &arg) {
            QByteArray body;
            sim().sequences().handle(QStringLiteral("WR"), arg, &body);
            if (arg == QLatin1String("27"))   // after sequence 39
                sim().faults().silent = true;
            return body;
        });
        boxes().answers = {MsgYes};
        w->mnuTransferSend->trigger();
        // The save question and a single error box: the slots that remain must not raise one each.
        QCOMPARE(boxes().boxes.size(), 2);
        QVERIFY(boxes().boxes.last().text.startsWith(QLatin1String("Communication error...")));
        QCOMPARE(ui_->count(QStringLiteral("DriveDisconnect")), 1);
        const QStringList wire = link_.wire();
        const int at = int(wire.indexOf(QStringLiteral("WR27")));
        // indexOf() gives -1 when the command is missing, and the check would then run over the
        // whole wire.
        QVERIFY(at > 0);
        // Only the retries of the command that found the drive silent; nothing after it.
        for (const QString &line : wire.mid(at + 1))
            QCOMPARE(line, QStringLiteral("XC0"));
        // Poll and busy pointer have to be restored when the loop breaks off as well, not only
        // after a complete send.
        QCOMPARE(ui_->calls(QStringLiteral("setPollTimerEnabled")), kPollStopAndStart);
        QCOMPARE(ui_->calls(QStringLiteral("setActiveWindowBusyPointer")), kBusyOnAndOff);
        QVERIFY(w->menuBar->isEnabled());
        QVERIFY(!w->ProgressBarSaveSeq->isVisible());
        QVERIFY(!SeqSetupFrame::isLoaded());   // the disconnection closed the editor
    }
};

QTEST_MAIN(TstSeqTransfer)
#include "tst_seqtransfer.moc"
