/*
 * Checks how fault masks and their texts are chosen for a drive, and which texts a fault word
 * selects. One group of tests passes hand-made inputs to MakeFaultTables and compares the result
 * with expected lines assembled by the helpers. The other group sets values in a simulated drive
 * and in the shared drive image, runs BuildFaultTables, and then looks at the commands sent and
 * the shared tables. Stale or differing values are planted on the two sides, so the resulting
 * texts reveal which side was used. Drive image, link and tables are shared state, so they are set
 * up and cleared around each test.
 */
#include "link/CommandLayer.h"
#include "link/DriveState.h"
#include "link/FaultTables.h"
#include "link/LinkUi.h"
#include "platform/Clock.h"
#include "support/RecordingLinkUi.h"
#include "support/MsgBoxRecorder.h"
#include "sim/DriveSimulator.h"
#include "sim/SimPort.h"
#include "support/SimLinkFixture.h"

#include <QtTest>

using namespace quorra;
using quorra::sim::DriveSimulator;
using quorra::sim::SimPort;

namespace {

// One line per entry, "00004000 BUSY : 400V INIT", so that a comparison shows mask and text
// of the entry that differs.
QStringList listing(const FaultTablesData &t)
{
    QStringList out;
    // The loop runs to the longer of the two lists, so lists of unequal length still give a
    // readable line: a missing mask prints as dashes and a missing text as <missing>.
    const qsizetype n = std::max(t.FaultMasks.size(), t.FaultTexts.size());
    for (qsizetype i = 0; i < n; ++i) {
        // The unsigned cast and the width of 8 give bit 31 as 80000000 and bit 0 as 00000001. Only
        // the mask is put in upper case, since the case of a text is part of what is compared.
        const QString mask = i < t.FaultMasks.size()
                                 ? QStringLiteral("%1").arg(quint32(t.FaultMasks[i]), 8, 16, QLatin1Char('0')).toUpper()
                                 : QStringLiteral("--------");
        const QString text = i < t.FaultTexts.size() ? t.FaultTexts[i] : QStringLiteral("<missing>");
        out << mask + QLatin1Char(' ') + text;
    }
    return out;
}

QString line(quint32 mask, const QString &text)
{
    // Must format exactly as listing() does, because the two results are compared as strings. For
    // example, mask 0x40 with ABSOLUTE gives "00000040 ABSOLUTE".
    return QStringLiteral("%1").arg(mask, 8, 16, QLatin1Char('0')).toUpper() + QLatin1Char(' ') + text;
}

// The short names of the tail entries, written out.
QString tailLine(const QString &token)
{
    // Some names stand for the same mask with another text: ABS and LIM both use 0x40. HALL is bit
    // 25 and SEC is bit 24, so they take the places that b25 and b24 have in other tails.
    static const QHash<QString, QString> named = {
        {QStringLiteral("ABS"), line(0x40, QStringLiteral("ABSOLUTE"))},
        {QStringLiteral("LIM"), line(0x40, QStringLiteral("LIMIT POSITION"))},
        {QStringLiteral("B400"), line(0x4000, QStringLiteral("BUSY : 400V INIT"))},
        {QStringLiteral("BOFS"), line(0x100, QStringLiteral("BUSY : CURRENT OFFSET"))},
        {QStringLiteral("BUSY"), line(0x80, QStringLiteral("BUSY"))},
        {QStringLiteral("HALL"), line(0x2000000, QStringLiteral("HALL EFFECT SENSOR / COM. CHANNEL"))},
        {QStringLiteral("SEC"), line(0x1000000, QStringLiteral("SECOND SENSOR"))},
    };
    // The test is case-sensitive, which keeps BUSY, B400 and BOFS out of this branch. Token b20
    // becomes mask 0x00100000 with the text "Drive is faulty (bit 20)".
    if (token.startsWith(QLatin1Char('b'))) {
        const int bit = token.mid(1).toInt();
        return line(quint32(1) << bit, QStringLiteral("Drive is faulty (bit ") + QString::number(bit) + QLatin1Char(')'));
    }
    // A mistyped token yields a line that no table entry equals, so the comparison fails and shows
    // the token.
    return named.value(token, QStringLiteral("<unknown token ") + token + QLatin1Char('>'));
}

// Other means neither positioner nor type 3. The data tables carry the kind as an int column, and
// the tests cast it back with Kind(), so no metatype has to be declared for it.
enum Kind { Positioner, Application, Other };

QStringList family2Expected(Kind kind, const QString &circuit, const QString &sensor, const QString &tail)
{
    // The head has 18 entries and each tail string in these tests adds 16, which makes the 34
    // entries of a family-2 table. Within the head only the circuit text, the sensor text and the
    // overcurrent mask vary.
    QStringList out = {
        line(0x1, QStringLiteral("LOW SPEED")),
        line(0x8, QStringLiteral("FOLLOWING")),
        line(0x2, QStringLiteral("I2t")),
        line(0x20, QStringLiteral("BUS ERROR")),
        line(0x4, circuit),
        line(0x400, sensor),
        line(0x20000, QStringLiteral("POWER STAGE : Overvoltage")),
        line(0x40000, QStringLiteral("POWER STAGE : Short Circuit, Short to Ground")),
        line(0x50000, QStringLiteral("POWER STAGE : System Braking Resistor")),
        line(0x60000, QStringLiteral("POWER STAGE : Fan System")),
        line(0x70000, QStringLiteral("POWER STAGE : Brake Motor")),
        line(0x80000, QStringLiteral("POWER STAGE : IGBT Module")),
        line(kind == Application ? 0x8000u : 0x80000000u, QStringLiteral("POWER STAGE : Overcurrent")),
        line(0x200, QStringLiteral("POWER STAGE")),
        line(0x1000, QStringLiteral("+24V Range")),
        line(0x800, QStringLiteral("POWER UNDERVOLTAGE")),
        line(0x2000, QStringLiteral("MOTOR THERMAL SENSOR")),
        line(0x10, QStringLiteral("EEPROM")),
    };
    for (const QString &token : tail.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        out << tailLine(token);
    return out;
}

FaultTableInputs family2(Kind kind, bool flag, qint32 fb, qint32 mt)
{
    // The flag reaches only the field that belongs to the kind. family2(Other, true, 1, 1) sets
    // Family2Type12 and leaves the other two flags false, so a test that wants a foreign flag has
    // to set it afterwards.
    FaultTableInputs in;
    in.ParamFA = 2;
    in.ParamFB = fb;
    in.ParamMT = mt;
    in.DriveIsPositioner = kind == Positioner;
    in.DriveTypeIs3 = kind == Application;
    in.Family2Type8 = kind == Positioner && flag;
    in.Family2Type3 = kind == Application && flag;
    in.Family2Type12 = kind == Other && flag;
    return in;
}

// The nine family-2 tables: kind, the kind's flag, encoder ("FB" not 0) or not.
struct Family2Case {
    const char *name;
    Kind kind;
    bool flag;
    bool encoder;
};
// An old drive has one row per kind, because without its flag the feedback value does not change
// the table. That gives three kinds with three rows each.
constexpr Family2Case kFamily2Cases[] = {
    {"positioner, new, encoder", Positioner, true, true},
    {"positioner, new, no encoder", Positioner, true, false},
    {"positioner, old", Positioner, false, false},
    {"application, new, encoder", Application, true, true},
    {"application, new, no encoder", Application, true, false},
    {"application, old", Application, false, false},
    {"other, new, encoder", Other, true, true},
    {"other, new, no encoder", Other, true, false},
    {"other, old", Other, false, false},
};

// Drives the matching tests use, by name.
FaultTableInputs namedDrive(const QString &name)
{
    // The default-constructed inputs stand for family 0, so changing the defaults of
    // FaultTableInputs would change what this name means.
    FaultTableInputs in;
    if (name == QLatin1String("family 0"))
        return in;
    if (name == QLatin1String("family 1")) {
        in.ParamFA = 1;
        return in;
    }
    if (name == QLatin1String("positioner new"))
        return family2(Positioner, true, 0, 0);
    if (name == QLatin1String("positioner new encoder"))
        return family2(Positioner, true, 1, 0);
    if (name == QLatin1String("application new"))
        return family2(Application, true, 0, 0);
    if (name == QLatin1String("other old"))
        return family2(Other, false, 0, 0);
    // qFatal ends the program, so a misspelt name in a data row cannot run on with wrong inputs,
    // and no return value is needed after it.
    qFatal("unknown drive %s", qPrintable(name));
}

} // namespace

// QObject has to be the first base class, as moc requires for a class with several bases.
class TstFaultTables : public QObject, public test::SimLinkFixture {
    Q_OBJECT

