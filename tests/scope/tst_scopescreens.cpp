// The oscilloscope's screens as the user sees them, driven through the real window against
// the in-process drive simulator: the backgrounds and the display options dialog, the curves
// of the three channels on one or two screens, the over-screen marks, the channel boxes and
// range bars, and curves transferred from the drive. Screens are checked by the lines and
// points drawn into them and by pixels where a pixel is unambiguous.
#include "ScopeDisplayFixture.h"

using namespace quorra;
using namespace quorra::test;

// The tests put a known state into the real window, its dialogs and the shared scope state,
// trigger a redraw and compare the canvas's list of lines and points with computed ones. Most
// share one geometry: a frame from (5, 5) to (355, 205), split into 10 by 8 divisions of 35 by 25
// units, with offset level at y 105 and 0.35 units between samples at zoom level 0. Channels are
// told apart by trace colour, so a test that counts one channel's lines needs colours that differ.
// State is set first and drawn second, either by a direct call or by accepting the display dialog.
class TstScopeScreens : public QObject, public ScopeDisplayFixture {
    Q_OBJECT

private slots:
    // Qt Test finds these three slots by name: this one runs once before the first test, the next
    // two around every test function and every data row. A row therefore cannot rely on what the
    // row before it left on the screens.
    void initTestCase() { setUpTestCase(); }
    void init() { setUpDisplayTest(); }
    void cleanup() { tearDownDisplayTest(); }

    // ---- backgrounds ------------------------------------------------------------------------------

    void gridDrawsItsLinesInOrderOnBothScreens()
    {
        // The option is set on the dialog object itself, without opening it, because the grid
        // routine reads the buttons when it is called. The pattern is then drawn directly, so only
        // the background is under test here.
        Frm_Principale &w = openConnected();
        display().Opt_Screen2->setChecked(true);
        w.EcranGrid();
        const Lines expected = expectedGrid();
        QCOMPARE(expected.size(), size_t(110));
        for (const ScopeCanvas *s : {&w.Pic_Ecran1->canvas(), &w.Pic_Ecran2->canvas()}) {
            const Lines &got = s->primitives();
            QCOMPARE(got.size(), expected.size());
            // Compared index by index, so a line drawn in the wrong order fails even when the
            // resulting picture is the same. The message gives the index and the line that was
            // found.
            for (size_t i = 0; i < got.size(); ++i)
                QVERIFY2(got[i] == expected[i], qPrintable(QString::number(i) + ": " + describe(got[i])));
            const QImage &img = s->image();
            QCOMPARE(img.pixelColor(5, 5), kGreen);
            QCOMPARE(img.pixelColor(355, 205), kGreen);
            QCOMPARE(img.pixelColor(40, 150), kGreen);   // a division line
            QCOMPARE(img.pixelColor(41, 150), kBlack);
            QCOMPARE(img.pixelColor(12, 104), kGreen);   // a small tick on the centre line
            QCOMPARE(img.pixelColor(12, 103), kBlack);
        }

        // One screen: the pattern on the upper screen only, the lower one all background.
        display().Opt_Screen1->setChecked(true);
        // The second call must replace the first pattern, not add to it: the upper list is again
        // 110 entries long, not 220, and the lower list, filled a moment ago, becomes empty.
        w.EcranGrid();
        QCOMPARE(w.Pic_Ecran1->canvas().primitives().size(), size_t(110));
        QVERIFY(w.Pic_Ecran2->canvas().primitives().empty());
        QVERIFY(allPixels(w.Pic_Ecran2->image(), kBlack));

        // "Off": both cleared.
        w.EcranOff();
        // An empty list alone would not prove a cleared screen, since the image is kept as well;
        // both are checked here and for the unused lower screen above.
        QVERIFY(w.Pic_Ecran1->canvas().primitives().empty());
        QVERIFY(allPixels(w.Pic_Ecran1->image(), kBlack));
        QVERIFY(allPixels(w.Pic_Ecran2->image(), kBlack));
    }

