#include "motors/MotorCompatibility.h"

#include "link/DriveState.h"

namespace quorra {

FeedbackProfile FeedbackProfile::fromDrive()
{
    const DriveState &s = drive();
    FeedbackProfile p;
    p.ParamFA = s.ParamFA;
    p.ParamFB = s.ParamFB;
    p.ParamCA = s.ParamCA;
    p.ParamMT = s.ParamMT;
    p.newerGeneration = s.Family2Type12 || s.Family2Type3 || s.Family2Type8;
    return p;
}

FeedbackKind feedbackKindOf(const FeedbackProfile &p)
{
    if (p.ParamFA == 1 || (p.newerGeneration && p.ParamFB != 0))
        return FeedbackKind::SensorCoded;
    if (p.newerGeneration && p.ParamFB == 0 && p.ParamMT == 1)
        return FeedbackKind::SinCosTracks;
    return FeedbackKind::Resolver;
}

bool motorSuitsDrive(qint16 sensorCode, const FeedbackProfile &p)
{
    switch (feedbackKindOf(p)) {
    case FeedbackKind::SensorCoded:
        return sensorCode != -1 && static_cast<qint32>(sensorCode) == p.ParamCA;
    case FeedbackKind::SinCosTracks:
        return sensorCode == -2;
    case FeedbackKind::Resolver:
        return sensorCode == -1;
    }
    return false;
}

} // namespace quorra
