// The parameters report over a fake window source: the line shapes, each section's lines by
// drive kind and field state, the file written whole or not at all, and the link lost while
// the report reads the drive.
#include "FakeReportSource.h"
#include "files/ParametersReport.h"
#include "link/DriveState.h"
#include "support/MsgBoxRecorder.h"

#include "TestFileHelpers.h"

#include <QLocale>
#include <QTemporaryDir>
#include <QtTest>

using namespace quorra;
using quorra::test::FakeReportSource;

namespace {

// P, A and D are window names. A field's key in the fake source is the window name, a dot and the
// field name, as in P + ".GISMPoleTLab". The bare names also turn up in windowsRead, where the
// last test compares them.
const QString P = QStringLiteral("ParSetupFrmOpt");
const QString A = QStringLiteral("PositionerApplication");
const QString D = QStringLiteral("ApplicationSetup");

// A labelled line as the report writes it, with the dots counted out here.
QString L(const QString &label, int dots, const QString &value)
{
    // The dot count is passed in, not worked out from the label, so an error in the report's own
    // padding shows as a mismatch instead of being copied here. "Motor" with 43 dots gives a tab,
    // 48 characters, then ": " and the value. There is no line break at the end: callers add one
    // or compare lines that are already split.
    return QLatin1Char('\t') + label + QString(dots, QLatin1Char('.')) + QStringLiteral(": ") + value;
}

// The drive words of a kind; the flags follow from them when the report reads the identity.
struct Kind {
    // Rows fill this by position, so the order fa, ve, hw, fb, mt, ca, rl must stay as it is:
    // Kind{2, ve, 0, fb, 0, ca, rl} would still compile after a swap and set the wrong words.
    // Members left out keep their defaults, so Kind{} is the family 0 speed drive 0x0241 with no
    // options.
    qint32 fa = 0, ve = 0x0241, hw = 0, fb = 0, mt = 0, ca = 0, rl = 0;
};

} // namespace

// Most tests put field texts and states into src, have report() set the drive words and write the
// file, and then cut the piece they check out of the text with section(), between() or can(). Rows
// come from the matching _data slots. The drive state is global, and the report reads it as well
// as the source, so init() and cleanup() reset it around each row; a test may therefore set
// further words, such as ParamIM, before it calls report().
class TstReportLines : public QObject {
    Q_OBJECT

    QTemporaryDir *tmp = nullptr;
    // Records the message boxes a failed write raises, so that tests can compare their texts and
    // titles.
    test::MsgBoxRecorder *boxes = nullptr;
    // Stands in for the program's windows. Tests fill its texts, checks, selected options, menu
    // marks and hidden, disabled or missing fields before the report is written, and read
    // windowsRead afterwards. A field nobody set reads as an empty text, a clear box or an
    // unselected option.
    FakeReportSource *src = nullptr;

    // Names a file inside the row's own temporary folder. A name with a subfolder, such as
    // "missing/r.txt", points to a folder that nobody has created.
    QString path(const QString &name = QStringLiteral("r.txt")) const { return tmp->path() + QLatin1Char('/') + name; }

    // Writes the seven identity words straight into the global drive state and leaves everything
    // else there alone, so limits or speeds set earlier by a test survive. report() calls it
    // first; a test that calls WriteParametersReport itself and needs a certain kind has to call
    // it too.
    void setKind(const Kind &k)
    {
        DriveState &s = drive();
        s.ParamFA = k.fa;
        s.ParamVE = k.ve;
        s.ParamHW = k.hw;
        s.ParamFB = k.fb;
        s.ParamMT = k.mt;
        s.ParamCA = k.ca;
        s.ParamRL = k.rl;
    }

    // The report written for the kind, as text (the file is single-byte).
    QString report(const Kind &k)
    {
        setKind(k);
        // The result 0 stands for a report written in full. Tests that expect another result call
        // WriteParametersReport directly, since this helper would mark them as failed.
        const quint8 result = WriteParametersReport(path(), *src);
        // QCOMPARE leaves the enclosing function with a plain return, which does not compile in a
        // function returning QString, so it sits in a lambda. A mismatch is still recorded as a
        // failure, but it ends the lambda alone: the helper goes on and returns whatever the file
        // holds.
        [&] { QCOMPARE(int(result), 0); }();
        return QString::fromLatin1(testfiles::readAll(path()));
    }

    // The lines of a section: those after its heading, up to the empty line before the next.
    static QStringList section(const QString &text, const QString &heading)
    {
        const QStringList lines = text.split(QStringLiteral("\r\n"));
        QStringList out;
        // indexOf on the list matches a whole line, so "Safety limits" does not find the line
        // "Safety limits parameters". The first match wins if a heading occurs twice.
        qsizetype i = lines.indexOf(heading);
        // A missing section gives a marker line and not an empty list, so it can be told from a
        // heading with no lines under it. advancedFunctions() expects this very text when the
        // section must be absent.
        if (i < 0)
            return {QStringLiteral("<no section>")};
        // The first ++i steps over the heading itself. A line holding a lone tab also ends the
        // section, because the TabLine heading prefix starts with one; without that test the tab
        // would be returned as a last line of the section before.
        for (++i; i < lines.size() && !lines.at(i).isEmpty() && lines.at(i) != QLatin1String("\t"); ++i)
            out << lines.at(i);
        return out;
    }

    // The report from the CAN bus heading to its end.
    static QString can(const QString &text) { return text.mid(text.indexOf("CAN bus communication parameters")); }

    // The raw text between two headings: the section's text and the first line break of the
    // next heading's prefix (which ends a line left open).
    static QString between(const QString &text, const QString &from, const QString &to)
    {
        // Both searches include the line break after the heading, so a heading text that is
        // followed by more text on its line does not match. The second search starts at the first
        // hit, so the closing heading has to come later in the report.
        const qsizetype a = text.indexOf(from + QStringLiteral("\r\n"));
        const qsizetype b = text.indexOf(QStringLiteral("\r\n") + to + QStringLiteral("\r\n"), a);
        if (a < 0 || b < 0)
            return QStringLiteral("<missing>");
        // The 2 is the "\r\n" after the opening heading. A heading prefix of "\r\n\r\n" holds two
        // breaks, and b points at the second, so the first stays in the result. For "General
        // Info.", 13 characters, the text therefore starts at a + 15.
        return text.mid(a + from.size() + 2, b - a - from.size() - 2);
    }

private slots:
    // Qt Test calls this before each test function, and before each row of a test with data, so no
    // row sees the fields, files or boxes of the one before it.
    void init()
    {
        ResetDriveState();
        // With no drive connected the report works from the words the test has set. The test for a
        // lost link turns this back on for itself.
        drive().DriveConnected = false;
        tmp = new QTemporaryDir;
        boxes = new test::MsgBoxRecorder;
        src = new FakeReportSource;
        // These two texts are part of the fixed setup because the General Info. rows expect them:
        // the first as the Drive Type, the second as the Software Version. A test that changes
        // them would have to change those lines too.
        src->texts.insert(QStringLiteral("MainFrame.DriveID"), QStringLiteral("No Drive Connected"));
        src->texts.insert(QStringLiteral("HardOptionFrm.SoftVersionTLab"), QStringLiteral("2.41"));
    }
    // Runs after a failed row as well, which matters for the state shared by the whole process:
    // the German default locale set in currentLimitation() and the global drive state would
    // otherwise reach later tests. Deleting tmp also removes the folder with the report in it. The
    // three pointers dangle until init() sets them again.
    void cleanup()
    {
        delete src;
        delete boxes;
        delete tmp;
        QLocale::setDefault(QLocale::c());
        ResetDriveState();
    }

    // ---- line shapes ----------------------------------------------------------------------

