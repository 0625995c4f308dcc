#include "motors/CopyMotorRecord.h"

#include "motors/MotorFiles.h"

namespace quorra {

void CopyMotorRecord(const UserMotorRecord &source, MotorRecord &destination)
{
    MotorRecord &m = destination;
    const UserMotorRecord &u = source;
    m.Identifier = u.Identifier;
    m.PolePairs = u.PolePairs;
    m.PhaseOrder = u.PhaseOrder;
    m.VoltageClass = u.VoltageClass;
    m.Maker = fixedWidthText(u.Maker, MotorRecord::MakerWidth);
    m.Model = fixedWidthText(u.Model, MotorRecord::ModelWidth);
    m.SensorOffset = u.SensorOffset;
    m.Inductance = u.Inductance;
    m.TorqueConstant = u.TorqueConstant;
    m.Inertia = u.Inertia;
    m.RatedSpeed = u.RatedSpeed;
    m.MaxSpeed = u.MaxSpeed;
    m.PeakCurrent = u.PeakCurrent;
    m.StallCurrent = u.StallCurrent;
    m.Reserved1 = u.Reserved1;
    m.Reserved2 = u.Reserved2;
    m.KZ1Factor = u.KZ1Factor;
    m.KZ2Factor = u.KZ2Factor;
    m.KY1Factor = u.KY1Factor;
    m.KY2Factor = u.KY2Factor;
    m.ThermalSensor = u.ThermalSensor;
    m.SensorCode = u.SensorCode;
    m.HESOffset = u.HESOffset;
    m.Resolution = u.Resolution;
    m.ZeroMarkPitch = u.ZeroMarkPitch;
}

} // namespace quorra
