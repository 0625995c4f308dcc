// The oscilloscope's four cursors, their dialog, zoom and scrolling, driven through the real
// window against the in-process drive simulator: what each cursor reads, where its lines and
// labels go, and which samples the view shows.
#include "ScopeDisplayFixture.h"

using namespace quorra;
using namespace quorra::test;

// QObject has to stay the first base, because moc expects that of a class with Q_OBJECT. The
// fixture brings what the tests share: the connected window from openConnected(), the live scope
// state and the recorded message boxes.
class TstScopeCursors : public QObject, public ScopeDisplayFixture {
    Q_OBJECT

private slots:
    void initTestCase() { setUpTestCase(); }
    // Qt Test runs initTestCase once for the class, but init and cleanup around each data row as
    // well as around each plain test.
    void init() { setUpDisplayTest(); }
    void cleanup() { tearDownDisplayTest(); }

    // ---- cursors ----------------------------------------------------------------------------------

    void verticalCursorReadsTheSampleUnderIt_data()
    {
        // Unzoomed, the plot begins at x 5 and a sample takes 0.35 units, so the index is start +
        // (x - 5) / 0.35, rounded. At x 180 that is 175 / 0.35 = 500.
        QTest::addColumn<int>("start");
        QTest::addColumn<float>("x");
        QTest::addColumn<QString>("ch1");
        QTest::addColumn<QString>("ch3");
        QTest::newRow("left edge") << 0 << 5.0f << "0." << "20000.";
        QTest::newRow("centre") << 0 << 180.0f << "500." << "20500.";
        QTest::newRow("left of the plot") << 0 << 4.9f << "was" << "was";
        // 7.875 / 0.35 is 22.5, and 1022.5 goes to the even 1022 where rounding half up would give
        // 1023.
        QTest::newRow("a half goes to even") << 1000 << 12.875f << "1022." << "21022.";
        // 8.3 / 0.35 is 23.7, which makes the index 1024, one past the last sample at 1023. The
        // readouts must then keep their text.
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
        // The planted text tells a readout that was left alone from one that was written or
        // emptied.
        w.Txt_Ch1T1->setText("was");
        w.Txt_Ch2T1->setText("was");
        w.Txt_Ch3T1->setText("was");

        // T1 takes the click without Opt_T1 being set here. The click goes to the second screen's
        // handler, yet the lines of both screens must follow.
        w.Pic_Ecran2_MouseDown(1, 0, x, 50);

        QCOMPARE(w.Txt_Ch1T1->text(), ch1);
        QCOMPARE(w.Txt_Ch2T1->text(), QStringLiteral("was"));   // no signal
        QCOMPARE(w.Txt_Ch3T1->text(), ch3);
        // The line follows the click on both screens, its label ends at it.
        QCOMPARE(w.Pic_Ecran1->overlayLine(w.Lin_CurseurT[0].line1).line, QLineF(x, 8, x, 202));
        // These checks also hold for the rows that read no sample: at x 4.9 or 13.3 the line still
        // moves and just the readouts stay.
        QCOMPARE(w.Pic_Ecran2->overlayLine(w.Lin_CurseurT[0].line2).line, QLineF(x, 8, x, 202));
        const ScopeScreen::OverlayLabel label = w.Pic_Ecran1->overlayLabel(w.Lin_CurseurT[0].label);
        QCOMPARE(label.topLeft.x() + w.Pic_Ecran1->fontMetrics().horizontalAdvance("T1"), double(x));
    }