    void reportLineShapes_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("open");
        QTest::addColumn<int>("dots");
        QTest::addColumn<QString>("line");
        // A dot count of -1 asks for the normal width, where caption and dots together fill 48
        // characters: "Motor" has 5, so 43 dots follow.
        QTest::newRow("ended") << "Motor" << "X" << false << -1 << "\tMotor" + QString(43, '.') + ": X\r\n";
        // An open line gets no line break, so that the next text can continue it. The Hardware
        // Option line in General Info. has this shape.
        QTest::newRow("open") << "Hardware Option" << "" << true << -1 << "\tHardware Option" + QString(33, '.') + ": ";
        // A value that starts with its own colon gets no second separator: ": h" follows the dots
        // directly.
        QTest::newRow("own separator") << "Drive Option" << ": h" << true << -1 << "\tDrive Option" + QString(36, '.') + ": h";
        // A dot count that is given overrides the width: 17 characters and 32 dots make 49, one
        // more than normal.
        QTest::newRow("fixed dots") << "Reference voltage" << "8V" << false << 32 << "\tReference voltage" + QString(32, '.') + ": 8V\r\n";
        // A caption of 50 characters is past the width of 48. It gets no dots at all, and it is
        // not cut.
        QTest::newRow("caption longer than the width")
            << QString(50, 'c') << "v" << false << -1 << "\t" + QString(50, 'c') + ": v\r\n";
        // A bare "\n" inside a value must come out as "\r\n", like the line ends of the rest of
        // the file. The second part starts at the left edge; no indent is added here.
        QTest::newRow("line break in a value") << "Unit" << "a\nb" << false << -1 << "\tUnit" + QString(44, '.') + ": a\r\nb\r\n";
    }

    void reportLineShapes()
    {
        QFETCH(QString, label);
        QFETCH(QString, value);
        QFETCH(bool, open);
        QFETCH(int, dots);
        QFETCH(QString, line);
        QCOMPARE(ReportLine(label, value, open, dots), line);
    }

    void headingsAndTheFrame()
    {
        // Breaks puts two line breaks before the title, while TabLine puts a line with a lone tab
        // and then an empty line. Both end the title with one break. The three sections checked
        // below in the full report use the second form.
        QCOMPARE(ReportSectionHeading("Motor Parameters", HeadingPrefix::Breaks), QString("\r\n\r\nMotor Parameters\r\n"));
        QCOMPARE(ReportSectionHeading("Speed", HeadingPrefix::TabLine), QString("\t\r\n\r\nSpeed\r\n"));
        const QString text = report(Kind{});
        QVERIFY(text.startsWith("Tormeda PARAMETERS REPORT\r\nVersion : 5.4\r\n\r\n\r\nGeneral Info.\r\n\tDrive Type"));
        QVERIFY(text.contains("\r\n\t\r\n\r\nCurrent Limitation Parameters\r\n"));
        QVERIFY(text.contains("\r\n\t\r\n\r\nSpeed Limitation Parameters\r\n"));
        QVERIFY(text.contains("\r\n\t\r\n\r\nEncoder output Parameters\r\n"));
        QVERIFY(text.endsWith("\r\n"));
        // Looks for a line feed that has no carriage return before it. The pattern needs some
        // character in front, so it cannot see a line feed at the very start of the text; the
        // startsWith check above covers that place.
        QVERIFY(!text.contains(QRegularExpression("[^\r]\n")));
    }

    void specialCharactersAreOneByteEach()
    {
        src->texts.insert(P + ".GISMFOrderTLab", QStringLiteral("120°"));
        src->texts.insert(P + ".GISMMotorIdLab", QStringLiteral("µ²"));
        // The returned text is dropped on purpose. It has been decoded already, and this test is
        // about the raw bytes, so the file is read again below.
        report(Kind{});
        const QByteArray bytes = testfiles::readAll(path());
        // The degree sign must be the single Latin-1 byte B0. Written as UTF-8 it would take two
        // bytes, C2 B0, and this search would fail.
        QVERIFY(bytes.contains("\tPhase Order" + QByteArray(37, '.') + ": 120\xB0\r\n"));
        QVERIFY(bytes.contains(": \xB5\xB2\r\n"));
        // A hex escape takes in all hex digits that follow it. Here it ends after B2 because "t"
        // is not one; a caption going on with a letter from a to f would need the literal split in
        // two.
        QVERIFY(bytes.contains("\tI\xB2t Mode"));
    }

    // ---- General Info. --------------------------------------------------------------------

    void generalInfo_data()
    {
        QTest::addColumn<int>("fa");
        QTest::addColumn<int>("ve");
        QTest::addColumn<int>("hw");
        QTest::addColumn<QStringList>("marks");
        QTest::addColumn<QString>("text");
        // The shared pieces differ in how they end: type and version carry their line break, while
        // hardware is left open so that the rows can append the option text or just the break.
        const QString type = L("Drive Type", 38, "No Drive Connected") + "\r\n";
        const QString version = L("Software Version", 32, "2.41") + "\r\n";
        const QString hardware = "\tHardware Option" + QString(33, '.') + ": ";
        // The low hex digit of the word is the type: 0x0240 | 9 gives 0x0249, type 9. These five
        // types have no Drive Option line at all, rather than one with an empty value.
        for (int code : {9, 10, 11, 12, 13})
            QTest::newRow(qPrintable(QString("type %1: no option").arg(code)))
                << 0 << (0x0240 | code) << 0 << QStringList() << type + version + hardware + "\r\n";
        QTest::newRow("type 2") << 0 << 0x0242 << 0 << QStringList()
                                << type + "\tDrive Option" + QString(36, '.') + ": h\r\n" + version + hardware + "\r\n";
        QTest::newRow("type 4") << 0 << 0x0244 << 0 << QStringList()
                                << type + "\tDrive Option" + QString(36, '.') + ": JNA\r\n" + version + hardware + "\r\n";
        QTest::newRow("type 12, option 19") << 0 << 0xA41C << 0 << QStringList()
                                            << type + L("Drive Option", 36, "QH1-19") + "\r\n" + version + hardware + "\r\n";
        QTest::newRow("memory") << 0 << 0x0241 << 1 << QStringList() << type + version + hardware + "YO-NAQ Memory\r\n";
        QTest::newRow("converter alone") << 1 << 0x0241 << 4 << QStringList()
                                         << type + version + hardware + "16 Bit Resolution ADC\r\n";
        // 5 is the 1 of the memory row and the 4 of the converter row together. The second option
        // goes on a line of its own, indented by 56 blanks and without a caption.
        QTest::newRow("both options") << 1 << 0x0241 << 5 << QStringList()
                                      << type + version + hardware + "YO-NAQ Memory\r\n" + QString(56, ' ')
                                             + "16 Bit Resolution ADC\r\n";
        // On this kind the Hardware Option line gives way to an empty line and two Yes/No lines.
        // Of the two breaks at the very end, the first closes the last line and the second belongs
        // to the prefix of the next heading.
        QTest::newRow("newer type 12, marks off") << 2 << 0x156C << 0 << QStringList()
            << type + version + "\r\n" + L("Undervolt fault opens AOK relay contact", 9, "No") + "\r\n\r\n"
                   + L("Enable Phasing Ok output", 24, "No") + "\r\n\r\n";
        QTest::newRow("newer type 12, marks on") << 2 << 0x156C << 0 << QStringList{"P55.mnuAOKYes", "P55.mnuPhasingOutputYes"}
            << type + version + "\r\n" + L("Undervolt fault opens AOK relay contact", 9, "Yes") + "\r\n\r\n"
                   + L("Enable Phasing Ok output", 24, "Yes") + "\r\n\r\n";
        // Same type and family as the two rows above, but with an earlier version word: the relay
        // contact line stays and the phasing line is gone.
        QTest::newRow("newer type 12 below the 0x90 gate") << 2 << 0x100C << 0 << QStringList{"P55.mnuAOKYes"}
            << type + version + "\r\n" + L("Undervolt fault opens AOK relay contact", 9, "Yes") + "\r\n\r\n";
        // The phasing line can also follow an open Hardware Option line. The break after hardware
        // closes that line, so no empty line comes between the two.
        QTest::newRow("newer type 8") << 2 << 0x00052998 << 0 << QStringList{"P55.mnuPhasingOutputYes"}
            << type + "\tDrive Option" + QString(36, '.') + ": m\r\n" + version + hardware + "\r\n"
                   + L("Enable Phasing Ok output", 24, "Yes") + "\r\n\r\n";
        // Differs from the row above in one digit of the upper word, 7 for 5. The phasing mark is
        // still set, so the missing line comes from the variant and not from the mark.
        QTest::newRow("newer type 8, variant 7") << 2 << 0x00072998 << 0 << QStringList{"P55.mnuPhasingOutputYes"}
            << type + "\tDrive Option" + QString(36, '.') + ": m\r\n" + version + hardware + "\r\n";
    }

    void generalInfo()
    {
        QFETCH(int, fa);
        QFETCH(int, ve);
        QFETCH(int, hw);
        QFETCH(QStringList, marks);
        QFETCH(QString, text);
        // The rows hold lists, which can be a test data column without further registration and
        // print well; the fake source wants a set, hence the conversion.
        src->menuMarks = QSet<QString>(marks.cbegin(), marks.cend());
        // The report shows the identity it has just read; the hardware-option window's caption.
        const QString r = report(Kind{fa, ve, hw});
        // section() stops at the first empty line, and this section has empty lines inside it on
        // some kinds, so the raw text up to the next heading is compared instead. That also checks
        // each line break.
        QCOMPARE(between(r, "General Info.", "Motor Parameters"), text);
    }

    // ---- Motor Parameters -----------------------------------------------------------------

    void motorParameters_data()
    {
        QTest::addColumn<int>("fa");
        QTest::addColumn<int>("ve");
        QTest::addColumn<int>("hw");
        QTest::addColumn<int>("fb");
        QTest::addColumn<int>("mt");
        QTest::addColumn<bool>("offsetShown");
        QTest::addColumn<QStringList>("lines");
        const QString motor = L("Motor", 43, "Trevana TM-100");
        const QString poles = L("Pole Pairs", 38, "4");
        const QString order = L("Phase Order", 37, "240°");
        // Family 2 shows these four current loop gains where families 0 and 1 show the single
        // Current Phase Lead line.
        const QStringList family2 = {L("ID Loop Proportional Gain", 23, "11"), L("ID Loop Integral Gain", 27, "12"),
                                     L("IQ Loop Proportional Gain", 23, "13"), L("IQ Loop Integral Gain", 27, "14")};
        // Two of these lines are put together from other texts. The encoder caption has a line
        // break, and its second half goes on a line indented by 56 blanks; the offset line joins
        // the offset "30°" with the wiring text in brackets.
        const QStringList encoder = {L("Encoder Type", 36, "Incremental Encoder"),
                                     QString(56, ' ') + "with Hall sensors",
                                     L("Encoder offset (°electric)", 22, "30° (Direct Wiring)"),
                                     L("Resolution (ppr)", 32, "2048"), L("Pulses interpolation", 28, "Yes"),
                                     L("Zero mark pitch", 33, "1")};
        // Family 1 gets the encoder lines although the feedback word is 0. In the family 2 rows
        // below it takes a feedback word of 1 to get them.
        QTest::newRow("family 1: encoder") << 1 << 0x0371 << 0 << 0 << 0 << true
            << QStringList{motor} + encoder + QStringList{poles, order, L("Current Phase Lead (°electric/1000rpm)", 10, "5")};
        QStringList noOffsetLabel = encoder;
        // Index 2 is the offset line, after the two lines of the encoder type. Putting a line in
        // front of it in the list above would make this remove the wrong one.
        noOffsetLabel.removeAt(2);
        QTest::newRow("family 1: offset label hidden") << 1 << 0x0371 << 0 << 0 << 0 << false
            << QStringList{motor} + noOffsetLabel + QStringList{poles, order, L("Current Phase Lead (°electric/1000rpm)", 10, "5")};
        // 0x1000 in the hardware word turns the temperature sensor text to CTP; the other family 2
        // rows leave the word at 0 and expect CTN.
        QTest::newRow("newer type 12 with encoder, PTC") << 2 << 0x156C << 0x1000 << 1 << 0 << true
            << QStringList{motor} + encoder + QStringList{poles, order} + family2
                   + QStringList{L("T° Sensor", 39, "CTP"), L("Motor T° threshold warning (Kohms)", 14, "2.5"),
                                 L("Motor T° threshold error (Kohms)", 16, "3.5")};
        QTest::newRow("newer type 12, resolver: position offset") << 2 << 0x156C << 0 << 0 << 0 << true
            << QStringList{motor, L("Position Offset", 33, "30°"), poles, order} + family2
                   + QStringList{L("T° Sensor", 39, "CTN"), L("Motor T° threshold warning (Kohms)", 14, "2.5"),
                                 L("Motor T° threshold error (Kohms)", 16, "3.5")};
        // The same drive as the row above but with the motor type word at 1: the caption changes
        // from Position Offset to Resolver Offset and the value stays. Both captions have 15
        // characters, so the dots are the same too.
        QTest::newRow("newer type 12, motor type set: resolver offset") << 2 << 0x156C << 0 << 0 << 1 << true
            << QStringList{motor, L("Resolver Offset", 33, "30°"), poles, order} + family2
                   + QStringList{L("T° Sensor", 39, "CTN"), L("Motor T° threshold warning (Kohms)", 14, "2.5"),
                                 L("Motor T° threshold error (Kohms)", 16, "3.5")};
        // An earlier version word in the same family and type drops both threshold lines. It also
        // shows Resolver Offset with the motor type word at 0, where the newer drive shows
        // Position Offset.
        QTest::newRow("older family 2: no thresholds") << 2 << 0x0F5C << 0 << 0 << 0 << true
            << QStringList{motor, L("Resolver Offset", 33, "30°"), poles, order} + family2 + QStringList{L("T° Sensor", 39, "CTN")};
        QTest::newRow("family 0") << 0 << 0x0241 << 0 << 0 << 0 << true
            << QStringList{motor, L("Resolver Offset", 33, "30°"), poles, order, L("Current Phase Lead (°electric/1000rpm)", 10, "5")};
    }

    void motorParameters()
    {
        QFETCH(int, fa);
        QFETCH(int, ve);
        QFETCH(int, hw);
        QFETCH(int, fb);
        QFETCH(int, mt);
        QFETCH(bool, offsetShown);
        QFETCH(QStringList, lines);
        // All fields are filled for all rows, also those a kind does not show. A line that should
        // be absent would then appear with a real value and break the comparison.
        const QMap<QString, QString> fields = {
            {"GISMMotorIdLab", "Trevana TM-100"}, {"GISMFBInfoLab", "Incremental Encoder\nwith Hall sensors"},
            {"MPFBResOffsLab", "Encoder offset (°electric)"}, {"GISMResOffsTLab", "30°"},
            {"GISMROWiringLab", "Direct Wiring"}, {"MPFBResolTxt", "2048"}, {"MPFBZeroMarkPTxt", "1"},
            {"GISMPoleTLab", "4"}, {"GISMFOrderTLab", "240°"}, {"MPCLoopIDPTxt", "11"}, {"MPCLoopIDITxt", "12"},
            {"MPCLoopIQPTxt", "13"}, {"MPCLoopIQITxt", "14"}, {"SMMPWarTxt", "2.5"}, {"SMMPErrTxt", "3.5"},
            {"MPramCFLAFTxt", "5"}};
        for (auto it = fields.cbegin(); it != fields.cend(); ++it)
            src->texts.insert(P + '.' + it.key(), it.value());
        src->checks.insert(P + ".MPFBPulsesInterpChk", CheckValue::Ticked);
        // Hiding the label is enough to drop the offset line, even though its caption, value and
        // wiring text are all still set.
        if (!offsetShown)
            src->hidden.insert(P + ".MPFBResOffsLab");
        QCOMPARE(section(report(Kind{fa, ve, hw, fb, mt}), "Motor Parameters"), lines);
    }

    // ---- Current Limitation Parameters ------------------------------------------------------

    void currentLimitation_data()
    {
        QTest::addColumn<int>("fa");
        QTest::addColumn<int>("ve");
        QTest::addColumn<int>("reversal");
        QTest::addColumn<QStringList>("lines");
        const QString mode = L("I²t Mode", 40, "Fusing");
        // Family 0 shows percentages alone, while the family 2 rows put the current in amperes
        // first and the percentage in brackets.
        QTest::newRow("family 0") << 0 << 0x0241 << 0
            << QStringList{L("Maximum Current (%Imax)", 25, "50.0%"), L("Rated Current (%Imax)", 27, "33.33%"), mode};
        // This kind has two maximum currents, one for each direction. The positive one pairs
        // GICLMaxCTLab with ParamIM and the negative one GICLMaxCT2Lab with ParamIR: 8.5A with
        // 50.0%, 4.25A with 25.0%.
        QTest::newRow("GWY1-8") << 2 << 0x00152998 << 0
            << QStringList{L("Maximum Current (positive direction)", 12, "8.5A (50.0%)"),
                           L("Maximum Current (negative direction)", 12, "4.25A (25.0%)"),
                           L("Rated Current", 35, "3A (33.33%)"), mode};
        // A grayed box leaves the value empty here, while the line itself stays. That differs from
        // the clear box two rows down, which gives "No".
        QTest::newRow("newer type 12, reversal grayed") << 2 << 0x156C << 2
            << QStringList{L("Maximum Current", 33, "8.5A (50.0%)"), L("Rated Current", 35, "3A (33.33%)"), mode,
                           L("Analog current limit reversal", 19, "")};
        QTest::newRow("newer type 12, reversal ticked") << 2 << 0x156C << 1
            << QStringList{L("Maximum Current", 33, "8.5A (50.0%)"), L("Rated Current", 35, "3A (33.33%)"), mode,
                           L("Analog current limit reversal", 19, "Yes")};
        QTest::newRow("newer type 12, reversal clear") << 2 << 0x156C << 0
            << QStringList{L("Maximum Current", 33, "8.5A (50.0%)"), L("Rated Current", 35, "3A (33.33%)"), mode,
                           L("Analog current limit reversal", 19, "No")};
    }

    void currentLimitation()
    {
        QFETCH(int, fa);
        QFETCH(int, ve);
        QFETCH(int, reversal);
        QFETCH(QStringList, lines);
        src->texts.insert(P + ".GICLMaxCTLab", "8.5");
        src->texts.insert(P + ".GICLMaxCT2Lab", "4.25");
        src->texts.insert(P + ".GICLRatdCLab", "3");
        src->texts.insert(P + ".GICLI2tModTLab", "Fusing");
        // The row's number is cast to the check state, so 0, 1 and 2 have to stay clear, ticked
        // and grayed in that order.
        src->checks.insert(P + ".CLimACLReversalChk", CheckValue(reversal));
        DriveState &s = drive();
        // Full scale is 32768: 16384 is a half, 50.0%, and 8192 a quarter, 25.0%. ParamIN at 10922
        // is close to a third and is shown with two decimals, 33.33%, where the maximum currents
        // have one.
        s.ParamIM = 16384;
        s.ParamIR = 8192;
        s.ParamIN = 10922;
        // The decimal mark is "." whatever the user's locale.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(section(report(Kind{fa, ve}), "Current Limitation Parameters"), lines);
    }

    // ---- Speed Limitation Parameters ---------------------------------------------------------

    void speedLimitation_data()
    {
        QTest::addColumn<int>("fa");
        QTest::addColumn<int>("ve");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QStringList>("tail");
        // The 8V and 9V lines have one dot more than the 10V line, 32 against 31, which makes up
        // for the shorter value: all of them end in the same column.
        QTest::newRow("8V") << 0 << 0x0241 << "SpLim8VoltBtn" << QStringList{L("Reference voltage", 32, "8V")};
        QTest::newRow("9V") << 0 << 0x0241 << "SpLim9VoltBtn" << QStringList{L("Reference voltage", 32, "9V")};
        // With neither the 8V nor the 9V button selected the report writes 10V, so this row names
        // no option.
        QTest::newRow("10V") << 0 << 0x0241 << "" << QStringList{L("Reference voltage", 31, "10V")};
        QTest::newRow("family 1") << 1 << 0x0371 << ""
            << QStringList{L("Reference voltage", 31, "10V"), L("Speed Following Error Threshold (rpm)", 11, "300")};
        // The 8V button is selected, yet no Reference voltage line may appear: a family 0
        // positioner has the error threshold in its place.
        QTest::newRow("family 0 positioner") << 0 << 0x0458 << "SpLim8VoltBtn"
            << QStringList{L("Speed Following Error Threshold (rpm)", 11, "300")};
        QTest::newRow("family 0 type 3") << 0 << 0x0453 << "" << QStringList{L("Speed Following Error Threshold (rpm)", 11, "300")};
    }

    void speedLimitation()
    {
        QFETCH(int, fa);
        QFETCH(int, ve);
        QFETCH(QString, option);
        QFETCH(QStringList, tail);
        // A grayed box counts as "No" on this line, unlike the analog current limit reversal,
        // where it leaves the value empty.
        src->checks.insert(P + ".SpLimRevMChk", CheckValue::Grayed);
        src->texts.insert(P + ".SpLimAccTxt", "0.25");
        src->texts.insert(P + ".SpLimFolowETxt", "300");
        if (!option.isEmpty())
            src->selectedOptions.insert(P + '.' + option);
        // The maximum speed comes from the drive state and not from a window field, so it is set
        // here and not in src. setKind() does not touch it.
        drive().MaxSpeedRpm = 4500;
        QCOMPARE(section(report(Kind{fa, ve}), "Speed Limitation Parameters"),
                 QStringList({L("Reverse Movement", 32, "No"), L("Accel./Decel. Time (s)", 26, "0.25"),
                              L("Maximum Speed (rpm)", 29, "4500")}) + tail);
    }

    // ---- Encoder output Parameters ------------------------------------------------------------

    void encoderOutput_data()
    {
        QTest::addColumn<int>("fa");
        QTest::addColumn<int>("ve");
        QTest::addColumn<int>("fb");
        QTest::addColumn<QStringList>("lines");
        const QString ppr = L("Encoder Output Resolution (ppr)", 17, "1024");
        const QString shift = L("Zero Pulse Origin Shift", 25, "90");
        // Compared with this row, family 1 keeps just the ppr line, while a family 0 drive of type
        // 3 loses the ppr line and keeps the other four.
        QTest::newRow("family 0") << 0 << 0x0241 << 0
            << QStringList{ppr, L("Encoder Output Resolution", 23, "512"), shift, L("Number of Zero Pulses", 27, "1"),
                           L("Zero Pulse Width", 32, "2")};
        QTest::newRow("family 1") << 1 << 0x0371 << 0 << QStringList{ppr};
        QTest::newRow("family 0 type 3") << 0 << 0x0453 << 0
            << QStringList{L("Encoder Output Resolution", 23, "512"), shift, L("Number of Zero Pulses", 27, "1"),
                           L("Zero Pulse Width", 32, "2")};
        // The feedback word of 1 brings in the Zero mark pitch line, which takes its value from
        // the same field as the line in Motor Parameters.
        QTest::newRow("newer type 12 with encoder") << 2 << 0x156C << 1
            << QStringList{ppr, L("Encoder Output Resolution", 23, "512"), L("Zero mark pitch", 33, "7"), shift,
                           L("Output encoder deadband", 25, "3"), L("Resolution division ratio", 23, "2")};
        // The first line stands where other kinds have the ppr resolution, and the origin shift
        // then comes again in its usual place. Both copies are expected, so a loop that removes
        // duplicates would break this row.
        QTest::newRow("newer positioner: the origin shift twice") << 2 << 0x00052998 << 0
            << QStringList{shift, L("Encoder Output Resolution", 23, "512"), shift, L("Output encoder deadband", 25, "3"),
                           L("Resolution division ratio", 23, "2")};
    }

    void encoderOutput()
    {
        QFETCH(int, fa);
        QFETCH(int, ve);
        QFETCH(int, fb);
        QFETCH(QStringList, lines);
        // The text has a blank in front and its unit behind. The caption already names the unit,
        // so the report must cut the value down to "1024".
        src->texts.insert(P + ".GIEOEncResTLab", " 1024 ppr");
        src->texts.insert(P + ".ResCodJN1Txt", "512");
        src->texts.insert(P + ".MPFBZeroMarkPTxt", "7");
        src->texts.insert(P + ".ResCodZPOrgTxt", "90");
        src->texts.insert(P + ".ResCodZPulsTxt", "1");
        src->texts.insert(P + ".ResCodZPWidthTxt", "2");
        src->texts.insert(P + ".ResCodDeadBandTxt", "3");
        // Two ratio buttons are selected at once, which makes the outcome depend on the order in
        // which the report asks for them. One line with the value 2 is expected.
        src->selectedOptions.insert(P + ".ResCodRatio1Btn");
        src->selectedOptions.insert(P + ".ResCodRatio2Btn");
        QCOMPARE(section(report(Kind{fa, ve, 0, fb}), "Encoder output Parameters"), lines);
    }

    // With none of the ratio buttons selected the line is still written, with the value 8.
    void divisionRatioFallsBackToEight()
    {
        QVERIFY(section(report(Kind{2, 0x156C}), "Encoder output Parameters").contains(L("Resolution division ratio", 23, "8")));
    }

    // ---- Digital Filter Parameters and Advanced Functions ---------------------------------------

    void digitalFilter_data()
    {
        QTest::addColumn<int>("fa");
        QTest::addColumn<int>("ve");
        QTest::addColumn<QStringList>("labels");
        const QStringList common = {"Error Low-pass Filter (Hz)", "Analog Input Low-Pass Filter (Hz)", "Antiresonance Filter"};
        // The second integral gain belongs to this kind alone among the rows here; the others go
        // on from Integral 1 to the position and feedforward gains.
        QTest::newRow("family 0 speed drive") << 0 << 0x0241
            << QStringList{"Controller", "Filter", "Bandwidth", "Proportional Speed Gain", "Integral 1 Speed Gain",
                           "Integral 2 Speed Gain"} + common;
        QTest::newRow("family 1 positioner") << 1 << 0x0468
            << QStringList{"Position loop requirements", "Controller", "Filter", "Bandwidth", "Proportional Speed Gain",
                           "Integral 1 Speed Gain", "Proportional Position Gain", "Feedforward Speed 1 Gain",
                           "Damping Speed Gain", "Feedforward Speed 2 Gain", "Feedforward Acceleration Gain",
                           "Derivative Speed Gain"} + common + QStringList{"Time Interval for Speed Measurement"};
        // Compared with the family 1 positioner, this kind adds the Scaling Gain in front of the
        // Derivative Speed Gain and the Derivative Gain Filter behind it.
        QTest::newRow("newer type 12") << 2 << 0x156C
            << QStringList{"Position loop requirements", "Controller", "Filter", "Bandwidth", "Proportional Speed Gain",
                           "Integral 1 Speed Gain", "Proportional Position Gain", "Feedforward Speed 1 Gain",
                           "Damping Speed Gain", "Feedforward Speed 2 Gain", "Feedforward Acceleration Gain",
                           "Scaling Gain", "Derivative Speed Gain", "Derivative Gain Filter"}
                   + common + QStringList{"Time Interval for Speed Measurement"};
        // The list stops at the acceleration gain: neither a derivative nor a scaling gain is
        // shown, although the family and the position loop are the same as in the row above.
        QTest::newRow("newer type 8") << 2 << 0x00052998
            << QStringList{"Position loop requirements", "Controller", "Filter", "Bandwidth", "Proportional Speed Gain",
                           "Integral 1 Speed Gain", "Proportional Position Gain", "Feedforward Speed 1 Gain",
                           "Damping Speed Gain", "Feedforward Speed 2 Gain", "Feedforward Acceleration Gain"}
                   + common + QStringList{"Time Interval for Speed Measurement"};
        // This older drive has the position gains but neither the requirements line at the start
        // nor the time interval at the end.
        QTest::newRow("older family-2 type 3") << 2 << 0x0F53
            << QStringList{"Controller", "Filter", "Bandwidth", "Proportional Speed Gain", "Integral 1 Speed Gain",
                           "Proportional Position Gain", "Feedforward Speed 1 Gain", "Damping Speed Gain",
                           "Feedforward Speed 2 Gain", "Feedforward Acceleration Gain"} + common;
    }

    void digitalFilter()
    {
        QFETCH(int, fa);
        QFETCH(int, ve);
        QFETCH(QStringList, labels);
        QStringList got;
        // The label is what lies between the leading tab and the first two dots. In "\tFilter...."
        // the dots start at index 7, so six characters from index 1 give "Filter". Looking for two
        // dots keeps a single full stop in a caption from ending it early.
        for (const QString &l : section(report(Kind{fa, ve}), "Digital Filter Parameters"))
            got << l.mid(1, l.indexOf("..") - 1);
        QCOMPARE(got, labels);
    }

    void digitalFilterValues()
    {
        src->texts.insert(P + ".GISLFilterLab", "Max. stiffness Filter");
        src->texts.insert(P + ".GISLBDWidthLab", "Medium Bandwidth");
        // Gain i gets the value 100 + i, so a number in the report tells which field it was read
        // from.
        for (int i = 0; i < 10; ++i)
            src->texts.insert(P + QString(".SLAFCPGainsTxt(%1)").arg(i), QString::number(100 + i));
        src->texts.insert(P + ".SLCPErrLowPFTxt", "800");
        src->texts.insert(P + ".SLCPFCFilterTxt", "400");
        src->checks.insert(P + ".SLCPAntiResChk", CheckValue::Grayed);
        // Both controller buttons named here are selected, and PI2 is what the report must write.
        src->selectedOptions = {P + ".AtuneReqMinPosOverSBtn", P + ".AtuneCtrlPI2Btn", P + ".AtuneCtrlPosBtn",
                                P + ".AtuneTime1Btn"};
        // The gains do not follow the field index: 106 and 107 come before 105, because the
        // Scaling Gain is written after the two feedforward lines. Of the two captions just the
        // first word is kept, "Max." and "Medium". The grayed antiresonance box leaves its value
        // empty.
        QCOMPARE(section(report(Kind{2, 0x156C}), "Digital Filter Parameters"),
                 QStringList({L("Position loop requirements", 22, "Minimum position overshot"), L("Controller", 38, "PI2"),
                              L("Filter", 42, "Max."), L("Bandwidth", 39, "Medium"),
                              L("Proportional Speed Gain", 25, "100"), L("Integral 1 Speed Gain", 27, "101"),
                              L("Proportional Position Gain", 22, "102"), L("Feedforward Speed 1 Gain", 24, "103"),
                              L("Damping Speed Gain", 30, "104"), L("Feedforward Speed 2 Gain", 24, "106"),
                              L("Feedforward Acceleration Gain", 19, "107"), L("Scaling Gain", 36, "105"),
                              L("Derivative Speed Gain", 27, "108"), L("Derivative Gain Filter", 26, "109"),
                              L("Error Low-pass Filter (Hz)", 22, "800"), L("Analog Input Low-Pass Filter (Hz)", 15, "400"),
                              L("Antiresonance Filter", 28, ""), L("Time Interval for Speed Measurement", 13, "1 ms")}));
    }

    // The fake source has no option set, so none of the option groups has an answer. The lines
    // still have to be there with nothing after the separator. The antiresonance line is a check
    // box and not an option group: clear, it reads "Not selected".
    void noOptionSelectedLeavesTheValueEmpty()
    {
        const QString text = report(Kind{2, 0x156C});
        QVERIFY(text.contains("\tController" + QString(38, '.') + ": \r\n"));
        QVERIFY(text.contains("\tPosition loop requirements" + QString(22, '.') + ": \r\n"));
        QVERIFY(text.contains("\tTime Interval for Speed Measurement" + QString(13, '.') + ": \r\n"));
        QVERIFY(text.contains("\tAntiresonance Filter" + QString(28, '.') + ": Not selected\r\n"));
    }

    void advancedFunctions_data()
    {
        QTest::addColumn<int>("fa");
        QTest::addColumn<int>("ve");
        QTest::addColumn<int>("hw");
        QTest::addColumn<bool>("written");
        QTest::newRow("family 0 with memory") << 0 << 0x0241 << 1 << true;
        QTest::newRow("family 0 without memory") << 0 << 0x0241 << 0 << false;
        QTest::newRow("family 1 with memory") << 1 << 0x0371 << 1 << true;
        // The memory option is present in this row, so the missing section is due to the drive
        // being a positioner; the older family 2 row shows the same for its version.
        QTest::newRow("positioner") << 1 << 0x0468 << 1 << false;
        QTest::newRow("newer type 12") << 2 << 0x156C << 1 << true;
        QTest::newRow("older family 2") << 2 << 0x0F5C << 1 << false;
    }

    void advancedFunctions()
    {
        QFETCH(int, fa);
        QFETCH(int, ve);
        QFETCH(int, hw);
        QFETCH(bool, written);
        src->checks.insert(P + ".CoggingTCompChk", CheckValue::Ticked);
        const QString text = report(Kind{fa, ve, hw});
        // The expected list for an absent section is the marker that section() returns, so its
        // spelling must match the one there.
        QCOMPARE(section(text, "Advanced Functions"),
                 written ? QStringList{L("Cogging Torque Compensation", 21, "Yes")} : QStringList{"<no section>"});
        // A family-0 speed drive's report ends with it, or with the digital filter.
        if (fa == 0)
            QVERIFY(text.endsWith(written ? "Compensation" + QString(21, '.') + ": Yes\r\n"
                                          : "Antiresonance Filter" + QString(28, '.') + ": Not selected\r\n"));
    }

    // ---- the application windows ---------------------------------------------------------------

    // The headings after "Digital Filter Parameters", in order.
    static QStringList headingsAfterTheLoop(const QString &text)
    {
        const QStringList lines = text.mid(text.indexOf("Digital Filter Parameters")).split("\r\n");
        QStringList out;
        for (qsizetype i = 2; i < lines.size(); ++i) {
            if (lines.at(i - 2).isEmpty() && lines.at(i - 1).isEmpty() && !lines.at(i).isEmpty())
                out << lines.at(i);
        }
        return out;
    }

    void applicationHeadings_data()
    {
        QTest::addColumn<int>("fa");
        QTest::addColumn<int>("ve");
        QTest::addColumn<QStringList>("headings");
        // The five headings all positioner rows start with. Kinds differ in what follows, and the
        // order counts, as the lists are compared whole.
        const QStringList positioner = {"Manual movement parameters", "Safety limits", "Position scaling parameters",
                                        "Profile parameters", "Motor brake parameters"};
        QTest::newRow("family 1 positioner") << 1 << 0x0468
            << positioner + QStringList{"Input/Output configuration", "Position modulo Parameters"};
        // The upper word selects the fieldbus section: 5 gives Profibus here and 7 gives DeviceNet
        // in the next row. Either one comes between the inputs and outputs and the modulo section.
        QTest::newRow("Profibus") << 1 << 0x00050728
            << positioner + QStringList{"Input/Output configuration", "Profibus Parameters", "Position modulo Parameters"};
        QTest::newRow("newer type 8 from 0x2960: amplifier disable; DeviceNet") << 2 << 0x00072968
            << positioner + QStringList{"Amplifier disable parameters", "Input/Output configuration", "DeviceNet Parameters",
                                        "Position modulo Parameters", "Second position sensor parameters"};
        // 0x2958 lies just under the limit of 0x2960, so the amplifier disable section is gone
        // while the second sensor stays.
        QTest::newRow("newer type 8 below 0x2960") << 2 << 0x2958
            << positioner + QStringList{"Input/Output configuration", "Position modulo Parameters",
                                        "Second position sensor parameters"};
        QTest::newRow("type 3") << 1 << 0x0463
            << QStringList{"Advanced Functions", "CAN bus communication parameters", "Position scaling parameters",
                           "Safety limits parameters"};
        QTest::newRow("newer type 3 from 0x1100") << 2 << 0x1563
            << QStringList{"Advanced Functions", "CAN bus communication parameters", "Position scaling parameters",
                           "Second position sensor parameters", "Safety limits parameters"};
        // The order differs from the type 3 row above: here the safety limits come before the
        // second sensor, and there is no CAN bus section.
        QTest::newRow("newer type 12 from 0x1100") << 2 << 0x156C
            << QStringList{"Advanced Functions", "Position scaling parameters", "Safety limits parameters",
                           "Second position sensor parameters"};
        QTest::newRow("newer type 12 below 0x1100") << 2 << 0x105C << QStringList{"Advanced Functions"};
    }

    void applicationHeadings()
    {
        QFETCH(int, fa);
        QFETCH(int, ve);
        QFETCH(QStringList, headings);
        // The hardware word is 1 for all rows, the memory option. Without it the Advanced
        // Functions heading that several rows begin with is not sure to appear.
        QCOMPARE(headingsAfterTheLoop(report(Kind{fa, ve, 1})), headings);
    }

    void amplifierDisableAndProfile()
    {
        src->texts.insert(A + ".Txt_StopCurLim", "80");
        src->selectedOptions = {A + ".Opt_PASGP_Curve"};
        src->checks.insert(A + ".Chk_PASGP_Reverse", CheckValue::Grayed);
        // The hardware word is 2 here, without the analog input option, so Profile parameters ends
        // with the Reverse line and has no lines for the input's settings.
        const QString text = report(Kind{2, 0x2968, 2});
        QCOMPARE(section(text, "Amplifier disable parameters"),
                 QStringList({L("Enable input desactivation", 22, "Stop with current limit"),
                              L("Stop current limit (%)", 26, "80")}));
        // The analog input lines need the analog input option.
        QCOMPARE(section(text, "Profile parameters"),
                 QStringList({L("Speed profile", 35, "S-Curve"), L("Profile limit", 35, "Constant time"),
                              L("Enable speed limitation", 25, "No"), L("Enable speed modulation", 25, "No"),
                              L("Enable analog input", 29, "No"), L("Reverse", 41, "No")}));
        // Writes a second report over the first with the same fields still set. Family 0 keeps
        // just two of the six lines, so the others go because of the kind and not for want of
        // data.
        QCOMPARE(section(report(Kind{0, 0x00050718}), "Profile parameters"),
                 QStringList({L("Speed profile", 35, "S-Curve"), L("Enable speed limitation", 25, "No")}));
    }

    void safetyLimits_data()
    {
        QTest::addColumn<int>("fa");
        QTest::addColumn<int>("ve");
        QTest::addColumn<QStringList>("state");   // fields ticked, selected or disabled
        QTest::addColumn<QStringList>("lines");
        const QString err = L("Position following error threshold", 14, "20");
        // Disabling the absolute mode option takes away the whole Position initialisation line. In
        // the next row it is enabled but not selected, and the line reads "Homing mode".
        QTest::newRow("family 0, nothing ticked, initialisation disabled") << 0 << 0x0458 << QStringList{"disabled"}
            << QStringList{err, L("Soft. FC+", 39, "No"), L("Soft. FC-", 39, "No")};
        // Ticking a software limit adds its value line directly below it. The braking distance
        // appears in this family 1 row and in none of the others, though its field is filled for
        // all of them.
        QTest::newRow("family 1, both limits ticked, homing") << 1 << 0x0468 << QStringList{"Chk_PASSP_FCP", "Chk_PASSP_FCM"}
            << QStringList{err, L("Maximum braking distance", 24, "30"), L("Soft. FC+", 39, "Yes"),
                           L("Soft. FC+ value", 33, "1000"), L("Soft. FC-", 39, "Yes"), L("Soft. FC- value", 33, "-1000"),
                           L("Position initialisation", 25, "Homing mode")};
        QTest::newRow("newer type 8, absolute, relative detection") << 2 << 0x2998
            << QStringList{"Opt_AbsoluteMode", "SPRelDetectOpt"}
            << QStringList{err, L("Soft. FC+", 39, "No"), L("Soft. FC-", 39, "No"),
                           L("Following error detection mode", 18, "Relative to dynamic model"),
                           L("Position initialisation", 25, "Absolute mode")};
        // Neither detection option is selected. The caption stays with an empty value, and no mode
        // is assumed.
        QTest::newRow("newer type 8, no detection mode selected") << 2 << 0x2998 << QStringList{"disabled"}
            << QStringList{err, L("Soft. FC+", 39, "No"), L("Soft. FC-", 39, "No"),
                           L("Following error detection mode", 18, "")};
    }

    void safetyLimits()
    {
        QFETCH(int, fa);
        QFETCH(int, ve);
        QFETCH(QStringList, state);
        QFETCH(QStringList, lines);
        src->texts.insert(A + ".Txt_PASSP_FollowingErr", "20");
        src->texts.insert(A + ".Txt_PASSP_MaxBraking", "30");
        src->texts.insert(A + ".Txt_PASSP_FCP", "1000");
        src->texts.insert(A + ".Txt_PASSP_FCM", "-1000");
        // One list carries three kinds of state: the word "disabled" stands for the absolute mode
        // option, names starting with "Chk" are ticked, and anything else is selected as an
        // option. A misspelt name is not noticed here and shows up just as a wrong line.
        for (const QString &f : state) {
            if (f == QLatin1String("disabled"))
                src->disabled.insert(A + ".Opt_AbsoluteMode");
            else if (f.startsWith("Chk"))
                src->checks.insert(A + '.' + f, CheckValue::Ticked);
            else
                src->selectedOptions.insert(A + '.' + f);
        }
        QCOMPARE(section(report(Kind{fa, ve}), "Safety limits"), lines);
    }

    void inputsOutputsAndModulo_data()
    {
        QTest::addColumn<bool>("ticked");
        QTest::newRow("boxes ticked") << true;
        QTest::newRow("boxes clear") << false;
    }

    void inputsOutputsAndModulo()
    {
        QFETCH(bool, ticked);
        // The zeros at 1 and 9 mark the ends of the two groups. Digits are written from the
        // highest number down, so input 1 is the last digit of "11111110" and input 9 the last of
        // "111110", which covers 14 to 9.
        for (int i = 1; i <= 14; ++i)
            src->texts.insert(A + QString(".Lbl_PASIO_PolarityIN(%1)").arg(i), i == 1 || i == 9 ? "0" : "1");
        // Zeros at 8 and 12 mark the other end: output 12 is the first digit of "0111", which
        // covers 12 to 9, and output 8 the first of "01111111".
        for (int i = 1; i <= 12; ++i)
            src->texts.insert(A + QString(".Lbl_PASIO_PolarityOut(%1)").arg(i), i == 12 || i == 8 ? "0" : "1");
        src->checks.insert(A + ".Chk_PASIO_SeqCtrl(1)", CheckValue::Ticked);
        src->checks.insert(A + ".Chk_PASIO_OutPul(8)", CheckValue::Ticked);
        // A grayed output box counts as N. Output 8 is ticked, so the line reads "YNNNNNNN" with
        // output 8 on the left.
        src->checks.insert(A + ".Chk_PASIO_OutPul(2)", CheckValue::Grayed);
        src->texts.insert(A + ".Txt_PASIO_OutPulsDur", "5");
        src->texts.insert(A + ".Txt_PASIO_MinSeqPuls", "6");
        src->texts.insert(A + ".Txt_PASIO_InPos", "7");
        src->texts.insert(A + ".Txt_PASIO_CAMPos1", "8");
        src->texts.insert(A + ".Txt_PASIO_CAMPos2", "9");
        src->texts.insert(A + ".Txt_PASSP_ClrPosVal", "10");
        src->texts.insert(A + ".Txt_PASSP_ResetCount", "11");
        const CheckValue v = ticked ? CheckValue::Ticked : CheckValue::Clear;
        for (const char *box : {"Chk_PASIO_MinSeqPuls", "Chk_PASIO_InPos", "Chk_PASIO_CAM", "Chk_PASSP_ClrInputEnable"})
            src->checks.insert(A + '.' + box, v);
        const QString text = report(Kind{1, 0x0468});
        const QString yn = ticked ? "Yes" : "No";
        // Built up step by step because a value line stands directly below its box line when the
        // box is ticked and is left out otherwise. The values are set in both rows, so nothing but
        // the box decides.
        QStringList io = {L("Polarity (Start/Stop/Wait/Teach/Jog+/Jog-)", 6, "111110"),
                          L("Polarity (Inputs 87654321)", 22, "11111110"),
                          L("Sequence control input (87654321)", 15, "NNNNNNNY"),
                          L("Polarity (Seq/Pos/Speed/Ok)", 21, "0111"), L("Polarity (Outputs 87654321)", 21, "01111111"),
                          L("Output pulse (87654321)", 25, "YNNNNNNN"), L("Output pulse duration (ms)", 22, "5"),
                          L("Minimum SEQ pulse", 31, yn)};
        if (ticked)
            io << L("Minimum SEQ pulse value", 25, "6");
        io << L("InPos window", 36, yn);
        if (ticked)
            io << L("InPos window value", 30, "7");
        io << L("Digital CAM", 37, yn);
        if (ticked)
            io << L("Digital CAM POS1 value", 26, "8") << L("Digital CAM POS2 value", 26, "9");
        QCOMPARE(section(text, "Input/Output configuration"), io);
        // This box changes its caption as well as its value: "Clear Input enabled" with a position
        // value when ticked, plain "Clear Input" when clear. The dots go from 29 to 37 with the
        // shorter caption.
        const QStringList modulo = ticked ? QStringList{L("Clear Input enabled", 29, "Yes"), L("Clear Position value", 28, "10")}
                                          : QStringList{L("Clear Input", 37, "No")};
        const QStringList rest = {L("Reset Counter", 35, "11"), L("Forward", 41, "No")};
        QCOMPARE(section(text, "Position modulo Parameters"), modulo + rest);
    }

    void positionScalingAndSecondSensorOfType8_data()
    {
        QTest::addColumn<int>("ve");
        QTest::addColumn<int>("ca");
        QTest::addColumn<int>("fb");
        QTest::addColumn<int>("rl");
        QTest::addColumn<bool>("range");
        QTest::addColumn<QStringList>("sensor");
        const QStringList base = {L("Position scaling factor numerator", 15, "3"),
                                  L("Position scaling factor denominator", 13, "4"), L("Reverse position", 32, "Yes")};
        // The range line needs three things in these rows: a version word from 0x2948 on, an
        // absolute sensor (ca 8) and an absolute position word (rl 1). The rows below take one of
        // them away at a time.
        QTest::newRow("absolute sensor from 0x2948") << 0x2948 << 8 << 0 << 1 << true
            << base + QStringList{L("Pulses interpolation", 28, "No"), L("Reversed wiring", 33, "Yes")};
        QTest::newRow("below 0x2948") << 0x2938 << 8 << 0 << 1 << false
            << base + QStringList{L("Pulses interpolation", 28, "No"), L("Reversed wiring", 33, "Yes")};
        QTest::newRow("no absolute position word") << 0x2998 << 8 << 0 << 0 << false
            << base + QStringList{L("Pulses interpolation", 28, "No"), L("Reversed wiring", 33, "Yes")};
        // Encoder feedback drops the interpolation and wiring lines of the second sensor but
        // leaves the range line in place, so the two do not share a condition.
        QTest::newRow("encoder feedback") << 0x2998 << 8 << 1 << 1 << true << base;
        // Without an absolute sensor the wiring line goes too, although its box is ticked; the
        // interpolation line stays.
        QTest::newRow("no absolute sensor") << 0x2998 << 0 << 0 << 1 << false
            << base + QStringList{L("Pulses interpolation", 28, "No")};
    }

    void positionScalingAndSecondSensorOfType8()
    {
        QFETCH(int, ve);
        QFETCH(int, ca);
        QFETCH(int, fb);
        QFETCH(int, rl);
        QFETCH(bool, range);
        QFETCH(QStringList, sensor);
        src->texts.insert(A + ".Txt_PASSP_PosRes", "1000");
        src->texts.insert(A + ".Txt_PASSP_DecNum", "2");
        src->texts.insert(A + ".Lbl_AbsolutePosRange", "+/- 2048");
        src->texts.insert(A + ".PosScalingFactorNumTxt", "3");
        src->texts.insert(A + ".PosScalingFactorDenTxt", "4");
        src->checks.insert(A + ".ReversePosChk", CheckValue::Ticked);
        src->checks.insert(A + ".ReversedWiringChk", CheckValue::Ticked);
        const QString text = report(Kind{2, ve, 0, fb, 0, ca, rl});
        QStringList scaling = {L("Position resolution", 29, "1000"), L("Number of decimals", 30, "2"), L("Unit", 44, ""),
                               L("Dead band", 39, ""), L("Enable second sensor feedback", 19, "No")};
        // An empty unit leaves the range ending in one blank.
        if (range)
            scaling << L("Absolute position range", 25, "+/- 2048 ");
        QCOMPARE(section(text, "Position scaling parameters"), scaling);
        QCOMPARE(section(text, "Second position sensor parameters"), sensor);
    }

    void driveApplicationOfType3_data()
    {
        QTest::addColumn<int>("fa");
        QTest::addColumn<int>("ve");
        QTest::addColumn<QStringList>("text");
        // These rows list all the rest of the report as split lines, from this heading to the end.
        // The two empty strings before each later heading are the breaks of its prefix.
        const QString can = "CAN bus communication parameters";
        const QStringList address = {L("CAN bus address", 33, "5"), L("CAN bus cycle time (µs)", 25, "1000")};
        const QStringList scaling = {"Position scaling parameters", L("Position resolution (points)", 20, "4096"),
                                     L("Position dead band (points)", 21, "2")};
        const QStringList safety = {"Safety limits parameters", L("Position Following Error Threshold (Points)", 5, "300")};
        QTest::newRow("family 1") << 1 << 0x0463
            << QStringList{can} + address + QStringList{"", ""} + scaling + QStringList{"", ""} + safety
                   + QStringList{L("Following error detection mode", 18, "Absolute")};
        // The wiring line moves with the version: below 0x1100 it closes the scaling section, and
        // from 0x1100 on it is the last line of a second sensor section of its own.
        QTest::newRow("newer family 2 below 0x1100: wiring under scaling") << 2 << 0x1053
            << QStringList{can} + address + QStringList{L("Baud rate", 39, "500 kBd"), "", ""} + scaling
                   + QStringList{L("Reversed wiring", 33, "Yes"), "", ""} + safety
                   + QStringList{L("Following error detection mode", 18, "Absolute")};
        QTest::newRow("newer family 2 from 0x1100: second sensor") << 2 << 0x1563
            << QStringList{can} + address + QStringList{L("Baud rate", 39, "500 kBd"), "", ""} + scaling
                   + QStringList{L("Enable second sensor feedback", 19, "Yes"), "", "", "Second position sensor parameters",
                                 L("Position scaling factor", 25, "16"), L("Reverse position", 32, "No"),
                                 L("Pulses interpolation", 28, "No"), L("Reversed wiring", 33, "Yes"), "", ""}
                   + safety + QStringList{L("Following error detection mode", 18, "Absolute")};
    }

    void driveApplicationOfType3()
    {
        QFETCH(int, fa);
        QFETCH(int, ve);
        QFETCH(QStringList, text);
        const QMap<QString, QString> fields = {{"Lbl_AdressVal", "5"}, {"SPCANcycleTimeTxt", "1000"},
                                               {"Lbl_BaudRateVal", "500 kBd"}, {"SPPosResolTxt", "4096"},
                                               {"Txt_DeadBand", "2"}, {"PosScalingFactorTxt", "16"},
                                               {"SpLimFolowETxt", "300"}};
        for (auto it = fields.cbegin(); it != fields.cend(); ++it)
            src->texts.insert(D + '.' + it.key(), it.value());
        src->checks.insert(D + ".EnableSecondSensorChk", CheckValue::Ticked);
        src->checks.insert(D + ".ReversedWiringChk", CheckValue::Ticked);
        // Both detection options are selected at once, and "Absolute" is the text expected in all
        // three rows.
        src->selectedOptions = {D + ".SPAbsDetectOpt", D + ".SPRelDetectOpt"};
        // The variable hides the method of the same name, even within its own initialiser, so the
        // call needs this->.
        const QString report = this->report(Kind{fa, ve, 0, 0, 0, 8});
        const QString from = can(report);
        // The last line break leaves one empty string when the text is split. Comparing the whole
        // list shows that nothing more follows the safety limits.
        QCOMPARE(from.split("\r\n"), text + QStringList{""});
    }

    void driveApplicationOfNewerType12()
    {
        src->texts.insert(D + ".SPPosResolTxt", "4096");
        src->texts.insert(D + ".PosScalingFactorTxt", "16");
        src->selectedOptions = {D + ".SPRelDetectOpt"};
        const QString text = report(Kind{2, 0x156C, 0, 1, 0, 8});
        QCOMPARE(section(text, "Position scaling parameters"),
                 QStringList({L("Position resolution (points)", 20, "4096"), L("Position dead band (points)", 21, "")}));
        QCOMPARE(section(text, "Safety limits parameters"),
                 QStringList({L("Position Following Error Threshold (Points)", 5, ""),
                              L("Following error detection mode", 18, "Relative to dynamic model")}));
        // An encoder feedback: no interpolation or wiring line.
        QCOMPARE(section(text, "Second position sensor parameters"),
                 QStringList({L("Position scaling factor", 25, "16"), L("Reverse position", 32, "No")}));
        // On this kind the second sensor section comes last, after the safety limits, so the
        // report has to end with its final line.
        QVERIFY(text.endsWith("Reverse position" + QString(32, '.') + ": No\r\n"));
    }

    // ---- the file -------------------------------------------------------------------------------

    void aFolderThatDoesNotExistGivesTheErrorBox()
    {
        const QString file = path("missing/r.txt");
        // The call is made directly, since report() expects 0. The drive words are left as init()
        // reset them, because the failure comes before they matter.
        QCOMPARE(int(WriteParametersReport(file, *src)), 1);
        QCOMPARE(boxes->texts(), QStringList{"Error # 75 : File access failed."});
        QCOMPARE(boxes->boxes.last().title, QString("Error"));
        QVERIFY(!QFileInfo::exists(file));
        // No window was read, so the bad path is noticed before any field is asked for.
        QVERIFY(src->windowsRead.isEmpty());
    }

    void aFieldThatCannotBeReadWritesNothing()
    {
        // An earlier report is put in place first. If it is still there byte for byte after the
        // failure, the new one neither replaced nor shortened it.
        QVERIFY(testfiles::writePlain(path(), "old report\r\n"));
        // Pole Pairs is a line in the middle of a section, so part of the report has been put
        // together by the time this field fails.
        src->missing.insert(P + ".GISMPoleTLab");
        QCOMPARE(int(WriteParametersReport(path(), *src)), 1);
        QCOMPARE(boxes->texts(), QStringList{"Error # 424 : File access failed."});
        QCOMPARE(testfiles::readAll(path()), QByteArray("old report\r\n"));
        // The sections after the failure are not read.
        QVERIFY(!src->windowsRead.contains(A));
    }

    void aWriteCutShortKeepsTheOldReport()
    {
#ifdef QUORRA_HAVE_FILE_SIZE_LIMIT
        QVERIFY(testfiles::writePlain(path(), "old report\r\n"));
        quint8 result = 0;
        {
            // The limit of 200 bytes is far below the size of a report, so the write fails part of
            // the way. The inner block ends the limit before the checks that follow, and result is
            // declared outside it to outlive the block.
            testfiles::FileSizeLimit limit(200);
            result = WriteParametersReport(path(), *src);
        }
        QCOMPARE(int(result), 1);
        QCOMPARE(boxes->texts(), QStringList{"Error # 57 : File access failed."});
        QCOMPARE(testfiles::readAll(path()), QByteArray("old report\r\n"));
        // The folder must hold the old report and nothing else, so a file used on the way to the
        // final one may not be left behind.
        QCOMPARE(QDir(tmp->path()).entryList(QDir::Files), QStringList{"r.txt"});
#else
        // A build without the size limit fails here, so the missing check is seen in the results
        // and does not pass as done.
        QFAIL("needs a file size limit");
#endif
    }

    void aLinkLostWhileAWindowLoadsWritesNothing()
    {
        // A connected positioner whose window loads as the report reads it, and loses the link.
        QVERIFY(testfiles::writePlain(path(), "old report\r\n"));
        // The kind is set by hand because report() would insist on the result 0. It has to be a
        // positioner, or the window that drops the link would not be read.
        setKind(Kind{1, 0x0468});
        drive().DriveConnected = true;
        drive().OfflineMode = true;   // identity reads answer at once
        // The hook is called with the window's name when a window is first read. By the time the
        // positioner window comes up, the earlier sections have been read with the link still
        // there.
        src->onFirstRead = [](const QString &window) {
            if (window == QLatin1String("PositionerApplication"))
                drive().DriveConnected = false;
        };
        // A lost link has its own result, 8, and raises no message box, unlike the file errors
        // above, which give 1 and a box.
        QCOMPARE(int(WriteParametersReport(path(), *src)), 8);
        QVERIFY(boxes->texts().isEmpty());
        QCOMPARE(testfiles::readAll(path()), QByteArray("old report\r\n"));
    }

    void windowsOfOtherDriveKindsAreNotRead_data()
    {
        QTest::addColumn<int>("fa");
        QTest::addColumn<int>("ve");
        QTest::addColumn<QStringList>("windows");
        const QStringList base = {"MainFrame", "HardOptionFrm", "ParSetupFrmOpt"};
        QTest::newRow("speed drive") << 0 << 0x0241 << base;
        QTest::newRow("positioner") << 1 << 0x0468 << base + QStringList{A};
        QTest::newRow("type 3") << 1 << 0x0463 << base + QStringList{D};
        // This kind adds two windows: P55 for the two marks in General Info., read before the
        // parameter window, and the application setup at the end. The older type 12 below reads
        // neither.
        QTest::newRow("newer type 12") << 2 << 0x156C << QStringList{"MainFrame", "HardOptionFrm", "P55", P, D};
        QTest::newRow("older type 12") << 2 << 0x0F5C << base;
    }

    void windowsOfOtherDriveKindsAreNotRead()
    {
        QFETCH(int, fa);
        QFETCH(int, ve);
        QFETCH(QStringList, windows);
        report(Kind{fa, ve});
        // The lists are compared whole, so a window too many, one missing or a changed order all
        // fail. An added read of another kind's window would make that window load for nothing.
        QCOMPARE(src->windowsRead, windows);
    }
};

// Starts the tests with a core application, so no display is needed. The include below brings in
// the meta-object code, which a class with Q_OBJECT needs in the same file when it is declared in
// a .cpp.
QTEST_GUILESS_MAIN(TstReportLines)
#include "tst_reportlines.moc"
