/*
 * Converts text to and from Windows-1252, builds and parses fixed-width records in memory, and
 * reads or replaces single records in a file. RecordWriter appends each field to one byte array,
 * and RecordReader walks such an array through take(), which keeps the position and the failure
 * state for its getters. The order of the put calls is the record's layout, so the get calls must
 * follow it with the same widths. The file functions handle a record as plain bytes and know
 * nothing of its fields.
 */
#include "platform/RecordFile.h"

#include "platform/AtomicFile.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <bit>
#include <limits>
#include <cstring>

namespace quorra {

// ---- Windows-1252 ----------------------------------------------------------------------

namespace {

// Unicode of the codes 0x80-0x9F; the five undefined codes map to the C1 control of the
// same value, so that they survive a read and a write.
constexpr char16_t kHigh1252[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char encodeChar(char32_t u)
{
    // These ranges have the same codes in both sets. Anything else is looked up by position:
    // U+2122 is entry 25, giving 0x80 + 25 = 0x99.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return static_cast<char>(u);
    for (int i = 0; i < 32; ++i) {
        if (kHigh1252[i] == u)
            return static_cast<char>(0x80 + i);
    }
    return '?';
}

} // namespace

QByteArray encodeWindows1252(QStringView text)
{
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A surrogate pair is two QChars but one character, so both are used up for a single byte.
        // A lone surrogate goes on to encodeChar and becomes "?" there.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out.append('?');   // one character outside the set, one byte
            ++i;
            continue;
        }
        out.append(encodeChar(c.unicode()));
    }
    return out;
}

QString decodeWindows1252(QByteArrayView bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (const char b : bytes) {
        // Plain char may be signed; without the cast, byte 0x80 could be -128, missing the range
        // test and spoiling the table index.
        const auto u = static_cast<unsigned char>(b);
        if (u >= 0x80 && u <= 0x9F)
            out.append(QChar(kHigh1252[u - 0x80]));
        else
            out.append(QChar(static_cast<char16_t>(u)));
    }
    return out;
}

// ---- writer ----------------------------------------------------------------------------

namespace {
template <typename T>
void appendLittleEndian(QByteArray &data, T v)
{
    char buf[sizeof(T)];
    // The byte order is fixed whatever the host's: 0x1234 is stored as 34 12.
    qToLittleEndian(v, buf);
    data.append(buf, sizeof(T));
}
} // namespace

void RecordWriter::putI8(qint8 v) { data_.append(static_cast<char>(v)); }
void RecordWriter::putU8(quint8 v) { data_.append(static_cast<char>(v)); }
void RecordWriter::putI16(qint16 v) { appendLittleEndian(data_, v); }
void RecordWriter::putU16(quint16 v) { appendLittleEndian(data_, v); }
void RecordWriter::putI32(qint32 v) { appendLittleEndian(data_, v); }
void RecordWriter::putU32(quint32 v) { appendLittleEndian(data_, v); }
// The bits are carried over, not the value converted: 1.0f is 0x3F800000 and is stored as 00 00 80
// 3F.
void RecordWriter::putF32(float v) { appendLittleEndian(data_, std::bit_cast<quint32>(v)); }
void RecordWriter::putF64(double v) { appendLittleEndian(data_, std::bit_cast<quint64>(v)); }

void RecordWriter::putText(const QString &text, int width)
{
    if (width <= 0)
        return;
    // The text is encoded before it is measured, because the width counts bytes: a surrogate pair
    // has size 2 in the QString but fills one byte of the field.
    QByteArray field = encodeWindows1252(text);
    if (field.size() > width)
        field.truncate(width);
    else if (field.size() < width)
        field.append(QByteArray(width - field.size(), ' '));
    data_.append(field);
}

// ---- reader ----------------------------------------------------------------------------

const char *RecordReader::take(int count)
{
    // The count is compared with what is left, which avoids the overflow pos_ + count could have.
    // A failure moves to the end and sticks: with 2 bytes left, a failed getI32 makes a following
    // getU8 give 0 too. atEnd() is then true as well, so only ok() tells a complete record from a
    // short one.
    if (!ok_ || count < 0 || count > size() - pos_) {
        ok_ = false;
        pos_ = size();
        return nullptr;
    }
    const char *p = data_.constData() + pos_;
    pos_ += count;
    return p;
}

