#pragma once
// How the setup window's pages are laid out for a drive: which rows, frames and options each
// family, kind and firmware version uses. Pure decisions on the shared drive state; the
// window applies them to its controls.
#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>

namespace quorra {

struct DriveState;

// At least one of the newer family-2 flags (Family2Type12, Family2Type3, Family2Type8).
bool isNewerFamily2(const DriveState &s);

// ---- motor feedback ------------------------------------------------------------------

enum class FeedbackRoute {
    ResolverDrive,       // neither family 1 nor a newer family-2 drive
    IncrementalEncoder,  // family 1, not a newer family-2 drive
    NewerFamily2,        // the kind follows from "FB" and "MT"
};
FeedbackRoute feedbackRouteOf(const DriveState &s);

// A newer drive whose firmware has the "MT" word: Family2Type12 or Family2Type3 with
// (VE And FFF0 hex) >= 1200 hex, or Family2Type8 with (VE And FFFF hex) >= 2988 hex.
bool hasSinCosTrackWord(const DriveState &s);

enum class MotorSensor { Resolver, SinCosTracks, Encoder };
// The sensor of a newer family-2 drive: "FB" 0 with "MT" 0 a resolver, "FB" 0 with "MT" 1
// SinCos tracks, anything else an encoder.
MotorSensor newerFamily2SensorOf(qint32 paramFB, qint32 paramMT);
// The motor sensor of any drive: an encoder on family 1, a resolver on the other older
// drives, by "FB" and "MT" on a newer family-2 drive.
MotorSensor motorSensorOf(const DriveState &s);
// The status window's feedback caption (Lbl_Feedback) of a motor sensor.
QString feedbackLabelOf(MotorSensor sensor);

// The lowest encoder resolution a newer family-2 drive takes: 16 or 64 pulses per
// revolution (by "CA" bit 4) on firmware that accepts such encoders, else 500.
qint32 minimumEncoderResolution(const DriveState &s);
// The resolution caption of a newer family-2 encoder, with that lower bound.
QString newerEncoderResolutionCaption(const DriveState &s);

// The description of an encoder by the low byte of "CA". An unset optional leaves the
// control as it is.
struct EncoderDescription {
    std::optional<QString> info;          // MPFBInfoLab
    std::optional<bool> offsetRowShown;   // offset row and reversed-wiring controls
    QString offsetCaption;                // MPFBResOffsLab (empty: unchanged)
    QString summaryOffsetCaption;         // GISMResOffsLab (empty: unchanged)
    bool headedSummary = false;           // the summary info label sits at its upper place
};
EncoderDescription encoderDescriptionOf(qint32 paramCA);

// ---- encoder output page ------------------------------------------------------------

struct EncoderOutputRows {
    bool resolutionEntry = false;   // ResCodJN1Lab, ResCodJN1Txt
    bool fixedResolution = false;   // ResCodLab, ResCodFixValLab
    bool zeroPulses = false;        // ResCodZPulsLab, ResCodZPulsTxt
    bool deadband = false;          // ResCodDeadBandLab, ResCodDeadBandTxt
    bool divisionRatio = false;     // ResCodRatioFrm
    bool zeroPulseOrigin = false;   // ResCodZPOrgLab, ResCodZPOrgTxt
    bool zeroPulseWidth = false;    // ResCodZPWidthLab, ResCodZPWidthTxt
    bool pageHidden = false;        // tab 4 and the summary frame EncoderOutfrm
    bool summaryValueHidden = false; // GIEOEncResTLab
};
EncoderOutputRows encoderOutputRowsOf(const DriveState &s);

// The highest output resolution of a newer family-2 drive, by its speed limit "VL" (the
// lower the maximum speed, the more pulses) and its firmware; the lowest is 512.
inline constexpr qint16 kMinTableOutputResolution = 512;
qint16 tableOutputResolutionOf(const DriveState &s);
// The widest zero pulse for n zero pulses a revolution: 32768 / n, rounded, minus 1.
qint32 maxZeroPulseWidthOf(qint32 zeroPulses);

// ---- speed limit page ----------------------------------------------------------------

// The speed following-error row exists on this drive ("VT").
bool hasSpeedFollowingError(const DriveState &s);

// ---- servo loop page -----------------------------------------------------------------

enum class GainArrangement {
    Design,          // rows where the form puts them
    TwoColumn,       // rows 0 and 1 on the left, the others on the right
    PositionLoopA,   // row 8 in the place of row 5
    PositionLoopB,   // the rows one under the other, row 5 the scaling gain
};
enum class PositionOption { Unchanged, Enabled, Disabled };

struct GainRowLayout {
    bool positionControllerCaption = false;  // GISLCtrlerLab "Position Controller"
    PositionOption positionOption = PositionOption::Unchanged;  // AtuneCtrlPosBtn
    std::array<bool, 10> rowsShown{};
    GainArrangement arrangement = GainArrangement::Design;
    bool positionRequirements = false;       // AtuneAppRequireFrm shown
};
GainRowLayout gainRowLayoutOf(const DriveState &s);

// The speed-measurement interval cannot be chosen on this drive.
bool hidesSpeedMeasurementInterval(const DriveState &s);

// The drive has the cogging-torque compensation (memory option and kind).
bool qualifiesForCogging(const DriveState &s);

// Upper bound of the pole-pair entry: 10, 32 or 12.
qint32 maxPolePairsOf(const DriveState &s);

// Which speed-controller gains a drive uses (the rows shown and read).
enum class GainDriveKind { NewerFamily2, PositionType, Speed };
GainDriveKind gainDriveKindOf(const DriveState &s);
// Row 5 holds the scaling gain "KG" (and not "KE").
bool row5IsScalingGain(const DriveState &s);

} // namespace quorra
