#pragma once
// The absolute position encoder of the application windows: its display on the scaling page
// (which kind of encoder, whether it gives the position, the axis travel range drawn against
// the absolute position range) and the commands that set its position.
//
// The display has three states: inactive rotary (a rotary encoder that does not give the
// position), active rotary, and linear (its controls enabled or not by whether the encoder
// gives the position). The states move controls, at places given in twips inside the
// display's own frame (1 px = 15 twips). The code here owns the display of both windows;
// each window describes its own (its controls, places, captions and range format) as data.
//
// The commands share one start: a faulty drive refuses them, the user confirms, and the
// drive-stopped check runs whatever the answer. The reset and the centre-set then write the
// window's second-sensor feedback switch ("IF" bit 0), wait a second and run the procedure
// "RL" + guard; the positioner's set runs "PZ" + the position.
#include <QString>
#include <QtGlobal>

#include <optional>

class QLabel;
class QPushButton;

namespace quorra {

struct DriveState;

// "CA" bit 3: the drive has an absolute encoder.
inline constexpr qint32 kAbsoluteEncoderOption = 0x8;

// The controls of one window's display and where its frame lies in the window.
struct AbsoluteEncoderDisplay {
    QLabel *position = nullptr;     // Lbl_AbsolutePosition: the encoder kind
    QLabel *minimum = nullptr;      // Lbl_AbsoluteMin
    QLabel *centre = nullptr;       // Lbl_AbsoluteCenter
    QLabel *maximum = nullptr;      // Lbl_AbsoluteMax
    QLabel *travel = nullptr;       // Lbl_AxisTravelRange
    QLabel *travelLine = nullptr;   // Lbl_AxisTravelRangeLine
    QLabel *range = nullptr;        // Lbl_AbsolutePosRange
    QLabel *rangeLine = nullptr;    // Lbl_AbsolutePosRangeLine
    QLabel *units = nullptr;        // Lbl_AbsolutePositionUnits (positioner only)
    QPushButton *reset = nullptr;   // Cmd_AbsolutePosReset
    QPushButton *centreSet = nullptr;
    // The top of the display's frame in the window, twips.
    int frameTopTwips = 0;
    // The tops of the travel range label and its arrow, rotary and linear, twips.
    int travelTop = 0, travelLineTop = 0, linearTravelTop = 0, linearTravelLineTop = 0;
    // The range label's caption in the inactive rotary state.
    QString inactiveRangeText;
    // The drive's firmware has the centre-set: the centre label and button are enabled in the
    // active rotary state.
    bool centreSetVersion = false;
    // The units label's caption in the active rotary state; none leaves it as it is.
    std::optional<QString> unitsText;
};

// How a window writes the range of the active rotary state: "Absolute position range = ",
// the points over 10 to the power scaleDecimals with `decimals` decimals, then the suffix.
// Decimals 0 leave the caption as it is.
struct AbsoluteRangeFormat {
    int scaleDecimals = 0;
    int decimals = 1;
    QString suffix;
};

// What a range is computed from: the resolution of the motor sensor, the second-sensor
// feedback switch, and the window's format.
struct AbsoluteRangeSource {
    double resolution = 0.0;
    bool feedbackOn = false;
    AbsoluteRangeFormat format;
};

enum class EncoderState { InactiveRotary, ActiveRotary, Linear };

// The display for the encoder in the image and the source's switch: the state, and in the
// active rotary state the range and the units. Returns the state shown.
EncoderState showAbsoluteEncoder(const AbsoluteEncoderDisplay &display, const AbsoluteRangeSource &source);
// The inactive rotary state, for a drive without the encoder (or whose encoder is unknown).
void showInactiveEncoder(const AbsoluteEncoderDisplay &display);
// The range label alone, from the image's encoder words and the source: left as it is when
// the encoder does not give the position or the format has no decimals. In double precision:
// no product can overflow.
void showAbsoluteRange(QLabel *range, const AbsoluteRangeSource &source);

// "RL" 0 or 1 with at least one revolution; "RL" 2 with none.
bool rotaryEncoder(const DriveState &s);
bool linearEncoder(const DriveState &s);
// The encoder does not give the position: it is the motor sensor while the second sensor
// gives the feedback, or the second sensor while it does not.
bool encoderBlocked(const DriveState &s, bool feedbackOn);
// The state for the encoder in the image: inactive rotary for one that is neither rotary
// nor linear.
EncoderState encoderState(const DriveState &s, bool feedbackOn);

// Which window runs a command: the last line of the confirmations differs.
enum class AbsoluteWindow { Positioner, DriveApplication };

// The common start: true when the command may go on.
bool absoluteCommandStart(const QString &confirmation, const QString &title);
// The reset to 0 and the centre-set; secondSensorChecked: the window's
// EnableSecondSensorChk, visible or not.
void absolutePositionReset(AbsoluteWindow window, bool secondSensorChecked);
void absolutePositionCentreSet(AbsoluteWindow window, bool secondSensorChecked);

} // namespace quorra