    test::RecordingLinkUi *ui = nullptr;

    // The commands of the build from its "FA" read on (the identity reads come before).
    QStringList buildReads() const
    {
        const QStringList all = sim()->commands();
        // The last "FA" is taken, so after two builds only the reads of the second are returned.
        // The result is empty if "FA" was never sent.
        const qsizetype fa = all.lastIndexOf(QStringLiteral("FA"));
        return fa < 0 ? QStringList() : all.mid(fa);
    }

private slots:
    void init()
    {
        ui = new test::RecordingLinkUi;
        setUp(ui);
        // The tables are global and would otherwise carry over from the test before. Emptying them
        // first means that a build which fills nothing fails on the size check.
        faultTables() = FaultTablesData();
    }

    void cleanup()
    {
        faultTables() = FaultTablesData();
        tearDown();
    }

    // ---- the tables as data ------------------------------------------------------------

    void smallTablesHoldTheirTextsInMaskOrder_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<bool>("applicationDrive");
        QTest::addColumn<QStringList>("expected");

        // The order is part of the expectation, and it does not follow the mask values: 0x1 is
        // followed by 0x8 and then 0x2. The listings are compared entry by entry, so moving an
        // entry fails the test.
        const QStringList family0 = {
            line(0x1, "LOW SPEED"), line(0x8, "FOLLOWING"), line(0x2, "I2t"),
            line(0x20, "BUS ERROR"), line(0x4, "RDC"), line(0x400, "RESOLVER"),
            line(0x200, "POWER STAGE"), line(0x1000, "AMPLIFIER THERMAL SENSOR"),
            line(0x800, "POWER UNDERVOLTAGE"), line(0x2000, "MOTOR THERMAL SENSOR"),
            line(0x10, "EEPROM"), line(0x80, "BUSY"), line(0x40, "ABSOLUTE"),
        };
        // Only the entry at index 3, mask 0x20, depends on the drive type within family 1.
        // Everything else is the same for both rows that use this lambda.
        auto family1 = [](const char *entry3) {
            return QStringList{
                line(0x1, "LOW SPEED"), line(0x8, "FOLLOWING"), line(0x2, "I2t"),
                line(0x20, entry3), line(0x4, "Counting"), line(0x400, "ENCODER"),
                line(0x200, "POWER STAGE"), line(0x1000, "AMPLIFIER THERMAL SENSOR"),
                line(0x800, "POWER UNDERVOLTAGE"), line(0x2000, "MOTOR THERMAL SENSOR"),
                line(0x10, "EEPROM"), line(0x80, "BUSY"),
                line(0x40, "Hall Effect Sensor / SinCos Commutation Channels"),
            };
        };
        QTest::newRow("family 0") << 0 << false << family0;
        QTest::newRow("family 0, application drive keeps BUS ERROR") << 0 << true << family0;
        // Families without a table of their own get the family 0 table; 3 and 0xFFFF stand in for
        // them. The 0xFFFF row also sets the application flag, which must not alter the BUS ERROR
        // text there.
        QTest::newRow("family 3 is table A") << 3 << false << family0;
        QTest::newRow("family FFFF is table A") << 0xFFFF << true << family0;
        QTest::newRow("family 1") << 1 << false << family1("Analog Digital Converter");
        QTest::newRow("family 1, application drive") << 1 << true << family1("Bus error");
    }
    void smallTablesHoldTheirTextsInMaskOrder()
    {
        QFETCH(int, family);
        QFETCH(bool, applicationDrive);
        QFETCH(QStringList, expected);
        FaultTableInputs in;
        in.ParamFA = family;
        in.DriveTypeIs3 = applicationDrive;
        in.ParamFB = 1;   // feedback and the family-2 flags play no part here
        in.ParamMT = 1;
        in.Family2Type3 = applicationDrive;
        QCOMPARE(listing(MakeFaultTables(in)), expected);
    }

