// The four cursors of the oscilloscope window: T1 and T2 mark a sample and read the three
// channels there and the time between them; V1 and V2 mark a level on the scale of their
// assigned channel and read it and the difference. The mouse places the selected cursor.
#include "scope/Frm_Principale.h"

#include "platform/Numbers.h"
#include "scope/Frm_Channel.h"
#include "scope/Frm_Cursor.h"
#include "scope/Frm_Display.h"

#include <cmath>

namespace quorra {

namespace {

// Shared by the time, difference and level readouts, so that the values they show have the same
// number of decimals.
const QString kReadoutPattern = QStringLiteral("####0.###");
constexpr double kMargin = 5;
// showDt takes 35 units as one timebase, so the 350 units between the margins of a canvas 360 wide
// hold ten. Down the screen, 25 units stand for one range step.
constexpr double kUnitsAcross = 35;
constexpr double kUnitsDown = 25;
// The same ends that setUpDisplay gives the vertical lines at start; a cursor would change length
// on its first move if the two differed.
constexpr double kTop = 8;
constexpr double kBottom = 202;

} // namespace

// The overlay line itself is the only record of where a cursor stands. Screen 1 can answer for
// both screens because placeVerticalCursor gives both lines the same x.
double Frm_Principale::cursorX(int t) const
{
    return Pic_Ecran1->overlayLine(Lin_CurseurT[size_t(t)].line1).line.x1();
}

// Unlike a vertical cursor, a horizontal one has its own y on each screen, so the caller must name
// the screen it means.
double Frm_Principale::cursorY(int v, int screen) const
{
    const ScopeScreen *s = screen == 0 ? Pic_Ecran1 : Pic_Ecran2;
    return s->overlayLine(Lin_V[size_t(v)].line[size_t(screen)]).line.y1();
}

// Read from the cursor dialog's buttons at each call, so a new assignment counts at the next click
// or redraw. Without a checked button it falls back to channel 0, which keeps the result a valid
// index for the per-channel arrays.
int Frm_Principale::assignedChannel(int v) const
{
    const Frm_Cursor &d = Frm_Cursor::instance();
    const std::array<QRadioButton *, 3> options =
        v == 0 ? std::array<QRadioButton *, 3>{d.Opt_V1Ch1, d.Opt_V1Ch2, d.Opt_V1Ch3}
               : std::array<QRadioButton *, 3>{d.Opt_V2Ch1, d.Opt_V2Ch2, d.Opt_V2Ch3};
    for (int n = 0; n < 3; ++n)
        if (options[size_t(n)]->isChecked())
            return n;
    return 0;
}

// ---- vertical cursors -------------------------------------------------------------------------

void Frm_Principale::showVerticalReadouts(int t, double x, const ScopeScreen &screen)
{
    const ScopeState &st = scopeState();
    const std::array<std::array<QLineEdit *, 3>, 2> readouts = {
        {{Txt_Ch1T1, Txt_Ch2T1, Txt_Ch3T1}, {Txt_Ch1T2, Txt_Ch2T2, Txt_Ch3T2}}};
    // Units per sample: 1000 samples fill the plot at factor 1. On a canvas 360 wide that is 350 /
    // 1000 = 0.35, so x 175 lies (175 - 5) / 0.35 = 485.7 samples after DebutAffichage and reads
    // sample 486. At factor 2 the step doubles and the same x lies 242.9 samples in.
    const double step = (screen.canvas().width() - kMargin - (0 + kMargin)) / (1000.0 * st.FacteurZoom);
    const double index = st.DebutAffichage + (x - kMargin) / step;
    for (int n = 0; n < 3; ++n) {
        // A channel that is off is skipped, not cleared; Chk_Ch_Click empties its readouts when it
        // goes off.
        if (channelNameIsOff(names_[size_t(n)]->text()))
            continue;
        // Left of the plot or beyond the buffer the readout keeps its text; beyond the
        // valid samples it shows what the buffer holds.
        if (std::floor(x) - kMargin < 0 || !(index <= kScopeSamples - 1))
            continue;
        // The test above keeps index at or below the last sample, so rounding cannot carry it past
        // the end of the buffer.
        const double value = st.Echantillons[size_t(n)][size_t(roundHalfEven(index))];
        readouts[size_t(t)][size_t(n)]->setText(formatPattern(value, kReadoutPattern));
    }
}

// T2 minus T1, so the result is negative when T2 stands left of T1. With the start positions 175
// and 211 and a timebase of 10 it gives 10 * 36 / 35 = 10.286. The timebase is the text on the
// window, not the acquired value in scopeState().
void Frm_Principale::showDt()
{
    const double timebase = leadingNumber(Txt_BaseDeTemps->text());
    Txt_dt->setText(formatPattern(timebase * (cursorX(1) - cursorX(0)) / kUnitsAcross, kReadoutPattern));
}

// Works from the state of the box and toggles nothing, so it also serves as a refresh: the
// transfer and Chk_Ch_Click call it to read the channels again at an unmoved cursor.
void Frm_Principale::verticalCursorClick(int t)
{
    Handler guard(this);
    QCheckBox *box = t == 0 ? Chk_T1 : Chk_T2;
    QCheckBox *other = t == 0 ? Chk_T2 : Chk_T1;
    const VerticalCursor &c = Lin_CurseurT[size_t(t)];
    if (!box->isChecked()) {
        Pic_Ecran1->setOverlayLineVisible(c.line1, false);
        // The label is fetched, changed and written back whole, so its place, text and colour
        // survive the change of visibility.
        ScopeScreen::OverlayLabel label = Pic_Ecran1->overlayLabel(c.label);
        label.visible = false;
        Pic_Ecran1->setOverlayLabel(c.label, label);
        Pic_Ecran2->setOverlayLineVisible(c.line2, false);
        const std::array<QLineEdit *, 3> readouts = t == 0 ? std::array<QLineEdit *, 3>{Txt_Ch1T1, Txt_Ch2T1, Txt_Ch3T1}
                                                           : std::array<QLineEdit *, 3>{Txt_Ch1T2, Txt_Ch2T2, Txt_Ch3T2};
        for (QLineEdit *r : readouts)
            r->clear();
        // A time difference needs both cursors, so switching either one off empties it.
        Txt_dt->clear();
        return;
    }
    Pic_Ecran1->setOverlayLineVisible(c.line1, true);
    ScopeScreen::OverlayLabel label = Pic_Ecran1->overlayLabel(c.label);
    label.visible = true;
    Pic_Ecran1->setOverlayLabel(c.label, label);
    // Screen 2 carries curves only in the two-screen layout, so the cursor's second line follows
    // that option.
    Pic_Ecran2->setOverlayLineVisible(c.line2, Frm_Display::instance().Opt_Screen2->isChecked());
    // The cursor is already visible at this point; without a timebase it just has nothing to read.
    if (Txt_BaseDeTemps->text().isEmpty())
        return;
    showVerticalReadouts(t, cursorX(t), *Pic_Ecran1);
    if (other->isChecked())
        showDt();
}

void Frm_Principale::Chk_T1_Click() { verticalCursorClick(0); }
void Frm_Principale::Chk_T2_Click() { verticalCursorClick(1); }

// Moves the line on both screens whichever one was pressed, and leaves visibility alone. Callers
// must place the cursor before they call showDt, which reads the position back from the line.
void Frm_Principale::placeVerticalCursor(int t, double x)
{
    const VerticalCursor &c = Lin_CurseurT[size_t(t)];
    Pic_Ecran1->setOverlayLine(c.line1, QLineF(x, kTop, x, kBottom));
    Pic_Ecran2->setOverlayLine(c.line2, QLineF(x, kTop, x, kBottom));
    ScopeScreen::OverlayLabel label = Pic_Ecran1->overlayLabel(c.label);
    // T1's label ends at its line; T2's starts just right of it.
    label.topLeft.setX(t == 0 ? x - Pic_Ecran1->fontMetrics().horizontalAdvance(label.text) : x + 2);
    Pic_Ecran1->setOverlayLabel(c.label, label);
}

// ---- horizontal cursors -----------------------------------------------------------------------

void Frm_Principale::showHorizontalValue(int v, int screen)
{
    // y grows downwards, so the distance is taken up from the middle of the screen. With a height
    // of 210, y 79, range 2 and offset 1: (105 - 79) / 25 * 2 + 1 = 3.08.
    const int n = assignedChannel(v);
    const double range = leadingNumber(rangeTexts_[size_t(n)]->text());
    const double offset = leadingNumber(Frm_Channel::instance().offsetBox(n)->text());
    const double half = (screen == 0 ? Pic_Ecran1 : Pic_Ecran2)->canvas().height() / 2.0;
    const double value = (half - cursorY(v, screen)) / kUnitsDown * range + offset;
    (v == 0 ? Txt_V1 : Txt_V2)->setText(formatPattern(value, kReadoutPattern));
}

// The offset cancels out in a difference and only the range counts: y 79 and 126 at range 2 give
// 47 / 25 * 2 = 3.76, without a sign. It uses V1's channel, so callers must first check that both
// cursors are assigned to the same one.
void Frm_Principale::showDv(int screen)
{
    const int n = assignedChannel(0);
    const double range = leadingNumber(rangeTexts_[size_t(n)]->text());
    Txt_dV->setText(
        formatPattern(std::abs(cursorY(0, screen) - cursorY(1, screen)) / kUnitsDown * range, kReadoutPattern));
}

void Frm_Principale::horizontalCursorClick(int v)
{
    Handler guard(this);
    QCheckBox *box = v == 0 ? Chk_V1 : Chk_V2;
    QLineEdit *readout = v == 0 ? Txt_V1 : Txt_V2;
    const HorizontalCursor &c = Lin_V[size_t(v)];
    const std::array<ScopeScreen *, 2> screens = {Pic_Ecran1, Pic_Ecran2};

    // The screen flags must be current before a screen is chosen below. The line and label are
    // then hidden on both screens, so that none stays behind when the channel has moved to the
    // other screen.
    AffectationEcrans();
    for (int s = 0; s < 2; ++s) {
        screens[size_t(s)]->setOverlayLineVisible(c.line[size_t(s)], false);
        ScopeScreen::OverlayLabel label = screens[size_t(s)]->overlayLabel(c.label[size_t(s)]);
        label.visible = false;
        screens[size_t(s)]->setOverlayLabel(c.label[size_t(s)], label);
    }

    const int n = assignedChannel(v);
    if (box->isChecked()) {
        const int s = ChEcran1[size_t(n)] ? 0 : ChEcran2[size_t(n)] ? 1 : -1;
        if (s >= 0) {
            // In the colour of the channel's curve.
            QColor colour = colorFromBgr(scopeState().Couleur[size_t(n)]);
            // The same choice of colour as in AfficheCourbes, so the cursor matches its curve on
            // either background.
            if (Frm_Display::instance().Chk_WhiteScreen->isChecked())
                colour = colourOnWhite(colour);
            screens[size_t(s)]->setOverlayLineColor(c.line[size_t(s)], colour);
            screens[size_t(s)]->setOverlayLineVisible(c.line[size_t(s)], true);
            ScopeScreen::OverlayLabel label = screens[size_t(s)]->overlayLabel(c.label[size_t(s)]);
            label.color = colour;
            label.visible = true;
            screens[size_t(s)]->setOverlayLabel(c.label[size_t(s)], label);
            showHorizontalValue(v, s);
        } else if (n == 2) {
            // Only channel 3 empties its readouts when it is on no screen.
            readout->clear();
            Txt_dV->clear();
        }
    } else {
        readout->clear();
        Txt_dV->clear();
    }

    // Levels of two different channels have no common scale, so no difference is shown. Past this
    // test n is the channel of both cursors, whichever box was clicked.
    if (assignedChannel(0) != assignedChannel(1)) {
        Txt_dV->clear();
    } else if (Chk_V1->isChecked() && Chk_V2->isChecked()) {
        // Measured on the screen that shows the channel, screen 1 when none does.
        showDv(ChEcran2[size_t(n)] && !ChEcran1[size_t(n)] ? 1 : 0);
    }
}

void Frm_Principale::Chk_V1_Click() { horizontalCursorClick(0); }
void Frm_Principale::Chk_V2_Click() { horizontalCursorClick(1); }

// Moves the cursor on this screen only. The label keeps its x and sits one text height above the
// line.
void Frm_Principale::placeHorizontalCursor(int v, int screen, double y)
{
    ScopeScreen *s = screen == 0 ? Pic_Ecran1 : Pic_Ecran2;
    const HorizontalCursor &c = Lin_V[size_t(v)];
    s->setOverlayLine(c.line[size_t(screen)], QLineF(kMargin, y, s->canvas().width() - kMargin, y));
    ScopeScreen::OverlayLabel label = s->overlayLabel(c.label[size_t(screen)]);
    label.topLeft.setY(y - s->fontMetrics().height());
    s->setOverlayLabel(c.label[size_t(screen)], label);
}

// ---- the mouse ----------------------------------------------------------------------------------

void Frm_Principale::screenMouseDown(int screen, float x, float y)
{
    // A press moves a cursor only when it is both selected (Opt) and switched on (Chk). Positions
    // are set first and values computed after, because the readouts take them back from the
    // overlay lines.
    Handler guard(this);
    if (Txt_BaseDeTemps->text().isEmpty())
        return;
    const ScopeScreen &clicked = screen == 0 ? *Pic_Ecran1 : *Pic_Ecran2;
    const bool t1 = Opt_T1->isChecked() && Chk_T1->isChecked();
    const bool t2 = Opt_T2->isChecked() && Chk_T2->isChecked();
    if (t1)
        placeVerticalCursor(0, x);
    else if (t2)
        placeVerticalCursor(1, x);
    if (t1)
        showVerticalReadouts(0, x, clicked);
    if (t2)
        showVerticalReadouts(1, x, clicked);
    if (Chk_T1->isChecked() && Chk_T2->isChecked())
        showDt();

    if (Opt_V1->isChecked() && Chk_V1->isChecked())
        placeHorizontalCursor(0, screen, y);
    if (Opt_V2->isChecked() && Chk_V2->isChecked())
        placeHorizontalCursor(1, screen, y);
    const std::array<bool, 3> &onScreen = screen == 0 ? ChEcran1 : ChEcran2;
    if (assignedChannel(0) != assignedChannel(1))
        Txt_dV->clear();
    else if (Chk_V1->isChecked() && Chk_V2->isChecked() && onScreen[size_t(assignedChannel(0))])
        showDv(screen);
    // A value is refreshed only when the cursor's channel is drawn on the pressed screen;
    // elsewhere the y of that screen says nothing about the channel.
    for (int v = 0; v < 2; ++v) {
        const bool on = (v == 0 ? Chk_V1 : Chk_V2)->isChecked();
        if (on && onScreen[size_t(assignedChannel(v))])
            showHorizontalValue(v, screen);
    }
}

void Frm_Principale::Pic_Ecran1_MouseDown(qint16, qint16, float x, float y) { screenMouseDown(0, x, y); }
void Frm_Principale::Pic_Ecran2_MouseDown(qint16, qint16, float x, float y) { screenMouseDown(1, x, y); }

// MemoInfosCursor comes before showModal, so it meets the dialog's controls as they were before
// the user changes them.
void Frm_Principale::Cmd_Set_Click()
{
    Handler guard(this);
    Frm_Cursor &dialog = Frm_Cursor::instance();
    dialog.MemoInfosCursor();
    dialog.showModal();
}

} // namespace quorra
