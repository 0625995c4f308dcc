// The oscilloscope's screens as the user sees them, driven through the real window against
// the in-process drive simulator: the backgrounds and the display options dialog, the curves
// of the three channels on one or two screens, the over-screen marks, the channel boxes and
// range bars, the four cursors and their dialog, zoom and scrolling. Screens are checked by
// the lines and points drawn into them and by pixels where a pixel is unambiguous.
#include "link/DriveState.h"
#include "main/P55.h"
#include "platform/MessageBox.h"
#include "scope/Frm_Channel.h"
#include "scope/Frm_Cursor.h"
#include "scope/Frm_Display.h"
#include "scope/Frm_Principale.h"
#include "scope/Frm_SamplePeriod.h"
#include "scope/Frm_TriggerMode.h"
#include "scope/ScopeBackground.h"
#include "scope/ScopeCanvas.h"
#include "scope/ScopeState.h"
#include "sim/DriveSimulator.h"
#include "support/MainWindowFixture.h"

#include <QFile>
#include <QtTest>

#include <cmath>
#include <functional>
#include <set>

using namespace quorra;

namespace {

using FormScript = std::function<void(QuorraForm &)>;
using Lines = std::vector<ScopePrimitive>;

// Green is the ink of the background pattern on the black screen. With White Screen chosen the ink
// becomes kBlack on kWhite, so kBlack stands for background in some tests and for ink in others.
const QColor kGreen(0, 128, 0);
const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);

// Builds an expected line. The ends are cast to float like the primitive's own coordinates, so an
// expected 27.4 is rounded to float before it is compared. The order of the ends matters: give
// them as the scope draws them.
ScopePrimitive L(double x1, double y1, double x2, double y2, const QColor &c = kGreen)
{
    return {ScopePrimitive::Line, float(x1), float(y1), float(x2), float(y2), c.rgb()};
}

// A point carries its position twice, which lets the data tables describe points and lines alike
// as a QLineF, a point being one of no length.
ScopePrimitive P(double x, double y, const QColor &c)
{
    return {ScopePrimitive::Point, float(x), float(y), float(x), float(y), c.rgb()};
}

// Text for failure messages: a bare QVERIFY on two primitives would only report false, not which
// line was drawn instead.
QString describe(const ScopePrimitive &p)
{
    return QStringLiteral("%1(%2,%3)-(%4,%5) #%6")
        .arg(p.kind == ScopePrimitive::Line ? "L" : "P")
        .arg(double(p.x1))
        .arg(double(p.y1))
        .arg(double(p.x2))
        .arg(double(p.y2))
        .arg(p.color, 6, 16);
}

// The primitives of one colour, in order.
Lines ofColour(const Lines &all, const QColor &c)
{
    // Curves are told apart by colour alone. Two channels with the same colour end up in one list,
    // so tests that count lines by channel either set distinct colours or count each distinct
    // colour once.
    Lines out;
    for (const ScopePrimitive &p : all)
        if (p.color == c.rgb())
            out.push_back(p);
    return out;
}

// Stops at the first pixel that differs. An image without pixels counts as matching.
bool allPixels(const QImage &img, const QColor &c)
{
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y) != c)
                return false;
    return true;
}

// The grid as the display draws it: frame, the small ticks across both centre lines, the
// division lines.
Lines expectedGrid()
{
    // The plot runs from 5 to 355 across and 5 to 205 down, with its centre lines near x 180 and y
    // 105. Ten divisions of 35 units across and eight of 25 down give 4 edges, 50 + 40 small ticks
    // and 9 + 7 division lines, 110 in all. The sequence is part of the expectation, as the grid
    // test compares index by index.
    Lines l = {L(5, 5, 5, 205), L(5, 5, 355, 5), L(355, 5, 355, 205), L(5, 205, 355, 205)};
    // Five ticks a division: 7 units apart, the last one at x 355 on the right edge.
    for (int i = 1; i <= 50; ++i)
        l.push_back(L(5 + 7 * i, 104, 5 + 7 * i, 108));
    // Five ticks a division here too: 5 units apart, the last one at y 205 on the bottom edge.
    for (int i = 1; i <= 40; ++i)
        l.push_back(L(178, 5 + 5 * i, 184, 5 + 5 * i));
    // Only the inner division lines, x 40 to 320. The outer two are the frame's edges and are
    // already in the list.
    for (int i = 1; i <= 9; ++i)
        l.push_back(L(5 + 35 * i, 5, 5 + 35 * i, 205));
    for (int i = 1; i <= 7; ++i)
        l.push_back(L(5, 5 + 25 * i, 355, 5 + 25 * i));
    return l;
}

} // namespace

// Each test opens the window through openConnected, prepares channels and samples, makes the
// window paint and then inspects the canvases, overlays and text boxes. The fixture base supplies
// the simulator and the record of message boxes. Dialogs are answered by scripts queued
// beforehand. The scope's state and its forms are global, so init and cleanup reset them around
// each test.
class TstScopeDisplay : public QObject, public test::MainWindowFixture {
    Q_OBJECT

    QList<FormScript> modalScripts_;

    // Queues a script for a dialog that is yet to open. Scripts are used up in order, one for each
    // modal form, so queue them before the click that opens the dialog.
    void onModal(FormScript script) { modalScripts_ << std::move(script); }

    // Common start of the tests: connects to the simulator, opens the oscilloscope through the
    // main window's menu handler and returns it. The sample period is put into the simulator
    // before the window opens.
    Frm_Principale &openConnected()
    {
        P55 &w = startConnected(Poll::Held);
        // A sample period of 10 ms: 1000 ms a division.
        sim->setValue(QStringLiteral("HT"), 20);
        w.mnuUtilOscillo_Click();
        // Traffic and message boxes from connecting and opening are dropped here, so a later check
        // that no box appeared covers only what the test itself did.
        sim->clearReceived();
        boxes->clear();
        Frm_Principale *scope = Frm_Principale::ifLoaded();
        // QVERIFY leaves its function with a plain return, which a function returning a reference
        // cannot contain, hence the lambda around it.
        [&] { QVERIFY(scope); }();
        return *scope;
    }

    // Signals (list indices, 0 "Off"), ranges (list indices) and offsets of the three
    // channels, through the channel dialog's OK.
    void setChannels(const std::array<int, 3> &chosen, int range = 10,
                     const std::array<QString, 3> &offsets = {"0", "0", "0"})
    {
        Frm_Channel &c = Frm_Channel::instance();
        c.MemoInfosMenuChannel();
        for (int n = 0; n < 3; ++n) {
            c.selectList(n)->setCurrentIndex(chosen[size_t(n)]);
            // Index 10 is 100 a division, 11 is 200 and 16 is 10000. With 16 the ramps of
            // fillRamps stay on the screen: channel 3 ends at 21023, a little over two of the four
            // divisions above the centre.
            c.rangeList(n)->setCurrentIndex(range);
            c.offsetBox(n)->setText(offsets[size_t(n)]);
        }
        c.Cmd_OK_Click();
    }

    // Channel n holds the values (the rest of its buffer 0).
    static void fill(int n, const std::vector<double> &values)
    {
        ScopeState &st = scopeState();
        // The old samples are wiped first, so that nothing from an earlier call remains behind the
        // new count. The buffer has a fixed size: values must not hold more than kScopeSamples
        // entries.
        st.Echantillons[size_t(n)].fill(0);
        for (size_t i = 0; i < values.size(); ++i)
            st.Echantillons[size_t(n)][i] = values[i];
        st.NbEchantillons[size_t(n)] = qint16(values.size());
    }

    // Every channel full: sample i of channel n is i + 10000 n.
    static void fillRamps()
    {
        // Each value names its own channel and sample: a readout of 20500 can only be sample 500
        // of the third channel, whose n is 2.
        ScopeState &st = scopeState();
        for (int n = 0; n < 3; ++n) {
            for (int i = 0; i < kScopeSamples; ++i)
                st.Echantillons[size_t(n)][size_t(i)] = i + 10000.0 * n;
            st.NbEchantillons[size_t(n)] = kScopeSamples;
        }
    }

    static Frm_Display &display() { return Frm_Display::instance(); }

    // The state holds colours with blue in the high byte, so 0x0000FF is red. The colour is read
    // anew on each call and follows a change of Couleur made during a test.
    static QColor colour(int n) { return colorFromBgr(scopeState().Couleur[size_t(n)]); }

