/*
 * Converts sequence records and the file header to and from their 32-byte images. Each toBytes and
 * its fromBytes must handle the same fields in the same order and widths, because the position in
 * the stream alone tells which field a byte belongs to. Neither direction checks the values.
 */
#include "sequences/SequenceRecord.h"

#include "platform/RecordFile.h"

namespace quorra {

QByteArray SequenceRecord::toBytes() const
{
    // Widths add up to 32: four 2-byte fields put Position at byte 8, and OutputPos follows at
    // byte 20.
    RecordWriter w;
    w.putU16(Control);
    w.putU16(Outputs);
    w.putI16(Time);
    w.putI16(NextSeq);
    w.putI32(Position);
    w.putI16(Accel);
    w.putI16(Decel);
    w.putI16(Speed);
    w.putI16(TorqueSet);
    w.putI32(OutputPos);
    w.putI16(Counter);
    w.putI16(CounterLnk);
    w.putU16(StartCond);
    w.putI16(SpeedFraction);
    return w.bytes();
}

SequenceRecord SequenceRecord::fromBytes(const QByteArray &bytes)
{
    RecordReader r(bytes);
    SequenceRecord s;
    s.Control = r.getU16();
    s.Outputs = r.getU16();
    s.Time = r.getI16();
    s.NextSeq = r.getI16();
    s.Position = r.getI32();
    s.Accel = r.getI16();
    s.Decel = r.getI16();
    s.Speed = r.getI16();
    s.TorqueSet = r.getI16();
    s.OutputPos = r.getI32();
    s.Counter = r.getI16();
    s.CounterLnk = r.getI16();
    s.StartCond = r.getU16();
    s.SpeedFraction = r.getI16();
    return s;
}

QByteArray SequenceFileHeader::toBytes() const
{
    // 19 + 1 + 10 + 2 bytes, the same size as a record.
    RecordWriter w;
    w.putText(Title, TitleWidth);
    w.putU8(EofMark);
    w.putText(Blank, BlankWidth);
    w.putI16(Count);
    return w.bytes();
}

SequenceFileHeader SequenceFileHeader::fromBytes(const QByteArray &bytes)
{
    RecordReader r(bytes);
    SequenceFileHeader h;
    h.Title = r.getText(TitleWidth);
    h.EofMark = r.getU8();
    h.Blank = r.getText(BlankWidth);
    h.Count = r.getI16();
    return h;
}

} // namespace quorra
