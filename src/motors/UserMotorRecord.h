#pragma once
// One user motor of "UserMotor.dat".
//
// On file a record is 111 bytes, little-endian, without padding between fields, in the
// order of the members below; the file has no header, record n is the n-th user motor.
// Text fields are Windows-1252, left-aligned and padded with blanks to their width; in
// memory they always hold exactly 10 and 15 characters.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

namespace quorra {

struct UserMotorRecord {
    static constexpr int RecordSize = 111;
    static constexpr int MakerWidth = 10;
    static constexpr int ModelWidth = 15;
    // Identifiers of user motors are this base plus the number 0-511 the user enters.
    static constexpr qint32 IdentifierBase = 1536;

    // Byte offsets of the fields in the record.
    enum Offset : int {
        IdentifierAt = 0,
        PolePairsAt = 4,
        PhaseOrderAt = 8,
        VoltageClassAt = 12,
        MakerAt = 14,
        ModelAt = 24,
        SensorOffsetAt = 39,
        InductanceAt = 43,
        TorqueConstantAt = 47,
        InertiaAt = 51,
        RatedSpeedAt = 55,
        MaxSpeedAt = 59,
        PeakCurrentAt = 63,
        StallCurrentAt = 67,
        Reserved1At = 71,
        Reserved2At = 75,
        KZ1FactorAt = 79,
        KZ2FactorAt = 83,
        KY1FactorAt = 87,
        KY2FactorAt = 91,
        ThermalSensorAt = 95,
        SensorCodeAt = 97,
        HESOffsetAt = 99,
        ResolutionAt = 103,
        ZeroMarkPitchAt = 107,
    };

    qint32 Identifier = 0;       // 1536 + 0..511; -1 a deleted or empty record
    qint32 PolePairs = 0;
    qint32 PhaseOrder = 0;       // 43690 = 120°, 21845 = 240° ("PM")
    qint16 VoltageClass = 0;     // 0 for user motors
    QString Maker = QString(MakerWidth, u' '); // "U" followed by the manufacturer
    QString Model = QString(ModelWidth, u' ');
    float SensorOffset = 0.0f;
    float Inductance = 0.0f;     // mH
    float TorqueConstant = 0.0f; // Nm/A
    float Inertia = 0.0f;        // g·m²
    qint32 RatedSpeed = 0;       // rpm
    qint32 MaxSpeed = 0;         // rpm
    float PeakCurrent = 0.0f;    // A
    float StallCurrent = 0.0f;   // A
    qint32 Reserved1 = 0;
    qint32 Reserved2 = 0;
    float KZ1Factor = 0.0f;
    float KZ2Factor = 0.0f;
    float KY1Factor = 0.0f;
    float KY2Factor = 0.0f;
    qint16 ThermalSensor = 0;    // 4096 CTP, 0 CTN
    qint16 SensorCode = 0;       // -1 resolver, -2 SinCos tracks, else the drive's "CA" word
    qint32 HESOffset = 0;        // raw "CH"
    qint32 Resolution = 0;       // pulses per revolution
    qint32 ZeroMarkPitch = 0;    // low 8 bits are "ZN"

    // The 111 bytes of the record.
    QByteArray toBytes() const;
    // Reads a record from exactly 111 bytes. False, and *out untouched, for any other size.
    static bool fromBytes(QByteArrayView bytes, UserMotorRecord *out);

    bool operator==(const UserMotorRecord &) const = default;
};

} // namespace quorra
