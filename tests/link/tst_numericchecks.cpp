/*
 * Checks the link layer's number helpers: text validation and range tests, clamping, filter, speed
 * and angle conversions, and the splitting of command lines. Many tests are tables, where a slot
 * ending in _data supplies the rows and Qt Test runs the slot of the same name once per row. The
 * angle and speed functions also read the global drive state, and the angle functions reach the
 * windows through the interface given to setLinkUi. So init resets that state and installs an
 * empty recorder before a test row runs, and the wiring displays are read back from the recorder
 * afterwards.
 */
#include "link/DriveState.h"
#include "link/LinkUi.h"
#include "link/NumericChecks.h"

#include "support/RecordingLinkUi.h"
#include <QtTest>

#include <cmath>
#include <limits>
#include <stdexcept>

using namespace quorra;

namespace {

// Stands in for the setup window's wiring check box and label.
std::optional<double> bound(const QVariant &v)
{
    if (!v.isValid())
        return std::nullopt;
    return v.toDouble();
}

// Drive state that selects the absolute (true) or incremental (false) angle form.
void selectAngleForm(bool absolute)
{
    // With the drive marked offline, ParamCA alone decides: 0 selects the absolute form, -1 the
    // incremental one. Online, ParamFA, ParamFB and the type flags would decide instead, as the
    // rows of choosesTheAngleForm_data show.
    DriveState &s = drive();
    s.DriveOnline = false;
    s.ParamCA = absolute ? 0 : -1;
}

} // namespace

