/*
 * Writes the drive image to a parameter file as lines of a mnemonic and a hex value, and reads
 * such lines back into the image. Writing walks tables of line blocks in order, and conditions on
 * the drive's family, type and firmware decide which lines appear. Reading looks up each line's
 * name in a table that tells how the value is converted and which cell takes it; names it lacks go
 * on to the secondary stores. Both directions work on the image from drive(), so a changed
 * mnemonic or cell concerns the writer's and the reader's tables alike.
 */
#include "files/ParameterFile.h"

#include "link/CommandLayer.h"
#include "link/DriveIdentity.h"
#include "link/DriveState.h"
#include "link/LinkUi.h"
#include "platform/AtomicFile.h"
#include "platform/RecordFile.h"

#include <QFile>
#include <QHash>
#include <QLocale>

#include <span>
#include <variant>
#include "link/FirmwareVersions.h"

namespace quorra {

namespace {

using DS = DriveState;
using Field16 = qint16 DS::*;
using Field32 = qint32 DS::*;
using Field = std::variant<Field16, Field32>;
using Condition = bool (*)(const DS &);
using GroupWriter = void (*)(AtomicTextWriter &);

// ---- conditions of the line tables ---------------------------------------------------------

bool newerGeneration(const DS &s) { return s.Family2Type12 || s.Family2Type3 || s.Family2Type8; }
// The mask keeps bits 4 to 11 of the version word, so 0x1234 compares as 0x230.
bool newerWithVariantWord(const DS &s) { return newerGeneration(s) && (s.ParamVE & 0xFF0) >= Firmware::kVariantWord; }
bool positioner(const DS &s) { return s.DriveIsPositioner; }
bool family0(const DS &s) { return s.ParamFA == 0; }
bool family1(const DS &s) { return s.ParamFA == 1; }
bool family2(const DS &s) { return s.ParamFA == 2; }
bool anyFamily(const DS &) { return true; }
// Leaves family 1 out so that a positioner body never gets both the family 1 and the type 8 lines.
bool notFamily1ButType8(const DS &s) { return s.ParamFA != 1 && s.Family2Type8; }
bool typeCode2(const DS &s) { return s.DriveTypeCode == 2; }
bool typeCodeNot2(const DS &s) { return s.DriveTypeCode != 2; }
bool withFeedForward(const DS &s) { return s.FirmwareVersion >= Firmware::kFirmwareFeedForwardWord; }
bool withSequencePulseWords(const DS &s) { return s.FirmwareVersion >= Firmware::kFirmwareSequencePulseWords; }
bool withSequencePulseWordsNotType8(const DS &s) { return withSequencePulseWords(s) && !s.Family2Type8; }
bool applicationDrive(const DS &s) { return s.DriveTypeIs3; }
bool applicationDriveOlder(const DS &s) { return s.DriveTypeIs3 && !newerGeneration(s); }
bool type12Or3(const DS &s) { return s.Family2Type12 || s.Family2Type3; }
bool type8(const DS &s) { return s.Family2Type8; }
bool notType8(const DS &s) { return !s.Family2Type8; }
bool variant5Or7(const DS &s) { return s.VersionVariant5 || s.VersionVariant7; }
bool notType3Old(const DS &s) { return !s.Family2Type3Old; }
bool separateCurrentLimits(const DS &s) { return s.DriveModelText == QLatin1String("GWY1-8"); }
bool sinCosTracks(const DS &s) { return s.ParamMT == 1 || (s.ParamCA & 8) != 0; }
// Compares all 16 bits of the version word, where sinCosFamily2 drops the lowest digit: 0x1237
// counts as 0x1237 here and as 0x1230 there.
bool sinCosType8(const DS &s) { return (s.ParamVE & 0xFFFF) >= Firmware::kType8SinCosTracks && sinCosTracks(s); }
bool sinCosFamily2(const DS &s) { return (s.ParamVE & 0xFFF0) >= Firmware::kSinCosTracks && sinCosTracks(s); }
bool resolverFilterFamily2(const DS &s) { return (s.ParamVE & 0xFFF0) >= Firmware::kRfWord; }

// ---- the line tables -----------------------------------------------------------------------

struct LineStep {
    // Value writes a cell in hex, StatusChoice one of two lines by a bit of ParamSS, StatusBit a
    // line only when its bit is set, Command the bare label, and Group hands the stream to another
    // writer.
    enum Kind { Value, StatusChoice, StatusBit, Command, Group };
    Kind kind;
    const char *label;          // mnemonic, indexed name with its comma, or command
    Field field{};              // Value
    Condition when = nullptr;   // nullptr: always
    qint16 mask = 0;            // StatusChoice, StatusBit
    const char *argumentIfSet = "";
    const char *mnemonicIfClear = "";
    const char *argumentIfClear = "";
    GroupWriter group = nullptr;
};

// The two overloads let the cell's width choose the variant's alternative, so a table row needs
// only the member pointer.
LineStep v(const char *label, Field16 f, Condition when = nullptr) { return {LineStep::Value, label, f, when}; }
LineStep v(const char *label, Field32 f, Condition when = nullptr) { return {LineStep::Value, label, f, when}; }
// Both states use the same mnemonic and differ in the argument: choice(8, "IP", "8", "0") writes
// IP8 when bit 3 of the status word is set and IP0 when it is clear.
LineStep choice(qint16 mask, const char *mnemonic, const char *ifSet, const char *ifClear)
{
    return {LineStep::StatusChoice, mnemonic, {}, nullptr, mask, ifSet, mnemonic, ifClear};
}
LineStep bit(qint16 mask, const char *mnemonic) { return {LineStep::StatusBit, mnemonic, {}, nullptr, mask}; }
LineStep command(const char *text) { return {LineStep::Command, text}; }
LineStep group(GroupWriter writer) { return {LineStep::Group, "", {}, nullptr, 0, "", "", "", writer}; }

// The condition guards the block as a whole and must be given: writeBlocks calls it without a null
// test, whereas a step may leave its own out. anyFamily serves as the condition that always holds.
struct Block {
    Condition when;
    std::span<const LineStep> steps;
};

// Identity.
const LineStep kIdentity[] = {v("FA", &DS::ParamFA), v("VE", &DS::ParamVE)};
// The reader has SN, PO and VH as Skip, so these lines inform but do not change the image.
const LineStep kIdentityNewer[] = {v("SN", &DS::ParamSN), v("PO", &DS::ParamPO),
                                   v("VH", &DS::ParamVH, newerWithVariantWord)};
const Block kIdentityBlocks[] = {{anyFamily, kIdentity}, {newerGeneration, kIdentityNewer}};

// Family bodies.
const LineStep kPositionerGroup[] = {group(WriteApplicationGroupLines)};
const LineStep kPositionerFamily1[] = {
    v("CA", &DS::ParamCA), v("DR", &DS::ParamDR), v("CH", &DS::ParamCH), v("FJ", &DS::ParamFJ),
    v("BQ", &DS::ParamBQ), v("KG", &DS::ParamKG), v("KA", &DS::ParamKA), v("KB", &DS::ParamKB),
    v("KC", &DS::ParamKC), v("KD", &DS::ParamKD), v("VT", &DS::ParamVT), v("RG", &DS::ParamRG),
    v("TI", &DS::ParamTI), v("EF", &DS::ParamEF), v("MD", &DS::ParamMD), v("RA", &DS::ParamRA),
    v("RR", &DS::ParamRR)};
const LineStep kPositionerType8[] = {
    v("WA", &DS::ParamWA), v("TO", &DS::ParamTO), v("DR", &DS::ParamDR), v("VT", &DS::ParamVT),
    v("RA", &DS::ParamRA), v("RR", &DS::ParamRR), v("BW", &DS::ParamBW), v("MD", &DS::ParamMD),
    v("TM1,", &DS::ParamTM1), v("TM2,", &DS::ParamTM2), v("KG", &DS::ParamKG), v("KD", &DS::ParamKD),
    v("FD", &DS::ParamFD), v("CH", &DS::ParamCH), v("CX", &DS::ParamCX), v("FX", &DS::ParamFX),
    v("MX", &DS::ParamMX, sinCosType8), v("RB", &DS::ParamRB), v("EF", &DS::ParamEF),
    v("BQ", &DS::ParamBQ), v("RG", &DS::ParamRG)};
const Block kPositionerBody[] = {
    {anyFamily, kPositionerGroup}, {family1, kPositionerFamily1}, {notFamily1ButType8, kPositionerType8}};

// RC is written from ParamRX here; the reader puts an RC line back into ParamRX unless the drive
// is of the newer generation.
const LineStep kFamily0[] = {v("IC", &DS::ParamIC), v("RC", &DS::ParamRX)};
const LineStep kFamily0NotType2[] = {v("TR", &DS::ParamTR), v("KF", &DS::ParamKF),
                                     v("VF", &DS::ParamVF, withFeedForward)};
const LineStep kFamily0Application[] = {v("SP", &DS::ParamSP), v("TS", &DS::ParamTS), v("AX", &DS::ParamAX)};
const Block kFamily0Body[] = {
    {anyFamily, kFamily0}, {typeCodeNot2, kFamily0NotType2}, {applicationDrive, kFamily0Application}};

// The comma belongs to an indexed label: the reader takes three characters as the name and begins
// the value at the fifth, so a KZ1 without its comma would lose the first digit.
const LineStep kFamily2[] = {
    v("IZ", &DS::ParamIZ), v("KZ1,", &DS::ParamKZ1), v("KZ2,", &DS::ParamKZ2), v("KY1,", &DS::ParamKY1),
    v("KY2,", &DS::ParamKY2), v("WA", &DS::ParamWA), v("TO", &DS::ParamTO), v("DR", &DS::ParamDR),
    v("VT", &DS::ParamVT)};
const LineStep kFamily2ApplicationOlder[] = {
    v("TM1,", &DS::ParamTM1), v("TM2,", &DS::ParamTM2), v("KA", &DS::ParamKA), v("KB", &DS::ParamKB),
    v("SP", &DS::ParamSP), v("TS", &DS::ParamTS), v("AX", &DS::ParamAX)};
const LineStep kFamily2Newer[] = {
    v("PX", &DS::ParamPX), v("PY", &DS::ParamPY), v("CF", &DS::ParamCF), v("BW", &DS::ParamBW),
    v("RC", &DS::ParamRC), v("RX", &DS::ParamRX), v("MD", &DS::ParamMD), v("TM1,", &DS::ParamTM1),
    v("TM2,", &DS::ParamTM2), v("KA", &DS::ParamKA), v("KB", &DS::ParamKB), v("KC", &DS::ParamKC),
    v("KG", &DS::ParamKG), v("KD", &DS::ParamKD), v("KR", &DS::ParamKR), v("FD", &DS::ParamFD),
    v("CH", &DS::ParamCH), v("SP", &DS::ParamSP), v("TS", &DS::ParamTS), v("AX", &DS::ParamAX),
    v("CX", &DS::ParamCX), v("FX", &DS::ParamFX), v("MX", &DS::ParamMX, sinCosFamily2),
    v("RB", &DS::ParamRB), v("EF", &DS::ParamEF), v("BQ", &DS::ParamBQ), v("TI", &DS::ParamTI),
    v("RG", &DS::ParamRG), v("RF", &DS::ParamRF, resolverFilterFamily2)};
const Block kFamily2Body[] = {
    {anyFamily, kFamily2}, {applicationDriveOlder, kFamily2ApplicationOlder}, {type12Or3, kFamily2Newer}};

const LineStep kFamily1Application[] = {v("SP", &DS::ParamSP), v("AX", &DS::ParamAX), v("MD", &DS::ParamMD)};
const LineStep kFamily1[] = {
    v("CA", &DS::ParamCA), v("RC", &DS::ParamRX), v("DR", &DS::ParamDR), v("CH", &DS::ParamCH),
    v("FJ", &DS::ParamFJ), v("BQ", &DS::ParamBQ), v("KG", &DS::ParamKG), v("KA", &DS::ParamKA),
    v("KB", &DS::ParamKB), v("KD", &DS::ParamKD), v("VT", &DS::ParamVT), v("RG", &DS::ParamRG),
    v("GP", &DS::ParamGP), v("GI", &DS::ParamGI), v("GD", &DS::ParamGD), v("GC", &DS::ParamGC),
    v("KS", &DS::ParamKS), v("KR", &DS::ParamKR), v("RF", &DS::ParamRF), v("TM", &DS::ParamTM),
    v("TB", &DS::ParamTB), v("TI", &DS::ParamTI), v("TS", &DS::ParamTS)};
const Block kFamily1Body[] = {{applicationDrive, kFamily1Application}, {anyFamily, kFamily1}};

// kFamily2Newer holds KC too, so those drives get the line twice; both come from ParamKC, and
// reading the second stores the same value again.
const LineStep kClosingKC[] = {v("KC", &DS::ParamKC)};
const LineStep kClosingRamps[] = {v("RA", &DS::ParamRA), v("RR", &DS::ParamRR)};
const LineStep kClosingFilters[] = {v("TR", &DS::ParamTR), v("KF", &DS::ParamKF), v("VF", &DS::ParamVF)};
const Block kClosingGroup[] = {{anyFamily, kClosingKC}, {notType3Old, kClosingRamps}, {anyFamily, kClosingFilters}};

// The first case that fits chooses the body; the three last ones end with the closing group.
struct BodyCase {
    Condition selects;
    std::span<const Block> blocks;
    bool closingGroup;
};
// The order decides: a positioner may be of family 0, 1 or 2 as well and must be caught before the
// family cases. The last case holds for any drive and has no blocks of its own, so an unknown
// family still gets the closing group.
const BodyCase kBodies[] = {
    {positioner, kPositionerBody, false}, {family0, kFamily0Body, false},
    {family2, kFamily2Body, true},        {family1, kFamily1Body, true},
    {anyFamily, {}, true},
};

// Common to every drive.
const LineStep kCommonTail[] = {
    v("HW", &DS::ParamHW), v("HC", &DS::ParamHC), v("ID", &DS::ParamID), v("ME", &DS::ParamME),
    v("SS", &DS::ParamSS),
    choice(8, "IP", "8", "0"), choice(16, "IV", "1", "0"), choice(256, "CC", "1", "0"),
    bit(4096, "MU"), bit(1024, "MV"), bit(8192, "MW"), bit(2048, "MI"),
    v("NP", &DS::ParamNP), v("PM", &DS::ParamPM), v("CL", &DS::ParamCL), v("AF", &DS::ParamAF),
    v("IF", &DS::ParamIF), v("VB", &DS::ParamVB), v("FC", &DS::ParamFC), v("BP", &DS::ParamBP),
    v("KP", &DS::ParamKP), v("KI", &DS::ParamKI), v("FI", &DS::ParamFI), v("KE", &DS::ParamKE),
    v("KV", &DS::ParamKV), v("IN", &DS::ParamIN), v("IM", &DS::ParamIM),
    v("IR", &DS::ParamIR, separateCurrentLimits),
    v("TL", &DS::ParamTL), v("VL", &DS::ParamVL), v("KM", &DS::ParamKM), v("ET", &DS::ParamET),
    v("BM", &DS::ParamBM), v("IT", &DS::ParamIT), v("ZN", &DS::ParamZN), v("ZP", &DS::ParamZP),
    v("ZW", &DS::ParamZW), v("VI", &DS::ParamVI), v("IC", &DS::ParamIC), v("FR", &DS::ParamFR)};
const Block kTailBlocks[] = {{anyFamily, kCommonTail}};

const LineStep kBusGroup[] = {group(WriteParameterGroupToFile)};
const LineStep kEncoderCommand[] = {command("FE")};
const LineStep kEncoderAndFeedbackCommands[] = {command("FE"), command("WF")};
// These blocks add up instead of excluding each other: a family 0 drive with type code 2 gets the
// bus group and then FE. The reader skips FE and WF.
const Block kEndBlocks[] = {
    {typeCode2, kBusGroup}, {family0, kEncoderCommand}, {newerGeneration, kEncoderAndFeedbackCommands}};

// The positioner application group.
const LineStep kAppFamily2[] = {
    v("IZ", &DS::ParamIZ), v("RF", &DS::ParamRF), v("TI", &DS::ParamTI), v("KA", &DS::ParamKA),
    v("KB", &DS::ParamKB), v("KC", &DS::ParamKC), v("KZ1,", &DS::ParamKZ1), v("KZ2,", &DS::ParamKZ2),
    v("KY1,", &DS::ParamKY1), v("KY2,", &DS::ParamKY2)};
const LineStep kAppCommon[] = {
    v("SP", &DS::ParamSP), v("UN", &DS::ParamUN), v("DY", &DS::ParamDY), v("CF", &DS::ParamCF),
    v("TP", &DS::ParamTP), v("CE", &DS::ParamCE), v("CS", &DS::ParamCS), v("IS", &DS::ParamIS),
    v("OP", &DS::ParamOP), v("OT", &DS::ParamOT), v("DS", &DS::ParamDS), v("DD", &DS::ParamDD),
    v("DA", &DS::ParamDA), v("JS", &DS::ParamJS), v("JA", &DS::ParamJA), v("JD", &DS::ParamJD),
    v("BO", &DS::ParamBO), v("BF", &DS::ParamBF), v("PH", &DS::ParamPH), v("PL", &DS::ParamPL),
    v("FP", &DS::ParamFP), v("FM", &DS::ParamFM), v("PX", &DS::ParamPX), v("GP", &DS::ParamGP),
    v("GI", &DS::ParamGI), v("GD", &DS::ParamGD), v("GC", &DS::ParamGC), v("KS", &DS::ParamKS),
    v("KR", &DS::ParamKR), v("TM", &DS::ParamTM), v("TB", &DS::ParamTB), v("TS", &DS::ParamTS)};
const LineStep kAppRcAndRx[] = {v("RC", &DS::ParamRC), v("RX", &DS::ParamRX)};
const LineStep kAppRcFromRx[] = {v("RC", &DS::ParamRX)};
const LineStep kAppFilters[] = {v("TR", &DS::ParamTR), v("KF", &DS::ParamKF), v("VF", &DS::ParamVF)};
const LineStep kAppVariant[] = {v("AX", &DS::ParamAX), v("FS", &DS::ParamFS), v("PY", &DS::ParamPY)};
const LineStep kAppFT[] = {v("FT", &DS::ParamFT), v("SV", &DS::ParamSV)};
const LineStep kAppSE[] = {v("SE", &DS::ParamSE), v("PI", &DS::ParamPI), v("P1", &DS::ParamP1),
                           v("P2", &DS::ParamP2)};
// type8 and notType8 are opposites, so exactly one form of RC is written. FT and SV are left out
// on type 8 drives, while SE, PI, P1 and P2 depend on the firmware version alone.
const Block kApplicationGroup[] = {
    {family2, kAppFamily2}, {anyFamily, kAppCommon},       {type8, kAppRcAndRx},
    {notType8, kAppRcFromRx}, {anyFamily, kAppFilters},    {variant5Or7, kAppVariant},
    {withSequencePulseWordsNotType8, kAppFT}, {withSequencePulseWords, kAppSE}};

void writeStep(AtomicTextWriter &stream, const LineStep &step)
{
    DS &s = drive();
    if (step.when && !step.when(s))
        return;
    const QString label = QLatin1String(step.label);
    switch (step.kind) {
    case LineStep::Value:
        // visit passes the member pointer in its own type, so WriteHexLine gets a 16-bit or a
        // 32-bit value as the cell is declared, and a negative 16-bit cell can be written as four
        // digits such as FFFF.
        std::visit([&](auto member) { WriteHexLine(stream, label, s.*member); }, step.field);
        break;
    case LineStep::StatusChoice:
        WriteStatusChoiceLine(stream, step.mask, label, QLatin1String(step.argumentIfSet),
                              QLatin1String(step.mnemonicIfClear), QLatin1String(step.argumentIfClear));
        break;
    case LineStep::StatusBit:
        WriteStatusBitLine(stream, step.mask, label);
        break;
    case LineStep::Command:
        WriteParameterFileLine(stream, label);
        break;
    case LineStep::Group:
        step.group(stream);
        break;
    }
}

void writeBlocks(AtomicTextWriter &stream, std::span<const Block> blocks)
{
    for (const Block &block : blocks) {
        if (!block.when(drive()))
            continue;
        for (const LineStep &step : block.steps)
            writeStep(stream, step);
    }
}

// ---- the reader ------------------------------------------------------------------------------

enum class Reading {
    Wide,         // the 32-bit value into a 32-bit cell
    Narrow,       // the short reading into a 16-bit cell
    NarrowWidened,// the short reading into a 32-bit cell (KS)
    StatusWord,   // SS
    RampOrRatio,  // RC: ParamRX, or ParamRC on the newer drives
    CurrentLoop,  // IZ
    Filter,       // TR, KF, VF: their cell unless the rule hands them on
    Skip,         // command and identity lines
};

// The kind and the field have to agree: Narrow needs a Field16, and Wide, NarrowWidened and Filter
// need a Field32, since std::get throws on the wrong alternative. StatusWord and RampOrRatio leave
// the field empty, their cell being chosen when the line is read.
struct ReadEntry {
    Reading how;
    Field field{};
    Condition ownCell = nullptr;   // Filter: true when the image cell takes the value
};

// False only for family 0 with type code 2, for which kFamily0Body writes no TR and KF lines
// either; their values go to StoreSecondaryParameter.
bool filterCellTakes(const DS &s) { return s.ParamFA != 0 || s.DriveTypeCode != 2; }
// Family 0 needs the feed-forward firmware as well, the same test that guards the VF line in
// kFamily0NotType2.
bool feedForwardCellTakes(const DS &s)
{
    return s.ParamFA != 0 || (s.DriveTypeCode != 2 && s.FirmwareVersion >= Firmware::kFirmwareFeedForwardWord);
}

// Built on the first call and shared afterwards. Each call returns the same table, so an iterator
// from one call can be compared with the end from another, as ApplyParameterLine does.
const QHash<QString, ReadEntry> &readTable()
{
    static const QHash<QString, ReadEntry> table = [] {
        QHash<QString, ReadEntry> t;
        const std::pair<const char *, Field32> wide[] = {
            {"VE", &DS::ParamVE}, {"FA", &DS::ParamFA}, {"HW", &DS::ParamHW}, {"CA", &DS::ParamCA},
            {"ID", &DS::ParamID}, {"ME", &DS::ParamME}, {"NP", &DS::ParamNP}, {"PM", &DS::ParamPM},
            {"AF", &DS::ParamAF}, {"CL", &DS::ParamCL}, {"CH", &DS::ParamCH}, {"CF", &DS::ParamCF},
            {"RB", &DS::ParamRB}, {"CX", &DS::ParamCX}, {"FX", &DS::ParamFX}, {"MX", &DS::ParamMX},
            {"BP", &DS::ParamBP}, {"FI", &DS::ParamFI}, {"FR", &DS::ParamFR}, {"FD", &DS::ParamFD},
            {"FJ", &DS::ParamFJ}, {"IC", &DS::ParamIC}, {"RA", &DS::ParamRA}, {"RR", &DS::ParamRR},
            {"BQ", &DS::ParamBQ}, {"KG", &DS::ParamKG}, {"KM", &DS::ParamKM}, {"KP", &DS::ParamKP},
            {"KI", &DS::ParamKI}, {"KE", &DS::ParamKE}, {"KV", &DS::ParamKV}, {"KA", &DS::ParamKA},
            {"KB", &DS::ParamKB}, {"KC", &DS::ParamKC}, {"KD", &DS::ParamKD}, {"FC", &DS::ParamFC},
            {"TL", &DS::ParamTL}, {"VT", &DS::ParamVT}, {"RX", &DS::ParamRX}, {"DR", &DS::ParamDR},
            {"ZN", &DS::ParamZN}, {"ZP", &DS::ParamZP}, {"ZW", &DS::ParamZW}, {"ET", &DS::ParamET},
            {"EF", &DS::ParamEF}, {"MD", &DS::ParamMD}, {"BM", &DS::ParamBM}, {"IT", &DS::ParamIT},
            {"RG", &DS::ParamRG}, {"GP", &DS::ParamGP}, {"GI", &DS::ParamGI}, {"GD", &DS::ParamGD},
            {"GC", &DS::ParamGC}, {"KR", &DS::ParamKR}, {"RF", &DS::ParamRF}, {"TI", &DS::ParamTI},
            {"UV", &DS::ParamUV}, {"KZ1", &DS::ParamKZ1}, {"KZ2", &DS::ParamKZ2}, {"KY1", &DS::ParamKY1},
            {"KY2", &DS::ParamKY2}, {"TO", &DS::ParamTO}, {"HC", &DS::ParamHC}, {"TM1", &DS::ParamTM1},
            {"TM2", &DS::ParamTM2}, {"SP", &DS::ParamSP}, {"BW", &DS::ParamBW}, {"PX", &DS::ParamPX}};
        for (const auto &[name, field] : wide)
            t.insert(QLatin1String(name), {Reading::Wide, field});
        // PY and IF are read like the other 16-bit cells, so that the four-digit two's
        // complement the writer gives a negative value ("PYFFFF") loads back.
        const std::pair<const char *, Field16> narrow[] = {
            {"VB", &DS::ParamVB}, {"IM", &DS::ParamIM}, {"IR", &DS::ParamIR}, {"IN", &DS::ParamIN},
            {"VL", &DS::ParamVL}, {"VI", &DS::ParamVI}, {"TM", &DS::ParamTM}, {"TB", &DS::ParamTB},
            {"TS", &DS::ParamTS}, {"WA", &DS::ParamWA}, {"LO", &DS::ParamLO}, {"PY", &DS::ParamPY},
            {"IF", &DS::ParamIF}};
        for (const auto &[name, field] : narrow)
            t.insert(QLatin1String(name), {Reading::Narrow, field});
        // The cell has 32 bits but the line is read as a short value: KSFFFF gives -1, where a
        // wide reading would give 65535.
        t.insert(QStringLiteral("KS"), {Reading::NarrowWidened, &DS::ParamKS});
        t.insert(QStringLiteral("SS"), {Reading::StatusWord});
        t.insert(QStringLiteral("RC"), {Reading::RampOrRatio});
        t.insert(QStringLiteral("IZ"), {Reading::CurrentLoop, &DS::ParamIZ});
        t.insert(QStringLiteral("TR"), {Reading::Filter, &DS::ParamTR, filterCellTakes});
        t.insert(QStringLiteral("KF"), {Reading::Filter, &DS::ParamKF, filterCellTakes});
        t.insert(QStringLiteral("VF"), {Reading::Filter, &DS::ParamVF, feedForwardCellTakes});
        // MU, MV, MW, MI, IP, IV and CC are drawn from the status word, which the SS line already
        // carries whole.
        for (const char *name : {"MU", "MV", "MW", "MI", "IP", "IV", "CC", "FE", "WF", "SN", "PO", "VH"})
            t.insert(QLatin1String(name), {Reading::Skip});
        return t;
    }();
    return table;
}

} // namespace

// Collects hex digits of either case, skips spaces and stops at the first other character: "1F
// 2x9" gives 0x1F2 with a count of 3. Text without digits gives 0 with a count of 0 and is no
// failure. Leading zeros are counted, which matters to shortValue.
HexDigits readHexDigits(QStringView text)
{
    HexDigits d;
    for (QChar c : text) {
        if (c == QLatin1Char(' '))
            continue;
        int digit;
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digit = c.unicode() - '0';
        else if (c >= QLatin1Char('A') && c <= QLatin1Char('F'))
            digit = c.unicode() - 'A' + 10;
        else if (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
            digit = c.unicode() - 'a' + 10;
        else
            break;
        ++d.count;
        d.low32 = (d.low32 << 4) | quint32(digit);
        // The value stops growing once it has passed 32 bits, so the 64-bit sum cannot overflow
        // however long the text is. Nine digits with a leading zero still fit: the size of the
        // number counts, not its length.
        if (!d.beyond32Bits) {
            d.value = d.value * 16 + quint64(digit);
            if (d.value > 0xFFFFFFFFull)
                d.beyond32Bits = true;
        }
    }
    return d;
}

namespace {

// Reinterprets the 32 bits as signed, so FFFFFFFF becomes -1. Callers have to turn away values
// beyond 32 bits first, or the upper part would be cut off.
qint32 wideValue(const HexDigits &d) { return static_cast<qint32>(static_cast<quint32>(d.value)); }

// Four digits or fewer: a 16-bit two's complement number; more: the 32-bit value.
qint32 shortValue(const HexDigits &d)
{
    // FFFE gives -2, while 0FFFE, with five digits, gives 65534.
    if (d.count <= 4)
        return static_cast<qint16>(static_cast<quint16>(d.value));
    return wideValue(d);
}

// Records the refusal in the image as well as returning it, so that the reason outlives the call:
// 1 here, 2 in notTaken.
ParamStoreResult outOfRange()
{
    drive().ParamFileStatus = 1;
    return ParamStoreResult::OutOfRange;
}

ParamStoreResult notTaken()
{
    drive().ParamFileStatus = 2;
    return ParamStoreResult::NotTaken;
}

bool fits16(qint32 value) { return value >= -32768 && value <= 32767; }

} // namespace

// ---- writing ---------------------------------------------------------------------------------

QString ParameterFileDateText(const QDateTime &when)
{
    const QLocale locale = QLocale::system();
    return locale.toString(when.date(), QLocale::ShortFormat) + QLatin1Char(' ')
        + when.time().toString(QStringLiteral("HH:mm:ss"));
}

// Writes five lines that begin with a semicolon, which IsParameterLine passes over when the file
// is read. False means that the stream is not open or that it reports an error after the writes.
bool WriteParameterFileHeader(AtomicTextWriter &stream, const ParameterFileHeader &header)
{
    const DS &s = drive();
    static const QHash<qint32, QString> optionTexts = {
        {2, QStringLiteral(", Option h")},   {3, QStringLiteral(", Option k")},
        {4, QStringLiteral(", Option JNA")}, {5, QStringLiteral(", Option g")},
        {6, QStringLiteral(", Option i")},   {7, QStringLiteral(", Option j")},
        {14, QStringLiteral(", Option e")},  {15, QStringLiteral(", Option f")},
    };
    QString driveLine = QStringLiteral(";Drive ") + header.driveId;
    // A type code missing from the map gives an empty text, which also decides below whether
    // QH1-19 needs its own ", Option": code 3 with option number 19 ends in ", Option k QH1-19".
    const QString option = optionTexts.value(s.DriveTypeCode);
    driveLine += option;
    if (s.PositionerOptionNumber == 19)
        driveLine += option.isEmpty() ? QStringLiteral(", Option QH1-19") : QStringLiteral(" QH1-19");

    // The motor is named only when the low 14 bits of ParamID are not 0: 0x4000 leaves 0 and gives
    // the brushless line.
    const QString lines[] = {
        QStringLiteral(";Tormeda Parameters File created on ") + header.createdOn,
        QStringLiteral(";Tormeda Version 5.4"),
        driveLine,
        QStringLiteral(";Software Version ") + header.softwareVersion,
        (s.ParamID & 0x3FFF) != 0 ? QStringLiteral(";Motor ") + header.motorId : QStringLiteral(";Brushless Motor"),
    };
    if (!stream.isOpen())
        return false;
    for (const QString &line : lines)
        stream.writeLine(line);
    return stream.errorString().isEmpty();
}

void WriteParameterLines(AtomicTextWriter &stream)
{
    // Comes before the first condition is tested, since the tables choose their lines by the image
    // as this call leaves it.
    ReadDriveIdentity();
    writeBlocks(stream, kIdentityBlocks);
    for (const BodyCase &body : kBodies) {
        if (!body.selects(drive()))
            continue;
        writeBlocks(stream, body.blocks);
        if (body.closingGroup)
            writeBlocks(stream, kClosingGroup);
        break;
    }
    writeBlocks(stream, kTailBlocks);
    writeBlocks(stream, kEndBlocks);
}

void WriteApplicationGroupLines(AtomicTextWriter &stream) { writeBlocks(stream, kApplicationGroup); }

// The mask is widened with its sign, so a mask with bit 15 would also match the upper half of
// ParamSS; the masks in the tables go no higher than 8192.
void WriteStatusChoiceLine(AtomicTextWriter &stream, qint16 mask, const QString &mnemonicIfSet,
                           const QString &argumentIfSet, const QString &mnemonicIfClear,
                           const QString &argumentIfClear)
{
    if ((qint32(mask) & drive().ParamSS) != 0)
        WriteParameterFileLine(stream, mnemonicIfSet + argumentIfSet);
    else
        WriteParameterFileLine(stream, mnemonicIfClear + argumentIfClear);
}

void WriteStatusBitLine(AtomicTextWriter &stream, qint16 mask, const QString &mnemonic)
{
    if ((qint32(mask) & drive().ParamSS) != 0)
        WriteParameterFileLine(stream, mnemonic);
}

// Goes by LoadedFileSS, the status word a file brought in, not by ParamSS, which keeps describing
// the connected drive. The file's SS line therefore has to be applied before these commands are
// sent.
void SendStatusChoiceCommand(qint16 mask, const QString &mnemonicIfSet, const QString &argumentIfSet,
                             const QString &mnemonicIfClear, const QString &argumentIfClear)
{
    if ((qint32(mask) & drive().LoadedFileSS) != 0)
        SendDriveCommandIfStopped(mnemonicIfSet, argumentIfSet);
    else
        SendDriveCommandIfStopped(mnemonicIfClear, argumentIfClear);
}

void SendStatusBitCommand(qint16 mask, const QString &mnemonic)
{
    if ((qint32(mask) & drive().LoadedFileSS) != 0)
        SendDriveCommandIfStopped(mnemonic, QString());
}

// ---- reading ---------------------------------------------------------------------------------

ParamStoreResult ApplyParameterLine(const QString &line)
{
    if (line.size() < 2)
        return notTaken();

    // Name and value text.
    const QStringView text(line);
    const QStringView firstTwo = text.left(2);
    QString name;
    QStringView valueText;
    // KY and KZ names always take three characters, TM only when a comma follows the index:
    // "TM1,0020" is TM1 with 0020, "TM0020" is TM with 0020. The length is tested before at(3),
    // which needs four characters.
    if (firstTwo == QLatin1String("KY") || firstTwo == QLatin1String("KZ")
        || (firstTwo == QLatin1String("TM") && line.size() >= 4 && line.at(3) == QLatin1Char(','))) {
        name = text.left(3).toString();
        // A line with nothing after the comma, such as "KZ1,", gives an empty text, which reads as
        // 0.
        valueText = text.size() > 4 ? text.mid(4) : QStringView();
    } else {
        name = firstTwo.toString();
        valueText = text.mid(2);
    }

    const auto found = readTable().constFind(name);
    // Skipped names leave before their text is read, so an argument that is no hex number or is
    // longer than 32 bits does not count as a refusal.
    if (found != readTable().cend() && found->how == Reading::Skip)
        return ParamStoreResult::Skipped;

    const HexDigits digits = readHexDigits(valueText);
    if (digits.beyond32Bits)
        return outOfRange();
    const qint32 value = wideValue(digits);

    DS &s = drive();
    if (found == readTable().cend()) {
        // The line is shown in the terminal whatever the result is, so a name the table lacks can
        // be seen there even when it was stored.
        const ParamStoreResult result = StoreSecondaryParameter(name, value);
        linkUi().appendTerminalText(line + QLatin1Char('\n'));
        return result;
    }

    const ReadEntry &entry = *found;
    switch (entry.how) {
    case Reading::Wide:
        s.*std::get<Field32>(entry.field) = value;
        return ParamStoreResult::Stored;
    case Reading::Narrow: {
        const qint32 narrow = shortValue(digits);
        // Only texts of five digits or more can fail here, since shorter ones are already cut to
        // 16 bits with their sign.
        if (!fits16(narrow))
            return outOfRange();
        s.*std::get<Field16>(entry.field) = static_cast<qint16>(narrow);
        return ParamStoreResult::Stored;
    }
    case Reading::NarrowWidened:
        s.*std::get<Field32>(entry.field) = shortValue(digits);
        return ParamStoreResult::Stored;
    case Reading::StatusWord:
        // A file never changes the status word of a connected drive's image.
        (s.OfflineMode ? s.ParamSS : s.LoadedFileSS) = value;
        return ParamStoreResult::Stored;
    // The cell is picked by the generation flags in the image, so these have to describe the
    // file's drive before the line is applied.
    case Reading::RampOrRatio:
        (newerGeneration(s) ? s.ParamRC : s.ParamRX) = value;
        return ParamStoreResult::Stored;
    case Reading::CurrentLoop:
        s.ParamIZ = value;
        s.FileIZLoaded = true;
        return ParamStoreResult::Stored;
    case Reading::Filter:
        // The value goes on under its own name. VF on a family 0 drive with type code 3 and older
        // firmware finds no taker there and ends as NotTaken; with type code 2 it reaches
        // StoreParameterFromFile.
        if (!entry.ownCell(s))
            return StoreSecondaryParameter(name, value);
        s.*std::get<Field32>(entry.field) = value;
        return ParamStoreResult::Stored;
    case Reading::Skip:
        break;
    }
    return ParamStoreResult::Skipped;
}

// Tries the application words first and the type code 2 store second. Only NotTaken leads on: a
// value refused as out of range has found its cell, and the other store must not take it.
ParamStoreResult StoreSecondaryParameter(const QString &mnemonic, qint32 value)
{
    const ParamStoreResult result = StoreApplicationParameter(mnemonic, value);
    if (result != ParamStoreResult::NotTaken)
        return result;
    if (drive().DriveTypeCode == 2)
        return StoreParameterFromFile(mnemonic, value);
    return result;
}

ParamStoreResult StoreApplicationParameter(const QString &mnemonic, qint32 value)
{
    static const QHash<QString, Field32> wide = [] {
        QHash<QString, Field32> t;
        const std::pair<const char *, Field32> cells[] = {
            {"UN", &DS::ParamUN}, {"DY", &DS::ParamDY}, {"CF", &DS::ParamCF}, {"TP", &DS::ParamTP},
            {"CE", &DS::ParamCE}, {"CS", &DS::ParamCS}, {"IS", &DS::ParamIS}, {"OP", &DS::ParamOP},
            {"OT", &DS::ParamOT}, {"DS", &DS::ParamDS}, {"DD", &DS::ParamDD}, {"DA", &DS::ParamDA},
            {"JS", &DS::ParamJS}, {"JA", &DS::ParamJA}, {"JD", &DS::ParamJD}, {"BO", &DS::ParamBO},
            {"BF", &DS::ParamBF}, {"PH", &DS::ParamPH}, {"PL", &DS::ParamPL}, {"FP", &DS::ParamFP},
            {"FM", &DS::ParamFM}, {"AX", &DS::ParamAX}, {"PX", &DS::ParamPX}, {"FT", &DS::ParamFT},
            {"SV", &DS::ParamSV}, {"SE", &DS::ParamSE}, {"PI", &DS::ParamPI}, {"P1", &DS::ParamP1},
            {"P2", &DS::ParamP2}, {"FS", &DS::ParamFS}};
        for (const auto &[name, field] : cells)
            t.insert(QLatin1String(name), field);
        return t;
    }();
    DS &s = drive();
    // PY stands apart because its cell has 16 bits. The value is expected with its sign already
    // extended: -1 is stored, 65535 is refused. Lines from ApplyParameterLine do not come this
    // far, as the read table has PY.
    if (mnemonic == QLatin1String("PY")) {
        if (!fits16(value))
            return outOfRange();
        s.ParamPY = static_cast<qint16>(value);
        return ParamStoreResult::Stored;
    }
    const auto found = wide.constFind(mnemonic);
    if (found == wide.cend())
        return notTaken();
    s.**found = value;
    return ParamStoreResult::Stored;
}

// Gives the file's lines without their line ends: "FA0001\r\nVE0010\r\n" splits into three pieces,
// of which the empty last one is dropped. An empty file succeeds with an empty list. On failure
// *lines stays untouched, and a null pointer merely tests whether the file can be read.
bool ReadParameterFileLines(const QString &path, QStringList *lines)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    QStringList result = decodeWindows1252(bytes).split(QLatin1Char('\n'));
    if (!result.isEmpty() && result.last().isEmpty())
        result.removeLast();
    for (QString &l : result) {
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    }
    if (lines)
        *lines = result;
    return true;
}

bool IsParameterLine(const QString &line)
{
    return !line.isEmpty() && !line.startsWith(QLatin1Char(';'));
}

// Lines are applied in file order, which counts: the FA line stores ParamFA, and the rules for
// later TR, KF and VF lines test it. A refused line is counted and the rest still applied, so a
// result above 0 means an image filled in part. Skipped lines are not counted.
int ApplyParameterLines(const QStringList &lines)
{
    int refused = 0;
    for (const QString &line : lines) {
        if (!IsParameterLine(line))
            continue;
        const ParamStoreResult r = ApplyParameterLine(line);
        if (r == ParamStoreResult::NotTaken || r == ParamStoreResult::OutOfRange)
            ++refused;
    }
    return refused;
}

// Built once, so the returned reference stays valid. The size is part of the type: a new pair
// needs the 13 raised here and in the declaration, and a size larger than the list would leave
// empty entries at its end.
const std::array<OfflineParameterSet, 13> &offlineParameterSets()
{
    static const std::array<OfflineParameterSet, 13> sets = {{
        {"WY1-a", "SimulWY1a.par"},
        {"WY1-k", "SimulWY1k.par"},
        {"WY1-pm", "SimulWY1pm.par"},
        {"WY1-dn", "SimulWY1dn.par"},
        {"JN1-a", "SimulJN1a.par"},
        {"JN1-h", "SimulJN1h.par"},
        {"JN1-m", "SimulJN1m.par"},
        {"JN1-p", "SimulJN1p.par"},
        {"JN1-k", "SimulJN1k.par"},
        {"JN2-a", "SimulJN2ttl.par"},
        {"JN2-m", "SimulJN2m.par"},
        {"JN2-k", "SimulJN2k.par"},
        {"JN2-p", "SimulJN2p.par"},
    }};
    return sets;
}

} // namespace quorra