    void mouseOnTheScreenPlacesTheSelectedCursor()
    {
        Frm_Principale &w = openConnected();
        setChannels({1, 0, 0}, 16);
        fillRamps();
        w.show();
        w.Chk_T2->setChecked(true);
        w.Opt_T2->setChecked(true);
        // A real mouse event through the widget, where the other tests call the MouseDown handler
        // directly. Widget pixels equal screen units, so pixel 40 gives cursor position 40.
        QTest::mouseClick(w.Pic_Ecran1, Qt::LeftButton, {}, QPoint(40, 60));
        QCOMPARE(w.cursorX(1), 40.0);
        // (40 - 5) / 0.35 = 100.
        QCOMPARE(w.Txt_Ch1T2->text(), QStringLiteral("100."));
        // T2's label starts 2 units to the right of its line, while T1's label lies to the left
        // and ends at its line.
        QCOMPARE(w.Pic_Ecran1->overlayLabel(w.Lin_CurseurT[1].label).topLeft.x(), 42.0);
        // T1 stays where it was.
        QCOMPARE(w.cursorX(0), 175.0);
        // The label is drawn in red beside the line on the screen as shown.
        const QImage shown = w.Pic_Ecran1->rendered();
        QCOMPARE(shown.pixelColor(40, 100), QColor(255, 0, 0));
    }

    void timeBetweenTheCursors_data()
    {
        QTest::addColumn<float>("t1");
        QTest::addColumn<float>("t2");
        QTest::addColumn<QString>("dt");
        // The timebase is the time of one division, which is 35 units wide, so dt = (T2 - T1) / 35
        // * timebase. Here 36 / 35 * 1000 = 1028.571.
        QTest::newRow("at start") << 175.0f << 211.0f << "1028.571";
        // The sign is kept: dt turns negative when T2 stands left of T1.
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
        // The Opt_ button picks the cursor that a click moves, the Chk_ box switches the cursor
        // on. Both are needed, and the selection has to change between the two clicks.
        w.Opt_T1->setChecked(true);
        w.Pic_Ecran1_MouseDown(1, 0, t1, 10);
        w.Opt_T2->setChecked(true);
        w.Pic_Ecran1_MouseDown(1, 0, t2, 10);
        QCOMPARE(w.Txt_dt->text(), dt);
        // dt needs both cursors, so switching one off empties it instead of leaving an old value.
        w.Chk_T2->setChecked(false);
        QVERIFY(w.Txt_dt->text().isEmpty());
        QVERIFY(!w.Pic_Ecran1->overlayLine(w.Lin_CurseurT[1].line1).visible);
    }

    void verticalCursorOnScreenTwoOnlyWithTwoScreens()
    {
        Frm_Principale &w = openConnected();
        w.Chk_T1->setChecked(true);
        QVERIFY(w.Pic_Ecran1->overlayLine(w.Lin_CurseurT[0].line1).visible);
        QVERIFY(w.Pic_Ecran1->overlayLabel(w.Lin_CurseurT[0].label).visible);
        QVERIFY(!w.Pic_Ecran2->overlayLine(w.Lin_CurseurT[0].line2).visible);
        chooseDisplay(w, {"Opt_Screen2"});
        QVERIFY(w.Pic_Ecran2->overlayLine(w.Lin_CurseurT[0].line2).visible);
        // Reading a rendered pixel shows that the line is really painted, beyond its visible flag.
        // x 175 is where T1 stands before any click.
        QCOMPARE(w.Pic_Ecran2->rendered().pixelColor(175, 150), QColor(255, 0, 0));
    }

