// The oscilloscope window and its dialogs, driven as the user drives them against the
// in-process drive simulator (and once against drivesim on a pseudo-terminal): the set-up
// read back from the drive, "Scope.dat", the dialogs, arm, wait, transfer, the trigger level,
// a link lost during an upload, and the window's close.
#include "link/CommandLayer.h"
#include "link/DriveConnection.h"
#include "link/DriveState.h"
#include "main/P55.h"
#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "platform/QtCommPort.h"
#include "scope/Frm_Channel.h"
#include "scope/Frm_Display.h"
#include "scope/Frm_Principale.h"
#include "scope/Frm_SamplePeriod.h"
#include "scope/Frm_TriggerMode.h"
#include "scope/HelpViewer.h"
#include "scope/ScopeState.h"
#include "scope/ScopeUpload.h"
#include "sim/DriveSimulator.h"
#include "support/ColorDialogRecorder.h"
#include "support/MainWindowFixture.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QProgressBar>
#include <QProcess>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

using namespace quorra;
using quorra::sim::DriveSimulator;
using quorra::sim::ScopeAcquisition;

namespace {

using FormScript = std::function<void(QuorraForm &)>;

// A file that cannot be opened reads as an empty array, so a comparison against expected bytes
// fails instead of stopping the run. Check existence separately where a missing file must be told
// from an empty one.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// WriteOnly truncates, so the file ends up holding exactly the given bytes. The result is true
// only if every byte was accepted, and the QFile closes on return, so the data is on disk before a
// window reads it.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A clock that moves on by a step at each reading (the fake clock of the fixture underneath).
class SteppingClock : public Clock {
public:
    // The clock underneath is borrowed, not owned, and has to outlive this one. Install it with
    // setClock() and put the fixture's clock back before this object goes out of scope.
    SteppingClock(FakeClock *under, qint64 stepMs) : under_(under), step_(stepMs) {}
    qint64 nowMs() const override
    {
        // The step is taken before the reading, so even the first reading lies one step ahead. The
        // method can stay const because it changes the clock pointed to, not its own members.
        under_->advance(step_);
        return under_->nowMs();
    }
    void sleepMs(qint64 ms) override { under_->sleepMs(ms); }
private:
    FakeClock *under_;
    qint64 step_;
};

// Reads the colour from the Window role of the label's palette, so it compares what the legend
// displays and not what ScopeState holds. Channels count from 0 here, while the widgets' names
// count from 1.
QColor swatch(const Frm_Principale &w, int n) { return w.legendSwatch(n)->palette().color(QPalette::Window); }

} // namespace

// QObject has to stand first among the bases, since moc requires it. init() and cleanup() surround
// each test, so a test starts from a default ScopeState, an empty script queue and a fixture set
// up afresh. Most tests call openConnected(), act on the widgets, then compare wire() with the
// exact commands expected and the recorded boxes with the exact texts.
class TstScope : public QObject, public test::MainWindowFixture {
    Q_OBJECT

    // The modal dialogs opened by the window's buttons run the next script (then close as
    // the fixture closes them).
    QList<FormScript> modalScripts_;

    // The windows are singletons that outlive a test unless they are unloaded here. The open flag
    // is cleared first because the dialogs behave differently while the oscilloscope is open:
    // their close box then acts as Cancel and keeps them loaded.
    void unloadScopeWindows()
    {
        scopeState().OscilloscopeOpen = 0;
        Frm_Principale::unload();
        Frm_Channel::unload();
        Frm_SamplePeriod::unload();
        Frm_TriggerMode::unload();
        Frm_Display::unload();
        flushDeletes();
    }

    Frm_Principale &scope()
    {
        Frm_Principale *w = Frm_Principale::ifLoaded();
        // QVERIFY leaves its function with a bare return on failure, which does not compile in a
        // function returning a reference. The lambda gives it a void function to return from.
        [&] { QVERIFY(w); }();
        return *w;
    }

    // Connected start-up with the poll held (the oscilloscope window loaded hidden by the
    // connection), the window shown by the main window's command, a clean wire.
    Frm_Principale &openConnected()
    {
        // The held poll matters to every test that compares wire(): a running poll would mix its
        // own commands with those under test.
        P55 &w = startConnected(Poll::Held);
        w.mnuUtilOscillo_Click();
        // Clearing comes after the window command because that command reads the set-up back and
        // so fills the wire. From here on wire() and the boxes hold only what the test itself
        // causes.
        sim->clearReceived();
        boxes->clear();
        return scope();
    }

    // Scripts run first in, first out, one per modal dialog. Queue the script before the click
    // that opens the dialog, because that click returns only once the dialog has been dealt with.
    void onModal(FormScript script) { modalScripts_ << std::move(script); }

    // The sample period dialog through the window's button: period index, delay, reference.
    void choosePeriod(Frm_Principale &w, int index, const QString &delay = QStringLiteral("0"),
                      const QString &reference = QStringLiteral("Opt_Center"))
    {
        // The index is a position in the period list: 4 is 5 ms and 5 is 10 ms. A division holds
        // 100 samples, so these give 500 and 1000 ms per division. The cast relies on the sample
        // button opening this dialog and no other.
        onModal([=](QuorraForm &f) {
            auto &d = static_cast<Frm_SamplePeriod &>(f);
            d.Cbo_PeriodValue->setCurrentIndex(index);
            d.Txt_DelayValue->setText(delay);
            // The reference is the object name of a radio button in the dialog: Opt_Left,
            // Opt_Center or Opt_Right. A misspelt name would make findChild return null.
            d.findChild<QRadioButton *>(reference)->setChecked(true);
            d.Cmd_Ok->click();
        });
        w.Cmd_SampleMenu->click();
    }

    // Arms, lets the drive finish and runs the timer's tick: the acquisition is complete.
    void acquire(Frm_Principale &w)
    {
        // With an acquisition time of 0 the simulated drive is done as soon as it is asked, so a
        // single tick is enough to enable the Transfer button.
        sim->scope().setAcquisitionMs(0);
        w.Cmd_Trigger->click();
        // The handler is called directly, so no test has to sit through the timer's real interval
        // of 500 ms.
        w.Tim_SingleTrig_Timer();
        [&] { QVERIFY(w.Cmd_Transfer->isEnabled()); }();
    }

private slots:
    void initTestCase() { setUpTestCase(); }

    void init()
    {
        setUp();
        // ScopeState is shared by the whole program. Without this, samples, zoom and colours of
        // one test would be seen by the next.
        scopeState() = ScopeState();
        modalScripts_.clear();
        // Stands in for the user at each modal dialog. takeFirst() removes the script before it
        // runs, so a dialog opened from within a script gets the next one in the queue.
        QuorraForm::setModalResponder([this](QuorraForm &form) {
            if (!modalScripts_.isEmpty())
                modalScripts_.takeFirst()(form);
            // A script that pressed OK successfully has already hidden the form. One still
            // visible, because its input was refused or no button was pressed, is closed as by its
            // close box. With no script queued the dialog is simply closed.
            if (form.isVisible())
                form.close();
        });
    }

    void cleanup()
    {
        // The scope windows go first, while the fixture's drive, port and clock are still in
        // place.
        unloadScopeWindows();
        tearDown();
    }

    // ---- the connection and the set-up read-back -----------------------------------------------

