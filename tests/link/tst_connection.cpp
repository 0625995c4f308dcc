// The connection search against simulated drives on all eight ports: which ports are
// tried in which order and at which rate, what goes on the wire, what the windows are told,
// which boxes appear and what "Config.dat" holds afterwards.
#include "link/CommandLayer.h"
#include "link/DriveConnection.h"
#include "link/DriveState.h"
#include "link/LinkUi.h"
#include "platform/Clock.h"
#include "support/RecordingLinkUi.h"
#include "support/DrivesimOnPty.h"
#include "support/MsgBoxRecorder.h"
#include "platform/QtCommPort.h"
#include "sim/DriveSimulator.h"
#include "sim/SimPort.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>
#include <vector>

using namespace quorra;
using quorra::sim::DriveSimulator;
using quorra::sim::SimPort;

namespace {

// Records what the connection code asks of the windows.
// SimPort that records every open (port and settings) and every byte written.
class RecordingPort : public SimPort {
public:
    // The order of the entries is the order in which ports were tried, so tests compare the whole
    // list to prove both the sequence and the rate of each attempt.
    QStringList opens;   // "3@4800,N,8,1", " failed" appended when the open failed
    qint64 written = 0;

    // Remembers whether the port was open before delegating, so opening an already open port adds
    // no entry. The entry can only be made after SimPort::open() has returned, because its result
    // decides whether " failed" is appended.
    bool open() override
    {
        const bool wasOpen = isOpen();
        const bool ok = SimPort::open();
        if (!wasOpen)
            opens << QStringLiteral("%1@%2%3").arg(commPort()).arg(settings(), ok ? QString() : QStringLiteral(" failed"));
        return ok;
    }
    void output(const QByteArray &data) override
    {
        // Counts what the connection code sends, whether or not a drive on the port hears it at
        // the current rate. Tests compare this total before and after an event to show that
        // nothing more went out.
        written += data.size();
        SimPort::output(data);
    }
};

// Spaced lower-case hex makes a failed comparison readable: the bytes 03 00 02 print as "03 00
// 02".
QString hexOf(const QByteArray &b) { return QString::fromLatin1(b.toHex(' ')); }

// Builds the commands of an address search, both ends included. Addresses are upper-case hex
// digits, so 0 to 15 gives "AD0" to "AD9" and then "ADA" to "ADF".
QStringList addressCommands(int from, int to)
{
    QStringList out;
    for (int a = from; a <= to; ++a)
        out << QStringLiteral("AD") + QString::number(a, 16).toUpper();
    return out;
}

} // namespace

// Each test runs between init() and cleanup(), which build and tear down a fresh clock, folder,
// port, window recorder and box recorder. The connection code keeps its state in the global
// drive(), so both ends reset it and no test sees the outcome of another. A test arranges devices,
// drives and "Config.dat", runs the scan and the search, then checks drive(), the recorders and
// the file.
class TstConnection : public QObject {
    Q_OBJECT

    FakeClock *clk = nullptr;
    // Holds the eight device files and "Config.dat". It is new for each test, so a test that
    // writes no record starts without one.
    std::unique_ptr<QTemporaryDir> tmp;
    // Owns the simulators, while the port and the tests hold plain pointers to them. The
    // unique_ptr keeps each simulator at its address when the vector grows, and the vector must
    // not be cleared before the port is gone.
    std::vector<std::unique_ptr<DriveSimulator>> drives;
    RecordingPort *port = nullptr;
    test::RecordingLinkUi *ui = nullptr;
    MsgBoxRecorder *boxes = nullptr;

    QString devicePath(int n) const { return tmp->filePath(QStringLiteral("ttyS%1").arg(n)); }
    QString configPath() const { return tmp->filePath(QStringLiteral("Config.dat")); }

    // Every port number points at a device file of the test's own folder, so that no test
    // ever reaches a real port of the machine.
    void mapPorts()
    {
        for (int n = 1; n <= 8; ++n) {
            // Opening for writing is enough to create the empty file. Its existence is what tells
            // a port in use from an absent one: makeInUse() leaves the file, makeAbsent() deletes
            // it.
            QFile f(devicePath(n));
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The environment belongs to the whole process, so cleanup() has to unset these eight
            // variables again.
            qputenv(QStringLiteral("QUORRA_COM%1").arg(n).toLatin1().constData(), devicePath(n).toLocal8Bit());
            // A port without a drive still opens but never answers. That is the "silent" port of
            // many tests, and the state of all eight until driveOn() or one of the make functions
            // changes it.
            port->attach(n, nullptr);
        }
    }
    // No device behind port n: opening it fails and the device does not exist.
    void makeAbsent(int n)
    {
        // Both steps are needed. Refusing the open alone would be the case of a port in use, which
        // the scan treats differently.
        QFile::remove(devicePath(n));
        port->setPortPresent(n, false);
    }
    // The device exists but cannot be opened (a port in use).
    void makeInUse(int n) { port->setPortPresent(n, false); }
    void makeUsable(int n) { port->setPortPresent(n, true); }

    // Puts a drive on port n and returns a pointer that stays valid until cleanup(). The defaults,
    // 19200 baud and address 0, are what the search tries first on a port without a remembered
    // rate, so such a drive is found without a rate or address search.
    DriveSimulator *driveOn(int n, int baud = 19200, int address = 0)
    {
        drives.push_back(std::make_unique<DriveSimulator>());
        DriveSimulator *d = drives.back().get();
        d->setBaudRate(baud);
        d->setAddress(address);
        port->attach(n, d);
        return d;
    }

