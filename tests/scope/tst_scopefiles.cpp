// The oscilloscope's curve files and its copy to the clipboard, driven through the window's
// buttons and dialogs against the in-process drive simulator: the file as written, the load
// back (connected and offline), the files it refuses, a save that fails, the clipboard
// picture with its legend and comments, and No.
#include "../platform/TestFileHelpers.h"
#include "link/DriveState.h"
#include "main/P55.h"
#include "platform/MessageBox.h"
#include "scope/Frm_Channel.h"
#include "scope/Frm_Copy.h"
#include "scope/Frm_Display.h"
#include "scope/Frm_Principale.h"
#include "scope/Frm_SamplePeriod.h"
#include "scope/Frm_TriggerMode.h"
#include "scope/ScopeState.h"
#include "sim/DriveSimulator.h"
#include "support/FileDialogRecorder.h"
#include "support/MainWindowFixture.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QMap>
#include <QMimeData>
#include <QSet>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

using namespace quorra;

namespace {

using FormScript = std::function<void(QuorraForm &)>;

// The save and load helpers compare the recorded dialog titles with these strings, so a button
// that opens the wrong dialog, or opens two, fails there.
const QString kLoadTitle = QStringLiteral("Oscilloscope File Selection");
const QString kSaveTitle = QStringLiteral("Oscilloscope Saving File Selection");
const QString kFilter = QStringLiteral("Oscilloscope Files (*.osc)|*.osc");
// The first row of the copy's legend: 50 twips above the bottom of the 210-row drawing, at
// 15 twips a pixel.
constexpr int kLegendTop = (210 * 15 - 50 + 7) / 15;

// Pixels of one colour in rows [from, to) of a picture, by row.
QMap<int, int> inkByRow(const QImage &picture, const QColor &colour, int from, int to)
{
    // A row without a matching pixel gets no key, so keys() is exactly the list of inked rows and
    // an empty map means the colour is absent. Only exact matches count; blended edge pixels of
    // text are left out.
    QMap<int, int> rows;
    for (int y = from; y < to; ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixelColor(x, y) == colour)
                ++rows[y];
    return rows;
}

// What a load may change, to compare before and after.
struct ScopeSnapshot {
    // Held by value, so a snapshot stays as it was while the live state goes on changing.
    ScopeState state;
    QString timebaseBox;
    std::array<int, 3> signal{}, range{};
    std::array<QString, 3> offset;
    std::array<QString, 3> names;

    // Gathers both halves of what a load may touch: the shared ScopeState and the texts and list
    // positions shown in the main window and the channel dialog. Take it after the test has set
    // everything up, since later set-up would count as a change.
    static ScopeSnapshot take(const Frm_Principale &w)
    {
        ScopeSnapshot s;
        s.state = scopeState();
        s.timebaseBox = w.Txt_BaseDeTemps->text();
        const Frm_Channel &c = Frm_Channel::instance();
        for (int n = 0; n < 3; ++n) {
            s.signal[size_t(n)] = c.selectList(n)->currentIndex();
            s.range[size_t(n)] = c.rangeList(n)->currentIndex();
            s.offset[size_t(n)] = c.offsetBox(n)->text();
            s.names[size_t(n)] = w.signalNameBox(n)->text();
        }
        return s;
    }
    bool operator==(const ScopeSnapshot &o) const
    {
        // Compares only the curves, timebase, view and selections. The state's other members, such
        // as the colours and OscilloscopeOpen, are left out, so a difference there goes unnoticed.
        // The doubles are compared exactly, which suits a check that nothing was written.
        const ScopeState &a = state, &b = o.state;
        return a.Echantillons == b.Echantillons && a.NbEchantillons == b.NbEchantillons
               && a.BaseDeTempsAcquisition == b.BaseDeTempsAcquisition && a.DebutAffichage == b.DebutAffichage
               && a.NiveauZoom == b.NiveauZoom && a.FacteurZoom == b.FacteurZoom && timebaseBox == o.timebaseBox
               && signal == o.signal && range == o.range && offset == o.offset && names == o.names;
    }
};

} // namespace

// QObject has to stay the first base, as moc requires. Each private slot runs between init() and
// cleanup(), and a slot whose name ends in _data supplies the rows for the slot of the same name.
class TstScopeFiles : public QObject, public test::MainWindowFixture {
    Q_OBJECT

    std::unique_ptr<FileDialogRecorder> dialogs_;
    // A queue: each modal form that opens takes the first script and uses it up, so scripts must
    // be added in the order in which the forms will appear.
    QList<FormScript> modalScripts_;

    // QVERIFY contains a plain return, which does not compile in a function returning a reference,
    // so it is wrapped in a lambda that returns void. openScope() uses the same form.
    Frm_Principale &scope()
    {
        Frm_Principale *w = Frm_Principale::ifLoaded();
        [&] { QVERIFY(w); }();
        return *w;
    }

    // The window of a connected drive, or (offline) of a program whose drive was disconnected.
    Frm_Principale &openScope(bool connected)
    {
        // Both cases start connected; the offline one disconnects through the menu before the
        // oscilloscope is opened, so the window opens on a drive that is already gone.
        P55 &main = startConnected(Poll::Held);
        if (!connected) {
            main.mnuSetupConnect->trigger();
            [&] { QVERIFY(!drive().DriveConnected); }();
        }
        main.mnuUtilOscillo_Click();
        // Drops the traffic and message boxes that connecting and opening caused. Later checks
        // that wire() or the boxes are empty then speak only about the test's own actions.
        sim->clearReceived();
        boxes->clear();
        return scope();
    }

