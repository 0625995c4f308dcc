#pragma once
// One motor of the motor catalogue "STD2Motor.dat", and the program's in-memory motor.
//
// On file a record is 115 bytes, little-endian, without padding between fields, in the
// order of the members below. Text fields are Windows-1252, left-aligned and padded with
// blanks to their width; in memory they always hold exactly 10 and 15 characters.
//
// Record 1 of the catalogue is its header: a MotorRecord whose PolePairs, PhaseOrder,
// SensorCode and HESOffset carry the sizes of the four groups of motor records that
// follow it, and whose Identifier is -1 when the catalogue is empty (see CatalogueHeader).
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

namespace quorra {

struct MotorRecord {
    static constexpr int RecordSize = 115;
    static constexpr int MakerWidth = 10;
    static constexpr int ModelWidth = 15;

    // Byte offsets of the fields in the record.
    enum Offset : int {
        MaxSpeedAt = 0,
        PolePairsAt = 4,
        SensorCodeAt = 8,
        KZ1FactorAt = 10,
        InertiaAt = 14,
        Reserved1At = 18,
        ZeroMarkPitchAt = 22,
        StallCurrentAt = 26,
        InductanceAt = 30,
        MakerAt = 34,
        KZ2FactorAt = 44,
        PhaseOrderAt = 48,
        ThermalSensorAt = 52,
        VoltageClassAt = 54,
        HESOffsetAt = 56,
        TorqueConstantAt = 60,
        IdentifierAt = 64,
        KY1FactorAt = 68,
        Reserved2At = 72,
        SensorOffsetAt = 76,
        ResolutionAt = 80,
        PeakCurrentAt = 84,
        ModelAt = 88,
        RatedSpeedAt = 103,
        KY2FactorAt = 107,
        Reserved3At = 111,
    };

    qint32 MaxSpeed = 0;       // rpm
    qint32 PolePairs = 0;      // header: number of 230 V records
    qint16 SensorCode = 0;     // -1 resolver, -2 SinCos tracks, else the drive's "CA" word; header: group-3 count
    float KZ1Factor = 0.0f;
    float Inertia = 0.0f;      // g·m²
    qint32 Reserved1 = 0;
    qint32 ZeroMarkPitch = 0;  // low 8 bits are "ZN"
    float StallCurrent = 0.0f; // A
    float Inductance = 0.0f;   // mH
    QString Maker = QString(MakerWidth, u' ');
    float KZ2Factor = 0.0f;
    qint32 PhaseOrder = 0;     // 43690 = 120°, anything else 240°; header: number of 400 V records
    qint16 ThermalSensor = 0;  // 4096 CTP, 0 CTN
    qint16 VoltageClass = 0;   // 1 = 230 V table, 2 = 400 V table, 0 = converted user motor
    qint32 HESOffset = 0;      // raw "CH"; header: group-4 count
    float TorqueConstant = 0.0f; // Nm/A
    qint32 Identifier = 0;     // motor identifier, -1 no motor
    float KY1Factor = 0.0f;
    qint32 Reserved2 = 0;
    float SensorOffset = 0.0f; // degrees
    qint32 Resolution = 0;     // pulses per revolution
    float PeakCurrent = 0.0f;  // A
    QString Model = QString(ModelWidth, u' ');
    qint32 RatedSpeed = 0;     // rpm
    float KY2Factor = 0.0f;
    qint32 Reserved3 = 0;

    // The 115 bytes of the record.
    QByteArray toBytes() const;
    // Reads a record from exactly 115 bytes. False, and *out untouched, for any other size.
    static bool fromBytes(QByteArrayView bytes, MotorRecord *out);

    bool operator==(const MotorRecord &) const = default;
};

} // namespace quorra
