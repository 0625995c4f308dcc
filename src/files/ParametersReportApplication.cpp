// The report's application sections: the positioner application window's settings on a
// positioner, the drive application window's on a drive of type 3 and on a newer type-12
// drive. Reading the first field of a window that is not loaded loads it (and it reads the
// drive), so every condition here is tested when its row is reached.
#include "files/ReportWriting.h"
#include "link/FirmwareVersions.h"

namespace quorra {

namespace {

// These four helpers return callables for the row tables rather than finished text, so building a
// table reads no field; the read belongs to the row. The window is fixed by the helper: pos and
// posTicked take names from the positioner window, app and appTicked from the drive application
// window.
ReportValue pos(const char *control) { return textOf(kPositionerWindow, QLatin1String(control)); }
ReportValue posTicked(const char *control) { return tickedOf(kPositionerWindow, QLatin1String(control)); }
ReportValue app(const char *control) { return textOf(kApplicationWindow, QLatin1String(control)); }
ReportValue appTicked(const char *control) { return tickedOf(kApplicationWindow, QLatin1String(control)); }

// "a" when the option button is selected, else "b".
ReportValue choice(const QString &window, const char *control, const char *a, const char *b)
{
    // The callable outlives this call, so it captures by copy. For control, a and b that copies
    // just the pointer, so callers must pass string literals or other text that lives as long as
    // the row.
    return [=](ReportWriting &w) {
        return w.selected(window, QLatin1String(control)) ? QString::fromUtf8(a) : QString::fromUtf8(b);
    };
}

// Both windows name their two detection buttons alike, so one helper serves the positioner's
// safety limits and the drive application's, with the window as the difference.
ReportValue detectionMode(const QString &window)
{
    // The window name is copied into the callable because the reference parameter may be gone when
    // the row is evaluated.
    return [=](ReportWriting &w) {
        return w.firstSelected(window, {{QStringLiteral("SPAbsDetectOpt"), QStringLiteral("Absolute")},
                                        {QStringLiteral("SPRelDetectOpt"), QStringLiteral("Relative to dynamic model")}});
    };
}

// Used as a row condition for values that mean something only while their box is ticked. It reads
// the window, unlike the flag tests below, so evaluating it can load the positioner window.
bool positionerTicked(ReportWriting &w, const char *control) { return w.isTicked(kPositionerWindow, QLatin1String(control)); }

// These conditions look at the drive state alone and read no window field, so testing them cannot
// load one.
bool type8(ReportWriting &w) { return w.s.Family2Type8; }
bool family1(ReportWriting &w) { return w.s.ParamFA == 1; }
// Needs a type-8 drive with bit 1 of ParamHW set: 3 & 2 gives 2 and passes, 5 & 2 gives 0 and
// fails. The "Reverse" row uses the same test as one of its two ways in.
bool analogInputOption(ReportWriting &w) { return w.s.Family2Type8 && (w.s.ParamHW & 2) != 0; }

// The section writers below call this without testing for a stop themselves. Once the report has
// stopped, the heading is dropped here, so the writers can run on to their end without adding
// further headings.
void heading(ReportWriting &r, const char *text)
{
    if (!r.stopped())
        r.heading(QString::fromUtf8(text), HeadingPrefix::Breaks);
}

} // namespace

// Writes the positioner's sections in a fixed order. A condition inside a table decides about one
// line, while the if statements between tables decide about a section together with its heading,
// so that no heading stands over an empty section.
void writePositionerApplication(ReportWriting &r)
{
    // Tested before the first field is read, so a drive that is not a positioner does not cause
    // the positioner window to be loaded.
    if (!r.s.DriveIsPositioner)
        return;
    heading(r, "Manual movement parameters");
    writeRows(r, {
        {QStringLiteral("Jog Speed (rpm)"), nullptr, pos("Txt_PASMP_JogSpeed")},
        {QStringLiteral("Jog Acceleration (ms)"), nullptr, pos("Txt_PASMP_JogAccel")},
        {QStringLiteral("Jog Deceleration (ms)"), nullptr, pos("Txt_PASMP_JogDecel")},
        {QStringLiteral("Positioning Speed (rpm)"), nullptr, pos("Txt_PASMP_ManualSpeed")},
        {QStringLiteral("Positioning Acceleration (ms)"), nullptr, pos("Txt_PASMP_ManualAccel")},
        {QStringLiteral("Positioning Deceleration (ms)"), nullptr, pos("Txt_PASMP_ManualDecel")},
    });

    // Each software limit takes one or two lines: the tick state is written first, and the value
    // follows when the box is ticked. With FC+ ticked and FC- clear, three lines result. The
    // initialisation line depends on whether the absolute-mode button is enabled, not on whether
    // it is selected; the selection then picks the wording.
    heading(r, "Safety limits");
    writeRows(r, {
        {QStringLiteral("Position following error threshold"), nullptr, pos("Txt_PASSP_FollowingErr")},
        {QStringLiteral("Maximum braking distance"), family1, pos("Txt_PASSP_MaxBraking")},
        {QStringLiteral("Soft. FC+"), nullptr, posTicked("Chk_PASSP_FCP")},
        {QStringLiteral("Soft. FC+ value"), [](ReportWriting &w) { return positionerTicked(w, "Chk_PASSP_FCP"); },
         pos("Txt_PASSP_FCP")},
        {QStringLiteral("Soft. FC-"), nullptr, posTicked("Chk_PASSP_FCM")},
        {QStringLiteral("Soft. FC- value"), [](ReportWriting &w) { return positionerTicked(w, "Chk_PASSP_FCM"); },
         pos("Txt_PASSP_FCM")},
        {QStringLiteral("Following error detection mode"), type8, detectionMode(kPositionerWindow)},
        {QStringLiteral("Position initialisation"),
         [](ReportWriting &w) { return w.source.enabled(ReportField{kPositionerWindow, QStringLiteral("Opt_AbsoluteMode")}); },
         choice(kPositionerWindow, "Opt_AbsoluteMode", "Absolute mode", "Homing mode")},
    });

    heading(r, "Position scaling parameters");
    writeRows(r, {
        {QStringLiteral("Position resolution"), nullptr, pos("Txt_PASSP_PosRes")},
        {QStringLiteral("Number of decimals"), nullptr, pos("Txt_PASSP_DecNum")},
        {QStringLiteral("Unit"), nullptr, pos("Txt_PASSP_Unit")},
        {QStringLiteral("Dead band"), nullptr, pos("Txt_PASSP_DeadBand")},
        {QStringLiteral("Enable second sensor feedback"), type8, posTicked("EnableSecondSensorChk")},
        {QStringLiteral("Absolute position range"),
         [](ReportWriting &w) {
             // Four requirements must hold together: type 8, bit 3 of ParamCA, a firmware version
             // at or above the threshold, and a nonzero ParamRL. The mask keeps the last hex digit
             // of the version, unlike the 0xFFF0 tests elsewhere: 0x0123 stays 0x0123 here, where
             // 0xFFF0 would make it 0x0120.
             return w.s.Family2Type8 && (w.s.ParamCA & 8) != 0 && (w.s.ParamVE & 0xFFFF) >= Firmware::kType8AbsoluteEncoder && w.s.ParamRL != 0;
         },
         [](ReportWriting &w) {
             // The range caption holds no unit in this line's terms, so the unit field of the same
             // window is added after a blank: a caption "100" with the unit "mm" gives "100 mm".
             // An empty unit leaves the trailing blank.
             return w.text(kPositionerWindow, QStringLiteral("Lbl_AbsolutePosRange")) + QLatin1Char(' ')
                 + w.text(kPositionerWindow, QStringLiteral("Txt_PASSP_Unit"));
         }},
    });

    // Speed modulation is listed for family 1 and type 8, and the analog input for type 8 with its
    // hardware bit. The remaining conditional rows follow the same pattern, so a line missing from
    // this section means the drive lacks the function, not that its box is clear.
    heading(r, "Profile parameters");
    writeRows(r, {
        {QStringLiteral("Speed profile"), nullptr, choice(kPositionerWindow, "Opt_PASGP_Curve", "S-Curve", "Trapezoidal")},
        {QStringLiteral("Profile limit"), type8,
         choice(kPositionerWindow, "Opt_PASGP_CstSlope", "Constant slope", "Constant time")},
        {QStringLiteral("Enable speed limitation"), nullptr, posTicked("Chk_PASGP_EnableSpeedLim")},
        {QStringLiteral("Enable speed modulation"), [](ReportWriting &w) { return w.s.ParamFA == 1 || w.s.Family2Type8; },
         posTicked("Chk_PASGP_SpeedModul")},
        {QStringLiteral("Enable analog input"), analogInputOption, posTicked("Chk_PASGP_EnableAnalogInput")},
        {QStringLiteral("Reverse"),
         [](ReportWriting &w) {
             // There are two independent ways in: family 0 or 1 without VersionVariant5, or a
             // type-8 drive with the analog input bit. The variant flag limits the first way
             // alone, so a type-8 drive with that bit gets the line whatever its variant.
             return ((w.s.ParamFA == 0 || w.s.ParamFA == 1) && !w.s.VersionVariant5) || analogInputOption(w);
         },
         posTicked("Chk_PASGP_Reverse")},
    });

    heading(r, "Motor brake parameters");
    writeRows(r, {
        {QStringLiteral("Brake on delay (ms)"), nullptr, pos("Txt_PASGP_BrakeOn")},
        {QStringLiteral("Brake off delay (ms)"), nullptr, pos("Txt_PASGP_BrakeOff")},
    });

    // The last hex digit of the version is masked off before the comparison, so 0x1237 counts as
    // 0x1230. The test encloses the heading as well, since both rows of the section depend on it.
    if (r.s.Family2Type8 && (r.s.ParamVE & 0xFFF0) >= Firmware::kType8LowResolution) {
        heading(r, "Amplifier disable parameters");
        writeRows(r, {
            {QStringLiteral("Enable input desactivation"), nullptr,
             choice(kPositionerWindow, "Opt_SwitchOff", "Switch off", "Stop with current limit")},
            {QStringLiteral("Stop current limit (%)"), nullptr, pos("Txt_StopCurLim")},
        });
    }

    heading(r, "Input/Output configuration");
    // Makes a value from a numbered run of captions, both ends included. The parameters are copied
    // into the inner callable because they no longer exist when the row is evaluated.
    const auto captionBits = [](const char *control, int first, int last) -> ReportValue {
        return [=](ReportWriting &w) { return w.captionBits(kPositionerWindow, QLatin1String(control), first, last); };
    };
    // The range is fixed at 1 to 8 because both rows that use it, the sequence control inputs and
    // the output pulses, cover eight boxes.
    const auto tickBits = [](const char *control) -> ReportValue {
        return [=](ReportWriting &w) { return w.tickBits(kPositionerWindow, QLatin1String(control), 1, 8); };
    };
    // The index ranges must match the names in the labels: 9 to 14 are the six signals from Start
    // to Jog-, 9 to 12 the four from Seq to Ok, and 1 to 8 the numbered inputs or outputs. One CAM
    // box governs both position values, so ticking it adds two lines.
    writeRows(r, {
        {QStringLiteral("Polarity (Start/Stop/Wait/Teach/Jog+/Jog-)"), nullptr, captionBits("Lbl_PASIO_PolarityIN", 9, 14)},
        {QStringLiteral("Polarity (Inputs 87654321)"), nullptr, captionBits("Lbl_PASIO_PolarityIN", 1, 8)},
        {QStringLiteral("Sequence control input (87654321)"), nullptr, tickBits("Chk_PASIO_SeqCtrl")},
        {QStringLiteral("Polarity (Seq/Pos/Speed/Ok)"), nullptr, captionBits("Lbl_PASIO_PolarityOut", 9, 12)},
        {QStringLiteral("Polarity (Outputs 87654321)"), nullptr, captionBits("Lbl_PASIO_PolarityOut", 1, 8)},
        {QStringLiteral("Output pulse (87654321)"), nullptr, tickBits("Chk_PASIO_OutPul")},
        {QStringLiteral("Output pulse duration (ms)"), nullptr, pos("Txt_PASIO_OutPulsDur")},
        {QStringLiteral("Minimum SEQ pulse"), nullptr, posTicked("Chk_PASIO_MinSeqPuls")},
        {QStringLiteral("Minimum SEQ pulse value"), [](ReportWriting &w) { return positionerTicked(w, "Chk_PASIO_MinSeqPuls"); },
         pos("Txt_PASIO_MinSeqPuls")},
        {QStringLiteral("InPos window"), nullptr, posTicked("Chk_PASIO_InPos")},
        {QStringLiteral("InPos window value"), [](ReportWriting &w) { return positionerTicked(w, "Chk_PASIO_InPos"); },
         pos("Txt_PASIO_InPos")},
        {QStringLiteral("Digital CAM"), nullptr, posTicked("Chk_PASIO_CAM")},
        {QStringLiteral("Digital CAM POS1 value"), [](ReportWriting &w) { return positionerTicked(w, "Chk_PASIO_CAM"); },
         pos("Txt_PASIO_CAMPos1")},
        {QStringLiteral("Digital CAM POS2 value"), [](ReportWriting &w) { return positionerTicked(w, "Chk_PASIO_CAM"); },
         pos("Txt_PASIO_CAMPos2")},
    });

    // Both bus sections take their address from the same field, so the variant flag decides under
    // which name it is reported. With neither flag set, no address is written.
    if (r.s.VersionVariant5) {
        heading(r, "Profibus Parameters");
        writeRows(r, {{QStringLiteral("Profibus DP address"), nullptr, pos("Txt_PASPP_Address")}});
    }
    if (r.s.VersionVariant7) {
        heading(r, "DeviceNet Parameters");
        writeRows(r, {{QStringLiteral("DeviceNet address"), nullptr, pos("Txt_PASPP_Address")}});
    }

    heading(r, "Position modulo Parameters");
    // Shared by the two rows of the ticked case; the third row tests the opposite. A ticked box
    // gives "Clear Input enabled" with Yes and then the position value, a clear box gives the
    // single line "Clear Input" with No.
    const auto clearInput = [](ReportWriting &w) { return positionerTicked(w, "Chk_PASSP_ClrInputEnable"); };
    writeRows(r, {
        {QStringLiteral("Clear Input enabled"), clearInput, fixedText(QStringLiteral("Yes"))},
        {QStringLiteral("Clear Position value"), clearInput, pos("Txt_PASSP_ClrPosVal")},
        {QStringLiteral("Clear Input"), [](ReportWriting &w) { return !positionerTicked(w, "Chk_PASSP_ClrInputEnable"); },
         fixedText(QStringLiteral("No"))},
        {QStringLiteral("Reset Counter"), nullptr, pos("Txt_PASSP_ResetCount")},
        {QStringLiteral("Forward"), nullptr, posTicked("Chk_PASSP_Forward")},
    });

    // The number of lines depends on ParamFB and ParamCA: a nonzero ParamFB leaves the first
    // three, ParamFB 0 adds the pulses interpolation, and bit 3 of ParamCA then adds the wiring
    // line, making five.
    if (r.s.Family2Type8) {
        heading(r, "Second position sensor parameters");
        writeRows(r, {
            {QStringLiteral("Position scaling factor numerator"), nullptr, pos("PosScalingFactorNumTxt")},
            {QStringLiteral("Position scaling factor denominator"), nullptr, pos("PosScalingFactorDenTxt")},
            {QStringLiteral("Reverse position"), nullptr, posTicked("ReversePosChk")},
            {QStringLiteral("Pulses interpolation"), [](ReportWriting &w) { return w.s.ParamFB == 0; },
             posTicked("PulsesInterpolChk")},
            {QStringLiteral("Reversed wiring"), [](ReportWriting &w) { return w.s.ParamFB == 0 && (w.s.ParamCA & 8) != 0; },
             posTicked("ReversedWiringChk")},
        });
    }
}

namespace {

// The drive application window's scaling section.
void applicationScaling(ReportWriting &r)
{
    // Nothing closes the section after these rows, so rows written next without a heading still
    // belong to it. The type-3 branch of writeDriveApplication relies on this.
    heading(r, "Position scaling parameters");
    writeRows(r, {
        {QStringLiteral("Position resolution (points)"), nullptr, app("SPPosResolTxt")},
        {QStringLiteral("Position dead band (points)"), nullptr, app("Txt_DeadBand")},
    });
}

// The counterpart of the positioner's last section, with a single scaling factor field instead of
// a numerator and a denominator. The conditions on ParamFB and ParamCA are the same and must be
// kept in step.
void applicationSecondSensor(ReportWriting &r)
{
    heading(r, "Second position sensor parameters");
    writeRows(r, {
        {QStringLiteral("Position scaling factor"), nullptr, app("PosScalingFactorTxt")},
        {QStringLiteral("Reverse position"), nullptr, appTicked("ReversePosChk")},
        {QStringLiteral("Pulses interpolation"), [](ReportWriting &w) { return w.s.ParamFB == 0; },
         appTicked("PulsesInterpolChk")},
        {QStringLiteral("Reversed wiring"), [](ReportWriting &w) { return w.s.ParamFB == 0 && (w.s.ParamCA & 8) != 0; },
         appTicked("ReversedWiringChk")},
    });
}

// The caller supplies the condition of the detection line because it differs by drive: type 3
// passes a test of the family, type 12 passes null, which writes the line unconditionally.
void applicationSafetyLimits(ReportWriting &r, ReportCondition detectionModeWhen)
{
    heading(r, "Safety limits parameters");
    writeRows(r, {
        {QStringLiteral("Position Following Error Threshold (Points)"), nullptr, app("SpLimFolowETxt")},
        {QStringLiteral("Following error detection mode"), detectionModeWhen, detectionMode(kApplicationWindow)},
    });
}

} // namespace

// Type 3 and type 12 share the three helpers above but call them in a different order: type 3 puts
// the second sensor before the safety limits, type 12 puts it after them. Changing a helper
// therefore changes both reports.
void writeDriveApplication(ReportWriting &r)
{
    if (r.s.DriveTypeIs3) {
        heading(r, "CAN bus communication parameters");
        writeRows(r, {
            {QStringLiteral("CAN bus address"), nullptr, app("Lbl_AdressVal")},
            {QStringLiteral("CAN bus cycle time (µs)"), nullptr, app("SPCANcycleTimeTxt")},
            {QStringLiteral("Baud rate"), [](ReportWriting &w) { return w.s.Family2Type3; }, app("Lbl_BaudRateVal")},
        });
        applicationScaling(r);
        // The second sensor of a type-3 drive comes with the application functions of newer
        // family-2 firmware; below it the wiring line stands in the scaling section, with no
        // heading of its own.
        if (r.s.Family2Type3 && (r.s.ParamVE & 0xFFF0) >= Firmware::kApplicationFunctions) {
            // Written before applicationSecondSensor sets its heading, so that this line ends the
            // scaling section instead of opening the sensor section.
            writeRows(r, {{QStringLiteral("Enable second sensor feedback"), nullptr, appTicked("EnableSecondSensorChk")}});
            applicationSecondSensor(r);
        } else {
            // The else branch is also reached by type-3 drives that are not Family2Type3, so the
            // row tests that flag again; without it, those drives could show a wiring line.
            writeRows(r, {{QStringLiteral("Reversed wiring"),
                           [](ReportWriting &w) { return w.s.Family2Type3 && w.s.ParamFB == 0 && (w.s.ParamCA & 8) != 0; },
                           appTicked("ReversedWiringChk")}});
        }
        applicationSafetyLimits(r, [](ReportWriting &w) { return w.s.ParamFA == 1 || w.s.Family2Type3; });
        return;
    }
    // What remains is a drive other than type 3. It needs both the type-12 flag and firmware at
    // the application-functions level; leaving here keeps the application window from being read
    // for others.
    if (!r.s.Family2Type12 || (r.s.ParamVE & 0xFFF0) < Firmware::kApplicationFunctions)
        return;
    applicationScaling(r);
    applicationSafetyLimits(r, nullptr);
    applicationSecondSensor(r);
}

} // namespace quorra
