// The report's servo-loop sections: the digital filter (controller, filter, gains) and the
// advanced functions, copied from the setup window's servo-loop and auto-tuning pages.
#include "files/ReportWriting.h"

namespace quorra {

namespace {

// The gains are one indexed group of fields, and the index does not give the order in the report.
// Element 5 even changes its label: "Integral 2 Speed Gain" without a position loop, "Scaling
// Gain" on the newer loops.
ReportValue gain(int index) { return textOf(kSetupWindow, QStringLiteral("SLAFCPGainsTxt"), index); }

// The drives with a position loop of their own in the gain rows.
bool positionGains(ReportWriting &w)
{
    return w.s.DriveIsPositioner || w.s.DriveTypeIs3 || w.s.Family2Type3 || w.s.Family2Type12;
}
// This test and olderFeedforwardGains exclude each other, since the older one requires both type
// flags to be clear. That is why the two pairs of feedforward rows with equal labels cannot both
// appear.
bool newerLoopGains(ReportWriting &w) { return w.s.ParamFA > 0 && (w.s.Family2Type12 || w.s.Family2Type3); }
bool olderFeedforwardGains(ReportWriting &w)
{
    return w.s.ParamFA > 0 && (w.s.DriveIsPositioner || w.s.DriveTypeIs3) && !w.s.Family2Type12 && !w.s.Family2Type3;
}

// The option table is copied into the callable, because the caller's braced table is a temporary
// that does not last until the row is evaluated.
ReportValue firstSelectedOf(const ReportWriting::Options &options)
{
    return [=](ReportWriting &w) { return w.firstSelected(kSetupWindow, options); };
}

} // namespace

void writeDigitalFilter(ReportWriting &r)
{
    r.heading(QStringLiteral("Digital Filter Parameters"), HeadingPrefix::Breaks);
    // Traced for three drives: family 0 with no positioner or type flag lists gains 0, 1 and 5; a
    // family-1 positioner without the newer type flags lists 0, 1, 2, 3, 4, 6, 7 and 8; a type-12
    // drive with ParamFA 2 lists 0, 1, 2, 3, 4, 6, 7, 5, 8 and 9. The order of the rows is the
    // order of the lines.
    writeRows(r, {
        {QStringLiteral("Position loop requirements"),
         [](ReportWriting &w) {
             // A positioner qualifies through family 1 or type 8; type-12 and Family2Type3 drives
             // qualify without being positioners.
             return (w.s.DriveIsPositioner && (w.s.ParamFA == 1 || w.s.Family2Type8)) || w.s.Family2Type12
                 || w.s.Family2Type3;
         },
         firstSelectedOf({{QStringLiteral("AtuneReqMinFollErrBtn"), QStringLiteral("Minimum following error")},
                          {QStringLiteral("AtuneReqMinPosOverSBtn"), QStringLiteral("Minimum position overshot")}})},
        {QStringLiteral("Controller"), nullptr,
         firstSelectedOf({{QStringLiteral("AtuneCtrlPBtn"), QStringLiteral("P")},
                          {QStringLiteral("AtuneCtrlPIBtn"), QStringLiteral("PI")},
                          {QStringLiteral("AtuneCtrlPI2Btn"), QStringLiteral("PI2")},
                          {QStringLiteral("AtuneCtrlPosBtn"), QStringLiteral("POS")}})},
        {QStringLiteral("Filter"), nullptr, [](ReportWriting &w) { return w.firstWord(kSetupWindow, QStringLiteral("GISLFilterLab")); }},
        {QStringLiteral("Bandwidth"), nullptr,
         [](ReportWriting &w) { return w.firstWord(kSetupWindow, QStringLiteral("GISLBDWidthLab")); }},
        {QStringLiteral("Proportional Speed Gain"), nullptr, gain(0)},
        {QStringLiteral("Integral 1 Speed Gain"), nullptr, gain(1)},
        {QStringLiteral("Proportional Position Gain"), positionGains, gain(2)},
        {QStringLiteral("Feedforward Speed 1 Gain"), positionGains, gain(3)},
        {QStringLiteral("Integral 2 Speed Gain"), [](ReportWriting &w) { return !positionGains(w); }, gain(5)},
        {QStringLiteral("Damping Speed Gain"), [](ReportWriting &w) { return w.s.ParamFA > 0; }, gain(4)},
        {QStringLiteral("Feedforward Speed 2 Gain"), olderFeedforwardGains, gain(6)},
        {QStringLiteral("Feedforward Acceleration Gain"), olderFeedforwardGains, gain(7)},
        {QStringLiteral("Feedforward Speed 2 Gain"), newerLoopGains, gain(6)},
        {QStringLiteral("Feedforward Acceleration Gain"), newerLoopGains, gain(7)},
        {QStringLiteral("Scaling Gain"), newerLoopGains, gain(5)},
        {QStringLiteral("Derivative Speed Gain"), newerLoopGains, gain(8)},
        {QStringLiteral("Derivative Gain Filter"), newerLoopGains, gain(9)},
        {QStringLiteral("Derivative Speed Gain"), [](ReportWriting &w) { return w.s.ParamFA == 1; }, gain(8)},
        {QStringLiteral("Error Low-pass Filter (Hz)"), nullptr, textOf(kSetupWindow, QStringLiteral("SLCPErrLowPFTxt"))},
        {QStringLiteral("Analog Input Low-Pass Filter (Hz)"), nullptr, textOf(kSetupWindow, QStringLiteral("SLCPFCFilterTxt"))},
        {QStringLiteral("Antiresonance Filter"), nullptr,
         [](ReportWriting &w) {
             // Read as a three-state value, because a grayed box is neither selected nor clear. It
             // leaves the switch and gives an empty text, so the report does not claim a setting.
             switch (w.source.checkValue(ReportField{kSetupWindow, QStringLiteral("SLCPAntiResChk")})) {
             case CheckValue::Clear: return QStringLiteral("Not selected");
             case CheckValue::Ticked: return QStringLiteral("Selected");
             case CheckValue::Grayed: break;
             }
             return QString();
         }},
        {QStringLiteral("Time Interval for Speed Measurement"),
         [](ReportWriting &w) {
             // Family 2 is admitted unless the drive is a positioner or an old type 3. The
             // separate type-8 test brings type-8 drives back in even when they are positioners.
             return w.s.ParamFA == 1 || (w.s.ParamFA == 2 && !w.s.DriveIsPositioner && !w.s.Family2Type3Old)
                 || w.s.Family2Type8;
         },
         firstSelectedOf({{QStringLiteral("AtuneTime0Btn"), QStringLiteral("0.5 ms")},
                          {QStringLiteral("AtuneTime1Btn"), QStringLiteral("1 ms")},
                          {QStringLiteral("AtuneTime2Btn"), QStringLiteral("2 ms")}})},
    });
}

// This section has a single line, so its conditions are tested once for heading and line together.
void writeAdvancedFunctions(ReportWriting &r)
{
    const DriveState &s = r.s;
    // Bit 0 of ParamHW is the one the general section reports as memory: 5 & 1 gives 1 and the
    // section is written, 4 & 1 gives 0 and it is left out. Positioners leave at the first test,
    // whatever their family.
    if (s.DriveIsPositioner || !(s.ParamFA == 0 || s.ParamFA == 1 || newerGeneration(s)) || (s.ParamHW & 1) == 0)
        return;
    r.heading(QStringLiteral("Advanced Functions"), HeadingPrefix::Breaks);
    writeRows(r, {{QStringLiteral("Cogging Torque Compensation"), nullptr,
                   tickedOf(kSetupWindow, QStringLiteral("CoggingTCompChk"))}});
}

} // namespace quorra