    void firstConnectionReadsTheSetUpBackTwice()
    {
        start();
        QVERIFY(drive().DriveConnected);
        const QStringList cmds = wire();
        const qsizetype from = cmds.indexOf(QStringLiteral("HT"));
        // indexOf gives -1 when "HT" is absent and 0 when it is the first command. Greater than 0
        // therefore also shows that the connection's own commands went out before the read-back.
        QVERIFY(from > 0);
        const QStringList readBack = {"HT", "HL", "HE", "HC"};
        // The hundreds digit is the channel, counted from 0, and the last digit is the signal
        // code. The nested read-back starts after the outer four reads and finishes before the
        // outer channel commands: 4 + 4 + 3 + 3 = 14 commands, which puts "VE" at from + 14.
        const QStringList channels = {"HS0", "HS100", "HS200"};
        // The trigger dialog's first use (its options are set) loads it, and its load reads
        // the set-up once more inside the first read-back.
        QCOMPARE(cmds.mid(from, 14), readBack + readBack + channels + channels);
        QCOMPARE(cmds.at(from + 14), QStringLiteral("VE"));
        Frm_Principale *w = Frm_Principale::ifLoaded();
        QVERIFY(w);
        QVERIFY(!w->isVisible());
        QVERIFY(w->Cmd_Trigger->isEnabled());
        QVERIFY(!w->Cmd_Transfer->isEnabled());
        QVERIFY(Frm_Channel::instance().Cbo_SelectCh1->isEnabled());

        // Disconnected and connected again: the dialogs stayed loaded, one read-back.
        P55 &main = P55::instance();
        main.mnuSetupConnect->trigger();
        // Disconnecting unloads the oscilloscope window but leaves the channel dialog loaded with
        // its lists disabled. That difference is why the second connection reads the set-up back
        // only once.
        QVERIFY(!Frm_Principale::isLoaded());
        QVERIFY(!Frm_Channel::instance().Cbo_SelectCh1->isEnabled());
        sim->clearReceived();
        main.mnuSetupConnect->trigger();
        QVERIFY(drive().DriveConnected);
        const QStringList again = wire();
        const qsizetype at = again.indexOf(QStringLiteral("HT"));
        // One pass is 4 reads, 3 channel commands and the closing "VE", 8 in all. A second "HT"
        // within these 8 would mean that a dialog had been loaded again.
        QCOMPARE(again.mid(at, 8), readBack + channels + QStringList{"VE"});
        QVERIFY2(boxes->boxes.isEmpty(), qPrintable(boxes->texts().join(QLatin1String(" | "))));
    }

    void linkLostInTheConnectionsReadBackLeavesTheScopeClosed_data()
    {
        QTest::addColumn<bool>("atStart");
        QTest::newRow("start-up search") << true;
        QTest::newRow("Connect command") << false;
    }

    void linkLostInTheConnectionsReadBackLeavesTheScopeClosed()
    {
        QFETCH(bool, atStart);
        // A rejected command counts as a lost link. "HC" is the last of the four reads, so the
        // failure strikes after the others have been answered but before a channel is set.
        sim->faults().rejected.insert(QStringLiteral("HC"));
        if (atStart) {
            start();
        } else {
            // Starts with no drive to find, so the start-up search fails and shows its box.
            // takeNoDriveBox() consumes that box, which leaves only the communication error for
            // the comparison below. The simulator is then attached to port 1 before Connect is
            // used.
            useDrive(nullptr);
            P55 &main = start();
            takeNoDriveBox();
            port->attach(1, sim);
            main.mnuSetupConnect->trigger();
        }

        QCOMPARE(boxes->texts(), QStringList{"Communication error...\ncode: HC"});
        QVERIFY(!drive().DriveConnected);
        QVERIFY(!Frm_Principale::isLoaded());
        for (int n = 0; n < 3; ++n)
            QVERIFY(!Frm_Channel::instance().selectList(n)->isEnabled());
        // "HS0" would follow "HC" in a complete read-back, so its absence shows that the sequence
        // stopped at the failed command.
        QVERIFY(!wire().contains(QStringLiteral("HS0")));
    }

    void readBackShowsTheDrivesSetUp()
    {
        P55 &main = startConnected(Poll::Held);
        QVERIFY(Frm_TriggerMode::isLoaded());
        // The period code counts half milliseconds: 0x14 is 20, hence 10 ms a sample and, at 100
        // samples a division, the 1000 checked below.
        sim->setValue(QStringLiteral("HT"), 0x14);
        sim->setValue(QStringLiteral("HE"), 0xFFFF);
        // Five bits per channel, channel 1 lowest. 0x0820 is (2 << 10) | (1 << 5) | 0, so the
        // channels carry codes 0, 1 and 2: Speed, Speed ref and Imes. The same codes come back in
        // "HS0", "HS101" and "HS202".
        sim->setValue(QStringLiteral("HC"), 0x0820);
        sim->clearReceived();

        main.mnuUtilOscillo_Click();

        QCOMPARE(wire(), QStringList({"HT", "HL", "HE", "HC", "HS0", "HS101", "HS202"}));
        Frm_Principale &w = scope();
        QVERIFY(w.isVisible());
        QVERIFY(!w.mdiFrame());   // a top-level window beside the main window
        QCOMPARE(w.Txt_BaseDeTemps->text(), QStringLiteral("1000"));
        QCOMPARE(scopeState().BaseDeTempsAcquisition, 1000.0);
        QCOMPARE(Frm_SamplePeriod::instance().Cbo_PeriodValue->currentText(), QStringLiteral("10 ms"));
        QVERIFY(Frm_TriggerMode::instance().Opt_NegativeLevel->isChecked());
        // The mode is a signed 16-bit word: 0xFFFF has to arrive as -1 and not as 65535, or no
        // trigger option would match it.
        QCOMPARE(drive().ParamHE, qint32(-1));
        const QStringList names = {"Speed", "Speed ref", "Imes"};
        const QStringList units = {"rpm/DIV", "rpm/DIV", "Imax%/DIV"};
        for (int n = 0; n < 3; ++n) {
            QCOMPARE(w.signalNameBox(n)->text(), names[n]);
            QCOMPARE(w.legendLabel(n)->text(), names[n]);
            QCOMPARE(w.rangeBox(n)->text(), QStringLiteral("100"));
            QCOMPARE(w.rangeBar(n)->value(), 10);
            QCOMPARE(w.unitLabel(n)->text(), units[n]);
            QCOMPARE(w.offsetBox(n)->text(), QStringLiteral("0"));
            QVERIFY(w.displayBox(n)->isChecked());
            QCOMPARE(w.onLabel(n)->frameShape(), QFrame::Box);
            QCOMPARE(w.offLabel(n)->frameShape(), QFrame::NoFrame);
        }
        QVERIFY(boxes->boxes.isEmpty());
    }

