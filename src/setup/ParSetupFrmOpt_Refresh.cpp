// The refresh of the setup window's pages from the drive: every page named in the mask is
// read into the parameter image, converted to display units and shown on its page, on the
// summary page and in the few controls of other windows that show the same values.
#include "setup/ParSetupFrmOpt.h"

#include "link/CommandLayer.h"
#include "link/DriveIdentity.h"
#include "link/DriveState.h"
#include "link/NumericChecks.h"
#include "platform/Numbers.h"
#include "platform/ui/TransferProgress.h"
#include "setup/FeedbackSensorSelection.h"
#include "setup/SetupLayout.h"
#include "setup/SetupUi.h"
#include "link/FirmwareVersions.h"

namespace quorra {

namespace {

const QString kDegree = QStringLiteral("°");
const QString kPpr = QStringLiteral(" ppr");
const QString kRpm = QStringLiteral(" rpm");

// Shown speeds are multiples of 5 rpm: 5 × nearest(v × 60000/32768 / 5).
qint64 speedRpm(double driveUnits) { return 5 * roundHalfEven(driveUnits * 1.8310546875 / 5.0); }

QString number(qint64 v) { return QString::number(v); }

// A motor temperature threshold word in kOhm.
double thresholdKOhm(qint32 word) { return word * 1.2 / (40957.55 - word); }

// The window's pointer shows the hourglass until the refresh ends, whichever way.
class BusyPointer {
public:
    // Tied to the object's lifetime, so that an early return or an exception also restores the
    // pointer. Copying is forbidden because the copy's end would restore it too early.
    explicit BusyPointer(QWidget *w) : w_(w) { w_->setCursor(Qt::WaitCursor); }
    ~BusyPointer() { w_->unsetCursor(); }
    BusyPointer(const BusyPointer &) = delete;
    BusyPointer &operator=(const BusyPointer &) = delete;
private:
    QWidget *w_;
};

} // namespace

// Reads the groups named by the bits of the mask: 1 servo motor, 2 current limit, 4 speed limit, 8
// encoder output, 16 servo loop. A mask of 5 refreshes the servo motor and the speed limit. Some
// reads happen for every mask, such as the status word "SS".
void ParSetupFrmOpt::RefreshParamInfo(qint32 &pageMask)
{
    Handler guard(this);
    DriveState &s = drive();
    State &st = state();
    const qint32 mask = pageMask;
    BusyPointer busy(this);
    TransferProgress progress(kReadingParameters, 0);
    progress.countReplies();

    if (peerWindows().terminalTextLength() > 1024)
        peerWindows().clearTerminalText();
    // Must come before the groups: the current limit, speed limit and servo loop take their mode
    // bits from ParamSS without reading it themselves.
    ReadDriveValue(QStringLiteral("SS"), s.ParamSS, 0xFFFF);

    if (mask & 1)
        refreshServoMotor();

    if (s.Family2Type12) {
        const bool reversal = (s.ParamHW & 0x10) != 0;
        CLimACLReversalChk->setChecked(reversal);
        GIAnaCurLimRevChk->setChecked(reversal);
    }

    if (mask & 2)
        refreshCurrentLimit();
    if (mask & 4)
        refreshSpeedLimit();
    if (mask & 8)
        refreshEncoderOutput();

    // Lowered before the controller buttons are changed by program. refreshServoLoop raises it
    // again as its last steps.
    st.ControllerClickRefresh = false;
    if (mask & 16)
        refreshServoLoop();

    if (isNewerFamily2(s))
        ShowFeedbackSensorSelection();
    if (s.Family2Type12) {
        ReadDriveValue(QStringLiteral("HW"), s.ParamHW, 0xFFFFFFFF);
        // Only bits 4 to 11 of ParamVE take part in the comparison: 0x1234 counts as 0x230.
        if ((s.ParamVE & 0xFF0) >= Firmware::kPhasingOutput)
            peerWindows().setPhasingOutputChecked((s.ParamHW & 0x40) != 0);
        peerWindows().setAokChecked((s.ParamHW & 0x20) != 0);
    }
}

// ---- servo motor ------------------------------------------------------------------------

void ParSetupFrmOpt::refreshServoMotor()
{
    // ParamFA decides what is read and shown: 2 brings the current-loop gains, the other values
    // the phase-lead data. The sensor offset and resolution then follow in branches of their own.
    DriveState &s = drive();
    State &st = state();

    ReadDriveValue(QStringLiteral("ID"), s.ParamID, 0xFFFF);
    // Has to be read before any offset is converted, since RawToPhaseAngle is given ParamNP.
    ReadDriveValue(QStringLiteral("NP"), s.ParamNP, 0xFFFF);
    if (s.ParamFA == 2) {
        ReadDriveValue(QStringLiteral("KZ1"), s.ParamKZ1, 0xFFFF);
        ReadDriveValue(QStringLiteral("KZ2"), s.ParamKZ2, 0xFFFF);
        ReadDriveValue(QStringLiteral("KY1"), s.ParamKY1, 0xFFFF);
        ReadDriveValue(QStringLiteral("KY2"), s.ParamKY2, 0xFFFF);
        MPCLoopIDPTxt->setText(number(s.ParamKZ1));
        MPCLoopIDITxt->setText(number(s.ParamKY1));
        MPCLoopIQPTxt->setText(number(s.ParamKZ2));
        MPCLoopIQITxt->setText(number(s.ParamKY2));
    } else {
        CFLeadPoleTxt->setText(number(s.ParamNP));
        ReadDriveValue(QStringLiteral("VL"), s.ParamVL);
        // An example of the speed conversion: ParamVL 1966 is 3599.85 rpm; divided by 5 and
        // rounded this gives 720, so 3600 is shown.
        CFLeadMaxSpTxt->setText(number(speedRpm(s.ParamVL)));
        ReadDriveValue(QStringLiteral("AF"), s.ParamAF, 0xFFFF);
        // Converts the drive value to degrees per 1000 rpm: 32768 gives about 1.50002 and is shown
        // as "1.5".
        MPramCFLAFTxt->setText(formatPattern(s.ParamAF * 4.5777e-05, QStringLiteral("0.0#")));
    }

    MParamGPoleTxt->setText(number(s.ParamNP));
    GISMPoleTLab->setText(MParamGPoleTxt->text());

    ReadDriveValue(QStringLiteral("PM"), s.ParamPM, 0xFFFF);
    // Just this one word selects 120°. Any other value, 0 included, is shown as 240°.
    if (s.ParamPM == 43690) {
        MParamGFOrder1Opt->setChecked(true);
        GISMFOrderTLab->setText(QStringLiteral("120°"));
    } else {
        MParamGFOrder2Opt->setChecked(true);
        GISMFOrderTLab->setText(QStringLiteral("240°"));
    }

    // Shared by two branches below. It shows ParamRX without reading it, so the caller must have
    // filled it first.
    auto resolutionAndMarks = [&] {
        MPFBResolTxt->setText(number(s.ParamRX));
        SMFBResolTxt->setText(MPFBResolTxt->text());
        GISMResolTLab->setText(MPFBResolTxt->text() + kPpr);
        ReadDriveValue(QStringLiteral("IC"), s.ParamIC, 0xFFFF);
        MPFBPulsesInterpChk->setChecked(s.ParamIC != 0);
        ReadDriveValue(QStringLiteral("ZN"), s.ParamZN, 0xFFFF);
        MPFBZeroMarkPTxt->setText(number(s.ParamZN));
        SMFBZeroMarkPTxt->setText(MPFBZeroMarkPTxt->text());
    };

    if (s.ParamFA == 1) {
        refreshFeedbackOffset();
        // For ParamFA 1 the answer to "RC" is stored in ParamRX, which is where the shared display
        // step expects the resolution.
        ReadDriveValue(QStringLiteral("RC"), s.ParamRX, 0xFFFFFFFF);
        resolutionAndMarks();
    }

    if (s.ParamFA == 0 || s.ParamFA == 2) {
        // On a newer drive with ParamFB other than 0 the offset is left to refreshFeedbackOffset
        // further down, which chooses between "CH" and "CL".
        if (!isNewerFamily2(s) || s.ParamFB == 0) {
            ReadDriveValue(QStringLiteral("CL"), s.ParamCL, 0xFFFF);
            MPFBResOffsTxt->setText(number(roundHalfEven(RawToPhaseAngle(s.ParamCL, s.ParamNP))));
            GISMResOffsTLab->setText(MPFBResOffsTxt->text() + kDegree);
        }
        if (s.ParamFA == 2) {
            // Down while the program itself sets the sensor buttons and up again afterwards, so
            // that code testing the flag can tell this from a choice by the user.
            st.CTNPClickConfirm = false;
            ReadDriveValue(QStringLiteral("HW"), s.ParamHW, 0xFFFFFFFF);
            if (s.ParamHW & 0x1000) {
                SMMPCTPBtn->setChecked(true);
                SMCTPBtn->setChecked(true);
            } else {
                SMMPCTNBtn->setChecked(true);
                SMCTNBtn->setChecked(true);
            }
            st.CTNPClickConfirm = true;
            if (s.DriveTypeIs3 || s.Family2Type12 || s.Family2Type8) {
                ReadDriveValue(QStringLiteral("TM1"), s.ParamTM1, 0xFFFF);
                ReadDriveValue(QStringLiteral("TM2"), s.ParamTM2, 0xFFFF);
                // The threshold does not grow linearly with the word: 20000 gives 24000 /
                // 20957.55, about 1.145, and is shown as "1.1". The same text goes to both pages,
                // so they cannot differ by rounding.
                const QString error = formatPattern(thresholdKOhm(s.ParamTM1), QStringLiteral("#0.0"));
                const QString warning = formatPattern(thresholdKOhm(s.ParamTM2), QStringLiteral("#0.0"));
                SMErrTxt->setText(error);
                SMMPErrTxt->setText(error);
                SMWarTxt->setText(warning);
                SMMPWarTxt->setText(warning);
            }
        }
    }

    if (isNewerFamily2(s)) {
        // Read even when ParamFB is 0; the offset, resolution and zero marks are shown from here
        // only for other values of ParamFB.
        ReadDriveValue(QStringLiteral("RX"), s.ParamRX, 0xFFFFFFFF);
        if (s.ParamFB != 0) {
            refreshFeedbackOffset();
            resolutionAndMarks();
        }
    }
}

// The sensor offset of an encoder: the Hall-sensor offset "CH" or the absolute offset "CL".
void ParSetupFrmOpt::refreshFeedbackOffset()
{
    DriveState &s = drive();
    ReadDriveValue(QStringLiteral("CA"), s.ParamCA, 0xFFFF);
    // Only the low byte of ParamCA selects the source: 0x0114 has the low byte 20 and leads to
    // "CL". A code not listed reads no offset, and the field keeps its text.
    switch (s.ParamCA & 0xFF) {
    case 1: case 2: case 17: case 18:
        ReadDriveValue(QStringLiteral("CH"), s.ParamCH, 0xFFFF);
        MPFBResOffsTxt->setText(number(roundHalfEven(RawToPhaseAngle(s.ParamCH, s.ParamNP))));
        break;
    case 20: case 24:
        ReadDriveValue(QStringLiteral("CL"), s.ParamCL, 0xFFFF);
        MPFBResOffsTxt->setText(number(roundHalfEven(RawToPhaseAngle(s.ParamCL, s.ParamNP))));
        break;
    default:
        break;
    }
    // Taken from the field, not from a number, so the summary repeats what the page shows,
    // including a text that was kept.
    GISMResOffsTLab->setText(MPFBResOffsTxt->text() + kDegree);
}

// ---- current limit ----------------------------------------------------------------------

void ParSetupFrmOpt::refreshCurrentLimit()
{
    // The values are shown in amperes when the drive's current rating is known, that is above 0,
    // and otherwise in percent of the maximum. showNoDrive sets the rating to -1, which selects
    // percent.
    DriveState &s = drive();
    const float rating = state().IRating;
    const bool twoMaxima = s.DriveModelText == QLatin1String("GWY1-8");
    const QString format = QStringLiteral("0.0#");

    ReadDriveValue(QStringLiteral("IM"), s.ParamIM);
    if (twoMaxima)
        ReadDriveValue(QStringLiteral("IR"), s.ParamIR);
    ReadDriveValue(QStringLiteral("IN"), s.ParamIN);

    if (s.ParamFA == 2) {
        // For ParamFA 2 the fan choice is fixed: the T1 button is checked and none of the three
        // can be changed.
        CLimFanFrm->setEnabled(false);
        CLimFanT1Btn->setChecked(true);
        for (QRadioButton *b : {CLimFanNoBtn, CLimFanT1Btn, CLimFanT2Btn})
            b->setEnabled(false);
    }
    // The bit comes from the status word that RefreshParamInfo has read before this call.
    if (s.ParamSS & 0x8) {
        CLimI2TFusBtn->setChecked(true);
        GICLI2tModTLab->setText(QStringLiteral("Fusing"));
    } else {
        CLimI2TLimBtn->setChecked(true);
        GICLI2tModTLab->setText(QStringLiteral("Limiting"));
    }

    // Full scale 32767 stands for the rating itself. With a rating of 10, the value 16384 gives
    // 5.0002 and is shown as "5.0".
    auto amps = [&](qint16 v) { return formatPattern(static_cast<float>(v) * rating / 32767.0f, format); };
    if (rating > 0 && twoMaxima) {
        CLimMaxCTxt->setText(amps(s.ParamIM));
        CLimMaxC2Txt->setText(amps(s.ParamIR));
        CLimRatdCTxt->setText(amps(s.ParamIN));
        peerWindows().setDriveLimitMaxCurrent(CLimMaxCTxt->text() + u'/' + CLimMaxC2Txt->text() + QStringLiteral(" A"));
        peerWindows().setDriveLimitRatedCurrent(CLimRatdCTxt->text() + QStringLiteral(" A"));
    } else {
        QString unit;
        if (rating > 0) {
            CLimMaxCTxt->setText(amps(s.ParamIM));
            CLimRatdCTxt->setText(amps(s.ParamIN));
            unit = QStringLiteral(" A");
        } else {
            // The factor is 100 / 32767, so 32767 is 100 percent and 16384 is shown as "50.0".
            CLimMaxCTxt->setText(formatPattern(s.ParamIM * 0.0030518509476, format));
            CLimRatdCTxt->setText(formatPattern(s.ParamIN * 0.0030518509476, format));
            unit = QStringLiteral(" %Imax");
        }
        peerWindows().setDriveLimitMaxCurrent(CLimMaxCTxt->text() + unit);
        peerWindows().setDriveLimitRatedCurrent(CLimRatdCTxt->text() + unit);
    }

    // Copied after both branches, so that the summary repeats the digits of the page whichever
    // unit was chosen.
    GICLMaxCTLab->setText(CLimMaxCTxt->text());
    if (twoMaxima)
        GICLMaxCT2Lab->setText(CLimMaxC2Txt->text());
    GICLRatdCLab->setText(CLimRatdCTxt->text());
}

// ---- speed limit ------------------------------------------------------------------------

void ParSetupFrmOpt::refreshSpeedLimit()
{
    // Two speeds come from ParamVL: the maximum, always from the full value, and the rated one,
    // which the voltage choice in ParamID can lower.
    DriveState &s = drive();
    State &st = state();

    ReadDriveValue(QStringLiteral("ID"), s.ParamID, 0xFFFF);
    ReadDriveValue(QStringLiteral("VL"), s.ParamVL);
    ComputeSpeedScale();
    ReadDriveValue(QStringLiteral("TL"), s.ParamTL, 0xFFFF);
    // One unit is 0.5 ms: 2500 gives 1.25 and the summary shows "1.25 s".
    SpLimAccTxt->setText(formatPattern(s.ParamTL * 0.0005, QStringLiteral("#0.0##")));
    GIAIAccTLab->setText(SpLimAccTxt->text() + QStringLiteral(" s"));

    GIAIRevMvChk->setEnabled(true);
    const bool reverse = (s.ParamSS & 0x10) != 0;
    SpLimRevMChk->setChecked(reverse);
    GIAIRevMvChk->setChecked(reverse);
    // On the summary page this box is for display only, so it ends up disabled whatever its state
    // was before.
    GIAIRevMvChk->setEnabled(false);

    qint64 rated = s.ParamVL;
    if (s.DriveIsPositioner || s.DriveTypeIs3) {
        GIAInputOffsCCmd->setVisible(s.Family2Type8 && (s.ParamHW & 0x2));
    } else {
        // The two top bits of ParamID give the voltage button and the share of the maximum speed:
        // 0x4000 means 80 percent, 0x8000 means 90 percent, and both other patterns mean the full
        // speed with the 10 V button. ParamVL 1966 with 0x4000 gives 1573, shown as 2880 rpm,
        // while the maximum stays at 3600 rpm.
        switch (s.ParamID & 0xC000) {
        case 0x4000:
            rated = roundHalfEven(s.ParamVL * 0.8);
            SpLim8VoltBtn->setChecked(true);
            break;
        case 0x8000:
            rated = roundHalfEven(s.ParamVL * 0.9);
            SpLim9VoltBtn->setChecked(true);
            break;
        default:
            SpLim10VoltBtn->setChecked(true);
            break;
        }
    }
    SpLimRatdSpTxt->setText(number(speedRpm(static_cast<double>(rated))));
    GIAIRatdSpTLab->setText(SpLimRatdSpTxt->text() + kRpm);

    // Uses ParamVL and not the rated value, so the voltage choice does not change the maximum
    // speed kept in the drive state.
    s.MaxSpeedRpm = static_cast<qint32>(speedRpm(s.ParamVL));
    GIAIMaxSpTLab->setText(number(s.MaxSpeedRpm) + kRpm);
    peerWindows().setDriveLimitMaxSpeed(number(s.MaxSpeedRpm) + kRpm);

    const qint16 vl = s.ParamVL;
    // Sets the limit and the caption that states it together, so that the range on screen matches
    // the stored one.
    auto bound = [&](qint16 limit, const char *caption) {
        st.MaxOutputResolution = limit;
        ResCodJN1Lab->setText(QLatin1String(caption));
    };
    // The faster the motor may turn, the lower the highest resolution. The steps 492 and 1966
    // correspond to 900 and 3600 rpm as shown: at 1966 the bound is 4096, at 1967 it is 1024.
    if (s.ParamFA == 0) {
        if (vl <= 492)
            bound(8192, "Output encoder resolution (<= 8192)");
        else if (vl <= 1966)
            bound(4096, "Output encoder resolution (<= 4096)");
        else
            bound(1024, "Output encoder resolution (<= 1024)");
    } else if (isNewerFamily2(s)) {
        // Here the bound comes from a table and the caption names the lower end too. For drives
        // that fit neither case the bound and caption stay as they were.
        const qint16 highest = tableOutputResolutionOf(s);
        st.MaxOutputResolution = highest;
        ResCodJN1Lab->setText(QStringLiteral("Output encoder resolution (%1-%2)").arg(kMinTableOutputResolution).arg(highest));
    }
    st.MaxZeroPulseShift = 32767;

    if (hasSpeedFollowingError(s)) {
        ReadDriveValue(QStringLiteral("VT"), s.ParamVT, 0xFFFF);
        SpLimFolowETxt->setText(number(speedRpm(s.ParamVT)));
    }
}

// ---- encoder output ---------------------------------------------------------------------

void ParSetupFrmOpt::refreshEncoderOutput()
{
    // The target of "RC" differs by drive: ParamRX for most, but ParamRC on the newer ones, whose
    // ParamRX is filled by "RX" instead. The calls further down must pass the matching one as the
    // resolution.
    DriveState &s = drive();
    const bool newer = isNewerFamily2(s);
    if (s.ParamFA == 1)
        ReadDriveValue(QStringLiteral("RC"), s.ParamRX, 0xFFFFFFFF);
    else if (newer)
        ReadDriveValue(QStringLiteral("RC"), s.ParamRC, 0xFFFFFFFF);
    else
        ReadDriveValue(QStringLiteral("RC"), s.ParamRX, 0xFFFF);

    auto readZeroPulses = [&] {
        ReadDriveValue(QStringLiteral("ZN"), s.ParamZN, 0xFFFF);
        ReadDriveValue(QStringLiteral("ZP"), s.ParamZP, 0xFFFF);
        ResCodZPulsTxt->setText(number(s.ParamZN));
        ResCodZPOrgTxt->setText(number(s.ParamZP));
    };
    // The ratio has to be read first, because showDivisionRatio takes ParamDR from the drive
    // state.
    auto readRatio = [&](qint32 resolution) {
        ReadDriveValue(QStringLiteral("DR"), s.ParamDR, 0xFFFF);
        showDivisionRatio(resolution);
    };

    // For ParamFA 0 the resolution is shown directly, without a division ratio, and the zero pulse
    // has a width as well.
    if (s.ParamFA == 0) {
        ReadDriveValue(QStringLiteral("ZN"), s.ParamZN, 0xFFFF);
        ReadDriveValue(QStringLiteral("ZP"), s.ParamZP, 0xFFFF);
        ReadDriveValue(QStringLiteral("ZW"), s.ParamZW, 0xFFFF);
        ResCodJN1Txt->setText(number(s.ParamRX));
        GIEOEncResTLab->setText(number(s.ParamRX));
        ResCodZPulsTxt->setText(number(s.ParamZN));
        ResCodZPOrgTxt->setText(number(s.ParamZP));
        ResCodZPWidthTxt->setText(number(s.ParamZW));
        // Without zero pulses the width has no upper bound to show: the caption stays.
        if (s.ParamZN != 0)
            ResCodZPWidthLab->setText(QStringLiteral("Zero pulse width (8-") + number(maxZeroPulseWidthOf(s.ParamZN)) + u')');
        return;
    }
    if (s.ParamFA == 1) {
        readRatio(s.ParamRX);
        return;
    }
    if (s.ParamFA != 2)
        return;
    // Only ParamFA 2 gets here. The cases differ in what is read: just the ratio, the zero pulses
    // with more for Family2Type8, or dead band, zero-pulse origin and ratio. The first test must
    // stay first, as the positioner test relies on what it leaves over.
    if (!s.DriveIsPositioner && !s.DriveTypeIs3 && !s.Family2Type12) {
        readRatio(s.ParamRX);
    } else if (s.DriveIsPositioner) {
        readZeroPulses();
        if (s.Family2Type8) {
            ReadDriveValue(QStringLiteral("BW"), s.ParamBW, 0xFFFF);
            ResCodDeadBandTxt->setText(number(s.ParamBW));
            ResCodJN1Txt->setText(number(s.ParamRC));
            readRatio(s.ParamRC);
        }
    } else if (s.Family2Type12 || s.Family2Type3) {
        ReadDriveValue(QStringLiteral("BW"), s.ParamBW, 0xFFFF);
        ResCodDeadBandTxt->setText(number(s.ParamBW));
        ReadDriveValue(QStringLiteral("ZP"), s.ParamZP, 0xFFFF);
        ResCodJN1Txt->setText(number(s.ParamRC));
        ResCodZPOrgTxt->setText(number(s.ParamZP));
        readRatio(s.ParamRC);
    }
}

// The fixed value shows the resolution before division, the summary the result after it. A
// resolution of 4096 with ParamDR 2 gives 4096 / 4 = 1024 ppr; a remainder is dropped.
void ParSetupFrmOpt::showDivisionRatio(qint32 resolution)
{
    const qint32 dr = drive().ParamDR;
    ResCodFixValLab->setText(number(resolution) + kPpr);
    // A divisor of 2 to the power 31 or more does not exist: the summary keeps its text.
    if (dr >= 0 && dr < 31)
        GIEOEncResTLab->setText(number(static_cast<qint64>(resolution) / (qint64(1) << dr)) + kPpr);
    QRadioButton *ratio[] = {ResCodRatio0Btn, ResCodRatio1Btn, ResCodRatio2Btn, ResCodRatio3Btn};
    // Buttons exist for 1, 2, 4 and 8 only. With ParamDR 4 the summary shows a sixteenth while the
    // button selection stays as it was.
    if (dr >= 0 && dr <= 3)
        ratio[dr]->setChecked(true);
}

// ---- servo loop -------------------------------------------------------------------------

void ParSetupFrmOpt::refreshServoLoop()
{
    // The radio buttons are set by program here, so the flags that the click handling looks at are
    // lowered for that time and raised again afterwards.
    DriveState &s = drive();
    State &st = state();

    ReadDriveValue(QStringLiteral("BP"), s.ParamBP, 0xFFFF);
    ReadDriveValue(QStringLiteral("FI"), s.ParamFI, 0xFFFF);
    ReadDriveValue(QStringLiteral("FC"), s.ParamFC, 0xFFFF);
    ReadDriveValue(QStringLiteral("FR"), s.ParamFR, 0xFFFF);

    SLCPAntiResChk->setChecked(s.ParamFR != 0);
    if ((!s.DriveIsPositioner && s.ParamFA != 2) || s.Family2Type12 || s.Family2Type3)
        CoggingTCompChk->setChecked(s.ParamSS & 0x100);
    // A code of 0 is not converted, and the field keeps its text. The conversion gets a copy of
    // the code, so the call cannot alter the parameter image. The same holds for ParamFI below.
    if (s.ParamFC > 0) {
        qint32 code = s.ParamFC;
        SLCPFCFilterTxt->setText(number(roundHalfEven(FilterCodeToFrequency(code))));
    }
    if (s.ParamFI > 0) {
        qint32 code = s.ParamFI;
        SLCPErrLowPFTxt->setText(number(roundHalfEven(FilterCodeToFrequency(code))));
    }

    // Disarmed until every controller button and panel is set. An early return added in between
    // would leave it disarmed.
    s.ControllerClicksArmed = false;
    const bool panelFollows = s.DriveTypeIs3 || s.Family2Type12;
    // Bit 0x800 selects the position controller and wins over the speed-controller bits, which are
    // then not looked at. The two autotuning requirements can be chosen only in this case.
    if (s.ParamSS & 0x800) {
        AtuneCtrlPosBtn->setChecked(true);
        AtuneReqMinFollErrBtn->setEnabled(true);
        AtuneReqMinPosOverSBtn->setEnabled(true);
        if (s.DriveTypeIs3)
            peerWindows().selectSpeedPanelController(SetupUi::Controller::Position);
        // The speed panel belongs to a speed controller, so it closes here, except on drives whose
        // panel follows the controller choice. The other branch closes the positioner panel in the
        // same way.
        if (s.VarSpeedPanelOpen && !panelFollows)
            peerWindows().closeSpeedPanel();
        GISLCtrlerLab->setText(QStringLiteral("Position Controller"));
    } else {
        AtuneReqMinFollErrBtn->setEnabled(false);
        AtuneReqMinPosOverSBtn->setEnabled(false);
        QRadioButton *option = nullptr;
        SetupUi::Controller panel = SetupUi::Controller::PI;
        QString caption;
        // A button is chosen only when exactly one of the three bits is set. With none set, or
        // with two as in 0x1400, the option stays null, and the button and caption keep their
        // state.
        switch (s.ParamSS & 0x3400) {
        case 0x0400:
            option = AtuneCtrlPIBtn;
            panel = SetupUi::Controller::PI;
            caption = QStringLiteral("PI Controller");
            break;
        case 0x1000:
            option = AtuneCtrlPBtn;
            panel = SetupUi::Controller::P;
            caption = QStringLiteral("P Controller");
            break;
        case 0x2000:
            option = AtuneCtrlPI2Btn;
            panel = SetupUi::Controller::PI2;
            caption = QStringLiteral("PI2 Controller");
            break;
        default:
            break;
        }
        if (option) {
            option->setChecked(true);
            GISLCtrlerLab->setText(caption);
            if (panelFollows)
                peerWindows().selectSpeedPanelController(panel);
        }
        if (s.PositionerPanelOpen)
            peerWindows().closePositionerPanel();
    }
    s.ControllerClicksArmed = true;

    // The interval index is shown on the autotuning page and in the controller frame alike. An
    // index outside 0 to 2 changes no button, which also keeps the array access in range.
    auto intervalAndAutoSelect = [&] {
        ReadDriveValue(QStringLiteral("RR"), s.ParamRR, 0xFFFF);
        ReadDriveValue(QStringLiteral("RA"), s.ParamRA, 0xFFFF);
        QRadioButton *atune[] = {AtuneTime0Btn, AtuneTime1Btn, AtuneTime2Btn};
        QRadioButton *ctrl[] = {SLAFCPTime0Btn, SLAFCPTime1Btn, SLAFCPTime2Btn};
        if (s.ParamRR >= 0 && s.ParamRR <= 2) {
            atune[s.ParamRR]->setChecked(true);
            ctrl[s.ParamRR]->setChecked(true);
        }
        // With automatic selection on, the interval is not the user's choice, so the autotuning
        // buttons are disabled.
        if (s.ParamRA != 0) {
            AtuneTimeASelChk->setChecked(true);
            for (QRadioButton *b : atune)
                b->setEnabled(false);
        } else {
            AtuneTimeASelChk->setChecked(false);
        }
    };
    auto requirement = [&] {
        ReadDriveValue(QStringLiteral("MD"), s.ParamMD, 0xFFFF);
        (s.ParamMD != 0 ? AtuneReqMinPosOverSBtn : AtuneReqMinFollErrBtn)->setChecked(true);
    };
    // Not every drive is asked for these values: a positioner needs ParamFA 1 or Family2Type8 for
    // both groups, while the other drives get the interval and the requirement under separate
    // conditions.
    if (s.DriveIsPositioner) {
        if (s.ParamFA == 1 || s.Family2Type8) {
            intervalAndAutoSelect();
            requirement();
        }
    } else if (s.ParamFA == 1 || s.ParamFA == 2) {
        if (!s.Family2Type3Old)
            intervalAndAutoSelect();
        if ((s.DriveTypeIs3 && s.ParamFA != 2) || (s.DriveTypeIs3 && s.Family2Type3)
            || (!s.DriveTypeIs3 && s.Family2Type12))
            requirement();
    }

    // One number holds two choices, filter times 3 plus bandwidth. The value 5 gives filter 1 and
    // bandwidth 2: "Antiresonance Filter" and "High Bandwidth". The range test keeps both indices
    // within their tables of three, and other values leave the display unchanged.
    if (s.ParamBP >= 0 && s.ParamBP <= 8) {
        static const char *const filters[] = {"Standard Filter", "Antiresonance Filter", "Max. stiffness Filter"};
        static const char *const bandwidths[] = {"Low Bandwidth", "Medium Bandwidth", "High Bandwidth"};
        QRadioButton *filterBtn[] = {AtuneFiltr1Btn, AtuneFiltr2Btn, AtuneFiltr3Btn};
        QRadioButton *bandwidthBtn[] = {AtuneBWLowBtn, AtuneBWMedBtn, AtuneBWHighBtn};
        const int filter = s.ParamBP / 3;
        const int bandwidth = s.ParamBP % 3;
        filterBtn[filter]->setChecked(true);
        bandwidthBtn[bandwidth]->setChecked(true);
        GISLFilterLab->setText(QLatin1String(filters[filter]));
        GISLBDWidthLab->setText(QLatin1String(bandwidths[bandwidth]));
    }

    ShowControllerGains();
    st.ControllerClickRefresh = true;
    // Cleared last, so that a change noted while the fields were being filled does not remain as
    // an edit by the user.
    st.ParamMoteurModifies = false;
}

} // namespace quorra