    // The display options through the dialog's OK, as the window's button opens it.
    void chooseDisplay(Frm_Principale &w, const QStringList &options)
    {
        // The options are button object names. A leading "!" clears the button instead of setting
        // it, which the White Screen check box needs; a radio button is switched off by choosing
        // another one.
        onModal([options](QuorraForm &f) {
            auto &d = static_cast<Frm_Display &>(f);
            for (const QString &o : options) {
                const bool off = o.startsWith(QLatin1Char('!'));
                d.findChild<QAbstractButton *>(off ? o.mid(1) : o)->setChecked(!off);
            }
            d.Cmd_Ok->click();
        });
        // The script runs inside this click, so when it returns the dialog has been confirmed and
        // the screens are repainted. Callers can check the canvases right away, but must have set
        // samples, zoom and start beforehand.
        w.Cmd_DisplayMenu->click();
    }

private slots:
    // Qt Test runs the private slots as tests. A slot ending in _data supplies the rows for the
    // slot of the same name, and init and cleanup run around each row, not just around each
    // function.
    void initTestCase() { setUpTestCase(); }

    void init()
    {
        setUp();
        // The state is shared by all scope forms, so zoom, start, samples and colours of one test
        // would otherwise carry over into the next.
        scopeState() = ScopeState();
        modalScripts_.clear();
        QuorraForm::setModalResponder([this](QuorraForm &form) {
            // A form for which no script is queued is simply closed. That keeps an unexpected
            // dialog from holding up the run.
            if (!modalScripts_.isEmpty())
                modalScripts_.takeFirst()(form);
            // This close is also what the "close box" rows rely on: their scripts change options
            // and return without a click, which leaves the form open for this line to close as the
            // user would.
            if (form.isVisible())
                form.close();
        });
    }

    void cleanup()
    {
        scopeState().OscilloscopeOpen = 0;
        // The dialogs stay loaded and keep their options after they are closed, so each one is
        // unloaded here. The tests that compare with the design values depend on getting fresh
        // forms.
        Frm_Principale::unload();
        Frm_Channel::unload();
        Frm_SamplePeriod::unload();
        Frm_TriggerMode::unload();
        Frm_Display::unload();
        Frm_Cursor::unload();
        flushDeletes();
        tearDown();
    }

    // ---- backgrounds ------------------------------------------------------------------------------

    void gridDrawsItsLinesInOrderOnBothScreens()
    {
        Frm_Principale &w = openConnected();
        // The option is set without OK: EcranGrid reads the buttons of the loaded dialog directly,
        // so no script is needed here.
        display().Opt_Screen2->setChecked(true);
        w.EcranGrid();
        const Lines expected = expectedGrid();
        // 4 + 50 + 40 + 9 + 7. This guards the expected list itself, so that an error in the
        // helper is not taken for one in the display.
        QCOMPARE(expected.size(), size_t(110));
        for (const ScopeCanvas *s : {&w.Pic_Ecran1->canvas(), &w.Pic_Ecran2->canvas()}) {
            const Lines &got = s->primitives();
            QCOMPARE(got.size(), expected.size());
            for (size_t i = 0; i < got.size(); ++i)
                QVERIFY2(got[i] == expected[i], qPrintable(QString::number(i) + ": " + describe(got[i])));
            const QImage &img = s->image();
            QCOMPARE(img.pixelColor(5, 5), kGreen);
            QCOMPARE(img.pixelColor(355, 205), kGreen);
            // x 40 is 5 + 35, the first division line, and y 150 lies between the lines at 130 and
            // 155. The neighbour at 41 being black shows the line is one pixel wide.
            QCOMPARE(img.pixelColor(40, 150), kGreen);   // a division line
            QCOMPARE(img.pixelColor(41, 150), kBlack);
            QCOMPARE(img.pixelColor(12, 104), kGreen);   // a small tick on the centre line
            QCOMPARE(img.pixelColor(12, 103), kBlack);
        }

        // One screen: the pattern on the upper screen only, the lower one all background.
        display().Opt_Screen1->setChecked(true);
        // Repainting with one screen must also wipe what the previous call left on the lower
        // screen.
        w.EcranGrid();
        QCOMPARE(w.Pic_Ecran1->canvas().primitives().size(), size_t(110));
        QVERIFY(w.Pic_Ecran2->canvas().primitives().empty());
        QVERIFY(allPixels(w.Pic_Ecran2->image(), kBlack));

        // "Off": both cleared.
        w.EcranOff();
        QVERIFY(w.Pic_Ecran1->canvas().primitives().empty());
        QVERIFY(allPixels(w.Pic_Ecran1->image(), kBlack));
        QVERIFY(allPixels(w.Pic_Ecran2->image(), kBlack));
    }

    void ticksSpanTheirUnits_data()
    {
        // Each row gives one tick as a line and two neighbouring pixels, its far end and the one
        // after it. Together they fix the drawn length to the unit: the left minor tick inks x 9
        // and leaves x 10 black.
        QTest::addColumn<QString>("style");
        QTest::addColumn<QLineF>("tick");     // a line that must be in the list
        QTest::addColumn<QPoint>("inked");    // its far end, drawn
        QTest::addColumn<QPoint>("beyond");   // one unit further, background
        QTest::newRow("frame left minor") << "Frame" << QLineF(5, 10, 9, 10) << QPoint(9, 10) << QPoint(10, 10);
        QTest::newRow("frame left major") << "Frame" << QLineF(5, 30, 11, 30) << QPoint(11, 30) << QPoint(12, 30);
        // Ticks on the right are one unit shorter than on the left: 3 and 5 units instead of 4 and
        // 6. The two sides must not be derived from each other by mirroring.
        QTest::newRow("frame right minor") << "Frame" << QLineF(352, 10, 355, 10) << QPoint(352, 10)
                                           << QPoint(351, 10);
        QTest::newRow("frame right major") << "Frame" << QLineF(350, 30, 355, 30) << QPoint(350, 30)
                                           << QPoint(349, 30);
        QTest::newRow("frame top minor") << "Frame" << QLineF(12, 5, 12, 9) << QPoint(12, 9) << QPoint(12, 10);
        // Bottom ticks run from the edge inwards, so the larger y comes first, whereas the right
        // ticks above end at the edge.
        QTest::newRow("frame bottom minor") << "Frame" << QLineF(12, 205, 12, 201) << QPoint(12, 201)
                                            << QPoint(12, 200);
        QTest::newRow("frame bottom major") << "Frame" << QLineF(40, 205, 40, 199) << QPoint(40, 199)
                                            << QPoint(40, 198);
        // A major tick on an axis reaches one unit further on both sides than a minor one: 103 to
        // 109 against 104 to 108 here, and 177 to 185 against 178 to 184 on the vertical axis. The
        // "below" and "right" rows check the other end of the same line.
        QTest::newRow("axes major across") << "Axes" << QLineF(40, 103, 40, 109) << QPoint(40, 103)
                                           << QPoint(40, 102);
        QTest::newRow("axes major across, below") << "Axes" << QLineF(40, 103, 40, 109) << QPoint(40, 109)
                                                  << QPoint(40, 110);
        QTest::newRow("axes major down") << "Axes" << QLineF(177, 30, 185, 30) << QPoint(177, 30) << QPoint(176, 30);
        QTest::newRow("axes major down, right") << "Axes" << QLineF(177, 30, 185, 30) << QPoint(185, 30)
                                                << QPoint(186, 30);
        QTest::newRow("axes minor") << "Axes" << QLineF(12, 104, 12, 108) << QPoint(12, 108) << QPoint(12, 109);
        QTest::newRow("grid centre tick") << "Grid" << QLineF(178, 10, 184, 10) << QPoint(178, 10)
                                          << QPoint(177, 10);
    }

    void ticksSpanTheirUnits()
    {
        QFETCH(QString, style);
        QFETCH(QLineF, tick);
        QFETCH(QPoint, inked);
        QFETCH(QPoint, beyond);
        Frm_Principale &w = openConnected();
        chooseDisplay(w, {"Opt_" + style});
        // Only the green lines are searched, which leaves out traces of other colours. The
        // position in the list is not checked here.
        const Lines lines = ofColour(w.Pic_Ecran1->canvas().primitives(), kGreen);
        const ScopePrimitive want = L(tick.x1(), tick.y1(), tick.x2(), tick.y2());
        QVERIFY(std::find(lines.begin(), lines.end(), want) != lines.end());
        QCOMPARE(w.Pic_Ecran1->image().pixelColor(inked), kGreen);
        QCOMPARE(w.Pic_Ecran1->image().pixelColor(beyond), kBlack);
    }

