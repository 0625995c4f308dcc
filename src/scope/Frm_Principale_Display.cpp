// The screens of the oscilloscope window: their backgrounds, the curves of the three
// channels, the over-screen marks, the channel display boxes and range bars, and the
// display options button.
#include "scope/Frm_Principale.h"

#include "platform/Numbers.h"
#include "scope/Frm_Channel.h"
#include "scope/Frm_Display.h"
#include "scope/ScopeBackground.h"
#include "scope/ScopeCurves.h"

#include <QPixmap>
#include <optional>

namespace quorra {

namespace {

// Samples in the zoom window of each level (from level 3 on not the exact halves).
constexpr std::array<qint16, 7> kZoomWindow = {1000, 500, 250, 128, 64, 32, 16};

void setBordered(QLabel *label, bool on) { label->setFrameShape(on ? QFrame::Box : QFrame::NoFrame); }

// Empty when no button is checked; DrawScreenBackground then paints nothing and the canvases keep
// what they hold.
std::optional<ScopeBackgroundStyle> chosenBackground(const Frm_Display &d)
{
    if (d.Opt_Off->isChecked())
        return ScopeBackgroundStyle::Off;
    if (d.Opt_Grid->isChecked())
        return ScopeBackgroundStyle::Grid;
    if (d.Opt_Frame->isChecked())
        return ScopeBackgroundStyle::Frame;
    if (d.Opt_Axes->isChecked())
        return ScopeBackgroundStyle::Axes;
    return std::nullopt;
}

// Empty when no button is checked; AfficheCourbes then draws the background without curves.
std::optional<ScopeTraceStyle> chosenTrace(const Frm_Display &d)
{
    if (d.Opt_ConnectDotsOff->isChecked())
        return ScopeTraceStyle::Dots;
    if (d.Opt_ConnectDotsOn->isChecked())
        return ScopeTraceStyle::Connected;
    if (d.Opt_Discret->isChecked())
        return ScopeTraceStyle::Discret;
    return std::nullopt;
}

} // namespace

// ---- backgrounds ------------------------------------------------------------------------------

void Frm_Principale::EcranOff()
{
    paintScreensOff(Pic_Ecran1->canvas(), Pic_Ecran2->canvas(), Frm_Display::instance().Chk_WhiteScreen->isChecked());
}

// This and its sister methods paint straight onto the visible canvases and draw no curves.
// Opt_Screen1 tells the painter whether the one-screen layout is in use.
void Frm_Principale::EcranGrid()
{
    const Frm_Display &d = Frm_Display::instance();
    paintScreensGrid(Pic_Ecran1->canvas(), Pic_Ecran2->canvas(), d.Chk_WhiteScreen->isChecked(),
                     d.Opt_Screen1->isChecked());
}

void Frm_Principale::EcranAxes()
{
    const Frm_Display &d = Frm_Display::instance();
    paintScreensAxes(Pic_Ecran1->canvas(), Pic_Ecran2->canvas(), d.Chk_WhiteScreen->isChecked(),
                     d.Opt_Screen1->isChecked());
}

void Frm_Principale::EcranFrame()
{
    const Frm_Display &d = Frm_Display::instance();
    paintScreensFrame(Pic_Ecran1->canvas(), Pic_Ecran2->canvas(), d.Chk_WhiteScreen->isChecked(),
                      d.Opt_Screen1->isChecked());
}

void Frm_Principale::DrawScreenBackground()
{
    DrawScreenBackground(Pic_Ecran1->canvas(), Pic_Ecran2->canvas(),
                         Frm_Display::instance().Chk_WhiteScreen->isChecked());
}

// The white or black choice is an argument so that screenDrawingOnWhite can ask for white without
// touching the user's box. Style and layout still come from the dialog, so the copy matches the
// screens in those.
void Frm_Principale::DrawScreenBackground(ScopeCanvas &screen1, ScopeCanvas &screen2, bool whiteScreen)
{
    const Frm_Display &d = Frm_Display::instance();
    if (const std::optional<ScopeBackgroundStyle> style = chosenBackground(d))
        paintScreensBackground(*style, screen1, screen2, whiteScreen, d.Opt_Screen1->isChecked());
}

// ---- curves -------------------------------------------------------------------------------------

void Frm_Principale::AffectationEcrans()
{
    // Rebuilt from nothing each time, from the channel names on the window and the display
    // options. A name that reads as off is enough to take a channel off both screens, whatever its
    // sample buffer holds.
    ChEcran1.fill(false);
    ChEcran2.fill(false);
    std::array<bool, 3> shown{};
    for (int n = 0; n < 3; ++n)
        shown[size_t(n)] = !channelNameIsOff(names_[size_t(n)]->text());
    const Frm_Display &d = Frm_Display::instance();
    // The background style Off also hides the curves, so it is tested before the layout.
    if (d.Opt_Off->isChecked()) {
        // no curve on either screen
    } else if (d.Opt_Screen1->isChecked()) {
        ChEcran1 = shown;
    } else if (d.Opt_Screen2->isChecked()) {
        // With all three channels on, 1 and 2 go on the upper screen and 3 on the lower. With only
        // 1 and 2 on, channel 2 moves to the lower one. No channel lands on both screens.
        ChEcran1[0] = shown[0];
        ChEcran2[2] = shown[2];
        if (shown[1]) {
            // Channel 2 shares the upper screen only when channel 3 takes the lower one.
            if (shown[2])
                ChEcran1[1] = true;
            else
                ChEcran2[1] = true;
        }
    }
    ScopeState &st = scopeState();
    // The clamp keeps an unexpected level inside the table: level 3 gives 128 samples, and
    // anything above 6 gives 16.
    st.LargeurFenetreZoom = kZoomWindow[size_t(std::clamp<int>(st.NiveauZoom, 0, 6))];
}

void Frm_Principale::AfficheCourbes()
{
    AfficheCourbes(Pic_Ecran1->canvas(), Pic_Ecran2->canvas(), Frm_Display::instance().Chk_WhiteScreen->isChecked());
}

// Whatever the target canvases, this also rewrites the window's own screen flags, clamp flags and
// over-screen marks.
void Frm_Principale::AfficheCourbes(ScopeCanvas &screen1, ScopeCanvas &screen2, bool whiteScreen)
{
    const QString timebase = Txt_BaseDeTemps->text();
    // Cmd_Transfer_Click writes "0" when the drive reports no period, so that text counts as no
    // timebase too. The canvases keep their last picture.
    if (timebase.isEmpty() || timebase == QLatin1String("0")) {
        ChEcran1.fill(false);
        ChEcran2.fill(false);
        return;
    }
    // The background comes first because it would paint over the curves. The screen flags must be
    // set before the loop reads them, and the clamp flags cleared because the loop only ever adds
    // to them.
    DrawScreenBackground(screen1, screen2, whiteScreen);
    AffectationEcrans();
    DepassementSuperieur.fill(false);
    DepassementInferieur.fill(false);

    const ScopeState &st = scopeState();
    const Frm_Channel &channels = Frm_Channel::instance();
    const std::optional<ScopeTraceStyle> style = chosenTrace(Frm_Display::instance());
    // Without a trace style the loop is skipped, but the marks below are still updated, to grey.
    for (int n = 0; n < 3 && style; ++n) {
        ScopeCurve curve;
        // Points into the buffer in scopeState(), with no copy made. A channel that received no
        // samples has a count of 0.
        curve.samples = st.Echantillons[size_t(n)].data();
        curve.count = st.NbEchantillons[size_t(n)];
        const QColor colour = colorFromBgr(st.Couleur[size_t(n)]);
        curve.color = whiteScreen ? colourOnWhite(colour) : colour;
        curve.offset = leadingNumber(offsets_[size_t(n)]->text());
        // Taken from the channel dialog's list, while the value cursors read the range text on the
        // window; Vsb_RangeCh_Change sets both so that curve and cursors agree.
        curve.range = leadingNumber(channels.rangeList(n)->currentText());
        for (int s = 0; s < 2; ++s) {
            const bool on = s == 0 ? ChEcran1[size_t(n)] : ChEcran2[size_t(n)];
            if (!on)
                continue;
            const ScopeCurveClamps clamps =
                drawScopeCurve(s == 0 ? screen1 : screen2, curve, st.DebutAffichage, st.FacteurZoom, *style);
            // Gathered over the screens, so one clamped drawing is enough to mark the channel.
            DepassementSuperieur[size_t(n)] = DepassementSuperieur[size_t(n)] || clamps.above;
            DepassementInferieur[size_t(n)] = DepassementInferieur[size_t(n)] || clamps.below;
        }
    }
    GestionDepassementEch();
}

// One channel past an edge is enough to light that edge's mark. The grey and green pictures of an
// edge get opposite states, so exactly one of each pair is shown.
void Frm_Principale::GestionDepassementEch()
{
    const bool above = DepassementSuperieur[0] || DepassementSuperieur[1] || DepassementSuperieur[2];
    const bool below = DepassementInferieur[0] || DepassementInferieur[1] || DepassementInferieur[2];
    Pic_DepassementSuperieurGris->setVisible(!above);
    Pic_DepassementSuperieurVert->setVisible(above);
    Pic_DepassementInferieurGris->setVisible(!below);
    Pic_DepassementInferieurVert->setVisible(below);
}

// ---- channel display and ranges -------------------------------------------------------------------

void Frm_Principale::Chk_Ch_Click(int n)
{
    Handler guard(this);
    // The signal comes from the channel dialog because the name on the window reads "Off" once the
    // channel has been switched off; this is also where the name is restored from.
    const QString signal = Frm_Channel::instance().selectList(n)->currentText();
    // A channel without a signal cannot be switched on here.
    if (channelNameIsOff(signal))
        return;
    const std::array<std::array<QLineEdit *, 3>, 2> readouts = {
        {{Txt_Ch1T1, Txt_Ch2T1, Txt_Ch3T1}, {Txt_Ch1T2, Txt_Ch2T2, Txt_Ch3T2}}};
    // A partly checked box matches neither branch and changes nothing.
    const Qt::CheckState state = displays_[size_t(n)]->checkState();
    if (state == Qt::Checked) {
        setBordered(ons_[size_t(n)], true);
        setBordered(offs_[size_t(n)], false);
        // The name has to be back before the calls below, since the readouts and AffectationEcrans
        // both use it to tell whether the channel is on. The samples were kept, so the curve
        // returns without a new transfer.
        names_[size_t(n)]->setText(signal);
        Chk_T1_Click();
        Chk_T2_Click();
        AfficheCourbes();
    } else if (state == Qt::Unchecked) {
        setBordered(ons_[size_t(n)], false);
        setBordered(offs_[size_t(n)], true);
        names_[size_t(n)]->setText(QStringLiteral("Off"));
        // Emptied here because showVerticalReadouts passes over a channel that is off and would
        // leave the old values standing.
        readouts[0][size_t(n)]->clear();
        readouts[1][size_t(n)]->clear();
        AfficheCourbes();
    }
}

void Frm_Principale::Vsb_RangeCh_Change(int n)
{
    Handler guard(this);
    QScrollBar *bar = rangeBars_[size_t(n)];
    if (!Txt_BaseDeTemps->text().isEmpty() && !channelNameIsOff(names_[size_t(n)]->text())) {
        QComboBox *list = Frm_Channel::instance().rangeList(n);
        {
            // setRange can pull the bar's value inside the new ends and so emit valueChanged,
            // which would start this handler again from within. With ten ranges in the list the
            // bar runs from 0 to 9, one position per entry.
            const QSignalBlocker block(bar);
            bar->setRange(0, list->count() - 1);
        }
        list->setCurrentIndex(bar->value());
        rangeTexts_[size_t(n)]->setText(list->currentText());
        AfficheCourbes();
    }
    // The value cursors and the trigger line depend on the range.
    Chk_V1_Click();
    Chk_V2_Click();
    // The level line keeps its y, so its value follows channel 1's range: at y 80, (105 - 80) * 2
    // / 25 = 2 becomes 5 when the range goes from 2 to 5. With the trigger on, this call therefore
    // also sends the new level to the drive when one is connected and the signal has a scale.
    Chk_TrigOnOff_Click();
}

void Frm_Principale::Cmd_DisplayMenu_Click()
{
    Handler guard(this);
    Frm_Display &dialog = Frm_Display::instance();
    // Called ahead of showModal, while the display options still stand as they were before this
    // visit to the dialog.
    dialog.MemoInfosMenuDisplay();
    dialog.showModal();
}

// ---- set-up of the display ------------------------------------------------------------------------

void Frm_Principale::setUpDisplay()
{
    // The first argument picks the upper or lower edge, the second the lit picture. All four are
    // made once; GestionDepassementEch only switches their visibility.
    Pic_DepassementInferieurGris->setPixmap(QPixmap::fromImage(overScreenMark(false, false)));
    Pic_DepassementInferieurVert->setPixmap(QPixmap::fromImage(overScreenMark(false, true)));
    Pic_DepassementSuperieurGris->setPixmap(QPixmap::fromImage(overScreenMark(true, false)));
    Pic_DepassementSuperieurVert->setPixmap(QPixmap::fromImage(overScreenMark(true, true)));

    const QColor red(255, 0, 0);
    // Labels are measured in the screen's own font, so that T1's text ends exactly at its line.
    const QFontMetrics fm = Pic_Ecran1->fontMetrics();
    // The vertical cursors, off at start: T1 at x 175, T2 at 211, from y 8 to 202; their
    // labels on screen 1 (T1 left of its line, T2 right of it).
    const std::array<double, 2> tx = {175, 211};
    for (int t = 0; t < 2; ++t) {
        const QLineF line(tx[size_t(t)], 8, tx[size_t(t)], 202);
        const QString text = QStringLiteral("T%1").arg(t + 1);
        // The ids returned here are the only handle on the overlays, so this must run before any
        // cursor method. The red is lasting for T1 and T2, while horizontalCursorClick gives V1
        // and V2 the colour of their channel's curve.
        Lin_CurseurT[size_t(t)].line1 = Pic_Ecran1->addOverlayLine({line, red, false});
        Lin_CurseurT[size_t(t)].line2 = Pic_Ecran2->addOverlayLine({line, red, false});
        const double left = t == 0 ? tx[0] - fm.horizontalAdvance(text) : tx[1] + 2;
        Lin_CurseurT[size_t(t)].label = Pic_Ecran1->addOverlayLabel({QPointF(left, 8), text, red, false});
    }
    // The horizontal cursors, off at start: V1 at y 79 on screen 1 and 71 on screen 2, V2 at
    // 126 on both, across the plot; each label just above its line.
    const std::array<std::array<double, 2>, 2> vy = {{{79, 71}, {126, 126}}};
    for (int v = 0; v < 2; ++v) {
        const QString text = QStringLiteral("V%1").arg(v + 1);
        for (int s = 0; s < 2; ++s) {
            ScopeScreen *screen = s == 0 ? Pic_Ecran1 : Pic_Ecran2;
            const double y = vy[size_t(v)][size_t(s)];
            // From 5 to 355 is the plot width of a canvas 360 wide, the same span that
            // placeHorizontalCursor works out from the width.
            Lin_V[size_t(v)].line[size_t(s)] = screen->addOverlayLine({QLineF(5, y, 355, y), red, false});
            Lin_V[size_t(v)].label[size_t(s)] =
                screen->addOverlayLabel({QPointF(8, y - fm.height()), text, red, false});
        }
    }

    // The bar is only a direction: the arrows and the trough move it by one.
    Hsb_Scrolling->setPageStep(1);

    connect(Cmd_DisplayMenu, &QPushButton::clicked, this, [this] { Cmd_DisplayMenu_Click(); });
    connect(Cmd_ZoomPlus, &QPushButton::clicked, this, [this] { Cmd_ZoomPlus_Click(); });
    connect(Cmd_ZoomMoins, &QPushButton::clicked, this, [this] { Cmd_ZoomMoins_Click(); });
    connect(Hsb_Scrolling, &QScrollBar::valueChanged, this, [this] { Hsb_Scrolling_Change(); });
    // toggled also fires when code changes a box, not only on a user's click, so the lines and
    // readouts follow the box either way.
    connect(Chk_T1, &QCheckBox::toggled, this, [this] { Chk_T1_Click(); });
    connect(Chk_T2, &QCheckBox::toggled, this, [this] { Chk_T2_Click(); });
    connect(Chk_V1, &QCheckBox::toggled, this, [this] { Chk_V1_Click(); });
    connect(Chk_V2, &QCheckBox::toggled, this, [this] { Chk_V2_Click(); });
    connect(Cmd_Set, &QPushButton::clicked, this, [this] { Cmd_Set_Click(); });
    // Button and modifier keys are dropped and zeros passed on, so a press with any button places
    // the cursor.
    connect(Pic_Ecran1, &ScopeScreen::pressed, this, [this](Qt::MouseButton, Qt::KeyboardModifiers, QPointF at) {
        Pic_Ecran1_MouseDown(0, 0, float(at.x()), float(at.y()));
    });
    connect(Pic_Ecran2, &ScopeScreen::pressed, this, [this](Qt::MouseButton, Qt::KeyboardModifiers, QPointF at) {
        Pic_Ecran2_MouseDown(0, 0, float(at.x()), float(at.y()));
    });
}

} // namespace quorra
