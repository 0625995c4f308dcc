#pragma once
// Curve files "*.osc": the curves held in memory as plain text, so that an acquisition can
// be looked at again later, also without a drive. Lines end with CR LF:
//   "SAMPLE " and the sample-period code (timebase / 50) with a blank before and after it;
//   then for channel 1, 2, 3 when it holds samples: "CHn " and its signal code (the signal
//   list index - 1, -1 for "Off"), then one sample per line as "0.0000000000E+00" with "."
//   as the decimal mark, in the drive's sign.
// Nothing else is kept (no ranges, offsets, reversal, colours, trigger or zoom).
#include "scope/ScopeTables.h"

#include <QByteArray>
#include <QString>
#include <array>

namespace quorra {

struct CurveFileData {
    // ms per division: 50 x the sample-period code.
    double timebase = 0;
    // For each channel: named by a "CH" line of the file, its signal code, its samples.
    std::array<bool, kScopeChannels> named{};
    std::array<int, kScopeChannels> signalCode{-1, -1, -1};
    std::array<std::array<double, kScopeSamples>, kScopeChannels> samples{};
    std::array<qint16, kScopeChannels> counts{};
};

// The file's text. Channels with a count of 0 have no block.
QByteArray curveFileText(const CurveFileData &data);

struct CurveFileReadResult {
    enum Status {
        Ok,
        NotValid,    // no "SAMPLE" in the first line, or a "CH" line of no channel 1 to 3
        ReadError,   // see `error`
    };
    Status status = Ok;
    // The number of a reading error: 62 an empty file, 13 a number that cannot be read (a
    // sample that is not finite or beyond what the file can hold among them), 380 a signal
    // code outside the signal list, 9 a 1025th value for one channel.
    int error = 0;
    CurveFileData data;
};

// Reads a whole file's bytes. Values before the first "CH" line are dropped; a line that
// does not begin with a number is the value 0, while "nan", "inf" and a number beyond the
// range of a sample line are reading errors. The data is only meant to be used when the
// status is Ok.
CurveFileReadResult readCurveFile(const QByteArray &bytes);

} // namespace quorra
