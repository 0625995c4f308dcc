// Page operations that Ok calls and that come with the speed-limit, encoder-output and
// new-motor pages' own work. Until then they send nothing and never report success; the
// record of a new motor is filled from the motor-list fields alone.
#include "setup/ParSetupFrmOpt.h"

#include "motors/MotorFiles.h"
#include "platform/Numbers.h"

namespace quorra {

bool ParSetupFrmOpt::ApplySpeedLimits()
{
    Handler guard(this);
    return false;
}

bool ParSetupFrmOpt::ApplyEncoderOutput()
{
    Handler guard(this);
    return false;
}

bool ParSetupFrmOpt::ValidateNewMotorFields(bool &alsoMotorPage)
{
    Handler guard(this);
    return alsoMotorPage ? ValidateMotorParamPage() : true;
}

void ParSetupFrmOpt::BuildUserMotorRecord(UserMotorRecord &record)
{
    Handler guard(this);
    record.Identifier = UserMotorRecord::IdentifierBase + toInt32HalfEven(leadingNumber(MListTxt[7]->text()));
    record.Maker = fixedWidthText(QStringLiteral("U") + MListTxt[8]->text(), UserMotorRecord::MakerWidth);
    record.Model = fixedWidthText(MListTxt[9]->text(), UserMotorRecord::ModelWidth);
}

bool ParSetupFrmOpt::AddUserMotor()
{
    Handler guard(this);
    return false;
}

} // namespace quorra