class TstNumericChecks : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // The drive state is global, so without this reset a ParamVL or DriveOnline set by one row
        // would still hold in the next.
        ResetProgramState();
        // A new recorder has an empty call log, so shown() reports only what the current row
        // caused.
        ui = test::RecordingLinkUi();
        setLinkUi(&ui);
    }
    // The global interface pointer refers to a member of this object, so it is withdrawn after
    // each row and does not outlive the recorder.
    void cleanup() { setLinkUi(nullptr); }

    void checksNumberTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("integer");
        QTest::addColumn<bool>("decimal");
        // Empty text is refused by both checks, while a sign with no digit after it passes both.
        // Callers must therefore expect accepted text that holds no digits; checksRanges shows
        // that it counts as 0.
        QTest::newRow("empty") << "" << false << false;
        QTest::newRow("plus alone") << "+" << true << true;
        QTest::newRow("minus alone") << "-" << true << true;
        QTest::newRow("minus 12") << "-12" << true << true;
        QTest::newRow("1-2") << "1-2" << false << false;
        // The integer check goes by the characters and not by the value: 12.0 is a whole number
        // but is refused because of its point.
        QTest::newRow("12.0") << "12.0" << false << true;
        QTest::newRow("leading zeros") << "0123" << true << true;
        QTest::newRow("two signs") << "+-1" << false << false;
        // One point is enough for the decimal check, with or without digits on either side of it;
        // a second point, as in 1.2.3, is refused.
        QTest::newRow("point alone") << "." << false << true;
        QTest::newRow("1.2.3") << "1.2.3" << false << false;
        QTest::newRow("comma") << "1,5" << false << false;
        QTest::newRow("leading blank") << " 5" << false << false;
        QTest::newRow("trailing blank") << "5 " << false << false;
        QTest::newRow("trailing point") << "5." << false << true;
        QTest::newRow("leading point") << ".5" << false << true;
        QTest::newRow("signed point") << "-.5" << false << true;
        QTest::newRow("exponent") << "1e5" << false << false;
        QTest::newRow("letters") << "12a" << false << false;
        // These are Arabic-Indic digits. QChar::isDigit() would accept them, so the check has to
        // compare with 0 to 9 itself.
        QTest::newRow("non-ASCII digits") << QString::fromUtf8("\u0661\u0662") << false << false;
    }
    void checksNumberTexts()
    {
        QFETCH(QString, text);
        QFETCH(bool, integer);
        QFETCH(bool, decimal);
        QCOMPARE(IsIntegerNumber(text), integer);
        QCOMPARE(IsDecimalNumber(text), decimal);
    }

    void checksRanges_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QVariant>("minimum");
        QTest::addColumn<QVariant>("maximum");
        QTest::addColumn<bool>("expected");
        const QVariant none;
        // Both limits belong to the range, so 20 and 1000 pass for 20 to 1000, while 19.999 and
        // 1000.5 fail without being rounded first.
        QTest::newRow("lower bound included") << "20" << QVariant(20) << QVariant(1000) << true;
        QTest::newRow("upper bound included") << "1000" << QVariant(20) << QVariant(1000) << true;
        QTest::newRow("above upper") << "1000.5" << QVariant(20) << QVariant(1000) << false;
        QTest::newRow("below lower") << "19.999" << QVariant(20) << QVariant(1000) << false;
        QTest::newRow("not a number") << "abc" << QVariant(20) << QVariant(1000) << false;
        // With neither limit given, the text still has to be a valid decimal number: 7 passes
        // here, and 1e3 fails in the last row.
        QTest::newRow("no bounds") << "7" << none << none << true;
        QTest::newRow("only maximum, below") << "-5" << none << QVariant(0) << true;
        QTest::newRow("only maximum, above") << "5" << none << QVariant(0) << false;
        QTest::newRow("only minimum, equal") << "5" << QVariant(5) << none << true;
        QTest::newRow("only minimum, below") << "4.9" << QVariant(5) << none << false;
        // A lone point is read as 0. It passes a minimum of 0 and fails a minimum of 0.1, which
        // tells a value of 0 apart from a refusal of the text.
        QTest::newRow("point alone is 0") << "." << QVariant(0) << none << true;
        QTest::newRow("point alone below 0.1") << "." << QVariant(0.1) << none << false;
        // A lone minus is 0 too, and 0 lies above the maximum of -1.
        QTest::newRow("minus alone is 0") << "-" << none << QVariant(-1) << false;
        QTest::newRow("exponent refused") << "1e3" << none << none << false;
    }
    void checksRanges()
    {
        QFETCH(QString, text);
        QFETCH(QVariant, minimum);
        QFETCH(QVariant, maximum);
        QFETCH(bool, expected);
        QCOMPARE(IsNumberInRange(text, bound(minimum), bound(maximum)), expected);
    }

    void clampsInPlace_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<float>("word");
        QTest::addColumn<float>("integer");
        // The word range is 0 to 65535 and the integer range -32768 to 32767. 70000 exceeds both
        // and ends at the upper limit of each; -3 is cut to 0 as a word but kept as an integer.
        QTest::newRow("70000") << 70000.0f << 65535.0f << 32767.0f;
        QTest::newRow("40000") << 40000.0f << 40000.0f << 32767.0f;
        QTest::newRow("-3") << -3.0f << 0.0f << -3.0f;
        QTest::newRow("-40000") << -40000.0f << 0.0f << -32768.0f;
        QTest::newRow("65535") << 65535.0f << 65535.0f << 32767.0f;
        // Clamping does not round: 32767.5 stays as it is within the word range and becomes 32767
        // only because that is the integer limit.
        QTest::newRow("32767.5") << 32767.5f << 32767.5f << 32767.0f;
        QTest::newRow("-32768") << -32768.0f << 0.0f << -32768.0f;
        QTest::newRow("12.5 unchanged") << 12.5f << 12.5f << 12.5f;
        QTest::newRow("0") << 0.0f << 0.0f << 0.0f;
    }
    void clampsInPlace()
    {
        QFETCH(float, value);
        QFETCH(float, word);
        QFETCH(float, integer);
        // The functions change their argument and also return the result, so both are compared.
        // Each gets its own copy, since the second would otherwise start from a value that is
        // already clamped.
        float a = value;
        QCOMPARE(ClampToWord(a), word);
        QCOMPARE(a, word);
        float b = value;
        QCOMPARE(ClampToInteger(b), integer);
        QCOMPARE(b, integer);
    }

    void clampToWordTurnsNaNIntoZero()
    {
        // NaN compares false with both limits, so a plain pair of comparisons would let it
        // through. The word clamp has to turn it into 0.
        float v = std::numeric_limits<float>::quiet_NaN();
        QCOMPARE(ClampToWord(v), 0.0f);
        QCOMPARE(v, 0.0f);
    }

    void convertsFilterCodes()
    {
        // The expected figures fit code = 65536 * exp(-pi * f / 1000): at 1000 the exponent is
        // -pi, which gives 2832.067. A higher frequency therefore means a smaller code.
        const float code = FrequencyToFilterCode(1000.0f);
        QVERIFY2(std::fabs(code - 2832.0673f) < 0.001f, qPrintable(QString::number(code, 'g', 9)));
        // Dropping the fraction of 2832.067 moves the frequency by only about 0.008, well inside
        // the tolerance of 0.05. The code is a variable because the function may write to it; a
        // code other than 0 must come back unchanged.
        qint32 rounded = 2832;
        const float f = FilterCodeToFrequency(rounded);
        QVERIFY2(std::fabs(f - 1000.0f) < 0.05f, qPrintable(QString::number(f, 'g', 9)));
        QCOMPARE(rounded, 2832);

        QCOMPARE(FrequencyToFilterCode(0.0f), 65535.0f);    // 65536 is clamped
        QCOMPARE(FrequencyToFilterCode(-10.0f), 65535.0f);
        // At a very high frequency the exponential runs towards 0, and the code must not drop
        // below it.
        QVERIFY(FrequencyToFilterCode(1e6f) >= 0.0f);
    }

    void filterCodesRoundTrip_data()
    {
        QTest::addColumn<int>("code");
        QTest::newRow("1") << 1;
        QTest::newRow("100") << 100;
        QTest::newRow("2832") << 2832;
        QTest::newRow("30000") << 30000;
        QTest::newRow("65535") << 65535;
    }
    void filterCodesRoundTrip()
    {
        QFETCH(int, code);
        qint32 c = code;
        const float back = FrequencyToFilterCode(FilterCodeToFrequency(c));
        const float expected = static_cast<float>(code);
        // The tolerance is relative because the codes span 1 to 65535: it allows 0.0001 at code 1
        // and about 6.6 at 65535.
        QVERIFY2(std::fabs(back - expected) <= expected * 1e-4f, qPrintable(QString::number(back, 'g', 9)));
    }

    void filterCodeZeroMeans65535()
    {
        // The logarithm of 0 does not exist, so code 0 is replaced by 65535, and the caller's
        // variable is changed with it. The result is the small positive frequency that belongs to
        // 65535.
        qint32 code = 0;
        const float f = FilterCodeToFrequency(code);
        QCOMPARE(code, 65535);
        QVERIFY2(std::fabs(f - 0.0048570605f) < 1e-7f, qPrintable(QString::number(f, 'g', 9)));
        // Codes above 65536 are not clamped in this direction: the logarithm changes sign and the
        // frequency becomes negative. A negative code has no logarithm and throws.
        qint32 big = 70000;
        QVERIFY(FilterCodeToFrequency(big) < 0.0f);
        qint32 negative = -1;
        QVERIFY_THROWS_EXCEPTION(std::domain_error, FilterCodeToFrequency(negative));
    }

    void computesPhaseLeadAngle_data()
    {
        QTest::addColumn<float>("kt");
        QTest::addColumn<int>("polePairs");
        QTest::addColumn<int>("maxSpeed");
        QTest::addColumn<float>("inductance");
        QTest::addColumn<float>("stallCurrent");
        QTest::addColumn<float>("expected");
        // Zero or negative inductance, zero stall current and zero speed each give an angle of
        // exactly 0 instead of an error.
        QTest::newRow("no inductance") << 0.5f << 4 << 3000 << 0.0f << 2.0f << 0.0f;
        QTest::newRow("negative inductance") << 0.5f << 4 << 3000 << -1.0f << 2.0f << 0.0f;
        QTest::newRow("no stall current") << 0.5f << 4 << 3000 << 5.0f << 0.0f << 0.0f;
        QTest::newRow("typical motor") << 0.5f << 4 << 3000 << 5.0f << 2.0f << 6.0440922f;
        QTest::newRow("capped at 45") << 2.0f << 10 << 6000 << 0.1f << 0.5f << 45.0f;
        QTest::newRow("no speed") << 0.5f << 4 << 0 << 5.0f << 2.0f << 0.0f;
    }
    void computesPhaseLeadAngle()
    {
        QFETCH(float, kt);
        QFETCH(int, polePairs);
        QFETCH(int, maxSpeed);
        QFETCH(float, inductance);
        QFETCH(float, stallCurrent);
        QFETCH(float, expected);
        const float got = ComputePhaseLeadAngle(kt, polePairs, maxSpeed, inductance, stallCurrent);
        // Compared with == because QCOMPARE allows floats a small relative difference. Nine
        // significant digits identify a float exactly, so the message shows the value that was
        // really returned.
        QVERIFY2(got == expected, qPrintable(QString::number(got, 'g', 9)));
    }

    void computesPhaseLeadFactor_data()
    {
        QTest::addColumn<float>("angle");
        QTest::addColumn<int>("maxSpeed");
        QTest::addColumn<float>("expected");
        // The factor grows with the angle and falls with the speed. 45 degrees at a speed of 10
        // would be far above 1 and is held at 0.99998, while a speed of 0 or less gives 0.
        QTest::newRow("capped below 1") << 45.0f << 10 << 0.99998f;
        QTest::newRow("no speed") << 45.0f << 0 << 0.0f;
        QTest::newRow("negative speed") << 45.0f << -100 << 0.0f;
        QTest::newRow("one degree at 3000") << 1.0f << 3000 << 0.111109175f;
        // One degree at 3000 gives 0.111109175, so nine degrees there would give 0.9999826 and hit
        // the cap. At 3001 the result falls to 0.9996494, just below it.
        QTest::newRow("just under the cap") << 9.0f << 3001 << 0.99964935f;
    }
    void computesPhaseLeadFactor()
    {
        QFETCH(float, angle);
        QFETCH(int, maxSpeed);
        QFETCH(float, expected);
        const float got = ComputePhaseLeadFactor(angle, maxSpeed);
        QVERIFY2(got == expected, qPrintable(QString::number(got, 'g', 9)));
    }

    void computesSpeedScale_data()
    {
        QTest::addColumn<int>("vl");
        QTest::addColumn<double>("scale");
        // The figures follow from rounding ParamVL * 187.5 / 512 to a whole number, then
        // multiplying by 5 and dividing by 32768. 1966 gives 719.97, rounded to 720, and 720 * 5 =
        // 3600.
        QTest::newRow("1966 gives 3600 rpm") << 1966 << 0.10986328125;
        QTest::newRow("0") << 0 << 0.0;
        QTest::newRow("negative") << -1966 << -0.10986328125;
        // Exact halves go to the even neighbour. Ordinary rounding away from zero would turn 562.5
        // in the next row into 563 and the scale into 2815 / 32768.
        QTest::newRow("half rounds up to even") << 512 << 940.0 / 32768;     // 187.5 -> 188
        QTest::newRow("half rounds down to even") << 1536 << 2810.0 / 32768; // 562.5 -> 562
        QTest::newRow("32767") << 32767 << 60000.0 / 32768;
    }
    void computesSpeedScale()
    {
        QFETCH(int, vl);
        QFETCH(double, scale);
        drive().ParamVL = static_cast<qint16>(vl);
        ComputeSpeedScale();
        QCOMPARE(drive().SpeedScale, scale);
    }

    void choosesTheAngleForm_data()
    {
        QTest::addColumn<bool>("online");
        QTest::addColumn<int>("fa");
        QTest::addColumn<int>("fb");
        QTest::addColumn<int>("family2");   // 0 none, 12, 3 or 8
        QTest::addColumn<int>("ca");
        QTest::addColumn<bool>("absolute");
        // ParamCA is -1 here, which would mean incremental offline, so the row proves that an
        // online drive is not judged by it.
        QTest::newRow("online FA 1") << true << 1 << 0 << 0 << -1 << true;
        QTest::newRow("online FA 2") << true << 2 << 5 << 0 << 0 << false;
        QTest::newRow("online type 12 with FB") << true << 0 << 1 << 12 << 0 << true;
        QTest::newRow("online type 3 with FB") << true << 0 << 7 << 3 << 0 << true;
        // A negative ParamFB counts as present; only 0 means that there is none.
        QTest::newRow("online type 8 with FB") << true << 0 << -1 << 8 << 0 << true;
        QTest::newRow("online type 12 without FB") << true << 0 << 0 << 12 << 0 << false;
        // Online, these values of FA, FB and the type flag would give the absolute form. Offline
        // only ParamCA counts: -1 and -2 are incremental, while 0 and -3 are absolute.
        QTest::newRow("offline CA -1") << false << 1 << 1 << 12 << -1 << false;
        QTest::newRow("offline CA -2") << false << 1 << 1 << 12 << -2 << false;
        QTest::newRow("offline CA 0") << false << 2 << 0 << 0 << 0 << true;
        QTest::newRow("offline CA -3") << false << 0 << 0 << 0 << -3 << true;
    }
    void choosesTheAngleForm()
    {
        QFETCH(bool, online);
        QFETCH(int, fa);
        QFETCH(int, fb);
        QFETCH(int, family2);
        QFETCH(int, ca);
        QFETCH(bool, absolute);
        DriveState &s = drive();
        s.DriveOnline = online;
        s.ParamFA = fa;
        s.ParamFB = fb;
        // The three flags are written together, so that at most one is set; 0 matches none of
        // them.
        s.Family2Type12 = family2 == 12;
        s.Family2Type3 = family2 == 3;
        s.Family2Type8 = family2 == 8;
        s.ParamCA = ca;
        QCOMPARE(PhaseAngleCodeIsAbsolute(), absolute);
    }

    void convertsCodesToAngles_data()
    {
        QTest::addColumn<bool>("absolute");
        QTest::addColumn<int>("raw");
        QTest::addColumn<int>("polePairs");
        QTest::addColumn<float>("degrees");
        QTest::addColumn<QList<bool>>("wiringShown");
        using W = QList<bool>;
        // In the absolute form the low 15 bits hold the angle and 32767 stands for 360 degrees:
        // 16383 * 360 / 32767 = 179.99451. Bit 15 marks reversed wiring and does not add to the
        // angle.
        QTest::newRow("absolute reversed") << true << 0x8000 + 16383 << 1 << 179.99451f << W{true};
        QTest::newRow("absolute direct") << true << 16383 << 1 << 179.99451f << W{false};
        QTest::newRow("absolute zero") << true << 0 << 1 << 0.0f << W{false};
        QTest::newRow("absolute full code is a full turn") << true << 32767 << 1 << 0.0f << W{false};
        // -1 has its low 15 bits set, which is a full turn and therefore 0, and counts as
        // reversed. The next row shows that a bit above bit 15 also counts as reversed.
        QTest::newRow("absolute sign-extended -1") << true << -1 << 1 << 0.0f << W{true};
        QTest::newRow("absolute bit 16 only") << true << 0x10000 << 1 << 0.0f << W{true};
        QTest::newRow("pole pairs ignored in absolute") << true << 8192 << 5 << 90.0027466f << W{false};
        // The incremental form has 65536 steps per turn and multiplies by the pole pairs before
        // removing whole turns: 65535 * 360 / 65536 * 3 = 1079.98352, which leaves 359.98352. No
        // wiring is displayed in this form.
        QTest::newRow("incremental 3 pole pairs") << false << 65535 << 3 << 359.98352f << W{};
        QTest::newRow("incremental quarter") << false << 16384 << 1 << 90.0f << W{};
        // Removing whole turns keeps the sign, so the result is not always within 0 to 360.
        QTest::newRow("incremental negative stays negative") << false << -16384 << 1 << -90.0f << W{};
        QTest::newRow("incremental two turns") << false << 131072 << 1 << 0.0f << W{};
    }
    void convertsCodesToAngles()
    {
        QFETCH(bool, absolute);
        QFETCH(int, raw);
        QFETCH(int, polePairs);
        QFETCH(float, degrees);
        QFETCH(QList<bool>, wiringShown);
        selectAngleForm(absolute);
        const float got = RawToPhaseAngle(raw, polePairs);
        QVERIFY2(std::fabs(got - degrees) < 0.0005f, qPrintable(QString::number(got, 'g', 9)));
        QCOMPARE(shown(), wiringShown);
    }

    void convertsAnglesToCodes_data()
    {
        QTest::addColumn<bool>("absolute");
        QTest::addColumn<bool>("reversed");
        QTest::addColumn<float>("degrees");
        QTest::addColumn<int>("polePairs");
        QTest::addColumn<int>("code");
        // 180 / 360 * 32767 = 16383.5 rounds to the even 16384, and 0x8000 is added for the
        // reversed wiring: 0x4000 + 0x8000 = 0xC000.
        QTest::newRow("180 reversed") << true << true << 180.0f << 1 << 0xC000;
        QTest::newRow("180 direct: half to even") << true << false << 180.0f << 1 << 16384;
        QTest::newRow("90 direct") << true << false << 90.0f << 1 << 8192;
        QTest::newRow("0 reversed") << true << true << 0.0f << 1 << 0x8000;
        QTest::newRow("360 direct") << true << false << 360.0f << 1 << 32767;
        // The angle gives -910.19, rounded to -910, and only the low 16 bits are returned.
        QTest::newRow("negative direct") << true << false << -10.0f << 1 << (-910 & 0xFFFF);
        // The wiring is set to reversed here, and the incremental code must ignore it.
        QTest::newRow("incremental quarter") << false << true << 90.0f << 1 << 16384;
        // The mechanical angle is the electrical one divided by the pole pairs: 359.98 / 3 =
        // 119.9933 degrees, or 21844 of 65536 steps.
        QTest::newRow("incremental 3 pole pairs") << false << false << 359.98f << 3 << 21844;
        QTest::newRow("incremental negative") << false << false << -90.0f << 1 << 49152;
    }
    void convertsAnglesToCodes()
    {
        QFETCH(bool, absolute);
        QFETCH(bool, reversed);
        QFETCH(float, degrees);
        QFETCH(int, polePairs);
        QFETCH(int, code);
        selectAngleForm(absolute);
        ui.wiringReversed = reversed;
        QCOMPARE(PhaseAngleToRaw(degrees, polePairs), code);
        // This direction only reads the wiring choice; displaying it as well would overwrite what
        // the user has set.
        QVERIFY(shown().isEmpty());
    }

    void incrementalCodesRoundTrip()
    {
        selectAngleForm(false);
        for (const int raw : {0, 1, 100, 16383, 32768, 65535}) {
            const float angle = RawToPhaseAngle(raw, 1);
            QCOMPARE(PhaseAngleToRaw(angle, 1), raw);
        }
    }

    void invalidAngleArithmeticThrows()
    {
        selectAngleForm(false);
        // Zero pole pairs would divide by zero and is reported as a domain error, whereas an angle
        // too large for the code is an overflow. In the absolute form NaN is reported as an
        // overflow too.
        QVERIFY_THROWS_EXCEPTION(std::domain_error, PhaseAngleToRaw(90.0f, 0));
        QVERIFY_THROWS_EXCEPTION(std::overflow_error, PhaseAngleToRaw(1e30f, 1));
        selectAngleForm(true);
        ui.wiringReversed = true;
        QVERIFY_THROWS_EXCEPTION(std::overflow_error, PhaseAngleToRaw(1e30f, 1));
        QVERIFY_THROWS_EXCEPTION(std::overflow_error,
                                 PhaseAngleToRaw(std::numeric_limits<float>::quiet_NaN(), 1));
    }

    void splitsCommandLines_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<QStringList>("words");
        // A run of blanks or tabs separates words without producing empty ones. Once the maximum
        // is reached the rest of the line is dropped, not attached to the last word.
        QTest::newRow("first word only") << "2  x" << 1 << QStringList{"2"};
        QTest::newRow("blanks and tabs") << " \t \t" << 10 << QStringList{};
        QTest::newRow("empty") << "" << 10 << QStringList{};
        QTest::newRow("tab separates") << "a b\tc" << 10 << QStringList{"a", "b", "c"};
        QTest::newRow("leading and trailing blanks") << "  lead trail  " << 10 << QStringList{"lead", "trail"};
        QTest::newRow("quotes are characters") << "\"a b\"" << 10 << QStringList{"\"a", "b\""};
        QTest::newRow("maximum 0") << "a b" << 0 << QStringList{};
        QTest::newRow("exactly the maximum") << "a b" << 2 << QStringList{"a", "b"};
        // -1 is a mark for the test slot and is never passed on: it selects the call without a
        // maximum, whose default keeps 10 of these 12 words.
        QTest::newRow("default maximum")
            << "1 2 3 4 5 6 7 8 9 10 11 12" << -1
            << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    }
    void splitsCommandLines()
    {
        QFETCH(QString, line);
        QFETCH(int, maximum);
        QFETCH(QStringList, words);
        QCOMPARE(maximum < 0 ? SplitCommandLine(line) : SplitCommandLine(line, maximum), words);
    }

    void splitsArgumentLists()
    {
        QCOMPARE(SplitCommandLine(QStringList{"2", "x"}, 1), QStringList{"2"});
        // An argument that contains a blank is split again, so the words do not depend on how the
        // arguments were grouped.
        QCOMPARE(SplitCommandLine(QStringList{"a b", "c"}), (QStringList{"a", "b", "c"}));
        QCOMPARE(SplitCommandLine(QStringList{}), QStringList{});
    }

private:
    test::RecordingLinkUi ui;

    // The wiring displays shown, in order: true for reversed.
    QList<bool> shown() const
    {
        // The recorder keeps a call as its name followed by its argument, so a logged "showWiring
        // true" becomes true and one with false becomes false.
        QList<bool> out;
        for (const QString &e : ui.calls(QStringLiteral("showWiring")))
            out << e.endsWith(QLatin1String(" true"));
        return out;
    }
};

// The windows are replaced by the recorder, so a core application without a display is enough.
QTEST_GUILESS_MAIN(TstNumericChecks)
#include "tst_numericchecks.moc"
