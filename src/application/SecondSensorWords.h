#pragma once
// The second position sensor's words, shared by the second-sensor pages of both application
// windows: how they are read into their check boxes and written back from them.
#include "application/AbsoluteEncoder.h"

#include <QString>
#include <QtGlobal>

class QCheckBox;

namespace quorra {

inline constexpr qint32 kNoSecondSensor = 0x8000;        // "CA" bit 15
inline constexpr qint16 kReversePosition = 0x20;         // "IF" bit 5
inline constexpr qint32 kReversedWiring = 0x8000;        // "CH" bit 15

// "Encoder input" for a feedback word "FB" of 0, "Resolver input" for any other.
QString inputTypeText(qint32 feedbackWord);
// Reads "EF" (16 bits) into the image, a 0 taken as 1.
void readScalingDenominator();
// Reads "IC" (16 bits); the box is ticked for any value but 0.
void readPulsesInterpolation(QCheckBox *box);
// Reads "CH" (16 bits); the box shows bit 15, the second sensor's reversed wiring, alone.
void readReversedWiring(QCheckBox *box);
// The Ok's writes after the scaling factor: "IF" with bit 5 from the reversal box; on an
// encoder input ("FB" 0) "IC" as 1 or 0 from its box and, with the absolute encoder option,
// "CH" with bit 15 from the wiring box. "IF" and "CH" are read first and their other bits
// kept.
void writeSensorSwitches(const QCheckBox *reverse, const QCheckBox *interpolation, const QCheckBox *wiring);

} // namespace quorra