namespace {
template <typename T>
T readLittleEndian(const char *p)
{
    // take() gives nullptr on failure; turning it into 0 here lets the getters pass its result
    // straight on.
    return p ? qFromLittleEndian<T>(p) : T(0);
}
} // namespace

qint8 RecordReader::getI8()
{
    const char *p = take(1);
    return p ? static_cast<qint8>(*p) : 0;
}

quint8 RecordReader::getU8()
{
    const char *p = take(1);
    return p ? static_cast<quint8>(*p) : 0;
}

qint16 RecordReader::getI16() { return readLittleEndian<qint16>(take(2)); }
quint16 RecordReader::getU16() { return readLittleEndian<quint16>(take(2)); }
qint32 RecordReader::getI32() { return readLittleEndian<qint32>(take(4)); }
quint32 RecordReader::getU32() { return readLittleEndian<quint32>(take(4)); }
float RecordReader::getF32() { return std::bit_cast<float>(readLittleEndian<quint32>(take(4))); }
double RecordReader::getF64() { return std::bit_cast<double>(readLittleEndian<quint64>(take(8))); }

QString RecordReader::getText(int width)
{
    // A width of 0 gives an empty text and leaves ok() true; a negative width counts as a failed
    // read.
    const char *p = take(width);
    if (!p)
        return QString();
    return decodeWindows1252(QByteArrayView(p, width));
}

void RecordReader::skip(int count) { take(count); }

// ---- files -----------------------------------------------------------------------------

namespace RecordFile {

bool readRecord(const QString &path, int recordNumber, int recordSize, QByteArray *out)
{
    if (out)
        out->clear();
    if (recordNumber < 1 || recordSize <= 0)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Widened before multiplying, since the product can exceed an int. Record 3 of 100 bytes
    // starts at 200 and needs a file of at least 300.
    const qint64 offset = static_cast<qint64>(recordNumber - 1) * recordSize;
    if (offset + recordSize > file.size() || !file.seek(offset))
        return false;
    const QByteArray bytes = file.read(recordSize);
    if (bytes.size() != recordSize)
        return false;
    // With a null `out` the call just tells whether the record can be read.
    if (out)
        *out = bytes;
    return true;
}

bool writeRecord(const QString &path, int recordNumber, const QByteArray &record, QString *error)
{
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    if (recordNumber < 1 || record.isEmpty())
        return fail(QStringLiteral("Invalid record number or empty record."));

    // The file is replaced as a whole, so all its other records must be in memory first. A missing
    // file starts out empty.
    QByteArray content;
    const QFileInfo info(path);
    if (info.exists()) {
        QFile file(path);
        // An existing path that cannot be read must stop here: going on with empty content would
        // replace the file and lose its other records.
        if (!info.isFile() || !file.open(QIODevice::ReadOnly))
            return fail(QStringLiteral("Cannot read %1.").arg(path));
        content = file.readAll();
        // A read cut short would likewise drop the records at the end when the content is written
        // back.
        if (content.size() != file.size())
            return fail(QStringLiteral("Cannot read %1.").arg(path));
    }

    // The record's own length sets the offset, so every record of one file must be written with
    // the same size.
    const qint64 offset = static_cast<qint64>(recordNumber - 1) * record.size();
    const qint64 end = offset + record.size();
    if (end > std::numeric_limits<int>::max())
        return fail(QStringLiteral("Record number too large."));
    // The content must reach `end` before the copy below. Record 4 of 50 bytes in a 100-byte file
    // has offset 150 and end 200: 100 zero bytes are added, and the last 50 are then overwritten.
    if (content.size() < end)
        content.append(QByteArray(end - content.size(), '\0'));
    std::memcpy(content.data() + offset, record.constData(), static_cast<std::size_t>(record.size()));
    return writeFileAtomically(path, content, error);
}

qint64 recordCount(const QString &path, int recordSize)
{
    if (recordSize <= 0)
        return 0;
    const QFileInfo info(path);
    if (!info.isFile())
        return 0;
    // A partial record at the end is not counted: 250 bytes in records of 100 give 2, and
    // readRecord refuses record 3.
    return info.size() / recordSize;
}

} // namespace RecordFile

} // namespace quorra