    // Channel n (0..2) set in the channel dialog, as its OK applies it.
    static void setChannels(const std::array<int, 3> &chosen, const std::array<bool, 3> &reversed = {})
    {
        // The values in chosen are positions in the signal list, where 0 is Off. A curve file
        // holds the position less one: {1, 0, 4} is saved as "CH1 0" and "CH3 3", with no entry
        // for channel 2.
        Frm_Channel &c = Frm_Channel::instance();
        c.MemoInfosMenuChannel();
        for (int n = 0; n < 3; ++n) {
            c.selectList(n)->setCurrentIndex(chosen[size_t(n)]);
            // Position 12 is the range that the legend test reads back as 500. A channel that is
            // Off gets no range at all, hence -1.
            c.rangeList(n)->setCurrentIndex(chosen[size_t(n)] > 0 ? 12 : -1);
            c.offsetBox(n)->setText(QStringLiteral("3"));
            c.invertBox(n)->setChecked(reversed[size_t(n)]);
        }
        c.Cmd_OK_Click();
    }

    // Samples held as after a transfer (displayed sign), on a timebase of 1000 ms/DIV shown
    // zoomed at 500, with the view moved.
    static void holdSamples(Frm_Principale &w, const std::array<int, 3> &counts)
    {
        // Each curve is a sawtooth that repeats every 17 samples: channel 1 runs from -2 to 2 in
        // steps of 0.25, channel 3 from -6 to 6 in steps of 0.75. These values are exact both in
        // binary and in the ten decimals of the file, so a saved curve can be compared for
        // equality after loading. The rest of the array is zeroed because whole arrays are
        // compared.
        ScopeState &st = scopeState();
        for (int n = 0; n < 3; ++n) {
            st.NbEchantillons[size_t(n)] = qint16(counts[size_t(n)]);
            for (int i = 0; i < kScopeSamples; ++i)
                st.Echantillons[size_t(n)][size_t(i)] = i < counts[size_t(n)] ? (n + 1) * 0.25 * (i % 17 - 8) : 0.0;
        }
        // The four values belong together: 500 shown over 1000 acquired gives the factor 0.5 at
        // zoom level 1. None of them is at its unzoomed value, so a load that forgets to reset one
        // is caught.
        st.BaseDeTempsAcquisition = 1000;
        st.NiveauZoom = 1;
        st.FacteurZoom = 0.5;
        st.DebutAffichage = 40;
        w.Txt_BaseDeTemps->setText(QStringLiteral("500"));
    }

    // The answer is queued before the click because the dialog is asked for during the click. The
    // record is emptied afterwards, and it must be empty on entry too, since exactly one title is
    // expected.
    void save(Frm_Principale &w, const QString &path)
    {
        dialogs_->answers << path;
        w.Cmd_SaveMenu->click();
        QCOMPARE(dialogs_->titles(), QStringList{kSaveTitle});
        dialogs_->dialogs.clear();
    }

    // Works like save(), with the other button and title. It says nothing about the outcome of the
    // load, so it serves for good and refused files alike.
    void load(Frm_Principale &w, const QString &path)
    {
        dialogs_->answers << path;
        w.Cmd_LoadMenu->click();
        QCOMPARE(dialogs_->titles(), QStringList{kLoadTitle});
        dialogs_->dialogs.clear();
    }

    // Paths lie in the test's temporary folder, whose listing the failed save test also compares.
    QString file(const QString &name) const { return tmp->filePath(name); }

    // Must be called before the click that opens the form, because the script runs while that
    // click is still being handled.
    void onModal(FormScript script) { modalScripts_ << std::move(script); }

private slots:
    void initTestCase() { setUpTestCase(); }

    void init()
    {
        // The fixture is set up first. The scope state is shared by the whole program and outlives
        // a test, so it is put back to its defaults before any window reads it.
        setUp();
        scopeState() = ScopeState();
        dialogs_ = std::make_unique<FileDialogRecorder>();
        modalScripts_.clear();
        // Runs the next script, if there is one, and then closes the form if it is still visible.
        // A form without a script, or one whose script presses no button, is therefore ended as by
        // its close box; the last test depends on that.
        QuorraForm::setModalResponder([this](QuorraForm &form) {
            if (!modalScripts_.isEmpty())
                modalScripts_.takeFirst()(form);
            if (form.isVisible())
                form.close();
        });
    }

    void cleanup()
    {
        // The default locale belongs to the whole process, and one row of the load test sets
        // de_DE, so it is put back for the tests that follow.
        QLocale::setDefault(QLocale::c());
        // The open mark is cleared and each scope form unloaded before flushDeletes(), so that
        // deletions they leave pending are carried out while the fixture still stands; tearDown()
        // comes last.
        scopeState().OscilloscopeOpen = 0;
        Frm_Principale::unload();
        Frm_Channel::unload();
        Frm_SamplePeriod::unload();
        Frm_TriggerMode::unload();
        Frm_Display::unload();
        Frm_Copy::unload();
        flushDeletes();
        dialogs_.reset();
        tearDown();
    }

    // ---- curve files ------------------------------------------------------------------------

