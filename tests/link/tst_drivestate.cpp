/*
 * Checks the shared drive image that drive() returns: which values a reset restores, what it tells
 * the user interface, and how a mnemonic leads to its cell. The image outlives a single test, so
 * it is reset before each one, and the tests then overwrite cells or look them up directly.
 */
#include "link/DriveState.h"
#include "link/LinkUi.h"

#include "support/RecordingLinkUi.h"
#include <QtTest>

using namespace quorra;

namespace {
} // namespace

class TstDriveState : public QObject {
    Q_OBJECT
private slots:
    void init() { ResetProgramState(); }

    void resetGivesDefaultsAndKeepsLinkState()
    {
        DriveState &s = drive();
        // The values written here differ from the ones expected afterwards, so a cell that the
        // reset skips shows up, while 7, true and 2 must survive it.
        s.ParamAD = 7;
        s.DriveConnected = true;
        s.ParamFA = 2;      // kept
        s.ParamSS = 0;
        s.ParamVL = 5;
        s.ParamIM = 1;
        s.ParamSN = 1234;
        s.ParamVE = 0x1234;
        s.DriveTypeCode = 8;
        s.Family2Type8 = true;
        s.SpeedScale = 3.0;
        ResetDriveState();
        QCOMPARE(s.ParamSS, 1096);
        QCOMPARE(s.ParamVL, qint16(1966));
        QCOMPARE(s.ParamIM, qint16(32767));
        QCOMPARE(s.ParamSN, -1);
        QCOMPARE(s.ParamVE, 0);
        QCOMPARE(s.ParamPM, -21846);
        QCOMPARE(s.ParamFC, -30573);
        QCOMPARE(s.ParamFI, 25537);
        QCOMPARE(s.ParamIF, qint16(0x2000));
        QCOMPARE(s.ParamRX, 1024);
        QCOMPARE(s.ParamAX, 125);
        QCOMPARE(s.ParamOT, 1000);
        QCOMPARE(s.MotorMaxSpeed, 4500);
        QCOMPARE(s.MotorTorqueConstant, 0.81f);
        QCOMPARE(s.SpeedScale, 1.0);
        QCOMPARE(s.DriveTypeCode, 0);
        QVERIFY(!s.Family2Type8);
        // link state and kept cells untouched
        QCOMPARE(s.ParamAD, qint16(7));
        QVERIFY(s.DriveConnected);
        QCOMPARE(s.ParamFA, 2);
    }

    void resetStopsThePollTimerAndSetsItsPeriod()
    {
        test::RecordingLinkUi ui;
        setLinkUi(&ui);
        ResetDriveState();
        // The recorder lives on this stack frame and a failing QCOMPARE returns at once, so the
        // global pointer is cleared before the comparison.
        setLinkUi(nullptr);
        QCOMPARE(ui.log, QStringList({"setPollTimerEnabled false", "setPollTimerInterval 500"}));
    }

    void everyMnemonicHasOneCellOfItsWidth_data()
    {
        QTest::addColumn<QString>("mnemonic");
        QTest::addColumn<int>("width");
        QTest::newRow("FA") << "FA" << 32;
        QTest::newRow("LO") << "LO" << 16;
        QTest::newRow("VL") << "VL" << 16;
        QTest::newRow("IF") << "IF" << 16;
        QTest::newRow("KZ1") << "KZ1" << 32;
        QTest::newRow("TM2") << "TM2" << 32;
        QTest::newRow("SV") << "SV" << 32;
        QTest::newRow("PY") << "PY" << 16;
    }
    void everyMnemonicHasOneCellOfItsWidth()
    {
        QFETCH(QString, mnemonic);
        QFETCH(int, width);
        CellPtr cell;
        QVERIFY(drive().findCell(mnemonic, &cell));
        // A cell pointer is either a qint16 pointer or, by elimination, a 32-bit one; the
        // variant's alternative therefore gives the width.
        QCOMPARE(std::holds_alternative<qint16 *>(cell) ? 16 : 32, width);
        int count = 0;
        for (const MnemonicCell &c : drive().cells())
            count += mnemonic == QLatin1String(c.mnemonic) ? 1 : 0;
        QCOMPARE(count, 1);
        // An unknown mnemonic must make the lookup return false.
        QVERIFY(!drive().findCell(QStringLiteral("QQ"), &cell));
    }
};

QTEST_GUILESS_MAIN(TstDriveState)
#include "tst_drivestate.moc"
