// The encoder output page's check and sending. What a drive's simulated encoder output has
// (resolution, division ratio, zero pulses, deadband) depends on its kind; where the
// resolution is written the drive programs its output with the procedure "FE".
#include "setup/ParSetupFrmOpt.h"

#include "link/CommandLayer.h"
#include "link/DriveState.h"
#include "link/ProcedureRunner.h"
#include "platform/MessageBox.h"
#include "setup/SetupLayout.h"
#include "setup/SetupUi.h"

#include <vector>

namespace quorra {

namespace {

// Turns the encoder output page into drive commands in three stages: pick the drive's kind, check
// the fields that kind has, then send its words. The differences between drives sit in one table,
// and ApplyEncoderOutput walks a kind's two lists with one switch each. Bounds are kept in the
// window state; some come from the refresh, others are worked out during the checks. No word is
// sent until the kind's checks have all passed. Kinds that program their output then run "FE",
// whose result becomes the result of the method.
const QString kTitle = QStringLiteral("Velastro  -  Encoder Resolution");
// Callers append the range and the closing full stop, so the text ends with a space.
const QString kIntegerWithin = QStringLiteral("\r\nThe value must be an Integer within ");

// The deadband message spells out 4095 itself, so a new limit has to be entered there too.
constexpr qint32 kMaxDeadband = 4095;

enum class Check {
    Resolution,        // 0 to the bound the refresh set from "VL"
    TableResolution,   // the bounds of the resolution table
    ZeroPulses,        // 1 to 4
    ZeroPulseWidth,    // 8 to the bound for the number of zero pulses
    OriginShift,       // 0 to the bound the refresh set
    Deadband,          // 0 to 4095
};
// Each value stands for the two-letter command of the same name. All but DR take their number from
// a text field; DR takes the index of the chosen ratio button.
enum class Word { RC, DR, BW, ZP, ZN, ZW };

// One row of the table. Both lists are worked through from front to back, so they also fix the
// order of the messages and of the commands. A word that is read from a field needs the matching
// check in the same row, because the sending converts the text without testing it again.
struct EncoderKind {
    const char *name;
    bool (*matches)(const DriveState &);
    std::vector<Check> checks;
    std::vector<Word> writes;
    bool programs;   // runs "FE"
};

// The first kind that matches is the drive's.
const std::vector<EncoderKind> &encoderKinds()
{
    using C = Check;
    using W = Word;
    // Built once, on the first call. The order of the rows matters: the application drive row
    // tests only the family and DriveTypeIs3, so it must stay behind the newer family 2 row, which
    // also takes such drives when Family2Type12 or Family2Type3 is set. The last row matches
    // everything and must stay last.
    static const std::vector<EncoderKind> kinds = {
        {"family 0", [](const DriveState &s) { return s.ParamFA == 0; },
         {C::Resolution, C::ZeroPulses, C::ZeroPulseWidth, C::OriginShift}, {W::RC, W::ZN, W::ZW, W::ZP}, true},
        {"family 1", [](const DriveState &s) { return s.ParamFA == 1; }, {}, {W::DR}, false},
        {"plain family 2",
         [](const DriveState &s) {
             // Family2Type3 is not tested here, so a drive with only that flag set stops at this
             // row; it reaches the next one if DriveTypeIs3 is set as well.
             return s.ParamFA == 2 && !s.DriveIsPositioner && !s.DriveTypeIs3 && !s.Family2Type12;
         },
         {}, {W::DR}, false},
        {"newer family 2",
         [](const DriveState &s) {
             return s.ParamFA == 2 && !s.DriveIsPositioner && (s.Family2Type12 || s.Family2Type3);
         },
         {C::TableResolution, C::OriginShift, C::Deadband}, {W::RC, W::DR, W::BW, W::ZP}, true},
        {"older positioner", [](const DriveState &s) { return s.ParamFA == 2 && s.DriveIsPositioner && !s.Family2Type8; },
         {C::ZeroPulses, C::OriginShift}, {W::ZN, W::ZP}, false},
        {"newer positioner", [](const DriveState &s) { return s.ParamFA == 2 && s.DriveIsPositioner && s.Family2Type8; },
         {C::OriginShift, C::TableResolution, C::Deadband}, {W::ZP, W::RC, W::DR, W::BW}, true},
        {"older application drive", [](const DriveState &s) { return s.ParamFA == 2 && s.DriveTypeIs3; }, {}, {},
         false},
        {"other families", [](const DriveState &) { return true; }, {}, {}, false},
    };
    return kinds;
}

const EncoderKind &encoderKindOf(const DriveState &s)
{
    for (const EncoderKind &k : encoderKinds()) {
        if (k.matches(s))
            return k;
    }
    // Not reached while the last row matches every drive; the table is never empty, so back() is
    // valid.
    return encoderKinds().back();
}

// The integer a field holds; the fields pass ParamValidInt first.
qint32 integerOf(const QLineEdit *edit) { return edit->text().trimmed().toInt(); }

} // namespace

// Returns false either when a field fails its check, with nothing sent, or when "FE" fails, with
// the words already sent. A kind with empty lists passes straight through and returns true.
bool ParSetupFrmOpt::ApplyEncoderOutput()
{
    Handler guard(this);
    State &st = state();
    DriveState &s = drive();
    const EncoderKind &kind = encoderKindOf(s);

    bool result = true;
    bool zeroPulsesValid = false;
    // Shows the message and clears result on a bad value, but does not end the loop: a page with
    // two bad fields gives two messages. The return value concerns this one field and is used only
    // for the number of zero pulses.
    auto check = [&](const QLineEdit *edit, qint32 lowest, qint32 highest, const QString &message) {
        if (ParSetupFrmOpt::ParamValidInt(edit->text(), lowest, highest))
            return true;
        MsgBox(message, MsgButtons::Ok, MsgIcon::Critical, kTitle);
        result = false;
        return false;
    };
    for (Check c : kind.checks) {
        switch (c) {
        case Check::Resolution:
            check(ResCodJN1Txt, 0, st.MaxOutputResolution,
                  QStringLiteral("Encoder resolution is not valid.") + kIntegerWithin + QStringLiteral("0 - ")
                      + QString::number(st.MaxOutputResolution) + u'.');
            break;
        case Check::TableResolution:
            // These bounds depend on the drive, so they are worked out here and stored before the
            // check and its message use them.
            st.MinOutputResolution = kMinTableOutputResolution;
            st.MaxOutputResolution = tableOutputResolutionOf(s);
            check(ResCodJN1Txt, st.MinOutputResolution, st.MaxOutputResolution,
                  QStringLiteral("Encoder resolution is not valid.") + kIntegerWithin
                      + QString::number(st.MinOutputResolution) + u'-' + QString::number(st.MaxOutputResolution) + u'.');
            break;
        case Check::ZeroPulses:
            // Remembered for the width check, so ZeroPulses has to stand before ZeroPulseWidth in
            // a kind's list. In the other order the width would be skipped every time.
            zeroPulsesValid = check(ResCodZPulsTxt, 1, 4,
                                    QStringLiteral("Number of zero pulses is not valid.") + kIntegerWithin
                                        + QStringLiteral("1 - 4."));
            break;
        case Check::ZeroPulseWidth:
            // Without a valid number of zero pulses the width has no bound: it is left alone.
            if (!zeroPulsesValid)
                break;
            // The bound follows the number just typed, not the one the drive holds, so the caption
            // is rewritten along with it. Skipping this case lets no unchecked width through: the
            // bad number of pulses has already cleared result.
            st.MaxZeroPulseWidth = qint16(maxZeroPulseWidthOf(integerOf(ResCodZPulsTxt)));
            ResCodZPWidthLab->setText(QStringLiteral("Zero pulse width (8-") + QString::number(st.MaxZeroPulseWidth)
                                      + u')');
            check(ResCodZPWidthTxt, 8, st.MaxZeroPulseWidth,
                  QStringLiteral("Zero pulse width is not valid.") + kIntegerWithin + QStringLiteral("8 - ")
                      + QString::number(st.MaxZeroPulseWidth) + u'.');
            break;
        case Check::OriginShift:
            check(ResCodZPOrgTxt, 0, st.MaxZeroPulseShift,
                  QStringLiteral("Zero pulse origin shift is not valid.") + kIntegerWithin + QStringLiteral("0 - ")
                      + QString::number(st.MaxZeroPulseShift) + u'.');
            break;
        case Check::Deadband:
            check(ResCodDeadBandTxt, 0, kMaxDeadband,
                  QStringLiteral("Output encoder deadband is not valid.") + kIntegerWithin + QStringLiteral("0 - 4095."));
            break;
        }
    }
    if (!result)
        return false;

    // The ratio code of the first ratio button chosen; none chosen, no "DR".
    qint32 ratio = -1;
    const QRadioButton *ratios[] = {ResCodRatio0Btn, ResCodRatio1Btn, ResCodRatio2Btn, ResCodRatio3Btn};
    // The loop stops at the first checked button. With ResCodRatio2Btn checked, ratio ends as 2
    // and "DR" is sent with 2.
    for (qint32 i = 0; i < 4 && ratio < 0; ++i) {
        if (ratios[i]->isChecked())
            ratio = i;
    }
    // The order of the list is the order of sending. The results of the single commands are not
    // looked at here.
    for (Word w : kind.writes) {
        switch (w) {
        case Word::RC: SendDriveCommandHex(QStringLiteral("RC"), integerOf(ResCodJN1Txt)); break;
        case Word::DR:
            if (ratio >= 0)
                SendDriveCommandHex(QStringLiteral("DR"), ratio);
            break;
        case Word::BW: SendDriveCommandHex(QStringLiteral("BW"), integerOf(ResCodDeadBandTxt)); break;
        case Word::ZP: SendDriveCommandHex(QStringLiteral("ZP"), integerOf(ResCodZPOrgTxt)); break;
        case Word::ZN: SendDriveCommandHex(QStringLiteral("ZN"), integerOf(ResCodZPulsTxt)); break;
        case Word::ZW: SendDriveCommandHex(QStringLiteral("ZW"), integerOf(ResCodZPWidthTxt)); break;
        }
    }

    if (kind.programs) {
        // The message stands only while the procedure runs and is taken away whether it succeeds
        // or fails.
        EOMsg1lab->setVisible(true);
        result = RunDriveProcedure(QStringLiteral("FE"), QStringLiteral("Encoder programmation error."), false, 10, 20,
                                   true);
        EOMsg1lab->setVisible(false);
    }

    // A failed programming leaves the words written: the parameters changed all the same.
    s.ParametersModified = true;
    peerWindows().setEepromChecked(false);
    return result;
}

} // namespace quorra
