// The oscilloscope's data without its windows: the samples of an upload reply, the scale
// table, and the settings file "Scope.dat".
#include "scope/ScopeSettings.h"
#include "scope/ScopeTables.h"
#include "scope/ScopeUpload.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace quorra;

namespace {

// "HU0" + ":" + the groups, each four digits and a blank, + CR LF + ">".
QString uploadReply(const QStringList &groups, const QString &beforeColon = QString())
{
    QString r = QStringLiteral("HU0") + beforeColon + QLatin1Char(':');
    for (const QString &g : groups)
        r += g + QLatin1Char(' ');
    return r + QStringLiteral("\r\n>");
}

// Each group holds its own index as four upper-case hex digits, so the raw value of the last
// sample tells which group was the last one kept.
QStringList rampGroups(int count)
{
    QStringList out;
    for (int i = 0; i < count; ++i)
        out << QStringLiteral("%1").arg(i, 4, 16, QLatin1Char('0')).toUpper();
    return out;
}

} // namespace

class TstScopeData : public QObject {
    Q_OBJECT

private slots:
    void replyLengthsAreThoseOfTheDrive()
    {
        // Four characters up to the colon, 1024 * 5 for the groups and three at the end make 5127.
        QCOMPARE(uploadReply(rampGroups(1024)).size(), kFullUploadReplyLength);
        QCOMPARE(uploadReply(rampGroups(1024), QStringLiteral("abc")).size(), 5130);
    }