    // The record is six bytes, low byte first: a 16-bit port, then a 32-bit index into the baud
    // table. "03 00 02 00 00 00" is port 3 with index 2, which is 4800.
    void writeConfig(const QByteArray &bytes)
    {
        QFile f(configPath());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(bytes), bytes.size());
    }
    // The marker keeps a file that was never written apart from one that exists but is empty.
    QByteArray readConfig() const
    {
        QFile f(configPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    // Start-up's order: scan, then search; what the scan did is forgotten.
    void scanThenConnect(bool searchFlag = false)
    {
        ScanComPorts();
        port->opens.clear();
        ui->clear();
        // With the flag set, only the port already in LastPort is tried. The scan above resets
        // LastPort to -1, so tests of a chosen port cannot use this helper: they scan, set
        // LastPort and then call ConnectDrive() themselves.
        ConnectDrive(searchFlag);
    }

    // What every search leaves behind, whatever its outcome.
    void verifySearchEnded()
    {
        // A failed check returns from this helper only. The test is marked as failed but carries
        // on after the call.
        QVERIFY(drive().ErrorBoxOn);
        QCOMPARE(int(drive().AttemptLimit), 1);
        QCOMPARE(port->rThreshold(), 1);
        QVERIFY(!drive().CommandRunning);
    }
    // The state after a search over the ports has given up or been broken off. It does not fit a
    // silent chosen port tried with the flag set: there LastPort and BaudIndex stay as they were
    // and connectionFailed is not called.
    void verifyNotConnectedState()
    {
        QVERIFY(!drive().DriveConnected);
        QVERIFY(!drive().DriveOnline);
        QCOMPARE(drive().LastPort, qint16(-1));
        QCOMPARE(drive().BaudIndex, -1);
        QCOMPARE(ui->calls(QStringLiteral("connectionFailed")).size(), 1);
        QVERIFY(ui->calls(QStringLiteral("connectionSucceeded")).isEmpty());
        QVERIFY(ui->calls(QStringLiteral("showLinkUp")).isEmpty());
        QVERIFY(!port->isOpen());
    }

private slots:
    // Redirects the standard locations to Qt's test folders, so nothing resolved through them
    // lands among the user's own files.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        clk = new FakeClock;
        setClock(clk);
        tmp = std::make_unique<QTemporaryDir>();
        QVERIFY(tmp->isValid());
        // Must exist before mapPorts(), which attaches the empty ports to it.
        port = new RecordingPort;
        mapPorts();
        ui = new test::RecordingLinkUi;
        setLinkUi(ui);
        boxes = new MsgBoxRecorder;
        ResetProgramState();
        ResetDriveState();
        CommErrorsShow();
        // The port and folder are set after the resets, so each test starts with exactly these
        // values on top of a reset state.
        drive().Port = port;
        // The folder carries its trailing slash, so that folder plus "Config.dat" names the same
        // file as configPath().
        drive().DataFolder = tmp->path() + QLatin1Char('/');
        setProgramArguments({});
    }

    void cleanup()
    {
        // Teardown takes each object out of the global state before deleting it: the port here,
        // the window recorder and the clock further down. Otherwise code running in between could
        // follow a dangling pointer.
        drive().Port = nullptr;
        ResetProgramState();
        setProgramArguments({});
        delete boxes;
        setLinkUi(nullptr);
        delete ui;
        delete port;
        // Only after the port is deleted, because the port refers to these simulators.
        drives.clear();
        for (int n = 1; n <= 8; ++n)
            qunsetenv(QStringLiteral("QUORRA_COM%1").arg(n).toLatin1().constData());
        tmp.reset();
        setClock(nullptr);
        delete clk;
    }

    // ---- port scan ----------------------------------------------------------------------

    void scanBuildsTablesAndTellsTheStartScreen()
    {
        // Left-overs of an earlier connection, set so that the checks below prove the scan clears
        // them rather than finding them clear.
        drive().LastPort = 4;
        drive().BaudIndex = 2;
        drive().CommAbortRequested = true;
        ScanComPorts();
        // The tables run side by side from slowest to fastest, so BaudIndex 0 is 1200 and 4 is
        // 19200. The codes are the same rates in hex: 4B0 is 1200, 12C0 is 4800 and 4B00 is 19200.
        QCOMPARE(drive().BaudRateTable, (std::array<qint32, 5>{1200, 2400, 4800, 9600, 19200}));
        QCOMPARE(drive().BaudCodeTable, QStringList({"4B0", "960", "12C0", "2580", "4B00"}));
        QCOMPARE(drive().LastPort, qint16(-1));
        QCOMPARE(drive().BaudIndex, -1);
        QVERIFY(!drive().CommAbortRequested);
        QVERIFY(!drive().DriveConnected);
        QCOMPARE(ui->initialLabel, QStringList({"=Connection...\n"}));
        QStringList expected;
        for (int n = 1; n <= 8; ++n)
            expected << QStringLiteral("Trying Com%1 ...\n").arg(n);
        QCOMPARE(ui->terminal, expected);
        QStringList opens;
        for (int n = 1; n <= 8; ++n)
            opens << QStringLiteral("%1@4800,N,8,1").arg(n);
        // Each port is opened exactly once at 4800 and, as the last check shows, nothing is
        // written. The scan therefore judges a port by whether it opens, not by whether a drive
        // answers.
        QCOMPARE(port->opens, opens);
        QVERIFY(!port->isOpen());
        QCOMPARE(port->written, 0);
    }

    void scanMarksEachPort_data()
    {
        QTest::addColumn<QString>("device");   // present, absent, in use
        QTest::addColumn<bool>("markBefore");
        QTest::addColumn<bool>("markAfter");
        QTest::addColumn<bool>("menuDisabled");
        // A port that opens gains its mark, and one without a device loses its mark and its menu
        // entry. A port whose device exists but will not open keeps whatever mark it had, which is
        // why that case needs two rows.
        QTest::newRow("present") << "present" << false << true << false;
        QTest::newRow("absent") << "absent" << true << false << true;
        QTest::newRow("in use, was present") << "in use" << true << true << false;
        QTest::newRow("in use, was not") << "in use" << false << false << false;
    }
    void scanMarksEachPort()
    {
        QFETCH(QString, device);
        QFETCH(bool, markBefore);
        QFETCH(bool, markAfter);
        QFETCH(bool, menuDisabled);
        if (device == QLatin1String("absent"))
            makeAbsent(5);
        else if (device == QLatin1String("in use"))
            makeInUse(5);
        // PortPresent counts from 0 and the ports from 1, so index 4 is port 5, the one altered
        // above.
        drive().PortPresent[4] = markBefore;
        ScanComPorts();
        QCOMPARE(drive().PortPresent[4], markAfter);
        QCOMPARE(ui->calls(QStringLiteral("disablePortMenu")),
                 menuDisabled ? QStringList({"disablePortMenu 5"}) : QStringList());
        // A failure on port 5 must not stop the scan or touch the marks of the other seven.
        for (int n : {1, 2, 3, 4, 6, 7, 8})
            QVERIFY(drive().PortPresent[size_t(n - 1)]);
    }

    void scanWithTheLinkOpenKeepsEveryMark()
    {
        // All eight ports would open here, so a scan that really ran would turn every mark true.
        // The alternating pattern makes any such change visible.
        drive().PortPresent = {true, false, true, false, true, false, true, false};
        port->setCommPort(3);
        QVERIFY(port->open());
        // Forgets the test's own open, so that an entry found later can only come from the scan.
        port->opens.clear();
        ScanComPorts();
        QCOMPARE(drive().PortPresent, (std::array<bool, 8>{true, false, true, false, true, false, true, false}));
        QVERIFY(port->opens.isEmpty());
        QCOMPARE(port->commPort(), 3);
        QVERIFY(port->isOpen());
    }

    // ---- search order -------------------------------------------------------------------

    void rememberedPortIsTriedFirstAndWrittenBackUnchanged()
    {
        DriveSimulator *d = driveOn(3, 4800);
        const QByteArray record = QByteArray::fromHex("030002000000");
        writeConfig(record);
        scanThenConnect();

        QVERIFY(drive().DriveConnected);
        QVERIFY(drive().DriveOnline);
        // One open at 4800 and none at 19200: the remembered rate is used directly, without a rate
        // search.
        QCOMPARE(port->opens, QStringList({"3@4800,N,8,1"}));
        QCOMPARE(drive().LastPort, qint16(3));
        QCOMPARE(drive().BaudIndex, 2);
        QCOMPARE(drive().CommSettingsRecord.Port, qint16(3));
        QCOMPARE(drive().CommSettingsRecord.BaudIndex, 2);
        QCOMPARE(hexOf(readConfig()), hexOf(record));
        QVERIFY(ui->terminal.contains(QStringLiteral("Communication Ok.\nSpeed 4800.\n")));
        // The handshake in order: "AD0" looks for a drive at address 0, "AD" and "DC" read values,
        // "DC0" switches DC off, then "VE" and "SS" are read. "DC0" is sent only when the drive
        // reports a DC other than 0, as handshakeSwitchesDcOff() shows.
        QCOMPARE(d->commands().mid(0, 6), QStringList({"AD0", "AD", "DC", "DC0", "VE", "SS"}));
        QCOMPARE(ui->calls(QStringLiteral("checkPortMenu")), QStringList({"checkPortMenu 3"}));
        QCOMPARE(ui->calls(QStringLiteral("checkBaudMenu")), QStringList({"checkBaudMenu 2"}));
        QCOMPARE(ui->calls(QStringLiteral("showLinkUp")).size(), 1);
        QCOMPARE(ui->calls(QStringLiteral("connectionSucceeded")).size(), 1);
        QCOMPARE(ui->calls(QStringLiteral("enableScopeAcquisition")).size(), 1);
        QVERIFY(ui->calls(QStringLiteral("connectionFailed")).isEmpty());
        QVERIFY(boxes->boxes.isEmpty());
        QVERIFY(port->isOpen());
        verifySearchEnded();
    }

    // Of the fourteen commands compared below, the first is the probe at 9600, eight are the
    // address search from 0 to 7, and five are the handshake once address 7 has answered.
    void baudAndAddressSearchFindsADriveAtAddress7At9600()
    {
        DriveSimulator *d = driveOn(1, 9600, 7);
        scanThenConnect();

        QVERIFY(drive().DriveConnected);
        // 19200 for the scan, again 19200 for the rate search, then 9600.
        QCOMPARE(port->opens, QStringList({"1@19200,N,8,1", "1@19200,N,8,1", "1@9600,N,8,1"}));
        QCOMPARE(drive().BaudIndex, 3);
        QCOMPARE(drive().ParamAD, qint16(7));
        // The drive hears nothing at 19200; at 9600 the current address is echoed but not
        // answered, so every address is tried until 7 answers.
        QCOMPARE(d->commands().mid(0, 14), QStringList({"AD0"}) + addressCommands(0, 7)
                                              + QStringList({"AD", "DC", "DC0", "VE", "SS"}));
        // Port 1 with baud index 3, the place of 9600 in the table. What was found is stored, not
        // what was tried first.
        QCOMPARE(hexOf(readConfig()), QStringLiteral("01 00 03 00 00 00"));
        QCOMPARE(ui->calls(QStringLiteral("checkAddressMenu")), QStringList({"checkAddressMenu 7"}));
        QCOMPARE(ui->calls(QStringLiteral("checkPortMenu")), QStringList({"checkPortMenu 1"}));
        QCOMPARE(ui->calls(QStringLiteral("checkBaudMenu")), QStringList({"checkBaudMenu 3"}));
        QVERIFY(boxes->boxes.isEmpty());
        verifySearchEnded();
    }

    // Covers a drive that is noticed at one rate and then goes dead. The address search has to be
    // dropped and the remaining lower rates still tried, instead of waiting for fifteen more
    // addresses.
    void rateSearchLeavesARateWhoseDriveFallsSilent()
    {
        DriveSimulator *d = driveOn(1, 9600, 7);
        // The drive echoes the first "AD0" at 9600, then stops answering altogether.
        ui->onProcessEvents = [&] {
            if (!ui->terminal.isEmpty() && ui->terminal.last() == QLatin1String("   9600\n"))
                d->faults().silent = true;
        };
        scanThenConnect();

        QVERIFY(!ui->terminal.contains(QStringLiteral("    Trying : 1\n")));
        const int at = ui->terminal.indexOf(QStringLiteral("    Trying : 0\n"));
        QVERIFY(at > 0);
        // The three lower rates follow directly after address 0, so the address loop was left at
        // its first silent address.
        QCOMPARE(ui->terminal.mid(at + 1, 3), QStringList({"   4800\n", "   2400\n", "   1200\n"}));
        // Both commands arrived at 9600: the probe, then the try of address 0. What is sent at
        // other rates never reaches the drive, so it adds nothing here.
        QCOMPARE(d->commands(), QStringList({"AD0", "AD0"}));
        QCOMPARE(drive().ParamAD, qint16(0));
        QCOMPARE(boxes->texts(), QStringList({"No Serial Communication Found ..."}));
        verifyNotConnectedState();
    }

    void echoingDriveWithNoKnownAddressIsGivenUp()
    {
        DriveSimulator *d = driveOn(1, 19200, 20);   // beyond the sixteen addresses
        scanThenConnect();

        // Seventeen commands: the probe and the sixteen addresses. A rate search starts again at
        // 19200, where this drive listens, and would have added another "AD0", so the list also
        // shows that none followed on this port.
        QCOMPARE(d->commands(), QStringList({"AD0"}) + addressCommands(0, 15));
        QCOMPARE(drive().ParamAD, qint16(0));
        // This text has no line break at its end, which marks an address search at the first rate.
        // During a rate search the same line ends in one.
        QVERIFY(ui->terminal.contains(QStringLiteral("    Trying : 15")));
        // The scan goes on with the other ports, then gives up.
        QCOMPARE(port->opens.first(), QStringLiteral("1@19200,N,8,1"));
        QVERIFY(port->opens.contains(QStringLiteral("8@19200,N,8,1")));
        QCOMPARE(boxes->texts(), QStringList({"No Serial Communication Found ..."}));
        verifyNotConnectedState();
    }

    void commandLineWordIsTriedEarly_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("firstOpen");
        QTest::addColumn<int>("connectedPort");
        QTest::addColumn<QString>("config");
        // A word naming port 1 to 8 goes ahead of the remembered port and is tried at 19200. Only
        // the first word counts, and blanks around it are ignored.
        QTest::newRow("2") << QStringList{"2"} << "2@19200,N,8,1" << 2 << "02 00 04 00 00 00";
        QTest::newRow("first of two words") << QStringList{"2", "x"} << "2@19200,N,8,1" << 2 << "02 00 04 00 00 00";
        QTest::newRow("blanks around") << QStringList{" \t2 "} << "2@19200,N,8,1" << 2 << "02 00 04 00 00 00";
        // Words that are no port number, or one outside 1 to 8, have no effect. The search then
        // starts with the remembered port 3 at its own rate of 4800.
        QTest::newRow("x") << QStringList{"x"} << "3@4800,N,8,1" << 3 << "03 00 02 00 00 00";
        QTest::newRow("9") << QStringList{"9"} << "3@4800,N,8,1" << 3 << "03 00 02 00 00 00";
        QTest::newRow("0") << QStringList{"0"} << "3@4800,N,8,1" << 3 << "03 00 02 00 00 00";
        QTest::newRow("-2") << QStringList{"-2"} << "3@4800,N,8,1" << 3 << "03 00 02 00 00 00";
        QTest::newRow("none") << QStringList{} << "3@4800,N,8,1" << 3 << "03 00 02 00 00 00";
        // Port 1 is a valid choice but nothing answers there, so the search moves on to the
        // remembered port and still connects.
        QTest::newRow("silent port 1") << QStringList{"1"} << "1@19200,N,8,1" << 3 << "03 00 02 00 00 00";
    }
    void commandLineWordIsTriedEarly()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, firstOpen);
        QFETCH(int, connectedPort);
        QFETCH(QString, config);
        // Two drives could be found, so the connected port tells which source won: port 2 comes
        // from the command line, port 3 from the record.
        driveOn(2, 19200);
        driveOn(3, 4800);
        writeConfig(QByteArray::fromHex("030002000000"));
        setProgramArguments(arguments);
        scanThenConnect();

        QVERIFY(drive().DriveConnected);
        QCOMPARE(port->opens.first(), firstOpen);
        QCOMPARE(drive().LastPort, qint16(connectedPort));
        QCOMPARE(hexOf(readConfig()), config);
        // Only the rows whose word was accepted begin with this message. The first character of
        // the expected open, such as the "2" in "2@19200,N,8,1", is the port number.
        if (firstOpen.startsWith(QLatin1Char('2')) || firstOpen.startsWith(QLatin1Char('1')))
            QCOMPARE(ui->terminal.first(), QStringLiteral("\nTry to connect on Com%1...").arg(firstOpen.at(0)));
        // A command-line port that does not answer is not marked absent.
        QVERIFY(drive().PortPresent[0]);
        QVERIFY(boxes->boxes.isEmpty());
    }

    void chosenPortWithSearchFlag_data()
    {
        QTest::addColumn<int>("baudIndexBefore");
        QTest::addColumn<int>("driveBaud");     // 0: nothing on the port
        QTest::addColumn<QString>("firstOpen");
        QTest::addColumn<int>("baudIndexAfter");
        QTest::addColumn<QStringList>("baudMenu");
        // Index 1 is 2400. With the flag set, a silent port keeps its chosen rate even though the
        // other rates were tried in vain.
        QTest::newRow("silent") << 1 << 0 << "5@2400,N,8,1" << 1 << QStringList{};
        QTest::newRow("answers at its rate") << 1 << 2400 << "5@2400,N,8,1" << 1 << QStringList{};
        // The drive does not understand 2400, so the rates are searched and 9600, index 3, is
        // found. The menu check is moved only when the index differs from the one before, hence
        // the empty lists in the rows above.
        QTest::newRow("answers after the rate search") << 1 << 9600 << "5@2400,N,8,1" << 3
                                                        << QStringList{"checkBaudMenu 3"};
        // An index of -1 names no rate, so the attempt starts at 19200.
        QTest::newRow("no rate chosen yet") << -1 << 19200 << "5@19200,N,8,1" << 4
                                            << QStringList{"checkBaudMenu 4"};
    }
    void chosenPortWithSearchFlag()
    {
        QFETCH(int, baudIndexBefore);
        QFETCH(int, driveBaud);
        QFETCH(QString, firstOpen);
        QFETCH(int, baudIndexAfter);
        QFETCH(QStringList, baudMenu);
        // A drive that a search beyond port 5 would find. That it hears no command proves the flag
        // kept the search to the chosen port.
        DriveSimulator *elsewhere = driveOn(1, 19200);
        if (driveBaud != 0)
            driveOn(5, driveBaud);
        ScanComPorts();
        ui->clear();
        port->opens.clear();
        // Has to follow the scan, which would reset both values to -1.
        drive().LastPort = 5;
        drive().BaudIndex = baudIndexBefore;
        ConnectDrive(true);

        QCOMPARE(port->opens.first(), firstOpen);
        for (const QString &o : port->opens)
            QVERIFY2(o.startsWith(QLatin1String("5@")), qPrintable(o));
        QVERIFY(elsewhere->commands().isEmpty());
        QCOMPARE(drive().LastPort, qint16(5));
        QCOMPARE(drive().BaudIndex, baudIndexAfter);
        QCOMPARE(drive().DriveConnected, driveBaud != 0);
        QCOMPARE(ui->calls(QStringLiteral("checkBaudMenu")), baudMenu);
        // Port 5 was already the chosen port, so even a successful connection has no menu check to
        // move.
        QVERIFY(ui->calls(QStringLiteral("checkPortMenu")).isEmpty());
        // A silent chosen port shows nothing and changes nothing of the windows.
        QVERIFY(boxes->boxes.isEmpty());
        QVERIFY(ui->calls(QStringLiteral("connectionFailed")).isEmpty());
        QCOMPARE(ui->calls(QStringLiteral("showLinkUp")).size(), driveBaud != 0 ? 1 : 0);
        // The index is written as two digits to match the hex dump: index 3 gives "05 00 03 00 00
        // 00". Without a connection no record is created.
        if (driveBaud != 0)
            QCOMPARE(hexOf(readConfig()), QStringLiteral("05 00 %1 00 00 00").arg(baudIndexAfter, 2, 10, QLatin1Char('0')));
        else
            QCOMPARE(readConfig(), QByteArray("<missing>"));
        QCOMPARE(drive().DriveOnline, driveBaud != 0);
        verifySearchEnded();
    }

    // The counterpart of the flag test above: without the flag, a chosen port that stays silent is
    // only the first attempt, and the search goes on until port 2 answers.
    void silentChosenPortLeadsToTheSearch()
    {
        driveOn(2, 19200);
        ScanComPorts();
        ui->clear();
        port->opens.clear();
        drive().LastPort = 5;
        drive().BaudIndex = 4;
        ConnectDrive(false);

        QVERIFY(drive().DriveConnected);
        QCOMPARE(port->opens.first(), QStringLiteral("5@19200,N,8,1"));
        QCOMPARE(port->opens.last(), QStringLiteral("2@19200,N,8,1"));
        QCOMPARE(drive().LastPort, qint16(2));
        QCOMPARE(ui->calls(QStringLiteral("checkPortMenu")), QStringList({"checkPortMenu 2"}));
        // Same rate as before: its check mark stays.
        QVERIFY(ui->calls(QStringLiteral("checkBaudMenu")).isEmpty());
        QCOMPARE(hexOf(readConfig()), QStringLiteral("02 00 04 00 00 00"));
    }

    void rememberedRecordIsIgnoredUnlessValid_data()
    {
        QTest::addColumn<QByteArray>("record");
        // Ports outside 1 to 8 and indexes outside 0 to 4 make a record unusable, as does a file
        // shorter than six bytes. Port and index are signed, so bytes of ff read as -1.
        QTest::newRow("port 0") << QByteArray::fromHex("000002000000");
        QTest::newRow("port 9") << QByteArray::fromHex("090002000000");
        QTest::newRow("port -1") << QByteArray::fromHex("ffff02000000");
        QTest::newRow("baud index 5") << QByteArray::fromHex("030005000000");
        QTest::newRow("baud index -1") << QByteArray::fromHex("0300ffffffff");
        QTest::newRow("short file") << QByteArray::fromHex("030002");
        QTest::newRow("empty file") << QByteArray();
        // This record is valid in itself, but the scan has marked port 4 absent, so it is not used
        // either.
        QTest::newRow("port absent") << QByteArray::fromHex("040002000000");
    }
    void rememberedRecordIsIgnoredUnlessValid()
    {
        QFETCH(QByteArray, record);
        driveOn(1, 19200);
        makeAbsent(4);
        writeConfig(record);
        scanThenConnect();

        QVERIFY(drive().DriveConnected);
        // The only open is that of port 1 by the ordinary scan, so an unusable record costs no
        // attempt. A good one then replaces it.
        QCOMPARE(port->opens, QStringList({"1@19200,N,8,1"}));
        QCOMPARE(hexOf(readConfig()), QStringLiteral("01 00 04 00 00 00"));
        QVERIFY(boxes->boxes.isEmpty());
    }

    void portFailures_data()
    {
        QTest::addColumn<int>("rememberedPort");   // 0: no "Config.dat"
        QTest::addColumn<int>("inUsePort");        // present at the scan, fails to open later
        QTest::addColumn<int>("drivePort");
        QTest::addColumn<int>("connectedPort");    // 0: not connected
        QTest::addColumn<bool>("portOneStillPresent");
        // Before the scan of all ports, a port that cannot be opened ends the search.
        QTest::newRow("remembered port in use") << 3 << 3 << 4 << 0 << true;
        // During the scan it only ends the attempt on that port.
        QTest::newRow("scanned port in use") << 0 << 1 << 2 << 2 << true;
        // A remembered port that is silent is marked absent and not tried again.
        QTest::newRow("remembered port silent") << 1 << 0 << 2 << 2 << false;
    }
    void portFailures()
    {
        QFETCH(int, rememberedPort);
        QFETCH(int, inUsePort);
        QFETCH(int, drivePort);
        QFETCH(int, connectedPort);
        QFETCH(bool, portOneStillPresent);
        DriveSimulator *d = driveOn(drivePort, 19200);
        if (rememberedPort != 0) {
            // Two bytes of port with the high byte zero, followed by index 4, which is 19200.
            QByteArray rec(2, 0);
            rec[0] = char(rememberedPort);
            writeConfig(rec + QByteArray::fromHex("04000000"));
        }
        // The scan has to run while the port still opens. It is then marked present, and the
        // failure happens in the search itself and not in the scan.
        ScanComPorts();
        if (inUsePort != 0)
            makeInUse(inUsePort);
        port->opens.clear();
        ui->clear();
        ConnectDrive(false);

        QCOMPARE(drive().PortPresent[0], portOneStillPresent);
        if (connectedPort == 0) {
            QVERIFY(d->commands().isEmpty());
            QCOMPARE(boxes->texts(), QStringList({"No Serial Communication Found ..."}));
            verifyNotConnectedState();
        } else {
            QVERIFY(drive().DriveConnected);
            QCOMPARE(drive().LastPort, qint16(connectedPort));
            QCOMPARE(port->opens.last(), QStringLiteral("%1@19200,N,8,1").arg(connectedPort));
            QVERIFY(boxes->boxes.isEmpty());
        }
        if (inUsePort != 0)
            QCOMPARE(port->opens.first(), QStringLiteral("%1@19200,N,8,1 failed").arg(inUsePort));
        // A port is tried once by the search at most.
        QCOMPARE(ui->terminal.count(QStringLiteral("Connection attempt via Com1\n")), rememberedPort == 1 || inUsePort == 1 ? 1 : 0);
        verifySearchEnded();
    }

    // ---- handshake ------------------------------------------------------------------------

    void handshakeSwitchesDcOff_data()
    {
        QTest::addColumn<QString>("dcAnswer");   // a value, "?" or "garbled"
        QTest::addColumn<int>("dcBefore");       // ParamDC left from an earlier drive
        QTest::addColumn<int>("dc0Sent");
        QTest::addColumn<int>("dcAfter");
        QTest::addColumn<bool>("switchedOff");
        // ParamDC keeps the value the drive reported, here 1, although the drive itself is at 0
        // after "DC0". DcSwitchedOff records that the switch was made.
        QTest::newRow("DC 1") << "1" << 0 << 1 << 1 << true;
        // ParamDC has 16 signed bits, so hex 8000 is held as -32768. It still counts as not 0 and
        // DC is switched off.
        QTest::newRow("DC 8000") << "8000" << 0 << 1 << -32768 << true;
        QTest::newRow("DC 0") << "0" << 3 << 0 << 0 << false;
        // A "?" answer sets ParamDC to 0, while an answer that cannot be read leaves the earlier 3
        // in place. Neither leads to "DC0", and neither stops the connection.
        QTest::newRow("DC answered ?") << "?" << 3 << 0 << 0 << false;
        QTest::newRow("DC garbled") << "garbled" << 3 << 0 << 3 << false;
    }
    void handshakeSwitchesDcOff()
    {
        QFETCH(QString, dcAnswer);
        QFETCH(int, dcBefore);
        QFETCH(int, dc0Sent);
        QFETCH(int, dcAfter);
        QFETCH(bool, switchedOff);
        DriveSimulator *d = driveOn(1, 19200);
        // The answer is arranged in one of three ways: a fault that makes the drive reply "?", a
        // replacement command whose reply is not hex, or a plain value read as hex, so that "8000"
        // is 32768.
        if (dcAnswer == QLatin1String("?"))
            d->faults().dcQuery = true;
        else if (dcAnswer == QLatin1String("garbled"))
            d->addCommand(QStringLiteral("DC"), [](const QString &) { return QByteArray(":ZZ"); });
        else
            d->setValue(QStringLiteral("DC"), dcAnswer.toLongLong(nullptr, 16));
        drive().ParamDC = qint16(dcBefore);
        scanThenConnect();

        QVERIFY(drive().DriveConnected);
        // The count matches whole commands, so "DC0" is not taken for a second "DC".
        QCOMPARE(d->commands().count(QStringLiteral("DC")), 1);
        QCOMPARE(d->commands().count(QStringLiteral("DC0")), dc0Sent);
        QCOMPARE(drive().ParamDC, qint16(dcAfter));
        QCOMPARE(drive().DcSwitchedOff, switchedOff);
        if (dc0Sent)
            QCOMPARE(d->value(QStringLiteral("DC")), qint64(0));
        QVERIFY(boxes->boxes.isEmpty());
    }

    void handshakeReadsTheFirstValues()
    {
        DriveSimulator *d = driveOn(1, 19200);
        // The value needs more than 16 bits, so a version cut to the width of ParamAD or ParamDC
        // would not compare equal.
        d->setValue(QStringLiteral("VE"), 0x1234567);
        d->setValue(QStringLiteral("SS"), 0x0449);
        scanThenConnect();
        QCOMPARE(drive().ParamVE, 0x1234567);
        QCOMPARE(drive().ParamSS, 0x0449);
        QCOMPARE(drive().ParamAD, qint16(0));
        QCOMPARE(ui->calls(QStringLiteral("checkAddressMenu")), QStringList({"checkAddressMenu 0"}));
    }

    // ---- transcript and start screen ------------------------------------------------------

    void transcriptOfEachPath_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("rememberedPort");   // 0: no "Config.dat"
        QTest::addColumn<int>("rememberedBaud");
        QTest::addColumn<int>("drivePort");
        QTest::addColumn<int>("driveBaud");
        QTest::addColumn<int>("driveAddress");
        QTest::addColumn<bool>("startScreenVisible");
        QTest::addColumn<QStringList>("terminal");
        QTest::addColumn<QStringList>("startScreen");

        QTest::newRow("remembered port")
            << QStringList{} << 3 << 2 << 3 << 4800 << 0 << true
            << QStringList{"Connection attempt via Com3\n", "Trying Speed : 4800\n", "Communication Ok.\nSpeed 4800.\n"}
            << QStringList{"+\nTrying Com3...", "+\nCommunication OK.\nCom3, Speed 4800."};
        // A hidden start screen is still told which port is being tried, but not the success, and
        // initialFrameDriveFound is not called.
        QTest::newRow("start screen hidden")
            << QStringList{} << 3 << 2 << 3 << 4800 << 0 << false
            << QStringList{"Connection attempt via Com3\n", "Trying Speed : 4800\n", "Communication Ok.\nSpeed 4800.\n"}
            << QStringList{"+\nTrying Com3..."};
        // The command-line attempt has its own opening message in the transcript and leaves no
        // "Trying" line on the start screen.
        QTest::newRow("command line")
            << QStringList{"6"} << 0 << 0 << 6 << 19200 << 0 << true
            << QStringList{"\nTry to connect on Com6...", "Trying Speed : 19200\n", "Communication Ok.\nSpeed 19200.\n"}
            << QStringList{"+\nCommunication OK.\nCom6, Speed 19200."};
        // Port 1 is silent, so all five rates are run through before port 2. 19200 appears twice:
        // once as the first attempt and again at the head of the rate search.
        QTest::newRow("scan, second port")
            << QStringList{} << 0 << 0 << 2 << 19200 << 0 << true
            << QStringList{"Connection attempt via Com1\n", "Trying Speed : 19200\n",
                           "   19200\n", "   9600\n", "   4800\n", "   2400\n", "   1200\n",
                           "Connection attempt via Com2\n", "Trying Speed : 19200\n",
                           "Communication Ok.\nSpeed 19200.\n"}
            << QStringList{"+\nTrying Com1...", "+\nTrying Com2...", "+\nCommunication OK.\nCom2, Speed 19200."};
        // The drive is noticed at 19200 but does not answer at address 0, so addresses are tried
        // at that rate without a rate search. The address that answers, 2, gets no "Trying : 2"
        // line before the success message.
        QTest::newRow("address search at the first rate")
            << QStringList{} << 0 << 0 << 1 << 19200 << 2 << true
            << QStringList{"Connection attempt via Com1\n", "Trying Speed : 19200\n",
                           "    Trying : 0", "    Trying : 1", "Communication Ok.\nSpeed 19200.\n"}
            << QStringList{"+\nTrying Com1...", "+\nCommunication OK.\nCom1, Speed 19200."};
        QTest::newRow("rate and address search")
            << QStringList{} << 0 << 0 << 1 << 4800 << 1 << true
            << QStringList{"Connection attempt via Com1\n", "Trying Speed : 19200\n",
                           "   19200\n", "   9600\n", "   4800\n", "    Trying : 0\n", "    Trying : 1\n",
                           "Communication Ok.\nSpeed 4800.\n"}
            << QStringList{"+\nTrying Com1...", "+\nCommunication OK.\nCom1, Speed 4800."};
    }
    void transcriptOfEachPath()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, rememberedPort);
        QFETCH(int, rememberedBaud);
        QFETCH(int, drivePort);
        QFETCH(int, driveBaud);
        QFETCH(int, driveAddress);
        QFETCH(bool, startScreenVisible);
        QFETCH(QStringList, terminal);
        QFETCH(QStringList, startScreen);
        driveOn(drivePort, driveBaud, driveAddress);
        if (rememberedPort != 0) {
            // Only the low bytes at offsets 0 and 2 need setting, because port and index are
            // small. The zeros supply the rest of both fields.
            QByteArray rec(6, 0);
            rec[0] = char(rememberedPort);
            rec[2] = char(rememberedBaud);
            writeConfig(rec);
        }
        setProgramArguments(arguments);
        ui->frameVisible = startScreenVisible;
        scanThenConnect();

        QVERIFY(drive().DriveConnected);
        QCOMPARE(ui->terminal, terminal);
        QCOMPARE(ui->initialLabel, startScreen);
        QCOMPARE(ui->calls(QStringLiteral("initialFrameDriveFound")).size(), startScreenVisible ? 1 : 0);
        QCOMPARE(ui->calls(QStringLiteral("showStopButton")).size(), 1);
    }

    // ---- giving up --------------------------------------------------------------------------

    void noDriveAnywhereShowsOneBoxAndTheNotConnectedState()
    {
        makeAbsent(4);
        // A port in use keeps its earlier mark, and after the reset in init() it has none. Port 6
        // is therefore left out of the search like the absent port 4.
        makeInUse(6);
        scanThenConnect();

        QCOMPARE(boxes->boxes.size(), 1);
        const MsgBoxRecord box = boxes->boxes.first();
        QCOMPARE(box.text, QStringLiteral("No Serial Communication Found ..."));
        QCOMPARE(box.title, QStringLiteral("Tormeda"));
        QCOMPARE(box.icon, MsgIcon::Critical);
        QCOMPARE(box.buttons, MsgButtons::Ok);
        verifyNotConnectedState();
        verifySearchEnded();
        QStringList tried;
        for (int n : {1, 2, 3, 5, 7, 8})
            tried << QStringLiteral("Connection attempt via Com%1\n").arg(n);
        QStringList attempts;
        for (const QString &t : ui->terminal)
            if (t.startsWith(QLatin1String("Connection attempt")))
                attempts << t;
        QCOMPARE(attempts, tried);
        // Every present port went through all five rates.
        QCOMPARE(ui->terminal.count(QStringLiteral("   1200\n")), 6);
        // A search without a result writes no record.
        QCOMPARE(readConfig(), QByteArray("<missing>"));
        QVERIFY(!drive().PortPresent[3]);
        QVERIFY(!drive().PortPresent[5]);
    }

    void resumeDuringTheSearch_data()
    {
        QTest::addColumn<int>("rememberedPort");
        QTest::addColumn<int>("drivePort");      // 0: none
        QTest::addColumn<int>("driveAddress");
        QTest::addColumn<QString>("abortAfter");  // transcript text after which Resume is clicked
        // An empty text means the first time the search lets events run, which for a remembered
        // port comes before any other port is tried.
        QTest::newRow("remembered port") << 2 << 0 << 0 << "";
        QTest::newRow("first port of the scan") << 0 << 0 << 0 << "Connection attempt via Com1\n";
        QTest::newRow("rate search") << 0 << 0 << 0 << "   9600\n";
        // The drive sits at address 9, well past the point of the break, so the search cannot
        // succeed before the click.
        QTest::newRow("address search") << 0 << 1 << 9 << "    Trying : 2";
        QTest::newRow("later port of the scan") << 0 << 0 << 0 << "Connection attempt via Com5\n";
    }
    void resumeDuringTheSearch()
    {
        QFETCH(int, rememberedPort);
        QFETCH(int, drivePort);
        QFETCH(int, driveAddress);
        QFETCH(QString, abortAfter);
        if (drivePort != 0)
            driveOn(drivePort, 19200, driveAddress);
        QByteArray record;
        if (rememberedPort != 0) {
            record = QByteArray(6, 0);
            record[0] = char(rememberedPort);
            record[2] = 4;
            writeConfig(record);
        }
        ScanComPorts();
        ui->clear();
        qint64 writtenAtAbort = -1;
        ui->onProcessEvents = [&] {
            const bool now = abortAfter.isEmpty() ? ui->processEventsCalls == 1
                                                  : (!ui->terminal.isEmpty() && ui->terminal.last() == abortAfter);
            // Only the first match counts. The same last line can still be standing at later
            // calls, and taking the byte count again would hide anything sent after the click.
            if (now && writtenAtAbort < 0) {
                drive().CommAbortRequested = true;   // what "Resume" does
                writtenAtAbort = port->written;
            }
        };
        ConnectDrive(false);

        // Makes sure the chosen moment was reached. Otherwise the test would be checking an
        // ordinary failed search.
        QVERIFY(writtenAtAbort >= 0);
        // A search stopped by the user ends in the same state as one that found nothing, but
        // without the message box.
        QVERIFY(boxes->boxes.isEmpty());
        verifyNotConnectedState();
        verifySearchEnded();
        // Nothing goes out once the user asked to stop.
        QCOMPARE(port->written, writtenAtAbort);
        // The remembered record survives the break byte for byte, and no file is created where
        // there was none.
        QCOMPARE(readConfig(), rememberedPort != 0 ? record : QByteArray("<missing>"));
        // A port broken off by the user is not marked absent.
        for (int n = 1; n <= 8; ++n)
            QVERIFY(drive().PortPresent[size_t(n - 1)]);
    }

    // The command-line port is the exception to the rule of the test above: broken off by the
    // user, it does lose its mark. If it is merely silent the mark stays, as
    // commandLineWordIsTriedEarly() checks.
    void resumeOnTheCommandLinePortMarksIt()
    {
        setProgramArguments({QStringLiteral("3")});
        ScanComPorts();
        ui->onProcessEvents = [&] { drive().CommAbortRequested = true; };
        ConnectDrive(false);
        QVERIFY(!drive().PortPresent[2]);
        QVERIFY(boxes->boxes.isEmpty());
        verifyNotConnectedState();
    }

    // ---- offline -----------------------------------------------------------------------------

    void offlineModeTouchesNoPort_data()
    {
        QTest::addColumn<bool>("searchFlag");
        QTest::newRow("search") << false;
        QTest::newRow("chosen port only") << true;
    }
    void offlineModeTouchesNoPort()
    {
        QFETCH(bool, searchFlag);
        // A drive and a matching record are both in place, so a search that ignored offline mode
        // would find something to open.
        driveOn(1, 19200);
        writeConfig(QByteArray::fromHex("010004000000"));
        ScanComPorts();
        port->opens.clear();
        ui->clear();
        // Set after the scan, which opens ports itself. The recorded opens are cleared before it,
        // so any entry would come from ConnectDrive().
        drive().OfflineMode = true;
        // A recognisable value that a handshake would overwrite. It is unchanged afterwards
        // although the drive counts as connected and online.
        drive().ParamVE = 0x55;
        ConnectDrive(searchFlag);

        QVERIFY(port->opens.isEmpty());
        QCOMPARE(port->written, 0);
        QVERIFY(drive().DriveConnected);
        QVERIFY(drive().DriveOnline);
        QCOMPARE(drive().ParamVE, 0x55);
        QCOMPARE(ui->calls(QStringLiteral("showLinkUp")).size(), 1);
        QCOMPARE(ui->calls(QStringLiteral("connectionSucceeded")).size(), 1);
        QVERIFY(ui->terminal.isEmpty());
        QVERIFY(boxes->boxes.isEmpty());
        // The scan has set LastPort to -1, yet the record still names port 1 at 19200, so going
        // offline does not lose the remembered connection.
        QCOMPARE(hexOf(readConfig()), QStringLiteral("01 00 04 00 00 00"));
        QVERIFY(drive().ErrorBoxOn);
    }

    // ---- over a pseudo-terminal --------------------------------------------------------------

    void findsDrivesimOverAPseudoTerminal()
    {
        test::DrivesimOnPty pty({QStringLiteral("--baud"), QStringLiteral("9600")});
        QVERIFY2(pty.started(), qPrintable(pty.error()));
        // Leaves port 1 as the only candidate. For the real port class it is the deleted device
        // file that counts, since the present flag belongs to the simulated port.
        for (int n = 2; n <= 8; ++n)
            makeAbsent(n);
        {
            // Takes the place of the recording port inside this block only, so port->opens and
            // port->written say nothing here and the checks use the state, the settings and the
            // file.
            QtCommPort real;
            drive().Port = &real;
            ScanComPorts();
            ConnectDrive(false);
            QVERIFY(drive().DriveConnected);
            QCOMPARE(drive().LastPort, qint16(1));
            // The simulator runs at 9600, so index 3 shows that the rate search also works over a
            // real serial device interface.
            QCOMPARE(drive().BaudIndex, 3);
            QCOMPARE(real.settings(), QStringLiteral("9600,N,8,1"));
            QCOMPARE(hexOf(readConfig()), QStringLiteral("01 00 03 00 00 00"));
            QCOMPARE(ui->calls(QStringLiteral("disablePortMenu")),
                     QStringList({"disablePortMenu 2", "disablePortMenu 3", "disablePortMenu 4", "disablePortMenu 5",
                                  "disablePortMenu 6", "disablePortMenu 7", "disablePortMenu 8"}));
            QVERIFY(boxes->boxes.isEmpty());
            // Closes the device while the simulator at the other end is still running; it is
            // stopped after the block.
            real.close();
            // The local port is destroyed at the end of this block, so drive() has to stop
            // pointing at it first.
            drive().Port = port;
        }
        QVERIFY(pty.stop());
    }
};

// Runs the tests with a core application and no GUI, which suffices because windows and message
// boxes are replaced by recorders. The .moc file is included below because the Q_OBJECT class is
// defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TstConnection)
#include "tst_connection.moc"
