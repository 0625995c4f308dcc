#pragma once

// Firmware versions at which the drives gained what the program tests for. Each value is
// compared with the version field of "VE" as the comment says: "field" is ParamVE & 0xFFF0,
// "word" the low 16 bits, "byte" ParamVE & 0xFF0 of the older families.

#include <QtGlobal>

namespace Firmware {

// family 2 (field): the newer generation (types 12, 3 and 8 with their own pages and words)
inline constexpr qint32 kNewerGeneration = 0x1000;
// family 2 types 12 and 3 (field): the drive application window, the second position sensor,
// the stepper emulation and the command connector emulation
inline constexpr qint32 kApplicationFunctions = 0x1100;
// family 2 types 12 and 3 (field): the first release with serial absolute encoders, before
// their general release with kSinCosTracks
inline constexpr qint32 kAbsoluteEncoderFirstTrial = 0x1140;
// family 2 types 12 and 3 (field): resolutions down to 16 or 64 pulses; also the second
// release with serial absolute encoders before their general release
inline constexpr qint32 kLowResolution = 0x1160;
// family 2 types 12 and 3 (field): the third release with serial absolute encoders before
// their general release
inline constexpr qint32 kAbsoluteEncoderThirdTrial = 0x11C0;
// family 2 types 12 and 3 (field): the "RF" word
inline constexpr qint32 kRfWord = 0x11B0;
// family 2 types 12 and 3 (field): SinCos tracks, the motor sensor type "MT" and "MX", and
// serial absolute encoders in every release from here on (with the centre-set)
inline constexpr qint32 kSinCosTracks = 0x1200;
// family 2 type 12 (field): the position shown in the status window and the speed panel
inline constexpr qint32 kType12PositionShown = 0x2310;
// family 2 type 8, the positioner (word): serial absolute encoders, the absolute position
// initialisation and its range
inline constexpr qint32 kType8AbsoluteEncoder = 0x2948;
// family 2 type 8 (field): resolutions down to 16 or 64 pulses, the amplifier-disable stop,
// and reverse gearing in sequences (there compared with VE less its low four bits)
inline constexpr qint32 kType8LowResolution = 0x2960;
// family 2 type 8 (word): SinCos tracks, the motor sensor type "MT" and "MX", the centre-set
// of the absolute encoder and the absolute mode of the speed panel
inline constexpr qint32 kType8SinCosTracks = 0x2988;
// family 2 type 8 (word): a DeviceNet positioner takes its inputs from the bus only
inline constexpr qint32 kType8DeviceNetInputsFromBus = 0x29C8;
// families 0 and 1 (byte): the hardware variant word "VH"
inline constexpr qint32 kVariantWord = 0x70;
// (byte): the encoder output up to 16384 pulses at low maximum speeds
inline constexpr qint32 kHighOutputResolution = 0x80;
// (byte): the phasing output option in "HW" bit 6
inline constexpr qint32 kPhasingOutput = 0x90;
// positioners (ParamVE & 0xFF00): above this, the "pm" generation of the positioner; the
// inputs-outputs page compares it with ParamVE & 0xF00 for the bus-only inputs
inline constexpr qint32 kPositionerPmGeneration = 0x800;
// the one family-0 application drive version without a CAN bus state
inline constexpr qint32 kFamily0ApplicationWithoutCan = 0x20583;

// The firmware number FirmwareVersion ("VE" bits 4-15, a decimal number on the older
// families): the first firmware with the words named.
// "ET", "BM", "IT", "VI", "TR", "IF" and "VB"
inline constexpr qint32 kFirmwareDriveSettingWords = 32;
// "KM"
inline constexpr qint32 kFirmwareKmWord = 35;
// "KF", the position scaling factor, and the I2t mode "IP"
inline constexpr qint32 kFirmwareScalingFactorWord = 36;
// "IC", the pulse interpolation
inline constexpr qint32 kFirmwarePulseInterpolationWord = 37;
// "VF", the feed-forward
inline constexpr qint32 kFirmwareFeedForwardWord = 40;
// "PX" of the bus group, the Profibus configuration identifier
inline constexpr qint32 kFirmwareBusConfigurationWord = 41;
// "PY", "ME", "SP", "ET" and "BM" of the bus group, which also sends "FT" and "FL" from here
inline constexpr qint32 kFirmwareBusGroupWords = 89;
// "FT" and "FL" read back from the bus group
inline constexpr qint32 kFirmwareBusGroupReadsFtFl = 96;
// "SE" (the minimum SEQ pulse), "PI", "P1" and "P2", and the application group's "FT" and "SV"
inline constexpr qint32 kFirmwareSequencePulseWords = 112;
// "FR", the antiresonance filter: firmware 67 to 79, and again from 87 on
inline constexpr qint32 kFirmwareAntiresonanceFirst = 67;
inline constexpr qint32 kFirmwareAntiresonanceLast = 79;
inline constexpr qint32 kFirmwareAntiresonanceAgain = 87;

// family 2 types 12 and 3 (field): one of the releases that had serial absolute encoders
// before their general release
constexpr bool absoluteEncoderTrialRelease(qint32 field)
{
    return field == kAbsoluteEncoderFirstTrial || field == kLowResolution || field == kAbsoluteEncoderThirdTrial;
}

// The firmware number has the antiresonance filter "FR".
constexpr bool antiresonanceFilter(qint32 firmware)
{
    return (firmware >= kFirmwareAntiresonanceFirst && firmware <= kFirmwareAntiresonanceLast)
           || firmware >= kFirmwareAntiresonanceAgain;
}

} // namespace Firmware
