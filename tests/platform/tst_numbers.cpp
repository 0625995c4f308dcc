/*
 * Pins down the number conversions: rounding to integers, hex digits, display patterns and reading
 * a number from the start of a text. Two rounding rules live side by side and must not be merged:
 * roundHalfEven and hexDigits send a tie to the even neighbour, while formatPattern sends it away
 * from zero, so 2.5 becomes 2 in the first case and "3" in the second. Most tests are tables, with
 * a _data slot filling the rows that the slot of the same name then checks one by one. They run
 * under a German default locale, set before the first test, so that a dependence on the locale
 * shows up as a failure.
 */
#include "platform/Numbers.h"

#include <QLocale>
#include <QtTest>

#include <cmath>
#include <limits>

using namespace quorra;

namespace {
// Whether hexDigits accepts an argument of type T (deleted overloads make it false).
template <typename T>
concept HexWritable = requires(T v) { hexDigits(v); };
} // namespace

// Types of the wrong width are refused at compile time rather than widened or narrowed.
static_assert(HexWritable<qint8> && HexWritable<quint8> && HexWritable<qint16> && HexWritable<quint16>
              && HexWritable<qint32> && HexWritable<quint32> && HexWritable<double> && HexWritable<float>);
// char is a type of its own, distinct from qint8 and quint8, so it can be refused while both are
// accepted. long is 32 bits wide on some platforms and 64 on others, so its digits for a negative
// value would depend on the platform.
static_assert(!HexWritable<char> && !HexWritable<bool> && !HexWritable<long> && !HexWritable<unsigned long>
              && !HexWritable<qint64> && !HexWritable<quint64>);

