// The report's drive set-up sections: general information (identity, options, the main
// window's output settings), the motor, current limitation, speed limitation and the
// encoder output, copied from the setup, status and hardware-option windows.
#include "files/ReportWriting.h"
#include "link/FirmwareVersions.h"

namespace quorra {

namespace {

// Indent for continuation lines. With tab stops of eight, the leading TAB of a labelled line plus
// the 48 columns of its label make 56, so continued text starts under the colon. A change of
// ReportLabelWidth has to be followed here.
const QString kBlanks56(56, QLatin1Char(' '));

// The drive option letter of each type code that has one.
QString driveOptionText(qint32 typeCode)
{
    // The texts begin with ": " because ReportLine then adds no separator of its own. Codes
    // without a letter, such as 9 to 13, give an empty string, which writeGeneralInfo takes as "no
    // option line".
    switch (typeCode) {
    case 2: return QStringLiteral(": h");
    case 3: return QStringLiteral(": k");
    case 4: return QStringLiteral(": JNA");
    case 5: return QStringLiteral(": g");
    case 6: return QStringLiteral(": i");
    case 7: return QStringLiteral(": j");
    case 8: return QStringLiteral(": m");
    case 14: return QStringLiteral(": e");
    case 15: return QStringLiteral(": f");
    default: return QString();
    }
}

void phasingOkLine(ReportWriting &r)
{
    // The CR LF ends a "Hardware Option" line that was left open. After a line that is already
    // closed it gives an empty line instead.
    r.write(QStringLiteral("\r\n"));
    // The answer comes from the main window's menu mark, not from the parameter image.
    r.line(QStringLiteral("Enable Phasing Ok output"),
           r.source.menuChecked(ReportField{kMainWindow, QStringLiteral("mnuPhasingOutputYes")}) ? QStringLiteral(": Yes")
                                                                                                  : QStringLiteral(": No"));
}

// The encoder lines are written for family 1 and for the newer family-2 drives with an
// encoder feedback.
bool encoderCase(ReportWriting &r) { return r.s.ParamFA == 1 || (newerGeneration(r.s) && r.s.ParamFB != 0); }
// Separates the three offset cases of the motor section: encoder lines, "Position Offset" here,
// and "Resolver Offset" for whatever is neither. A newer family-2 drive with ParamFB 0 lands here
// when ParamMT is 0 and becomes a resolver case when it is not.
bool positionOffsetCase(ReportWriting &r)
{
    return !encoderCase(r) && newerGeneration(r.s) && r.s.ParamFB == 0 && r.s.ParamMT == 0;
}
bool family2(ReportWriting &r) { return r.s.ParamFA == 2; }
bool notFamily2(ReportWriting &r) { return r.s.ParamFA != 2; }
// An exact, case-sensitive comparison. This model gets separate maximum currents for the two
// directions.
bool isGwy18(ReportWriting &r) { return r.s.DriveModelText == QLatin1String("GWY1-8"); }

// A caption in amperes followed by the percent of an image current.
ReportValue amperesAndPercent(const QString &caption, qint16 DriveState::*current)
{
    // The two halves have different sources: the amperes are the setup window's caption, the
    // percent is worked out from the image. Taking a pointer to member lets one helper serve three
    // currents and reads the value when the row is written. An image value of 16384 with the
    // caption "4" gives "4A (" followed by about 50 and "%)".
    return [=](ReportWriting &r) {
        return r.text(kSetupWindow, caption) + QStringLiteral("A (") + ReportPercent(r.s.*current) + QStringLiteral("%)");
    };
}

// The form for drives outside family 2, whose labels already say %Imax; it uses no window field.
ReportValue percentOf(qint16 DriveState::*current)
{
    return [=](ReportWriting &r) { return ReportPercent(r.s.*current) + QLatin1Char('%'); };
}

} // namespace

// Part of this section is built from lines left open and ended by a later write, so the order of
// the calls decides where the line breaks fall. Moving one of them can join two lines or leave an
// empty one.
void writeGeneralInfo(ReportWriting &r)
{
    DriveState &s = r.s;
    r.heading(QStringLiteral("General Info."), HeadingPrefix::Breaks);
    r.line(QStringLiteral("Drive Type"), r.text(kStatusWindow, QStringLiteral("DriveID")));

    const QString option = driveOptionText(s.DriveTypeCode);
    if (!option.isEmpty())
        r.line(QStringLiteral("Drive Option"), option, true);
    if (s.PositionerOptionNumber == 19)
        r.line(QStringLiteral("Drive Option"), QStringLiteral(": QH1-19"));
    // Ends the option line, which was written open. Without an option letter no such line was
    // started, so nothing is written.
    if (!option.isEmpty())
        r.write(QStringLiteral("\r\n"));
    r.line(QStringLiteral("Software Version"), r.text(kHardOptionWindow, QStringLiteral("SoftVersionTLab")));

    // The line is started without a value and left open, and up to two option names are added
    // behind it. It may stay empty. Its line break comes from whatever follows: the CR LF of the
    // blocks below or the prefix of the next section's heading.
    if (s.DriveIsPositioner || s.ParamFA != 2) {
        r.line(QStringLiteral("Hardware Option"), QString(), true);
        const bool memory = (s.ParamHW & 1) != 0;
        if (memory)
            r.write(QStringLiteral("YO-NAQ Memory"));
        // The second option goes on a line of its own, indented under the first, when the memory
        // was written; otherwise it stands directly behind the label. On a family-1 drive ParamHW
        // 5 gives both on two lines, 4 the converter alone and 1 the memory alone.
        if (s.ParamFA == 1 && (s.ParamHW & 4) != 0)
            r.write((memory ? QStringLiteral("\r\n") + kBlanks56 : QString()) + QStringLiteral("16 Bit Resolution ADC"));
    }
    if (s.Family2Type12) {
        r.write(QStringLiteral("\r\n"));
        r.line(QStringLiteral("Undervolt fault opens AOK relay contact"),
               r.source.menuChecked(ReportField{kMainWindow, QStringLiteral("mnuAOKYes")}) ? QStringLiteral(": Yes")
                                                                                          : QStringLiteral(": No"));
        if ((s.ParamVE & 0xFF0) >= Firmware::kPhasingOutput)
            phasingOkLine(r);
    }
    // Type 8 needs no firmware level for this line, unlike type 12, but VersionVariant7 excludes
    // it.
    if (s.Family2Type8 && !s.VersionVariant7)
        phasingOkLine(r);
}

// Family, feedback and type flags pick the rows: the encoder block or a single offset line, then
// four current-loop gains and the sensor lines for family 2, or the phase lead for the others.
void writeMotorParameters(ReportWriting &r)
{
    r.heading(QStringLiteral("Motor Parameters"), HeadingPrefix::Breaks);
    // The caption can span several lines. CR LF is first reduced to LF so that the second
    // replacement meets one kind of break and does not double the CR: "A", CR LF, "B" becomes "A",
    // CR LF, 56 blanks, "B".
    const ReportValue encoderType = [](ReportWriting &w) {
        QString caption = w.text(kSetupWindow, QStringLiteral("GISMFBInfoLab"));
        caption.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        return caption.replace(QLatin1Char('\n'), QStringLiteral("\r\n") + kBlanks56);
    };
    // Joins the offset and its wiring in one value, such as "30 (x)" for the captions "30" and
    // "x". Its row has an empty fixed label and passes the window's own caption as the fourth
    // entry, so the label follows what the window shows.
    const ReportValue offsetAndWiring = [](ReportWriting &w) {
        return w.text(kSetupWindow, QStringLiteral("GISMResOffsTLab")) + QStringLiteral(" (")
            + w.text(kSetupWindow, QStringLiteral("GISMROWiringLab")) + QLatin1Char(')');
    };
    const auto setup = [](const char *control) { return textOf(kSetupWindow, QLatin1String(control)); };
    // The offset field is read in each of the three cases, under a different label. The two
    // temperature thresholds need family 2 and also type 3, 12 or 8, so a family-2 drive outside
    // these types shows the sensor kind without thresholds. The kind is bit 12 of ParamHW: set
    // gives CTP, clear gives CTN.
    writeRows(r, {
        {QStringLiteral("Motor"), nullptr, setup("GISMMotorIdLab")},
        {QStringLiteral("Encoder Type"), encoderCase, encoderType},
        {QString(),
         [](ReportWriting &w) {
             // The visibility is asked for after encoderCase has passed, so drives without encoder
             // lines do not query the window here.
             return encoderCase(w) && w.source.visible(ReportField{kSetupWindow, QStringLiteral("MPFBResOffsLab")});
         },
         offsetAndWiring, setup("MPFBResOffsLab")},
        {QStringLiteral("Resolution (ppr)"), encoderCase, setup("MPFBResolTxt")},
        {QStringLiteral("Pulses interpolation"), encoderCase, tickedOf(kSetupWindow, QStringLiteral("MPFBPulsesInterpChk"))},
        {QStringLiteral("Zero mark pitch"), encoderCase, setup("MPFBZeroMarkPTxt")},
        {QStringLiteral("Position Offset"), positionOffsetCase, setup("GISMResOffsTLab")},
        {QStringLiteral("Resolver Offset"), [](ReportWriting &w) { return !encoderCase(w) && !positionOffsetCase(w); },
         setup("GISMResOffsTLab")},
        {QStringLiteral("Pole Pairs"), nullptr, setup("GISMPoleTLab")},
        {QStringLiteral("Phase Order"), nullptr, setup("GISMFOrderTLab")},
        {QStringLiteral("ID Loop Proportional Gain"), family2, setup("MPCLoopIDPTxt")},
        {QStringLiteral("ID Loop Integral Gain"), family2, setup("MPCLoopIDITxt")},
        {QStringLiteral("IQ Loop Proportional Gain"), family2, setup("MPCLoopIQPTxt")},
        {QStringLiteral("IQ Loop Integral Gain"), family2, setup("MPCLoopIQITxt")},
        {QStringLiteral("T° Sensor"), family2,
         [](ReportWriting &w) { return (w.s.ParamHW & 0x1000) ? QStringLiteral("CTP") : QStringLiteral("CTN"); }},
        {QStringLiteral("Motor T° threshold warning (Kohms)"),
         [](ReportWriting &w) { return family2(w) && (w.s.DriveTypeIs3 || w.s.Family2Type12 || w.s.Family2Type8); },
         setup("SMMPWarTxt")},
        {QStringLiteral("Motor T° threshold error (Kohms)"),
         [](ReportWriting &w) { return family2(w) && (w.s.DriveTypeIs3 || w.s.Family2Type12 || w.s.Family2Type8); },
         setup("SMMPErrTxt")},
        {QStringLiteral("Current Phase Lead (°electric/1000rpm)"), notFamily2, setup("MPramCFLAFTxt")},
    });
}

// Family 2 is reported in amperes with a percent, other families in percent alone. Within family 2
// the model decides between one maximum line and two: GWY1-8 takes the positive direction from
// ParamIM and the negative from ParamIR, each with its own caption. The conditions exclude each
// other, so one form of the maximum is written.
void writeCurrentLimitation(ReportWriting &r)
{
    r.heading(QStringLiteral("Current Limitation Parameters"), HeadingPrefix::TabLine);
    writeRows(r, {
        {QStringLiteral("Maximum Current"), [](ReportWriting &w) { return family2(w) && !isGwy18(w); },
         amperesAndPercent(QStringLiteral("GICLMaxCTLab"), &DriveState::ParamIM)},
        {QStringLiteral("Maximum Current (positive direction)"), [](ReportWriting &w) { return family2(w) && isGwy18(w); },
         amperesAndPercent(QStringLiteral("GICLMaxCTLab"), &DriveState::ParamIM)},
        {QStringLiteral("Maximum Current (negative direction)"), [](ReportWriting &w) { return family2(w) && isGwy18(w); },
         amperesAndPercent(QStringLiteral("GICLMaxCT2Lab"), &DriveState::ParamIR)},
        {QStringLiteral("Rated Current"), family2, amperesAndPercent(QStringLiteral("GICLRatdCLab"), &DriveState::ParamIN)},
        {QStringLiteral("Maximum Current (%Imax)"), notFamily2, percentOf(&DriveState::ParamIM)},
        {QStringLiteral("Rated Current (%Imax)"), notFamily2, percentOf(&DriveState::ParamIN)},
        {QStringLiteral("I²t Mode"), nullptr, textOf(kSetupWindow, QStringLiteral("GICLI2tModTLab"))},
        {QStringLiteral("Analog current limit reversal"), [](ReportWriting &w) { return w.s.Family2Type12; },
         [](ReportWriting &w) { return w.threeWay(kSetupWindow, QStringLiteral("CLimACLReversalChk")); }},
    });
}

// The maximum speed is taken from the drive state, while the other values come from the setup
// window. The reference voltage lies between two tables because its line width depends on the
// value, which is handled by direct calls.
void writeSpeedLimitation(ReportWriting &r)
{
    r.heading(QStringLiteral("Speed Limitation Parameters"), HeadingPrefix::TabLine);
    writeRows(r, {
        {QStringLiteral("Reverse Movement"), nullptr, tickedOf(kSetupWindow, QStringLiteral("SpLimRevMChk"))},
        {QStringLiteral("Accel./Decel. Time (s)"), nullptr, textOf(kSetupWindow, QStringLiteral("SpLimAccTxt"))},
        {QStringLiteral("Maximum Speed (rpm)"), nullptr, [](ReportWriting &w) { return QString::number(w.s.MaxSpeedRpm); }},
    });
    // The voltage lines below are read and written directly rather than as table rows, so a stop
    // has to be noticed here before another field is read.
    if (r.stopped())
        return;
    if (!r.s.DriveIsPositioner && !r.s.DriveTypeIs3) {
        // 8V and 9V keep the line one character wider than every other.
        const QString label = QStringLiteral("Reference voltage");
        if (r.selected(kSetupWindow, QStringLiteral("SpLim8VoltBtn")))
            r.line(label, QStringLiteral("8V"), false, 32);
        else if (r.selected(kSetupWindow, QStringLiteral("SpLim9VoltBtn")))
            r.line(label, QStringLiteral("9V"), false, 32);
        else
            r.line(label, QStringLiteral("10V"));
    }
    writeRows(r, {
        {QStringLiteral("Speed Following Error Threshold (rpm)"),
         [](ReportWriting &w) {
             // Families above 0 have the line in any case; family 0 needs a positioner or a type-3
             // drive.
             return w.s.ParamFA > 0 || (w.s.ParamFA == 0 && (w.s.DriveIsPositioner || w.s.DriveTypeIs3));
         },
         textOf(kSetupWindow, QStringLiteral("SpLimFolowETxt"))},
    });
}

// The two resolution lines have different sources: the one in ppr is the number taken from a
// caption, the other the text of an input field. A newer drive with ParamFB other than 0 shows the
// zero mark pitch here and in the motor section, both from the same field.
void writeEncoderOutput(ReportWriting &r)
{
    r.heading(QStringLiteral("Encoder output Parameters"), HeadingPrefix::TabLine);
    // Shared by the resolution and origin shift rows so that they appear together. The rows below
    // it split the group again: pulse count and width belong to family 0, deadband and division
    // ratio to the newer drives.
    const auto group = [](ReportWriting &w) { return w.s.ParamFA == 0 || newerGeneration(w.s); };
    const auto setup = [](const char *control) { return textOf(kSetupWindow, QLatin1String(control)); };
    writeRows(r, {
        {QStringLiteral("Encoder Output Resolution (ppr)"),
         [](ReportWriting &w) { return !w.s.DriveTypeIs3 && (w.s.ParamFA != 2 || !w.s.DriveIsPositioner); },
         [](ReportWriting &w) { return w.captionNumber(kSetupWindow, QStringLiteral("GIEOEncResTLab")); }},
        {QStringLiteral("Zero Pulse Origin Shift"), [](ReportWriting &w) { return w.s.ParamFA == 2 && w.s.DriveIsPositioner; },
         setup("ResCodZPOrgTxt")},
        {QStringLiteral("Encoder Output Resolution"), group, setup("ResCodJN1Txt")},
        {QStringLiteral("Zero mark pitch"),
         [](ReportWriting &w) { return newerGeneration(w.s) && w.s.ParamFB != 0; },
         setup("MPFBZeroMarkPTxt")},
        {QStringLiteral("Zero Pulse Origin Shift"), group, setup("ResCodZPOrgTxt")},
        {QStringLiteral("Number of Zero Pulses"), [](ReportWriting &w) { return w.s.ParamFA == 0; }, setup("ResCodZPulsTxt")},
        {QStringLiteral("Zero Pulse Width"), [](ReportWriting &w) { return w.s.ParamFA == 0; }, setup("ResCodZPWidthTxt")},
        {QStringLiteral("Output encoder deadband"), [](ReportWriting &w) { return newerGeneration(w.s); },
         setup("ResCodDeadBandTxt")},
        {QStringLiteral("Resolution division ratio"), [](ReportWriting &w) { return newerGeneration(w.s); },
         [](ReportWriting &w) {
             // The ratio doubles from button to button: 1, 2, 4. There is no entry for a fourth
             // button; the last argument supplies "8" when none of the three is selected.
             return w.firstSelected(kSetupWindow,
                                    {{QStringLiteral("ResCodRatio0Btn"), QStringLiteral("1")},
                                     {QStringLiteral("ResCodRatio1Btn"), QStringLiteral("2")},
                                     {QStringLiteral("ResCodRatio2Btn"), QStringLiteral("4")}},
                                    QStringLiteral("8"));
         }},
    });
}

} // namespace quorra