    void family2TablesHoldHeadAndTailByKindAndFeedback_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("flag");
        QTest::addColumn<int>("fb");
        QTest::addColumn<int>("mt");
        QTest::addColumn<QString>("circuit");
        QTest::addColumn<QString>("sensor");
        QTest::addColumn<QString>("tail");

        // Each tail fills the bits that its head leaves open. Bit 24 is SEC on newer tables and
        // b24 on old ones, while bit 25 is HALL only with an encoder and b25 otherwise. The
        // position of each token counts too: ABS follows BUSY for a positioner but comes first for
        // the Other kind.
        const QString posEnc = "B400 BOFS BUSY ABS HALL SEC b15 b20 b21 b22 b23 b26 b27 b28 b29 b30";
        const QString posNoEnc = "B400 BOFS BUSY ABS SEC b15 b20 b21 b22 b23 b25 b26 b27 b28 b29 b30";
        const QString posOld = "B400 BOFS BUSY ABS b15 b20 b21 b22 b23 b24 b25 b26 b27 b28 b29 b30";
        const QString appEnc = "LIM B400 BOFS BUSY HALL SEC b20 b21 b22 b23 b26 b27 b28 b29 b30 b31";
        const QString appNoEnc = "LIM B400 BOFS BUSY SEC b20 b21 b22 b23 b25 b26 b27 b28 b29 b30 b31";
        const QString appOld = "LIM B400 BOFS BUSY b20 b21 b22 b23 b24 b25 b26 b27 b28 b29 b30 b31";
        const QString othEnc = "ABS HALL B400 BOFS BUSY SEC b15 b20 b21 b22 b23 b26 b27 b28 b29 b30";
        const QString othNoEnc = "ABS B400 BOFS BUSY SEC b15 b20 b21 b22 b23 b25 b26 b27 b28 b29 b30";
        const QString othOld = "ABS B400 BOFS BUSY b15 b20 b21 b22 b23 b24 b25 b26 b27 b28 b29 b30";

