#include "motors/UserMotorRecord.h"

#include "motors/MotorFiles.h"
#include "platform/RecordFile.h"

namespace quorra {

QByteArray UserMotorRecord::toBytes() const
{
    RecordWriter w;
    w.putI32(Identifier);
    w.putI32(PolePairs);
    w.putI32(PhaseOrder);
    w.putI16(VoltageClass);
    w.putText(Maker, MakerWidth);
    w.putText(Model, ModelWidth);
    w.putF32(SensorOffset);
    w.putF32(Inductance);
    w.putF32(TorqueConstant);
    w.putF32(Inertia);
    w.putI32(RatedSpeed);
    w.putI32(MaxSpeed);
    w.putF32(PeakCurrent);
    w.putF32(StallCurrent);
    w.putI32(Reserved1);
    w.putI32(Reserved2);
    w.putF32(KZ1Factor);
    w.putF32(KZ2Factor);
    w.putF32(KY1Factor);
    w.putF32(KY2Factor);
    w.putI16(ThermalSensor);
    w.putI16(SensorCode);
    w.putI32(HESOffset);
    w.putI32(Resolution);
    w.putI32(ZeroMarkPitch);
    Q_ASSERT(w.size() == RecordSize);
    return w.bytes();
}

bool UserMotorRecord::fromBytes(QByteArrayView bytes, UserMotorRecord *out)
{
    if (!out || bytes.size() != RecordSize)
        return false;
    RecordReader r(bytes.toByteArray());
    UserMotorRecord m;
    m.Identifier = r.getI32();
    m.PolePairs = r.getI32();
    m.PhaseOrder = r.getI32();
    m.VoltageClass = r.getI16();
    m.Maker = fixedWidthText(r.getText(MakerWidth), MakerWidth);
    m.Model = fixedWidthText(r.getText(ModelWidth), ModelWidth);
    m.SensorOffset = r.getF32();
    m.Inductance = r.getF32();
    m.TorqueConstant = r.getF32();
    m.Inertia = r.getF32();
    m.RatedSpeed = r.getI32();
    m.MaxSpeed = r.getI32();
    m.PeakCurrent = r.getF32();
    m.StallCurrent = r.getF32();
    m.Reserved1 = r.getI32();
    m.Reserved2 = r.getI32();
    m.KZ1Factor = r.getF32();
    m.KZ2Factor = r.getF32();
    m.KY1Factor = r.getF32();
    m.KY2Factor = r.getF32();
    m.ThermalSensor = r.getI16();
    m.SensorCode = r.getI16();
    m.HESOffset = r.getI32();
    m.Resolution = r.getI32();
    m.ZeroMarkPitch = r.getI32();
    if (!r.ok() || !r.atEnd())
        return false;
    *out = m;
    return true;
}

} // namespace quorra
