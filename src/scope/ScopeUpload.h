#pragma once
// The samples of one "HU" reply. Pure: no drive, no window.
//
// After the reply's first ":" the drive sends one group per sample, four hexadecimal digits
// (a 16-bit two's complement value) and one separator, groups five characters apart. A reply
// that carries a full buffer is 5127 characters long ("HU0", ":", 1024 groups, the line end
// and the prompt); a longer reply has its parsed span shortened by the excess, so that
// characters in front of the ":" cost samples at the end. A group that is not four
// hexadecimal digits ends the samples; groups beyond the 1024th are not kept.
#include <QList>
#include <QString>

namespace quorra {

inline constexpr int kFullUploadReplyLength = 5127;

// Each raw sample times `scale`, at most 1024 of them.
QList<double> parseUploadSamples(const QString &reply, double scale);

} // namespace quorra
