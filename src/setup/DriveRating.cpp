/*
 * Decodes the drive's rating word into voltage, current and display texts, and builds the model
 * name from them. The word's voltage bit picks one of two tables, and its current code is then
 * looked up there. The name functions work on values already in the drive state and do not read
 * the drive.
 */
#include "setup/DriveRating.h"

#include "link/DriveState.h"

#include <array>
#include "link/FirmwareVersions.h"

namespace quorra {

namespace {

struct RatingRow {
    // The same code means different currents in the two tables, so it says nothing without the
    // voltage bit.
    qint32 code;
    float amps;
    // Kept beside the number so that names show "14" and not a formatted 14.0.
    const char *text;
};

// The codes are not in ascending order of current: 10 is 20 A and 11 is 70 A at 400 V.
constexpr std::array<RatingRow, 12> k400V = {{
    {1, 1.8f, "1.8"}, {2, 2.7f, "2.7"}, {3, 5.1f, "5.1"}, {4, 7.2f, "7.2"},
    {5, 14.0f, "14"}, {6, 30.0f, "30"}, {7, 45.0f, "45"}, {8, 60.0f, "60"},
    {9, 90.0f, "90"}, {10, 20.0f, "20"}, {11, 70.0f, "70"}, {12, 100.0f, "100"},
}};
// 230 V drives have no code 7.
constexpr std::array<RatingRow, 10> k230V = {{
    {1, 2.25f, "2.25"}, {2, 4.5f, "4.5"}, {3, 7.5f, "7.5"}, {4, 10.5f, "10.5"},
    {5, 16.5f, "16.5"}, {6, 27.0f, "27"}, {8, 45.0f, "45"}, {9, 60.0f, "60"},
    {10, 90.0f, "90"}, {11, 120.0f, "120"},
}};

template <std::size_t N>
const RatingRow *findRow(const std::array<RatingRow, N> &table, qint32 code)
{
    // Rows are found by their code, not by position, because the 230 V table has a gap: its code 8
    // stands at index 6.
    for (const RatingRow &r : table) {
        if (r.code == code)
            return &r;
    }
    return nullptr;
}

} // namespace

Family2Rating family2RatingOf(qint32 paramIZ)
{
    Family2Rating r;
    r.is400V = (paramIZ & 0x10) != 0;
    r.voltageEntry = r.is400V ? QStringLiteral("400") : QStringLiteral("230");
    // Example: 0x15 has bit 4 set and code 5, giving "400/14"; 0x05 gives "230/16.5".
    const qint32 code = paramIZ & 0xF;
    const RatingRow *row = r.is400V ? findRow(k400V, code) : findRow(k230V, code);
    // The voltage entry is already filled and stays valid; 0x07, for instance, gives "230" with an
    // unknown current.
    if (!row) {
        r.currentEntry = QStringLiteral("Unknown");
        r.ratingLabel = QStringLiteral("Unknown Rating");
        return r;
    }
    const QString amps = QString::fromLatin1(row->text);
    r.known = true;
    r.IRating = row->amps;
    r.currentEntry = amps;
    r.nameSuffix = r.voltageEntry + u'/' + amps;
    r.ratingLabel = r.voltageEntry + QStringLiteral(" V - ") + amps + QStringLiteral(" A");
    return r;
}

QString driveModelPrefixOf(const DriveState &s)
{
    if (s.DriveIsPositioner) {
        if (s.VersionVariant7)
            return QStringLiteral("WY1-dn-");
        // The low byte is masked off, so versions that differ only there get the same prefix.
        if ((s.ParamVE & 0xFF00) > Firmware::kPositionerPmGeneration)
            return QStringLiteral("WY1-pm-");
        return QStringLiteral("WY1-p-");
    }
    return s.DriveTypeIs3 ? QStringLiteral("WY1-k-") : QStringLiteral("WY1-a-");
}

QString family2DriveNameOf(const DriveState &s)
{
    const Family2Rating rating = family2RatingOf(s.ParamIZ);
    if (!rating.known)
        return QStringLiteral("Unknown Drive");
    return driveModelPrefixOf(s) + rating.nameSuffix;
}

} // namespace quorra
