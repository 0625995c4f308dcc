#pragma once
// The oscilloscope of the simulated drive.
//
// "HR" + value arms an acquisition (the value, delay in samples plus the reference offset,
// is kept but changes nothing else). The acquisition completes a set time after the arm: by
// default the time the buffer takes to fill at the "HT" period (1024 samples of "HT" x 0.5
// ms), at most 2 s; a test or a control line may set another time, and the hold switch keeps
// it running until released. A bare "HR" answers 0 once complete (or when never armed), 1
// while running.
//
// "HU" + n (0, 1 or 2) uploads channel n + 1: ":" then 1024 groups of four upper-case
// hexadecimal digits, each followed by one blank, so that "HU0" with its reply, line end
// and prompt is 5127 characters. Any other argument is rejected.
//
// Sample i of a channel is, unless a test replaces the function, a sawtooth over the signed
// 16-bit range whose slope depends on the channel's signal code in "HC" (channel 1 bits 0-4,
// channel 2 bits 5-9, channel 3 bits 10-14):
//     ((i x (code + 1) x 64) mod 8192) - 4096
// so that the values run from -4096 to 4095 and channels with different signals differ.
//
// Time is the program clock (quorra::clock()), so that a test moves it with a FakeClock.
#include <QtGlobal>
#include <functional>

namespace quorra::sim {

class DriveSimulator;

class ScopeAcquisition {
public:
    static constexpr int kSamples = 1024;
    static constexpr qint64 kMaxDefaultMs = 2000;

    // Sample `index` (0..1023) of channel `channel` (0..2) whose signal code is `code`.
    using SampleFunction = std::function<qint16(int channel, int code, int index)>;

    static qint16 defaultSample(int channel, int code, int index);

    // Adds "HR" and "HU" to the drive.
    void install(DriveSimulator &sim);

    // Time from the arm to completion; a negative value gives back the default.
    void setAcquisitionMs(qint64 ms) { acquisitionMs_ = ms; }
    qint64 acquisitionMs(const DriveSimulator &sim) const;
    // While held, an armed acquisition never completes; released, the set time counts again
    // from the arm.
    void setHold(bool on) { hold_ = on; }
    bool hold() const { return hold_; }
    void setSampleFunction(SampleFunction f) { samples_ = std::move(f); }

    bool armed() const { return armed_; }
    qint32 lastArmValue() const { return armValue_; }
    // True while an armed acquisition has not completed yet.
    bool running(const DriveSimulator &sim) const;

private:
    bool armed_ = false;
    qint64 armedAtMs_ = 0;
    qint32 armValue_ = 0;
    qint64 acquisitionMs_ = -1;
    bool hold_ = false;
    SampleFunction samples_;
};

} // namespace quorra::sim