    void saveWritesTheCurvesInTheDrivesSign()
    {
        Frm_Principale &w = openScope(true);
        setChannels({1, 0, 4}, {false, false, true});
        holdSamples(w, {1000, 0, 1000});
        sim->clearReceived();
        ScopeState &st = scopeState();
        // These four values replace the start of the sawtooth. Channel 1 is not reversed and keeps
        // its sign in the file; channel 3 is reversed, so its samples are written negated.
        st.Echantillons[0][0] = 12.5;
        st.Echantillons[0][1] = -0.5;
        st.Echantillons[2][0] = 0.0;    // reversed: written as the drive's -0, which is 0
        st.Echantillons[2][1] = 2.0;    // reversed: the drive gave -2

        // Cancelled: nothing is written, nothing is said.
        w.Cmd_SaveMenu->click();
        // No answer was queued, so the recorder treats the dialog as cancelled. The request is
        // copied before the list is emptied, as save() below expects to find only its own dialog.
        QCOMPARE(dialogs_->dialogs.size(), 1);
        const FileDialogRequest r = dialogs_->dialogs.first();
        dialogs_->dialogs.clear();
        QCOMPARE(r.mode, FileDialogMode::Save);
        QCOMPARE(r.title, kSaveTitle);
        QCOMPARE(r.filter, kFilter);
        QCOMPARE(r.options, quint32(FileDialogOverwritePrompt | FileDialogPathMustExist));
        QVERIFY(r.fileName.isEmpty());

        // A name typed without ".osc" keeps none.
        save(w, file(QStringLiteral("curves")));
        QVERIFY(!QFileInfo::exists(file(QStringLiteral("curves.osc"))));
        const QByteArray bytes = testfiles::readAll(file(QStringLiteral("curves")));
        QVERIFY(bytes.endsWith("\r\n"));
        // The last line end is cut off first; otherwise split() would give an empty string at the
        // end and the count would be one too high.
        const QStringList l = QString::fromLatin1(bytes.chopped(2)).split(QStringLiteral("\r\n"));
        // One SAMPLE line, then two channels of one CH line and 1000 samples each: 1 + 2 x 1001 =
        // 2003. Channel 2 is Off and adds nothing.
        QCOMPARE(l.size(), 2003);
        // The code is the acquisition timebase divided by 50: 1000 / 50 = 20. The zoomed view's
        // 500 would have given 10, so this also shows that the zoom does not reach the file.
        QCOMPARE(l.at(0), QStringLiteral("SAMPLE  20 "));
        QCOMPARE(l.at(1), QStringLiteral("CH1 0"));
        QCOMPARE(l.at(2), QStringLiteral("1.2500000000E+01"));
        QCOMPARE(l.at(3), QStringLiteral("-5.0000000000E-01"));
        QCOMPARE(l.at(4), QStringLiteral("-1.5000000000E+00"));   // sample 2: 0.25 x (2 - 8)
        // Sample i of channel 1 is at index i + 2, after the SAMPLE and CH1 lines, so sample 999
        // is at 1001; 999 % 17 is 13.
        QCOMPARE(l.at(1001), QStringLiteral("1.2500000000E+00"));   // sample 999: 0.25 x (13 - 8)
        QCOMPARE(l.at(1002), QStringLiteral("CH3 3"));
        // Negating 0.0 in floating point gives -0.0, which would be printed with a minus sign. The
        // expected line has none.
        QCOMPARE(l.at(1003), QStringLiteral("0.0000000000E+00"));
        QCOMPARE(l.at(1004), QStringLiteral("-2.0000000000E+00"));
        // Each line end is one CR and one LF. A second translation of line ends on writing would
        // leave "\r\r\n", which both conditions catch.
        QVERIFY(!bytes.contains("\r\r") && bytes.count('\n') == bytes.count('\r'));
        QVERIFY(wire().isEmpty());
        QVERIFY(boxes->boxes.isEmpty());
    }

    void loadBringsTheCurvesBack_data()
    {
        QTest::addColumn<bool>("connected");
        QTest::addColumn<QString>("locale");
        QTest::newRow("connected") << true << "C";
        QTest::newRow("offline") << false << "C";
        // With this locale numbers are normally shown and read with a comma. The file must keep
        // the point in both directions.
        QTest::newRow("offline, decimal comma") << false << "de_DE";
    }

