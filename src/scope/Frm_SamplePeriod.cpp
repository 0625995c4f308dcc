/*
 * Passes a new sample period to the oscilloscope window and, when connected, to the drive. OK
 * checks the delay first, then applies the timebase and empties the samples held. Cancel puts back
 * what MemoInfosMenuPeriod last stored, so that snapshot has to be taken before the user starts
 * editing.
 */
#include "scope/Frm_SamplePeriod.h"

#include "link/CommandLayer.h"
#include "link/DriveState.h"
#include "link/NumericChecks.h"
#include "platform/MessageBox.h"
#include "scope/Frm_Principale.h"
#include "scope/ScopeState.h"

namespace quorra {

Frm_SamplePeriod::Frm_SamplePeriod()
{
    setupUi(this);
    setDialogFlags();
    applyScopeLook(this);
    Cbo_PeriodValue->setCurrentIndex(-1);   // no selection at design
    connect(Cmd_Ok, &QPushButton::clicked, this, [this] { Cmd_OK_Click(); });
    connect(Cmd_Cancel, &QPushButton::clicked, this, [this] { Cmd_Cancel_Click(); });
}

void Frm_SamplePeriod::MemoInfosMenuPeriod()
{
    memo_.period = Cbo_PeriodValue->currentIndex();
    memo_.delay = Txt_DelayValue->text();
    memo_.left = Opt_Left->isChecked();
    memo_.center = Opt_Center->isChecked();
    memo_.right = Opt_Right->isChecked();
}

void Frm_SamplePeriod::Cmd_OK_Click()
{
    Handler guard(this);
    const auto &periods = scopePeriods();
    // The table has 15 entries and this copy is bounded by scopePeriods() alone, so that list must
    // not grow past 15.
    for (size_t i = 0; i < periods.size(); ++i)
        BaseDetempsEnMs[i] = periods[i].timebaseMs;

    // Checked before anything is applied: a bad delay empties the field and leaves the dialog
    // open, with timebase and samples untouched.
    if (!IsIntegerNumber(Txt_DelayValue->text())) {
        MsgBox(QStringLiteral("Delay must be an integer value. Please re-enter value "), MsgButtons::Ok, MsgIcon::None,
               QStringLiteral("Error"));
        Txt_DelayValue->clear();
        return;
    }

    Frm_Principale &scope = Frm_Principale::instance();
    ScopeState &st = scopeState();
    const int index = Cbo_PeriodValue->currentIndex();
    // With no selection (-1) the old timebase stays and nothing is sent, but the samples below are
    // cleared all the same.
    if (index >= 0 && index < int(BaseDetempsEnMs.size())) {
        const qint32 timebase = BaseDetempsEnMs[size_t(index)];
        scope.Txt_BaseDeTemps->setText(QString::number(timebase));
        st.BaseDeTempsAcquisition = timebase;
        // HT carries the timebase divided by 50: 1000 goes out as 20, and InitOscillo multiplies
        // by 50 to get 1000 back.
        if (drive().DriveConnected)
            SendDriveCommandHex(QStringLiteral("HT"), qint32(timebase / 50));
    }

    // Samples of another period no longer fit the timebase.
    scope.Txt_dt->clear();
    st.resetView();
    st.clearSamplesAndCounts();
    scope.AfficheCourbes();
    hide();
}

void Frm_SamplePeriod::Cmd_Cancel_Click()
{
    Handler guard(this);
    Cbo_PeriodValue->setCurrentIndex(memo_.period);
    Txt_DelayValue->setText(memo_.delay);
    // Set the one that was chosen last, so that the exclusive group ends up as it was.
    Opt_Left->setChecked(memo_.left);
    Opt_Right->setChecked(memo_.right);
    Opt_Center->setChecked(memo_.center);
    hide();
}

} // namespace quorra
