/*
 * Turns a cogging table into the lines of its text file and back. Writing puts three labelled
 * header lines before one number per table entry. Reading splits the bytes into lines, checks the
 * header against the connected drive, then converts the entries; both readers take the same
 * complete line list and find their part by position. Nothing is kept between calls, and the file
 * itself is opened elsewhere.
 */
#include "setup/CoggingFile.h"

#include "platform/Numbers.h"

#include <cmath>

namespace quorra {

namespace {

const QString kDateLabel = QStringLiteral("Date: ");
const QString kDriveTypeLabel = QStringLiteral("Drive type: ");
const QString kVersionLabel = QStringLiteral("Software version: ");
constexpr int kHeaderLines = 3;

// The text after the first occurrence of `label`; false when the line does not hold it.
bool afterLabel(const QString &line, const QString &label, QString *rest)
{
    const int at = line.indexOf(label);
    if (at < 0)
        return false;
    *rest = line.mid(at + label.size());
    return true;
}

// The rating part of a model text: from its first "230" (else its first "400") to the end.
// False when the text holds neither.
bool ratingPart(const QString &text, QString *part)
{
    int at = text.indexOf(QLatin1String("230"));
    if (at < 0)
        at = text.indexOf(QLatin1String("400"));
    if (at < 0)
        return false;
    *part = text.mid(at);
    return true;
}

} // namespace

QString coggingFileNumber(qint64 value)
{
    const QString digits = QString::number(value);
    return (value < 0 ? digits : QLatin1Char(' ') + digits) + QLatin1Char(' ');
}

QStringList coggingFileLines(const QString &dateText, const QString &driveIdText, qint32 firmwareVersion,
                             const CoggingTableData &table)
{
    QStringList lines;
    lines.reserve(kHeaderLines + kCoggingTableSize);
    lines << kDateLabel + dateText << kDriveTypeLabel + driveIdText
          << kVersionLabel + coggingFileNumber(firmwareVersion);
    for (qint16 v : table)
        lines << coggingFileNumber(v);
    return lines;
}

QStringList coggingLinesOf(const QByteArray &bytes, int maxLines)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = bytes.size();
    // The caller's maxLines decides whether surplus entries are noticed: readCoggingEntries can
    // refuse an overlong file only if more than 2051 lines are let through.
    while (start < n && lines.size() < maxLines) {
        qsizetype end = start;
        while (end < n && bytes[end] != '\r' && bytes[end] != '\n')
            ++end;
        lines << QString::fromLatin1(bytes.constData() + start, end - start);
        // CR LF counts as one line end, so "1\r\n2" gives two lines, while "1\n\r2" gives three
        // with an empty one in the middle.
        if (end < n && bytes[end] == '\r' && end + 1 < n && bytes[end + 1] == '\n')
            ++end;
        start = end + 1;
    }
    return lines;
}

CoggingReadResult readCoggingHeader(const QStringList &lines, const QString &driveIdText,
                                    CoggingFileHeader *header)
{
    *header = CoggingFileHeader();
    if (lines.size() < 2)
        return CoggingReadResult::ReadError;
    bool complete = afterLabel(lines.at(0), kDateLabel, &header->date);
    const QString &typeLine = lines.at(1);
    // The call stands before && so that the drive type is still filled in when the date label was
    // missing.
    complete = afterLabel(typeLine, kDriveTypeLabel, &header->driveType) && complete;
    // Tested before the rating, so these types give Incompatible even when the line holds no
    // rating.
    if (typeLine.contains(QLatin1String("JN1")) || typeLine.contains(QLatin1String("JN2")))
        return CoggingReadResult::Incompatible;
    QString fileRating, driveRating;
    if (!ratingPart(typeLine, &fileRating) || !ratingPart(driveIdText, &driveRating))
        return CoggingReadResult::ReadError;
    // Only the text from the voltage on counts: a file from "WY1-a-400/14" fits a "WY1-k-400/14"
    // drive, as both give "400/14".
    if (fileRating != driveRating)
        return CoggingReadResult::Incompatible;
    if (lines.size() < kHeaderLines)
        return CoggingReadResult::ReadError;
    complete = afterLabel(lines.at(2), kVersionLabel, &header->version) && complete;
    return complete ? CoggingReadResult::Ok : CoggingReadResult::HeaderIncomplete;
}

CoggingReadResult readCoggingEntries(const QStringList &lines, CoggingTableData *table)
{
    const qsizetype entryLines = lines.size() - kHeaderLines;
    // The count is negative for a list shorter than the header, which is refused here as well.
    if (entryLines <= 0 || entryLines > kCoggingTableSize)
        return CoggingReadResult::ReadError;
    CoggingTableData read{};
    for (qsizetype k = 0; k < entryLines; ++k) {
        const double v = leadingNumber(lines.at(kHeaderLines + k));
        if (!std::isfinite(v))
            return CoggingReadResult::ReadError;
        // The range is tested after rounding: 32767.5 becomes 32768 and is refused, -32768.5
        // becomes -32768 and is accepted.
        const qint64 whole = roundHalfEven(v);
        if (whole < -32768 || whole > 32767)
            return CoggingReadResult::ReadError;
        read[size_t(k)] = qint16(whole);
    }
    *table = read;
    return CoggingReadResult::Ok;
}

} // namespace quorra