        // On a newer drive a non-zero FB decides alone: the texts are Counting and ENCODER
        // whatever MT holds. With FB at 0 the circuit is RDC, and MT 1 gives SINCOS TRACKS while 0
        // and 2 give RESOLVER.
        QTest::newRow("positioner, new, encoder") << int(Positioner) << true << 3 << 1 << "Counting" << "ENCODER" << posEnc;
        QTest::newRow("positioner, new, sincos") << int(Positioner) << true << 0 << 1 << "RDC" << "SINCOS TRACKS" << posNoEnc;
        QTest::newRow("positioner, new, resolver") << int(Positioner) << true << 0 << 2 << "RDC" << "RESOLVER" << posNoEnc;
        // FB 3 and MT 1 would select encoder or sincos texts on a newer drive. Without the flag
        // both are ignored and the table stays at RDC and RESOLVER.
        QTest::newRow("positioner, old, FB set") << int(Positioner) << false << 3 << 1 << "RDC" << "RESOLVER" << posOld;
        // FB is 0x8001 here to show that the comparison is with zero and not with one particular
        // feedback number.
        QTest::newRow("application, new, encoder") << int(Application) << true << 0x8001 << 0 << "Counting" << "ENCODER" << appEnc;
        QTest::newRow("application, new, sincos") << int(Application) << true << 0 << 1 << "RDC" << "SINCOS TRACKS" << appNoEnc;
        QTest::newRow("application, new, resolver") << int(Application) << true << 0 << 0 << "RDC" << "RESOLVER" << appNoEnc;
        QTest::newRow("application, old") << int(Application) << false << 0 << 1 << "RDC" << "RESOLVER" << appOld;
        QTest::newRow("other, new, encoder") << int(Other) << true << 1 << 1 << "Counting" << "ENCODER" << othEnc;
        QTest::newRow("other, new, sincos") << int(Other) << true << 0 << 1 << "RDC" << "SINCOS TRACKS" << othNoEnc;
        QTest::newRow("other, new, resolver") << int(Other) << true << 0 << 2 << "RDC" << "RESOLVER" << othNoEnc;
        QTest::newRow("other, old") << int(Other) << false << 1 << 1 << "RDC" << "RESOLVER" << othOld;
    }
    void family2TablesHoldHeadAndTailByKindAndFeedback()
    {
        QFETCH(int, kind);
        QFETCH(bool, flag);
        QFETCH(int, fb);
        QFETCH(int, mt);
        QFETCH(QString, circuit);
        QFETCH(QString, sensor);
        QFETCH(QString, tail);
        const FaultTablesData t = MakeFaultTables(family2(Kind(kind), flag, fb, mt));
        // The size is checked on its own first, so a lost or doubled entry is reported as a count
        // before the line-by-line comparison.
        QCOMPARE(t.FaultMasks.size(), 34);
        QCOMPARE(listing(t), family2Expected(Kind(kind), circuit, sensor, tail));
    }

    // Only the kind's own flag counts: a positioner with the application flag set is an
    // old positioner.
    void onlyTheKindsOwnFlagSelectsTheNewerTable()
    {
        // FB and MT are both 1, so if one of the foreign flags were honoured, the texts would turn
        // into Counting and ENCODER and the comparison would fail.
        FaultTableInputs in = family2(Positioner, false, 1, 1);
        in.Family2Type3 = true;
        in.Family2Type12 = true;
        QCOMPARE(listing(MakeFaultTables(in)),
                 family2Expected(Positioner, "RDC", "RESOLVER",
                                 "B400 BOFS BUSY ABS b15 b20 b21 b22 b23 b24 b25 b26 b27 b28 b29 b30"));
    }

    // Every family-2 table covers each bit once and the five codes of bits 16-18 once, so the
    // display finds one text for every fault it can name.
    void family2TablesCoverEveryBitOnce_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("flag");
        QTest::addColumn<bool>("encoder");
        for (const Family2Case &c : kFamily2Cases)
            QTest::newRow(c.name) << int(c.kind) << c.flag << c.encoder;
    }
    void family2TablesCoverEveryBitOnce()
    {
        QFETCH(int, kind);
        QFETCH(bool, flag);
        QFETCH(bool, encoder);
        // MT stays 0 since it only changes the sensor text, not the masks that are counted here.
        const FaultTablesData t = MakeFaultTables(family2(Kind(kind), flag, encoder ? 1 : 0, 0));
        // Both lists are indexed with the same i below, so equal length is a precondition for the
        // loop.
        QCOMPARE(t.FaultTexts.size(), t.FaultMasks.size());
        QMap<quint32, int> codes;
        QList<int> perBit(32, 0);
        QString bit15, bit31;
        for (qsizetype i = 0; i < t.FaultMasks.size(); ++i) {
            const quint32 m = quint32(t.FaultMasks[i]);
            // Bits 16 to 18 hold a number, not three separate flags: 0x50000 is code 5. Such a
            // mask is counted as a whole and must not contain bits outside that field.
            if (m & 0x70000u) {
                QCOMPARE(m & ~0x70000u, 0u);
                ++codes[m];
                continue;
            }
            // Outside the code field a mask must have exactly one bit set. Only then does the
            // count of trailing zeros name the bit, for example 0x2000 gives 13.
            QCOMPARE(qPopulationCount(m), 1u);
            const int bit = qCountTrailingZeroBits(m);
            ++perBit[bit];
            if (bit == 15)
                bit15 = t.FaultTexts[i];
            if (bit == 31)
                bit31 = t.FaultTexts[i];
        }
        // QMap returns its keys in ascending order, so the position of the codes in the table
        // plays no part. Codes 1 and 3 are absent from the list because the tables have no entry
        // for them.
        QCOMPARE(codes.keys(), (QList<quint32>{0x20000, 0x40000, 0x50000, 0x60000, 0x70000}));
        // Bits 16 to 18 must stay at 0 since their entries went into codes above. The 29 other
        // bits and the 5 codes add up to the 34 entries.
        for (int bit = 0; bit < 32; ++bit)
            QCOMPARE(perBit[bit], (bit >= 16 && bit <= 18) ? 0 : 1);
        // Overcurrent and the generic text swap places between bits 15 and 31 for an application
        // drive, so both bits are checked together.
        const bool app = Kind(kind) == Application;
        QCOMPARE(bit15, app ? QStringLiteral("POWER STAGE : Overcurrent") : QStringLiteral("Drive is faulty (bit 15)"));
        QCOMPARE(bit31, app ? QStringLiteral("Drive is faulty (bit 31)") : QStringLiteral("POWER STAGE : Overcurrent"));
    }

    // ---- what a fault word turns into ----------------------------------------------------

    void faultWordsMatchTheirEntriesLastIndexFirst_data()
    {
        QTest::addColumn<QString>("driveName");
        QTest::addColumn<quint32>("word");
        QTest::addColumn<QStringList>("texts");

        // 0x9 is bit 0 plus bit 3. LOW SPEED has index 0 and FOLLOWING index 1, and the walk from
        // the end therefore meets FOLLOWING first.
        QTest::newRow("family 1, 0x9") << "family 1" << 0x9u << QStringList{"FOLLOWING", "LOW SPEED"};
        QTest::newRow("family 1, bit 6") << "family 1" << 0x40u
                                         << QStringList{"Hall Effect Sensor / SinCos Commutation Channels"};
        QTest::newRow("family 0, bit 6") << "family 0" << 0x40u << QStringList{"ABSOLUTE"};
        // 0x2421 is made of bits 13, 10, 5 and 0. Their entries stand at indexes 9, 5, 3 and 0,
        // which gives the order expected here.
        QTest::newRow("family 0, four bits") << "family 0" << 0x2421u
                                             << QStringList{"MOTOR THERMAL SENSOR", "RESOLVER", "BUS ERROR", "LOW SPEED"};
        // Codes are matched by equality over the whole field. A plain bit test would also accept
        // the entry for 0x40000, because code 5 contains that bit.
        QTest::newRow("code 5 is not code 4") << "positioner new" << 0x50000u
                                              << QStringList{"POWER STAGE : System Braking Resistor"};
        QTest::newRow("code 4") << "positioner new" << 0x40000u
                                << QStringList{"POWER STAGE : Short Circuit, Short to Ground"};
        QTest::newRow("code 7 matches no code below it") << "positioner new" << 0x70000u
                                                         << QStringList{"POWER STAGE : Brake Motor"};
        QTest::newRow("code 1 has no entry") << "positioner new" << 0x10000u << QStringList{};
        QTest::newRow("code 3 has no entry") << "positioner new" << 0x30000u << QStringList{};
        QTest::newRow("bit 19") << "positioner new" << 0x80000u << QStringList{"POWER STAGE : IGBT Module"};
        // 0xD0000 splits into bit 19 (0x80000) and code 5 (0x50000), so bit 19 lies outside the
        // code field and is reported beside it.
        QTest::newRow("bit 19 with code 5") << "positioner new" << 0xD0000u
                                            << QStringList{"POWER STAGE : IGBT Module", "POWER STAGE : System Braking Resistor"};
        // The table does have an entry for bit 20, yet the match must refuse it. The row for bit
        // 28 expects the same, whereas the generic entries for bits 15, 24, 25 and 31 do match in
        // other rows.
        QTest::newRow("bit 20 never matches") << "positioner new" << 0x100000u << QStringList{};
        QTest::newRow("bit 28 never matches") << "positioner new" << 0x10000000u << QStringList{};
        QTest::newRow("positioner, bit 31") << "positioner new" << 0x80000000u << QStringList{"POWER STAGE : Overcurrent"};
        QTest::newRow("positioner, bit 15") << "positioner new" << 0x8000u << QStringList{"Drive is faulty (bit 15)"};
        QTest::newRow("application, bit 15") << "application new" << 0x8000u << QStringList{"POWER STAGE : Overcurrent"};
        QTest::newRow("application, bit 31") << "application new" << 0x80000000u << QStringList{"Drive is faulty (bit 31)"};
        QTest::newRow("application, bit 6") << "application new" << 0x40u << QStringList{"LIMIT POSITION"};
        QTest::newRow("sensors with encoder") << "positioner new encoder" << 0x3000000u
                                              << QStringList{"SECOND SENSOR", "HALL EFFECT SENSOR / COM. CHANNEL"};
        // The same word gives other texts than in the encoder row because bits 24 and 25 have only
        // generic entries in an old table. Bit 25 stands after bit 24 there, so it comes out
        // first.
        QTest::newRow("sensors on an old drive") << "other old" << 0x3000000u
                                                 << QStringList{"Drive is faulty (bit 25)", "Drive is faulty (bit 24)"};
        // Bit 20 is dropped without disturbing its neighbours: bit 4 and bit 31 are still found,
        // at indexes 17 and 12.
        QTest::newRow("overcurrent, EEPROM and bit 20") << "positioner new" << 0x80100010u
                                                        << QStringList{"EEPROM", "POWER STAGE : Overcurrent"};
    }
    void faultWordsMatchTheirEntriesLastIndexFirst()
    {
        QFETCH(QString, driveName);
        QFETCH(quint32, word);
        QFETCH(QStringList, texts);
        const FaultTablesData t = MakeFaultTables(namedDrive(driveName));
        QStringList matched;
        // The index type is signed, which lets the loop end when i drops below 0 and also makes an
        // empty table pass through without an access.
        for (qsizetype i = t.FaultMasks.size() - 1; i >= 0; --i) {
            if (FaultEntryMatches(t.FaultMasks[i], qint32(word)))
                matched << t.FaultTexts[i];
        }
        QCOMPARE(matched, texts);
    }

    // ---- the build against the drive -----------------------------------------------------

    void buildReadsWhatTheDriveKindNeeds_data()
    {
        QTest::addColumn<int>("fa");
        QTest::addColumn<int>("ve");
        QTest::addColumn<QString>("flags");   // P positioner, 3 type 3, and the family-2 flags
        QTest::addColumn<int>("fb");
        QTest::addColumn<int>("mt");           // on the drive
        QTest::addColumn<int>("heldMt");       // in the image before the build
        QTest::addColumn<QStringList>("reads");
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("text3");
        QTest::addColumn<QString>("text4");
        QTest::addColumn<QString>("text5");
        QTest::addColumn<QString>("lastText");

        // The three lists are the only read sequences expected. FB is read only for a family-2
        // drive with its newer flag, and MT only if the VE value is also high enough for the type.
        const QStringList faOnly = {"FA"};
        const QStringList faFb = {"FA", "FB"};
        const QStringList faFbMt = {"FA", "FB", "MT"};

        QTest::newRow("family 0") << 0 << 0x0241 << "" << 1 << 1 << 0 << faOnly << 13
                                  << "BUS ERROR" << "RDC" << "RESOLVER" << "ABSOLUTE";
        QTest::newRow("family 1 application drive") << 1 << 0x0243 << "3" << 1 << 1 << 0 << faOnly << 13
                                                    << "Bus error" << "Counting" << "ENCODER"
                                                    << "Hall Effect Sensor / SinCos Commutation Channels";
        QTest::newRow("family 2, plain type, no newer flag") << 2 << 0x1201 << "" << 1 << 1 << 1 << faOnly << 34
                                                             << "BUS ERROR" << "RDC" << "RESOLVER" << "Drive is faulty (bit 30)";
        QTest::newRow("type 12, old firmware") << 2 << 0x0F9C << "" << 1 << 1 << 1 << faOnly << 34
                                               << "BUS ERROR" << "RDC" << "RESOLVER" << "Drive is faulty (bit 30)";
        // MT is 1 on the drive and 0 in the image, so SINCOS TRACKS can only come from a fresh
        // read. The next row lowers VE to 0x11FC, keeps both MT values and must end at RESOLVER.
        QTest::newRow("type 12 from 0x1200 reads MT") << 2 << 0x120C << "12" << 0 << 1 << 0 << faFbMt << 34
                                                      << "BUS ERROR" << "RDC" << "SINCOS TRACKS" << "Drive is faulty (bit 30)";
        QTest::newRow("type 12 below 0x1200 keeps MT") << 2 << 0x11FC << "12" << 0 << 1 << 0 << faFb << 34
                                                       << "BUS ERROR" << "RDC" << "RESOLVER" << "Drive is faulty (bit 30)";
        // Compared in full, 0x111FC would be above 0x1200. Only the low 16 bits count, which
        // leaves 0x11FC, so MT is not read.
        QTest::newRow("type 12, bits above 15 not compared") << 2 << 0x111FC << "12" << 0 << 1 << 0 << faFb << 34
                                                             << "BUS ERROR" << "RDC" << "RESOLVER" << "Drive is faulty (bit 30)";
        // MT is read even though FB 2 already selects the encoder table, so the sequence of reads
        // depends on VE and not on the feedback found. The row for type 8 with an encoder expects
        // the same.
        QTest::newRow("type 3 from 0x1200, encoder") << 2 << 0x1203 << "3 f3" << 2 << 0 << 0 << faFbMt << 34
                                                     << "BUS ERROR" << "Counting" << "ENCODER" << "Drive is faulty (bit 31)";
        // Here the held MT is 1 and the drive's is 0, the reverse of the type 12 rows. SINCOS
        // TRACKS thus proves that the held value was used.
        QTest::newRow("type 3 below 0x1200 uses held MT") << 2 << 0x11F3 << "3 f3" << 0 << 0 << 1 << faFb << 34
                                                          << "BUS ERROR" << "RDC" << "SINCOS TRACKS" << "Drive is faulty (bit 31)";
        QTest::newRow("type 3, old firmware") << 2 << 0x0F93 << "3" << 2 << 1 << 1 << faOnly << 34
                                              << "BUS ERROR" << "RDC" << "RESOLVER" << "Drive is faulty (bit 31)";
        // Type 8 has a threshold of its own: 0x2988 itself already reads MT, while 0x2978 in the
        // next row does not, although it is well above the 0x1200 used for types 3 and 12.
        QTest::newRow("type 8 from 0x2988 reads MT") << 2 << 0x2988 << "P f8" << 0 << 1 << 0 << faFbMt << 34
                                                     << "BUS ERROR" << "RDC" << "SINCOS TRACKS" << "Drive is faulty (bit 30)";
        QTest::newRow("type 8 below 0x2988 uses held MT") << 2 << 0x2978 << "P f8" << 0 << 0 << 1 << faFb << 34
                                                          << "BUS ERROR" << "RDC" << "SINCOS TRACKS" << "Drive is faulty (bit 30)";
        // The low 16 bits of 0x12978 are 0x2978, which is below 0x2988. The held MT of 0 therefore
        // wins over the drive's 1, and the sensor is RESOLVER.
        QTest::newRow("type 8, bits above 15 not compared") << 2 << 0x12978 << "P f8" << 0 << 1 << 0 << faFb << 34
                                                            << "BUS ERROR" << "RDC" << "RESOLVER" << "Drive is faulty (bit 30)";
        QTest::newRow("type 8 with encoder") << 2 << 0x2988 << "P f8" << 4 << 1 << 0 << faFbMt << 34
                                             << "BUS ERROR" << "Counting" << "ENCODER" << "Drive is faulty (bit 30)";
        QTest::newRow("positioner, old firmware") << 2 << 0x0F98 << "P" << 1 << 1 << 1 << faOnly << 34
                                                  << "BUS ERROR" << "RDC" << "RESOLVER" << "Drive is faulty (bit 30)";
    }
    void buildReadsWhatTheDriveKindNeeds()
    {
        QFETCH(int, fa);
        QFETCH(int, ve);
        QFETCH(QString, flags);
        QFETCH(int, fb);
        QFETCH(int, mt);
        QFETCH(int, heldMt);
        QFETCH(QStringList, reads);
        QFETCH(int, size);
        QFETCH(QString, text3);
        QFETCH(QString, text4);
        QFETCH(QString, text5);
        QFETCH(QString, lastText);

        QVERIFY(sim()->setValue("FA", fa));
        QVERIFY(sim()->setValue("VE", ve));
        QVERIFY(sim()->setValue("FB", fb));
        QVERIFY(sim()->setValue("MT", mt));

        // The identity as the drive's "FA" and "VE" give it.
        DriveState &s = drive();
        // The flags are split into whole words, so looking for "3" is not satisfied by "f3" as a
        // substring search would be.
        const QStringList f = flags.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // The start value differs from fa in each row, 7 for family 0 and 0 for the others, so the
        // check on ParamFA below can pass only if the build stored what it read.
        s.ParamFA = fa == 0 ? 7 : 0;   // stale: the build reads "FA" itself
        s.ParamVE = ve;
        s.DriveIsPositioner = f.contains("P");
        s.DriveTypeIs3 = f.contains("3");
        s.Family2Type12 = f.contains("12");
        s.Family2Type3 = f.contains("f3");
        s.Family2Type8 = f.contains("f8");
        // 0x55 is not zero, so on a newer drive whose FB is 0 a value that was read but not stored
        // would show up as Counting and ENCODER.
        s.ParamFB = 0x55;              // stale unless read
        s.ParamMT = heldMt;

        BuildFaultTables();

        QCOMPARE(buildReads(), reads);
        QVERIFY(boxes()->boxes.isEmpty());
        QCOMPARE(s.ParamFA, fa);
        const FaultTablesData &t = faultTables();
        QCOMPARE(t.FaultMasks.size(), size);
        QCOMPARE(t.FaultTexts.size(), size);
        QCOMPARE(t.FaultTexts[3], text3);
        QCOMPARE(t.FaultTexts[4], text4);
        QCOMPARE(t.FaultTexts[5], text5);
        QCOMPARE(t.FaultTexts.last(), lastText);
        // SECOND SENSOR occurs only in the newer family-2 tables. Its absence confirms that a
        // drive whose FB was not read got the old table.
        if (size == 34 && !reads.contains("FB"))
            QVERIFY(!t.FaultTexts.contains(QStringLiteral("SECOND SENSOR")));
    }

    void secondBuildFollowsTheNewSensor()
    {
        // VE 0x2988 together with the type 8 flag makes the build read both FB and MT, so the
        // sensor can be changed on the simulated drive alone.
        QVERIFY(sim()->setValue("FA", 2));
        QVERIFY(sim()->setValue("VE", 0x2988));
        QVERIFY(sim()->setValue("FB", 0));
        QVERIFY(sim()->setValue("MT", 0));
        DriveState &s = drive();
        s.ParamVE = 0x2988;
        s.DriveIsPositioner = true;
        s.Family2Type8 = true;

        BuildFaultTables();
        QCOMPARE(faultTables().FaultTexts[4], QStringLiteral("RDC"));
        QCOMPARE(faultTables().FaultTexts[5], QStringLiteral("RESOLVER"));
        QVERIFY(faultTables().FaultTexts.contains(QStringLiteral("Drive is faulty (bit 25)")));
        QVERIFY(!faultTables().FaultTexts.contains(QStringLiteral("HALL EFFECT SENSOR / COM. CHANNEL")));

        // Only FB changes between the two builds. The sizes must still be 34 and not 68, which
        // shows that a build replaces the lists and does not append to them.
        QVERIFY(sim()->setValue("FB", 1));
        BuildFaultTables();
        const FaultTablesData &t = faultTables();
        QCOMPARE(t.FaultMasks.size(), 34);
        QCOMPARE(t.FaultTexts.size(), 34);
        QCOMPARE(t.FaultTexts[4], QStringLiteral("Counting"));
        QCOMPARE(t.FaultTexts[5], QStringLiteral("ENCODER"));
        QVERIFY(t.FaultTexts.contains(QStringLiteral("HALL EFFECT SENSOR / COM. CHANNEL")));
        QVERIFY(!t.FaultTexts.contains(QStringLiteral("Drive is faulty (bit 25)")));
    }

    void buildForAnotherFamilyReplacesBothListsWhole()
    {
        // Starts from a full 34-entry table and builds the 13-entry one, so leftover entries at
        // the end of either list would appear in the listing.
        faultTables() = MakeFaultTables(family2(Other, true, 1, 1));
        QVERIFY(sim()->setValue("FA", 0));
        BuildFaultTables();
        QCOMPARE(listing(faultTables()), listing(MakeFaultTables(FaultTableInputs())));
    }

    // A rejected read is reported once by the command layer; the table then follows the
    // values the image holds, and nothing more is sent once the link is down.
    void rejectedReadKeepsTheHeldValue()
    {
        QVERIFY(sim()->setValue("FA", 2));
        QVERIFY(sim()->setValue("VE", 0x2988));
        QVERIFY(sim()->setValue("FB", 0));
        // The drive refuses "FB" while its own value is 0 and the image holds 5. The encoder texts
        // below can therefore only come from the held value.
        sim()->faults().rejected.insert(QStringLiteral("FB"));
        DriveState &s = drive();
        s.ParamVE = 0x2988;
        s.DriveIsPositioner = true;
        s.Family2Type8 = true;
        s.ParamFB = 5;
        s.ParamMT = 0;

        BuildFaultTables();

        // With VE at 0x2988 the build would normally go on to MT. The rejected read takes the link
        // down, so MT never reaches the drive.
        QCOMPARE(buildReads(), (QStringList{"FA", "FB"}));
        QCOMPARE(boxes()->boxes.size(), 1);
        QCOMPARE(boxes()->boxes.first().text, QStringLiteral("Communication error...\ncode: FB"));
        QCOMPARE(ui->count(QStringLiteral("DriveDisconnect")), 1);
        QCOMPARE(s.ParamFB, 5);
        QCOMPARE(faultTables().FaultTexts.size(), 34);
        QCOMPARE(faultTables().FaultTexts[4], QStringLiteral("Counting"));
        QCOMPARE(faultTables().FaultTexts[5], QStringLiteral("ENCODER"));
    }

    void notConnectedBuildsFromTheHeldValuesAndSendsNothing()
    {
        drive().DriveConnected = false;
        DriveState &s = drive();
        s.ParamFA = 1;
        s.ParamVE = 0x0243;   // type 3, as the held identity words decode
        s.DriveTypeIs3 = true;
        BuildFaultTables();
        // The whole command log is checked here and not buildReads(), which would also be empty if
        // commands other than "FA" had been sent.
        QVERIFY(sim()->commands().isEmpty());
        QVERIFY(boxes()->boxes.isEmpty());
        QCOMPARE(faultTables().FaultTexts.size(), 13);
        // This text needs both held values: family 1 selects the table and the type 3 flag turns
        // entry 3 from Analog Digital Converter into Bus error.
        QCOMPARE(faultTables().FaultTexts[3], QStringLiteral("Bus error"));
    }
};

// Supplies main() with a QCoreApplication only, so the recorders have to take the place of real
// windows and message boxes.
QTEST_GUILESS_MAIN(TstFaultTables)
#include "tst_faulttables.moc"