    void uploadReplyGivesItsSamples_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("lastRaw");   // raw value of the last sample kept
        const QString full = uploadReply(rampGroups(1024));
        QTest::newRow("full buffer, 5127 characters") << full << 1024 << 1023;
        // This reply and the next are both 5130 characters long. Extra text behind the groups
        // costs nothing, but ahead of the colon it shifts them and the last group is lost.
        QTest::newRow("three more characters at the end") << full + QStringLiteral("xyz") << 1024 << 1023;
        QTest::newRow("three more characters before the colon")
            << uploadReply(rampGroups(1024), QStringLiteral("abc")) << 1023 << 1022;
        QTest::newRow("short reply") << uploadReply(rampGroups(3)) << 3 << 2;
        // 0G03 is not a hex number. Parsing ends there and does not skip it, so the good group
        // 0004 behind it is not taken and cannot slip into an earlier sample's place.
        QTest::newRow("a damaged group ends the samples")
            << uploadReply({QStringLiteral("0001"), QStringLiteral("0002"), QStringLiteral("0G03"),
                            QStringLiteral("0004")})
            << 2 << 2;
        // A group cut short is dropped; "00" must not turn into a sample of value 0.
        QTest::newRow("cut in a group") << QStringLiteral("HU0:0001 00") << 1 << 1;
        QTest::newRow("no colon") << QStringLiteral("HU0?\r\n>") << 0 << 0;
        QTest::newRow("empty") << QString() << 0 << 0;
    }

    void uploadReplyGivesItsSamples()
    {
        QFETCH(QString, reply);
        QFETCH(int, count);
        QFETCH(int, lastRaw);
        // A scale other than 1 makes a missing multiplication show: the full buffer has to end at
        // 2 * 1023 = 2046.
        const QList<double> samples = parseUploadSamples(reply, 2.0);
        QCOMPARE(samples.size(), count);
        // last() may not be called on an empty list. In the rows with count 0, lastRaw is
        // therefore unused.
        if (count > 0)
            QCOMPARE(samples.last(), 2.0 * lastRaw);
    }

    void groupsAreSigned16BitValuesTimesTheScale_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<int>("signalIndex");
        QTest::addColumn<double>("value");
        // FFFF is -1 in two's complement, so the result is one negative step of the signal's
        // factor. For speed, 32767 steps make up the full 3000 rpm.
        QTest::newRow("FFFF on Speed at 3000 rpm") << "FFFF" << 1 << -3000.0 / 32767.0;
        // Lower-case digits must be accepted too.
        QTest::newRow("FFFF on Imes") << "ffff" << 3 << -0.0030518509476;
        QTest::newRow("8000 on Resolver") << "8000" << 7 << -32768.0;
        QTest::newRow("7FFF on Pos error") << "7FFF" << 8 << 32767.0;
        QTest::newRow("0100 on DC bus, 400 V") << "0100" << 12 << 256 * 0.0244147011379;
    }

    void groupsAreSigned16BitValuesTimesTheScale()
    {
        QFETCH(QString, group);
        QFETCH(int, signalIndex);
        QFETCH(double, value);
        // Voltage class -1 gives the DC bus entry the same factor as class 2 in the next test; the
        // row for 400 V depends on it.
        const auto scale = buildScaleTable(3000, -1);
        const QList<double> samples = parseUploadSamples(uploadReply({group}), scale[size_t(signalIndex)]);
        QCOMPARE(samples.size(), 1);
        QCOMPARE(samples.first(), value);
    }

    void scaleTableFollowsSpeedAndVoltageClass()
    {
        const auto at230 = buildScaleTable(6000, 1);
        QCOMPARE(at230[1], 6000.0 / 32767.0);
        QCOMPARE(at230[2], 6000.0 / 32767.0);
        QCOMPARE(at230[12], 0.01220712739);
        QCOMPARE(buildScaleTable(6000, 2)[12], 0.0244147011379);
        // QCOMPARE allows doubles a relative tolerance, which vanishes at zero, so this passes for
        // an exact 0.0 alone.
        QCOMPARE(buildScaleTable(0, 1)[1], 0.0);
        // A factor of 1.0 passes the raw value through unchanged.
        QCOMPARE(at230[0], 1.0);
        QCOMPARE(at230[11], kCurrentPercentPerStep);
        QCOMPARE(at230[13], 1.0);
    }

    void settingsFileIsOneLittleEndianRecord()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Scope.dat"));
        ScopeSettingsRecord rec;
        rec.colours = {0x80FFFF, 0x123456, 0xFF80FF};
        rec.whiteScreen = -1;
        QVERIFY(writeScopeSettings(path, rec));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Three colours of four bytes and a flag of two, low byte first and without padding, give
        // 14 bytes: 0x123456 becomes 56 34 12 00, and -1 becomes ff ff.
        QCOMPARE(f.readAll().toHex(), QByteArray("ffff800056341200ff80ff00ffff"));
        f.close();
        ScopeSettingsRecord back;
        QVERIFY(readScopeSettings(path, &back));
        QCOMPARE(back.colours, rec.colours);
        QCOMPARE(back.whiteScreen, qint16(-1));
    }

    void settingsWriteKeepsTheBytesAfterTheRecord()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Scope.dat"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(14, '\x11') + QByteArray("tail"));
        // Closing flushes the bytes to disk before writeScopeSettings opens the same path.
        f.close();
        ScopeSettingsRecord rec;
        QVERIFY(writeScopeSettings(path, rec));
        QVERIFY(f.open(QIODevice::ReadOnly));
        // A default record is all zeros, so its 14 bytes replace the 0x11 filling. The tail
        // survives only if the file is opened without truncating it.
        QCOMPARE(f.readAll(), QByteArray(14, '\0') + QByteArray("tail"));
    }

    void shortSettingsFileCountsAsMissing()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Scope.dat"));
        ScopeSettingsRecord rec;
        QVERIFY(!readScopeSettings(path, &rec));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // One byte less than the record's 14.
        f.write(QByteArray(13, '\x22'));
        f.close();
        rec.colours = {1, 2, 3};
        QVERIFY(!readScopeSettings(path, &rec));
        // A failed read must not leave a half-filled record behind, so a caller's preset values
        // stay in force.
        QCOMPARE(rec.colours[0], quint32(1));   // untouched
    }

    void coloursAreKeptAsBgr()
    {
        // Red is in the low byte: 0x0080FF splits into blue 00, green 80 and red FF.
        QCOMPARE(colorFromBgr(0x0080FF), QColor(255, 128, 0));
        QCOMPARE(bgrFromColor(QColor(0x12, 0x34, 0x56)), quint32(0x563412));
    }
};

// No windows are needed here, so a QCoreApplication is enough; QColor works without a GUI
// application.
QTEST_GUILESS_MAIN(TstScopeData)
#include "tst_scopedata.moc"
