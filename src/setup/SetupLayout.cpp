/*
 * Turns the shared drive state into layout decisions for the setup window without changing that
 * state: each function returns a flag, a limit or a small structure. The tests combine the family
 * in ParamFA with type flags and, for some features, the firmware word ParamVE. isNewerFamily2 is
 * the shared test behind the feedback route, the output rows and the pole-pair limit, while
 * motorSensorOf builds on feedbackRouteOf. Flags can overlap and the first match wins, so the
 * order of the tests is part of the result.
 */
#include "setup/SetupLayout.h"

#include "link/DriveState.h"
#include "link/FirmwareVersions.h"
#include "platform/Numbers.h"

namespace quorra {

bool isNewerFamily2(const DriveState &s) { return s.Family2Type12 || s.Family2Type3 || s.Family2Type8; }

// The newer flags are tested before the family, so a drive with such a flag takes the FB and MT
// route whatever ParamFA holds.
FeedbackRoute feedbackRouteOf(const DriveState &s)
{
    if (isNewerFamily2(s))
        return FeedbackRoute::NewerFamily2;
    if (s.ParamFA == 1)
        return FeedbackRoute::IncrementalEncoder;
    return FeedbackRoute::ResolverDrive;
}

bool hasSinCosTrackWord(const DriveState &s)
{
    // Type 8 needs the full FFFF mask because its threshold, 2988 hex, has a last digit other than
    // 0: masked with FFF0 it would become 2980 hex and fail against itself.
    return ((s.Family2Type12 || s.Family2Type3) && (s.ParamVE & 0xFFF0) >= Firmware::kSinCosTracks)
           || (s.Family2Type8 && (s.ParamVE & 0xFFFF) >= Firmware::kType8SinCosTracks);
}

MotorSensor newerFamily2SensorOf(qint32 paramFB, qint32 paramMT)
{
    if (paramFB == 0 && paramMT == 0)
        return MotorSensor::Resolver;
    if (paramFB == 0 && paramMT == 1)
        return MotorSensor::SinCosTracks;
    return MotorSensor::Encoder;
}

MotorSensor motorSensorOf(const DriveState &s)
{
    switch (feedbackRouteOf(s)) {
    case FeedbackRoute::NewerFamily2: return newerFamily2SensorOf(s.ParamFB, s.ParamMT);
    case FeedbackRoute::IncrementalEncoder: return MotorSensor::Encoder;
    case FeedbackRoute::ResolverDrive: break;
    }
    return MotorSensor::Resolver;
}

QString feedbackLabelOf(MotorSensor sensor)
{
    switch (sensor) {
    case MotorSensor::SinCosTracks: return QStringLiteral("SinCos tracks feedback");
    case MotorSensor::Encoder: return QStringLiteral("Encoder feedback");
    case MotorSensor::Resolver: break;
    }
    return QStringLiteral("Resolver feedback");
}

qint32 minimumEncoderResolution(const DriveState &s)
{
    const qint32 version = s.ParamVE & 0xFFF0;
    const bool smallEncoders = ((s.Family2Type12 || s.Family2Type3) && version >= Firmware::kLowResolution)
                               || (s.Family2Type8 && version >= Firmware::kType8LowResolution);
    if (!smallEncoders)
        return 500;
    // Bit 4 is set in the Sin/Cos and absolute codes of encoderDescriptionOf: CA 17 (11 hex) gives
    // 16, while the TTL code 1 gives 64.
    return (s.ParamCA & 0x10) ? 16 : 64;
}

QString newerEncoderResolutionCaption(const DriveState &s)
{
    return QStringLiteral("Resolution (ppr) %1-1000000").arg(minimumEncoderResolution(s));
}

// The low byte selects the encoder; for code 24 (18 hex) the next four bits name the protocol, so
// 118 hex is Endat and 218 hex Hiperface. An unknown code sets only the info text and leaves the
// offset row as it was.
EncoderDescription encoderDescriptionOf(qint32 paramCA)
{
    static const QString ttl = QStringLiteral("TTL incremental encoder");
    static const QString sinCos = QStringLiteral("Sin/Cos incremental encoder");
    static const QString lineBreak = QStringLiteral("\r\n");
    static const QString hes60 = QStringLiteral("60° HES type");
    static const QString hes120 = QStringLiteral("120° HES type");

    EncoderDescription d;
    auto hes = [&d](const QString &info) {
        d.info = info;
        d.offsetRowShown = true;
        d.offsetCaption = QStringLiteral("HES offset (°electric)");
        d.summaryOffsetCaption = QStringLiteral("HES offset :");
        d.headedSummary = true;
    };
    auto absolute = [&d](const std::optional<QString> &info) {
        d.info = info;
        d.offsetRowShown = true;
        d.offsetCaption = QStringLiteral("Encoder offset (°electric)");
        d.summaryOffsetCaption = QStringLiteral("Encoder offset :");
        d.headedSummary = true;
    };
    switch (paramCA & 0xFF) {
    case 0:
        d.info = ttl;
        d.offsetRowShown = false;
        break;
    case 1: hes(ttl + lineBreak + hes60); break;
    case 2: hes(ttl + lineBreak + hes120); break;
    case 16:
        d.info = sinCos;
        d.offsetRowShown = false;
        break;
    case 17: hes(sinCos + lineBreak + hes60); break;
    case 18: hes(sinCos + lineBreak + hes120); break;
    case 20: absolute(QStringLiteral("Absolute single turn Sin/Cos encoder")); break;
    case 24:
        if ((paramCA & 0xFFF) == 0x118)
            absolute(QStringLiteral("Endat encoder"));
        else if ((paramCA & 0xFFF) == 0x218)
            absolute(QStringLiteral("Hiperface encoder"));
        else
            absolute(std::nullopt);   // another serial protocol: the caption stays
        break;
    default:
        d.info = QStringLiteral("Unknown type");
        break;
    }
    return d;
}

EncoderOutputRows encoderOutputRowsOf(const DriveState &s)
{
    EncoderOutputRows r;
    switch (s.ParamFA) {
    case 0:
        r.resolutionEntry = r.zeroPulses = r.zeroPulseOrigin = r.zeroPulseWidth = true;
        break;
    case 1:
        r.fixedResolution = r.divisionRatio = true;
        break;
    case 2:
        // The newer drives are tested first, so one that also has DriveTypeIs3 set keeps its page
        // instead of having it hidden.
        if (isNewerFamily2(s)) {
            r.resolutionEntry = r.deadband = r.divisionRatio = r.zeroPulseOrigin = true;
        } else if (s.DriveTypeIs3) {
            r.pageHidden = true;
        } else if (s.VersionVariant5) {
            r.zeroPulses = r.zeroPulseOrigin = true;
            r.summaryValueHidden = true;
        } else {
            r.fixedResolution = r.divisionRatio = true;
        }
        break;
    default:
        break;
    }
    return r;
}

// The limits run upwards and the first match wins. VL 874 on firmware below the threshold falls
// through to 8192. Each halving of the speed doubles the resolution, which keeps the output near
// 437,000 pulses per second at the top of each range (16384 x 1600 / 60).
qint16 tableOutputResolutionOf(const DriveState &s)
{
    const qint16 vl = s.ParamVL;
    if (vl <= 874 && (s.ParamVE & 0xFF0) >= Firmware::kHighOutputResolution)   // about 1600 rpm
        return 16384;
    if (vl <= 1748)   // about 3200 rpm
        return 8192;
    if (vl <= 3496)   // about 6401 rpm
        return 4096;
    if (vl <= 6991)   // about 12801 rpm
        return 2048;
    return 1024;
}

qint32 maxZeroPulseWidthOf(qint32 zeroPulses)
{
    // Zero pulses would divide by zero and give 0 instead. With 3 pulses, 32768 / 3 is 10922.67,
    // rounded to 10923, less 1 is 10922.
    return zeroPulses == 0 ? 0 : qint32(roundHalfEven(32768.0 / zeroPulses) - 1);
}

bool hasSpeedFollowingError(const DriveState &s)
{
    return (!s.DriveIsPositioner && !s.DriveTypeIs3 && s.ParamFA != 0) || s.Family2Type3 || s.Family2Type8;
}

// Rows not listed stay hidden. The order inside show has no effect, since it only sets flags; a
// row number must stay below 10, the size of rowsShown.
GainRowLayout gainRowLayoutOf(const DriveState &s)
{
    GainRowLayout g;
    auto show = [&g](std::initializer_list<int> rows) {
        for (int r : rows)
            g.rowsShown[r] = true;
    };
    auto positionLoop = [&g](GainArrangement a) {
        g.positionControllerCaption = true;
        g.positionOption = PositionOption::Enabled;
        g.arrangement = a;
        g.positionRequirements = true;
    };
    const bool pos = s.DriveIsPositioner;
    switch (s.ParamFA) {
    case 0:
        if (pos) {
            g.positionControllerCaption = true;
            g.positionOption = PositionOption::Enabled;
            show({0, 1, 2, 3});
        } else if (s.DriveTypeCode == 2 || s.DriveTypeIs3) {
            g.positionOption = PositionOption::Enabled;
            show({0, 1, 2, 3});
        } else {
            show({0, 1, 5});
            g.arrangement = GainArrangement::TwoColumn;
        }
        break;
    case 1:
        if (pos || s.DriveTypeIs3) {
            positionLoop(GainArrangement::PositionLoopA);
            show({0, 1, 4, 8, 2, 3, 6, 7});
        } else {
            show({0, 1, 4, 5, 8});
            g.arrangement = GainArrangement::TwoColumn;
        }
        break;
    case 2:
        // The positioner flag reverses which types match: Type8 needs it set, Type3 and Type12
        // need it clear. A Type12 positioner therefore falls to the next branch.
        if ((pos && s.Family2Type8) || (!pos && (s.Family2Type3 || s.Family2Type12))) {
            positionLoop(GainArrangement::PositionLoopB);
            show({0, 1, 4, 5, 8, 9, 2, 3, 6, 7});
        } else if (pos) {
            g.positionControllerCaption = true;
            g.positionOption = PositionOption::Enabled;
            show({0, 1, 4, 2, 3, 6, 7});
        } else if (s.VersionVariant5 || s.DriveTypeIs3) {
            g.positionOption = PositionOption::Enabled;
            show({0, 1, 4, 2, 3, 6, 7});
        } else {
            g.positionOption = PositionOption::Disabled;
            show({0, 1, 4, 5});
            g.arrangement = GainArrangement::TwoColumn;
        }
        break;
    default:
        show({0, 1, 4, 5});
        break;
    }
    return g;
}

bool hidesSpeedMeasurementInterval(const DriveState &s)
{
    return s.ParamFA == 0
           || (s.ParamFA == 2 && ((s.DriveIsPositioner && !s.Family2Type8) || s.Family2Type3Old));
}

bool qualifiesForCogging(const DriveState &s)
{
    // Bit 0 of HW is required in each case; an older drive must also be neither a positioner nor
    // family 2.
    return (s.ParamHW & 0x1) && ((!s.DriveIsPositioner && s.ParamFA != 2) || isNewerFamily2(s));
}

qint32 maxPolePairsOf(const DriveState &s)
{
    // Here the family comes before the newer flags, so family 1 gets 10 in each case.
    if (s.ParamFA == 1)
        return 10;
    if (isNewerFamily2(s))
        return 32;
    return 12;
}

GainDriveKind gainDriveKindOf(const DriveState &s)
{
    // Type8 is not in this group: it counts as PositionType or Speed by the tests below, although
    // row5IsScalingGain includes it.
    if (s.Family2Type12 || s.Family2Type3)
        return GainDriveKind::NewerFamily2;
    if (s.DriveIsPositioner || s.DriveTypeIs3 || s.DriveTypeCode == 2)
        return GainDriveKind::PositionType;
    return GainDriveKind::Speed;
}

bool row5IsScalingGain(const DriveState &s) { return isNewerFamily2(s); }

} // namespace quorra
