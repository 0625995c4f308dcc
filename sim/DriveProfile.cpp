#include "DriveProfile.h"

namespace quorra::sim {

namespace {

using Words = QStringList;
using Values = QHash<QString, qint64>;

// ---------------------------------------------------------------------------------------
// Words that only some kinds of drive have. A word of the table that no kind lists here is
// one every drive has (link, identity, status and I/O words, the motor, limit and loop
// words common to all, the oscilloscope, and the words the application windows read on
// every kind they serve: "CA", "FB", "CH", "TI", "TO", "EF", "AX", "IC", "RL", "NR").

// The identity words of the newer family-2 drives and their SinCos-track word.
const Words newerFamily2Identity = {"SN", "PO", "VH", "MT"};
// The current-loop words of family 2.
const Words family2CurrentLoop = {"IZ", "KZ1", "KZ2", "KY1", "KY2"};

// The positioner application set (every positioner).
const Words positionerSet = {"SP", "UN", "DY", "CF", "TP", "CE", "CS", "IS", "OP", "OT",
                             "DS", "DD", "DA", "JS", "JA", "JD", "BO", "BF", "PH", "PL",
                             "FP", "FM", "KS", "GP", "GI", "GD", "PX", "TS", "TM", "TB",
                             "TR", "KF", "VF", "FR", "RA", "RR"};
// Positioners of families 0 and 1 also have the controller word "GC".
const Words positionerGC = {"GC"};
// Positioners of variant 5 or 7.
const Words positionerVariant = {"FS", "PY"};
// Positioners from software version 112 on.
const Words positionerV112 = {"SE", "PI", "P1", "P2"};

// Family-1 drives that are not positioners.
const Words family1Drive = {"TR", "KF", "VF", "FR", "RA", "RR", "KC", "DR", "FJ", "BQ",
                            "KG", "KA", "KB", "KD", "VT", "RG", "GP", "GI", "GD", "GC",
                            "KS", "KR", "RF", "TM", "TB", "TS"};
// Family-1 positioners, beside the positioner set.
const Words family1Positioner = {"DR", "FJ", "BQ", "KG", "KA", "KB", "KC", "KD", "VT", "RG",
                                 "KR", "RF", "MD"};

// Newer family-2 drives that are not positioners (type 12 and application drives).
const Words family2Drive = {"TR", "KF", "VF", "FR", "RA", "RR", "KC", "VT", "WA", "DR",
                            "RX", "BW", "MD", "KA", "KB", "KG", "KD", "KR", "FD", "TM1",
                            "TM2", "SP", "TS", "CX", "FX", "MX", "RB", "BQ", "CF", "PX",
                            "PY", "RG", "RF"};
// Newer family-2 positioners, beside the positioner set.
const Words family2Positioner = {"RX", "KA", "KB", "KC", "VT", "WA", "DR", "BW", "MD", "KG",
                                 "KD", "KR", "FD", "TM1", "TM2", "CX", "FX", "MX", "RB", "BQ",
                                 "RG", "RF"};

// Family-0 drives from software version 36 on ("KF"), 40 on ("VF"), unless of type code 2.
const Words family0Loop = {"TR", "KF", "VF"};
// Family-0 drives of software 67 to 79 and from 87 on.
const Words family0FR = {"FR"};
// Family-0 application drives: the speed reference, the application window's words and the
// CAN bus enable.
const Words family0Application = {"SP", "TS", "PY", "TB"};
// Family-0 drives of type code 2: the field-bus group up to software 89; "FT" and "FL" are
// read from 96 on but taken by the drive from 89 on.
const Words family0BusGroup = {"KS", "TS", "TB", "KR", "PX", "PY", "SP", "FT", "FL"};
// Family-1 application drives.
const Words family1Application = {"SP", "PY"};

// Words that none of the offline drive types has: "IR" exists on the "GWY1-8" model only.
const Words noOfflineType = {"IR"};

// ---------------------------------------------------------------------------------------
// Power-on values.

Values family0Values() { return {{"CA", 0}, {"FB", 0}, {"MT", 0}, {"IZ", 0}, {"SN", -1}, {"PO", 0}, {"VH", 0}, {"IC", 0x200}}; }
Values family1Values()
{
    return {{"CA", 1},  {"FB", 1},  {"MT", 0},  {"IZ", 0}, {"SN", -1}, {"PO", 0}, {"VH", 0},
            {"CH", 1},  {"KA", 12}, {"KB", 6}, {"GP", 12}, {"GI", 2}};
}
Values family2Values(qint64 serial, qint64 customisation, qint64 variantWord)
{
    return {{"SN", serial}, {"PO", customisation}, {"VH", variantWord}, {"IZ", 0x1414},
            {"KZ1", 0x1F},  {"KZ2", 0x0A},         {"KY1", 0x1C},       {"KY2", 0x06},
            {"TO", 100},    {"KC", 64},            {"KA", 16},          {"KB", 8},
            {"BW", 250},    {"TI", 20}};
}
Values positionerValues()
{
    return {{"UN", 0x6D6D /* "mm" */}, {"DY", 3},    {"CF", 1},           {"OP", 0},
            {"OT", 1000},              {"SP", 5000}, {"PH", 0x7FFFFFFF}, {"PL", -0x7FFFFFFF}};
}
Values applicationValues() { return {{"SP", 3000}, {"AX", 125}}; }

Values operator+(Values a, const Values &b)
{
    for (auto it = b.cbegin(); it != b.cend(); ++it)
        a.insert(it.key(), it.value());
    return a;
}

struct DriveType {
    const char *name;
    int family;
    qint64 version;      // "VE"
    qint64 hardware;     // "HW"
    Values values;
    Words has;           // its words among the ones only some kinds have
};

// The version words (decoded by the program's identity code):
//   family 0 ("JN1"), layout A: 0x0281 type 1 software 40; 0x0453 type 3 (application
//   drive) 69; 0x0458 type 8 (positioner) 69. Layout B: 0x0592 type 2 software 89;
//   0x00050718 positioner 113 with variant 5.
//   family 1 ("JN2"): 0x0371 type 1 software 55; 0x0463 type 3 70; 0x0468 positioner 70;
//   0x00050728 positioner 114 with variant 5.
//   family 2 ("WY1"), all of the newer generation (version field 0x1000 and above):
//   0x156C type 12; 0x1563 type 3; 0x00052998 positioner with variant 5 ("-pm"),
//   0x00072998 with variant 7 ("-dn"), both from 0x2988 on.
const QList<DriveType> &driveTypes()
{
    static const QList<DriveType> types = {
        {"WY1-a", 2, 0x0000156C, 0x1,
         family2Values(10432, 0, 0x0101) + Values{{"CA", 0}, {"FB", 0}, {"MT", 0}},
         newerFamily2Identity + family2CurrentLoop + family2Drive},
        {"WY1-k", 2, 0x00001563, 0x2,
         family2Values(10433, 12, 0x0101) + applicationValues() + Values{{"CA", 0x10}, {"FB", 1}, {"MT", 0}},
         newerFamily2Identity + family2CurrentLoop + family2Drive + Words{"TB"}},
        {"WY1-pm", 2, 0x00052998, 0x0,
         family2Values(10434, 0xFFFF, 0x0102) + positionerValues() + Values{{"CA", 0}, {"FB", 0}, {"MT", 1}},
         newerFamily2Identity + family2CurrentLoop + positionerSet + positionerVariant + positionerV112
             + family2Positioner},
        {"WY1-dn", 2, 0x00072998, 0x0,
         family2Values(10435, 0, 0x0102) + positionerValues() + Values{{"CA", 0x218}, {"FB", 1}, {"MT", 0}},
         newerFamily2Identity + family2CurrentLoop + positionerSet + positionerVariant + positionerV112
             + family2Positioner},
        {"JN1-a", 0, 0x0281, 0x0, family0Values(), family0Loop},
        {"JN1-h", 0, 0x0592, 0x0, family0Values() + Values{{"FL", 0x100}, {"FT", 10}},
         family0FR + family0BusGroup},
        {"JN1-m", 0, 0x0458, 0x0, family0Values() + positionerValues(), positionerSet + positionerGC},
        {"JN1-p", 0, 0x00050718, 0x0, family0Values() + positionerValues(),
         positionerSet + positionerGC + positionerVariant + positionerV112},
        {"JN1-k", 0, 0x0453, 0x0, family0Values() + applicationValues(),
         family0Loop + family0FR + family0Application},
        {"JN2-a", 1, 0x0371, 0x4, family1Values(), family1Drive},
        {"JN2-m", 1, 0x0468, 0x0, family1Values() + positionerValues(),
         positionerSet + positionerGC + family1Positioner},
        {"JN2-k", 1, 0x0463, 0x0, family1Values() + applicationValues(), family1Drive + family1Application},
        {"JN2-p", 1, 0x00050728, 0x0, family1Values() + positionerValues(),
         positionerSet + positionerGC + positionerVariant + positionerV112 + family1Positioner},
    };
    return types;
}

// Kinds beyond the offline types: the "GWY1-8" model (a newer positioner with a maximum
// current per direction of rotation, "IR") and family-2 drives older than the newer
// generation (version field below 0x1000).
//   "GWY1-8": 0x00102998, type 8, version bits 8-15 0x29, bits 20-23 = 1.
//   "WY1-a-old": 0x0A5C, type 12 software 0xA5 (a plain drive).
//   "WY1-p-old": 0x00050758, positioner of variant 5 (its zero pulses on the encoder page).
//   "WY1-k-old": 0x0753, application drive of variant 0.
const QList<DriveType> &moreDriveTypes()
{
    static const QList<DriveType> types = {
        {"GWY1-8", 2, 0x00102998, 0x0,
         family2Values(10436, 0, 0x0102) + positionerValues() + Values{{"CA", 0}, {"FB", 0}, {"MT", 1}},
         newerFamily2Identity + family2CurrentLoop + positionerSet + positionerV112 + family2Positioner + noOfflineType},
        {"WY1-a-old", 2, 0x00000A5C, 0x1, family2Values(10437, 0, 0x0101) + Values{{"CA", 0}, {"FB", 0}},
         newerFamily2Identity + family2CurrentLoop + family2Drive},
        {"WY1-p-old", 2, 0x00050758, 0x0,
         family2Values(10438, 0, 0x0102) + positionerValues() + Values{{"CA", 0}, {"FB", 0}},
         newerFamily2Identity + family2CurrentLoop + positionerSet + positionerVariant + positionerV112
             + family2Positioner},
        {"WY1-k-old", 2, 0x00000753, 0x2,
         family2Values(10439, 0, 0x0101) + applicationValues() + Values{{"CA", 0}, {"FB", 0}},
         newerFamily2Identity + family2CurrentLoop + family2Drive + Words{"TB"}},
    };
    return types;
}

// Every word that some kind lacks.
const QSet<QString> &kindSpecificWords()
{
    static const QSet<QString> words = [] {
        QSet<QString> w(noOfflineType.cbegin(), noOfflineType.cend());
        for (const QList<DriveType> *list : {&driveTypes(), &moreDriveTypes()}) {
            for (const DriveType &t : *list)
                w.unite(QSet<QString>(t.has.cbegin(), t.has.cend()));
        }
        return w;
    }();
    return words;
}

DriveProfile profileOf(const DriveType &t)
{
    DriveProfile p;
    p.family = t.family;
    p.name = QLatin1String(t.name);
    p.values = t.values + Values{{"FA", t.family}, {"VE", t.version}, {"HW", t.hardware}};
    QSet<QString> has(t.has.cbegin(), t.has.cend());
    // The setup window reads the filter "FR" and the cogging switch "CC" on every kind, and
    // "MD" on family 1.
    has << QStringLiteral("FR") << QStringLiteral("CC");
    if (t.family == 1)
        has << QStringLiteral("MD");
    // Family 2 reports its power-stage code in bits 16-18, bit 19 and bit 31 of "ER".
    if (t.family == 2)
        p.words.append(DriveWordSpec{QStringLiteral("ER"), 32, false, 0});
    for (const DriveWordSpec &def : driveWordTable()) {
        if (!kindSpecificWords().contains(def.mnemonic) || has.contains(def.mnemonic))
            p.answers.insert(def.mnemonic);
    }
    return p;
}

} // namespace

DriveProfile DriveProfile::defaultProfile()
{
    DriveProfile p;
    p.family = 0;
    p.name = QStringLiteral("family 0");
    p.values = {
        {QStringLiteral("FA"), 0},
        {QStringLiteral("VE"), 0x0241},   // software 2.41, layout A, type nibble 1
        {QStringLiteral("HW"), 0},
        {QStringLiteral("SS"), 0x448},
        {QStringLiteral("SN"), 0x0001E0F3},
        {QStringLiteral("ID"), 0},
        {QStringLiteral("PO"), 0},
        {QStringLiteral("VH"), 0},
        {QStringLiteral("MS"), 0},
        {QStringLiteral("ER"), 0},
    };
    return p;
}

std::optional<DriveProfile> DriveProfile::forFamily(int family)
{
    switch (family) {
    case 0: return defaultProfile();
    case 1: return named(QStringLiteral("JN2-a"));
    case 2: return named(QStringLiteral("WY1-a"));
    default: return std::nullopt;
    }
}

QStringList DriveProfile::driveTypeNames()
{
    QStringList names;
    for (const DriveType &t : driveTypes())
        names << QLatin1String(t.name);
    return names;
}

QStringList DriveProfile::moreProfileNames()
{
    QStringList names;
    for (const DriveType &t : moreDriveTypes())
        names << QLatin1String(t.name);
    return names;
}

std::optional<DriveProfile> DriveProfile::named(const QString &name)
{
    for (const QList<DriveType> *list : {&driveTypes(), &moreDriveTypes()}) {
        for (const DriveType &t : *list) {
            if (name == QLatin1String(t.name))
                return profileOf(t);
        }
    }
    return std::nullopt;
}

} // namespace quorra::sim