class TstNumbers : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // A locale with a decimal comma: nothing below may pick it up.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // Proves that the locale really took effect; if it still wrote 1.5 with a point, the
        // locale checks below would pass without testing anything.
        QVERIFY(QLocale().toString(1.5).contains(u','));
    }
    // The default locale belongs to the whole process, so it is put back to C for whatever runs
    // afterwards.
    void cleanupTestCase() { QLocale::setDefault(QLocale::c()); }

    void roundsHalvesToEven_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("2.5") << 2.5 << qint64(2);
        QTest::newRow("3.5") << 3.5 << qint64(4);
        QTest::newRow("0.5") << 0.5 << qint64(0);
        QTest::newRow("1.5") << 1.5 << qint64(2);
        QTest::newRow("-0.5") << -0.5 << qint64(0);
        QTest::newRow("-2.5") << -2.5 << qint64(-2);
        QTest::newRow("-3.5") << -3.5 << qint64(-4);
        // This and the next value are the doubles directly beside 2.5, so a comparison with a
        // tolerance would wrongly take them for ties.
        QTest::newRow("just below a half") << 2.4999999999999996 << qint64(2);
        QTest::newRow("just above a half") << 2.5000000000000004 << qint64(3);
        // Adding a half before cutting fails here: 0.49999999999999994 + 0.5 is already 1.0 in
        // double arithmetic, which would give -1 for this value.
        QTest::newRow("tiny negative below a half") << -0.49999999999999994 << qint64(0);
        QTest::newRow("-1.6") << -1.6 << qint64(-2);
        // Doubles near 1e15 are 0.125 apart, so halves still exist there. 1e15 is even and stays;
        // in the next row the tie lies between an odd number and ...002, and goes up.
        QTest::newRow("large half") << 1e15 + 0.5 << qint64(1000000000000000);
        QTest::newRow("large odd half") << 1e15 + 1.5 << qint64(1000000000000002);
        // From 2^52 on doubles have no fraction. Adding 0.5 to this odd value would itself round
        // to the next even number, so the value has to pass through unchanged.
        QTest::newRow("2^52+1 stays") << 4503599627370497.0 << qint64(4503599627370497);
        // NaN has no integer value and gives 0; the two rows after it are out of range and stop at
        // the limits of qint64.
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << qint64(0);
        QTest::newRow("huge") << 1e300 << std::numeric_limits<qint64>::max();
        QTest::newRow("-huge") << -1e300 << std::numeric_limits<qint64>::min();
    }
    void roundsHalvesToEven()
    {
        QFETCH(double, value);
        QFETCH(qint64, expected);
        QCOMPARE(roundHalfEven(value), expected);
    }

    // One input is checked at both widths, because the value is rounded first and then held within
    // the range of the target type.
    void narrowRoundingSaturates_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<qint32>("int32");
        QTest::addColumn<qint16>("int16");
        QTest::newRow("-3.5") << -3.5 << qint32(-4) << qint16(-4);
        // The tie goes to the even 32768, which fits 32 bits but is one too many for 16, so the
        // narrow result stops at 32767.
        QTest::newRow("32767.5") << 32767.5 << qint32(32768) << qint16(32767);
        QTest::newRow("-32768.5") << -32768.5 << qint32(-32768) << qint16(-32768);
        QTest::newRow("-32769.5") << -32769.5 << qint32(-32770) << qint16(-32768);
        QTest::newRow("2147483647.4") << 2147483647.4 << qint32(2147483647) << qint16(32767);
        QTest::newRow("2147483647.5") << 2147483647.5 << qint32(2147483647) << qint16(32767);
        // Rounds to -2147483648, which is just in range. The expected value is written as a
        // subtraction because 2147483648 does not fit an int literal.
        QTest::newRow("-2147483648.5") << -2147483648.5 << qint32(-2147483647 - 1) << qint16(-32768);
        QTest::newRow("1e20") << 1e20 << qint32(2147483647) << qint16(32767);
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << qint32(0) << qint16(0);
    }
    void narrowRoundingSaturates()
    {
        QFETCH(double, value);
        QFETCH(qint32, int32);
        QFETCH(qint16, int16);
        QCOMPARE(toInt32HalfEven(value), int32);
        QCOMPARE(toInt16HalfEven(value), int16);
    }

    // hexDigits is called while the rows are built, since the overload depends on the argument's
    // static type, which a table column would lose. Negative integers appear as two's complement
    // at their own width, so -1 gives FF, FFFF or FFFFFFFF. Leading zeros are not written: 1966
    // gives 7AE.
    void writesHexAtTheValuesWidth_data()
    {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("expected");
        QTest::newRow("qint8 -1") << hexDigits(qint8(-1)) << "FF";
        QTest::newRow("qint8 127") << hexDigits(qint8(127)) << "7F";
        QTest::newRow("qint8 -128") << hexDigits(qint8(-128)) << "80";
        QTest::newRow("quint8 255") << hexDigits(quint8(255)) << "FF";
        QTest::newRow("qint16 -1") << hexDigits(qint16(-1)) << "FFFF";
        QTest::newRow("qint16 1966") << hexDigits(qint16(1966)) << "7AE";
        QTest::newRow("qint16 -32768") << hexDigits(qint16(-32768)) << "8000";
        QTest::newRow("quint16 0xABCD") << hexDigits(quint16(0xABCD)) << "ABCD";
        QTest::newRow("qint32 -1") << hexDigits(qint32(-1)) << "FFFFFFFF";
        QTest::newRow("qint32 0") << hexDigits(qint32(0)) << "0";
        QTest::newRow("qint32 40000") << hexDigits(qint32(40000)) << "9C40";
        QTest::newRow("qint32 32767") << hexDigits(qint32(32767)) << "7FFF";
        QTest::newRow("quint32 0x80000000") << hexDigits(quint32(0x80000000u)) << "80000000";
        QTest::newRow("int literal -1") << hexDigits(-1) << "FFFFFFFF";
        // A variable rather than a cast: it must select the 16-bit overload and not be promoted to
        // int, which would give FFFFFFFE.
        const short s = -2;
        QTest::newRow("short variable") << hexDigits(s) << "FFFE";
        // Floating-point values are rounded half to even first and then written as 32 bits, so 2.5
        // gives 2 and -2.5 gives the pattern of -2.
        QTest::newRow("double 2.5") << hexDigits(2.5) << "2";
        QTest::newRow("double 3.5") << hexDigits(3.5) << "4";
        QTest::newRow("double 1966.4") << hexDigits(1966.4) << "7AE";
        QTest::newRow("double -1") << hexDigits(-1.0) << "FFFFFFFF";
        QTest::newRow("double -2.5") << hexDigits(-2.5) << "FFFFFFFE";
        // Larger than the greatest qint32, yet it still fits 32 unsigned bits and keeps its own
        // digits instead of stopping at 7FFFFFFF.
        QTest::newRow("double 2^32-1") << hexDigits(4294967295.0) << "FFFFFFFF";
        // Too large even for 32 unsigned bits, so it falls to the signed maximum. The output
        // therefore does not grow steadily with the value: 2^32-1 gives FFFFFFFF, but 1e12 gives
        // 7FFFFFFF.
        QTest::newRow("double beyond 32 bits") << hexDigits(1e12) << "7FFFFFFF";
        QTest::newRow("double far negative") << hexDigits(-1e12) << "80000000";
        QTest::newRow("double NaN") << hexDigits(std::numeric_limits<double>::quiet_NaN()) << "0";
        QTest::newRow("float 0.5") << hexDigits(0.5f) << "0";
    }
    void writesHexAtTheValuesWidth()
    {
        QFETCH(QString, written);
        QFETCH(QString, expected);
        QCOMPARE(written, expected);
    }

    // In a pattern, 0 is a digit that is always written and # one that is dropped when it is not
    // needed. The places after the point set where the value is rounded, and the places before it
    // are only a minimum.
    void formatsDisplayPatterns_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("expected");
        QTest::newRow("decimal half up 1.125") << 1.125 << "0.0#" << "1.13";
        QTest::newRow("decimal half up 0.125") << 0.125 << "0.00" << "0.13";
        // The stored double lies slightly below 1.005, and the one for 2.675 slightly below its
        // half as well. Both still round up, so rounding has to work on the short decimal digits
        // and not on the exact binary value.
        QTest::newRow("decimal half up 1.005") << 1.005 << "0.00" << "1.01";
        QTest::newRow("decimal half up 2.675") << 2.675 << "0.00" << "2.68";
        QTest::newRow("2.5 with 0") << 2.5 << "0" << "3";
        QTest::newRow("3.5 with 0") << 3.5 << "0" << "4";
        QTest::newRow("0.5 with 0") << 0.5 << "0" << "1";
        QTest::newRow("-2.5 with 0") << -2.5 << "0" << "-3";
        QTest::newRow("-1.25 with 0.0") << -1.25 << "0.0" << "-1.3";
        QTest::newRow("below a half stays") << 1.12499 << "0.0#" << "1.12";
        QTest::newRow("optional digit dropped") << 1.0 << "0.0#" << "1.0";
        // Rounding to two places gives 1.10, and the zero under # is then dropped; dropping comes
        // after rounding.
        QTest::newRow("optional digit zero dropped") << 1.104 << "0.0#" << "1.1";
        QTest::newRow("two decimals") << 1.234 << "0.0#" << "1.23";
        QTest::newRow("carry into integer") << 0.999999 << "0.0#" << "1.0";
        QTest::newRow("carry through nines") << 99.995 << "0.00" << "100.00";
        // The product is about 0.9999986, so rounding to two places carries into the integer part:
        // 1.00, shown as 1.0.
        QTest::newRow("phase lead just under 1") << 21845 * 0.000045777 << "0.0#" << "1.0";
        QTest::newRow("phase lead half") << 10923 * 0.000045777 << "0.0#" << "0.5";
        QTest::newRow("zero") << 0.0 << "0.0#" << "0.0";
        // The decimal mark belongs to the pattern and stays even when no digit follows it.
        QTest::newRow("whole number keeps mark") << 3.0 << "####0.###" << "3.";
        QTest::newRow("three decimals") << 3.14159 << "####0.###" << "3.142";
        QTest::newRow("negative whole keeps mark") << -3.0 << "####0.###" << "-3.";
        QTest::newRow("0.### whole") << 5.0 << "0.###" << "5.";
        QTest::newRow("0.0### fine") << 0.00012 << "0.0###" << "0.0001";
        QTest::newRow("zero padded") << 12.5 << "0000000000.0" << "0000000012.5";
        QTest::newRow("zero padded negative") << -12.5 << "0000000000.0" << "-0000000012.5";
        QTest::newRow("three padded decimals") << 1234.5 << "00000000.000" << "00001234.500";
        QTest::newRow("#0.0 rounds up") << 0.05 << "#0.0" << "0.1";
        QTest::newRow("#0.0 rounds down") << 0.04 << "#0.0" << "0.0";
        // The sign is decided after rounding: -0.04 becomes 0.0, and a minus in front of that
        // would be misleading.
        QTest::newRow("no minus on a shown zero") << -0.04 << "0.0" << "0.0";
        QTest::newRow("integer part grows") << 12345678.9 << "#0.0" << "12345678.9";
        QTest::newRow("optional integer digit") << 0.5 << "#.00" << ".50";
        // The minus goes before the whole text, literal prefix included, and not directly before
        // the digits.
        QTest::newRow("minus before a literal prefix") << -1.0 << "T=0.0" << "-T=1.0";
        QTest::newRow("literal suffix") << 1234567.4 << "0000000000  " << "0001234567  ";
        QTest::newRow("large value") << 1e21 << "0" << "1000000000000000000000";
        // Doubles of this size are 16 apart, and the nearest one to the literal is
        // 123456789012345680.
        QTest::newRow("beyond 17 digits") << 123456789012345678.0 << "0" << "123456789012345680";
        QTest::newRow("tiny rounds to zero") << 1e-300 << "0.00" << "0.00";
        QTest::newRow("scientific") << 12.5 << "0.0000000000E+00" << "1.2500000000E+01";
        QTest::newRow("scientific negative") << -0.5 << "0.0000000000E+00" << "-5.0000000000E-01";
        QTest::newRow("scientific zero") << 0.0 << "0.0000000000E+00" << "0.0000000000E+00";
        // 9.999 rounds to 10.00, which has two digits before the point, so the mantissa is shifted
        // to 1.00 and the exponent raised by one.
        QTest::newRow("scientific carry") << 9.999 << "0.00E+00" << "1.00E+01";
        QTest::newRow("scientific half") << 1.25 << "0.0E+00" << "1.3E+00";
        QTest::newRow("scientific E- small") << 1.5e-7 << "0.0E-00" << "1.5E-07";
        // E- writes a sign only for negative exponents, whereas E+ writes one in both cases. The
        // two zeros are a minimum width, as the three-digit exponent in the next row shows.
        QTest::newRow("scientific E- positive") << 1234.0 << "0.0E-00" << "1.2E03";
        QTest::newRow("scientific large exponent") << 1.5e123 << "0.0E+00" << "1.5E+123";
        QTest::newRow("empty pattern") << -2.5 << "" << "-2.5";
        QTest::newRow("empty pattern whole") << 100.0 << "" << "100";
    }
    void formatsDisplayPatterns()
    {
        QFETCH(double, value);
        QFETCH(QString, pattern);
        QFETCH(QString, expected);
        QCOMPARE(formatPattern(value, pattern), expected);
    }

    void formatsFloatsOnTheirOwnDigits()
    {
        // A float must be rounded on its own short digits, 1.005. Widened to double it reads about
        // 1.004999995, which rounds to 1.00, so the float overload must not simply forward to the
        // double one.
        QCOMPARE(formatPattern(1.005f, QStringLiteral("0.00")), QStringLiteral("1.01"));
        QCOMPARE(formatPattern(0.15f, QStringLiteral("0.0")), QStringLiteral("0.2"));
        QCOMPARE(formatPattern(1.125f, QStringLiteral("0.0#")), QStringLiteral("1.13"));
        // The same float widened to double first is just below the half.
        QCOMPARE(formatPattern(static_cast<double>(1.005f), QStringLiteral("0.00")), QStringLiteral("1.00"));
    }

    void formatsIntegersExactly()
    {
        QCOMPARE(formatPattern(-7, QStringLiteral("0.0")), QStringLiteral("-7.0"));
        QCOMPARE(formatPattern(qint16(300), QStringLiteral("0")), QStringLiteral("300"));
        // The magnitude of this value does not fit qint64, so negating it as a signed number
        // before writing the digits would overflow.
        QCOMPARE(formatPattern(std::numeric_limits<qint64>::min(), QStringLiteral("0")),
                 QStringLiteral("-9223372036854775808"));
        // This is 2^53+1, which a double cannot hold; a detour through double would end in 2
        // instead of 3.
        QCOMPARE(formatPattern(qint64(9007199254740993), QStringLiteral("0")), QStringLiteral("9007199254740993"));
        QCOMPARE(formatPattern(1234567, QStringLiteral("0000000000  ")), QStringLiteral("0001234567  "));
        // With no mandatory digit in the pattern, zero leaves no text at all.
        QCOMPARE(formatPattern(0, QStringLiteral("#")), QString());
    }

    // The longest number at the start of the text counts and the rest is ignored; a text without
    // one gives 0, the same result as a real zero.
    void parsesLeadingNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected");
        QTest::newRow("digits then letters") << "12abc" << 12.0;
        QTest::newRow("signed exponent") << "-1.5e2x" << -150.0;
        QTest::newRow("letters") << "abc" << 0.0;
        QTest::newRow("point alone") << "." << 0.0;
        // An exponent mark counts only when a digit follows it, directly or after a sign;
        // otherwise the number ends before the e.
        QTest::newRow("dangling exponent") << "1e" << 1.0;
        QTest::newRow("dangling exponent sign") << "1e+" << 1.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("sign alone") << "-" << 0.0;
        QTest::newRow("leading blanks and tab") << " \t 42" << 42.0;
        QTest::newRow("plus sign") << "+7.25" << 7.25;
        QTest::newRow("point first") << "-.5" << -0.5;
        QTest::newRow("point last") << "5." << 5.0;
        QTest::newRow("capital exponent") << "1E3" << 1000.0;
        QTest::newRow("negative exponent") << "2.5e-1" << 0.25;
        QTest::newRow("comma stops") << "1,5" << 1.0;
        QTest::newRow("blank stops") << "1 2" << 1.0;
        // Only the 0 is read and the x stops the scan, so the result is 0 and not 16.
        QTest::newRow("hex prefix is not a number") << "0x10" << 0.0;
        QTest::newRow("leading zeros") << "007" << 7.0;
        QTest::newRow("second point stops") << "1.2.3" << 1.2;
        QTest::newRow("exponent then point") << "12e3.5" << 12000.0;
        // These are digits in Unicode, but only ASCII digits are read, so a general digit test
        // such as QChar::isDigit would be too wide here.
        QTest::newRow("non-ASCII digits") << QString::fromUtf8("\u0661\u0662") << 0.0;
        QTest::newRow("overflow") << "1e999" << std::numeric_limits<double>::infinity();
        QTest::newRow("negative overflow") << "-1e999" << -std::numeric_limits<double>::infinity();
        // Reaches infinity through the sheer number of digits, without an exponent.
        QTest::newRow("many digits overflow") << QString(400, u'9') << std::numeric_limits<double>::infinity();
        QTest::newRow("underflow") << "1e-999" << 0.0;
        // Zero digits must win over the exponent; scaling first would multiply 0 by infinity and
        // give NaN.
        QTest::newRow("zeros with huge exponent") << "0.000e999999" << 0.0;
    }
    void parsesLeadingNumber()
    {
        QFETCH(QString, text);
        QFETCH(double, expected);
        // QCOMPARE allows doubles a small relative difference, but where 0 is expected only an
        // exact zero passes, so the underflow row cannot hide a tiny remainder.
        QCOMPARE(leadingNumber(text), expected);
    }

    void ignoresTheLocalesDecimalMark()
    {
        // initTestCase installed a German default locale.
        QCOMPARE(formatPattern(1.5, QStringLiteral("0.0#")), QStringLiteral("1.5"));
        QCOMPARE(formatPattern(1234.5, QStringLiteral("0000000000.0")), QStringLiteral("0000001234.5"));
        QCOMPARE(leadingNumber(QStringLiteral("1.5")), 1.5);
        // In German notation this text would be 1.5; the comma has to end the number instead.
        QCOMPARE(leadingNumber(QStringLiteral("1,5")), 1.0);
    }
};

int runNumbersTests(int argc, char **argv)
{
    TstNumbers t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_numbers.moc"
