/*
 * Builds the simulator's table of words and tells which mnemonics have three characters.
 * DriveSimulator copies the rows into its own words at each reset, so the table itself stays
 * unchanged. handleLine() asks isIndexedMnemonic() where a line's mnemonic ends.
 */
#include "DriveWordSpec.h"

namespace quorra::sim {

namespace {

// The helper's name gives sign and width, which fix the digits on the wire and how value() reads
// the bits back. A row without a second argument powers up at 0.
DriveWordSpec u16(const char *m, qint64 v = 0) { return {QString::fromLatin1(m), 16, false, v}; }
DriveWordSpec s16(const char *m, qint64 v = 0) { return {QString::fromLatin1(m), 16, true, v}; }
DriveWordSpec s32(const char *m, qint64 v = 0) { return {QString::fromLatin1(m), 32, true, v}; }

QList<DriveWordSpec> buildTable()
{
    // Negative defaults stand for their two's complement bits: "PM" with -21846 is kept as 0xAAAA,
    // "FC" with -30573 as 0x8893. A word such as "PF" has a command handler as well; the handler
    // answers, while the row supplies width and storage.
    return {
        // Link and identity. The family profile sets the identity values.
        u16("AD"), u16("CC"), u16("DC", 1), u16("FA"), s32("VE"), s32("HW"), s32("SN", -1),
        u16("PO"), u16("VH"), u16("ID"),

        // Status, state and I/O words.
        u16("SS", 0x448), u16("MS"), u16("LO"), u16("LI"), u16("SX"), u16("NM"),
        u16("MN"), u16("CK"), u16("ER"), s32("EX"), s32("PS"), s32("IO"), s32("DO"),
        s32("DM"), s16("VM"), s16("CV"), s32("PF"), s32("PV"),

        // Motor and feedback.
        u16("FB"), u16("MT"), s16("CA"), u16("CH"), u16("NP", 4), s16("PM", -21846),
        u16("CL"), u16("AF"), s32("RL"), s32("PZ"), s32("NR"), s32("CX"), s32("FX"),
        s32("MX"), s32("RB"), s32("RX", 0x400), s32("RC", 0x400), s32("ZN", 1), s32("ZP"),
        s32("ZW", 0x10), s32("IC"), s16("IF", 0x2000), s32("TM1"), s32("TM2"),

        // Current and speed limits.
        s16("IM", 0x7FFF), s16("IR", 0x7FFF), s16("IN", 0x3FFF), s16("VL", 0x7AE),
        s32("TL"), s32("VT"), s16("VB", 0x333), s32("VF"), s32("ME"), s32("KM"),
        s32("TR", 0x12C), s16("WA"), s32("TO"),

        // Current loop, speed loop and filters.
        u16("IZ"), u16("KZ1"), u16("KZ2"), u16("KY1"), u16("KY2"), s32("KP", 0x10),
        s32("KI"), s32("KE"), s32("KV"), s32("KG", 1), s32("KD"), s32("KA"), s32("KB"),
        s32("KC"), s16("FI", 0x63C1), s16("FC", -30573), s32("FD"), s32("FR"), s32("BP"),
        s32("BW"), s32("MD"), u16("DR"), s32("RR"), s32("RA"), s32("FJ"), s32("BQ"),
        s32("RG"), s32("GC"), s32("UV"), s32("GP", 10), s32("GI"), s32("GD"),

        // Application and bus.
        s32("KS", 0x7FFF), s32("KR", 0x2000), s32("RF"), s32("KF"), s32("ET"), s32("EF"),
        u16("BM"), u16("IT"), u16("TI"), s16("TB"), s16("TS"), s16("TM"), s16("VI", 1),
        s32("PX"), s16("PY"), s32("FL"), s32("FT"),

        // Positioner.
        s32("UN"), u16("DY"), s32("SP", 0x1388), s32("CF"), s32("TP"), s32("CE"), s32("CS"),
        s32("IS", 0xFF), s32("OP"), s32("OT", 0x3E8), s32("DS", 0x64), s32("DD", 0x320),
        s32("DA", 0x320), s32("JS", 0x1F4), s32("JA", 0x320), s32("JD", 0x320), s32("BO"),
        s32("BF"), s32("PH"), s32("PL"), s32("FP"), s32("FM"), u16("AX", 0x7D), s32("SE"),
        s32("PI"), s32("P1"), s32("P2"), s32("FS"), s32("SV"),

        // Oscilloscope. A powered-up drive samples every 1 ms (period code 2).
        u16("HC"), u16("HT", 2), s32("HL"), s16("HE"),
    };
}

} // namespace

const QList<DriveWordSpec> &driveWordTable()
{
    // Built at the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const QList<DriveWordSpec> table = buildTable();
    return table;
}

bool isIndexedMnemonic(const QString &mnemonic)
{
    // Every three-character row of the table has to be listed here, or handleLine() would cut the
    // mnemonic to two characters and take the digit as argument. Letter case counts, so callers
    // pass upper case.
    static const QStringList indexed = {QStringLiteral("KZ1"), QStringLiteral("KZ2"),
                                        QStringLiteral("KY1"), QStringLiteral("KY2"),
                                        QStringLiteral("TM1"), QStringLiteral("TM2")};
    return indexed.contains(mnemonic);
}

} // namespace quorra::sim
