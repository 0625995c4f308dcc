// Sending a motor to the drive: the motor chosen in the motor list (EnvoieParamMoteur) and
// the motor parameter frame as edited (ValidateMotorParamPage, SendMotorParameters).
#include "setup/ParSetupFrmOpt.h"

#include "link/CommandLayer.h"
#include "link/DriveState.h"
#include "link/NumericChecks.h"
#include "link/ProcedureRunner.h"
#include "motors/MotorFiles.h"
#include "platform/MessageBox.h"
#include "platform/Numbers.h"
#include "setup/MotorAmplifierLimits.h"
#include "setup/SetupLayout.h"
#include "setup/SetupSends.h"
#include "setup/SetupUi.h"

#include <QComboBox>

namespace quorra {

namespace {

const QString kBr = QStringLiteral("\r\n");

bool encoderFamily(const DriveState &s)
{
    return s.ParamFA == 1 || ((s.Family2Type12 || s.Family2Type3 || s.Family2Type8) && s.ParamFB != 0);
}

bool newerEncoderDrive(const DriveState &s)
{
    return (s.Family2Type12 || s.Family2Type3 || s.Family2Type8) && s.ParamFB != 0;
}

bool shown(const QWidget *w) { return !w->isHidden(); }

QString integerWithin(qint32 low, qint32 high)
{
    return QStringLiteral("The value must be an Integer within %1 - %2.").arg(low).arg(high);
}

QString polePairsText(qint32 maxPolePairs)
{
    return QStringLiteral("Pole pairs value is not valid.") + kBr + integerWithin(1, maxPolePairs);
}

const QString kOffsetText = QStringLiteral("Offset value is not valid (0-360).") + kBr
                            + QStringLiteral("The value must contain \".\" as decimal symbol.") + kBr
                            + QStringLiteral("(Ex: 123.78).");
const QString kPhaseLeadText = QStringLiteral("Current phase lead value is not valid.") + kBr
                               + QStringLiteral("The value must contain \".\" as decimal symbol") + kBr
                               + QStringLiteral("and must be within 0 - 3 (Ex: 1.78)");
const QString kSensorTypeText = QStringLiteral("Please select motor T° sensor type.");
const char *const kGainFirstLines[] = {"ID loop Proportional gain value is not valid.",
                                       "ID loop integral gain value is not valid.",
                                       "IQ loop Proportional gain value is not valid.",
                                       "IQ loop integral gain value is not valid."};

void critical(const QString &text) { MsgBox(text, MsgButtons::Ok, MsgIcon::Critical); }

} // namespace

// ---- the motor chosen in the list -------------------------------------------------------

void ParSetupFrmOpt::showIdentifierField()
{
    const bool catalogueEntry = SMMListCmbL->currentIndex() < state().CatalogueListCount;
    if (catalogueEntry)
        MListTxt[7]->clear();
    MListTxt[7]->setVisible(!catalogueEntry);
    MListLab[7]->setVisible(!catalogueEntry);
}

void ParSetupFrmOpt::EnvoieParamMoteur()
{
    Handler guard(this);
    try {
        sendSelectedMotor();
    } catch (const std::exception &) {
        // A motor whose data cannot be converted (no pole pairs): nothing more is sent.
        ShowErrorBox(QStringLiteral("File access failed."));
    }
}

void ParSetupFrmOpt::sendSelectedMotor()
{
    State &st = state();
    DriveState &s = drive();
    const int position = SMMListCmbL->currentIndex();
    if (position < 0 || !s.DriveOnline) {
        if (st.SMSelectedItem == 0)
            MParamFrm->setVisible(true);
        return;
    }
    showIdentifierField();
    if (st.IdMotorfromVar == 1) {
        // The drive's own motor, selected by the program: recorded, not sent.
        st.SMSelectedMotor = qint16(position);
        st.CurrentMotorRecord = st.SelectedMotorRecord;
        return;
    }

    const MotorRecord &m = st.SelectedMotorRecord;
    if (!CheckMotorAmplifierLimits(m)) {
        restorePreviousSelection();
        return;
    }
    const bool encoder = encoderFamily(s);
    qint32 sensorCode = 0;
    if (encoder) {
        ReadDriveValue(QStringLiteral("CA"), sensorCode, 0xFFFF);
        sensorCode = qint16(sensorCode);
        if (sensorCode != m.SensorCode) {
            MsgBox(QStringLiteral("Selected motor is not compatible with the drive."), MsgButtons::Ok,
                   MsgIcon::Critical, QStringLiteral("Velastro  -  Motor/Amplifier compatibility"));
            restorePreviousSelection();
            return;
        }
    }

    // Converted before anything of the motor is sent.
    const float offset = encoder ? static_cast<float>(toInt32HalfEven(m.SensorOffset) & 0x7FFF) : m.SensorOffset;
    const qint32 offsetCode = PhaseAngleToRaw(offset, m.PolePairs);

    st.SMSelectedMotor = qint16(position);
    st.CurrentMotorRecord = m;
    s.ParamNP = m.PolePairs;
    s.ParamCL = offsetCode;

    if (encoder) {
        s.ParamRX = m.Resolution;
        SendDriveCommandHex(isNewerFamily2(s) ? QStringLiteral("RX") : QStringLiteral("RC"), s.ParamRX);
        s.ParamIC = MPFBPulsesInterpChk->isChecked() ? 1 : 0;
        SendDriveCommandHex(QStringLiteral("IC"), s.ParamIC);
        s.ParamZN = m.ZeroMarkPitch & 0xFF;
        SendDriveCommandHex(QStringLiteral("ZN"), s.ParamZN);
        s.ParamCA = sensorCode;
        switch (sensorCode & 0xFF) {
        case 1: case 2: case 17: case 18:
            s.ParamCH = m.HESOffset;
            SendDriveCommandHex(QStringLiteral("CH"), s.ParamCH);
            break;
        case 20: case 24:
            SendDriveCommandHex(QStringLiteral("CL"), s.ParamCL);
            break;
        default:
            break;
        }
    }

    GISMMotorIdLab->setText(motorListText(m.Maker, m.Model));
    MParamGPoleTxt->setText(QString::number(m.PolePairs));
    GISMPoleTLab->setText(QString::number(m.PolePairs));
    if (m.PhaseOrder == 0xAAAA) {
        MParamGFOrder1Opt->setChecked(true);
        GISMFOrderTLab->setText(QStringLiteral("120°"));
    } else {
        MParamGFOrder2Opt->setChecked(true);
        GISMFOrderTLab->setText(QStringLiteral("240°"));
    }

    ReadDriveValue(QStringLiteral("ID"), s.ParamID, 0xFFFF);
    s.ParamID = (s.ParamID & qint32(0xFFFFC000u)) | m.Identifier;
    SendDriveCommandHex(QStringLiteral("ID"), s.ParamID);
    SendDriveCommandHex(QStringLiteral("NP"), s.ParamNP);
    SendDriveCommandHex(QStringLiteral("PM"), s.ParamPM);
    if (!encoder)
        SendDriveCommandHex(QStringLiteral("CL"), s.ParamCL);

    if (s.ParamFA == 2) {
        SMCLInductTxt->setText(MListTxt[6]->text());
        if (CLoopCalculate()) {
            sendIndexed("KZ1", s.ParamKZ1);
            sendIndexed("KZ2", s.ParamKZ2);
            sendIndexed("KY1", s.ParamKY1);
            sendIndexed("KY2", s.ParamKY2);
        }
    } else {
        CFLeadPoleTxt->setText(QString::number(m.PolePairs));
        CFLeadTorqCstTxt->setText(MListTxt[4]->text());
        CFLeadInductTxt->setText(MListTxt[6]->text());
        CFLeadStallCTxt->setText(MListTxt[3]->text());
        CFLeadMaxSpTxt->setText(MListTxt[0]->text());
        CPLead_Init();
        MPramCFLAFTxt->setText(CFLeadTxt->text());
        SendDriveCommandHex(QStringLiteral("AF"), s.ParamAF);
    }

    s.ParametersModified = true;
    peerWindows().setEepromChecked(false);
    ParSetApplyCmd->setEnabled(false);

    applySensorKind();

    qint32 all = 31;
    RefreshParamInfo(all);
    st.SMSelectedItem = 3;
    MParamFrm->setVisible(true);
    st.SMSelectedFrame = MParamFrm;
}

void ParSetupFrmOpt::restorePreviousSelection()
{
    State &st = state();
    st.IdMotorfromVar = 0;
    if (st.SMSelectedMotor != -2)
        SMMListCmbL->setCurrentIndex(st.SMSelectedMotor);
    st.IdMotorfromVar = 2;
    if (st.SMSelectedMotor >= 0) {
        ShowMotorRecord(st.CurrentMotorRecord);
        showIdentifierField();
        st.SMSelectedItem = 3;
        MParamFrm->setVisible(true);
        st.SMSelectedFrame = MParamFrm;
    } else {
        bool erase = true;
        MotorReset(erase);
        MListTxt[7]->clear();
        MListTxt[7]->setVisible(false);
        MListLab[7]->setVisible(false);
    }
}

// ---- the motor parameter frame ----------------------------------------------------------

qint32 ParSetupFrmOpt::MinimumEncoderResolution() const { return minimumEncoderResolution(drive()); }

bool ParSetupFrmOpt::ValidateMotorParamPage()
{
    Handler guard(this);
    const State &st = state();
    const DriveState &s = drive();
    if (MParamFrm->isHidden() || !MParamFrm->isEnabled())
        return true;
    auto refuse = [](const QString &text, QWidget *focus) {
        critical(text);
        if (focus)
            focus->setFocus();
        return false;
    };
    if (!ParamValidInt(MParamGPoleTxt->text(), 1, st.MaxPolePairs))
        return refuse(polePairsText(st.MaxPolePairs), MParamGPoleTxt);
    if (!MParamGFOrder1Opt->isChecked() && !MParamGFOrder2Opt->isChecked())
        return refuse(QStringLiteral("Please select motor phase order."), nullptr);
    if (shown(MPFBResOffsTxt) && !IsNumberInRange(MPFBResOffsTxt->text(), 0.0, 360.0))
        return refuse(kOffsetText, MPFBResOffsTxt);
    if (shown(MPFBResolTxt)) {
        const qint32 low = (s.ParamCA & 0x10) ? 16 : 64;
        if (!ParamValidInt(MPFBResolTxt->text(), low, 1000000))
            return refuse(QStringLiteral("Resolution value is not valid.") + kBr + integerWithin(low, 1000000),
                          MPFBResolTxt);
    }
    if (shown(MPFBZeroMarkPTxt) && !ParamValidInt(MPFBZeroMarkPTxt->text(), 0, 15))
        return refuse(QStringLiteral("Zero mark pitch value is not valid.") + kBr + integerWithin(0, 15),
                      MPFBZeroMarkPTxt);
    if (shown(SMMPTSensorFrm) && !SMMPCTNBtn->isChecked() && !SMMPCTPBtn->isChecked())
        return refuse(kSensorTypeText, nullptr);
    if (shown(MPramCFLeadFrm) && !IsNumberInRange(MPramCFLAFTxt->text(), 0.0, 3.0))
        return refuse(kPhaseLeadText, MPramCFLAFTxt);
    if (shown(MPCLoopFrm)) {
        QLineEdit *gains[] = {MPCLoopIDPTxt, MPCLoopIDITxt, MPCLoopIQPTxt, MPCLoopIQITxt};
        for (int i = 0; i < 4; ++i) {
            if (!ParamValidInt(gains[i]->text(), 0, 65535))
                return refuse(QLatin1String(kGainFirstLines[i]) + kBr + integerWithin(0, 65535), gains[i]);
        }
    }
    return true;
}

bool ParSetupFrmOpt::SendMotorParameters()
{
    Handler guard(this);
    State &st = state();
    DriveState &s = drive();
    // A running drive is refused aloud: nothing unsent may pass for applied.
    if (DriveMustBeStopped(true))
        return false;

    bool ok = true;
    auto check = [&ok](bool passed, const QString &text) {
        if (!passed) {
            critical(text);
            ok = false;
        }
        return passed;
    };
    auto integer = [](const QLineEdit *field) { return toInt32HalfEven(leadingNumber(field->text())); };
    const QString zeroMarkText = QStringLiteral("Zero mark pitch value is not valid") + kBr
                                 + QStringLiteral("The value must be between 0 and 15");
    auto resolutionAndZeroMark = [&](qint32 low) {
        if (check(ParamValidInt(MPFBResolTxt->text(), low, 1000000),
                  QStringLiteral("Resolution value is not valid.") + kBr + integerWithin(low, 1000000)))
            s.ParamRX = integer(MPFBResolTxt);
        if (check(IsNumberInRange(MPFBZeroMarkPTxt->text(), 0.0, 15.0), zeroMarkText))
            s.ParamZN = integer(MPFBZeroMarkPTxt);
    };

    if (check(ParamValidInt(MParamGPoleTxt->text(), 1, st.MaxPolePairs), polePairsText(st.MaxPolePairs)))
        s.ParamNP = integer(MParamGPoleTxt);
    const bool offsetShown = shown(MPFBResOffsTxt);
    if (offsetShown)
        check(IsNumberInRange(MPFBResOffsTxt->text(), 0.0, 360.0), kOffsetText);
    s.ParamPM = MParamGFOrder1Opt->isChecked() ? 43690 : 21845;

    if (s.ParamFA == 2) {
        ReadDriveValue(QStringLiteral("HW"), s.ParamHW, 0xFFFFFFFF);
        st.CTNPClickConfirm = false;
        if (SMMPCTPBtn->isChecked()) {
            s.ParamHW |= 0x1000;
            SMCTPBtn->setChecked(true);
        } else if (SMMPCTNBtn->isChecked()) {
            s.ParamHW &= ~0x1000;
            SMCTNBtn->setChecked(true);
        } else {
            check(false, kSensorTypeText);
        }
        st.CTNPClickConfirm = true;
        QLineEdit *gains[] = {MPCLoopIDPTxt, MPCLoopIDITxt, MPCLoopIQPTxt, MPCLoopIQITxt};
        qint32 *cells[] = {&s.ParamKZ1, &s.ParamKY1, &s.ParamKZ2, &s.ParamKY2};
        for (int i = 0; i < 4; ++i) {
            if (check(ParamValidInt(gains[i]->text(), 0, 65535),
                      QLatin1String(kGainFirstLines[i]) + kBr + integerWithin(0, 65535)))
                *cells[i] = integer(gains[i]);
        }
        if (s.DriveTypeIs3 && !CheckTemperatureThresholds())
            ok = false;
    } else {
        if (check(IsNumberInRange(MPramCFLAFTxt->text(), 0.0, 3.0), kPhaseLeadText))
            s.ParamAF = toInt32HalfEven(leadingNumber(MPramCFLAFTxt->text()) / kPhaseLeadUnit);
        if (s.ParamFA == 1)
            resolutionAndZeroMark(500);
    }
    if (newerEncoderDrive(s))
        resolutionAndZeroMark(MinimumEncoderResolution());
    if (!ok)
        return false;

    SendDriveCommandHex(QStringLiteral("NP"), s.ParamNP);
    if (offsetShown) {
        s.ParamCL = PhaseAngleToRaw(static_cast<float>(leadingNumber(MPFBResOffsTxt->text())), s.ParamNP);
        const bool encoder = encoderFamily(s);
        if (encoder)
            ReadDriveValue(QStringLiteral("CA"), s.ParamCA, 0xFFFF);
        const qint32 sensorClass = s.ParamCA & 0xFF;
        if (encoder && (sensorClass == 1 || sensorClass == 2 || sensorClass == 17 || sensorClass == 18)) {
            s.ParamCH = s.ParamCL;
            SendDriveCommandHex(QStringLiteral("CH"), s.ParamCH);
        } else if (!encoder || sensorClass == 20 || sensorClass == 24) {
            SendDriveCommandHex(QStringLiteral("CL"), s.ParamCL);
        }
    }
    SendDriveCommandHex(QStringLiteral("PM"), s.ParamPM);
    ReadDriveValue(QStringLiteral("ID"), s.ParamID, 0xFFFF);
    st.MotorChanger = true;

    const qint32 interpolation = MPFBPulsesInterpChk->isChecked() ? 1 : 0;
    if (s.ParamFA == 2) {
        st.CTNPClickConfirm = false;
        SendDriveCommandHex(QStringLiteral("HW"), s.ParamHW);
        st.CTNPClickConfirm = true;
        sendIndexed("KZ1", s.ParamKZ1);
        sendIndexed("KY1", s.ParamKY1);
        sendIndexed("KZ2", s.ParamKZ2);
        sendIndexed("KY2", s.ParamKY2);
        if (s.DriveTypeIs3 || s.Family2Type12 || s.Family2Type8) {
            sendIndexed("TM1", s.ParamTM1);
            sendIndexed("TM2", s.ParamTM2);
        }
    } else {
        SendDriveCommandHex(QStringLiteral("AF"), s.ParamAF);
        if (s.ParamFA == 1) {
            SendDriveCommandHex(QStringLiteral("RC"), s.ParamRX);
            s.ParamIC = interpolation;
            SendDriveCommandHex(QStringLiteral("IC"), s.ParamIC);
            SendDriveCommandHex(QStringLiteral("ZN"), s.ParamZN);
        }
    }
    if (newerEncoderDrive(s)) {
        SendDriveCommandHex(QStringLiteral("RX"), s.ParamRX);
        s.ParamIC = interpolation;
        SendDriveCommandHex(QStringLiteral("IC"), s.ParamIC);
        SendDriveCommandHex(QStringLiteral("ZN"), s.ParamZN);
    }
    st.ParamCatalogueEnvoyes = true;
    return true;
}

} // namespace quorra