    void loadBringsTheCurvesBack()
    {
        QFETCH(bool, connected);
        QFETCH(QString, locale);
        // Set before the window is opened, so the window, the save and the load all run under the
        // same locale.
        QLocale::setDefault(QLocale(locale));
        Frm_Principale &w = openScope(connected);
        setChannels({1, 0, 4}, {false, false, true});
        holdSamples(w, {1000, 0, 1000});
        // A full copy of the state, taken before the second set of curves overwrites the shared
        // one.
        const ScopeState saved = scopeState();
        save(w, file(QStringLiteral("a.osc")));
        QVERIFY(!testfiles::readAll(file(QStringLiteral("a.osc"))).contains(','));

        // Other curves and selections in between; channel 3's reversal stays ticked.
        setChannels({3, 2, 5}, {false, false, true});
        // Different counts, signals and samples on every channel, so nothing below can match
        // merely because it was left over from before the save.
        holdSamples(w, {10, 20, 30});
        sim->clearReceived();
        load(w, file(QStringLiteral("a.osc")));

        const ScopeState &st = scopeState();
        QCOMPARE(st.NbEchantillons, saved.NbEchantillons);
        QCOMPARE(st.Echantillons[0], saved.Echantillons[0]);
        // The file holds channel 3 negated, so equality here means that the load turned the sign
        // back for the ticked box.
        QCOMPARE(st.Echantillons[2], saved.Echantillons[2]);   // the same curve, box still ticked
        // The file has no entry for channel 2, yet its 20 samples are gone: a load replaces all
        // three curves, while the selection of a channel it does not name stays.
        QCOMPARE(st.Echantillons[1], (std::array<double, kScopeSamples>{}));
        QCOMPARE(st.BaseDeTempsAcquisition, 1000.0);
        // The box showed the zoomed 500 before the load. The view goes back to the acquired
        // timebase, with no zoom and no shift.
        QCOMPARE(w.Txt_BaseDeTemps->text(), QStringLiteral("1000"));
        QCOMPARE(w.Lbl_UniteBaseTemps->text(), QStringLiteral("ms/DIV"));
        QCOMPARE(st.DebutAffichage, qint16(0));
        QCOMPARE(st.NiveauZoom, qint16(0));
        QCOMPARE(st.FacteurZoom, 1.0);
        const Frm_Channel &c = Frm_Channel::instance();
        // Channels 1 and 3 as the file names them (range "100", offset 0); channel 2, which
        // the file does not name, keeps its selection.
        QCOMPARE(c.Cbo_SelectCh1->currentIndex(), 1);
        QCOMPARE(c.Cbo_SelectCh2->currentIndex(), 2);
        QCOMPARE(c.Cbo_SelectCh3->currentIndex(), 4);
        QCOMPARE(c.Cbo_RangeCh1->currentText(), QStringLiteral("100"));
        QCOMPARE(c.Cbo_RangeCh3->currentText(), QStringLiteral("100"));
        // The offset typed by setChannels() was 3, so 0 shows that the load reset it.
        QCOMPARE(c.Txt_OffsetCh3->text(), QStringLiteral("0"));
        QVERIFY(c.Chk_InvertCh3->isChecked());
        QCOMPARE(w.signalNameBox(2)->text(), scopeSignals()[4].text);
        QCOMPARE(w.rangeBox(0)->text(), QStringLiteral("100"));
        // Each command's number is 100 times the channel counted from 0, plus the signal code:
        // channel 2 at list position 2 gives 100 + 1 = 101, channel 3 at position 4 gives 200 + 3
        // = 203. Channel 2's kept selection is sent as well. Offline nothing is sent.
        QCOMPARE(wire(), connected ? QStringList({"HS0", "HS101", "HS203"}) : QStringList());
        QVERIFY(boxes->boxes.isEmpty());
    }

