#pragma once
// One positioner sequence in the drive's own field layout, and the header record of a
// sequence file. Both are 32 bytes little-endian without gaps; they are read and written
// field by field, so the byte image never depends on how the compiler lays out a struct.
#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <array>

namespace quorra {

// The drive holds sequences 0 to 127.
constexpr int kSequenceSlots = 128;
constexpr int kSequenceRecordSize = 32;

struct SequenceRecord {
    quint16 Control = 0;       // "XC": kind of move, output trigger, stop flag (bits below)
    quint16 Outputs = 0;       // "XO": output n uses bit n-1 (low) and bit n+7 (high)
    qint16 Time = 0;           // "XT": delay or running time in ms, home time-out in s
    qint16 NextSeq = 0;        // "XN": next sequence 0-127, -1 none
    qint32 Position = 0;       // "XP": position units times 10^decimals
    qint16 Accel = 0;          // "XA": ms
    qint16 Decel = 0;          // "XD": ms
    qint16 Speed = 0;          // "XS" (whole rpm) or "XV" (32767 = the drive's maximum speed)
    qint16 TorqueSet = 0;      // "XZ": torque or gear ratio, 32767 = 100 %
    qint32 OutputPos = 0;      // "XQ": output position of a move triggered on "Pos"
    qint16 Counter = 0;        // "XI": 0-32767, -1 none
    qint16 CounterLnk = 0;     // "XL": sequence of the conditional jump, -1 none
    quint16 StartCond = 0;     // "XF": input n must be 0 with bit n-1, 1 with bit n+7
    qint16 SpeedFraction = 0;  // thousandths of rpm beside Speed; never on the wire

    // Bits of Control.
    static constexpr quint16 Defined = 0x0001;
    static constexpr quint16 HomeMove = 0x0002;
    static constexpr quint16 RelativeMove = 0x0004;
    static constexpr quint16 SpeedMove = 0x0008;     // home: direction "-"
    static constexpr quint16 HomeSwitch = 0x0010;
    static constexpr quint16 TorqueMove = 0x0020;    // home: zero
    static constexpr quint16 HomeHome = 0x0040;
    static constexpr quint16 GearingBit = 0x0080;    // with SpeedMove: gearing; home: reset
    static constexpr int TriggerShift = 8;           // bits 8-10: output trigger code
    static constexpr quint16 TriggerMask = 0x0700;
    static constexpr quint16 StopFlag = 0x8000;

    QByteArray toBytes() const;
    // The record held by the first 32 bytes (missing bytes read as 0).
    static SequenceRecord fromBytes(const QByteArray &bytes);

    bool operator==(const SequenceRecord &) const = default;
};

using SequenceRecordTable = std::array<SequenceRecord, kSequenceSlots>;

// Record 1 of a sequence file.
struct SequenceFileHeader {
    static constexpr int TitleWidth = 19;
    static constexpr int BlankWidth = 10;
    static inline const QString kTitle = QStringLiteral("JN1m sequence file.");
    static constexpr quint8 kEofMark = 0x1A;

    QString Title;          // 19 single-byte characters
    quint8 EofMark = 0;
    QString Blank;          // 10 single-byte characters
    qint16 Count = 0;       // sequences in the file

    QByteArray toBytes() const;
    static SequenceFileHeader fromBytes(const QByteArray &bytes);

    bool operator==(const SequenceFileHeader &) const = default;
};

} // namespace quorra
