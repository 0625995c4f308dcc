// Zoom and scrolling of the oscilloscope window: the time axis magnified or reduced by steps
// of two around the sample under T1, and the view shifted by ten samples a step.
#include "scope/Frm_Principale.h"

#include "platform/MessageBox.h"
#include "platform/Numbers.h"

#include <QLocale>

namespace quorra {

namespace {

constexpr int kMostMagnified = 6;
constexpr int kLastStart = 1000;
constexpr int kScrollStep = 10;

} // namespace

void Frm_Principale::zoomStep(bool in)
{
    Handler guard(this);
    ScopeState &st = scopeState();
    if (Txt_BaseDeTemps->text().isEmpty()) {
        MsgBox(QStringLiteral("No timebase selected"), MsgButtons::Ok, MsgIcon::None, QStringLiteral("          Error"));
        return;
    }
    if (in ? st.NiveauZoom >= kMostMagnified : st.NiveauZoom <= 0)
        return;
    st.NiveauZoom = qint16(st.NiveauZoom + (in ? 1 : -1));
    st.FacteurZoom = in ? st.FacteurZoom / 2 : st.FacteurZoom * 2;
    const double timebase = leadingNumber(Txt_BaseDeTemps->text());
    Txt_BaseDeTemps->setText(QString::number(in ? timebase / 2 : timebase * 2, 'f', QLocale::FloatingPointShortest));

    // The sample under T1, from the window of the level before the step (the margin is not
    // taken off T1's position).
    const double window = st.LargeurFenetreZoom;
    const double underT1 = st.DebutAffichage + cursorX(0) * window / (Pic_Ecran1->canvas().width() - 10);
    // Half of the new window before it.
    const double start = in ? underT1 - window / 2 / 2 : underT1 - (2 * window) / 2;
    st.DebutAffichage = qint16(std::clamp<int>(toInt16HalfEven(start), 0, kLastStart));

    // Back to the bar's middle: when it stood elsewhere that is one more scroll step.
    Hsb_Scrolling->setValue(0);
    Chk_T1_Click();
    Chk_T2_Click();
    AfficheCourbes();
}

void Frm_Principale::Cmd_ZoomPlus_Click() { zoomStep(true); }
void Frm_Principale::Cmd_ZoomMoins_Click() { zoomStep(false); }

void Frm_Principale::Hsb_Scrolling_Change()
{
    Handler guard(this);
    {
        // Only a direction from now on; the position the new range moves counts once.
        const QSignalBlocker block(Hsb_Scrolling);
        Hsb_Scrolling->setRange(-100, 100);
    }
    ScopeState &st = scopeState();
    const int position = Hsb_Scrolling->value();
    if (position > previousScroll_ && st.DebutAffichage <= kLastStart - kScrollStep) {
        st.DebutAffichage = qint16(st.DebutAffichage + kScrollStep);
        AfficheCourbes();
    } else if (position < previousScroll_ && st.DebutAffichage > kScrollStep - 1) {
        st.DebutAffichage = qint16(st.DebutAffichage - kScrollStep);
        AfficheCourbes();
    }
    previousScroll_ = position;
    Chk_T1_Click();
    Chk_T2_Click();
}

} // namespace quorra