    void stylesDrawOnlyTheirOwnLines_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<int>("lines");
        QTest::addColumn<QList<QPoint>>("blank");   // background in this style
        // Frame: 4 edges, 2 x (40 + 8) and 2 x (50 + 10) ticks; no centre line or tick.
        QTest::newRow("Frame") << "Frame" << 220 << QList<QPoint>{{180, 60}, {100, 105}, {181, 10}};
        // Axes: frame, 2 axes, 50 + 10 and 40 + 8 ticks; no division lines.
        QTest::newRow("Axes") << "Axes" << 114 << QList<QPoint>{{40, 60}, {100, 80}};
        // Grid: no major ticks (x 40 at y 103 is off its division line's tick span only
        // in Axes; in Grid the centre tick runs 104..108).
        QTest::newRow("Grid") << "Grid" << 110 << QList<QPoint>{{47, 103}, {47, 109}, {186, 30 + 1}};
    }

    void stylesDrawOnlyTheirOwnLines()
    {
        QFETCH(QString, style);
        QFETCH(int, lines);
        QFETCH(QList<QPoint>, blank);
        Frm_Principale &w = openConnected();
        // With all channels off there are no traces, so the total number of primitives is that of
        // the background alone.
        setChannels({0, 0, 0});
        chooseDisplay(w, {"Opt_" + style});
        QCOMPARE(int(w.Pic_Ecran1->canvas().primitives().size()), lines);
        // The points lie where another style would draw. For example (180, 60) is on the vertical
        // axis, which Frame lacks, and (40, 60) is on a division line, which Axes lacks.
        for (const QPoint &p : blank)
            QVERIFY2(w.Pic_Ecran1->image().pixelColor(p) == kBlack, qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
    }

    void whiteScreenHasBlackLines_data()
    {
        QTest::addColumn<bool>("white");
        QTest::addColumn<QColor>("back");
        QTest::addColumn<QColor>("line");
        QTest::newRow("black") << false << kBlack << kGreen;
        QTest::newRow("white") << true << kWhite << kBlack;
    }

    void whiteScreenHasBlackLines()
    {
        QFETCH(bool, white);
        QFETCH(QColor, back);
        QFETCH(QColor, line);
        Frm_Principale &w = openConnected();
        fillRamps();
        // Taken before the dialog changes anything, as the comparison below needs the colours from
        // before the switch.
        const std::array<QColor, 3> traces = {colour(0), colour(1), colour(2)};
        chooseDisplay(w, {white ? "Chk_WhiteScreen" : "!Chk_WhiteScreen", "Opt_Screen2"});
        for (const ScopeScreen *s : {w.Pic_Ecran1, w.Pic_Ecran2}) {
            QCOMPARE(s->backColor(), back);
            // (5, 100) is on the left edge of the frame. (100, 100) lies between the division
            // lines at x 75 and 110 and at y 80 and 105, so it shows the background.
            QCOMPARE(s->image().pixelColor(5, 100), line);
            QCOMPARE(s->image().pixelColor(100, 100), back);
        }
        // The trace colours do not follow the screen.
        for (int n = 0; n < 3; ++n)
            QCOMPARE(colour(n), traces[size_t(n)]);
        QVERIFY(!ofColour(w.Pic_Ecran1->canvas().primitives(), colour(0)).empty());
        // OK keeps White Screen in "Scope.dat".
        const QByteArray file = [&] {
            QFile f(dataFolder() + "Scope.dat");
            // A file that cannot be opened gives an empty array, which then fails the size check
            // below.
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        QCOMPARE(file.size(), 14);
        // The flag takes the last two of the 14 bytes: both 0xFF for white, both 0 for black. The
        // first twelve are not compared.
        QCOMPARE(file.mid(12), white ? QByteArray("\xFF\xFF") : QByteArray(2, '\0'));
    }

    // ---- the display options dialog ---------------------------------------------------------------

    void displayCancelRestoresTheOptionsAndRepaintsNothing_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Cancel") << false;
        QTest::newRow("close box") << true;
    }

    void displayCancelRestoresTheOptionsAndRepaintsNothing()
    {
        QFETCH(bool, closeBox);
        Frm_Principale &w = openConnected();
        fillRamps();
        w.AfficheCourbes();
        // Copies, not references: the canvas goes on living, and a reference would compare it with
        // itself afterwards.
        const Lines before1 = w.Pic_Ecran1->canvas().primitives();
        const QImage image1 = w.Pic_Ecran1->image();
        Frm_Display &d = display();
        const QStringList names = {"Opt_Screen1", "Opt_Screen2", "Chk_WhiteScreen", "Opt_Off",
                                   "Opt_Frame",   "Opt_Axes",    "Opt_Grid",        "Opt_ConnectDotsOff",
                                   "Opt_ConnectDotsOn", "Opt_Discret"};
        // Reads the buttons anew on each call, in the order of names, so the list before and the
        // list after can be compared position by position.
        auto values = [&] {
            QList<bool> v;
            for (const QString &n : names)
                v << d.findChild<QAbstractButton *>(n)->isChecked();
            return v;
        };
        const QList<bool> design = values();
        // The design values: one screen, black, Grid and connected dots, at positions 0, 6 and 8
        // of names.
        QCOMPARE(design, QList<bool>({true, false, false, false, false, false, true, false, true, false}));

        onModal([closeBox](QuorraForm &f) {
            // Changes one option in each group, so that a group left out of the restoring would
            // show up.
            auto &dd = static_cast<Frm_Display &>(f);
            dd.Opt_Screen2->setChecked(true);
            dd.Chk_WhiteScreen->setChecked(true);
            dd.Opt_Off->setChecked(true);
            dd.Opt_Discret->setChecked(true);
            if (!closeBox)
                dd.Cmd_Cancel->click();
        });
        w.Cmd_DisplayMenu->click();

        QCOMPARE(values(), design);
        QVERIFY(!d.isVisible());
        // Leaving the dialog only hides it. The same object stays loaded, and its buttons remain
        // the place where the display options are kept.
        QCOMPARE(Frm_Display::ifLoaded(), &d);
        QVERIFY(w.Pic_Ecran1->canvas().primitives() == before1);
        QCOMPARE(w.Pic_Ecran1->image(), image1);
        // Nothing has been confirmed yet, so the file must not exist. It appears only after the OK
        // further down.
        QVERIFY(!QFile::exists(dataFolder() + "Scope.dat"));

        // The next opening starts from the restored values; OK there applies them.
        onModal([](QuorraForm &f) {
            auto &dd = static_cast<Frm_Display &>(f);
            QVERIFY(dd.Opt_Grid->isChecked());
            dd.Opt_ConnectDotsOff->setChecked(true);
            dd.Cmd_Ok->click();
        });
        w.Cmd_DisplayMenu->click();
        // With Connect Dots off the trace consists of points, which shows that the OK both took
        // the option and repainted.
        QCOMPARE(ofColour(w.Pic_Ecran1->canvas().primitives(), colour(0)).front().kind, ScopePrimitive::Point);
        QVERIFY(QFile::exists(dataFolder() + "Scope.dat"));
        QVERIFY(boxes->boxes.isEmpty());
    }

    // ---- curves -----------------------------------------------------------------------------------

    void channelsGoToTheirScreens_data()
    {
        // On two screens channel 1 goes to the upper and channel 3 to the lower one. Channel 2
        // fills whichever is left: it is drawn below while channel 3 is off and moves up as soon
        // as channel 3 is shown.
        QTest::addColumn<QString>("shown");   // channels with a signal
        QTest::addColumn<QString>("upper");   // channels on screen 1
        QTest::addColumn<QString>("lower");   // channels on screen 2
        QTest::newRow("1") << "1" << "1" << "";
        QTest::newRow("2") << "2" << "" << "2";
        QTest::newRow("3") << "3" << "" << "3";
        QTest::newRow("1 2") << "12" << "1" << "2";
        QTest::newRow("1 3") << "13" << "1" << "3";
        QTest::newRow("2 3") << "23" << "2" << "3";
        QTest::newRow("1 2 3") << "123" << "12" << "3";
    }

    void channelsGoToTheirScreens()
    {
        QFETCH(QString, shown);
        QFETCH(QString, upper);
        QFETCH(QString, lower);
        Frm_Principale &w = openConnected();
        fillRamps();
        // Three distinct colours, so that each curve is found by its colour.
        scopeState().Couleur = {0x0000FF, 0x00FF00, 0xFF0000};
        std::array<int, 3> chosen{};
        for (int n = 0; n < 3; ++n)
            chosen[size_t(n)] = shown.contains(QChar('1' + n)) ? 5 : 0;
        // Index 5 stands for some signal; only its not being 0, "Off", matters here. The wide
        // range keeps all three ramps on the screen.
        setChannels(chosen, 16);
        chooseDisplay(w, {"Opt_Screen2"});
        for (int n = 0; n < 3; ++n) {
            const bool up = upper.contains(QChar('1' + n));
            const bool down = lower.contains(QChar('1' + n));
            QCOMPARE(w.ChEcran1[size_t(n)], up);
            QCOMPARE(w.ChEcran2[size_t(n)], down);
            // Connected dots draw one line for each sample, the first sample getting a vertical
            // one of its own at x 5. The plot's 350 units at 0.35 a sample make 1000 lines.
            QCOMPARE(ofColour(w.Pic_Ecran1->canvas().primitives(), colour(n)).size(), up ? size_t(1000) : size_t(0));
            QCOMPARE(ofColour(w.Pic_Ecran2->canvas().primitives(), colour(n)).size(), down ? size_t(1000) : size_t(0));
        }
        // One screen: every channel shown on the upper one.
        chooseDisplay(w, {"Opt_Screen1"});
        for (int n = 0; n < 3; ++n) {
            QCOMPARE(w.ChEcran1[size_t(n)], shown.contains(QChar('1' + n)));
            QVERIFY(!w.ChEcran2[size_t(n)]);
        }
        QVERIFY(allPixels(w.Pic_Ecran2->image(), kBlack));
        // "Off": no curve anywhere.
        chooseDisplay(w, {"Opt_Off", "Opt_Screen2"});
        // With "Off" the number of screens no longer matters: both flags of each channel are
        // cleared although two screens and signals are still chosen.
        for (int n = 0; n < 3; ++n)
            QVERIFY(!w.ChEcran1[size_t(n)] && !w.ChEcran2[size_t(n)]);
        QVERIFY(w.Pic_Ecran1->canvas().primitives().empty());
        QVERIFY(w.Pic_Ecran2->canvas().primitives().empty());
    }

    void valuesMapToTheScreen_data()
    {
        // The position is y = 105 - (value - offset) / range * 25. For 420 that is 105 - 4.1 * 25
        // = 2.5.
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("y");
        QTest::addColumn<bool>("upper");
        QTest::addColumn<bool>("lower");
        // Offset 10, range 100 a division.
        QTest::newRow("offset") << 10.0 << 105.0 << false << false;
        QTest::newRow("offset + 4 ranges") << 410.0 << 5.0 << false << false;
        QTest::newRow("offset - 4 ranges") << -390.0 << 205.0 << false << false;
        QTest::newRow("between 4 and 4.2 ranges") << 420.0 << 2.5 << false << false;
        QTest::newRow("at 4.2 ranges") << 430.0 << 0.0 << false << false;
        // Above, a value is followed up to y 0, 4.2 divisions from the centre and a little beyond
        // the frame. Only past that is it clamped and marked: 431 gives -0.25, drawn at 0. Below,
        // the limit is the frame itself, so -391 already sets the lower mark at 205.
        QTest::newRow("beyond 4.2 ranges") << 431.0 << 0.0 << true << false;
        QTest::newRow("below - 4 ranges") << -391.0 << 205.0 << false << true;
    }

    void valuesMapToTheScreen()
    {
        QFETCH(double, value);
        QFETCH(double, y);
        QFETCH(bool, upper);
        QFETCH(bool, lower);
        Frm_Principale &w = openConnected();
        setChannels({1, 0, 0}, 10, {"10", "0", "0"});
        fill(0, {value});
        // In this style a single sample leaves a single point at x 5, so the clamped position can
        // be read off directly.
        chooseDisplay(w, {"Opt_ConnectDotsOff"});
        const Lines dots = ofColour(w.Pic_Ecran1->canvas().primitives(), colour(0));
        QCOMPARE(dots.size(), size_t(1));
        QVERIFY2(dots[0] == P(5, y, colour(0)), qPrintable(describe(dots[0])));
        QCOMPARE(w.DepassementSuperieur[0], upper);
        QCOMPARE(w.DepassementInferieur[0], lower);
        // The marks come in pairs that occupy one state each: Vert shows while the channel is over
        // the screen and Gris while it is not, so both are checked in both cases.
        QCOMPARE(w.Pic_DepassementSuperieurVert->isVisible(), upper);
        QCOMPARE(w.Pic_DepassementSuperieurGris->isVisible(), !upper);
        QCOMPARE(w.Pic_DepassementInferieurVert->isVisible(), lower);
        QCOMPARE(w.Pic_DepassementInferieurGris->isVisible(), !lower);
        if (y == std::floor(y))   // a pixel only where the position is whole
            QCOMPARE(w.Pic_Ecran1->image().pixelColor(5, int(y)), colour(0));
    }

    void traceStylesDrawTheirPrimitives_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QList<QLineF>>("drawn");   // a point is a line of no length
        // Level 6: 22.4 units a sample. Samples at y -20 (clamped to 0), 80 and 130.
        const double x1 = 5 + 22.4;
        // At level 6 a sample takes 0.35 * 64 = 22.4 units, wide enough for each segment to be
        // named by its own coordinates.
        const double x2 = x1 + 22.4;
        QTest::newRow("Dots") << "Opt_ConnectDotsOff"
                              << QList<QLineF>{{5, 0, 5, 0}, {x1, 80, x1, 80}, {x2, 130, x2, 130}};
        // The first line goes from the first sample's unclamped position, -20, down to its clamped
        // one, 0. Later lines join the clamped positions, so three samples give three lines.
        QTest::newRow("Connected dots") << "Opt_ConnectDotsOn"
                                        << QList<QLineF>{{5, -20, 5, 0}, {5, 0, x1, 80}, {x1, 80, x2, 130}};
        // Each sample after the first adds a horizontal line at the old level and then a vertical
        // one to the new level. The first adds a line of no length at -20 and the vertical one to
        // 0, which makes six for three samples.
        QTest::newRow("Discret") << "Opt_Discret"
                                 << QList<QLineF>{{5, -20, 5, -20}, {5, -20, 5, 0}, {5, 0, x1, 0},
                                                  {x1, 0, x1, 80}, {x1, 80, x2, 80}, {x2, 80, x2, 130}};
    }

    void traceStylesDrawTheirPrimitives()
    {
        QFETCH(QString, style);
        QFETCH(QList<QLineF>, drawn);
        Frm_Principale &w = openConnected();
        setChannels({1, 0, 0}, 10);   // 100 a division: 4 units a sample of value 100
        // The mapping turned round: value = (105 - y) * 4. The samples are 500, 100 and -100,
        // which come out at y -20, 80 and 130.
        fill(0, {(105 + 20) * 4.0, (105 - 80) * 4.0, (105 - 130) * 4.0});
        ScopeState &st = scopeState();
        st.NiveauZoom = 6;
        // Level and factor are stored separately and must agree: the factor is 1 / 2^level, 1 / 64
        // for level 6. Setting the state directly skips the zoom button, which otherwise keeps the
        // two together.
        st.FacteurZoom = 1.0 / 64;
        chooseDisplay(w, {style});
        const Lines got = ofColour(w.Pic_Ecran1->canvas().primitives(), colour(0));
        QCOMPARE(got.size(), size_t(drawn.size()));
        const bool dots = style == QLatin1String("Opt_ConnectDotsOff");
        for (qsizetype i = 0; i < drawn.size(); ++i) {
            const QLineF &l = drawn[i];
            const ScopePrimitive want = dots ? P(l.x1(), l.y1(), colour(0)) : L(l.x1(), l.y1(), l.x2(), l.y2(), colour(0));
            QVERIFY2(got[size_t(i)] == want, qPrintable(describe(got[size_t(i)])));
        }
        // The mark stays set although the two later samples are on the screen: one sample beyond
        // the limit is enough.
        QVERIFY(w.DepassementSuperieur[0]);
    }

    void samplesAcrossTheScreenByLevel_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("drawn");
        // A sample that falls exactly on the right edge counts at level 1 (500 * 0.7 = 350, so 501
        // samples) but not at levels 0 and 3 (1000 * 0.35 and 125 * 2.8). The counts are therefore
        // given one by one and not by a common formula.
        QTest::newRow("level 0, full") << 0 << 0 << 1024 << 1000;
        QTest::newRow("level 1") << 1 << 0 << 1024 << 501;
        QTest::newRow("level 3") << 3 << 0 << 1024 << 125;
        QTest::newRow("level 6") << 6 << 0 << 1024 << 16;
        QTest::newRow("fewer samples than fit") << 0 << 0 << 10 << 10;
        // The buffer ends before the screen does: 1024 - 1000 = 24 samples remain from the start.
        QTest::newRow("start near the end") << 0 << 1000 << 1024 << 24;
        QTest::newRow("start at the count") << 0 << 10 << 10 << 0;
        QTest::newRow("start beyond the count") << 0 << 20 << 10 << 0;
    }

    void samplesAcrossTheScreenByLevel()
    {
        QFETCH(int, level);
        QFETCH(int, start);
        QFETCH(int, count);
        QFETCH(int, drawn);
        Frm_Principale &w = openConnected();
        setChannels({1, 0, 0}, 10);
        fill(0, std::vector<double>(size_t(count), 50.0));
        ScopeState &st = scopeState();
        st.NiveauZoom = qint16(level);
        st.FacteurZoom = 1.0 / (1 << level);
        // Start, level and factor are set before the dialog, since its OK is what paints with
        // them.
        st.DebutAffichage = qint16(start);
        chooseDisplay(w, {"Opt_ConnectDotsOff"});
        const Lines dots = ofColour(w.Pic_Ecran1->canvas().primitives(), colour(0));
        QCOMPARE(int(dots.size()), drawn);
        for (const ScopePrimitive &p : dots)
            QVERIFY(p.x1 <= 355.0f);
    }

    void noTimebaseKeepsTheScreensAndClearsTheFlags_data()
    {
        QTest::addColumn<QString>("timebase");
        QTest::newRow("empty") << "";
        QTest::newRow("0") << "0";
    }

    void noTimebaseKeepsTheScreensAndClearsTheFlags()
    {
        QFETCH(QString, timebase);
        Frm_Principale &w = openConnected();
        // The smallest range in the list, so that the sample of 1000 lies far beyond the upper
        // limit.
        setChannels({1, 0, 0}, 0);
        fill(0, {1000.0});   // far above: the upper mark turns red
        w.AfficheCourbes();
        QVERIFY(w.ChEcran1[0]);
        QVERIFY(w.Pic_DepassementSuperieurVert->isVisible());
        const Lines before = w.Pic_Ecran1->canvas().primitives();

        w.Txt_BaseDeTemps->setText(timebase);
        // The sample is moved back onto the screen. If the display were repainted, both the curve
        // and the mark would change, which makes the two checks below meaningful.
        scopeState().Echantillons[0][0] = 0;
        w.AfficheCourbes();

        QVERIFY(w.Pic_Ecran1->canvas().primitives() == before);
        // Without a timebase the channels are taken off both screens, but painting stops there:
        // the old curve and the old mark both stay as they were.
        QVERIFY(!w.ChEcran1[0] && !w.ChEcran2[0]);
        QVERIFY(w.Pic_DepassementSuperieurVert->isVisible());
    }

    void rangeWithoutANumberDrawsNothing()
    {
        Frm_Principale &w = openConnected();
        setChannels({1, 1, 0}, 10);
        fill(0, {10, 20});
        fill(1, {10, 20});
        // Index -1 leaves the list without a selection and its text empty, so there is no number
        // to scale by.
        Frm_Channel::instance().Cbo_RangeCh1->setCurrentIndex(-1);
        w.AfficheCourbes();
        // The channel is still assigned to the screen; only its curve is left out. Channel 2 is
        // not held up by it and draws its two samples.
        QVERIFY(w.ChEcran1[0]);
        QCOMPARE(ofColour(w.Pic_Ecran1->canvas().primitives(), colour(0)).size(), size_t(0));
        QCOMPARE(ofColour(w.Pic_Ecran1->canvas().primitives(), colour(1)).size(), size_t(2));
    }

    void overScreenMarksAreDrawnTriangles()
    {
        Frm_Principale &w = openConnected();
        const QImage up = w.Pic_DepassementSuperieurVert->pixmap().toImage();
        const QImage upHollow = w.Pic_DepassementSuperieurGris->pixmap().toImage();
        const QImage down = w.Pic_DepassementInferieurVert->pixmap().toImage();
        QCOMPARE(up.size(), QSize(16, 16));
        // Counts pixels of exactly one colour; the comparison yields 0 or 1, which is added up.
        auto count = [](const QImage &img, const QColor &c) {
            int k = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    k += img.pixelColor(x, y) == c;
            return k;
        };
        QVERIFY(count(up, QColor(255, 0, 0)) > 20);
        // The hollow mark has no red at all but as many black pixels as the red one: the two
        // differ in the fill, not in the outline.
        QCOMPARE(count(upHollow, QColor(255, 0, 0)), 0);
        QCOMPARE(count(upHollow, kBlack), count(up, kBlack));
        // The button face: white top-left edge, dark grey bottom-right edge.
        QCOMPARE(up.pixelColor(0, 0), kWhite);
        QCOMPARE(up.pixelColor(15, 15), QColor(128, 128, 128));
        // Upwards the tip is the narrow top row; downwards it is at the bottom.
        QCOMPARE(up.pixelColor(5, 2), QColor(192, 192, 192));
        QCOMPARE(up.pixelColor(5, 12), kBlack);
        QCOMPARE(down.pixelColor(5, 2), kBlack);
        QCOMPARE(down.pixelColor(5, 12), QColor(192, 192, 192));
        // At design the hollow ones show.
        QVERIFY(w.Pic_DepassementSuperieurGris->isVisibleTo(&w));
        QVERIFY(!w.Pic_DepassementSuperieurVert->isVisibleTo(&w));
    }

    // ---- channel boxes and range bars ---------------------------------------------------------------

    void channelBoxSwitchesOnlyTheDisplay()
    {
        Frm_Principale &w = openConnected();
        setChannels({1, 2, 0}, 16);
        fillRamps();
        w.AfficheCourbes();
        // Switching the cursor on fills its readouts at once, which gives the box something to
        // empty in the next step.
        w.Chk_T1->setChecked(true);
        QVERIFY(!w.Txt_Ch1T1->text().isEmpty());
        QCOMPARE(ofColour(w.Pic_Ecran1->canvas().primitives(), colour(0)).size(), size_t(1000));

        w.Chk_Ch1->setChecked(false);
        // Only the display of the channel goes off. The signal chosen in the channel dialog is
        // kept, which is why "Speed" comes back when the box is set again.
        QCOMPARE(w.Txt_NomSignalCh1->text(), QStringLiteral("Off"));
        QVERIFY(w.Txt_Ch1T1->text().isEmpty());
        QCOMPARE(w.Lbl_Ch1Off->frameShape(), QFrame::Box);
        QCOMPARE(w.Lbl_Ch1On->frameShape(), QFrame::NoFrame);
        QCOMPARE(ofColour(w.Pic_Ecran1->canvas().primitives(), colour(0)).size(), size_t(0));
        // Channel 2 must keep its full curve, showing that the repaint drops just the one channel.
        QCOMPARE(ofColour(w.Pic_Ecran1->canvas().primitives(), colour(1)).size(), size_t(1000));

        w.Chk_Ch1->setChecked(true);
        QCOMPARE(w.Txt_NomSignalCh1->text(), QStringLiteral("Speed"));
        QCOMPARE(w.Txt_Ch1T1->text(), QStringLiteral("486."));   // T1 at x 175: 170 / 0.35 = 485.7
        QCOMPARE(ofColour(w.Pic_Ecran1->canvas().primitives(), colour(0)).size(), size_t(1000));

        // A channel whose signal is "Off" cannot be switched on here: nothing happens.
        const Lines before = w.Pic_Ecran1->canvas().primitives();
        w.Chk_Ch3->setChecked(true);
        QCOMPARE(w.Txt_NomSignalCh3->text(), QStringLiteral("Off"));
        QVERIFY(w.Pic_Ecran1->canvas().primitives() == before);
        QVERIFY(boxes->boxes.isEmpty());
    }

    void rangeBarStepsTheRange()
    {
        Frm_Principale &w = openConnected();
        setChannels({1, 0, 0}, 10);
        fill(0, {100.0});
        w.Chk_V1->setChecked(true);
        // V1 starts at y 79 on the upper screen: (105 - 79) / 25 * 100 = 104.
        QCOMPARE(w.Txt_V1->text(), QStringLiteral("104."));

        w.Vsb_RangeCh1->setValue(11);   // the lower arrow: the next larger range

        QCOMPARE(Frm_Channel::instance().Cbo_RangeCh1->currentText(), QStringLiteral("200"));
        QCOMPARE(w.Txt_RangeCh1->text(), QStringLiteral("200"));
        // The value 100 at 200 a division is half a division: 105 - 12.5 = 92.5. A lone sample
        // that needs no clamping is drawn as a line of no length.
        QCOMPARE(ofColour(w.Pic_Ecran1->canvas().primitives(), colour(0)).front(), L(5, 92.5, 5, 92.5, colour(0)));
        // The cursor line has not moved, but it is read in the new range: 26 / 25 * 200 = 208.
        QCOMPARE(w.Txt_V1->text(), QStringLiteral("208."));

        // A channel that is off: neither its list nor a curve changes.
        w.Vsb_RangeCh2->setValue(3);
        // The bar itself moved to 3, yet the list keeps the index 10 from setChannels.
        QCOMPARE(Frm_Channel::instance().Cbo_RangeCh2->currentIndex(), 10);
        // Without a timebase neither.
        w.Txt_BaseDeTemps->clear();
        w.Vsb_RangeCh1->setValue(12);
        QCOMPARE(Frm_Channel::instance().Cbo_RangeCh1->currentIndex(), 11);
    }

    // ---- cursors ----------------------------------------------------------------------------------

    void verticalCursorReadsTheSampleUnderIt_data()
    {
        // The sample is start + (x - 5) / 0.35, rounded. For x 180 that is 500. For 12.875 it is
        // 22.5, rounded to the even 22, hence 1022. For 13.3 it is 23.7, so 1024, one past the
        // last index 1023, and the readouts stay as they were.
        QTest::addColumn<int>("start");
        QTest::addColumn<float>("x");
        QTest::addColumn<QString>("ch1");
        QTest::addColumn<QString>("ch3");
        QTest::newRow("left edge") << 0 << 5.0f << "0." << "20000.";
        QTest::newRow("centre") << 0 << 180.0f << "500." << "20500.";
        QTest::newRow("left of the plot") << 0 << 4.9f << "was" << "was";
        QTest::newRow("a half goes to even") << 1000 << 12.875f << "1022." << "21022.";
        QTest::newRow("beyond the buffer") << 1000 << 13.3f << "was" << "was";
    }

    void verticalCursorReadsTheSampleUnderIt()
    {
        QFETCH(int, start);
        QFETCH(float, x);
        QFETCH(QString, ch1);
        QFETCH(QString, ch3);
        Frm_Principale &w = openConnected();
        setChannels({1, 0, 1}, 16);
        fillRamps();
        scopeState().DebutAffichage = qint16(start);
        w.Chk_T1->setChecked(true);
        // Set after the cursor was switched on, because switching it on fills the readouts. "was"
        // then marks a box that the click left alone.
        w.Txt_Ch1T1->setText("was");
        w.Txt_Ch2T1->setText("was");
        w.Txt_Ch3T1->setText("was");

        // The click is made on screen 2 although one screen is chosen: a vertical cursor belongs
        // to both screens and its two lines move together.
        w.Pic_Ecran2_MouseDown(1, 0, x, 50);

        QCOMPARE(w.Txt_Ch1T1->text(), ch1);
        QCOMPARE(w.Txt_Ch2T1->text(), QStringLiteral("was"));   // no signal
        QCOMPARE(w.Txt_Ch3T1->text(), ch3);
        // The line follows the click on both screens, its label ends at it.
        QCOMPARE(w.Pic_Ecran1->overlayLine(w.Lin_CurseurT[0].line1).line, QLineF(x, 8, x, 202));
        QCOMPARE(w.Pic_Ecran2->overlayLine(w.Lin_CurseurT[0].line2).line, QLineF(x, 8, x, 202));
        const ScopeScreen::OverlayLabel label = w.Pic_Ecran1->overlayLabel(w.Lin_CurseurT[0].label);
        QCOMPARE(label.topLeft.x() + w.Pic_Ecran1->fontMetrics().horizontalAdvance("T1"), double(x));
    }

    void mouseOnTheScreenPlacesTheSelectedCursor()
    {
        Frm_Principale &w = openConnected();
        setChannels({1, 0, 0}, 16);
        fillRamps();
        // The click goes through the widget's own mouse event, not the handler, so the window is
        // shown first.
        w.show();
        // The check box turns a cursor on, the option button chooses which cursor a click moves.
        // Both are needed before a click has an effect.
        w.Chk_T2->setChecked(true);
        w.Opt_T2->setChecked(true);
        QTest::mouseClick(w.Pic_Ecran1, Qt::LeftButton, {}, QPoint(40, 60));
        QCOMPARE(w.cursorX(1), 40.0);
        // (40 - 5) / 0.35 = sample 100, whose value in the first ramp is 100.
        QCOMPARE(w.Txt_Ch1T2->text(), QStringLiteral("100."));
        // The label of T2 begins two units to the right of its line, while that of T1 ends at its
        // line, so the two stay apart when the cursors are close.
        QCOMPARE(w.Pic_Ecran1->overlayLabel(w.Lin_CurseurT[1].label).topLeft.x(), 42.0);
        // T1 stays where it was.
        QCOMPARE(w.cursorX(0), 175.0);
        // The label is drawn in red beside the line on the screen as shown.
        const QImage shown = w.Pic_Ecran1->rendered();
        // x 40 is also a green division line of the grid, so red here shows that the cursor is
        // drawn over the background.
        QCOMPARE(shown.pixelColor(40, 100), QColor(255, 0, 0));
    }

    void timeBetweenTheCursors_data()
    {
        QTest::addColumn<float>("t1");
        QTest::addColumn<float>("t2");
        QTest::addColumn<QString>("dt");
        // The time is (t2 - t1) / 35 * timebase: 36 / 35 * 1000 = 1028.571. The sign is kept, so
        // it turns negative when T2 is to the left of T1.
        QTest::newRow("at start") << 175.0f << 211.0f << "1028.571";
        QTest::newRow("swapped") << 211.0f << 175.0f << "-1028.571";
        QTest::newRow("one division") << 40.0f << 75.0f << "1000.";
    }

    void timeBetweenTheCursors()
    {
        QFETCH(float, t1);
        QFETCH(float, t2);
        QFETCH(QString, dt);
        Frm_Principale &w = openConnected();
        w.Txt_BaseDeTemps->setText("1000");
        w.Chk_T1->setChecked(true);
        w.Chk_T2->setChecked(true);
        w.Opt_T1->setChecked(true);
        w.Pic_Ecran1_MouseDown(1, 0, t1, 10);
        w.Opt_T2->setChecked(true);
        w.Pic_Ecran1_MouseDown(1, 0, t2, 10);
        QCOMPARE(w.Txt_dt->text(), dt);
        w.Chk_T2->setChecked(false);
        // A difference needs both cursors, so the box is emptied as soon as one of them goes off.
        QVERIFY(w.Txt_dt->text().isEmpty());
        QVERIFY(!w.Pic_Ecran1->overlayLine(w.Lin_CurseurT[1].line1).visible);
    }

    void verticalCursorOnScreenTwoOnlyWithTwoScreens()
    {
        Frm_Principale &w = openConnected();
        w.Chk_T1->setChecked(true);
        QVERIFY(w.Pic_Ecran1->overlayLine(w.Lin_CurseurT[0].line1).visible);
        QVERIFY(w.Pic_Ecran1->overlayLabel(w.Lin_CurseurT[0].label).visible);
        // The cursor keeps a line for each screen. The second one is hidden while there is one
        // screen and appears when the option changes, without the cursor being switched again.
        QVERIFY(!w.Pic_Ecran2->overlayLine(w.Lin_CurseurT[0].line2).visible);
        chooseDisplay(w, {"Opt_Screen2"});
        QVERIFY(w.Pic_Ecran2->overlayLine(w.Lin_CurseurT[0].line2).visible);
        QCOMPARE(w.Pic_Ecran2->rendered().pixelColor(175, 150), QColor(255, 0, 0));
    }

    void valueCursorsReadTheirChannel()
    {
        Frm_Principale &w = openConnected();
        setChannels({1, 1, 0}, 10);
        w.Chk_V1->setChecked(true);
        w.Chk_V2->setChecked(true);
        // On the upper screen V1 starts at y 79 and V2 at y 126. At 100 a division, 4 a unit, they
        // read 104 and -84, which makes the difference 188.
        QCOMPARE(w.Txt_V1->text(), QStringLiteral("104."));
        QCOMPARE(w.Txt_V2->text(), QStringLiteral("-84."));
        QCOMPARE(w.Txt_dV->text(), QStringLiteral("188."));
        const auto line = w.Pic_Ecran1->overlayLine(w.Lin_V[0].line[0]);
        QVERIFY(line.visible);
        QCOMPARE(line.line, QLineF(5, 79, 355, 79));
        // A value cursor takes the colour of the channel it is assigned to, unlike the vertical
        // cursors, which are red.
        QCOMPARE(line.color, colour(0));

        // Placed with the mouse: V2 at y 105 with offset 0 reads 0.
        w.Opt_V2->setChecked(true);
        w.Pic_Ecran1_MouseDown(1, 0, 100, 105);
        QCOMPARE(w.Txt_V2->text(), QStringLiteral("0."));
        QCOMPARE(w.Txt_dV->text(), QStringLiteral("104."));
        // The label stands on its line: its top is one text height above it.
        QCOMPARE(w.Pic_Ecran1->overlayLabel(w.Lin_V[1].label[0]).topLeft.y(),
                 105.0 - w.Pic_Ecran1->fontMetrics().height());

        // Assigned to different channels: no difference.
        onModal([](QuorraForm &f) {
            auto &d = static_cast<Frm_Cursor &>(f);
            d.Opt_V2Ch2->setChecked(true);
            d.Cmd_OK->click();
        });
        w.Cmd_Set->click();
        // Two channels may have different ranges and offsets, so a difference between them is not
        // given. It also stays empty when V2 is moved afterwards.
        QVERIFY(w.Txt_dV->text().isEmpty());
        QCOMPARE(w.Pic_Ecran1->overlayLine(w.Lin_V[1].line[0]).color, colour(1));
        w.Pic_Ecran1_MouseDown(1, 0, 100, 30);
        QVERIFY(w.Txt_dV->text().isEmpty());
        // y 30 in channel 2: (105 - 30) * 4 = 300.
        QCOMPARE(w.Txt_V2->text(), QStringLiteral("300."));
    }

    void valueCursorOfChannelThreeOnTheLowerScreen()
    {
        Frm_Principale &w = openConnected();
        setChannels({1, 1, 1}, 10);
        chooseDisplay(w, {"Opt_Screen2"});
        onModal([](QuorraForm &f) {
            auto &d = static_cast<Frm_Cursor &>(f);
            d.Opt_V1Ch3->setChecked(true);
            d.Cmd_OK->click();
        });
        w.Cmd_Set->click();
        w.Chk_V1->setChecked(true);
        QVERIFY(!w.Pic_Ecran1->overlayLine(w.Lin_V[0].line[0]).visible);
        QVERIFY(w.Pic_Ecran2->overlayLine(w.Lin_V[0].line[1]).visible);
        // On the lower screen V1 starts at y 71 and not at 79, so the readout is (105 - 71) * 4 =
        // 136.
        QCOMPARE(w.Txt_V1->text(), QStringLiteral("136."));   // y 71 on screen 2
        // A click on screen 1 moves the hidden line there and leaves the readout.
        w.Opt_V1->setChecked(true);
        w.Pic_Ecran1_MouseDown(1, 0, 100, 50);
        // cursorY takes the cursor and then the screen. Each value cursor has a separate height
        // for each screen, and a click changes only the one of the screen it was made on.
        QCOMPARE(w.cursorY(0, 0), 50.0);
        QCOMPARE(w.cursorY(0, 1), 71.0);
        QCOMPARE(w.Txt_V1->text(), QStringLiteral("136."));
        // Channel 3 on no screen: the readout is emptied (channel 1 or 2 would keep it).
        w.Txt_dV->setText("was");
        setChannels({1, 1, 0}, 10);
        QVERIFY(w.Txt_V1->text().isEmpty());
        QVERIFY(w.Txt_dV->text().isEmpty());
    }

    void valueCursorsMeasureOnTheScreenOfTheirChannel()
    {
        Frm_Principale &w = openConnected();
        // Two screens, channel 3 without a signal: channel 2 is drawn on the lower screen.
        setChannels({1, 1, 0}, 10);
        chooseDisplay(w, {"Opt_Screen2"});
        onModal([](QuorraForm &f) {
            auto &d = static_cast<Frm_Cursor &>(f);
            d.Opt_V1Ch2->setChecked(true);
            d.Opt_V2Ch2->setChecked(true);
            d.Cmd_OK->click();
        });
        w.Cmd_Set->click();
        w.Chk_V1->setChecked(true);
        w.Chk_V2->setChecked(true);
        // Between V1 at 71 and V2 at 126 on screen 2, not 79 and 126 on screen 1.
        QCOMPARE(w.Txt_dV->text(), QStringLiteral("220."));
        QCOMPARE(w.Txt_V1->text(), QStringLiteral("136."));
        // Runs the handler again with nothing changed: the result must still come from the lower
        // screen.
        w.Chk_V1_Click();
        QCOMPARE(w.Txt_dV->text(), QStringLiteral("220."));
        QVERIFY(w.Pic_Ecran2->overlayLine(w.Lin_V[1].line[1]).visible);
        QVERIFY(!w.Pic_Ecran1->overlayLine(w.Lin_V[1].line[0]).visible);

        // "Off": channel 2 is on no screen; its readouts keep their text, dV comes from
        // screen 1's lines.
        chooseDisplay(w, {"Opt_Off"});
        QVERIFY(!w.Pic_Ecran2->overlayLine(w.Lin_V[0].line[1]).visible);
        // The readout is kept from the last time channel 2 was on a screen, whereas the difference
        // is worked out anew from 79 and 126 on screen 1: 47 * 4 = 188.
        QCOMPARE(w.Txt_V1->text(), QStringLiteral("136."));
        QCOMPARE(w.Txt_dV->text(), QStringLiteral("188."));
    }

    void clickWithTheSelectedCursorOffChangesNothing()
    {
        Frm_Principale &w = openConnected();
        setChannels({1, 0, 0}, 10);
        // V1 is selected as the cursor to move but never switched on, and that alone must make the
        // clicks ineffective.
        w.Opt_V1->setChecked(true);
        w.Txt_V1->setText("was");
        for (int s = 0; s < 2; ++s) {
            if (s == 0)
                w.Pic_Ecran1_MouseDown(1, 0, 100, 50);
            else
                w.Pic_Ecran2_MouseDown(1, 0, 100, 50);
            // The starting heights, 79 on the upper and 71 on the lower screen.
            QCOMPARE(w.cursorY(0, 0), 79.0);
            QCOMPARE(w.cursorY(0, 1), 71.0);
            QCOMPARE(w.Txt_V1->text(), QStringLiteral("was"));
        }
        // Without a timebase a click does nothing at all.
        w.Chk_T1->setChecked(true);
        // This time the cursor is both on and selected, so the missing timebase is the only thing
        // that can stop the click.
        w.Opt_T1->setChecked(true);
        w.Txt_BaseDeTemps->clear();
        w.Pic_Ecran1_MouseDown(1, 0, 100, 50);
        QCOMPARE(w.cursorX(0), 175.0);
    }

    void cursorDialogCancelKeepsTheAssignment_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Cancel") << false;
        QTest::newRow("close box") << true;
    }

    void cursorDialogCancelKeepsTheAssignment()
    {
        QFETCH(bool, closeBox);
        Frm_Principale &w = openConnected();
        Frm_Cursor &d = Frm_Cursor::instance();
        QCOMPARE(d.windowTitle(), QStringLiteral(" Horizontal Cursors"));
        onModal([closeBox](QuorraForm &f) {
            auto &dd = static_cast<Frm_Cursor &>(f);
            dd.Opt_V1Ch2->setChecked(true);
            dd.Opt_V2Ch3->setChecked(true);
            // In the "close box" row the script ends here with the form still open, and the
            // responder in init closes it.
            if (!closeBox)
                dd.Cmd_Cancel->click();
        });
        w.Cmd_Set->click();
        // Both assignments are back on channel 1, and the dialog stays loaded, as it is the place
        // where they are kept.
        QVERIFY(d.Opt_V1Ch1->isChecked());
        QVERIFY(d.Opt_V2Ch1->isChecked());
        QCOMPARE(Frm_Cursor::ifLoaded(), &d);
        QVERIFY(!d.isVisible());
    }

    // ---- zoom and scrolling -----------------------------------------------------------------------

    void zoomCentresOnT1()
    {
        Frm_Principale &w = openConnected();
        setChannels({1, 0, 0}, 16);
        fillRamps();
        w.Txt_BaseDeTemps->setText("1000");
        w.Chk_T1->setChecked(true);
        w.Pic_Ecran1_MouseDown(1, 0, 180, 50);
        ScopeState &st = scopeState();

        w.Cmd_ZoomPlus->click();
        QCOMPARE(st.NiveauZoom, qint16(1));
        QCOMPARE(st.FacteurZoom, 0.5);
        // The new start is the old one plus 180 / 0.35, less half the new window of 500 samples: 0
        // + 514.29 - 250 = 264. The x is counted from the edge of the screen here, not from the
        // plot's margin at 5.
        QCOMPARE(st.DebutAffichage, qint16(264));
        QCOMPARE(st.LargeurFenetreZoom, qint16(500));
        QCOMPARE(w.Txt_BaseDeTemps->text(), QStringLiteral("500"));
        // The readout follows the samples now under T1: 175 units past the margin at 0.7 a
        // sample, 250 samples on from the new start.
        QCOMPARE(w.Txt_Ch1T1->text(), QStringLiteral("514."));
        const Lines curve = ofColour(w.Pic_Ecran1->canvas().primitives(), colour(0));
        QCOMPARE(curve.size(), size_t(501));
        // The last of the 501 samples is 264 + 500 = 764, drawn at 10000 a division.
        QCOMPARE(curve.back().y2, float(105 - (764 / 10000.0) * 25));

        w.Cmd_ZoomMoins->click();
        QCOMPARE(st.NiveauZoom, qint16(0));
        // Zooming out uses the same rule at the old scale: 264 + 180 / 0.7 - 500 = 21. One step in
        // and one step out therefore do not lead back to the start at 0.
        QCOMPARE(st.DebutAffichage, qint16(21));
        QCOMPARE(w.Txt_BaseDeTemps->text(), QStringLiteral("1000"));

        // T1 near the left edge: the start is clamped to 0.
        w.Pic_Ecran1_MouseDown(1, 0, 10, 50);
        w.Cmd_ZoomPlus->click();
        // 21 + 10 / 0.35 - 250 would be about -200, and a start below 0 would read in front of the
        // buffer.
        QCOMPARE(st.DebutAffichage, qint16(0));
        QVERIFY(boxes->boxes.isEmpty());
    }

    void zoomHalvesTheTimebaseWithinItsBounds()
    {
        Frm_Principale &w = openConnected();
        w.Txt_BaseDeTemps->setText("50");
        // Six halvings lead from 50 to 0.78125 at level 6, the highest. A further click changes
        // neither timebase nor level and shows no box, as the last check confirms.
        for (int i = 0; i < 7; ++i)   // the seventh is silent
            w.Cmd_ZoomPlus->click();
        QCOMPARE(w.Txt_BaseDeTemps->text(), QStringLiteral("0.78125"));
        QCOMPARE(scopeState().NiveauZoom, qint16(6));
        QCOMPARE(scopeState().FacteurZoom, 1.0 / 64);
        // The same at the other end: the seventh click finds level 0 and leaves the timebase at
        // 50.
        for (int i = 0; i < 7; ++i)
            w.Cmd_ZoomMoins->click();
        QCOMPARE(w.Txt_BaseDeTemps->text(), QStringLiteral("50"));
        QCOMPARE(scopeState().NiveauZoom, qint16(0));
        QCOMPARE(scopeState().FacteurZoom, 1.0);
        // Large timebases are written out in full.
        w.Txt_BaseDeTemps->setText("100000");
        w.Cmd_ZoomPlus->click();
        w.Cmd_ZoomMoins->click();
        // 100000 is halved and doubled again. The text must come back as digits, not in exponent
        // form.
        QCOMPARE(w.Txt_BaseDeTemps->text(), QStringLiteral("100000"));
        QVERIFY(boxes->boxes.isEmpty());
    }

    void zoomWithoutATimebaseSaysSo()
    {
        Frm_Principale &w = openConnected();
        w.Txt_BaseDeTemps->clear();
        w.Cmd_ZoomPlus->click();
        QCOMPARE(boxes->boxes.size(), 1);
        QCOMPARE(boxes->boxes[0].text, QStringLiteral("No timebase selected"));
        QCOMPARE(boxes->boxes[0].title, QStringLiteral("          Error"));
        QCOMPARE(boxes->boxes[0].buttons, MsgButtons::Ok);
        // The level is left alone too, so that level and timebase do not drift apart after the
        // message.
        QCOMPARE(scopeState().NiveauZoom, qint16(0));
        boxes->clear();
    }

    void scrollMovesTenSamplesWithinItsBounds_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("after");
        QTest::newRow("right at 990") << 990 << 1 << 1000;
        // A step that would pass the limit of 1000 is dropped as a whole and not shortened: 995
        // stays 995. The same holds at the lower end, where 5 does not become 0.
        QTest::newRow("right at 995") << 995 << 1 << 995;
        QTest::newRow("left at 10") << 10 << -1 << 0;
        QTest::newRow("left at 5") << 5 << -1 << 5;
    }

    void scrollMovesTenSamplesWithinItsBounds()
    {
        QFETCH(int, start);
        QFETCH(int, direction);
        QFETCH(int, after);
        Frm_Principale &w = openConnected();
        // Once changed the bar runs from -100 to 100; first a step right and back.
        w.Hsb_Scrolling->setValue(1);
        QCOMPARE(w.Hsb_Scrolling->minimum(), -100);
        // The bar has to be at 0 again before the step under test, as setting a slider to the
        // value it already has raises no change. For that reason the start is written only
        // afterwards.
        w.Hsb_Scrolling->setValue(0);
        scopeState().DebutAffichage = qint16(start);
        w.Hsb_Scrolling->setValue(direction);
        QCOMPARE(scopeState().DebutAffichage, qint16(after));
    }

    void firstScrollOnlyGoesRightAndCountsOnce()
    {
        Frm_Principale &w = openConnected();
        // Until its first change the bar has this design range, so it can go only to the right.
        QCOMPARE(w.Hsb_Scrolling->minimum(), 0);
        QCOMPARE(w.Hsb_Scrolling->maximum(), 32767);
        w.Hsb_Scrolling->triggerAction(QAbstractSlider::SliderSingleStepSub);   // nothing left of 0
        QCOMPARE(scopeState().DebutAffichage, qint16(0));
        // A drag far right: clamped into the new range, one step of ten.
        w.Hsb_Scrolling->setValue(5000);
        QCOMPARE(w.Hsb_Scrolling->value(), 100);
        // The distance does not count, only the direction: 5000 moves the start by ten samples,
        // and narrowing the range from within the change must not add a second step.
        QCOMPARE(scopeState().DebutAffichage, qint16(10));
        // The trough moves by one.
        w.Hsb_Scrolling->triggerAction(QAbstractSlider::SliderPageStepSub);
        // A page step is one, so a click in the trough equals a click on an arrow: 100 to 99, and
        // ten samples back.
        QCOMPARE(w.Hsb_Scrolling->value(), 99);
        QCOMPARE(scopeState().DebutAffichage, qint16(0));
    }

    void zoomAfterARightScrollStepsBack()
    {
        Frm_Principale &w = openConnected();
        w.Txt_BaseDeTemps->setText("1000");
        w.Chk_T1->setChecked(true);
        w.Pic_Ecran1_MouseDown(1, 0, 180, 50);
        // Leaves the bar at 1 and the start at 10, so that the zoom finds a bar that is not at
        // rest.
        w.Hsb_Scrolling->setValue(1);
        QCOMPARE(scopeState().DebutAffichage, qint16(10));
        w.Cmd_ZoomPlus->click();
        // 10 + 514.29 - 250 = 274, then the bar back to 0: ten samples back.
        QCOMPARE(w.Hsb_Scrolling->value(), 0);
        QCOMPARE(scopeState().DebutAffichage, qint16(264));
    }

    // ---- from the drive -----------------------------------------------------------------------------

    void transferredCurvesAreDrawn()
    {
        Frm_Principale &w = openConnected();
        // The simulated acquisition takes no time, so the data are ready as soon as the trigger is
        // sent.
        sim->scope().setAcquisitionMs(0);
        w.Cmd_Trigger->click();
        // The timer's handler is called directly, which spares the test from waiting for the
        // interval.
        w.Tim_SingleTrig_Timer();
        w.Cmd_Transfer->click();
        QCOMPARE(scopeState().NbEchantillons[2], qint16(1024));
        // Connected dots on one screen: 1000 lines a channel (some colours may coincide).
        std::set<QRgb> colours;
        // Channels may share a colour, and ofColour then returns the lines of both. Going through
        // the set counts such a group once, so the total is right either way.
        for (int n = 0; n < 3; ++n)
            colours.insert(colour(n).rgb());
        size_t traces = 0;
        for (QRgb c : colours)
            traces += ofColour(w.Pic_Ecran1->canvas().primitives(), QColor(c)).size();
        QCOMPARE(traces, size_t(3000));
        QVERIFY(boxes->boxes.isEmpty());
    }
};

// The class with Q_OBJECT is declared in this source file and not in a header, so the moc file has
// to be included after it.
QTEST_MAIN(TstScopeDisplay)
#include "tst_scopedisplay.moc"