    void loadReadsTheLinesAsWritten_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<double>("timebase");
        QTest::addColumn<QList<int>>("counts");
        QTest::addColumn<QList<double>>("firstSamples");   // sample 0 of each channel
        // Code 2 stands for 2 x 50 = 100 ms/DIV. The second sample is counted although the file
        // stops without a line end.
        QTest::newRow("one blank before the code, last line without its end")
            << QByteArray("SAMPLE 2 \r\nCH1 0\r\n1.5\r\n2.5E+00") << 100.0 << QList<int>{2, 0, 0}
            << QList<double>{1.5, 0, 0};
        // The 7 and 8 belong to no channel and are ignored without an error. "abc" still takes a
        // place as a sample of value 0, so channel 2 holds two.
        QTest::newRow("values before the first channel dropped")
            << QByteArray("SAMPLE  2 \r\n7\r\n8\r\nCH2 1\r\n3\r\nabc\r\n") << 100.0 << QList<int>{0, 2, 0}
            << QList<double>{0, 3, 0};
        // "information" begins like "inf" but is an ordinary word and reads as 0, whereas a line
        // that is just "inf" is refused in the next test. The check for infinity must therefore
        // look at the whole word.
        QTest::newRow("a number below the smallest is 0, words that are no number too")
            << QByteArray("SAMPLE  2 \r\nCH1 0\r\n1e-400\r\ninformation\r\n") << 100.0 << QList<int>{2, 0, 0}
            << QList<double>{0, 0, 0};
        // Blanks before a number and letters after it are skipped, so the line reads as -4.5. The
        // empty line counts as a second sample of 0. The code -1 is accepted, being list position
        // 0, Off.
        QTest::newRow("leading numbers, line ends of one character")
            << QByteArray("SAMPLE  40 \nCH3 -1\n  -4.5volts\r\n\r\n") << 2000.0 << QList<int>{0, 0, 2}
            << QList<double>{0, 0, -4.5};
    }

    void loadReadsTheLinesAsWritten()
    {
        QFETCH(QByteArray, content);
        QFETCH(double, timebase);
        QFETCH(QList<int>, counts);
        QFETCH(QList<double>, firstSamples);
        Frm_Principale &w = openScope(false);
        // Sample 0 of the old curves is -2, -4 and -6, so an expected 0 in a channel the file does
        // not name shows that it was cleared.
        holdSamples(w, {5, 5, 5});
        QVERIFY(testfiles::writePlain(file(QStringLiteral("in.osc")), content));
        load(w, file(QStringLiteral("in.osc")));
        QVERIFY(boxes->boxes.isEmpty());
        const ScopeState &st = scopeState();
        QCOMPARE(st.BaseDeTempsAcquisition, timebase);
        for (int n = 0; n < 3; ++n) {
            QCOMPARE(int(st.NbEchantillons[size_t(n)]), counts[n]);
            QCOMPARE(st.Echantillons[size_t(n)][0], firstSamples[n]);
            QCOMPARE(st.Echantillons[size_t(n)][5], 0.0);   // nothing of the old curves stays
        }
    }

    void aFileThatIsNotGoodChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("content");   // "-": no such file
        QTest::addColumn<QString>("message");
        QByteArray many = "SAMPLE  2 \r\nCH1 0\r\n";
        for (int i = 0; i < 1025; ++i)
            many += "1\r\n";
        // A file with no line at all gets a read error, while one whose first line is something
        // other than SAMPLE is reported as not valid.
        QTest::newRow("empty") << QByteArray() << "File reading error  62";
        QTest::newRow("SAMPLE alone") << QByteArray("SAMPLE\r\nCH1 0\r\n1\r\n") << "File reading error  13";
        QTest::newRow("code beyond the numbers") << QByteArray("SAMPLE  1e400 \r\n") << "File reading error  13";
        QTest::newRow("code not a number") << QByteArray("SAMPLE  x2 \r\n") << "File reading error  13";
        // The list built above is one channel with 1025 good values. The surplus is not cut off:
        // the whole file is refused.
        QTest::newRow("1025 values") << many << "File reading error  9";
        // Code 14 would be list position 15, which the list does not have. A number that can be
        // read but selects nothing gives 380; text that is no number gives 13, as in the next row.
        QTest::newRow("signal code 14") << QByteArray("SAMPLE  2 \r\nCH1 14\r\n1\r\n") << "File reading error  380";
        QTest::newRow("signal code not a number") << QByteArray("SAMPLE  2 \r\nCH2 one\r\n") << "File reading error  13";
        // Values that are not finite or beyond what a sample line can hold, and a signal code
        // far outside the list: refused like any number that cannot be read.
        const QByteArray head = "SAMPLE  2 \r\nCH1 0\r\n1.5\r\n";
        QTest::newRow("sample nan") << head + "nan\r\n2\r\n" << "File reading error  13";
        QTest::newRow("sample inf") << head + "inf\r\n" << "File reading error  13";
        QTest::newRow("sample -Infinity") << head + " -Infinity\r\n" << "File reading error  13";
        QTest::newRow("sample NaN of another writer") << head + "-nan(ind)\r\n" << "File reading error  13";
        QTest::newRow("sample 1e400") << head + "1e400\r\n" << "File reading error  13";
        QTest::newRow("sample -1e400") << head + "-1e400\r\n" << "File reading error  13";
        // The largest double is about 1.7977E+308, so this value cannot be held although its
        // exponent looks ordinary.
        QTest::newRow("sample beyond what the file writes back") << head + "1.8E+308\r\n" << "File reading error  13";
        // 9.3E18 is a valid double but lies above the largest signed 64-bit integer, about
        // 9.22E18. The range has to be judged before the conversion to an integer, whose result
        // would be undefined.
        QTest::newRow("signal code 9.3E18") << QByteArray("SAMPLE  2 \r\nCH1 9.3E18\r\n1\r\n") << "File reading error  380";
        QTest::newRow("signal code -9.3E18") << QByteArray("SAMPLE  2 \r\nCH3 -9.3E18\r\n") << "File reading error  380";
        QTest::newRow("signal code 1e400") << QByteArray("SAMPLE  2 \r\nCH2 1e400\r\n") << "File reading error  13";
        QTest::newRow("signal code nan") << QByteArray("SAMPLE  2 \r\nCH2 nan\r\n") << "File reading error  13";
        // The unknown channel comes after a good one, so channel 1 must not have been taken over
        // by the time it is met.
        QTest::newRow("channel 4") << QByteArray("SAMPLE  2 \r\nCH1 0\r\n1\r\nCH4 0\r\n2\r\n") << "Record file not valid";
        QTest::newRow("no SAMPLE line") << QByteArray("TIME 2\r\nCH1 0\r\n1\r\n") << "Record file not valid";
        QTest::newRow("missing file") << QByteArray("-") << "File opening error";
    }

    void aFileThatIsNotGoodChangesNothing()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        // Connected, so the empty wire() at the end means that the refused load really sent
        // nothing, not that there was no drive to send to.
        Frm_Principale &w = openScope(true);
        setChannels({1, 2, 0});
        holdSamples(w, {100, 200, 0});
        sim->clearReceived();
        const ScopeSnapshot before = ScopeSnapshot::take(w);
        const QString path = file(QStringLiteral("bad.osc"));

        if (content == "-") {
            // Called directly, because the dialog asks for a file that exists and would not
            // normally return this path.
            w.LoadSignalFile(path);   // gone between the dialog and the read
        } else {
            QVERIFY(testfiles::writePlain(path, content));
            load(w, path);
        }

        // Exactly one message: a refused file must not be reported a second time by a caller
        // further up.
        QCOMPARE(boxes->boxes.size(), 1);
        const MsgBoxRecord box = boxes->boxes.first();
        QCOMPARE(box.text, message);
        QCOMPARE(box.icon, MsgIcon::Exclamation);
        QCOMPARE(box.title, QStringLiteral("Error"));
        QVERIFY(ScopeSnapshot::take(w) == before);
        QVERIFY(wire().isEmpty());
    }

    void loadCancelledDoesNothing()
    {
        Frm_Principale &w = openScope(true);
        holdSamples(w, {100, 0, 0});
        const ScopeSnapshot before = ScopeSnapshot::take(w);
        // Nothing is queued in the recorder, so the dialog ends as cancelled.
        w.Cmd_LoadMenu->click();
        QCOMPARE(dialogs_->dialogs.size(), 1);
        const FileDialogRequest r = dialogs_->dialogs.first();
        QCOMPARE(r.mode, FileDialogMode::Open);
        QCOMPARE(r.title, kLoadTitle);
        QCOMPARE(r.filter, kFilter);
        QCOMPARE(r.options, quint32(FileDialogPathMustExist | FileDialogFileMustExist));
        QVERIFY(r.fileName.isEmpty());
        QVERIFY(ScopeSnapshot::take(w) == before);
        QVERIFY(boxes->boxes.isEmpty());
        QVERIFY(wire().isEmpty());
    }

