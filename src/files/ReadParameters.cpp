/*
 * Fills the shared drive state from the drive by walking constant tables of reads instead of long
 * branching code. A table holds rows, a row holds an optional condition and its reads, and run()
 * goes through them in order while perform() sends each read through the command layer. The
 * conditions look at the same state that the reads fill, so the identity has to be in place before
 * a table is run. A group entry stands for another table, which run() follows by calling itself at
 * that point. Where a cell is read twice in one pass, the later successful read decides its value,
 * so the order of rows matters.
 */
#include "files/ReadParameters.h"

#include "link/CommandLayer.h"
#include "link/DriveIdentity.h"
#include "link/DriveState.h"

#include <QList>
#include "link/FirmwareVersions.h"

namespace quorra {

namespace {

// How a read stores the drive's hexadecimal reply.
enum class Conversion {
    Low16,     // 32-bit cell: the reply's low 16 bits as an unsigned number (FFFF gives 65535)
    Full32,    // 32-bit cell: all 32 bits (FFFFFFFF gives -1)
    Signed16,  // 16-bit cell: the reply as a signed number (FFFF gives -1)
};

// Judged on the shared state when its entry is reached.
using Condition = bool (*)(const DriveState &);

// Declared ahead because Read and Row refer to each other: a Read can point to a function
// returning a table of rows, and a Row holds Reads.
struct Row;
using ReadTable = QList<Row>;

// One read, or a whole group read in its place.
struct Read {
    const char *mnemonic = nullptr;                  // bare mnemonic; nullptr for a group
    Conversion conversion = Conversion::Low16;
    // A pointer to member, so the constant tables hold no address of the state object; perform()
    // joins it to drive() at each read. It must be set for Low16 and Full32, since perform() uses
    // it unchecked.
    qint32 DriveState::*cell32 = nullptr;            // Low16 and Full32
    qint16 DriveState::*cell16 = nullptr;            // Signed16
    // Tested just before this read, so it already sees what earlier reads of the same row stored.
    Condition condition = nullptr;                   // beside the row's; nullptr: none
    // A function, not a table: the other table is built when first reached and may be defined
    // further down.
    const ReadTable &(*group)() = nullptr;
};

// A row of a table: its reads, in order, when its condition holds (nullptr: always).
struct Row {
    // Tested once, before the row's first read; the reads that follow do not make it be tested
    // again.
    Condition when = nullptr;
    QList<Read> reads;
};

// These makers tie each conversion to its cell width: low and full take a 32-bit cell and narrow a
// 16-bit one, so a cell of the wrong width does not compile.
Read low(const char *m, qint32 DriveState::*cell, Condition when = nullptr)
{
    return Read{m, Conversion::Low16, cell, nullptr, when, nullptr};
}
Read full(const char *m, qint32 DriveState::*cell, Condition when = nullptr)
{
    return Read{m, Conversion::Full32, cell, nullptr, when, nullptr};
}
Read narrow(const char *m, qint16 DriveState::*cell, Condition when = nullptr)
{
    return Read{m, Conversion::Signed16, nullptr, cell, when, nullptr};
}
// A group takes no condition of its own, so the row has to carry it. Low16 is only a filler here,
// as run() looks at the group before any conversion is used.
Read group(const ReadTable &(*table)())
{
    return Read{nullptr, Conversion::Low16, nullptr, nullptr, nullptr, table};
}

// The usual entries, into the cell named after the mnemonic: U16 unmarked, S32 all 32 bits,
// I16 a 16-bit cell. An entry into another cell is written out with low/full/narrow.
#define U16(m, ...) low(#m, &DriveState::Param##m __VA_OPT__(, ) __VA_ARGS__)
// One token gives both the text sent and the cell: S32(RF, versionFrom11B0) becomes full("RF",
// &DriveState::ParamRF, versionFrom11B0). __VA_OPT__ leaves out the comma when no condition is
// given.
#define S32(m, ...) full(#m, &DriveState::Param##m __VA_OPT__(, ) __VA_ARGS__)
#define I16(m, ...) narrow(#m, &DriveState::Param##m __VA_OPT__(, ) __VA_ARGS__)

// ---------------------------------------------------------------------------------------
// Conditions.

bool modelGwy18(const DriveState &s) { return s.DriveModelText == QLatin1String("GWY1-8"); }
// No table reads "FA", so the family tests rest on the value ParamFA had before the table was
// started.
bool family1(const DriveState &s) { return s.ParamFA == 1; }
bool notFamily1(const DriveState &s) { return s.ParamFA != 1; }
bool family2(const DriveState &s) { return s.ParamFA == 2; }
bool notFamily2(const DriveState &s) { return s.ParamFA != 2; }
bool applicationDrive(const DriveState &s) { return s.DriveTypeIs3; }
bool notApplicationDrive(const DriveState &s) { return !s.DriveTypeIs3; }

bool withDriveSettingWords(const DriveState &s) { return s.FirmwareVersion >= Firmware::kFirmwareDriveSettingWords; }
bool withKmWord(const DriveState &s) { return s.FirmwareVersion >= Firmware::kFirmwareKmWord; }
bool withPulseInterpolation(const DriveState &s)
{
    return s.FirmwareVersion >= Firmware::kFirmwarePulseInterpolationWord;
}
bool withBusConfiguration(const DriveState &s) { return s.FirmwareVersion >= Firmware::kFirmwareBusConfigurationWord; }
bool withBusGroupWords(const DriveState &s) { return s.FirmwareVersion >= Firmware::kFirmwareBusGroupWords; }
bool withBusGroupFtFl(const DriveState &s) { return s.FirmwareVersion >= Firmware::kFirmwareBusGroupReadsFtFl; }
bool withSequencePulseWords(const DriveState &s) { return s.FirmwareVersion >= Firmware::kFirmwareSequencePulseWords; }
bool withAntiresonanceFilter(const DriveState &s) { return Firmware::antiresonanceFilter(s.FirmwareVersion); }
bool notTypeCode2(const DriveState &s) { return s.DriveTypeCode != 2; }
bool notTypeCode2WithScalingFactor(const DriveState &s)
{
    // Both parts are needed: the row holding this read tests a version only, so type code 2 has to
    // be excluded here.
    return s.DriveTypeCode != 2 && s.FirmwareVersion >= Firmware::kFirmwareScalingFactorWord;
}
bool notTypeCode2WithFeedForward(const DriveState &s)
{
    return s.DriveTypeCode != 2 && s.FirmwareVersion >= Firmware::kFirmwareFeedForwardWord;
}
bool typeCode2(const DriveState &s) { return s.DriveTypeCode == 2; }
bool optionNumber19(const DriveState &s) { return s.PositionerOptionNumber == 19; }

bool newerType12or3(const DriveState &s) { return s.Family2Type12 || s.Family2Type3; }
// The exact opposite of newerType12or3, so of the paired "ET" reads that open otherFamilyBranch
// one runs and the other does not.
bool notNewerType12or3(const DriveState &s) { return !newerType12or3(s); }
bool notOldType3(const DriveState &s) { return !s.Family2Type3Old; }
bool family2NewerType12or3(const DriveState &s) { return s.ParamFA == 2 && newerType12or3(s); }
bool family2OlderApplicationDrive(const DriveState &s)
{
    // Leaving out the newer types keeps this row and the family2NewerType12or3 row from both
    // running for one drive.
    return s.ParamFA == 2 && !newerType12or3(s) && s.DriveTypeIs3;
}
// The mask drops the last hexadecimal digit and anything above 16 bits, so a "VE" of 1207 is
// compared as 1200. The test uses the raw "VE" cell, unlike the tests above on FirmwareVersion.
bool versionFrom1200(const DriveState &s) { return (s.ParamVE & 0xFFF0) >= Firmware::kSinCosTracks; }
bool versionFrom11B0(const DriveState &s) { return (s.ParamVE & 0xFFF0) >= Firmware::kRfWord; }

bool notFamily1NewerPositioner(const DriveState &s) { return s.ParamFA != 1 && s.Family2Type8; }
// With family1 and notFamily1NewerPositioner this splits all drives three ways without overlap;
// applicationSet relies on that to read "RC" once, into the right cell.
bool notFamily1OtherPositioner(const DriveState &s) { return s.ParamFA != 1 && !s.Family2Type8; }
bool family1OrNewerPositioner(const DriveState &s) { return s.ParamFA == 1 || s.Family2Type8; }
// Here the last digit counts, unlike in versionFrom1200: 2987 and 2988 are different versions.
bool positionerVersionFrom2988(const DriveState &s) { return (s.ParamVE & 0xFFFF) >= Firmware::kType8SinCosTracks; }
bool variant5or7(const DriveState &s) { return s.VersionVariant5 || s.VersionVariant7; }

// ---------------------------------------------------------------------------------------
// Tables.

const ReadTable &applicationSet();
// Both groups are declared ahead because the branch tables name them before they are defined.
const ReadTable &busGroup();

// Every drive, right after the identity.
const ReadTable &commonBlock()
{
    // Built on the first call and kept, so the returned reference stays valid. Only the rows are
    // kept: their conditions are tested again on each pass.
    static const ReadTable t = {
        {nullptr, {U16(ID), U16(ME), U16(SS), U16(NP), U16(PM), U16(CL), U16(AF), U16(FC),
                   U16(BP), U16(KP), U16(KI), U16(FI), U16(KE), U16(KV), I16(IN), I16(IM)}},
        {modelGwy18, {I16(IR)}},
        {nullptr, {U16(TL), I16(VL), U16(ZN), U16(ZP), U16(ZW), U16(HC)}},
    };
    return t;
}

// Positioners.
const ReadTable &positionerBranch()
{
    // A positioner that is neither family 1 nor Family2Type8 gets the application set alone. "RG"
    // and "RF" share their cells between the two rows but not their width: a reply of FFFF8000 is
    // stored as 32768 for family 1 and as -32768 for the newer positioner.
    static const ReadTable t = {
        {nullptr, {group(applicationSet)}},
        {family1, {U16(DR), U16(CA), U16(CH), U16(FJ), U16(BQ), U16(KG), U16(KA), U16(KB),
                   U16(KC), U16(KD), U16(VT), U16(RG), U16(KR), U16(RF), U16(TI), S32(EF),
                   U16(MD)}},
        {notFamily1NewerPositioner,
         {U16(VT), I16(WA), U16(TO), U16(DR), U16(RA), U16(RR), U16(BW), U16(MD), U16(KG),
          U16(KD), U16(KR), U16(FD), U16(CH), U16(TM1), U16(TM2), I16(TS), U16(CX), U16(FX),
          U16(MX, positionerVersionFrom2988), U16(RB), U16(BQ), S32(HW), U16(CF), U16(TI),
          S32(RG), S32(RF)}},
    };
    return t;
}

// Family 0, not a positioner.
const ReadTable &family0Branch()
{
    // "RC" is stored in ParamRX here, not in ParamRC. An application drive reads "ET" again after
    // the drive setting words, and the bus group can replace "ET" and "BM" once more, all in the
    // same cells.
    static const ReadTable t = {
        {nullptr, {low("RC", &DriveState::ParamRX)}},
        {withDriveSettingWords,
         {U16(ET), U16(BM), U16(IT), I16(VI), U16(TR, notTypeCode2), U16(KF, notTypeCode2WithScalingFactor),
          U16(VF, notTypeCode2WithFeedForward), I16(IF), I16(VB)}},
        {applicationDrive, {U16(SP), I16(TS), U16(ET)}},
        {withKmWord, {U16(KM)}},
        {withPulseInterpolation, {U16(IC)}},
        {withAntiresonanceFilter, {U16(FR)}},
        {typeCode2, {group(busGroup)}},
        {optionNumber19, {U16(PX)}},
    };
    return t;
}

// Any family other than 0, not a positioner.
const ReadTable &otherFamilyBranch()
{
    // Families other than 1 and 2 get only the rows not tied to a family. "RC" goes to ParamRC for
    // the newer family-2 types, which read "RX" separately, but to ParamRX for family 1. The last
    // row must stay after the first: on a family-1 application drive outside the newer types, an
    // "ET" reply of FFFFFFFE is first stored as 65534, then as -2 by the 32-bit read.
    static const ReadTable t = {
        {nullptr, {S32(ET, newerType12or3), U16(ET, notNewerType12or3), U16(BM), U16(IT), I16(VI),
                   U16(TR), U16(KF), U16(VF), I16(IF), I16(VB), U16(KM), U16(FR)}},
        {notOldType3, {U16(RA), U16(RR)}},
        {nullptr, {U16(KC)}},
        {family2, {U16(IZ), U16(KZ1), U16(KZ2), U16(KY1), U16(KY2), U16(VT, notApplicationDrive),
                   U16(IC), I16(WA), U16(TO), U16(DR)}},
        {family2NewerType12or3,
         {full("RC", &DriveState::ParamRC), S32(RX), U16(BW), U16(MD), U16(VT), U16(KA), U16(KB),
          U16(KC), U16(KG), U16(KD), U16(KR), U16(FD), U16(CH), U16(TM1), U16(TM2), S32(SP),
          I16(TS), U16(AX), U16(CX), U16(FX), U16(MX, versionFrom1200), U16(RB), U16(BQ),
          S32(HW), S32(EF), U16(CF), U16(TI), U16(PX), I16(PY), S32(RG),
          S32(RF, versionFrom11B0)}},
        {family2OlderApplicationDrive,
         {U16(SP), I16(TS), S32(HW), U16(KA), U16(KB), U16(TM1), U16(TM2)}},
        {family1, {U16(IC), full("RC", &DriveState::ParamRX), U16(DR), U16(CA), U16(CH), U16(FJ),
                   U16(BQ), U16(KG), U16(KA), U16(KB), U16(KD), U16(VT), U16(RG), U16(GP),
                   U16(GI), U16(GD), U16(GC), U16(KS), U16(KR), U16(RF), I16(TM), I16(TB),
                   U16(TI), I16(TS), S32(SP, applicationDrive), S32(ET, applicationDrive)}},
    };
    return t;
}

// The positioner application set.
const ReadTable &applicationSet()
{
    // One of the three "RC" rows applies to any drive, and likewise one of the two "ET" reads.
    // Only the newer positioner fills ParamRC, because it has "RX" as a read of its own; the
    // others put "RC" in ParamRX.
    static const ReadTable t = {
        {nullptr, {S32(SP), S32(UN), U16(DY), U16(CF), U16(TP), U16(CE), U16(CS), U16(IS),
                   U16(OP), U16(OT), U16(DS), U16(DD), U16(DA), U16(JS), U16(JA), U16(JD),
                   U16(BO), U16(BF), S32(PH), S32(PL), S32(FP), S32(FM), U16(IT), U16(KS),
                   U16(GP), U16(GI), U16(GD), I16(VI), U16(PX), I16(TS), I16(TM), I16(TB),
                   U16(TL)}},
        {nullptr, {S32(ET, family1), U16(ET, notFamily1), U16(BM), U16(TR), U16(KF), U16(VF),
                   I16(IF), I16(VB), U16(KM), U16(FR), U16(RA), U16(RR)}},
        {family1, {full("RC", &DriveState::ParamRX)}},
        {notFamily1NewerPositioner, {full("RC", &DriveState::ParamRC), S32(RX)}},
        {notFamily1OtherPositioner, {low("RC", &DriveState::ParamRX)}},
        {family1OrNewerPositioner, {S32(EF)}},
        {variant5or7, {U16(AX), U16(FS), I16(PY)}},
        {withSequencePulseWords, {U16(SE), S32(PI), S32(P1), S32(P2)}},
        {family2, {U16(IZ), U16(KZ1), U16(KZ2), U16(KY1), U16(KY2), U16(KA), U16(KB), U16(KC)}},
        {notFamily2, {U16(IC), U16(GC)}},
    };
    return t;
}

// The bus group of family-0 drives of type code 2. Its "ME" has a cell of its own.
const ReadTable &busGroup()
{
    // The version rows are tested separately, not as steps of one choice, so a recent drive passes
    // several of them and gets the reads of each.
    static const ReadTable t = {
        {nullptr, {U16(KS), I16(TS), I16(TB), U16(KR)}},
        {withBusConfiguration, {U16(PX)}},
        {withBusGroupWords, {I16(PY), low("ME", &DriveState::AppGroupME), U16(SP), U16(ET), U16(BM)}},
        {withBusGroupFtFl, {U16(FT), U16(FL)}},
    };
    return t;
}

#undef U16
#undef S32
#undef I16

// ---------------------------------------------------------------------------------------

void perform(const Read &r)
{
    DriveState &s = drive();
    const QString mnemonic = QString::fromLatin1(r.mnemonic);
    switch (r.conversion) {
    case Conversion::Low16:
        // Low16 and Full32 differ only in the mask: with a reply of 0001FFFE this one keeps FFFE,
        // 65534.
        ReadDriveValue(mnemonic, s.*r.cell32, 0xFFFF);
        break;
    case Conversion::Full32:
        ReadDriveValue(mnemonic, s.*r.cell32, 0xFFFFFFFF);
        break;
    case Conversion::Signed16:
        // The 16-bit cell selects the form of ReadDriveValue that takes no mask.
        ReadDriveValue(mnemonic, s.*r.cell16);
        break;
    }
}

// The recursion ends because applicationSet and busGroup hold no group entries. Nothing here stops
// a cycle, so a table must not lead back to itself.
void run(const ReadTable &table)
{
    for (const Row &row : table) {
        // A failed condition skips the whole row, groups included. drive() is asked again for each
        // row, so reads already done can influence later rows.
        if (row.when && !row.when(drive()))
            continue;
        for (const Read &r : row.reads) {
            if (r.condition && !r.condition(drive()))
                continue;
            // Tested first because a group entry has neither a mnemonic nor a cell for perform()
            // to use.
            if (r.group)
                run(r.group());
            else
                perform(r);
        }
    }
}

} // namespace

void ReadAllDriveParameters()
{
    DriveState &s = drive();
    // Online, the old version is dropped so that it cannot outlive the new identity read. Offline
    // nothing would be read back, and a cleared "VE" would lose the loaded one that the version
    // conditions need.
    if (!s.OfflineMode)
        s.ParamVE = 0;
    // Has to come before the tables, whose conditions and the choice of branch below depend on the
    // identity.
    ReadDriveIdentity();
    run(commonBlock());
    // Being a positioner is decided before the family, so a family-0 positioner takes
    // positionerBranch and not family0Branch.
    if (s.DriveIsPositioner)
        run(positionerBranch());
    else if (s.ParamFA == 0)
        run(family0Branch());
    else
        run(otherFamilyBranch());
}

// Does not read the identity again: the rows are chosen by what the state already holds.
void ReadApplicationParameters() { run(applicationSet()); }

// The group's rows test versions only. The type code test sits in family0Branch, so a direct
// caller has to make sure that the drive is of the right kind.
void ReadParameterGroupFromDrive() { run(busGroup()); }

} // namespace quorra
