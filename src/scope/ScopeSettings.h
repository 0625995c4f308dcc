#pragma once
// "Scope.dat" in the data folder: one record of 14 bytes, little-endian: the trace colours of
// channels 1 to 3 (32 bits each, 0x00BBGGRR) and the White Screen flag (16 bits, -1 when set,
// else 0).
#include <QString>
#include <array>

namespace quorra {

inline constexpr int kScopeSettingsRecordSize = 14;

struct ScopeSettingsRecord {
    std::array<quint32, 3> colours{};
    qint16 whiteScreen = 0;
};

// The record of the file; false when the file is missing or shorter than one record.
bool readScopeSettings(const QString &path, ScopeSettingsRecord *out);
// Writes the record as the file's first 14 bytes, keeping any bytes after them. The file is
// replaced whole or not at all; false when it could not be written.
bool writeScopeSettings(const QString &path, const ScopeSettingsRecord &record);

} // namespace quorra