#ifdef QUORRA_HAVE_FILE_SIZE_LIMIT
    // Compiled only where the helpers can limit the size of a file. The existing file must survive
    // whole, so the new contents may not be written over it before they are complete.
    void aSaveThatFailsKeepsTheOldFileAndSaysSo()
    {
        Frm_Principale &w = openScope(true);
        setChannels({1, 0, 0});
        holdSamples(w, {1000, 0, 0});
        const QString path = file(QStringLiteral("kept.osc"));
        QVERIFY(testfiles::writePlain(path, "SAMPLE  2 \r\nCH1 0\r\n1\r\n"));
        // Compared again at the end, to show that the failed save leaves no partial or temporary
        // file in the folder.
        const QStringList entriesBefore = testfiles::entries(tmp->path());
        {
            // A sample line takes at least 18 bytes with its line end, so 1000 samples need some
            // 18,000, far over the limit. The block ends the limit before the files are read and
            // compared.
            testfiles::FileSizeLimit limit(1000);
            QVERIFY(limit.active());
            dialogs_->answers << path;
            boxes->answers << MsgYes;   // replace it
            w.Cmd_SaveMenu->click();
        }
        dialogs_->dialogs.clear();
        // The order matters: the question about replacing comes first, and the failure is reported
        // only after the user has agreed.
        QCOMPARE(boxes->texts(), QStringList({QDir::toNativeSeparators(path) + " already exists.\nDo you want to replace it?",
                                              "File saving error"}));
        const MsgBoxRecord box = boxes->boxes.last();
        QCOMPARE(box.icon, MsgIcon::Exclamation);
        QCOMPARE(box.title, QStringLiteral("Error"));
        QCOMPARE(testfiles::readAll(path), QByteArray("SAMPLE  2 \r\nCH1 0\r\n1\r\n"));
        QCOMPARE(testfiles::entries(tmp->path()), entriesBefore);
    }