    void valueCursorsReadTheirChannel()
    {
        Frm_Principale &w = openConnected();
        setChannels({1, 1, 0}, 10);
        w.Chk_V1->setChecked(true);
        w.Chk_V2->setChecked(true);
        // At this scale one unit of height is worth 4, and zero lies at y 105. V1 at y 79 reads
        // (105 - 79) * 4 = 104, V2 at y 126 reads (105 - 126) * 4 = -84.
        QCOMPARE(w.Txt_V1->text(), QStringLiteral("104."));
        QCOMPARE(w.Txt_V2->text(), QStringLiteral("-84."));
        // dV is V1 minus V2, the opposite order to dt: 104 - (-84) = 188.
        QCOMPARE(w.Txt_dV->text(), QStringLiteral("188."));
        const auto line = w.Pic_Ecran1->overlayLine(w.Lin_V[0].line[0]);
        QVERIFY(line.visible);
        QCOMPARE(line.line, QLineF(5, 79, 355, 79));
        // A value cursor takes the colour of the channel it is assigned to, whereas the time
        // cursors are red.
        QCOMPARE(line.color, colour(0));

        // Placed with the mouse: V2 at y 105 with offset 0 reads 0.
        w.Opt_V2->setChecked(true);
        w.Pic_Ecran1_MouseDown(1, 0, 100, 105);
        QCOMPARE(w.Txt_V2->text(), QStringLiteral("0."));
        QCOMPARE(w.Txt_dV->text(), QStringLiteral("104."));
        // The label sits on top of its line, so its upper edge is one font height above y 105.
        QCOMPARE(w.Pic_Ecran1->overlayLabel(w.Lin_V[1].label[0]).topLeft.y(),
                 105.0 - w.Pic_Ecran1->fontMetrics().height());

        // Assigned to different channels: no difference.
        onModal([](QuorraForm &f) {
            auto &d = static_cast<Frm_Cursor &>(f);
            d.Opt_V2Ch2->setChecked(true);
            d.Cmd_OK->click();
        });
        // The handler is registered before this click because the dialog is opened and answered
        // within it; the checks that follow already rely on the new assignment.
        w.Cmd_Set->click();
        QVERIFY(w.Txt_dV->text().isEmpty());
        QCOMPARE(w.Pic_Ecran1->overlayLine(w.Lin_V[1].line[0]).color, colour(1));
        // Moving V2 updates its own readout, (105 - 30) * 4 = 300, but must not bring dV back
        // while the two cursors belong to different channels.
        w.Pic_Ecran1_MouseDown(1, 0, 100, 30);
        QVERIFY(w.Txt_dV->text().isEmpty());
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
        // Index 0 is the upper screen and 1 the lower. Channel 3 is drawn on the lower one, so the
        // cursor shows there alone.
        QVERIFY(!w.Pic_Ecran1->overlayLine(w.Lin_V[0].line[0]).visible);
        QVERIFY(w.Pic_Ecran2->overlayLine(w.Lin_V[0].line[1]).visible);
        QCOMPARE(w.Txt_V1->text(), QStringLiteral("136."));   // y 71 on screen 2
        // A click on screen 1 moves the hidden line there and leaves the readout.
        w.Opt_V1->setChecked(true);
        w.Pic_Ecran1_MouseDown(1, 0, 100, 50);
        // A value cursor keeps a separate height for each screen, read with cursorY(cursor,
        // screen). The click changes the upper one to 50 and leaves the lower at 71, from which
        // (105 - 71) * 4 = 136 is read.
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
            // Both cursors go to the same channel, as dV stays empty otherwise.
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
        // Running the handler again with nothing changed must give the same dV; a recalculation
        // may not fall back to the upper screen's heights.
        w.Chk_V1_Click();
        QCOMPARE(w.Txt_dV->text(), QStringLiteral("220."));
        QVERIFY(w.Pic_Ecran2->overlayLine(w.Lin_V[1].line[1]).visible);
        QVERIFY(!w.Pic_Ecran1->overlayLine(w.Lin_V[1].line[0]).visible);

        // "Off": channel 2 is on no screen; its readouts keep their text, dV comes from
        // screen 1's lines.
        chooseDisplay(w, {"Opt_Off"});
        QVERIFY(!w.Pic_Ecran2->overlayLine(w.Lin_V[0].line[1]).visible);
        QCOMPARE(w.Txt_V1->text(), QStringLiteral("136."));
        // (126 - 79) * 4 = 188. V1's text still stems from y 71 on the lower screen, so dV and the
        // readouts rest on different heights here.
        QCOMPARE(w.Txt_dV->text(), QStringLiteral("188."));
    }

