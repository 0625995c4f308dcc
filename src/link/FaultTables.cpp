/*
 * Builds the list of fault causes that fits the connected drive and tests its entries against a
 * fault word. BuildFaultTables refreshes the identity, reads the few parameters that matter,
 * copies them into a FaultTableInputs and replaces the shared tables with the result of
 * MakeFaultTables. That last function works on its inputs alone, so a table can be built without a
 * drive. Masks and texts are two parallel lists joined by index, and both family builders fill
 * them through append. FaultEntryMatches then decides for one mask whether a fault word contains
 * that cause.
 */
#include "link/FaultTables.h"

#include "link/CommandLayer.h"
#include "link/DriveIdentity.h"
#include "link/DriveState.h"

#include <array>
#include "FirmwareVersions.h"

namespace quorra {

namespace {

// ---- families 0 and 1 (and every code other than 2): 13 entries, one mask list ----------

constexpr std::array<qint32, 13> kSmallMasks = {
    0x1, 0x8, 0x2, 0x20, 0x4, 0x400, 0x200, 0x1000, 0x800, 0x2000, 0x10, 0x80, 0x40,
};

// Family 0 and any unknown code.
constexpr std::array<const char *, 13> kTextsFamily0 = {
    "LOW SPEED",
    "FOLLOWING",
    "I2t",
    "BUS ERROR",
    "RDC",
    "RESOLVER",
    "POWER STAGE",
    "AMPLIFIER THERMAL SENSOR",
    "POWER UNDERVOLTAGE",
    "MOTOR THERMAL SENSOR",
    "EEPROM",
    "BUSY",
    "ABSOLUTE",
};

// Family 1; entry 3 depends on the drive type (see below).
constexpr std::array<const char *, 13> kTextsFamily1 = {
    "LOW SPEED",
    "FOLLOWING",
    "I2t",
    nullptr,
    "Counting",
    "ENCODER",
    "POWER STAGE",
    "AMPLIFIER THERMAL SENSOR",
    "POWER UNDERVOLTAGE",
    "MOTOR THERMAL SENSOR",
    "EEPROM",
    "BUSY",
    "Hall Effect Sensor / SinCos Commutation Channels",
};
// Index of the nullptr in kTextsFamily1, whose text smallTable chooses by drive type. It has to
// move with that row, or the row gets no text and another one loses its own.
constexpr int kFamily1BusEntry = 3;

// ---- family 2: 18 common entries, then a tail of 16 by drive kind and feedback ----------

struct Entry {
    qint32 mask;
    const char *text;   // nullptr: filled by the feedback rule
};

// These three indexes point at rows of kFamily2Head that family2Table fills in or changes.
// Inserting or moving a row above them means adjusting them too.
constexpr int kFeedbackCircuitEntry = 4;
constexpr int kFeedbackSensorEntry = 5;
constexpr int kOvercurrentEntry = 12;
constexpr qint32 kOvercurrentMask = qint32(0x80000000u);
// Application drives report overcurrent in bit 15. Their tail lists therefore leave out b(15) and
// carry b(31), while the other kinds have b(15) and no b(31).
constexpr qint32 kOvercurrentMaskApplication = 0x8000;

// Bits 16 to 18 form a code, not separate flags: 0x50000 is one cause of its own and does not mean
// 0x40000 together with 0x10000. FaultEntryMatches compares these rows as whole values.
constexpr std::array<Entry, 18> kFamily2Head = {{
    {0x1, "LOW SPEED"},
    {0x8, "FOLLOWING"},
    {0x2, "I2t"},
    {0x20, "BUS ERROR"},
    {0x4, nullptr},
    {0x400, nullptr},
    {0x20000, "POWER STAGE : Overvoltage"},
    {0x40000, "POWER STAGE : Short Circuit, Short to Ground"},
    {0x50000, "POWER STAGE : System Braking Resistor"},
    {0x60000, "POWER STAGE : Fan System"},
    {0x70000, "POWER STAGE : Brake Motor"},
    {0x80000, "POWER STAGE : IGBT Module"},
    {kOvercurrentMask, "POWER STAGE : Overcurrent"},
    {0x200, "POWER STAGE"},
    {0x1000, "+24V Range"},
    {0x800, "POWER UNDERVOLTAGE"},
    {0x2000, "MOTOR THERMAL SENSOR"},
    {0x10, "EEPROM"},
}};

enum class Tail : quint8 { ABS, LIM, B400, BOFS, BUSY, HALL, SEC, Bit };

// A list with fewer than 16 items still compiles: the missing ones become zero, which is
// Tail::ABS, and would add surplus "ABSOLUTE" rows.
struct TailItem {
    Tail kind;
    int bit = 0;   // for Tail::Bit
};

constexpr TailItem ABS{Tail::ABS};
constexpr TailItem LIM{Tail::LIM};
constexpr TailItem B400{Tail::B400};
constexpr TailItem BOFS{Tail::BOFS};
constexpr TailItem BUSY{Tail::BUSY};
constexpr TailItem HALL{Tail::HALL};
constexpr TailItem SEC{Tail::SEC};
constexpr TailItem b(int n) { return {Tail::Bit, n}; }

using TailList = std::array<TailItem, 16>;

// Positioners (flag: Family2Type8).
constexpr TailList kPositionerEncoder = {B400, BOFS, BUSY, ABS, HALL, SEC, b(15), b(20),
                                         b(21), b(22), b(23), b(26), b(27), b(28), b(29), b(30)};
// Without an encoder, bit 25 gets the general text b(25) in place of HALL, whose mask 0x2000000 is
// the same bit. A list must hold only one of the two.
constexpr TailList kPositionerNoEncoder = {B400, BOFS, BUSY, ABS, SEC, b(15), b(20), b(21),
                                           b(22), b(23), b(25), b(26), b(27), b(28), b(29), b(30)};
// The Old lists also swap SEC for b(24), since 0x1000000 is bit 24.
constexpr TailList kPositionerOld = {B400, BOFS, BUSY, ABS, b(15), b(20), b(21), b(22),
                                     b(23), b(24), b(25), b(26), b(27), b(28), b(29), b(30)};

// Application drives (flag: Family2Type3).
constexpr TailList kApplicationEncoder = {LIM, B400, BOFS, BUSY, HALL, SEC, b(20), b(21),
                                          b(22), b(23), b(26), b(27), b(28), b(29), b(30), b(31)};
constexpr TailList kApplicationNoEncoder = {LIM, B400, BOFS, BUSY, SEC, b(20), b(21), b(22),
                                            b(23), b(25), b(26), b(27), b(28), b(29), b(30), b(31)};
constexpr TailList kApplicationOld = {LIM, B400, BOFS, BUSY, b(20), b(21), b(22), b(23),
                                      b(24), b(25), b(26), b(27), b(28), b(29), b(30), b(31)};

// Every other family-2 drive (flag: Family2Type12).
constexpr TailList kOtherEncoder = {ABS, HALL, B400, BOFS, BUSY, SEC, b(15), b(20),
                                    b(21), b(22), b(23), b(26), b(27), b(28), b(29), b(30)};
constexpr TailList kOtherNoEncoder = {ABS, B400, BOFS, BUSY, SEC, b(15), b(20), b(21),
                                      b(22), b(23), b(25), b(26), b(27), b(28), b(29), b(30)};
constexpr TailList kOtherOld = {ABS, B400, BOFS, BUSY, b(15), b(20), b(21), b(22),
                                b(23), b(24), b(25), b(26), b(27), b(28), b(29), b(30)};

// Adding to both lists here keeps index i of one paired with index i of the other.
void append(FaultTablesData &t, qint32 mask, const QString &text)
{
    t.FaultMasks.append(mask);
    t.FaultTexts.append(text);
}

void appendTail(FaultTablesData &t, const TailItem &item)
{
    switch (item.kind) {
    case Tail::ABS: append(t, 0x40, QStringLiteral("ABSOLUTE")); break;
    case Tail::LIM: append(t, 0x40, QStringLiteral("LIMIT POSITION")); break;
    case Tail::B400: append(t, 0x4000, QStringLiteral("BUSY : 400V INIT")); break;
    case Tail::BOFS: append(t, 0x100, QStringLiteral("BUSY : CURRENT OFFSET")); break;
    case Tail::BUSY: append(t, 0x80, QStringLiteral("BUSY")); break;
    case Tail::HALL: append(t, 0x2000000, QStringLiteral("HALL EFFECT SENSOR / COM. CHANNEL")); break;
    case Tail::SEC: append(t, 0x1000000, QStringLiteral("SECOND SENSOR")); break;
    case Tail::Bit:
        // The shift is done unsigned because bit 31 does not fit a positive qint32; b(31) gives
        // the mask 0x80000000.
        append(t, qint32(quint32(1) << item.bit),
               QStringLiteral("Drive is faulty (bit %1)").arg(item.bit));
        break;
    }
}

// Every family code other than 1 gets the family 0 texts; the masks are the same for both.
FaultTablesData smallTable(const FaultTableInputs &in)
{
    const bool family1 = in.ParamFA == 1;
    FaultTablesData t;
    for (size_t i = 0; i < kSmallMasks.size(); ++i) {
        QString text;
        if (!family1)
            text = QString::fromLatin1(kTextsFamily0[i]);
        else if (int(i) == kFamily1BusEntry)
            text = in.DriveTypeIs3 ? QStringLiteral("Bus error") : QStringLiteral("Analog Digital Converter");
        else
            text = QString::fromLatin1(kTextsFamily1[i]);
        append(t, kSmallMasks[i], text);
    }
    return t;
}

// Gives 34 rows: the 18 common ones, then a tail of 16. The positioner test comes first, so a
// positioner that also has DriveTypeIs3 set counts as a positioner.
FaultTablesData family2Table(const FaultTableInputs &in)
{
    enum class Kind { Positioner, Application, Other };
    const Kind kind = in.DriveIsPositioner ? Kind::Positioner
                      : in.DriveTypeIs3    ? Kind::Application
                                           : Kind::Other;
    const bool flag = kind == Kind::Positioner    ? in.Family2Type8
                      : kind == Kind::Application ? in.Family2Type3
                                                  : in.Family2Type12;
    // FB counts only when the flag of this drive kind is set. Otherwise its value may not have
    // been read from this drive, and the Old tail applies.
    const bool encoder = flag && in.ParamFB != 0;

    QString circuit = QStringLiteral("RDC");
    QString sensor = QStringLiteral("RESOLVER");
    if (encoder) {
        circuit = QStringLiteral("Counting");
        sensor = QStringLiteral("ENCODER");
    } else if (flag && in.ParamMT == 1) {
        // SinCos tracks change the sensor name only; the circuit stays "RDC" and the tail is the
        // one without encoder.
        sensor = QStringLiteral("SINCOS TRACKS");
    }

    FaultTablesData t;
    for (size_t i = 0; i < kFamily2Head.size(); ++i) {
        const Entry &e = kFamily2Head[i];
        qint32 mask = e.mask;
        if (int(i) == kOvercurrentEntry && kind == Kind::Application)
            mask = kOvercurrentMaskApplication;
        QString text;
        if (int(i) == kFeedbackCircuitEntry)
            text = circuit;
        else if (int(i) == kFeedbackSensorEntry)
            text = sensor;
        else
            text = QString::fromLatin1(e.text);
        append(t, mask, text);
    }

    const TailList *tail = nullptr;
    switch (kind) {
    case Kind::Positioner:
        tail = !flag ? &kPositionerOld : encoder ? &kPositionerEncoder : &kPositionerNoEncoder;
        break;
    case Kind::Application:
        tail = !flag ? &kApplicationOld : encoder ? &kApplicationEncoder : &kApplicationNoEncoder;
        break;
    case Kind::Other:
        tail = !flag ? &kOtherOld : encoder ? &kOtherEncoder : &kOtherNoEncoder;
        break;
    }
    for (const TailItem &item : *tail)
        appendTail(t, item);
    return t;
}

} // namespace

// Built on the first call, so it is ready even when used during static initialisation.
FaultTablesData &faultTables()
{
    static FaultTablesData tables;
    return tables;
}

FaultTablesData MakeFaultTables(const FaultTableInputs &in)
{
    if (in.ParamFA == 2)
        return family2Table(in);
    return smallTable(in);
}

FaultTableInputs FaultTableInputsFromDrive()
{
    const DriveState &s = drive();
    FaultTableInputs in;
    in.ParamFA = s.ParamFA;
    in.ParamFB = s.ParamFB;
    in.ParamMT = s.ParamMT;
    in.DriveIsPositioner = s.DriveIsPositioner;
    in.DriveTypeIs3 = s.DriveTypeIs3;
    in.Family2Type12 = s.Family2Type12;
    in.Family2Type3 = s.Family2Type3;
    in.Family2Type8 = s.Family2Type8;
    return in;
}

// Needs the identity flags to be up to date, as they decide what is read. With none of them set it
// stops after FA, because no table then looks at FB or MT.
void ReadFaultTableInputs()
{
    DriveState &s = drive();
    ReadDriveValue(QStringLiteral("FA"), s.ParamFA, 0xFFFF);
    if (!(s.Family2Type12 || s.Family2Type3 || s.Family2Type8))
        return;
    ReadDriveValue(QStringLiteral("FB"), s.ParamFB, 0xFFFF);
    // The first test drops the type nibble and compares the version bits alone, so 0x1234 counts
    // as 0x1230. The Type8 test keeps the nibble and compares the full 0x1234.
    const bool hasSensorType = ((s.Family2Type12 || s.Family2Type3) && (s.ParamVE & 0xFFF0) >= Firmware::kSinCosTracks)
                               || (s.Family2Type8 && (s.ParamVE & 0xFFFF) >= Firmware::kType8SinCosTracks);
    if (hasSensorType)
        ReadDriveValue(QStringLiteral("MT"), s.ParamMT, 0xFFFF);
}

// The identity comes first because ReadFaultTableInputs relies on the flags and VE it sets.
void BuildFaultTables()
{
    ReadDriveIdentity();
    ReadFaultTableInputs();
    // The results of the reads are not tested: a failed read leaves its cell as it was and
    // the table follows what the state holds. Both lists are replaced together.
    faultTables() = MakeFaultTables(FaultTableInputsFromDrive());
}

// Masks must not be 0: a zero mask would match whenever one of the compared fields is clear.
bool FaultEntryMatches(qint32 mask, qint32 faultWord)
{
    // Bit 20 is removed before any comparison. Unsigned values keep bit 31 from acting as a sign.
    const quint32 w = quint32(faultWord) & 0xFFEFFFFFu;
    const quint32 m = quint32(mask);
    // The code in bits 16 to 18 must equal the mask as a whole, while bits 0 to 15 and 21 to 26
    // match singly. For 0x50002 the rows 0x50000 and 0x2 match, but 0x40000 does not, although its
    // bit is set.
    return (w & 0x70000u) == m || (w & 0x80000000u) == m || (w & 0x80000u) == m
           || (m & w & 0x7E0FFFFu) != 0;
}

} // namespace quorra
