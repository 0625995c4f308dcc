#pragma once
// The ten speed-controller gain rows of the servo loop page: what each row sends, how its
// value is shown from the drive and from its slider, and how a typed value is checked.
#include <QString>

namespace quorra {

struct GainRowSpec {
    const char *mnemonic;
    double factor;              // drive value = shown value x factor
    const char *format;         // shown from the drive; nullptr: the whole number itself
    double sliderUnit;          // shown value per slider position
    const char *sliderFormat;   // shown from the slider; nullptr: the plain number
    double minimum, maximum;    // valid typed values, bounds included
    bool integer;               // a typed value must be a whole number
    const char *outOfRange;     // box texts of a refused typed value
    const char *notValid;
    const char *hint;
    const char *example;        // nullptr: none
    bool trailingLineBreak;     // the not-valid text ends with a further line break
};

// Row 0 to 9; scalingGain: row 5 holds the scaling gain "KG" (else "KE").
const GainRowSpec &gainRowSpec(int row, bool scalingGain);

// The box text of a typed value that is not a number of the row's kind.
QString gainNotValidText(const GainRowSpec &row);

} // namespace quorra