#endif

    // ---- the copy to the clipboard --------------------------------------------------------

    void legendIsBuiltFromTheWindowsFields()
    {
        Frm_Principale &w = openScope(true);
        setChannels({0, 2, 5}, {false, true, false});
        // Differs from any acquisition value set here, so the legend line must come from the box
        // the user sees.
        w.Txt_BaseDeTemps->setText(QStringLiteral("250"));   // the zoomed view's
        const auto &sig = scopeSignals();
        const auto colour = [](int n) { return colorFromBgr(scopeState().Couleur[size_t(n)]); };
        // Channel 1 is Off, so its range and offset stay blank although "3" was typed for it. The
        // blank after the offset is always there, and "Reversed" follows it only for an inverted
        // channel, which is why the last line ends in a blank.
        QList<Frm_Copy::LegendLine> expected = {
            {"Time base: 250ms/DIV", Qt::red},
            {"Ch1: Off  Offset  ", colour(0)},
            {"Ch2: " + sig[2].text + " 500" + sig[2].unit + " Offset 3 Reversed", colour(1)},
            {"Ch3: " + sig[5].text + " 500" + sig[5].unit + " Offset 3 ", colour(2)},
        };
        QCOMPARE(Frm_Copy::legendLines(), expected);

        // A channel not displayed has no line; channel 1's is written all the same.
        w.displayBox(2)->setChecked(false);
        expected.removeLast();
        QCOMPARE(Frm_Copy::legendLines(), expected);
        QVERIFY(boxes->boxes.isEmpty());
    }

    void copyPutsTheScreenWithItsLegendOnTheClipboard_data()
    {
        QTest::addColumn<bool>("white");
        QTest::addColumn<int>("screen");        // 1 or 2
        QTest::addColumn<int>("commentBox");    // -1: no comment
        QTest::addColumn<int>("height");
        // The 210 rows of drawing and 60 of legend make 270. A comment adds a strip of 67 rows,
        // 337 in all, whichever box it stands in.
        QTest::newRow("black screen, no comment") << false << 1 << -1 << 270;
        QTest::newRow("white screen 2, comment in the third box") << true << 2 << 2 << 337;
        QTest::newRow("black screen, comment in the first box") << false << 1 << 0 << 337;
    }

    void copyPutsTheScreenWithItsLegendOnTheClipboard()
    {
        QFETCH(bool, white);
        QFETCH(int, screen);
        QFETCH(int, commentBox);
        QFETCH(int, height);
        Frm_Principale &w = openScope(true);
        setChannels({1, 2, 0});
        holdSamples(w, {1000, 1000, 0});
        sim->clearReceived();
        Frm_Display &display = Frm_Display::instance();
        display.Chk_WhiteScreen->setChecked(white);
        const QString settings = dataFolder() + QStringLiteral("Scope.dat");
        // Contents, existence and time of change are all kept, since a rewrite with the same
        // contents would show only in the time.
        const QByteArray settingsBefore = testfiles::readAll(settings);
        const bool settingsExisted = QFileInfo::exists(settings);
        const QDateTime settingsTime = QFileInfo(settings).lastModified();
        ScopeScreen *shown = screen == 1 ? w.Pic_Ecran1 : w.Pic_Ecran2;

        // The screen as drawn on white, and the screens as the user has them.
        display.Chk_WhiteScreen->setChecked(true);
        w.DrawScreenBackground();
        w.AfficheCourbes();
        // The reference picture is drawn with the white option switched on by hand. The option is
        // then put back and both screens redrawn, so that screen1 and screen2 hold what the user
        // would see before the copy.
        const QImage onWhite = shown->image();
        display.Chk_WhiteScreen->setChecked(white);
        w.DrawScreenBackground();
        w.AfficheCourbes();
        const QImage screen1 = w.Pic_Ecran1->image();
        const QImage screen2 = w.Pic_Ecran2->image();

        // The copy dialog is the next modal form to open, which is what makes the cast valid. The
        // values are captured by copy.
        onModal([=](QuorraForm &f) {
            auto &d = static_cast<Frm_Copy &>(f);
            (screen == 1 ? d.Opt_Screen1 : d.Opt_Screen2)->setChecked(true);
            for (int n = 0; n < 4; ++n)
                d.Txt_Comment(n)->setText(n == commentBox ? QStringLiteral("Run 7: 3000 rpm step") : QString());
            d.Cmd_Yes->click();
        });
        w.Cmd_CopyMenu->click();

        Frm_Copy &copy = Frm_Copy::instance();
        QVERIFY(!copy.isVisible());
        const QImage picture = copy.Pic_Clipboard;
        QCOMPARE(picture.size(), QSize(360, height));
        // Images of different formats do not compare equal, and the clipboard may return another
        // one, so it is converted first.
        QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), picture);
        // The drawing as on white down to the legend, whose first line starts 50 twips (about
        // three rows) above the drawing's bottom and may ink its last rows.
        QCOMPARE(picture.copy(0, 0, 360, kLegendTop), onWhite.convertToFormat(picture.format()).copy(0, 0, 360, kLegendTop));

        // The legend below the drawing, in its colours; the comment strip only with a comment,
        // four lines high, the comment on its own line.
        auto rowsWith = [&](QRgb rgb, int from, int to) {
            // Lists each row once, stopping at its first matching pixel. As the rows come in
            // ascending order, first() and last() are the top and bottom of the ink.
            QList<int> rows;
            for (int y = from; y < to; ++y)
                for (int x = 0; x < picture.width(); ++x)
                    if (picture.pixel(x, y) == rgb) {
                        rows << y;
                        break;
                    }
            return rows;
        };
        const QList<int> red = rowsWith(qRgb(255, 0, 0), 200, 270);
        QVERIFY(!red.isEmpty());
        // kLegendTop works out at 3107 / 15 = 207; one row of play is allowed above it.
        QVERIFY(red.first() >= 206);
        // Channel colours are stored as chosen for the black screen, so the one searched for must
        // go through the same adjustment as the picture.
        QVERIFY(!rowsWith(colourOnWhite(colorFromBgr(scopeState().Couleur[1])).rgb(), 210, 270).isEmpty());
        if (commentBox >= 0) {
            // Measured against the picture itself, so that the line height follows its resolution
            // rather than the screen's.
            const int lineHeight = QFontMetrics(Frm_Copy::commentFont(), &picture).height();
            const QList<int> black = rowsWith(qRgb(0, 0, 0), 270, height);
            QVERIFY(!black.isEmpty());
            // Box k, counted from 0, has rows 271 + k x height up to just before 271 + (k + 1) x
            // height. With a line height of 16, say, the third box would fill rows 303 to 318.
            QVERIFY(black.first() >= 271 + commentBox * lineHeight);
            QVERIFY(black.last() < 271 + (commentBox + 1) * lineHeight);
        }

        // The screens and the options as they were; "Scope.dat" not written.
        QCOMPARE(display.Chk_WhiteScreen->isChecked(), white);
        QCOMPARE(w.Pic_Ecran1->image(), screen1);
        QCOMPARE(w.Pic_Ecran2->image(), screen2);
        QCOMPARE(QFileInfo::exists(settings), settingsExisted);
        QCOMPARE(testfiles::readAll(settings), settingsBefore);
        QCOMPARE(QFileInfo(settings).lastModified(), settingsTime);
        QVERIFY(boxes->boxes.isEmpty());
        QVERIFY(wire().isEmpty());
    }

    void copyWithTheDefaultColoursShowsEveryTrace()
    {
        Frm_Principale &w = openScope(true);
        // Three flat curves at rows 60, 95 and 145 of the upper screen, in the colours a
        // first run has: yellowish, white and pink.
        Frm_Channel &c = Frm_Channel::instance();
        // Set by hand and not through setChannels(), whose range of 500 and offset of 3 would put
        // the curves on other rows.
        c.MemoInfosMenuChannel();
        for (int n = 0; n < 3; ++n) {
            c.selectList(n)->setCurrentIndex(n + 1);
            c.rangeList(n)->setCurrentIndex(4);   // 1 a division
            c.offsetBox(n)->setText(QStringLiteral("0"));
        }
        c.Cmd_OK_Click();
        ScopeState &st = scopeState();
        // One division is 25 rows and zero lies on row 105, the middle of the 210: 105 - 25 x 1.8
        // = 60, 105 - 25 x 0.4 = 95 and 105 + 25 x 1.6 = 145.
        const std::array<double, 3> level = {1.8, 0.4, -1.6};
        for (int n = 0; n < 3; ++n) {
            st.Echantillons[size_t(n)].fill(level[size_t(n)]);
            st.NbEchantillons[size_t(n)] = kScopeSamples;
        }
        st.BaseDeTempsAcquisition = 1000;
        w.Txt_BaseDeTemps->setText(QStringLiteral("1000"));
        w.AfficheCourbes();
        const QImage onBlack = w.Pic_Ecran1->image();
        // Compared with the reset state just below, so a change of the default colours fails here
        // and not in the harder checks on the picture.
        const std::array<QColor, 3> chosen = {QColor(255, 255, 128), QColor(255, 255, 255), QColor(255, 128, 255)};
        for (int n = 0; n < 3; ++n)
            QCOMPARE(colorFromBgr(st.Couleur[size_t(n)]), chosen[size_t(n)]);
        const std::array<int, 3> rowOf = {60, 95, 145};

        onModal([](QuorraForm &f) {
            auto &d = static_cast<Frm_Copy &>(f);
            d.Opt_Screen1->setChecked(true);
            d.Cmd_Yes->click();
        });
        w.Cmd_CopyMenu->click();
        const QImage picture = Frm_Copy::instance().Pic_Clipboard;
        QCOMPARE(picture.height(), 270);

        // Each curve in a colour of its own that stands out from the white: darker where the
        // chosen one is too light, of the same hue.
        std::array<QColor, 3> shown;
        for (int n = 0; n < 3; ++n) {
            // Column 100 lies on the flat curve, so its pixel gives the colour in which the
            // channel was really drawn.
            shown[size_t(n)] = picture.pixelColor(100, rowOf[size_t(n)]);
            const QMap<int, int> ink = inkByRow(picture, shown[size_t(n)], 0, kLegendTop);
            // The colour appears on one row only: the curve is one row thick, and neither the grid
            // nor another channel shares its colour.
            QCOMPARE(ink.keys(), QList<int>{rowOf[size_t(n)]});
            QVERIFY(ink.value(rowOf[size_t(n)]) >= 340);
            // The relative luminance of an sRGB colour: each component is made linear, then
            // weighted. White has luminance 1, so the contrast against it is 1.05 / (L + 0.05).
            const auto luminance = [](const QColor &k) {
                const auto lin = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
                return 0.2126 * lin(k.redF()) + 0.7152 * lin(k.greenF()) + 0.0722 * lin(k.blueF());
            };
            const double contrast = 1.05 / (luminance(shown[size_t(n)]) + 0.05);
            // White on white would give 1. The two darkened colours reach about 3.0; the pink,
            // left as chosen, has about 2.15 and still passes.
            QVERIFY2(contrast >= 2.0, qPrintable(QStringLiteral("channel %1: %2").arg(n + 1).arg(contrast)));
        }
        // Red and green go from 255 to 152 and blue from 128 to 76, all by nearly the same factor
        // of 0.6, which keeps the hue.
        QCOMPARE(shown[0], QColor(152, 152, 76));
        QCOMPARE(shown[1], QColor(148, 148, 148));
        QCOMPARE(shown[2], chosen[2]);

        // The legend: the timebase line, then one line a channel, each in its curve's colour.
        QList<int> firstRows;
        for (const QColor &colour : {QColor(Qt::red), shown[0], shown[1], shown[2]}) {
            const QMap<int, int> ink = inkByRow(picture, colour, kLegendTop, picture.height());
            // Must come before firstKey(), which may not be called on an empty map.
            QVERIFY(!ink.isEmpty());
            firstRows << ink.firstKey();
        }
        QVERIFY(std::is_sorted(firstRows.cbegin(), firstRows.cend()));
        // is_sorted() accepts equal rows, so the set is needed to show that the four lines start
        // on four different rows.
        QCOMPARE(QSet<int>(firstRows.cbegin(), firstRows.cend()).size(), 4);

        // On black nothing changed; the colours are kept as chosen.
        QCOMPARE(w.Pic_Ecran1->image(), onBlack);
        QCOMPARE(onBlack.pixelColor(100, rowOf[0]), chosen[0]);
        QCOMPARE(onBlack.pixelColor(100, rowOf[1]), chosen[1]);
        for (int n = 0; n < 3; ++n) {
            QCOMPARE(colorFromBgr(st.Couleur[size_t(n)]), chosen[size_t(n)]);
            QCOMPARE(w.legendSwatch(n)->palette().color(QPalette::Window), chosen[size_t(n)]);
        }
        QVERIFY(boxes->boxes.isEmpty());
    }

    void noAndTheCloseBoxKeepTheClipboardAndTheComments()
    {
        Frm_Principale &w = openScope(false);
        // Known contents, so that anything the dialog puts on the clipboard can be noticed.
        QGuiApplication::clipboard()->setText(QStringLiteral("held before"));
        onModal([](QuorraForm &f) {
            auto &d = static_cast<Frm_Copy &>(f);
            d.Opt_Screen2->setChecked(true);
            d.Txt_Comment(1)->setText(QStringLiteral("kept"));
            d.Cmd_No->click();
        });
        w.Cmd_CopyMenu->click();
        QStringList seen;
        // Reads the form before changing it, so what it records was left by the first run. It
        // presses no button; the responder in init() closes the form afterwards. Capturing by
        // reference works because the script runs within the click below.
        onModal([&](QuorraForm &f) {   // then closed by its close box
            auto &d = static_cast<Frm_Copy &>(f);
            seen << d.Txt_Comment(1)->text() << (d.Opt_Screen2->isChecked() ? "2" : "1");
            d.Txt_Comment(3)->setText(QStringLiteral("also kept"));
        });
        w.Cmd_CopyMenu->click();

        QCOMPARE(seen, QStringList({"kept", "2"}));
        // Asked before instance() is called, so the answer is about the form left by the two runs.
        QVERIFY(Frm_Copy::isLoaded());
        Frm_Copy &copy = Frm_Copy::instance();
        QVERIFY(!copy.isVisible());
        QCOMPARE(copy.Txt_Comment(3)->text(), QStringLiteral("also kept"));
        // Neither way of leaving builds a picture, so there was nothing that could have been
        // copied.
        QVERIFY(copy.Pic_Clipboard.isNull());
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("held before"));
        QCOMPARE(copy.Txt_Comment(0)->maxLength(), 38);
        QVERIFY(boxes->boxes.isEmpty());
    }
};

// Supplies main() with an application object and runs the private slots. As the class is declared
// in a .cpp file, its moc output has to be included here for the program to link.
QTEST_MAIN(TstScopeFiles)
#include "tst_scopefiles.moc"
