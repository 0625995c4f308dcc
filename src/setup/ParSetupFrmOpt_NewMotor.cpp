// The entry of a user motor: the checks of its identification fields, its uniqueness in
// "UserMotor.dat", the record built from the window, and the appending of a new motor,
// which also makes it the drive's motor.
#include "setup/ParSetupFrmOpt.h"

#include "link/CommandLayer.h"
#include "link/DriveState.h"
#include "link/NumericChecks.h"
#include "link/ProcedureRunner.h"
#include "motors/CopyMotorRecord.h"
#include "motors/MotorFiles.h"
#include "motors/UserMotorFile.h"
#include "platform/MessageBox.h"
#include "platform/Numbers.h"
#include "setup/MotorAmplifierLimits.h"
#include "setup/SetupLayout.h"
#include "setup/SetupUi.h"
#include "setup/UMListShow.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <stdexcept>

namespace quorra {

namespace {

const QString kBr = QStringLiteral("\r\n");
const QString kMotorSetupTitle = QStringLiteral("Velastro  -  Motor Setup");
const QString kDecimalLine =
    QStringLiteral("The value must contain \".\" as decimal symbol but no digit discrimination.");
// Error number of a file the program could not open, read or write.
constexpr qint32 kFileAccessError = 75;

// The value of a typed number: its leading digits ("." as the decimal point), 0 for none.
double valueOf(const QLineEdit *field) { return leadingNumber(field->text()); }
qint32 wholeValueOf(const QLineEdit *field) { return toInt32HalfEven(valueOf(field)); }

// A drive angle code of an offset; 0 when the drive's pole pairs give the angle no code.
qint32 angleCode(float degrees, qint32 polePairs)
{
    try {
        return PhaseAngleToRaw(degrees, polePairs);
    } catch (const std::exception &) {
        return 0;
    }
}

} // namespace

// ---- the identification fields ----------------------------------------------------------

bool ParSetupFrmOpt::ValidateNewMotorFields(bool &alsoMotorPage)
{
    Handler guard(this);
    const State &st = state();
    auto refuse = [](const QString &text, QWidget *focus) {
        MsgBox(text, MsgButtons::Ok, MsgIcon::Exclamation);
        if (focus)
            focus->setFocus();
        return false;
    };
    auto decimalMessage = [](const QString &what, const QString &example) {
        return QStringLiteral("Motor %1 is not valid (> 0).").arg(what) + kBr + kDecimalLine + kBr
               + QStringLiteral("(Ex: %1).").arg(example);
    };
    // A current, the inertia or the inductance: a value of 0, however written, was not
    // entered.
    auto positive = [&](QLineEdit *field, const QString &missing, const QString &what, const QString &example) {
        if (valueOf(field) == 0.0)
            return refuse(missing, field);
        if (!IsNumberInRange(field->text(), 0.0))
            return refuse(decimalMessage(what, example), field);
        return true;
    };
    auto speed = [&](QLineEdit *field, const QString &which) {
        if (field->text() == QLatin1String("0"))
            return refuse(QStringLiteral("Please enter motor %1 speed (> 100 rpm).").arg(which), field);
        if (!ParamValidInt(field->text(), 100.0))
            return refuse(QStringLiteral("Motor %1 speed is not valid.").arg(which) + kBr
                              + QStringLiteral("The value must be an Integer higher than 100 rpm."),
                          field);
        return true;
    };

    if (!MListTxt[7]->isHidden()) {
        if (MListTxt[7]->text().isEmpty())
            return refuse(QStringLiteral("Please enter motor identifier (0-511)."), MListTxt[7]);
        if (!ParamValidInt(MListTxt[7]->text(), 0.0, 511.0))
            return refuse(QStringLiteral("Motor identifier is not valid.") + kBr
                              + QStringLiteral("The value must be an Integer within 0 - 511."),
                          MListTxt[7]);
    }
    if (!speed(MListTxt[0], QStringLiteral("maximum")) || !speed(MListTxt[1], QStringLiteral("rated")))
        return false;
    if (valueOf(MListTxt[1]) > valueOf(MListTxt[0]))
        return refuse(QStringLiteral("Motor rated speed must be lower than motor maximum speed."), MListTxt[1]);
    if (!positive(MListTxt[2], QStringLiteral("Please enter motor max. current."), QStringLiteral("max. current"),
                  QStringLiteral("31.78"))
        || !positive(MListTxt[3], QStringLiteral("Please enter motor stall current."), QStringLiteral("stall current"),
                     QStringLiteral("4.78")))
        return false;
    if (valueOf(MListTxt[3]) > valueOf(MListTxt[2]))
        return refuse(QStringLiteral("Motor stall current must be lower than motor max. current."), MListTxt[3]);
    if (!positive(MListTxt[4], QStringLiteral("Please enter motor torque constant."),
                  QStringLiteral("torque constant"), QStringLiteral("0.78"))
        || !positive(MListTxt[5], QStringLiteral("Please enter motor inertia."), QStringLiteral("inertia"),
                     QStringLiteral("0.78"))
        || !positive(MListTxt[6], QStringLiteral("Please enter motor inductance."), QStringLiteral("inductance"),
                     QStringLiteral("4.78")))
        return false;
    if (MListTxt[9]->text().isEmpty())
        return refuse(QStringLiteral("Please enter motor type."), MListTxt[9]);
    if ((st.SMSelectedItem == 7 || st.SMSelectedItem <= 3) && drive().ParamFA == 2 && !SMCTNBtn->isChecked()
        && !SMCTPBtn->isChecked())
        return refuse(QStringLiteral("Please select motor T° sensor type."), nullptr);
    return alsoMotorPage ? ValidateMotorParamPage() : true;
}

// ---- uniqueness -------------------------------------------------------------------------

bool ParSetupFrmOpt::CheckUserMotorUnique(bool &isNew)
{
    Handler guard(this);
    State &st = state();
    const qint32 identifier = UserMotorRecord::IdentifierBase + wholeValueOf(MListTxt[7]);
    const QString maker = fixedWidthText(QStringLiteral("U") + MListTxt[8]->text(), UserMotorRecord::MakerWidth);
    const QString model = fixedWidthText(MListTxt[9]->text(), UserMotorRecord::ModelWidth);

    // A missing file is created empty.
    const QString path = userMotorFilePath();
    if (!QFileInfo::exists(path)) {
        QFile created(path);
        if (!created.open(QIODevice::WriteOnly)) {
            ShowErrorBox(QStringLiteral("File access failed."), kFileAccessError);
            return false;
        }
    }
    const UserMotorFileContent content = readUserMotorFile();
    if (content.status == MotorFileStatus::Unreadable) {
        ShowErrorBox(QStringLiteral("File access failed."), kFileAccessError);
        return false;
    }

    // The motor being modified is passed over.
    int skipped = 0;
    if (!isNew && st.SMSelectedItem != 4 && SMMListCmbL->currentIndex() >= 0)
        skipped = SMMListCmbL->currentData().toInt();

    const UMListShow *list = UMListShow::ifLoaded();
    const bool listShown = list && list->isVisible();
    auto report = [&](const QString &text) {
        if (listShown) {
            MsgBox(text, MsgButtons::Ok, MsgIcon::Critical, kMotorSetupTitle);
            UMListShow &shown = UMListShow::instance();
            shown.frame()->showNormal();
            shown.activateWindow();
            shown.setFocus();
        } else if (MsgBox(text + kBr + QStringLiteral("Do you want to see the user motors list ?"),
                          MsgButtons::YesNo, MsgIcon::Critical, kMotorSetupTitle)
                   == MsgYes) {
            UMListShow::instance().UMListShowInit();
        }
        return false;
    };

    for (int i = 0; i < content.records.size(); ++i) {
        if (i + 1 == skipped)
            continue;
        st.FormUserMotorRecord = content.records[i];
        const UserMotorRecord &r = st.FormUserMotorRecord;
        if (r.Identifier == identifier)
            return report(QStringLiteral("Motor Identifier is already used, change it before continuing."));
        if (r.Maker == maker && r.Model == model)
            return report(trimTrailingBlanks(r.Maker).mid(1) + u' ' + trimTrailingBlanks(r.Model)
                          + QStringLiteral("\" motor reference is already used. Please, change it before continuing."));
    }
    return true;
}

// ---- the record -------------------------------------------------------------------------

void ParSetupFrmOpt::buildEncoderPart(UserMotorRecord &record)
{
    DriveState &s = drive();
    s.ParamRX = wholeValueOf(MPFBResolTxt);
    record.Resolution = s.ParamRX;
    s.ParamZN = wholeValueOf(MPFBZeroMarkPTxt);
    record.ZeroMarkPitch = s.ParamZN;
    // A "CA" word above the signed 16-bit range keeps its low 16 bits.
    record.SensorCode = qint16(quint16(s.ParamCA));
    const float offset = static_cast<float>(valueOf(MPFBResOffsTxt));
    switch (s.ParamCA & 0xFF) {
    case 1:
    case 2:
    case 17:
    case 18: {
        const qint32 raw = angleCode(offset, s.ParamNP);
        s.ParamCH = raw;
        record.HESOffset = raw;
        record.SensorOffset = 0.0f;
        break;
    }
    case 20:
    case 24:
        s.ParamCL = toInt32HalfEven(offset);
        record.SensorOffset = static_cast<float>(MPFBROWiringChk->isChecked() ? qint32(s.ParamCL | qint32(0xFFFF8000u))
                                                                              : s.ParamCL);
        break;
    default:
        record.SensorOffset = 0.0f;
        record.HESOffset = 0;
        break;
    }
}

void ParSetupFrmOpt::buildFamily2Factors(UserMotorRecord &record)
{
    const State &st = state();
    const float inductance = static_cast<float>(valueOf(MListTxt[6]));
    float e = inductance * st.IRating;
    if (drive().URating == 2)
        e = static_cast<float>(e / std::sqrt(3.0f));
    // Without an inductance, or without a drive rating, the standard factors.
    if (inductance == 0.0f || !(e > 0.0f)) {
        record.KZ1Factor = record.KZ2Factor = 19.0f;
        record.KY1Factor = record.KY2Factor = 36.0f;
        return;
    }
    record.KZ1Factor = static_cast<float>(valueOf(MPCLoopIDPTxt)) / e;
    record.KZ2Factor = static_cast<float>(valueOf(MPCLoopIQPTxt)) / e;
    record.KY1Factor = static_cast<float>(valueOf(MPCLoopIDITxt)) / e;
    record.KY2Factor = static_cast<float>(valueOf(MPCLoopIQITxt)) / e;
}

void ParSetupFrmOpt::buildSensorPart(UserMotorRecord &record)
{
    const DriveState &s = drive();
    const float offset = static_cast<float>(valueOf(MPFBResOffsTxt));
    auto standardFactors = [&] {
        record.KZ1Factor = record.KZ2Factor = 19.0f;
        record.KY1Factor = record.KY2Factor = 36.0f;
    };
    if (!s.DriveOnline) {
        if (s.ParamCA == -1 || s.ParamCA == -2) {
            record.SensorOffset = offset;
            record.SensorCode = qint16(s.ParamCA);
        } else {
            buildEncoderPart(record);
        }
        standardFactors();
        return;
    }
    const bool newer = isNewerFamily2(s);
    if (s.ParamFA == 0) {
        record.SensorOffset = offset;
        record.SensorCode = -1;
        standardFactors();
    } else if (s.ParamFA == 2 && newer && s.ParamFB != 0) {
        buildEncoderPart(record);
        buildFamily2Factors(record);
    } else if (s.ParamFA == 2) {
        record.SensorOffset = offset;
        record.SensorCode = (newer && s.ParamFB == 0 && s.ParamMT == 1) ? qint16(-2) : qint16(-1);
        buildFamily2Factors(record);
    } else {
        buildEncoderPart(record);
    }
}

void ParSetupFrmOpt::BuildUserMotorRecord(UserMotorRecord &record)
{
    Handler guard(this);
    const State &st = state();
    const DriveState &s = drive();
    record = UserMotorRecord();
    buildSensorPart(record);
    record.Identifier = UserMotorRecord::IdentifierBase + wholeValueOf(MListTxt[7]);
    record.Maker = fixedWidthText(QStringLiteral("U") + MListTxt[8]->text(), UserMotorRecord::MakerWidth);
    record.Model = fixedWidthText(MListTxt[9]->text(), UserMotorRecord::ModelWidth);
    record.PolePairs = wholeValueOf(MParamGPoleTxt);
    record.PhaseOrder = MParamGFOrder1Opt->isChecked() ? 43690 : 21845;
    record.Inductance = static_cast<float>(valueOf(MListTxt[6]));
    record.TorqueConstant = static_cast<float>(valueOf(MListTxt[4]));
    record.Inertia = static_cast<float>(valueOf(MListTxt[5]));
    record.PeakCurrent = static_cast<float>(valueOf(MListTxt[2]));
    record.StallCurrent = static_cast<float>(valueOf(MListTxt[3]));
    record.RatedSpeed = wholeValueOf(MListTxt[1]);
    record.MaxSpeed = wholeValueOf(MListTxt[0]);
    record.VoltageClass = 0;
    const QRadioButton *ctp = (s.DriveOnline && st.SMSelectedItem <= 3 && s.ParamFA != 2) ? SMCTPBtn : SMMPCTPBtn;
    record.ThermalSensor = ctp->isChecked() ? qint16(4096) : qint16(0);
}

// ---- appending a new motor --------------------------------------------------------------

bool ParSetupFrmOpt::AddUserMotor()
{
    Handler guard(this);
    State &st = state();
    DriveState &s = drive();

    bool isNew = true;
    if (!CheckUserMotorUnique(isNew))
        return false;
    BuildUserMotorRecord(st.FormUserMotorRecord);
    MotorRecord motor;
    CopyMotorRecord(st.FormUserMotorRecord, motor);
    if (!CheckMotorAmplifierLimits(motor))
        return false;

    // Record number by the file's length, so a cut last record is written over.
    const int number = int(QFileInfo(userMotorFilePath()).size() / UserMotorRecord::RecordSize) + 1;
    if (!writeUserMotor(number, st.FormUserMotorRecord)) {
        ShowErrorBox(QStringLiteral("File access failed."), kFileAccessError);
        return false;
    }

    const QString entry = motorListText(st.FormUserMotorRecord.Maker, st.FormUserMotorRecord.Model);
    addSortedItem(SMMListCmbL, entry, number);
    st.IdMotorfromVar = 0;
    for (int i = SMMListCmbL->count() - 1; i >= 0; --i) {
        if (SMMListCmbL->itemText(i) == entry && SMMListCmbL->itemData(i).toInt() == number) {
            SMMListCmbL->setCurrentIndex(i);
            st.SMSelectedMotor = qint16(i);
            break;
        }
    }

    st.CurrentMotorRecord = motor;
    s.ParamNP = motor.PolePairs;
    s.ParamCL = angleCode(motor.SensorOffset, s.ParamNP);
    ShowMotorRecord(st.CurrentMotorRecord);
    s.ParamRX = motor.Resolution;
    s.ParamZN = motor.ZeroMarkPitch & 0xFF;

    GISMMotorIdLab->setText(motorListText(st.CurrentMotorRecord.Maker, st.CurrentMotorRecord.Model));
    GISMPoleTLab->setText(QString::number(st.CurrentMotorRecord.PolePairs));
    GISMFOrderTLab->setText(st.CurrentMotorRecord.PhaseOrder == 43690 ? QStringLiteral("120°")
                                                                     : QStringLiteral("240°"));

    // The drive takes the identifier; the bits above it stay as read.
    ReadDriveValue(QStringLiteral("ID"), s.ParamID, 0xFFFF);
    s.ParamID = (s.ParamID & qint32(0xFFFFC000u)) | st.FormUserMotorRecord.Identifier;
    SendDriveCommandHex(QStringLiteral("ID"), s.ParamID);
    st.IdMotorfromVar = 2;
    s.ParametersModified = true;
    peerWindows().setEepromChecked(false);

    MsgBox(GISMMotorIdLab->text() + QStringLiteral(" motor successfully added to the motor list."), MsgButtons::Ok,
           MsgIcon::Information, kMotorSetupTitle);

    // The motor is stored: its entry in the advanced functions goes.
    if (st.MoteurNonSauve) {
        const int removals = SMAdvFctImgC->count() == st.SMAdvFctBaseCount ? 1 : 2;
        for (int i = 0; i < removals && SMAdvFctImgC->count() > 0; ++i)
            SMAdvFctImgC->removeItem(0);
        setListText(SMAdvFctImgC, QStringLiteral("Advanced functions"));
        st.SMAdvFctBaseCount = 3;
        st.MoteurNonSauve = false;
    }
    if (UMListShow *list = UMListShow::ifLoaded(); list && list->isVisible())
        list->UMListShowInit();
    return true;
}

} // namespace quorra
