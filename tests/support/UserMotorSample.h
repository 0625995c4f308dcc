#pragma once
// A user motor for the tests: identifier 1536 + `number` (a negative number: a deleted
// record), the maker and model given, the sensor code given, and plain values for the rest.
#include "motors/UserMotorRecord.h"

#include <QString>

namespace quorra::test {

inline UserMotorRecord userMotor(qint32 number, const QString &maker, const QString &model, qint16 sensorCode)
{
    UserMotorRecord u;
    u.Identifier = number < 0 ? -1 : UserMotorRecord::IdentifierBase + number;
    u.Maker = maker;
    u.Model = model;
    u.SensorCode = sensorCode;
    u.PolePairs = 4;
    u.PhaseOrder = 21845;
    u.MaxSpeed = 4000;
    u.RatedSpeed = 3000;
    u.PeakCurrent = 9.5f;
    u.StallCurrent = 3.25f;
    u.TorqueConstant = 0.5f;
    u.Inertia = 0.125f;
    u.Inductance = 8.0f;
    return u;
}

} // namespace quorra::test
