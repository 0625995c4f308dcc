/*
 * Derives one of three display states from the encoder words in the drive image and the feedback
 * switch, then redraws a window's controls to match. Placement and greying come first, and the
 * computed range is written over the plain caption afterwards. The reset and the centre-set build
 * their confirmation text, pass one shared gate and then one shared procedure, which rewrites IF
 * before the position command goes out. Both halves work on the DriveState returned by drive(),
 * while whatever belongs to a window arrives as arguments.
 */
#include "application/AbsoluteEncoder.h"

#include "application/PositionerNumbers.h"
#include "link/CommandLayer.h"
#include "link/DriveCommands.h"
#include "link/DriveState.h"
#include "link/ProcedureRunner.h"
#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "platform/Numbers.h"

#include <QLabel>
#include <QPushButton>

namespace quorra {

namespace {

constexpr int kTwipsPerPixel = 15;
// Fault bits that do not stop the absolute position commands: bit 11 and bit 20.
constexpr quint32 kFaultsBlockingCommands = 0xFFEFF7FF;
constexpr qint16 kSecondSensorFeedback = 0x1;

const QString kRotaryArrow = QStringLiteral("< --------------------------------------- >");
const QString kLinearArrow = QStringLiteral("< -------------------+------------------- >");

void moveLeft(QWidget *w, int leftTwips) { w->move(leftTwips / kTwipsPerPixel, w->y()); }

// Turns a window coordinate into one inside the frame: a top of 3240 with the frame at 3000 gives
// 240 twips, so y becomes 16. The x position stays.
void moveTop(QWidget *w, int topTwips, int frameTopTwips)
{
    w->move(w->x(), (topTwips - frameTopTwips) / kTwipsPerPixel);
}

void setShownEnabled(QWidget *w, bool shown, bool enabled)
{
    if (!w)
        return;
    w->setVisible(shown);
    w->setEnabled(enabled);
}

// Sets the display to a state. enabled: the linear state's controls (not blocked).
void setEncoderState(const AbsoluteEncoderDisplay &d, EncoderState state, bool enabled)
{
    // The only branch that reads enabled: a linear encoder that does not give the position keeps
    // this layout and is merely greyed.
    if (state == EncoderState::Linear) {
        d.position->setText(QStringLiteral("Absolute linear encoder"));
        moveLeft(d.minimum, 3360);
        moveLeft(d.reset, 3720);
        moveTop(d.travel, d.linearTravelTop, d.frameTopTwips);
        moveTop(d.travelLine, d.linearTravelLineTop, d.frameTopTwips);
        d.travelLine->setText(kLinearArrow);
        for (QWidget *w : {static_cast<QWidget *>(d.position), static_cast<QWidget *>(d.minimum),
                           static_cast<QWidget *>(d.reset), static_cast<QWidget *>(d.travel),
                           static_cast<QWidget *>(d.travelLine)})
            w->setEnabled(enabled);
        // The rotary path sets the visibility of these same six again, so a display can change
        // from linear back to rotary.
        for (QWidget *w : {static_cast<QWidget *>(d.centre), static_cast<QWidget *>(d.centreSet),
                           static_cast<QWidget *>(d.maximum), static_cast<QWidget *>(d.range),
                           static_cast<QWidget *>(d.rangeLine), static_cast<QWidget *>(d.units)}) {
            if (w)
                w->setVisible(false);
        }
        return;
    }
    const bool active = state == EncoderState::ActiveRotary;
    const bool centreEnabled = d.centreSetVersion;
    d.position->setText(QStringLiteral("Absolute rotary encoder"));
    d.position->setEnabled(active);
    moveLeft(d.minimum, 1080);
    d.minimum->setEnabled(active);
    moveLeft(d.reset, 1440);
    d.reset->setEnabled(active);
    setShownEnabled(d.centre, true, active && centreEnabled);
    setShownEnabled(d.centreSet, true, active && centreEnabled);
    setShownEnabled(d.maximum, true, active);
    moveTop(d.travel, d.travelTop, d.frameTopTwips);
    d.travel->setEnabled(active);
    moveTop(d.travelLine, d.travelLineTop, d.frameTopTwips);
    d.travelLine->setEnabled(active);
    d.travelLine->setText(kRotaryArrow);
    setShownEnabled(d.range, true, active);
    d.range->setText(active ? QStringLiteral("Absolute position range") : d.inactiveRangeText);
    setShownEnabled(d.rangeLine, true, active);
    setShownEnabled(d.units, active, active);
}

} // namespace

EncoderState showAbsoluteEncoder(const AbsoluteEncoderDisplay &d, const AbsoluteRangeSource &source)
{
    const DriveState &s = drive();
    const EncoderState state = encoderState(s, source.feedbackOn);
    setEncoderState(d, state, !encoderBlocked(s, source.feedbackOn));
    if (state == EncoderState::ActiveRotary) {
        // Must follow setEncoderState, which resets the range caption and would wipe the figure.
        // With 0 decimals in the format that bare caption stays.
        showAbsoluteRange(d.range, source);
        if (d.units && d.unitsText)
            d.units->setText(*d.unitsText);
    }
    return state;
}

void showInactiveEncoder(const AbsoluteEncoderDisplay &d) { setEncoderState(d, EncoderState::InactiveRotary, false); }

void showAbsoluteRange(QLabel *range, const AbsoluteRangeSource &source)
{
    const DriveState &s = drive();
    const AbsoluteRangeFormat &f = source.format;
    if (f.decimals == 0)
        return;
    // Example for the motor sensor: resolution 4096 and ParamNR 4096 give 16777216 points. For the
    // second sensor, ParamKF 1, ParamEF 2, ParamNR 4096 and ParamRX 1024 give 0.5 * 4096 * 4 *
    // 1024 = 8388608. The other two combinations are the blocked ones and leave the label
    // untouched.
    double points = 0.0;
    if (s.ParamFB != 0 && !source.feedbackOn)        // the encoder is the motor sensor
        points = source.resolution * double(s.ParamNR);
    else if (s.ParamFB == 0 && source.feedbackOn)    // the encoder is the second sensor
        points = double(s.ParamKF) / double(s.ParamEF) * (double(s.ParamNR) * 4.0 * double(s.ParamRX));
    else
        return;
    range->setText(QStringLiteral("Absolute position range = ")
                   + fixedDecimalsText(points / powerOfTen(f.scaleDecimals), f.decimals) + f.suffix);
}

bool rotaryEncoder(const DriveState &s) { return (s.ParamRL == 0 || s.ParamRL == 1) && s.ParamNR >= 1; }

bool linearEncoder(const DriveState &s) { return s.ParamRL == 2 && s.ParamNR == 0; }

bool encoderBlocked(const DriveState &s, bool feedbackOn)
{
    // ParamFB 0 makes the encoder the second sensor, so it needs the switch on; a non-zero ParamFB
    // makes it the motor sensor, so it needs the switch off.
    return (s.ParamFB == 0 && !feedbackOn) || (s.ParamFB != 0 && feedbackOn);
}

EncoderState encoderState(const DriveState &s, bool feedbackOn)
{
    // Tested before blocking, so a blocked linear encoder still counts as Linear, whereas a
    // blocked rotary one falls to InactiveRotary. ParamRL 2 with ParamNR 5 is neither kind and
    // also ends there.
    if (linearEncoder(s))
        return EncoderState::Linear;
    if (rotaryEncoder(s) && !encoderBlocked(s, feedbackOn))
        return EncoderState::ActiveRotary;
    return EncoderState::InactiveRotary;
}

// ---- commands ----------------------------------------------------------------------------

bool absoluteCommandStart(const QString &confirmation, const QString &title)
{
    // The cast keeps the bit pattern of a negative word, so bit 31 counts like the others. A word
    // of 0x100800 is masked to 0 and goes on; 0x100801 leaves 1 and is refused before the
    // confirmation is asked.
    if (quint32(drive().DriveFaulty) & kFaultsBlockingCommands) {
        MsgBox(QStringLiteral("This procedure cannot be performed because the drive is faulty."), MsgButtons::Ok,
               MsgIcon::Critical, kDriveStateTitle);
        return false;
    }
    const int answer = MsgBox(confirmation, MsgButtons::OkCancel, MsgIcon::Exclamation, title);
    // Kept apart from the return expression: inside the && it would be skipped after Cancel.
    const bool running = DriveMustBeStopped(true);
    return answer == MsgOk && !running;
}

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// The second-sensor feedback switch from the window's box, the wait, and the procedure.
void runAbsoluteProcedure(const QString &command, bool secondSensorChecked)
{
    DriveState &s = drive();
    // A fresh read, because the whole word is written back: with IF at 0x14, ticked sends 0x15 and
    // unticked sends 0x14, so the other bits survive.
    ReadDriveValue(QStringLiteral("IF"), s.ParamIF);
    s.ParamIF = secondSensorChecked ? qint16(s.ParamIF | kSecondSensorFeedback)
                                    : qint16(s.ParamIF & ~kSecondSensorFeedback);
    SendDriveCommand(QStringLiteral("IF"), hexDigits(s.ParamIF));
    WaitSeconds(1);
    RunDriveProcedure(command, QStringLiteral("Absolute position reset."), false, 10, 20, true);
}

} // namespace