    void readBackLeavesWhatItCannotMatch_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<qint64>("value");
        // (13 << 5) | 3 gives channel 2 the code 13, which its list lacks, while channel 1 gets
        // the valid code 3. Only channel 2's list must stay as it was.
        QTest::newRow("channel 2 code 13") << "HC" << qint64((13 << 5) | 3);
        QTest::newRow("period code 3") << "HT" << qint64(3);
        QTest::newRow("mode 3") << "HE" << qint64(3);
    }

    void readBackLeavesWhatItCannotMatch()
    {
        QFETCH(QString, word);
        QFETCH(qint64, value);
        P55 &main = startConnected(Poll::Held);
        sim->setValue(QStringLiteral("HT"), 0x14);
        sim->setValue(QStringLiteral("HE"), 0xFFFE);
        sim->setValue(QStringLiteral("HC"), 0x0820);
        // This first read-back gives the dialogs known selections. Only then is one word replaced,
        // so a selection that survives the second read-back was kept and not merely defaulted.
        main.mnuUtilOscillo_Click();
        sim->setValue(word, value);
        sim->clearReceived();

        scope().InitOscillo();

        // Only the four reads are compared, because the channel commands that follow depend on the
        // row.
        QCOMPARE(wire().mid(0, 4), QStringList({"HT", "HL", "HE", "HC"}));
        QCOMPARE(Frm_SamplePeriod::instance().Cbo_PeriodValue->currentText(), QStringLiteral("10 ms"));
        QVERIFY(Frm_TriggerMode::instance().Opt_NegativeEdge->isChecked());
        QCOMPARE(Frm_Channel::instance().Cbo_SelectCh2->currentText(), QStringLiteral("Speed ref"));
        // The time base follows the code even when the period list has no entry for it: 3 half
        // milliseconds are 1.5 ms a sample, or 150 ms a division, while the list still shows 10
        // ms.
        if (word == QLatin1String("HT"))
            QCOMPARE(scope().Txt_BaseDeTemps->text(), QStringLiteral("150"));
    }

    void withoutADriveTheWindowReadsNothing()
    {
        P55 &main = startConnected(Poll::Held);
        main.mnuSetupConnect->trigger();   // disconnect: the window goes
        QVERIFY(!drive().DriveConnected);
        QVERIFY(!Frm_Principale::isLoaded());
        sim->clearReceived();

        // The command still opens the window without a drive, but whatever would need one stays
        // disabled and not a single command is sent.
        main.mnuUtilOscillo_Click();

        QVERIFY(wire().isEmpty());
        Frm_Principale &w = scope();
        QVERIFY(w.isVisible());
        // The casts give the braced list one element type, as the widgets are of different classes
        // and nothing could be deduced otherwise.
        for (QWidget *c : {static_cast<QWidget *>(w.Cmd_SampleMenu), static_cast<QWidget *>(w.Fra_Trigger),
                           static_cast<QWidget *>(w.Cmd_Trigger), static_cast<QWidget *>(w.Cmd_Transfer),
                           static_cast<QWidget *>(Frm_Channel::instance().Cbo_SelectCh3)})
            QVERIFY2(!c->isEnabled(), qPrintable(c->objectName()));
        QVERIFY(w.Cmd_ChannelMenu->isEnabled());
        QVERIFY(w.signalNameBox(0)->text().isEmpty());
        QCOMPARE(swatch(w, 0), QColor(255, 255, 128));   // the defaults of a black screen
        QCOMPARE(swatch(w, 1), QColor(255, 255, 255));
        QCOMPARE(swatch(w, 2), QColor(255, 128, 255));
    }

    // ---- "Scope.dat" and the colours ----------------------------------------------------------

    void colourChangeWritesTheSettingsFile()
    {
        const QString path = dataFolder() + QStringLiteral("Scope.dat");
        Frm_Principale &w = openConnected();
        QVERIFY(!QFile::exists(path));   // the defaults are not written
        test::ColorDialogRecorder colours;
        // Answers are used in order, one per colour dialog. The empty optional stands for Cancel.
        colours.answers = {QColor(0x12, 0x34, 0x56), std::nullopt};

        w.Cmd_ChangeCouleurCh2->click();

        QCOMPARE(colours.requests.size(), 1);
        QCOMPARE(colours.requests[0].options, quint32(ColorDialogPreventFullOpen));
        QCOMPARE(colours.requests[0].initial, QColor(255, 255, 255));
        // Four bytes per channel, red, green, blue and a zero, then a two-byte White Screen flag:
        // 14 bytes in all. Only the second group differs from the default colours, and the final
        // 0000 is the unticked box.
        QCOMPARE(readAll(path).toHex(), QByteArray("ffff800012345600ff80ff000000"));
        QCOMPARE(swatch(w, 1), QColor(0x12, 0x34, 0x56));
        // The state keeps red in the lowest byte, so #123456 becomes 0x563412. Stored low byte
        // first, that gives the 12 34 56 00 seen in the file.
        QCOMPARE(scopeState().Couleur[1], quint32(0x563412));

        // Cancelled: nothing changes.
        w.Cmd_ChangeCouleurCh1->click();
        QCOMPARE(colours.requests.size(), 2);
        QCOMPARE(readAll(path).toHex(), QByteArray("ffff800012345600ff80ff000000"));
        QCOMPARE(swatch(w, 0), QColor(255, 255, 128));
    }

    void settingsFileGivesColoursAndWhiteScreen_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("white");
        QTest::addColumn<QColor>("ch1");
        // The last two bytes are a signed 16-bit flag, low byte first: ffff is -1 and 0100 is 1.
        // Only -1 counts as true, so a 1 in the file does not tick the box.
        QTest::newRow("flag -1 ticks White Screen") << QByteArray::fromHex("563412000000000000000000ffff") << true
                                                    << QColor(0x56, 0x34, 0x12);
        QTest::newRow("flag 1 leaves it unticked") << QByteArray::fromHex("563412000000000000000000" "0100") << false
                                                   << QColor(0x56, 0x34, 0x12);
        QTest::newRow("under 14 bytes counts as missing") << QByteArray::fromHex("5634120000000000000000ffff")
                                                          << false << QColor(255, 255, 128);
    }

    void settingsFileGivesColoursAndWhiteScreen()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, white);
        QFETCH(QColor, ch1);
        // The file has to be in place before the window is loaded, since loading is when the
        // settings are read.
        QVERIFY(writeFile(dataFolder() + QStringLiteral("Scope.dat"), file));
        Frm_Principale &w = openConnected();
        QCOMPARE(Frm_Display::instance().Chk_WhiteScreen->isChecked(), white);
        QCOMPARE(swatch(w, 0), ch1);
        QCOMPARE(colorFromBgr(scopeState().Couleur[0]), ch1);
        QCOMPARE(readAll(dataFolder() + QStringLiteral("Scope.dat")), file);   // read, not written
    }

    // ---- the dialogs -------------------------------------------------------------------------------

    void dialogsSendAndCheck_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<QString>("box");
        // The argument of "HR" is hexadecimal. Left sends 0x400 = 1024, Right 0x18 = 24, and
        // Center the midpoint 0x20C = 524. The delay is added in samples: 10 ms at 10 ms a sample
        // is 1, giving 0x20D, and +20 gives 0x20E.
        QTest::newRow("arm, delay 10 at 10 ms, Center") << "arm 10 Opt_Center" << QStringList{"HR20D"} << "";
        QTest::newRow("arm, Left") << "arm 0 Opt_Left" << QStringList{"HR400"} << "";
        QTest::newRow("arm, Right") << "arm 0 Opt_Right" << QStringList{"HR18"} << "";
        QTest::newRow("arm, delay +20") << "arm +20 Opt_Center" << QStringList{"HR20E"} << "";
        QTest::newRow("period 5 ms") << "period" << QStringList{"HTA"} << "";
        QTest::newRow("negative edge") << "edge" << QStringList{"HEFFFE"} << "";
        // OK sends every channel that is on, not just the changed one. Entry 0 of a signal list is
        // Off, so entry 4 chosen below is signal code 3, hence "HS203".
        QTest::newRow("channel 3 Idc") << "idc" << QStringList{"HS0", "HS100", "HS203"} << "";
        // The rows with a box text expect an empty wire: refused input must not reach the drive,
        // not even for the fields that were valid.
        QTest::newRow("offset 1.2.3") << "offset" << QStringList{}
                                      << "Offset Ch1 must be a numerical value. Please re-enter value ";
        QTest::newRow("no range on channel 2") << "range" << QStringList{}
                                               << "Ch2 range not found. Please, select range value ";
        QTest::newRow("delay 2.5") << "delay" << QStringList{}
                                   << "Delay must be an integer value. Please re-enter value ";
    }

    void dialogsSendAndCheck()
    {
        QFETCH(QString, action);
        QFETCH(QStringList, sent);
        QFETCH(QString, box);
        Frm_Principale &w = openConnected();
        // Holding keeps an armed acquisition from finishing, so the arm rows see the arming
        // command and nothing that depends on completion.
        sim->scope().setHold(true);
        const QStringList words = action.split(QLatin1Char(' '));
        if (words[0] == QLatin1String("arm")) {
            choosePeriod(w, 5, words[1], words[2]);   // 10 ms: 1000 ms per division
            // OK in the period dialog has just sent its own "HT". Dropping it leaves only what the
            // Trigger button sends.
            sim->clearReceived();
            w.Cmd_Trigger->click();
        } else if (action == QLatin1String("period")) {
            choosePeriod(w, 4);
            QCOMPARE(w.Txt_BaseDeTemps->text(), QStringLiteral("500"));
        } else if (action == QLatin1String("edge")) {
            onModal([](QuorraForm &f) {
                auto &d = static_cast<Frm_TriggerMode &>(f);
                d.Opt_NegativeEdge->setChecked(true);
                d.Cmd_OK->click();
            });
            w.Cmd_TrigModeSelection->click();
        } else if (action == QLatin1String("delay")) {
            const QString timebase = w.Txt_BaseDeTemps->text();
            bool stillOpen = false;
            // Capturing by reference works here because the script runs, and ends, inside the
            // click on the sample button, while the locals are still alive.
            onModal([&](QuorraForm &f) {
                auto &d = static_cast<Frm_SamplePeriod &>(f);
                d.Cbo_PeriodValue->setCurrentIndex(4);
                d.Txt_DelayValue->setText(QStringLiteral("2.5"));
                d.Cmd_Ok->click();
                // Visibility has to be noted inside the script: the modal responder closes a form
                // that is still open as soon as the script returns.
                stillOpen = d.isVisible();
                QVERIFY(d.Txt_DelayValue->text().isEmpty());
            });
            w.Cmd_SampleMenu->click();
            QVERIFY(stillOpen);
            QCOMPARE(w.Txt_BaseDeTemps->text(), timebase);   // nothing applied
        } else {
            bool stillOpen = false;
            onModal([&](QuorraForm &f) {
                auto &d = static_cast<Frm_Channel &>(f);
                if (action == QLatin1String("idc"))
                    d.Cbo_SelectCh3->setCurrentIndex(4);
                else if (action == QLatin1String("offset"))
                    d.Txt_OffsetCh1->setText(QStringLiteral("1.2.3"));
                else
                    d.Cbo_RangeCh2->setCurrentIndex(-1);
                d.Cmd_Ok->click();
                stillOpen = d.isVisible();
            });
            w.Cmd_ChannelMenu->click();
            // The dialog stays open exactly when a box is expected. Accepted input closes it,
            // refused input leaves it up for correction.
            QCOMPARE(stillOpen, !box.isEmpty());
            QCOMPARE(w.signalNameBox(2)->text(), action == QLatin1String("idc") ? QStringLiteral("Idc")
                                                                                 : QStringLiteral("Speed"));
        }
        QCOMPARE(wire(), sent);
        if (box.isEmpty()) {
            QVERIFY2(boxes->boxes.isEmpty(), qPrintable(boxes->texts().join(QLatin1String(" | "))));
        } else {
            QCOMPARE(boxes->texts(), QStringList{box});
            QCOMPARE(boxes->boxes[0].title, QStringLiteral("Error"));
        }
    }

    void closeBoxActsAsCancelAndKeepsTheDialog()
    {
        Frm_Principale &w = openConnected();
        // The addresses are taken before the dialogs are used. Comparing them at the end shows
        // that the close box kept the same objects, not that new ones were loaded in their place.
        Frm_Channel &channels = Frm_Channel::instance();
        Frm_SamplePeriod &period = Frm_SamplePeriod::instance();
        Frm_TriggerMode &mode = Frm_TriggerMode::instance();
        // The script changes two fields and presses no button, so the responder closes the form
        // and the changes have to be undone by the close alone.
        onModal([](QuorraForm &f) {
            auto &d = static_cast<Frm_Channel &>(f);
            d.Cbo_SelectCh1->setCurrentIndex(5);
            d.Txt_OffsetCh2->setText(QStringLiteral("7"));
        });
        w.Cmd_ChannelMenu->click();   // then closed by its close box
        onModal([](QuorraForm &f) { static_cast<Frm_SamplePeriod &>(f).Opt_Right->setChecked(true); });
        w.Cmd_SampleMenu->click();
        QVERIFY(mode.Opt_Error->isChecked());   // the drive's "HE" 0
        onModal([](QuorraForm &f) { static_cast<Frm_TriggerMode &>(f).Opt_NegativeEdge->setChecked(true); });
        w.Cmd_TrigModeSelection->click();

        QCOMPARE(Frm_Channel::ifLoaded(), &channels);
        QCOMPARE(Frm_SamplePeriod::ifLoaded(), &period);
        QCOMPARE(Frm_TriggerMode::ifLoaded(), &mode);
        // Entry 1 is Speed, signal code 0, as read from the drive. The entry 5 set by the script
        // must not survive, nor may a command have gone out for it.
        QCOMPARE(channels.Cbo_SelectCh1->currentIndex(), 1);
        QCOMPARE(channels.Txt_OffsetCh2->text(), QStringLiteral("0"));
        QVERIFY(period.Opt_Center->isChecked());
        QVERIFY(mode.Opt_Error->isChecked());
        QVERIFY(wire().isEmpty());

        // With the oscilloscope closed, the close box unloads a dialog.
        w.close();
        period.close();
        QVERIFY(!Frm_SamplePeriod::isLoaded());
    }

    void signalChangeClearsSamplesAndKeepsCounts()
    {
        Frm_Principale &w = openConnected();
        ScopeState &st = scopeState();
        // Counts and samples are put in by hand, so no transfer is needed. Channel 1 has 3 samples
        // and channel 2 has 2, and the values 5 and 6 act as markers for clearing.
        st.NbEchantillons = {3, 2, 0};
        st.Echantillons[0][0] = 5;
        st.Echantillons[1][1] = 6;
        Frm_Channel &channels = Frm_Channel::instance();

        // Range and offset only: the samples stay.
        channels.MemoInfosMenuChannel();
        // The dialog is worked without being shown: the memo call, the edits, then OK. Entry 3 of
        // the range list is 0.5.
        channels.Cbo_RangeCh1->setCurrentIndex(3);
        channels.Txt_OffsetCh2->setText(QStringLiteral("-1.5"));
        channels.Cmd_OK_Click();
        QCOMPARE(st.Echantillons[0][0], 5.0);
        QCOMPARE(w.rangeBox(0)->text(), QStringLiteral("0.5"));
        QCOMPARE(w.offsetBox(1)->text(), QStringLiteral("-1.5"));

        // Channel 2 off with a bad offset: accepted, its fields emptied, all samples zeroed.
        channels.MemoInfosMenuChannel();
        channels.Cbo_SelectCh2->setCurrentIndex(0);
        channels.Txt_OffsetCh2->setText(QStringLiteral("abc"));
        channels.Cmd_OK_Click();
        QVERIFY(boxes->boxes.isEmpty());
        QCOMPARE(st.Echantillons[0][0], 0.0);
        QCOMPARE(st.Echantillons[1][1], 0.0);
        // Clearing zeroes the sample values of every channel but leaves the counts. Code that
        // reads the counts therefore still finds 3 and 2 samples, now all 0.
        QCOMPARE(st.NbEchantillons[0], qint16(3));
        QCOMPARE(st.NbEchantillons[1], qint16(2));
        QCOMPARE(w.signalNameBox(1)->text(), QStringLiteral("Off"));
        QVERIFY(w.rangeBox(1)->text().isEmpty());
        QVERIFY(w.unitLabel(1)->text().isEmpty());
        QVERIFY(w.offsetBox(1)->text().isEmpty());
        QCOMPARE(w.legendLabel(1)->text(), QStringLiteral("Channel 2"));
        QCOMPARE(w.offLabel(1)->frameShape(), QFrame::Box);
        QVERIFY(!w.displayBox(1)->isChecked());
        // The first OK sends all three channels although no signal changed. The second leaves out
        // "HS100", because a channel that is off has no command: the drive is not told about it.
        QCOMPARE(wire(), QStringList({"HS0", "HS100", "HS200", "HS0", "HS200"}));
    }

    // ---- arm, wait, transfer ------------------------------------------------------------------------

    void armWaitsAndCompletes()
    {
        Frm_Principale &w = openConnected();
        choosePeriod(w, 5, QStringLiteral("10"));   // 10 ms
        sim->scope().setHold(true);
        sim->clearReceived();

        w.Cmd_Trigger->click();
        // "HR" with an argument arms the drive. The bare "HR" sent by each tick below asks whether
        // the acquisition is done.
        QCOMPARE(wire(), QStringList{"HR20D"});
        QVERIFY(w.Pic_LedRouge->isVisible());
        QVERIFY(!w.Pic_LedVerte->isVisible());
        QVERIFY(w.Tim_SingleTrig->isActive());
        QCOMPARE(w.Tim_SingleTrig->interval(), 500);
        QCOMPARE(scopeState().AcquisitionTerminee, qint16(0));

        // The clock has not moved and the hold is on, so the drive answers that it is still
        // running. The timer must stay active, since it is what asks again.
        w.Tim_SingleTrig_Timer();   // held: still running
        QCOMPARE(wire(), QStringList({"HR20D", "HR"}));
        QVERIFY(w.Tim_SingleTrig->isActive());
        QVERIFY(w.Pic_LedRouge->isVisible());

        sim->scope().setHold(false);
        clk->advance(2000);   // the buffer's time at 10 ms, capped at 2 s
        w.Tim_SingleTrig_Timer();
        QVERIFY(!w.Tim_SingleTrig->isActive());
        QVERIFY(w.Pic_LedVerte->isVisible());
        QVERIFY(!w.Pic_LedRouge->isVisible());
        QVERIFY(w.Cmd_Transfer->isEnabled());
        // The flag is a 16-bit integer that uses -1 for true and 0 for false, so compare it with
        // -1 and not with 1.
        QCOMPARE(scopeState().AcquisitionTerminee, qint16(-1));

        // Armed again: nothing to transfer until the drive reports the new acquisition.
        w.Cmd_Trigger->click();
        QVERIFY(!w.Cmd_Transfer->isEnabled());
        QCOMPARE(scopeState().AcquisitionTerminee, qint16(0));
        QVERIFY(boxes->boxes.isEmpty());
    }

    void zoomedArmCountsTheDelayAtTheAcquiredTimebase()
    {
        Frm_Principale &w = openConnected();
        choosePeriod(w, 5, QStringLiteral("10"));
        sim->scope().setHold(true);
        ScopeState &st = scopeState();
        // What two steps of "Zoom +" leave.
        st.NiveauZoom = 2;
        // Each zoom step halves the factor, so two steps leave 0.25 and a displayed time base of
        // 1000 * 0.25 = 250 ms, while the drive still samples every 10 ms.
        st.FacteurZoom = 0.25;
        st.DebutAffichage = 300;
        w.Txt_BaseDeTemps->setText(QStringLiteral("250"));
        sim->clearReceived();

        w.Cmd_Trigger->click();
        // The 10 ms delay is one sample at the acquired time base: 524 + 1 = 0x20D. Counted at the
        // displayed 250 ms per division, or 2.5 ms a sample, it would be 4 samples and the command
        // "HR210".
        QCOMPARE(wire(), QStringList{"HR20D"});

        // Completion shows the new samples from their start, unmagnified.
        sim->scope().setHold(false);
        clk->advance(2000);
        w.Tim_SingleTrig_Timer();
        QCOMPARE(st.NiveauZoom, qint16(0));
        QCOMPARE(st.FacteurZoom, 1.0);
        QCOMPARE(st.DebutAffichage, qint16(0));
        QCOMPARE(w.Txt_BaseDeTemps->text(), QStringLiteral("1000"));
    }

    void armNeedsATimebase_data()
    {
        QTest::addColumn<int>("period");   // the drive's "HT"
        QTest::newRow("a drive as powered up") << -1;
        QTest::newRow("no period") << 0;
    }

    void armNeedsATimebase()
    {
        QFETCH(int, period);
        Frm_Principale &w = openConnected();
        // The -1 row is only a marker: the drive keeps its own period. For the other row the
        // window command is repeated, because the changed "HT" takes effect in the window only
        // through a new read-back.
        if (period >= 0) {
            sim->setValue(QStringLiteral("HT"), period);
            P55::instance().mnuUtilOscillo_Click();
            sim->clearReceived();
        }
        w.Cmd_Trigger->click();
        if (period < 0) {
            // 1 ms a sample: 100 ms a division, the trigger in the middle.
            QCOMPARE(scopeState().BaseDeTempsAcquisition, 100.0);
            QCOMPARE(w.Txt_BaseDeTemps->text(), QStringLiteral("100"));
            QCOMPARE(wire(), QStringList{"HR20C"});
            QVERIFY(boxes->boxes.isEmpty());
            QVERIFY(w.Tim_SingleTrig->isActive());
            return;
        }
        // A period code of 0 gives a time base of 0. Arming is then refused before anything is
        // sent, the green lamp stays on and the wait timer is not started.
        QCOMPARE(scopeState().BaseDeTempsAcquisition, 0.0);
        QCOMPARE(boxes->texts(), QStringList{"No timebase selected"});
        QCOMPARE(boxes->boxes[0].title, QStringLiteral("          Error"));
        QVERIFY(wire().isEmpty());
        QVERIFY(w.Pic_LedVerte->isVisible());
        QVERIFY(!w.Tim_SingleTrig->isActive());
    }

    void transferUploadsTheChannelsThatAreOn()
    {
        Frm_Principale &w = openConnected();
        // Raw speed samples are scaled by this value, so it has to be set before the transfer. It
        // also makes the expected numbers independent of what the simulated drive reported.
        drive().MaxSpeedRpm = 3000;
        Frm_Channel &channels = Frm_Channel::instance();
        channels.MemoInfosMenuChannel();
        channels.Cbo_SelectCh2->setCurrentIndex(0);
        channels.Cmd_OK_Click();
        choosePeriod(w, 5);
        acquire(w);
        ScopeState &st = scopeState();
        // A zoomed display is imitated so that the checks after the transfer can show that it
        // resets zoom, start and time base.
        st.NiveauZoom = 1;
        st.FacteurZoom = 0.5;
        st.DebutAffichage = 40;
        w.Txt_BaseDeTemps->setText(QStringLiteral("500"));
        sim->clearReceived();

        w.Cmd_Transfer->click();

        // The period is read again before the samples, and channel 2, being off, is skipped: "HU1"
        // is not sent and its count stays 0.
        QCOMPARE(wire(), QStringList({"HT", "HU0", "HU2"}));
        QCOMPARE(st.NbEchantillons[0], qint16(1024));
        QCOMPARE(st.NbEchantillons[1], qint16(0));
        QCOMPARE(st.NbEchantillons[2], qint16(1024));
        // A raw 32767 stands for full speed, 3000 rpm. The first sample, raw -4096, therefore
        // becomes about -375 rpm, which also shows that negative words keep their sign.
        const double speed = 3000.0 / 32767.0;
        // The first two samples, one early on and the last are compared; index 1023 shows that the
        // whole buffer arrived in order.
        for (int i : {0, 1, 127, 1023})
            QCOMPARE(st.Echantillons[0][size_t(i)], speed * ScopeAcquisition::defaultSample(0, 0, i));
        QCOMPARE(st.Echantillons[0][0], -4096 * speed);   // negatives arrive as such
        QVERIFY(!w.Cmd_Transfer->isEnabled());
        QCOMPARE(st.NiveauZoom, qint16(0));
        QCOMPARE(st.DebutAffichage, qint16(0));
        QCOMPARE(w.Txt_BaseDeTemps->text(), QStringLiteral("1000"));

        // The reversal acts on the samples at once, also when Cancel puts the box back.
        channels.MemoInfosMenuChannel();
        channels.Chk_InvertCh1->setChecked(true);
        QCOMPARE(st.Echantillons[0][1], -speed * ScopeAcquisition::defaultSample(0, 0, 1));
        QCOMPARE(st.Echantillons[0][1023], -speed * ScopeAcquisition::defaultSample(0, 0, 1023));
        // Cancel restores the tick box, and that change negates the samples a second time, which
        // brings them back to the values uploaded.
        channels.Cmd_Cancel_Click();
        QCOMPARE(st.Echantillons[0][1], speed * ScopeAcquisition::defaultSample(0, 0, 1));
        QVERIFY(boxes->boxes.isEmpty());
    }

    // The upload keeps the windows painted: a bar over the Transfer button follows the
    // characters of the "HU" replies, a poll tick that comes meanwhile reads nothing, and the wire is that
    // of an upload without the tick.
    void transferShowsItsProgressAndAPollTickReadsNothing()
    {
        Frm_Principale &w = openConnected();
        P55 &main = P55::instance();
        choosePeriod(w, 0);
        acquire(w);
        sim->clearReceived();
        w.Cmd_Transfer->click();
        // This undisturbed upload is the reference. The second one, with the poll timer running,
        // must put exactly the same commands on the wire.
        const QStringList quiet = wire();
        QCOMPARE(quiet, QStringList({"HT", "HU0", "HU1", "HU2"}));

        // A transfer disables its own button, so a new acquisition is needed before it can be
        // clicked again.
        acquire(w);
        sim->clearReceived();
        // Every reading of the clock takes 10 ms, so the window work comes every fifth piece.
        SteppingClock stepping(clk, 10);
        // Installed only after the acquisition, so that the clock advances by itself during the
        // upload alone.
        setClock(&stepping);
        int ticks = 0;
        QList<int> shown;
        // An extra slot on the poll timer watches from inside the upload. The bar exists only
        // while the upload runs, so it is looked up by name at each tick and its value noted.
        QMetaObject::Connection counting = connect(main.Timer1, &QTimer::timeout, this, [&] {
            ++ticks;
            if (auto *bar = w.findChild<QProgressBar *>(QStringLiteral("transferProgressBar")))
                shown << bar->value();
            // This flag is what makes the poll's own handler stand aside. If it were clear during
            // a tick, the poll could send a command in the middle of a reply.
            QVERIFY(drive().CommandRunning);
        });
        // An interval of 0 fires each time events are processed, so each pause the upload makes
        // for the windows can deliver a tick.
        main.Timer1->start(0);
        w.Cmd_Transfer->click();
        // The timer is stopped before the wire is compared, since a tick after the upload would
        // find the line free and send the poll's commands.
        main.Timer1->stop();
        disconnect(counting);
        setClock(clk);

        QCOMPARE(wire(), quiet);
        QVERIFY(ticks > 3);
        // One value per tick means that the bar was found at each of them.
        QCOMPARE(shown.size(), ticks);
        QVERIFY(shown.first() > 0);
        // The bar counts characters across all three replies. A last value above two full replies
        // shows that it went on through the third channel and did not start again for each one.
        QVERIFY(shown.last() > 2 * kFullUploadReplyLength);
        QVERIFY(std::is_sorted(shown.begin(), shown.end()));
        QCOMPARE(scopeState().NbEchantillons[2], qint16(1024));
        QVERIFY(!w.findChild<QProgressBar *>(QStringLiteral("transferProgressBar")));
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(boxes->boxes.isEmpty());
    }

    // The wait timer's tick that comes while a command holds the line reads nothing and
    // takes the refusal for no answer.
    void waitTickWhileACommandRunsAsksAgainLater()
    {
        Frm_Principale &w = openConnected();
        choosePeriod(w, 0);
        // The drive is done at once, so the only thing that can keep the first tick from
        // completing is the flag set below.
        sim->scope().setAcquisitionMs(0);
        w.Cmd_Trigger->click();
        sim->clearReceived();
        // Imitates a command in progress. The tick must then neither send "HR" nor stop the timer,
        // or completion would never be noticed.
        drive().CommandRunning = true;
        w.Tim_SingleTrig_Timer();
        drive().CommandRunning = false;
        QVERIFY(wire().isEmpty());
        QVERIFY(!w.Cmd_Transfer->isEnabled());
        QVERIFY(w.Tim_SingleTrig->isActive());
        w.Tim_SingleTrig_Timer();
        QVERIFY(w.Cmd_Transfer->isEnabled());
    }

    void reversedChannelIsUploadedNegated()
    {
        Frm_Principale &w = openConnected();
        Frm_Channel &channels = Frm_Channel::instance();
        // The box is ticked without going through OK. The reversal has to be applied when samples
        // are stored, not only to samples already held.
        channels.Chk_InvertCh3->setChecked(true);
        choosePeriod(w, 0);
        acquire(w);
        w.Cmd_Transfer->click();
        const double speed = double(drive().MaxSpeedRpm) / 32767.0;
        // With a scale of 0 both sides of the comparisons below would be 0 and would match
        // whatever the sign.
        QVERIFY(speed > 0);
        QCOMPARE(scopeState().Echantillons[2][5], -speed * ScopeAcquisition::defaultSample(2, 0, 5));
        QCOMPARE(scopeState().Echantillons[0][5], speed * ScopeAcquisition::defaultSample(0, 0, 5));
    }

    void reshowingKeepsAnUnchangedAcquisition_data()
    {
        QTest::addColumn<bool>("channel2Off");
        QTest::addColumn<bool>("driveChanged");   // channel 1's signal changed on the drive meanwhile
        QTest::addColumn<QStringList>("sent");
        const QStringList readBack = {"HT", "HL", "HE", "HC"};
        // Entry 3 chosen in the test is signal code 2, so channel 1 is read back as "HS2".
        // Channels 2 and 3 still have code 0.
        QTest::newRow("unchanged") << false << false << readBack + QStringList{"HS2", "HS100", "HS200"};
        // The drive was never told that channel 2 is off and names its former signal.
        QTest::newRow("channel 2 off") << true << false << readBack + QStringList{"HS2", "HS100", "HS200"};
        QTest::newRow("channel 1 changed on the drive") << true << true << readBack + QStringList{"HS4", "HS100", "HS200"};
    }

    void reshowingKeepsAnUnchangedAcquisition()
    {
        QFETCH(bool, channel2Off);
        QFETCH(bool, driveChanged);
        QFETCH(QStringList, sent);
        Frm_Principale &w = openConnected();
        onModal([=](QuorraForm &f) {
            auto &d = static_cast<Frm_Channel &>(f);
            d.Cbo_SelectCh1->setCurrentIndex(3);   // Imes
            if (channel2Off)
                d.Cbo_SelectCh2->setCurrentIndex(0);
            d.Cmd_Ok->click();
        });
        w.Cmd_ChannelMenu->click();
        choosePeriod(w, 0);
        acquire(w);
        w.Cmd_Transfer->click();
        // A copy, not a reference: the read-back works on the live state, and the samples held
        // before it are needed for the comparison.
        const ScopeState held = scopeState();
        QCOMPARE(held.NbEchantillons, (std::array<qint16, 3>{1024, qint16(channel2Off ? 0 : 1024), 1024}));
        // The kept samples must not be 0 to begin with, or keeping them could not be told from
        // clearing them.
        QVERIFY(held.Echantillons[0][3] != 0);
        QVERIFY(held.Echantillons[2][3] != 0);
        // Channel 1 occupies the lowest five bits of "HC". Only these are replaced, code 2 by code
        // 4, so the other channels read back unchanged.
        if (driveChanged)
            sim->setValue(QStringLiteral("HC"), (sim->value(QStringLiteral("HC")) & ~0x1F) | 4);   // Iq
        sim->clearReceived();

        P55::instance().mnuUtilOscillo_Click();

        QCOMPARE(wire(), sent);
        const ScopeState &st = scopeState();
        // The counts stay in every row, also when the samples are zeroed because the drive's
        // signal has changed.
        QCOMPARE(st.NbEchantillons, held.NbEchantillons);
        if (driveChanged) {
            // Samples of another signal are not kept.
            for (int n = 0; n < 3; ++n)
                QCOMPARE(st.Echantillons[size_t(n)], (std::array<double, kScopeSamples>{}));
        } else {
            QCOMPARE(st.Echantillons, held.Echantillons);
        }
        // The read-back shows the drive's set-up, channel 2's signal included.
        QCOMPARE(w.signalNameBox(1)->text(), QStringLiteral("Speed"));
        QVERIFY(boxes->boxes.isEmpty());
    }

    void silentDriveDuringUploadShowsOneBoxAndClosesTheWindow()
    {
        Frm_Principale &w = openConnected();
        choosePeriod(w, 0);
        acquire(w);
        // Replaces the simulator's own "HU". The first call still answers in full, a colon and
        // 1024 words, and silences the drive behind it, so channel 1 arrives complete and "HU1" is
        // the command that fails.
        sim->addCommand(QStringLiteral("HU"), [this](const QString &) -> QByteArray {
            sim->faults().silent = true;   // from the next command on
            return QByteArray(":") + QByteArray("0001 ").repeated(1024);
        });
        QPointer<Frm_Principale> window = &w;

        w.Cmd_Transfer->click();

        // One box only: once "HU1" has failed, the upload must not go on to "HU2" and report a
        // second error.
        QCOMPARE(boxes->texts(), QStringList{"Communication error...\ncode: HU1"});
        QVERIFY(!drive().DriveConnected);
        // The window counts as unloaded at once, yet the click came from one of its own buttons,
        // so the object itself goes only with the deferred deletes flushed below.
        QVERIFY(!Frm_Principale::isLoaded());
        QCOMPARE(scopeState().NbEchantillons[0], qint16(1024));
        QCOMPARE(scopeState().NbEchantillons[1], qint16(0));
        flushDeletes();
        QVERIFY(window.isNull());
    }

    void tickThatLosesTheLinkOnlyStopsTheTimer()
    {
        Frm_Principale &w = openConnected();
        choosePeriod(w, 5);
        sim->scope().setHold(true);
        w.Cmd_Trigger->click();
        // The drive falls silent only after arming, so the tick's bare "HR" is the command that
        // fails, and the box names it.
        sim->faults().silent = true;

        w.Tim_SingleTrig_Timer();

        QCOMPARE(boxes->texts(), QStringList{"Communication error...\ncode: HR"});
        QVERIFY(!w.Tim_SingleTrig->isActive());
        QVERIFY(!w.Cmd_Transfer->isEnabled());
        QVERIFY(!Frm_Principale::isLoaded());
        // A lost link must not pass for a finished acquisition, so the flag stays 0 and Transfer
        // stays disabled.
        QCOMPARE(scopeState().AcquisitionTerminee, qint16(0));
    }

    // ---- trigger level ---------------------------------------------------------------------------------

    void levelScrollSendsTheLevel()
    {
        Frm_Principale &w = openConnected();
        drive().MaxSpeedRpm = 3000;
        // Ticking the box shows the line and sends the level at once. The scroll bar rests on the
        // centre line, y 105, which is level 0 and gives "HL0".
        w.Chk_TrigOnOff->setChecked(true);
        QVERIFY(w.Pic_Ecran1->overlayLine(w.Lin_NiveauDeclenchement).visible);
        QCOMPARE(w.Lbl_ValTrig->text(), QStringLiteral("0.0"));
        QCOMPARE(wire(), QStringList{"HL0"});
        sim->clearReceived();

        // A division is 25 pixels high, and at 100 rpm per division a pixel is 4 rpm. Position 80
        // lies 25 above the centre: 100 rpm. On the wire that is 100 * 32767 / 3000 = 1092.2,
        // rounded to 1092 = 0x444.
        w.Vsb_NiveauDeclenchement->setValue(80);

        QCOMPARE(w.Lbl_ValTrig->text(), QStringLiteral("100.0"));
        QCOMPARE(wire(), QStringList{"HL444"});
        QCOMPARE(sim->value(QStringLiteral("HL")), 1092);
        // The line is drawn over the screen's picture, not into it.
        const QImage shown = w.Pic_Ecran1->rendered();
        QCOMPARE(shown.pixelColor(190, 80), QColor(255, 128, 0));
        QCOMPARE(shown.pixelColor(190, 100), w.Pic_Ecran1->backColor());
        // y 80 is a division line of the grid: the picture keeps it under the level line.
        QCOMPARE(w.Pic_Ecran1->image().pixelColor(190, 80), QColor(0, 128, 0));

        // Below the centre line, a negative level as 32-bit two's complement.
        sim->clearReceived();
        w.Vsb_NiveauDeclenchement->setValue(205);
        // (105 - 205) * 4 = -400 rpm, which is -4368.9 raw, rounded to -4369. In 32-bit two's
        // complement that is FFFFEEEF.
        QCOMPARE(w.Lbl_ValTrig->text(), QStringLiteral("-400.0"));
        QCOMPARE(wire(), QStringList{"HLFFFFEEEF"});

        // No speed scale yet: the level shows, nothing is sent.
        drive().MaxSpeedRpm = 0;
        sim->clearReceived();
        // The label needs only the position and the range, (105 - 90) * 4 = 60. The raw value
        // needs the speed scale, and with a scale of 0 it cannot be worked out, so no command may
        // go out.
        w.Vsb_NiveauDeclenchement->setValue(90);
        QCOMPARE(w.Lbl_ValTrig->text(), QStringLiteral("60.0"));
        QVERIFY(wire().isEmpty());

        w.Chk_TrigOnOff->setChecked(false);
        QVERIFY(!w.Pic_Ecran1->overlayLine(w.Lin_NiveauDeclenchement).visible);
        QVERIFY(boxes->boxes.isEmpty());
    }

    void levelBoxRefusesWithoutChannel1()
    {
        Frm_Principale &w = openConnected();
        Frm_Channel &channels = Frm_Channel::instance();
        // Entry 0 is Off. The level belongs to channel 1's signal, so without one the tick is
        // refused: the box takes its tick back, the line stays hidden and no level is sent.
        channels.Cbo_SelectCh1->setCurrentIndex(0);
        channels.Cmd_OK_Click();
        sim->clearReceived();

        w.Chk_TrigOnOff->setChecked(true);

        QCOMPARE(boxes->texts(), QStringList{"No signal on Ch1. Please select a signal"});
        QCOMPARE(boxes->boxes[0].title, QStringLiteral("Error"));
        QVERIFY(!w.Chk_TrigOnOff->isChecked());
        QVERIFY(!w.Pic_Ecran1->overlayLine(w.Lin_NiveauDeclenchement).visible);
        QVERIFY(wire().isEmpty());
    }

    void readBackPlacesTheDrivesLevel_data()
    {
        QTest::addColumn<qint64>("level");       // raw, "HL"
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("position");
        QTest::addColumn<QStringList>("sentAfterHs");
        // 3000 rpm: 1092 raw is 99.98 rpm, a line at 80.005: position 80, whose level goes back.
        QTest::newRow("on the screen") << qint64(1092) << "100.0" << 80 << QStringList{"HL444"};
        // Raw 20000 is 1831.111 rpm, far above the top of the screen. The bar stops at its end, 5
        // at the top or 205 at the bottom, while the label keeps the real level. Nothing is sent,
        // since the level of the end position would overwrite the drive's own.
        QTest::newRow("above the screen") << qint64(20000) << "1831.111" << 5 << QStringList{};
        QTest::newRow("below the screen") << qint64(-20000) << "-1831.111" << 205 << QStringList{};
    }

    void readBackPlacesTheDrivesLevel()
    {
        QFETCH(qint64, level);
        QFETCH(QString, shown);
        QFETCH(int, position);
        QFETCH(QStringList, sentAfterHs);
        Frm_Principale &w = openConnected();
        drive().MaxSpeedRpm = 3000;
        w.Chk_TrigOnOff->setChecked(true);
        // Set after the tick, because ticking the box sends "HL0" and would overwrite a level
        // placed in the drive earlier.
        sim->setValue(QStringLiteral("HL"), level);
        sim->clearReceived();

        w.InitOscillo();

        QCOMPARE(w.Lbl_ValTrig->text(), shown);
        QCOMPARE(w.Vsb_NiveauDeclenchement->value(), position);
        QCOMPARE(w.Pic_Ecran1->overlayLine(w.Lin_NiveauDeclenchement).line.y1(), double(position));
        QStringList cmds = wire();
        QCOMPARE(cmds.mid(0, 4), QStringList({"HT", "HL", "HE", "HC"}));
        // The channel commands are taken out so that the rest shows only whether a level was sent
        // back, wherever it fell among them.
        cmds.removeAll(QStringLiteral("HS0"));
        cmds.removeAll(QStringLiteral("HS100"));
        cmds.removeAll(QStringLiteral("HS200"));
        QCOMPARE(cmds.mid(4), sentAfterHs);
    }

    // ---- help and close ------------------------------------------------------------------------------

    void helpWithoutItsFileSaysSo()
    {
        Frm_Principale &w = openConnected();
        w.Cmd_Help->click();
        const QString path = dataFolder() + QStringLiteral("helpquorra.html");
        QCOMPARE(boxes->texts(), QStringList{QStringLiteral("Help file not found: ") + path});
        QVERIFY(!w.findChild<HelpViewer *>());
    }

    // The help shipped in the data folder opens in the program's own viewer, at the
    // oscilloscope's section, and closes with the oscilloscope.
    void helpOpensTheViewerAtTheOscilloscope()
    {
        const QString path = dataFolder() + QStringLiteral("helpquorra.html");
        // The copy has to be made before the help button is used. QFile::copy does not overwrite,
        // so it also fails if the data folder already holds the file.
        QVERIFY(QFile::copy(QStringLiteral(QUORRA_DATA_DIR "/helpquorra.html"), path));
        Frm_Principale &w = openConnected();
        w.Cmd_Help->click();
        QVERIFY(boxes->boxes.isEmpty());
        // A QPointer turns null when the viewer is deleted, which is how the end of the test sees
        // that it went with the oscilloscope.
        QPointer<HelpViewer> viewer = w.findChild<HelpViewer *>();
        QVERIFY(viewer);
        QVERIFY(viewer->isWindow() && viewer->isVisible());
        // Icons that share the same data have equal cache keys, so this shows that the viewer
        // carries the program's icon without comparing pixels.
        QCOMPARE(viewer->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
        QUrl section = QUrl::fromLocalFile(path);
        section.setFragment(QStringLiteral("oscilloscope"));
        QCOMPARE(viewer->helpText->source(), section);
        // The section's heading stands at the top of the view, the contents above it.
        const QString top = viewer->helpText->cursorForPosition(QPoint(8, 8)).block().text();
        QCOMPARE(top, QStringLiteral("Digitizing Oscilloscope"));
        QVERIFY(viewer->helpText->verticalScrollBar()->value() > 0);
        const QString text = viewer->helpText->toPlainText();
        for (const char *topic : {"Channels and signals", "Sample period and time base", "Trigger mode and level",
                                  "Trigger and Transfer", "Screens and display options", "Cursors",
                                  "Zoom and scrolling", "Curve files", "Copy"})
            QVERIFY2(text.contains(QLatin1String(topic)), topic);

        // Help again: the same viewer, back at the section.
        viewer->helpText->verticalScrollBar()->setValue(0);
        w.Cmd_Help->click();
        // Exactly one viewer: the second click must reuse the window already open. The view was
        // scrolled to the top beforehand, so finding the heading again shows that it jumped back.
        QCOMPARE(w.findChildren<HelpViewer *>().size(), 1);
        QCOMPARE(viewer->helpText->cursorForPosition(QPoint(8, 8)).block().text(),
                 QStringLiteral("Digitizing Oscilloscope"));

        w.close();
        // The test does not return to the event loop here, so deferred deletions are carried out
        // by hand before the pointer is looked at.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!viewer);
    }

    void closingSwitchesThePollOn()
    {
        Frm_Principale &w = openConnected();
        P55 &main = P55::instance();
        // The poll was held at start-up, so finding the timer active after the close shows that
        // closing the oscilloscope started it.
        QVERIFY(!main.Timer1->isActive());
        QCOMPARE(scopeState().OscilloscopeOpen, qint16(1));

        w.close();

        QVERIFY(!Frm_Principale::isLoaded());
        QCOMPARE(scopeState().OscilloscopeOpen, qint16(0));
        QVERIFY(main.Timer1->isActive());
        QVERIFY(Frm_Channel::isLoaded());   // the dialogs stay
    }

    void oscilloscopeCommandWhoseReadBackLosesTheLinkShowsNothing()
    {
        P55 &main = startConnected(Poll::Held);
        // The connection has already loaded the window hidden. It is closed and deleted first, so
        // the command has to load a new one and read the set-up back from the start.
        Frm_Principale::ifLoaded()->close();
        flushDeletes();
        // "HT" is the first read, so the link is lost at the earliest point and the wire holds
        // that single command.
        sim->faults().rejected.insert(QStringLiteral("HT"));

        main.mnuUtilOscillo->trigger();

        QCOMPARE(boxes->texts(), QStringList{"Communication error...\ncode: HT"});
        QVERIFY(!drive().DriveConnected);
        QVERIFY(!Frm_Principale::isLoaded());
        // ifLoaded() no longer knows an unloaded window, though its object may still await
        // deletion. Going through the top-level widgets also catches such a window if the command
        // showed it after all.
        for (QWidget *top : QApplication::topLevelWidgets())
            QVERIFY2(!qobject_cast<Frm_Principale *>(top) || !top->isVisible(), "the unloaded window shows");
        QCOMPARE(wire(), QStringList{"HT"});
    }

#ifdef DRIVESIM_PATH
    void transferThroughDrivesimGetsThreeFullChannels()
    {
        setClock(nullptr);   // real time: the drive is a separate process
        const QString control = tmp->path() + QStringLiteral("/control");
        QProcess proc;
        proc.start(QStringLiteral(DRIVESIM_PATH), {QStringLiteral("--control"), control});
        QVERIFY(proc.waitForStarted(10000));
        // The simulator prints the name of its terminal as its first line. Reading before a full
        // line has arrived could give a cut-off name.
        while (!proc.canReadLine())
            QVERIFY(proc.waitForReadyRead(10000));
        const QByteArray device = proc.readLine().trimmed();
        const QByteArray oldCom1 = qgetenv("QUORRA_COM1");
        // Must be set before start(), since the start-up search is what opens the port named here.
        // The former value is put back at the end.
        qputenv("QUORRA_COM1", device);
        {
            QFile fifo(control);
            // Opening a named pipe for writing waits until the other side has it open for reading,
            // so this also waits for the simulator. Unbuffered, the command leaves at once.
            QVERIFY(fifo.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            // Has the drive finish its acquisitions without delay, which lets the single tick
            // below find it done, as setAcquisitionMs(0) does for the drive in the same process.
            fifo.write("scope-time 0\n");
            fifo.close();
            QtCommPort real;
            drive().Port = &real;
            P55 &main = start();
            // start() leaves the poll running here, unlike openConnected(). It is stopped so that
            // it does not use the line between the steps.
            main.Timer1->stop();
            QVERIFY(drive().DriveConnected);
            main.mnuUtilOscillo_Click();
            Frm_Principale &w = scope();
            choosePeriod(w, 0);
            w.Cmd_Trigger->click();
            w.Tim_SingleTrig_Timer();
            QVERIFY(w.Cmd_Transfer->isEnabled());
            w.Cmd_Transfer->click();
            const ScopeState &st = scopeState();
            QCOMPARE(st.NbEchantillons, (std::array<qint16, 3>{1024, 1024, 1024}));
            const double speed = double(drive().MaxSpeedRpm) / 32767.0;
            QCOMPARE(st.Echantillons[1][1023], speed * ScopeAcquisition::defaultSample(1, 0, 1023));
            QVERIFY2(boxes->boxes.isEmpty(), qPrintable(boxes->texts().join(QLatin1String(" | "))));
            // The order matters: the windows and the main form go while the real port still
            // exists, then the drive state is pointed back at the fixture's port. The real port is
            // a local of this block and is destroyed at its closing brace.
            unloadScopeWindows();
            P55::unload();
            flushDeletes();
            drive().Port = port;
        }
        // The process is ended only after the port has gone, so the program does not see the loss
        // of its link as an error.
        proc.terminate();
        QVERIFY(proc.waitForFinished(5000));
        qputenv("QUORRA_COM1", oldCom1);
        setClock(clk);
    }
#endif
};

// Supplies main() with a QApplication, which the widgets need. The moc output is included below
// because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TstScope)
#include "tst_scope.moc"
