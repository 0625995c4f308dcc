#pragma once
// The oscilloscope's fixed tables: the drive signals a channel can sample, the ranges (units
// per division) and the sample periods; and the scale factors that turn a raw 16-bit sample
// into engineering units, built afresh from the drive's maximum speed and voltage class each
// time they are used.
#include <QColor>
#include <QString>
#include <QStringList>
#include <array>

namespace quorra {

// Samples a channel holds; a screen division holds 100 of them at the normal view.
inline constexpr int kScopeSamples = 1024;
inline constexpr int kScopeChannels = 3;

// A percent of the drive's maximum current per raw step (100 / 32767).
inline constexpr double kCurrentPercentPerStep = 0.0030518509476;

enum class SignalScale {
    One,          // raw points
    Speed,        // the maximum speed in rpm / 32767
    Current,      // percent of the maximum current
    DcBus,        // volts, by the voltage class
};

struct ScopeSignal {
    QString text;       // the channel dialog's list text
    int driveCode;      // "HS" / "HC" code, -1 for "Off"
    QString unit;       // unit label shown beside the range
    SignalScale scale;
};

// The 14 entries of a channel's signal list, index 0 "Off"; drive code = index - 1.
const std::array<ScopeSignal, 14> &scopeSignals();
// The signal texts, in list order.
QStringList scopeSignalTexts();

// The 17 ranges in units per division, "0.05" to "10000"; index 10 ("100") is the range a
// channel gets whenever its signal is set from the drive or from a curve file.
const QStringList &scopeRangeTexts();
inline constexpr int kDefaultRangeIndex = 10;

struct ScopePeriod {
    QString text;       // "0.5 ms" ... "2 s"
    int code;           // "HT": half-milliseconds per sample
    int timebaseMs;     // ms per division: 50 x code
};

// The 15 sample periods, in list order.
const std::array<ScopePeriod, 15> &scopePeriods();

// The scale factor of every signal list entry (units per raw step), from the drive's maximum
// speed in rpm and its voltage class (1: 230 V; any other, -1 included: 400 V).
std::array<double, 14> buildScaleTable(qint32 maxSpeedRpm, qint16 uRating);
// The same for the state of the run (MaxSpeedRpm and URating of the shared drive state).
std::array<double, 14> currentScaleTable();

// Colours are kept as the drive tool always kept them: 0x00BBGGRR.
QColor colorFromBgr(quint32 bgr);
quint32 bgrFromColor(const QColor &c);

// The colour a trace, a value cursor or a legend line is drawn in on a white background (the
// white screen and the copy): one too light to be seen on white, a relative luminance above
// 0.75, in a darker shade of its hue (luminance 0.3, a contrast of 3 to 1); any other as it
// is. The colours kept ("Scope.dat", the legend squares) stay as the user chose them.
QColor colourOnWhite(const QColor &c);

// True when a signal name box says the channel is off ("Off" or empty).
bool channelNameIsOff(const QString &name);

} // namespace quorra