void absolutePositionReset(AbsoluteWindow window, bool secondSensorChecked)
{
    const DriveState &s = drive();
    // Chooses the wording only; the command sent is the same for both kinds.
    const bool linear = (s.ParamCA & kAbsoluteEncoderOption) && s.ParamNR == 0 && s.ParamRL == 2;
    const bool positioner = window == AbsoluteWindow::Positioner;
    QStringList lines;
    if (linear) {
        lines << QStringLiteral("This command sets at 0 the linear encoder absolute position value.");
    } else {
        lines << QStringLiteral("This command sets at 0 the rotating encoder absolute position value, and must be")
              << QStringLiteral("executed out of the axis travel range to avoid absolute position roll-over.");
    }
    lines << QStringLiteral("The user reference position can be set inside the axis travel range by using the");
    if (!positioner)
        lines << QStringLiteral("internal position offset.");
    else
        lines << (linear ? QStringLiteral("position initialisation command.")
                         : QStringLiteral("position initialisation command"));
    if (!absoluteCommandStart(lines.join(kCrLf), kDriveStateTitle))
        return;
    // IF is not written until here, so a refused or cancelled reset leaves the feedback switch as
    // it was.
    runAbsoluteProcedure(absoluteResetCommand(), secondSensorChecked);
}

// Does not test the encoder kind itself: the display enables the centre button only in the active
// rotary state on firmware that has the command.
void absolutePositionCentreSet(AbsoluteWindow window, bool secondSensorChecked)
{
    const QStringList lines = {
        QStringLiteral("This command sets the rotating encoder absolute position value "),
        QStringLiteral("at the center of the absolute position range, to avoid absolute position roll-over."),
        QStringLiteral("The user reference position can be set inside the axis travel range by using the"),
        window == AbsoluteWindow::Positioner ? QStringLiteral("position initialization command or the homing sequence.")
                                             : QStringLiteral("internal position offset."),
    };
    if (!absoluteCommandStart(lines.join(kCrLf), kDriveStateTitle))
        return;
    runAbsoluteProcedure(absoluteCentreCommand(), secondSensorChecked);
}

} // namespace quorra
