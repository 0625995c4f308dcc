/*
 * Holds the fixed description of each speed-controller gain row and builds the message for a typed
 * value that is not a valid number. Callers fetch a row by its index and take the command,
 * scaling, formats, limits and texts from it. Row 5 has two descriptions, and the caller's flag
 * picks one.
 */
#include "setup/GainRows.h"

namespace quorra {

namespace {

const char *const kHintA = "The value must contain \".\" as decimal symbol but no digit discrimination.";
const char *const kHintB = "The value must contain \".\" as decimal symbol.";
const char *const kExampleA = "(Ex: 1234.78).";
const char *const kExampleI = "(Ex: 123.78).";
const char *const kExampleB = "(Ex: 0.78).";

// A gain of 1 corresponds to the drive value 65535.
constexpr double kFraction = 65535.0;
// Slider position 7800 shows 0.78.
constexpr double kFractionUnit = 0.0001;

// The position in this array is the row number, so the order must not change. In each row the
// slider unit is the maximum divided by 10000 (4096 gives 0.4096), so position 10000 reaches the
// maximum; change both together. The limits are also written out in the message texts. "KE"
// appears twice, as row 2 and row 5, so a mnemonic does not identify a row.
const GainRowSpec kRows[10] = {
    {"KP", 16.0, "0.0#", 0.4096, "###0.0#", 0, 4096, false,
     "Proportional speed gain is out of the valid range (0-4096).", "Proportional speed gain is not valid (0-4096).",
     kHintA, kExampleA, false},
    {"KI", 256.0, "0.0#", 0.0256, "##0.0#", 0, 256, false,
     "Integral 1 speed gain is out of the valid range (0-256).", "Integral 1 speed gain is not valid (0-256).", kHintA,
     kExampleI, false},
    {"KE", kFraction, "0.0###", kFractionUnit, "0.0###", 0, 1, false,
     "Proportional position gain is out of the valid range (0-1).", "Proportional position gain is not valid (0-1).",
     kHintB, kExampleB, false},
    {"KV", kFraction, "0.0###", kFractionUnit, "0.0###", 0, 1, false,
     "Feedforward speed gain is out of the valid range (0-1).", "Feedforward speed gain is not valid (0-1).", kHintB,
     kExampleB, false},
    {"KC", 16.0, "0.0#", 0.4096, "###0.0#", 0, 4096, false,
     "Damping speed gain is out of the valid range (0-4096).", "Damping speed gain is not valid (0-4096).", kHintA,
     kExampleA, false},
    {"KE", kFraction, "0.0###", kFractionUnit, "0.0###", 0, 1, false,
     "Integral 2 speed gain is out of the valid range (0-1).", "Integral 2 speed gain is not valid (0-1).", kHintB,
     kExampleB, false},
    {"KB", 16.0, "0.0#", 0.4096, "###0.0#", 0, 4096, false,
     "Feedforward friction gain is out of the valid range (0-4096).",
     "Feedforward friction speed gain is not valid (0-4096).", kHintA, kExampleA, false},
    {"KA", kFraction, "0.0###", kFractionUnit, "0.0###", 0, 1, false,
     "Feedforward acceleration gain is out of the valid range (0-1).",
     "Feedforward acceleration speed gain is not valid (0-1).", kHintB, kExampleB, false},
    {"KD", kFraction, "0.0###", kFractionUnit, "0.0###", 0, 1, false,
     "Derivative speed gain is out of the valid range (0-1).", "Derivative speed gain is not valid (0-1).", kHintB,
     kExampleB, false},
    {"FD", 1000.0, "0.0###", 0.001, "0.0###", 0, 10, false,
     "Derivative gain filter is out of the valid range (0-10).", "Derivative gain filter is not valid (0-10).", kHintB,
     kExampleB, false},
};

// Takes the place of row 5 when the scaling gain is in use. With the factor 1 the shown number is
// the drive value itself, hence no formats.
const GainRowSpec kScalingRow = {"KG", 1.0, nullptr, 0.1, nullptr, 1, 1000, true,
                                 "Scaling gain is out of the valid range (1-1000).",
                                 "Scaling gain is not valid (1-1000).",
                                 "The value must be an Integer within  1 - 1000.", nullptr, true};

} // namespace

const GainRowSpec &gainRowSpec(int row, bool scalingGain)
{
    // The flag has no effect on other rows. The row is used as an index without a check, so it
    // must be 0 to 9; the reference stays valid for the whole run.
    return (row == 5 && scalingGain) ? kScalingRow : kRows[row];
}

QString gainNotValidText(const GainRowSpec &row)
{
    const QString crlf = QStringLiteral("\r\n");
    QString text = QLatin1String(row.notValid) + crlf + QLatin1String(row.hint);
    // Testing here also leaves out the line break that would precede the example. "KG" has none,
    // so its text is the message, the hint and the final break.
    if (row.example)
        text += crlf + QLatin1String(row.example);
    if (row.trailingLineBreak)
        text += crlf;
    return text;
}

} // namespace quorra
