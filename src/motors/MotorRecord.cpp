#include "motors/MotorRecord.h"

#include "motors/MotorFiles.h"
#include "platform/RecordFile.h"

namespace quorra {

QByteArray MotorRecord::toBytes() const
{
    RecordWriter w;
    w.putI32(MaxSpeed);
    w.putI32(PolePairs);
    w.putI16(SensorCode);
    w.putF32(KZ1Factor);
    w.putF32(Inertia);
    w.putI32(Reserved1);
    w.putI32(ZeroMarkPitch);
    w.putF32(StallCurrent);
    w.putF32(Inductance);
    w.putText(Maker, MakerWidth);
    w.putF32(KZ2Factor);
    w.putI32(PhaseOrder);
    w.putI16(ThermalSensor);
    w.putI16(VoltageClass);
    w.putI32(HESOffset);
    w.putF32(TorqueConstant);
    w.putI32(Identifier);
    w.putF32(KY1Factor);
    w.putI32(Reserved2);
    w.putF32(SensorOffset);
    w.putI32(Resolution);
    w.putF32(PeakCurrent);
    w.putText(Model, ModelWidth);
    w.putI32(RatedSpeed);
    w.putF32(KY2Factor);
    w.putI32(Reserved3);
    Q_ASSERT(w.size() == RecordSize);
    return w.bytes();
}

bool MotorRecord::fromBytes(QByteArrayView bytes, MotorRecord *out)
{
    if (!out || bytes.size() != RecordSize)
        return false;
    RecordReader r(bytes.toByteArray());
    MotorRecord m;
    m.MaxSpeed = r.getI32();
    m.PolePairs = r.getI32();
    m.SensorCode = r.getI16();
    m.KZ1Factor = r.getF32();
    m.Inertia = r.getF32();
    m.Reserved1 = r.getI32();
    m.ZeroMarkPitch = r.getI32();
    m.StallCurrent = r.getF32();
    m.Inductance = r.getF32();
    m.Maker = fixedWidthText(r.getText(MakerWidth), MakerWidth);
    m.KZ2Factor = r.getF32();
    m.PhaseOrder = r.getI32();
    m.ThermalSensor = r.getI16();
    m.VoltageClass = r.getI16();
    m.HESOffset = r.getI32();
    m.TorqueConstant = r.getF32();
    m.Identifier = r.getI32();
    m.KY1Factor = r.getF32();
    m.Reserved2 = r.getI32();
    m.SensorOffset = r.getF32();
    m.Resolution = r.getI32();
    m.PeakCurrent = r.getF32();
    m.Model = fixedWidthText(r.getText(ModelWidth), ModelWidth);
    m.RatedSpeed = r.getI32();
    m.KY2Factor = r.getF32();
    m.Reserved3 = r.getI32();
    if (!r.ok() || !r.atEnd())
        return false;
    *out = m;
    return true;
}

} // namespace quorra