    void clickWithTheSelectedCursorOffChangesNothing()
    {
        Frm_Principale &w = openConnected();
        setChannels({1, 0, 0}, 10);
        // V1 is selected for the mouse but not switched on, and that combination must ignore
        // clicks on either screen.
        w.Opt_V1->setChecked(true);
        w.Txt_V1->setText("was");
        for (int s = 0; s < 2; ++s) {
            if (s == 0)
                w.Pic_Ecran1_MouseDown(1, 0, 100, 50);
            else
                w.Pic_Ecran2_MouseDown(1, 0, 100, 50);
            QCOMPARE(w.cursorY(0, 0), 79.0);
            QCOMPARE(w.cursorY(0, 1), 71.0);
            QCOMPARE(w.Txt_V1->text(), QStringLiteral("was"));
        }
        // Without a timebase a click does nothing at all.
        w.Chk_T1->setChecked(true);
        w.Opt_T1->setChecked(true);
        // T1 is both switched on and selected at this point, so the empty timebase is what stops
        // the click.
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
        // Fetching the form before the dialog opens gives the test the same object to inspect
        // after it has closed.
        Frm_Cursor &d = Frm_Cursor::instance();
        QCOMPARE(d.windowTitle(), QStringLiteral(" Horizontal Cursors"));
        onModal([closeBox](QuorraForm &f) {
            auto &dd = static_cast<Frm_Cursor &>(f);
            dd.Opt_V1Ch2->setChecked(true);
            dd.Opt_V2Ch3->setChecked(true);
            // For the close box row the handler returns without pressing a button, so neither OK
            // nor Cancel is clicked.
            if (!closeBox)
                dd.Cmd_Cancel->click();
        });
        w.Cmd_Set->click();
        // The buttons themselves must go back to channel 1, so that the form again shows the
        // assignment in force.
        QVERIFY(d.Opt_V1Ch1->isChecked());
        QVERIFY(d.Opt_V2Ch1->isChecked());
        // Dismissing the dialog hides the form but keeps it loaded.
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

        // Level 1 shows 1000 * 0.5 = 500 samples, and the start is chosen to centre them on T1:
        // 180 / 0.35 = 514.29, less half the window, 250, gives 264.
        w.Cmd_ZoomPlus->click();
        QCOMPARE(st.NiveauZoom, qint16(1));
        QCOMPARE(st.FacteurZoom, 0.5);
        QCOMPARE(st.DebutAffichage, qint16(264));
        QCOMPARE(st.LargeurFenetreZoom, qint16(500));
        QCOMPARE(w.Txt_BaseDeTemps->text(), QStringLiteral("500"));
        // The readout follows the samples now under T1: 175 units past the margin at 0.7 a
        // sample, 250 samples on from the new start.
        QCOMPARE(w.Txt_Ch1T1->text(), QStringLiteral("514."));
        const Lines curve = ofColour(w.Pic_Ecran1->canvas().primitives(), colour(0));
        QCOMPARE(curve.size(), size_t(501));
        // The last segment ends at sample 264 + 500 = 764. On the ramp a sample's value is its
        // index, and 10000 is worth 25 units of height above the zero line at 105.
        QCOMPARE(curve.back().y2, float(105 - (764 / 10000.0) * 25));

        w.Cmd_ZoomMoins->click();
        QCOMPARE(st.NiveauZoom, qint16(0));
        // Zooming out centres on T1 again and does not restore the earlier start of 0: 264 + 180 /
        // 0.7 - 500 = 21.14.
        QCOMPARE(st.DebutAffichage, qint16(21));
        QCOMPARE(w.Txt_BaseDeTemps->text(), QStringLiteral("1000"));

        // T1 near the left edge: the start is clamped to 0.
        w.Pic_Ecran1_MouseDown(1, 0, 10, 50);
        w.Cmd_ZoomPlus->click();
        // 21 + 10 / 0.35 - 250 is about -200, hence the clamp.
        QCOMPARE(st.DebutAffichage, qint16(0));
        QVERIFY(boxes->boxes.isEmpty());
    }

