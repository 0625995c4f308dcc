#pragma once
// Fixed-width little-endian records ("Config.dat", the motor catalogue, the user motors,
// the sequence files): a writer and a reader over a byte array, and whole-record access to
// random-access files whose records all have one size, numbered from 1.
//
// Text fields are single-byte Windows-1252 characters, left-aligned and padded with
// blanks to their width, without terminating zero.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <QtGlobal>

namespace quorra {

// Windows-1252 text: characters without a code in that set are written as "?". The five
// codes the set leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) read as U+0081 etc. and are
// written back unchanged.
QByteArray encodeWindows1252(QStringView text);
QString decodeWindows1252(QByteArrayView bytes);

class RecordWriter {
public:
    void putI8(qint8 v);
    void putU8(quint8 v);
    void putI16(qint16 v);
    void putU16(quint16 v);
    void putI32(qint32 v);
    void putU32(quint32 v);
    void putF32(float v);
    void putF64(double v);
    // Exactly `width` bytes: the text in Windows-1252, cut to the width or padded with blanks.
    void putText(const QString &text, int width);

    const QByteArray &bytes() const { return data_; }
    int size() const { return static_cast<int>(data_.size()); }

private:
    QByteArray data_;
};

// Reads fields in order. Reading past the end gives 0 (or an empty text), leaves ok() false
// from then on and never touches memory outside the bytes.
class RecordReader {
public:
    explicit RecordReader(QByteArray bytes) : data_(std::move(bytes)) {}

    qint8 getI8();
    quint8 getU8();
    qint16 getI16();
    quint16 getU16();
    qint32 getI32();
    quint32 getU32();
    float getF32();
    double getF64();
    // `width` bytes as Windows-1252 text; trailing blanks are kept (callers trim).
    QString getText(int width);
    // Skips `count` bytes (same end rule as the readers).
    void skip(int count);

    bool ok() const { return ok_; }
    int pos() const { return pos_; }
    int size() const { return static_cast<int>(data_.size()); }
    bool atEnd() const { return pos_ >= size(); }

private:
    // Start of `count` readable bytes, or nullptr (and ok() false) when they are not there.
    const char *take(int count);

    QByteArray data_;
    int pos_ = 0;
    bool ok_ = true;
};

// Whole records of a random-access file.
namespace RecordFile {

// Record `recordNumber` (from 1) of `recordSize` bytes. False, with *out cleared, when the
// file cannot be read or does not hold the whole record.
bool readRecord(const QString &path, int recordNumber, int recordSize, QByteArray *out);

// Writes `record` as record `recordNumber` (from 1), its size being the record size. A
// missing file is created; a record past the end extends the file (records in between are
// zero bytes). The file is rewritten through a temporary file in the same folder and
// renamed into place, so a failure leaves the old file as it was. An existing file that
// cannot be read is not touched.
bool writeRecord(const QString &path, int recordNumber, const QByteArray &record, QString *error = nullptr);

// Number of whole records of `recordSize` bytes in the file (0 when missing).
qint64 recordCount(const QString &path, int recordSize);

} // namespace RecordFile

} // namespace quorra