    // Each row pairs a tick's exact line with its last inked pixel and the neighbour just past it.
    // Ticks are not symmetric: on the left a minor one runs 5 to 9, on the right 352 to 355, and a
    // major axis tick runs from y 103 to 109 about the centre line at 105, two units above it and
    // four below.
    void ticksSpanTheirUnits_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QLineF>("tick");     // a line that must be in the list
        QTest::addColumn<QPoint>("inked");    // its far end, drawn
        QTest::addColumn<QPoint>("beyond");   // one unit further, background
        // Minor ticks down a side are 5 units apart, so the first is at y 5 + 5 = 10; major ones
        // are a division of 25 apart, the first at y 30. Across, the steps are 7 and 35, giving x
        // 12 and x 40.
        QTest::newRow("frame left minor") << "Frame" << QLineF(5, 10, 9, 10) << QPoint(9, 10) << QPoint(10, 10);
        QTest::newRow("frame left major") << "Frame" << QLineF(5, 30, 11, 30) << QPoint(11, 30) << QPoint(12, 30);
        QTest::newRow("frame right minor") << "Frame" << QLineF(352, 10, 355, 10) << QPoint(352, 10)
                                           << QPoint(351, 10);
        QTest::newRow("frame right major") << "Frame" << QLineF(350, 30, 355, 30) << QPoint(350, 30)
                                           << QPoint(349, 30);
        QTest::newRow("frame top minor") << "Frame" << QLineF(12, 5, 12, 9) << QPoint(12, 9) << QPoint(12, 10);
        QTest::newRow("frame bottom minor") << "Frame" << QLineF(12, 205, 12, 201) << QPoint(12, 201)
                                            << QPoint(12, 200);
        QTest::newRow("frame bottom major") << "Frame" << QLineF(40, 205, 40, 199) << QPoint(40, 199)
                                            << QPoint(40, 198);
        QTest::newRow("axes major across") << "Axes" << QLineF(40, 103, 40, 109) << QPoint(40, 103)
                                           << QPoint(40, 102);
        QTest::newRow("axes major across, below") << "Axes" << QLineF(40, 103, 40, 109) << QPoint(40, 109)
                                                  << QPoint(40, 110);
        QTest::newRow("axes major down") << "Axes" << QLineF(177, 30, 185, 30) << QPoint(177, 30) << QPoint(176, 30);
        QTest::newRow("axes major down, right") << "Axes" << QLineF(177, 30, 185, 30) << QPoint(185, 30)
                                                << QPoint(186, 30);
        QTest::newRow("axes minor") << "Axes" << QLineF(12, 104, 12, 108) << QPoint(12, 108) << QPoint(12, 109);
        // The vertical centre line is at x 180, and the small tick reaches two units to its left
        // and four to its right, the same uneven split as on the horizontal centre line.
        QTest::newRow("grid centre tick") << "Grid" << QLineF(178, 10, 184, 10) << QPoint(178, 10)
                                          << QPoint(177, 10);
    }

    // The list proves the line was requested with the right ends; the two pixels prove that its
    // end point is inked and that nothing runs past it. A line painted one pixel short or long
    // would pass the first check and fail the second.
    void ticksSpanTheirUnits()
    {
        QFETCH(QString, style);
        QFETCH(QLineF, tick);
        QFETCH(QPoint, inked);
        QFETCH(QPoint, beyond);
        Frm_Principale &w = openConnected();
        chooseDisplay(w, {"Opt_" + style});
        // Only the green background lines are searched, so a curve on the screen cannot be taken
        // for a tick.
        const Lines lines = ofColour(w.Pic_Ecran1->canvas().primitives(), kGreen);
        const ScopePrimitive want = L(tick.x1(), tick.y1(), tick.x2(), tick.y2());
        QVERIFY(std::find(lines.begin(), lines.end(), want) != lines.end());
        QCOMPARE(w.Pic_Ecran1->image().pixelColor(inked), kGreen);
        QCOMPARE(w.Pic_Ecran1->image().pixelColor(beyond), kBlack);
    }

    // The totals catch an extra or missing line, and the blank pixels show that the characteristic
    // lines of the other styles are absent. Frame gives 4 + 96 + 120 = 220 and Axes 4 + 2 + 60 +
    // 48 = 114.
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
        // All three channels are switched off first, because curve lines go into the same list and
        // would spoil the totals.
        setChannels({0, 0, 0});
        chooseDisplay(w, {"Opt_" + style});
        QCOMPARE(int(w.Pic_Ecran1->canvas().primitives().size()), lines);
        for (const QPoint &p : blank)
            QVERIFY2(w.Pic_Ecran1->image().pixelColor(p) == kBlack, qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
    }

    // Switching the background must change the shade a trace is drawn in, but never the colour the
    // user chose. The rows hold the expected shades; the pale yellow, for instance, goes from
    // (255, 255, 128) to (152, 152, 76), which keeps the proportion between its parts.
    void whiteScreenHasBlackLines_data()
    {
        QTest::addColumn<bool>("white");
        QTest::addColumn<QColor>("back");
        QTest::addColumn<QColor>("line");
        QTest::addColumn<QList<QColor>>("drawn");   // the default trace colours as drawn
        QTest::newRow("black") << false << kBlack << kGreen
                               << QList<QColor>{QColor(255, 255, 128), QColor(255, 255, 255), QColor(255, 128, 255)};
        // Too light for white: a darker shade of the same hue; channel 3's pink is kept.
        QTest::newRow("white") << true << kWhite << kBlack
                               << QList<QColor>{QColor(152, 152, 76), QColor(148, 148, 148), QColor(255, 128, 255)};
    }

    void whiteScreenHasBlackLines()
    {
        QFETCH(bool, white);
        QFETCH(QColor, back);
        QFETCH(QColor, line);
        QFETCH(QList<QColor>, drawn);
        Frm_Principale &w = openConnected();
        setChannels({1, 2, 3}, 16);
        fillRamps();
        const std::array<QColor, 3> traces = {colour(0), colour(1), colour(2)};
        // The expected shades are derived from these default colours, so the defaults are checked
        // first; if one changes, the test stops here instead of failing later on a shade.
        QCOMPARE(traces[0], QColor(255, 255, 128));
        QCOMPARE(traces[1], QColor(255, 255, 255));
        QCOMPARE(traces[2], QColor(255, 128, 255));
        w.Chk_V1->setChecked(true);   // on channel 1
        // A leading exclamation mark clears the named box instead of ticking it. Two screens are
        // chosen so that both have to take the new background.
        chooseDisplay(w, {white ? "Chk_WhiteScreen" : "!Chk_WhiteScreen", "Opt_Screen2"});
        for (const ScopeScreen *s : {w.Pic_Ecran1, w.Pic_Ecran2}) {
            QCOMPARE(s->backColor(), back);
            // (5, 100) lies on the left edge of the frame. (100, 100) falls between the division
            // lines at x 75 and 110 and at y 80 and 105, so it shows plain background.
            QCOMPARE(s->image().pixelColor(5, 100), line);
            QCOMPARE(s->image().pixelColor(100, 100), back);
        }
        // The colours chosen do not follow the screen; the curves (channels 1 and 2 above,
        // 3 below) and the value cursor are drawn in the shade the screen needs.
        for (int n = 0; n < 3; ++n)
            QCOMPARE(colour(n), traces[size_t(n)]);
        const Lines upper = w.Pic_Ecran1->canvas().primitives();
        QCOMPARE(int(ofColour(upper, drawn[0]).size()), 1000);
        QCOMPARE(int(ofColour(upper, drawn[1]).size()), 1000);
        QCOMPARE(int(ofColour(w.Pic_Ecran2->canvas().primitives(), drawn[2]).size()), 1000);
        // The value cursor is an overlay with its own line and label, not part of the primitive
        // list, so its colour is checked separately. The legend swatch, by contrast, keeps the
        // chosen colour on either background.
        QCOMPARE(w.Pic_Ecran1->overlayLine(w.Lin_V[0].line[0]).color, drawn[0]);
        QCOMPARE(w.Pic_Ecran1->overlayLabel(w.Lin_V[0].label[0]).color, drawn[0]);
        QCOMPARE(w.legendSwatch(0)->palette().color(QPalette::Window), traces[0]);
        // OK keeps White Screen in "Scope.dat", and the colours as chosen.
        const QByteArray file = [&] {
            QFile f(dataFolder() + "Scope.dat");
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        // Three colours of four bytes and a two-byte flag: 3 x 4 + 2 = 14.
        QCOMPARE(file.size(), 14);
        // A colour is stored as red, green, blue and a zero byte, so FF FF 80 00 is (255, 255,
        // 128). The bytes are the same in both rows, which shows that the darker drawing shade
        // never reaches the file.
        QCOMPARE(file.left(12), QByteArray("\xFF\xFF\x80\x00\xFF\xFF\xFF\x00\xFF\x80\xFF\x00", 12));
        // The flag takes two bytes with all bits set when White Screen is ticked, and two zero
        // bytes when it is not.
        QCOMPARE(file.mid(12), white ? QByteArray("\xFF\xFF") : QByteArray(2, '\0'));
    }

    // ---- the display options dialog ---------------------------------------------------------------

    void displayCancelRestoresTheOptionsAndRepaintsNothing_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Cancel") << false;
        QTest::newRow("close box") << true;
    }

    // Cancel and the close box must have the same effect: options back to their former values,
    // both the drawing list and the image of the upper screen untouched, and no settings file
    // written. The test then opens the dialog again to show that it still works after being
    // dismissed.
    void displayCancelRestoresTheOptionsAndRepaintsNothing()
    {
        QFETCH(bool, closeBox);
        Frm_Principale &w = openConnected();
        fillRamps();
        w.AfficheCourbes();
        // These are copies, not references, so that a repaint would show up as a difference below.
        const Lines before1 = w.Pic_Ecran1->canvas().primitives();
        const QImage image1 = w.Pic_Ecran1->image();
        Frm_Display &d = display();
        const QStringList names = {"Opt_Screen1", "Opt_Screen2", "Chk_WhiteScreen", "Opt_Off",
                                   "Opt_Frame",   "Opt_Axes",    "Opt_Grid",        "Opt_ConnectDotsOff",
                                   "Opt_ConnectDotsOn", "Opt_Discret"};
        // Reads the live buttons in the order of the names, so the same call gives comparable
        // lists before and after the dialog.
        auto values = [&] {
            QList<bool> v;
            for (const QString &n : names)
                v << d.findChild<QAbstractButton *>(n)->isChecked();
            return v;
        };
        const QList<bool> design = values();
        // The starting values are one screen, black background, Grid and connected dots. The
        // handler below changes every one of these groups, so a group that was not restored would
        // be noticed.
        QCOMPARE(design, QList<bool>({true, false, false, false, false, false, true, false, true, false}));

        // The handler has to be installed before the click, because it does its work while the
        // dialog opened by that click is up.
        onModal([closeBox](QuorraForm &f) {
            auto &dd = static_cast<Frm_Display &>(f);
            dd.Opt_Screen2->setChecked(true);
            dd.Chk_WhiteScreen->setChecked(true);
            dd.Opt_Off->setChecked(true);
            dd.Opt_Discret->setChecked(true);
            // In the close box row no button is pressed, and the dialog is left to be closed
            // without Cancel.
            if (!closeBox)
                dd.Cmd_Cancel->click();
        });
        w.Cmd_DisplayMenu->click();

        QCOMPARE(values(), design);
        QVERIFY(!d.isVisible());
        // Dismissing the dialog hides it but keeps the same object, so the reference taken earlier
        // stays valid and the restored values are there for the next opening.
        QCOMPARE(Frm_Display::ifLoaded(), &d);
        QVERIFY(w.Pic_Ecran1->canvas().primitives() == before1);
        QCOMPARE(w.Pic_Ecran1->image(), image1);
        QVERIFY(!QFile::exists(dataFolder() + "Scope.dat"));

        // The next opening starts from the restored values; OK there applies them.
        onModal([](QuorraForm &f) {
            auto &dd = static_cast<Frm_Display &>(f);
            QVERIFY(dd.Opt_Grid->isChecked());
            dd.Opt_ConnectDotsOff->setChecked(true);
            dd.Cmd_Ok->click();
        });
        w.Cmd_DisplayMenu->click();
        // The first primitive of channel 1 is now a point, not a line, which shows that OK both
        // took the new trace style and redrew the curve.
        QCOMPARE(ofColour(w.Pic_Ecran1->canvas().primitives(), colour(0)).front().kind, ScopePrimitive::Point);
        QVERIFY(QFile::exists(dataFolder() + "Scope.dat"));
        QVERIFY(boxes->boxes.isEmpty());
    }

    // ---- curves -----------------------------------------------------------------------------------

    void channelsGoToTheirScreens_data()
    {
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
        // A selection of 0 means the channel is off; any signal would do for the others, since
        // only their presence decides the screen.
        for (int n = 0; n < 3; ++n)
            chosen[size_t(n)] = shown.contains(QChar('1' + n)) ? 5 : 0;
        setChannels(chosen, 16);
        chooseDisplay(w, {"Opt_Screen2"});
        for (int n = 0; n < 3; ++n) {
            const bool up = upper.contains(QChar('1' + n));
            const bool down = lower.contains(QChar('1' + n));
            QCOMPARE(w.ChEcran1[size_t(n)], up);
            QCOMPARE(w.ChEcran2[size_t(n)], down);
            // A full curve of connected dots at level 0 is 1000 lines, 350 units / 0.35. Counting
            // by colour on both screens also proves that a channel is not drawn twice.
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
        for (int n = 0; n < 3; ++n)
            QVERIFY(!w.ChEcran1[size_t(n)] && !w.ChEcran2[size_t(n)]);
        QVERIFY(w.Pic_Ecran1->canvas().primitives().empty());
        QVERIFY(w.Pic_Ecran2->canvas().primitives().empty());
    }

    // The height is 105 - (value - 10) / 100 x 25, so 420 gives 105 - 102.5 = 2.5. Above the frame
    // there are five spare units, hence the upper flag is raised only past 4.2 ranges: 430 lands
    // exactly on 0, while 431 would be -0.25 and is clamped to 0. Below there is no such room:
    // -391 would be 205.25, is clamped to 205 and raises the lower flag.
    void valuesMapToTheScreen_data()
    {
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
        // Dots turn the single sample into a single point, so its position can be read without the
        // lines that join samples.
        chooseDisplay(w, {"Opt_ConnectDotsOff"});
        const Lines dots = ofColour(w.Pic_Ecran1->canvas().primitives(), colour(0));
        QCOMPARE(dots.size(), size_t(1));
        QVERIFY2(dots[0] == P(5, y, colour(0)), qPrintable(describe(dots[0])));
        QCOMPARE(w.DepassementSuperieur[0], upper);
        QCOMPARE(w.DepassementInferieur[0], lower);
        // In each pair exactly one picture shows: the filled mark when the curve leaves the screen
        // on that side, the hollow one otherwise. The filled mark is painted red, whatever its
        // name suggests.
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
        const double x2 = x1 + 22.4;
        QTest::newRow("Dots") << "Opt_ConnectDotsOff"
                              << QList<QLineF>{{5, 0, 5, 0}, {x1, 80, x1, 80}, {x2, 130, x2, 130}};
        // The first line starts at the unclamped height -20 and ends at the clamped 0, both at x
        // 5; every later line starts where the one before it ended. Three samples therefore give
        // three lines.
        QTest::newRow("Connected dots") << "Opt_ConnectDotsOn"
                                        << QList<QLineF>{{5, -20, 5, 0}, {5, 0, x1, 80}, {x1, 80, x2, 130}};
        // A sample gives two lines, a horizontal one at the previous height and then a vertical
        // one to its own, so three samples give six. For the first sample the horizontal one has
        // no length and sits at the unclamped -20.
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
        // Turns wanted heights into values, at 100 / 25 = 4 per unit: y -20 needs 125 x 4 = 500, y
        // 80 needs 100 and y 130 needs -100.
        fill(0, {(105 + 20) * 4.0, (105 - 80) * 4.0, (105 - 130) * 4.0});
        ScopeState &st = scopeState();
        st.NiveauZoom = 6;
        // The level and the factor are separate fields and have to agree: the factor is 1 /
        // 2^level, here 1 / 64.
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
        QVERIFY(w.DepassementSuperieur[0]);
    }

    // The count is limited by the width, by the samples stored and by the start position. At level
    // 6, 350 / 22.4 = 15.6, so samples 0 to 15 fit, which is 16. At level 1 the sample landing on
    // the right edge counts, 500 + 1; at levels 0 and 3 it does not, giving 1000 and 125. Starting
    // at 1000 of 1024 leaves 24, and starting at or past the count leaves none.
    void samplesAcrossTheScreenByLevel_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("drawn");
        QTest::newRow("level 0, full") << 0 << 0 << 1024 << 1000;
        QTest::newRow("level 1") << 1 << 0 << 1024 << 501;
        QTest::newRow("level 3") << 3 << 0 << 1024 << 125;
        QTest::newRow("level 6") << 6 << 0 << 1024 << 16;
        QTest::newRow("fewer samples than fit") << 0 << 0 << 10 << 10;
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
        // A constant value keeps every point at one height inside the frame, so only the
        // horizontal limits decide the count.
        fill(0, std::vector<double>(size_t(count), 50.0));
        ScopeState &st = scopeState();
        st.NiveauZoom = qint16(level);
        st.FacteurZoom = 1.0 / (1 << level);
        st.DebutAffichage = qint16(start);
        chooseDisplay(w, {"Opt_ConnectDotsOff"});
        const Lines dots = ofColour(w.Pic_Ecran1->canvas().primitives(), colour(0));
        QCOMPARE(int(dots.size()), drawn);
        // No point may be placed to the right of the frame's edge, whatever the level.
        for (const ScopePrimitive &p : dots)
            QVERIFY(p.x1 <= 355.0f);
    }

    void noTimebaseKeepsTheScreensAndClearsTheFlags_data()
    {
        QTest::addColumn<QString>("timebase");
        QTest::newRow("empty") << "";
        QTest::newRow("0") << "0";
    }

    // Without a usable timebase the redraw stops early: the old curve and the over-screen mark
    // stay as they were, but the flags telling which channel is on which screen are cleared all
    // the same.
    void noTimebaseKeepsTheScreensAndClearsTheFlags()
    {
        QFETCH(QString, timebase);
        Frm_Principale &w = openConnected();
        setChannels({1, 0, 0}, 0);
        fill(0, {1000.0});   // far above: the upper mark turns red
        w.AfficheCourbes();
        QVERIFY(w.ChEcran1[0]);
        QVERIFY(w.Pic_DepassementSuperieurVert->isVisible());
        const Lines before = w.Pic_Ecran1->canvas().primitives();

        w.Txt_BaseDeTemps->setText(timebase);
        // The sample moves from far above the screen to zero, so a redraw that did happen would
        // change both the curve and the mark, and the checks below would notice.
        scopeState().Echantillons[0][0] = 0;
        w.AfficheCourbes();

        QVERIFY(w.Pic_Ecran1->canvas().primitives() == before);
        QVERIFY(!w.ChEcran1[0] && !w.ChEcran2[0]);
        QVERIFY(w.Pic_DepassementSuperieurVert->isVisible());
    }

    // A range that is not a number must not stop the other channels. Channel 1 keeps its place on
    // the screen but gives no line, while channel 2 still draws one line for each of its two
    // samples.
    void rangeWithoutANumberDrawsNothing()
    {
        Frm_Principale &w = openConnected();
        setChannels({1, 1, 0}, 10);
        fill(0, {10, 20});
        fill(1, {10, 20});
        // Index -1 leaves the list without a selection, so its text is empty.
        Frm_Channel::instance().Cbo_RangeCh1->setCurrentIndex(-1);
        w.AfficheCourbes();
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
        // Counts the pixels of exactly one colour; a match adds one because the comparison
        // converts to 1.
        auto count = [](const QImage &img, const QColor &c) {
            int k = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    k += img.pixelColor(x, y) == c;
            return k;
        };
        QVERIFY(count(up, QColor(255, 0, 0)) > 20);
        QCOMPARE(count(upHollow, QColor(255, 0, 0)), 0);
        // The same number of black pixels in both means they share the outline and differ in the
        // filling.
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
        w.Chk_T1->setChecked(true);
        QVERIFY(!w.Txt_Ch1T1->text().isEmpty());
        QCOMPARE(ofColour(w.Pic_Ecran1->canvas().primitives(), colour(0)).size(), size_t(1000));

        w.Chk_Ch1->setChecked(false);
        QCOMPARE(w.Txt_NomSignalCh1->text(), QStringLiteral("Off"));
        QVERIFY(w.Txt_Ch1T1->text().isEmpty());
        // The label of the current state is the one with a box around it; the other has no frame.
        QCOMPARE(w.Lbl_Ch1Off->frameShape(), QFrame::Box);
        QCOMPARE(w.Lbl_Ch1On->frameShape(), QFrame::NoFrame);
        QCOMPARE(ofColour(w.Pic_Ecran1->canvas().primitives(), colour(0)).size(), size_t(0));
        // The other channel's curve has to survive the redraw that removes this one.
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

    // Moving the bar selects the entry of the same number in the channel's range list, and the
    // curve and the cursor reading follow from there.
    void rangeBarStepsTheRange()
    {
        Frm_Principale &w = openConnected();
        setChannels({1, 0, 0}, 10);
        fill(0, {100.0});
        w.Chk_V1->setChecked(true);
        // The reading of 104 puts the cursor 26 units above the centre, at 25 units to a range of
        // 100. It stays in place when the range doubles, so the reading below doubles too: 26 / 25
        // x 200 = 208.
        QCOMPARE(w.Txt_V1->text(), QStringLiteral("104."));

        w.Vsb_RangeCh1->setValue(11);   // the lower arrow: the next larger range

        QCOMPARE(Frm_Channel::instance().Cbo_RangeCh1->currentText(), QStringLiteral("200"));
        QCOMPARE(w.Txt_RangeCh1->text(), QStringLiteral("200"));
        // The value 100 at 200 a division is half a division, 12.5 units, above 105. With a single
        // sample inside the screen, the connecting line starts and ends at the same point.
        QCOMPARE(ofColour(w.Pic_Ecran1->canvas().primitives(), colour(0)).front(), L(5, 92.5, 5, 92.5, colour(0)));
        QCOMPARE(w.Txt_V1->text(), QStringLiteral("208."));

        // A channel that is off: neither its list nor a curve changes.
        w.Vsb_RangeCh2->setValue(3);
        QCOMPARE(Frm_Channel::instance().Cbo_RangeCh2->currentIndex(), 10);
        // Without a timebase neither.
        w.Txt_BaseDeTemps->clear();
        // Entry 11 was selected above; the bar moves on to 12, but the list has to stay where it
        // was.
        w.Vsb_RangeCh1->setValue(12);
        QCOMPARE(Frm_Channel::instance().Cbo_RangeCh1->currentIndex(), 11);
    }

    // ---- from the drive -----------------------------------------------------------------------------

    void transferredCurvesAreDrawn()
    {
        Frm_Principale &w = openConnected();
        // With no acquisition time the simulated drive has its data ready at once, so the test
        // need not wait.
        sim->scope().setAcquisitionMs(0);
        w.Cmd_Trigger->click();
        // The timer's handler is called directly in place of waiting for it. It has to come
        // between the trigger and the transfer, so that the completed acquisition is noticed
        // before the curves are fetched.
        w.Tim_SingleTrig_Timer();
        w.Cmd_Transfer->click();
        QCOMPARE(scopeState().NbEchantillons[2], qint16(1024));
        // Connected dots on one screen: 1000 lines a channel (some colours may coincide).
        std::set<QRgb> colours;
        for (int n = 0; n < 3; ++n)
            colours.insert(colour(n).rgb());
        size_t traces = 0;
        for (QRgb c : colours)
            traces += ofColour(w.Pic_Ecran1->canvas().primitives(), QColor(c)).size();
        QCOMPARE(traces, size_t(3000));
        QVERIFY(boxes->boxes.isEmpty());
    }
};

// Supplies the main function that runs the slots. The moc output is included after it because the
// class with its Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TstScopeScreens)
#include "tst_scopescreens.moc"
