// The current-loop calculation of the servo-motor page: the four gains of the ID and IQ
// loops from the motor's inductance and the drive's current rating. The gains land in the
// parameter image and in the fields of both current-loop frames; sending them is the
// caller's business.
#include "setup/ParSetupFrmOpt.h"

#include "link/CommandLayer.h"
#include "link/DriveState.h"
#include "link/NumericChecks.h"
#include "motors/UserMotorRecord.h"
#include "platform/MessageBox.h"
#include "platform/Numbers.h"

#include <cmath>
#include <limits>

namespace quorra {

namespace {

const QString kBr = QStringLiteral("\r\n");
const QString kCurrentLoopTitle = QStringLiteral("Velastro  -  Current Loop Adjustment");
// The largest gain the drive's 16-bit gain words hold.
constexpr qint64 kMaxGain = 65535;

} // namespace

bool ParSetupFrmOpt::CLoopCalculate()
{
    Handler guard(this);
    State &st = state();
    DriveState &s = drive();

    qint32 driveId = 0;
    if (s.DriveOnline)
        ReadDriveValue(QStringLiteral("ID"), driveId, 0xFFFF);

    const QString text = SMCLInductTxt->text();
    if (!IsDecimalNumber(text)) {
        MsgBox(QStringLiteral("Motor inductance value is not numerical.") + kBr
                   + QStringLiteral("The value must contain \".\" as decimal symbol but no digit discrimination.") + kBr
                   + QStringLiteral("(Ex: 12345.78)."),
               MsgButtons::Ok, MsgIcon::Critical);
        return false;
    }
    const float inductance = static_cast<float>(leadingNumber(text));
    st.v_InductanceSV = inductance;
    if (!(inductance > 0.0f)) {
        MsgBox(QStringLiteral("Motor inductance value must be higher than 0 mH"), MsgButtons::Ok, MsgIcon::Exclamation,
               QStringLiteral("Velastro  -  Motor inductance value"));
        return false;
    }

    // A user motor chosen by the user: the drive's voltage asks for a least inductance.
    if (driveId >= UserMotorRecord::IdentifierBase && st.IdMotorfromVar == 2) {
        const int least = drive().URating == 1 ? 1 : (drive().URating == 2 ? 2 : 3);
        QString question;
        if (least < 3 && inductance < float(least))
            question = QStringLiteral("Motor inductance must be higher than %1.").arg(least) + kBr
                       + QStringLiteral("Continue proceeding ?");
        else if (least == 3 && inductance <= 2.0f)
            question = QStringLiteral("Motor inductance must be higher than 1 mH if U rating = 230V") + kBr
                       + QStringLiteral("and motor inductance must be higher than 2 mH if U rating = 400V") + kBr
                       + QStringLiteral("Continue proceeding ?");
        if (!question.isEmpty()
            && MsgBox(question, MsgButtons::OkCancel, MsgIcon::Exclamation,
                      QStringLiteral("Velastro  -  Motor/Amplifier Compatibility"))
                   == MsgCancel)
            return false;
    }

    // K and the factors in single precision; each gain is the exact product of two singles.
    const float k = st.IRating * inductance;
    float fP = 19.0f, fI = 36.0f;
    if (drive().URating == 2) {
        fP = static_cast<float>(19.0 / std::sqrt(3.0));
        fI = static_cast<float>(36.0 / std::sqrt(3.0));
    }
    const qint64 proportional = roundHalfEven(double(fP) * double(k));
    const qint64 integral = roundHalfEven(double(fI) * double(k));

    // A gain the drive cannot hold, or one formed without a known rating, is never stored:
    // the motor send would write it.
    const bool unknownRating = s.ParamFA == 2 && !(st.IRating > 0.0f);
    const qint64 limit = s.ParamFA == 2 ? kMaxGain : qint64(std::numeric_limits<qint32>::max());
    const bool outOfRange = proportional < 0 || integral < 0 || proportional > limit || integral > limit;
    if (unknownRating || outOfRange) {
        if (s.ParamFA == 2 && st.IdMotorfromVar == 2) {
            const QString reason = unknownRating ? QStringLiteral("Amplifier current rating is unknown.") + kBr
                                                       + QStringLiteral("Current loop gains cannot be calculated.")
                                                 : QStringLiteral("Current loop gains are out of the valid range "
                                                                  "(0 - 65535).");
            MsgBox(reason, MsgButtons::Ok, MsgIcon::Critical, kCurrentLoopTitle);
        }
        return false;
    }

    s.ParamKZ1 = s.ParamKZ2 = qint32(proportional);
    s.ParamKY1 = s.ParamKY2 = qint32(integral);
    SMCLoopIDPTxt->setText(QString::number(s.ParamKZ1));
    SMCLoopIDITxt->setText(QString::number(s.ParamKY1));
    SMCLoopIQPTxt->setText(QString::number(s.ParamKZ2));
    SMCLoopIQITxt->setText(QString::number(s.ParamKY2));
    MPCLoopIDPTxt->setText(SMCLoopIDPTxt->text());
    MPCLoopIDITxt->setText(SMCLoopIDITxt->text());
    MPCLoopIQPTxt->setText(SMCLoopIQPTxt->text());
    MPCLoopIQITxt->setText(SMCLoopIQITxt->text());
    ParSetApplyCmd->setEnabled(true);
    if (st.NewMotorActivated)
        MListTxt[6]->setText(SMCLInductTxt->text());
    return true;
}

void ParSetupFrmOpt::CLoopCalcCmd_Click()
{
    Handler guard(this);
    CLoopCalculate();
}

} // namespace quorra
