// The set-up read back from the drive: sample period, trigger level and mode, the signals
// of the three channels.
#include "scope/Frm_Principale.h"

#include "link/CommandLayer.h"
#include "link/DriveState.h"
#include "platform/Numbers.h"
#include "scope/Frm_Channel.h"
#include "scope/Frm_SamplePeriod.h"
#include "scope/Frm_TriggerMode.h"

#include <cmath>

namespace quorra {

void Frm_Principale::InitOscillo()
{
    Handler guard(this);
    const std::array<double, 14> scale = currentScaleTable();
    DriveState &s = drive();
    if (!s.DriveConnected)
        return;

    ReadDriveValue(QStringLiteral("HT"), s.ParamHT, 0xFFFF);
    ReadDriveValue(QStringLiteral("HL"), s.ParamHL, 0xFFFFFFFF);
    ReadDriveValue(QStringLiteral("HE"), s.ParamHE, 0xFFFF);
    // The mode is a 16-bit value: 0xFFFF is -1, 0xFFFE is -2.
    s.ParamHE = qint16(quint16(s.ParamHE & 0xFFFF));
    ReadDriveValue(QStringLiteral("HC"), s.ParamHC, 0xFFFF);
    // A read that lost the link has closed the window: nothing more to show.
    if (!s.DriveConnected)
        return;

    ScopeState &st = scopeState();
    st.BaseDeTempsAcquisition = double(s.ParamHT) * 50.0;
    Txt_BaseDeTemps->setText(QString::number(qint64(s.ParamHT) * 50));

    const auto &periods = scopePeriods();
    for (size_t i = 0; i < periods.size(); ++i) {
        if (periods[i].code == s.ParamHT) {
            Frm_SamplePeriod::instance().Cbo_PeriodValue->setCurrentIndex(int(i));
            break;
        }
    }

    Frm_Channel &channels = Frm_Channel::instance();
    if (Chk_TrigOnOff->isChecked()) {
        const int signal = channels.Cbo_SelectCh1->currentIndex();
        if (signal < 1) {
            Lbl_ValTrig->setText(QStringLiteral("0.0"));
            Vsb_NiveauDeclenchement->setValue(kScreenHeight / 2);
        } else {
            Lbl_ValTrig->setText(formatPattern(scale[size_t(signal)] * double(s.ParamHL), QStringLiteral("####0.0##")));
            const double level = leadingNumber(Lbl_ValTrig->text());
            const double range = leadingNumber(Txt_RangeCh1->text());
            double y = kScreenHeight / 2.0 - level / (range / 25.0);
            if (std::isnan(y))
                y = kScreenHeight / 2.0;
            if (y >= kLevelTop && y <= kLevelBottom) {
                placeLevelLine(y);
                // The level of that position goes back to the drive.
                Vsb_NiveauDeclenchement->setValue(int(roundHalfEven(y)));
            } else {
                // A level off the screen: line and bar at the nearest end; the label keeps
                // the drive's level and the drive keeps it too.
                y = y < kLevelTop ? kLevelTop : kLevelBottom;
                placeLevelLine(y);
                const QSignalBlocker block(Vsb_NiveauDeclenchement);
                Vsb_NiveauDeclenchement->setValue(int(y));
            }
        }
    }

    // The trigger mode dialog's first use loads it, and its load reads the set-up once more.
    Frm_TriggerMode &mode = Frm_TriggerMode::instance();
    if (!s.DriveConnected)
        return;
    mode.selectMode(s.ParamHE);

    // The selections before the read-back are the signals the samples held were taken with
    // (changing one clears the samples).
    std::array<int, kScopeChannels> held{};
    for (int n = 0; n < kScopeChannels; ++n)
        held[size_t(n)] = channels.selectList(n)->currentIndex();
    for (int n = 0; n < kScopeChannels; ++n) {
        const int code = int((quint32(s.ParamHC) >> (5 * n)) & 0x1F);
        if (code + 1 < int(scopeSignals().size())) {
            channels.selectList(n)->setCurrentIndex(code + 1);
            channels.rangeList(n)->setCurrentIndex(kDefaultRangeIndex);
        }
    }
    // The drive's signals are compared with those, so that an unchanged acquisition keeps its
    // samples. A channel that was off holds none of its own, and the drive, never told about
    // it, still names its former signal: that is no change.
    std::array<int, kScopeChannels> compared{};
    for (int n = 0; n < kScopeChannels; ++n)
        compared[size_t(n)] = held[size_t(n)] >= 1 ? held[size_t(n)] : channels.selectList(n)->currentIndex();
    channels.Cmd_OK_Click(compared);
    AfficheCourbes();
}

} // namespace quorra
