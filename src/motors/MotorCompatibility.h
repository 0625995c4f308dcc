#pragma once
// Which motors suit the connected drive's feedback sensor, and the drive's motor
// identifier.
#include <QtGlobal>

namespace quorra {

// The drive values the motor lists are filtered by. The caller reads "ID", "FB" and "CA"
// from the drive first (each with mask FFFF hex) where the drive kind needs them; a failed
// read leaves the image's value, and the lists are built from what it holds.
struct FeedbackProfile {
    qint32 ParamFA = 0;
    qint32 ParamFB = 0;
    qint32 ParamCA = 0;
    qint32 ParamMT = 0;
    bool newerGeneration = false; // Family2Type12, Family2Type3 or Family2Type8

    // The values of the shared parameter image.
    static FeedbackProfile fromDrive();
};

enum class FeedbackKind {
    SensorCoded,  // "FA" 1, or newer generation with "FB" not 0: motors whose code equals "CA"
    SinCosTracks, // newer generation, "FB" 0 and "MT" 1: motors of code -2
    Resolver,     // every other drive: motors of code -1
};

FeedbackKind feedbackKindOf(const FeedbackProfile &profile);

// True when a motor of this sensor code is listed for the drive. For a sensor-coded drive
// the code, taken as a signed 16-bit number, must equal "CA" as a number and must not be
// -1; a code with its top bit set therefore never matches a "CA" read with mask FFFF hex.
bool motorSuitsDrive(qint16 sensorCode, const FeedbackProfile &profile);

// The motor identifier the drive holds: the low 14 bits of its "ID".
constexpr qint32 motorIdentifierOf(qint32 paramID) { return paramID & 0x3FFF; }

} // namespace quorra