    void zoomHalvesTheTimebaseWithinItsBounds()
    {
        Frm_Principale &w = openConnected();
        w.Txt_BaseDeTemps->setText("50");
        // Six halvings take 50 down to 0.78125 and the factor to 1 / 64. Level 6 is the limit, so
        // the last click changes nothing.
        for (int i = 0; i < 7; ++i)   // the seventh is silent
            w.Cmd_ZoomPlus->click();
        QCOMPARE(w.Txt_BaseDeTemps->text(), QStringLiteral("0.78125"));
        QCOMPARE(scopeState().NiveauZoom, qint16(6));
        QCOMPARE(scopeState().FacteurZoom, 1.0 / 64);
        // The same holds on the way out: six clicks return to level 0 and the seventh must not
        // double the timebase to 100.
        for (int i = 0; i < 7; ++i)
            w.Cmd_ZoomMoins->click();
        QCOMPARE(w.Txt_BaseDeTemps->text(), QStringLiteral("50"));
        QCOMPARE(scopeState().NiveauZoom, qint16(0));
        QCOMPARE(scopeState().FacteurZoom, 1.0);
        // Large timebases are written out in full.
        w.Txt_BaseDeTemps->setText("100000");
        w.Cmd_ZoomPlus->click();
        w.Cmd_ZoomMoins->click();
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
        // The zoom level must not advance when the zoom is refused.
        QCOMPARE(scopeState().NiveauZoom, qint16(0));
        boxes->clear();
    }

    void scrollMovesTenSamplesWithinItsBounds_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("after");
        QTest::newRow("right at 990") << 990 << 1 << 1000;
        // A step that would leave the range 0 to 1000 is refused as a whole, not shortened: 995 +
        // 10 = 1005, so the start stays at 995 and does not go to 1000.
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
        w.Hsb_Scrolling->setValue(0);
        // The start is set after the two warm-up steps because they move it themselves. They also
        // leave the bar at 0 with room on both sides; with the initial minimum of 0, a value of -1
        // would be clamped and no change signalled.
        scopeState().DebutAffichage = qint16(start);
        w.Hsb_Scrolling->setValue(direction);
        QCOMPARE(scopeState().DebutAffichage, qint16(after));
    }

    void firstScrollOnlyGoesRightAndCountsOnce()
    {
        Frm_Principale &w = openConnected();
        QCOMPARE(w.Hsb_Scrolling->minimum(), 0);
        QCOMPARE(w.Hsb_Scrolling->maximum(), 32767);
        w.Hsb_Scrolling->triggerAction(QAbstractSlider::SliderSingleStepSub);   // nothing left of 0
        QCOMPARE(scopeState().DebutAffichage, qint16(0));
        // A drag far right: clamped into the new range, one step of ten.
        w.Hsb_Scrolling->setValue(5000);
        // Narrowing the range pulls the value from 5000 to 100, a second change of the bar, yet
        // the start may move by one step only.
        QCOMPARE(w.Hsb_Scrolling->value(), 100);
        QCOMPARE(scopeState().DebutAffichage, qint16(10));
        // The trough moves by one.
        w.Hsb_Scrolling->triggerAction(QAbstractSlider::SliderPageStepSub);
        QCOMPARE(w.Hsb_Scrolling->value(), 99);
        // The step is ten samples whatever distance the bar travels; its direction alone decides
        // the sign.
        QCOMPARE(scopeState().DebutAffichage, qint16(0));
    }

    void zoomAfterARightScrollStepsBack()
    {
        Frm_Principale &w = openConnected();
        w.Txt_BaseDeTemps->setText("1000");
        w.Chk_T1->setChecked(true);
        w.Pic_Ecran1_MouseDown(1, 0, 180, 50);
        w.Hsb_Scrolling->setValue(1);
        QCOMPARE(scopeState().DebutAffichage, qint16(10));
        w.Cmd_ZoomPlus->click();
        // 10 + 514.29 - 250 = 274, then the bar back to 0: ten samples back.
        QCOMPARE(w.Hsb_Scrolling->value(), 0);
        // Setting the bar from 1 to 0 is itself a change and counts as a scroll to the left. In
        // zoomCentresOnT1 the bar is already at 0, so no such step follows the zoom.
        QCOMPARE(scopeState().DebutAffichage, qint16(264));
    }
};

// QTEST_MAIN creates the QApplication that the widgets need. The .moc file is included below
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TstScopeCursors)
#include "tst_scopecursors.moc"
