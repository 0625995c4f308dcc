#pragma once
// The drive's fault masks and the texts that belong to them, built once per connection or
// sensor change. The fault display walks them (from the last entry to the first) to turn the
// fault word into lines of text.
#include <QList>
#include <QString>

namespace quorra {

struct FaultTablesData {
    // Both lists always have the same length: 13 entries for family codes other than 2, 34
    // for family 2; empty until the first build.
    QList<qint32> FaultMasks;
    QList<QString> FaultTexts;
};

// What the choice of the table depends on; taken from the shared drive state by
// BuildFaultTables.
struct FaultTableInputs {
    qint32 ParamFA = 0;
    qint32 ParamFB = 0;
    qint32 ParamMT = 0;
    bool DriveIsPositioner = false;
    bool DriveTypeIs3 = false;
    bool Family2Type12 = false;
    bool Family2Type3 = false;
    bool Family2Type8 = false;
};

// The tables built last.
FaultTablesData &faultTables();

// Reads the identity anew, then "FA" and, on the newer family-2 drives, "FB" and "MT" (the
// latter only from the firmware that has it); fills the tables from what the state then holds.
void BuildFaultTables();

// The reads of BuildFaultTables that follow the identity: "FA", then "FB" and "MT" as needed.
void ReadFaultTableInputs();

// The inputs as the shared drive state holds them now.
FaultTableInputs FaultTableInputsFromDrive();

// The tables for the given drive (no drive command).
FaultTablesData MakeFaultTables(const FaultTableInputs &in);

// Whether the entry with this mask stands for the fault word. Bit 20 of the word is ignored;
// the power-stage codes (bits 16-18), bit 19 and bit 31 match only a mask equal to that part
// of the word; bits 0-15 and 21-26 match by a common bit; bits 27-30 never match.
bool FaultEntryMatches(qint32 mask, qint32 faultWord);

} // namespace quorra
