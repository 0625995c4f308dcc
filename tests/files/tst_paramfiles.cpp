// Loading, saving and sending whole parameter sets: the loader's checks and messages, the
// send's order on the wire for each kind of drive, the motor lookup, the running drive caught
// once, atomic saves; and the main window's File menu with its dialogs, driven as a user
// drives it, against the in-process drive simulator.
#include "files/ParameterFile.h"
#include "files/ParameterFileLoad.h"
#include "files/ParameterFileUi.h"
#include "files/ParameterSend.h"
#include "files/ParametersReportWriter.h"
#include "files/ReadParameters.h"
#include "link/CommandLayer.h"
#include "link/DriveConnection.h"
#include "link/DriveIdentity.h"
#include "link/DriveState.h"
#include "link/LinkUi.h"
#include "main/ApplicationSetup.h"
#include "main/DataFolder.h"
#include "main/HardOptionFrm.h"
#include "main/InitialFrame.h"
#include "main/MainFrame.h"
#include "main/P55.h"
#include "main/PcCtrlVarSpeed.h"
#include "main/PositionerApplication.h"
#include "main/ProgramEnd.h"
#include "main/TerminalFrame.h"
#include "main/frmImport.h"
#include "motors/MotorCatalogue.h"
#include "motors/MotorFiles.h"
#include "motors/UserMotorFile.h"
#include "platform/Clock.h"
#include "platform/FileDialog.h"
#include "platform/MessageBox.h"
#include "setup/ParSetupFrmOpt.h"
#include "sim/DriveProfile.h"
#include "sim/DriveSimulator.h"
#include "sim/MotionCommands.h"
#include "sim/SendSupport.h"
#include "sim/SimPort.h"

#include "TestFileHelpers.h"
#include "TestFolders.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace quorra;
using quorra::sim::DriveProfile;
using quorra::sim::DriveSimulator;
using quorra::sim::SimPort;

namespace {

const QString kCorrupted = QStringLiteral("The selected file is corrupted !");
const QString kNotValid = QStringLiteral("The selected file is not valid for the connected drive !");
const QString kNotParameterFile = QStringLiteral("The selected file is not a Tormeda parameters file !\nContinue loading ?");
const QString kEncoder = kNotValid + QStringLiteral("\nEncoder Feedback Incompatibility.");
const QString kRating = QStringLiteral("Current and speed loop gains are incompatible,\nas the amplifier rating (current "
                                       "or voltage) is different !\nContinue loading ?");
const QString kAbsolute = QStringLiteral("The selected file is not valid because you cannot use\nan absolute encoder "
                                         "feedback sensor with the connected drive!");
const QString kSinCos = QStringLiteral("The selected file is not valid because you cannot use\na SinCos track feedback "
                                       "sensor with the connected drive!");
const QString kRunning = QStringLiteral("Drive must first be stopped.");
const QString kLoaded = QStringLiteral("Parameters loaded.");
const QString kGainsWarning = QStringLiteral("Parameters loaded.\nWarning : The controller gains will be incompatible "
                                             "if the amplifier current rating has changed.");
const QString kLoopGainsWarning = QStringLiteral("Parameters loaded.\nWarning : Current and speed loop gains will not "
                                                 "be correct if the amplifier rating (current or voltage) has changed.");

// The words of a command record, as tokens: the mnemonic of a write, the mnemonic and "?" of
// a bare read; the stopped-drive checks ("MS", "SS") are left out.
QStringList tokens(const QStringList &lines)
{
    static const QStringList bareCommands = {"MU", "MV", "MW", "MI", "FE", "WF", "ST"};
    QStringList out;
    for (const QString &line : lines) {
        const QString m = sim::commandMnemonic(line);
        const bool bare = line.size() == m.size();
        if (bare && (m == QLatin1String("MS") || m == QLatin1String("SS")))
            continue;
        out << (bare && !bareCommands.contains(m) ? m + QLatin1Char('?') : m);
    }
    return out;
}

// The writes among the lines (the full command text), the stopped checks left out.
QStringList writes(const QStringList &lines)
{
    QStringList out;
    for (const QString &line : lines) {
        if (line.size() > sim::commandMnemonic(line).size() || QStringList{"MU", "MV", "MW", "MI"}.contains(line))
            out << line;
    }
    return out;
}

QString hex(qint64 v) { return QString::number(v, 16).toUpper(); }

QMap<QString, qint64> imageValues()
{
    QMap<QString, qint64> m;
    for (const MnemonicCell &c : drive().cells())
        m.insert(QLatin1String(c.mnemonic), std::visit([](auto *p) { return qint64(*p); }, c.cell));
    m.insert(QStringLiteral("LoadedFileSS"), drive().LoadedFileSS);
    return m;
}

// The windows as the send sees them, recorded.
struct RecordingFileUi : ParameterFileUi {
    QStringList calls;
    QList<int> list;               // ItemData of the motor list's entries
    int catalogueLength = 0;
    bool limitsAccept = true;
    int adoptedIndex = -1;
    MotorRecord adopted;
    StatusWindowLayout layout;

    QString driveIdText() override { return QStringLiteral("WY1-pm-400/1.8"); }
    QString softwareVersionText() override { return QStringLiteral("29.98"); }
    QString motorIdText() override { return QStringLiteral("Trevana TM-100"); }
    void unloadDriveWindows(bool positioner) override
    {
        calls << (positioner ? QStringLiteral("unload positioner windows") : QStringLiteral("unload windows"));
    }
    void layOutStatusWindow(const StatusWindowLayout &l) override
    {
        calls << QStringLiteral("layout");
        layout = l;
    }
    int motorListCount() override { return int(list.size()); }
    int motorListCatalogueLength() override { return catalogueLength; }
    int motorListItemData(int i) override { return list.value(i); }
    void MotorReset(bool erase) override
    {
        calls << QStringLiteral("MotorReset %1").arg(erase);
        if (erase)
            drive().ParamID &= qint32(0xFFFFC000u);
    }
    bool CheckMotorAmplifierLimits(const MotorRecord &) override
    {
        calls << QStringLiteral("limits");
        return limitsAccept;
    }
    void adoptMotor(int index, const MotorRecord &m) override
    {
        calls << QStringLiteral("adopt %1").arg(index);
        adoptedIndex = index;
        adopted = m;
    }
    void setEepromChecked(bool on) override { calls << QStringLiteral("eeprom %1").arg(on); }
};

struct RecordingLinkUi : LinkUi {
    QStringList calls;
    void SetMesErr(bool force) override { calls << QStringLiteral("SetMesErr %1").arg(force); }
};

// A drive of the "GWY1-8" model: a family-2 positioner with separate current limits.
DriveProfile gwy18Profile()
{
    DriveProfile p = DriveProfile::defaultProfile();
    p.family = 2;
    p.name = QStringLiteral("GWY1-8");
    p.values.insert(QStringLiteral("FA"), 2);
    p.values.insert(QStringLiteral("VE"), 0x00152998);
    p.values.insert(QStringLiteral("IZ"), 0x1414);
    p.values.insert(QStringLiteral("SN"), 1234);
    return p;
}

// A family-2 drive of type code 12 of the older generation.
DriveProfile olderFamily2Profile()
{
    DriveProfile p = DriveProfile::defaultProfile();
    p.family = 2;
    p.name = QStringLiteral("older WY1");
    p.values.insert(QStringLiteral("FA"), 2);
    p.values.insert(QStringLiteral("VE"), 0x0F5C);
    p.values.insert(QStringLiteral("IZ"), 0x1414);
    return p;
}

DriveProfile profileNamed(const QString &name)
{
    if (name == QLatin1String("GWY1-8"))
        return gwy18Profile();
    if (name == QLatin1String("older WY1"))
        return olderFamily2Profile();
    return *DriveProfile::named(name);
}

} // namespace

class TstParamFiles : public QObject {
    Q_OBJECT

    QTemporaryDir *tmp = nullptr;
    FakeClock *clk = nullptr;
    DriveSimulator *sim = nullptr;
    SimPort *port = nullptr;
    MsgBoxRecorder *boxes = nullptr;
    FileDialogRecorder *dialogs = nullptr;
    RecordingFileUi *fileUi = nullptr;
    RecordingLinkUi *linkRecorder = nullptr;
    TestFolders folders;

    QString dataDir() const { return tmp->path() + QStringLiteral("/program/"); }
    QString path(const QString &name) const { return tmp->path() + QLatin1Char('/') + name; }

    QString writeFile(const QString &name, const QStringList &lines)
    {
        const QString p = path(name);
        QByteArray bytes;
        for (const QString &l : lines)
            bytes += l.toLatin1() + "\r\n";
        testfiles::writePlain(p, bytes);
        return p;
    }

    void useDrive(const DriveProfile &p)
    {
        sim->setProfile(p);
        sim::installSendSupport(*sim);
        sim::installMotionCommands(*sim);
        sim->procedures().setAllDurationsMs(50);
    }

    // The drive on the line and the image read from it, as after a connection; the load
    // context as a load of the drive's own file leaves it.
    void connectTo(const DriveProfile &p)
    {
        useDrive(p);
        QVERIFY(port->open());
        drive().Port = port;
        drive().DriveConnected = true;
        CommErrorsShow();
        ReadAllDriveParameters();
        parameterLoadContext() = ParameterLoadContext();
        parameterLoadContext().DriveVEBeforeLoad = drive().ParamVE;
        drive().LoadedFileSS = 0x1808;   // MU, MI and the IP choice
        sim->clearReceived();
        boxes->clear();
    }

    void setIdentity(qint32 fa, qint32 ve)
    {
        sim->setValue(QStringLiteral("FA"), fa);
        sim->setValue(QStringLiteral("VE"), ve);
        ReadDriveIdentity();
        sim->clearReceived();
    }

    // ---- the main window ----
    P55 &startProgram(const DriveProfile &p)
    {
        useDrive(p);
        sim->setThrottle(false);
        drive().Port = port;
        P55 &w = P55::instance();
        w.show();
        // Replies take their time from here on, so that procedures end while they are polled;
        // the status poll stays out of the wire records.
        sim->setThrottle(true);
        w.Timer1->setInterval(24 * 3600 * 1000);
        sim->clearReceived();
        boxes->clear();
        return w;
    }

    void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    QStringList boxTexts() const { return boxes->texts(); }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        for (int n = 1; n <= 8; ++n)
            qputenv(QStringLiteral("QUORRA_COM%1").arg(n).toLatin1().constData(),
                    QByteArrayLiteral("/nonexistent/quorra-test-com") + QByteArray::number(n));
    }

    void init()
    {
        clk = new FakeClock;
        setClock(clk);
        ResetProgramState();
        parameterLoadContext() = ParameterLoadContext();
        tmp = new QTemporaryDir;
        QVERIFY(QDir().mkpath(dataDir()));
        QVERIFY(testfiles::writePlain(dataDir() + QStringLiteral("DebugMode.txt"), QByteArray()));
        folders = TestFolders();
        folders.program = tmp->path() + QStringLiteral("/program");
        folders.common = tmp->path() + QStringLiteral("/common");
        DataFolder::setCurrent(&folders);
        drive().DataFolder = dataDir();
        sim = new DriveSimulator;
        sim->setThrottle(true);
        port = new SimPort(sim);
        port->setSettings(QStringLiteral("19200,N,8,1"));
        boxes = new MsgBoxRecorder;
        // A question that keeps coming back would hang the test: give up after many boxes.
        boxes->whileOpen = [this](const MsgBoxRecord &) {
            if (boxes->boxes.size() > 40)
                boxes->answers.prepend(MsgCancel);
        };
        dialogs = new FileDialogRecorder;
        fileUi = new RecordingFileUi;
        setParameterFileUi(fileUi);
        linkRecorder = new RecordingLinkUi;
        setLinkUi(linkRecorder);
        QuorraForm::setModalResponder([](QuorraForm &form) {
            if (auto *import = qobject_cast<frmImport *>(&form))
                import->Cmd_Cancel->click();
            else
                form.close();
        });
        setEndProgramHandler([] {});
        setProgramArguments(QStringList());
    }

    void cleanup()
    {
        P55::unload();
        InitialFrame::unload();
        HardOptionFrm::unload();
        frmImport::unload();
        flushDeletes();
        setLinkUi(nullptr);
        setParameterFileUi(nullptr);
        SetParametersReportWriter(nullptr);
        drive().Port = nullptr;
        ResetProgramState();
        QuorraForm::setModalResponder(nullptr);
        setEndProgramHandler(nullptr);
        DataFolder::setCurrent(nullptr);
        delete linkRecorder;
        delete fileUi;
        delete dialogs;
        delete boxes;
        delete port;
        port = nullptr;
        delete sim;
        delete tmp;
        setClock(nullptr);
        delete clk;
    }

    // ---- the loader's checks ----------------------------------------------------------------

    void loadChecksTheFileAgainstTheDrive_data()
    {
        QTest::addColumn<int>("fa");
        QTest::addColumn<int>("ve");
        QTest::addColumn<int>("driveCA");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("flag");

        const QList<int> none;
        const QList<int> yes = {MsgYes};
        const QList<int> no = {MsgNo};
        auto row = [&](const char *name, int fa, int ve, QStringList lines, QList<int> answers, int result,
                       QStringList texts, const char *flag = "", int ca = 1) {
            QTest::newRow(name) << fa << ve << ca << lines << answers << result << texts << QString::fromLatin1(flag);
        };
        const QString iz = QStringLiteral("IZ1414");
        row("empty file", 0, 0x281, {}, none, 8, {kCorrupted});
        row("FA line of two characters before the end", 0, 0x281, {"FA", "VE281"}, none, 8, {kCorrupted});
        row("another family", 0, 0x281, {"FA1", "VE281"}, none, 8, {kNotValid});
        row("no FA line, No", 0, 0x281, {";x", "VE281"}, no, 8, {kNotParameterFile});
        row("only comments, Yes on family 0", 0, 0x281, {";a", ";b"}, yes, 8, {kNotParameterFile, kCorrupted});
        row("no FA line, Yes on a family-2 drive", 2, 0x156C, {"VE156C", iz}, yes, 8, {kNotParameterFile, kNotValid});
        row("no FA line, Yes on a family-2 positioner", 2, 0x52998, {"VE52998", "KP5"}, yes, 0, {kNotParameterFile});
        row("no VE line", 0, 0x281, {"FA0", "KP1"}, none, 8, {kCorrupted});
        row("VE line without digits", 0, 0x281, {"FA0", "VE", "KP1"}, none, 8, {kCorrupted});
        row("another type code", 0, 0x281, {"FA0", "VE282"}, none, 8, {kNotValid});
        row("old type 3: variant 0 against 2", 2, 0x20F53, {"FA2", "VEF53", iz}, none, 0, {}, "FileOldType3");
        row("old type 3: variant 1 against 2", 2, 0x20F53, {"FA2", "VE10F53", iz}, none, 8, {kNotValid});
        row("positioner: another variant", 0, 0x50718, {"FA0", "VE718"}, none, 0, {});
        row("old type 12 refuses a newer file", 2, 0xFFC, {"FA2", "VE100C", iz}, none, 8, {kNotValid});
        row("old type 12 takes an older file", 2, 0xFFC, {"FA2", "VEF0C", iz}, none, 0, {}, "FileOldType12");
        row("old type 3 refuses a newer file", 2, 0xF53, {"FA2", "VE1003", iz}, none, 8, {kNotValid});
        row("old positioner refuses a newer file", 2, 0xF58, {"FA2", "VE1008"}, none, 8, {kNotValid});
        row("newer type 3, older file of variant 0", 2, 0x1563, {"FA2", "VEF53", iz}, none, 0, {}, "FileOldType3");
        row("newer type 3, older file of variant 1", 2, 0x1563, {"FA2", "VE10F53", iz}, none, 0, {},
            "FileOldType3Other");
        row("newer positioner, older file", 2, 0x2998, {"FA2", "VEF58", iz}, none, 0, {}, "FileOldType8");
        row("family 1: another encoder", 1, 0x371, {"FA1", "VE371", "CA2"}, none, 8, {kEncoder});
        row("family 1: encoder word with bit 15", 1, 0x371, {"FA1", "VE371", "CA8001"}, none, 0, {}, "", 0x8001);
        row("family 1: no CA line", 1, 0x371, {"FA1", "VE371"}, none, 8, {kCorrupted});
        row("family 2: no IZ line", 2, 0x156C, {"FA2", "VE156C"}, none, 8, {kCorrupted});
        row("family 2: another rating, No", 2, 0x156C, {"FA2", "VE156C", "IZ1415"}, no, 8, {kRating});
        row("family 2: another rating, Yes", 2, 0x156C, {"FA2", "VE156C", "IZ1415"}, yes, 0, {kRating});
        row("type 8 at 2938: absolute encoder", 2, 0x2938, {"FA2", "VE2938", iz, "CX8"}, none, 8, {kAbsolute});
        row("type 8 at 2958: absolute encoder", 2, 0x2958, {"FA2", "VE2958", iz, "CX8"}, none, 0, {});
        row("type 8 at 2958: SinCos tracks", 2, 0x2958, {"FA2", "VE2958", iz, "CX8", "MX1"}, none, 8, {kSinCos});
        row("type 8 at 2998: both", 2, 0x2998, {"FA2", "VE2998", iz, "CX8", "MX1"}, none, 0, {});
        row("type 12 at 116C: absolute encoder", 2, 0x116C, {"FA2", "VE116C", iz, "CX9"}, none, 0, {});
        row("type 12 at 116C: SinCos tracks", 2, 0x116C, {"FA2", "VE116C", iz, "MX1"}, none, 8, {kSinCos});
        row("type 12 at 1150: no CX or MX line", 2, 0x115C, {"FA2", "VE115C", iz, "KP5"}, none, 0, {});
        row("type 12 at 1150: absolute encoder", 2, 0x115C, {"FA2", "VE115C", iz, "CX7"}, none, 8, {kAbsolute});
        row("a line nobody takes", 0, 0x281, {"FA0", "VE281", "KP5", "XY1", "KI2"}, none, 2, {});
        row("a value too wide for its cell", 0, 0x281, {"FA0", "VE281", "IM12345"}, none, 1,
            {"Error # 6 : File access failed."});
    }

    void loadChecksTheFileAgainstTheDrive()
    {
        QFETCH(int, fa);
        QFETCH(int, ve);
        QFETCH(int, driveCA);
        QFETCH(QStringList, lines);
        QFETCH(QList<int>, answers);
        QFETCH(int, result);
        QFETCH(QStringList, texts);
        QFETCH(QString, flag);

        connectTo(DriveProfile::defaultProfile());
        sim->setValue(QStringLiteral("CA"), driveCA);
        setIdentity(fa, ve);
        drive().ParamIZ = 0x1414;
        boxes->answers = answers;

        QCOMPARE(int(LoadParameterFile(writeFile(QStringLiteral("x.par"), lines))), result);
        QCOMPARE(boxTexts(), texts);
        QCOMPARE(int(drive().ParamFileStatus), result);
        for (const MsgBoxRecord &b : boxes->boxes) {
            if (b.text.startsWith(QLatin1String("Error #"))) {
                QCOMPARE(b.title, QStringLiteral("Error"));
                continue;
            }
            QCOMPARE(b.title, kParametersLoadingTitle);
            const bool question = b.text.endsWith(QLatin1String("Continue loading ?"));
            QCOMPARE(b.buttons, question ? MsgButtons::YesNo : MsgButtons::Ok);
            QCOMPARE(b.icon, question ? MsgIcon::Exclamation : MsgIcon::Critical);
        }
        const ParameterLoadContext &c = parameterLoadContext();
        QCOMPARE(c.FileOldType12, flag == QLatin1String("FileOldType12"));
        QCOMPARE(c.FileOldType3, flag == QLatin1String("FileOldType3"));
        QCOMPARE(c.FileOldType3Other, flag == QLatin1String("FileOldType3Other"));
        QCOMPARE(c.FileOldType8, flag == QLatin1String("FileOldType8"));
        // Only a family-1 load asks the drive anything: its encoder word.
        QCOMPARE(sim->commands(), fa == 1 && !lines.isEmpty() ? QStringList{"CA"} : QStringList());
    }

    void missingFileShowsTheErrorBox()
    {
        connectTo(DriveProfile::defaultProfile());
        QCOMPARE(int(LoadParameterFile(path(QStringLiteral("none.par")))), 1);
        QCOMPARE(boxTexts(), QStringList{"Error # 53 : File access failed."});
    }

    void acceptedFileTakesItsVersionAndLines()
    {
        connectTo(DriveProfile::defaultProfile());
        setIdentity(2, 0x156C);
        drive().ParamIZ = 0x1414;
        drive().ParamMX = 5;
        QCOMPARE(int(LoadParameterFile(writeFile(QStringLiteral("a.par"),
                                                 {";c", "FA2", "VE1F56C", "IZ1415", "KP12", "KZ1,1F"}))),
                 8);   // another variant byte on a drive that is no positioner
        QCOMPARE(drive().ParamVE, qint32(0x156C));
        QCOMPARE(drive().ParamMX, qint32(5));

        boxes->answers = {MsgYes};
        QCOMPARE(int(LoadParameterFile(writeFile(QStringLiteral("b.par"),
                                                 {";c", "FA2", "VE157C", "IZ1415", "KP12", "KZ1,1F"}))),
                 0);
        QCOMPARE(drive().ParamVE, qint32(0x157C));
        QCOMPARE(parameterLoadContext().DriveVEBeforeLoad, qint32(0x156C));
        QCOMPARE(drive().ParamIZ, qint32(0x1415));
        QCOMPARE(drive().ParamKP, qint32(0x12));
        QCOMPARE(drive().ParamKZ1, qint32(0x1F));
        QCOMPARE(drive().ParamMX, qint32(0));     // no MX line
        QCOMPARE(drive().ParamRC, qint32(1024));  // no RC line
        QVERIFY(drive().FileIZLoaded);
    }

    void brokenFileLeavesTheImageAsItWas_data()
    {
        QTest::addColumn<bool>("offline");
        QTest::newRow("connected") << false;
        QTest::newRow("offline") << true;
    }

    void brokenFileLeavesTheImageAsItWas()
    {
        QFETCH(bool, offline);
        connectTo(DriveProfile::defaultProfile());
        drive().OfflineMode = offline;
        drive().ParamMX = 3;
        const QMap<QString, qint64> before = imageValues();
        const QString file = writeFile(QStringLiteral("bad.par"),
                                       {";c", "FA0", "VE241", "SS448", "KP77", "RC123", "QQ5", "KI1"});
        QCOMPARE(int(LoadParameterFile(file)), 2);
        QCOMPARE(imageValues(), before);
        QVERIFY(boxTexts().isEmpty());
        QVERIFY(sim->commands().isEmpty());
    }

    // ---- the save ------------------------------------------------------------------------------

    void saveWritesTheHeaderAndTheLines()
    {
        connectTo(*DriveProfile::named(QStringLiteral("JN1-a")));
        drive().ParamID = 0x101;
        const QString file = path(QStringLiteral("s.par"));
        QCOMPARE(int(SaveParameterFile(file)), 0);
        const QStringList lines = QString::fromLatin1(testfiles::readAll(file)).split(QStringLiteral("\r\n"));
        QVERIFY(lines.at(0).startsWith(QLatin1String(";Tormeda Parameters File created on ")));
        QCOMPARE(lines.mid(1, 4), QStringList({";Tormeda Version 5.4", ";Drive WY1-pm-400/1.8", ";Software Version 29.98",
                                               ";Motor Trevana TM-100"}));
        QCOMPARE(lines.at(5), QStringLiteral("FA0"));
        QCOMPARE(lines.at(6), QStringLiteral("VE281"));
        QVERIFY(lines.contains(QStringLiteral("FE")));
    }

    void failedSaveKeepsTheOldFile()
    {
#ifdef QUORRA_HAVE_FILE_SIZE_LIMIT
        connectTo(*DriveProfile::named(QStringLiteral("JN1-a")));
        const QString file = path(QStringLiteral("old.par"));
        QVERIFY(testfiles::writePlain(file, "old contents\r\n"));
        quint8 result = 0;
        {
            testfiles::FileSizeLimit limit(64);
            QVERIFY(limit.active());
            result = SaveParameterFile(file);
        }
        QCOMPARE(int(result), 2);
        QCOMPARE(boxTexts(), QStringList{"Error # 57 : File access failed."});
        QCOMPARE(testfiles::readAll(file), QByteArray("old contents\r\n"));
        QCOMPARE(testfiles::entries(tmp->path()), QStringList({"old.par", "program"}));
#else
        QSKIP("needs a file size limit");
#endif
    }

    void saveToAMissingFolderCannotOpen()
    {
        connectTo(DriveProfile::defaultProfile());
        QCOMPARE(int(SaveParameterFile(path(QStringLiteral("no/such/folder/x.par")))), 1);
        QCOMPARE(boxTexts(), QStringList{"Error # 75 : File access failed."});
    }

    // ---- the send: order on the wire ----------------------------------------------------------

    void sendOrderByDriveKind_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("after");
        const QString head = QStringLiteral("ME NP PM CL AF FC BP KP KI FI KE KV IN? IM IN ID TL VL");
        const QString hs = QStringLiteral(" ZN ZP ZW HS HS HS ");
        const QString appGroup = QStringLiteral(
            "SP UN DY CF TP CE CS IS OP OT DS DD DA JS JA JD BO BF PH PL FP FM IT KS GP GI GD VI PX TS TM TB ET BM TR "
            "KF VF IF VB KM FR IP IV ");
        QTest::newRow("family 0 (case c)")
            << "JN1-a" << head + " RC" + hs + "CC ET BM IT VI TR KF VF IF VB KM IC IP IV MU ID" << "FE";
        QTest::newRow("family 1 (case b)")
            << "JN2-a"
            << head + " RC" + hs
                   + "ET BM IT VI TR KF VF IF VB KM FR RA RR KC IP IC DR CH FJ BQ KG KA KB KD VT RG GP GI GD GC KS "
                     "KR RF TM TB TI TS CC IV MU ID"
            << "";
        QTest::newRow("family 2 type 12 (case b)")
            << "WY1-a"
            << head + hs
                   + "ET BM IT VI TR KF VF IF VB KM FR KC IP HW IZ KZ1 KZ2 KY1 KY2 IC VT WA TO DR RA RR PX PY CF BW "
                     "RC RX MD TM1 TM2 KA KB KG KD KR FD CH SP TS CX FX MX RB EF BQ TI RG RF CC IV MU MI"
            << "WF ID FE";
        QTest::newRow("family 2 of the older generation (case b)")
            << "older WY1"
            << head + " RC" + hs
                   + "ET BM IT VI TR KF VF IF VB KM FR RA RR KC IP HW IZ KZ1 KZ2 KY1 KY2 IC VT WA TO DR IV MU ID"
            << "";
        QTest::newRow("family 0 positioner (case a)")
            << "JN1-m" << head + " RC" + hs + appGroup + "IC GC PS? PS FE" << "IV MU MI ID FE";
        QTest::newRow("family 2 positioner (case a)")
            << "WY1-pm"
            << head + hs + appGroup
                   + "AX FS PY SE PI P1 P2 HW KA KB KC KZ1 KZ2 KY1 KY2 VT WA TO DR RA RR CF BW RC RX MD TM1 TM2 KG "
                     "KD KR FD CH CX FX MX RB EF BQ TI RG RF CC IV MU MI"
            << "WF ID FE";
    }

    void sendOrderByDriveKind()
    {
        QFETCH(QString, profile);
        QFETCH(QString, expected);
        QFETCH(QString, after);
        connectTo(profileNamed(profile));
        QCOMPARE(int(SendParametersToDrive()), 0);
        QVERIFY2(boxTexts().isEmpty(), qPrintable(boxTexts().join(" | ")));
        const QStringList got = tokens(sim->commands());
        const QStringList want = expected.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QCOMPARE(got.mid(0, want.size()), want);
        // After the tail: the procedures and the motor, in this order, and nothing else
        // written (the procedures' polls and the fault tables' reads are reads).
        QStringList rest;
        for (const QString &t : got.mid(want.size())) {
            if (!t.endsWith(QLatin1Char('?')) && t != QLatin1String("PS"))
                rest << t;
        }
        QCOMPARE(rest, after.split(QLatin1Char(' '), Qt::SkipEmptyParts));
        QVERIFY(!drive().RaiseErrorIfRunning);
        // Identity words are read, never written; "IR" only on the "GWY1-8" model.
        for (const char *m : {"SN", "PO", "VH", "IR", "HC"})
            QVERIFY2(!got.contains(QLatin1String(m)), m);
        QCOMPARE(writes(sim->commands()).filter(QRegularExpression("^(IP|MU)")).mid(0, 2),
                 QStringList({"IP1", "MU"}));
    }

    void offlineSendRunsTheWholeOrder()
    {
        connectTo(*DriveProfile::named(QStringLiteral("WY1-pm")));
        drive().OfflineMode = true;
        QCOMPARE(int(SendParametersToDrive()), 0);
        QVERIFY(sim->commands().isEmpty());
        QVERIFY(boxTexts().isEmpty());
        QCOMPARE(fileUi->calls, QStringList({"unload positioner windows", "layout", "MotorReset 1"}));
    }

    void feedbackProgrammingClosesWindowsAndLaysOutTheStatusWindow()
    {
        connectTo(*DriveProfile::named(QStringLiteral("WY1-pm")));
        QCOMPARE(int(SendParametersToDrive()), 0);
        const QStringList t = tokens(sim->commands());
        const int wf = int(t.indexOf(QStringLiteral("WF")));
        QVERIFY(wf > 0);
        // The fault tables are built anew from the drive after the procedure.
        const QStringList afterWf = t.mid(wf);
        QVERIFY(afterWf.indexOf(QStringLiteral("FB?")) > 0);
        QVERIFY(afterWf.indexOf(QStringLiteral("MT?")) > afterWf.indexOf(QStringLiteral("FB?")));
        QVERIFY(linkRecorder->calls.contains(QStringLiteral("SetMesErr 1")));
        QCOMPARE(fileUi->calls.mid(0, 3), QStringList({"unload positioner windows", "layout", "MotorReset 1"}));
        StatusWindowLayout want;
        want.ControlFrmHeight = 1725;
        want.CtrlPhasingLabTop = 2310;
        want.CtrlPhasingShpTop = 2310;
        want.ServoBrakeFrmTop = 2700;
        QCOMPARE(fileUi->layout, want);
    }

    void familyZeroFirmwareGates_data()
    {
        QTest::addColumn<int>("ve");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        QTest::newRow("35") << 0x0231 << QStringList{"KM", "TR"} << QStringList{"IP", "IC", "KF", "FR"};
        QTest::newRow("36") << 0x0241 << QStringList{"KM", "IP", "KF"} << QStringList{"IC", "VF", "FR"};
        QTest::newRow("40") << 0x0281 << QStringList{"IC", "VF"} << QStringList{"FR"};
        QTest::newRow("66") << 0x0421 << QStringList{"IC"} << QStringList{"FR"};
        QTest::newRow("67") << 0x0431 << QStringList{"FR"} << QStringList{};
        QTest::newRow("79") << 0x04F1 << QStringList{"FR"} << QStringList{};
        QTest::newRow("80") << 0x0501 << QStringList{} << QStringList{"FR"};
        QTest::newRow("86") << 0x0561 << QStringList{} << QStringList{"FR"};
        QTest::newRow("87") << 0x0571 << QStringList{"FR"} << QStringList{};
        QTest::newRow("31") << 0x01F1 << QStringList{"CC"} << QStringList{"ET", "IF", "KM"};
    }

    void familyZeroFirmwareGates()
    {
        QFETCH(int, ve);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        connectTo(DriveProfile::defaultProfile());
        setIdentity(0, ve);
        QCOMPARE(int(SendParametersToDrive()), 0);
        const QStringList t = tokens(sim->commands());
        for (const QString &m : present)
            QVERIFY2(t.contains(m), qPrintable(m));
        for (const QString &m : absent)
            QVERIFY2(!t.contains(m), qPrintable(m));
    }

    void currentLimitsGoLowerFirst_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<int>("im");
        QTest::addColumn<int>("ir");
        QTest::addColumn<QString>("order");
        QTest::newRow("IM below the drive's IN") << "JN1-a" << 0x1000 << 0 << "IN? IN IM ID";
        QTest::newRow("IM not below") << "JN1-a" << 0x3FFF << 0 << "IN? IM IN ID";
        QTest::newRow("GWY1-8, IR below") << "GWY1-8" << 0x7000 << 0x1000 << "IN? IN IM IR ID";
        QTest::newRow("GWY1-8, none below") << "GWY1-8" << 0x7000 << 0x7000 << "IN? IM IR IN ID";
    }

    void currentLimitsGoLowerFirst()
    {
        QFETCH(QString, profile);
        QFETCH(int, im);
        QFETCH(int, ir);
        QFETCH(QString, order);
        connectTo(profileNamed(profile));
        sim->setValue(QStringLiteral("IN"), 0x3FFF);
        drive().ParamIM = qint16(im);
        drive().ParamIR = qint16(ir);
        drive().ParamIN = 0x2000;
        SendParametersToDrive();
        const QStringList t = tokens(sim->commands());
        QCOMPARE(t.mid(12, order.count(QLatin1Char(' ')) + 1), order.split(QLatin1Char(' ')));
        QCOMPARE(sim->value(QStringLiteral("IN")), qint64(0x2000));   // the file's rating, not the drive's
    }

    void scopeChannelsGoOutAsThreeSelections()
    {
        connectTo(DriveProfile::defaultProfile());
        drive().ParamHC = 0x7FFF;
        SendParametersToDrive();
        QCOMPARE(writes(sim->commands()).filter(QRegularExpression("^HS")), QStringList({"HS1F", "HS11F", "HS21F"}));
        QCOMPARE(sim->value(QStringLiteral("HC")), qint64(0x7FFF));
    }

    void olderType12FileGetsItsDefaults()
    {
        connectTo(*DriveProfile::named(QStringLiteral("WY1-a")));
        parameterLoadContext().FileOldType12 = true;
        QCOMPARE(int(SendParametersToDrive()), 0);
        const QStringList sent = writes(sim->commands());
        const int dr = int(sent.indexOf(QRegularExpression("DR.*")));
        QVERIFY(dr > 0);
        QCOMPARE(sent.at(dr + 1), QStringLiteral("IF0"));
        for (const char *line : {"BW8", "RC400", "RX800", "TM1,7555", "TM2,7555", "SP1000", "KR2000", "RB1000", "KG1"})
            QVERIFY2(sent.contains(QLatin1String(line)), line);
        QCOMPARE(drive().ParamSP, qint32(4096));   // the defaults stay in the image
    }

    void olderPositionerFileDefaultsGoWithTheApplicationGroup()
    {
        connectTo(*DriveProfile::named(QStringLiteral("WY1-pm")));
        drive().ParamPX = 77;
        drive().ParamTS = 5;
        parameterLoadContext().FileOldType8 = true;
        QCOMPARE(int(SendParametersToDrive()), 0);
        const QStringList sent = writes(sim->commands());
        QCOMPARE(sent.filter(QRegularExpression("^PX")).first(), QStringLiteral("PX0"));
        QCOMPARE(sent.filter(QRegularExpression("^TS")).first(), QStringLiteral("TS0"));
        QVERIFY(sent.contains(QStringLiteral("VT3555")));
    }

    void oldFileDefaultSets_data()
    {
        QTest::addColumn<int>("set");
        QTest::addColumn<QString>("values");   // mnemonic=value, the others untouched
        const QString common = QStringLiteral("PX=0 PY=0 BW=8 RC=1024 RX=2048 MD=0 KG=1 KD=0 FD=0 CH=0 KR=8192 CX=0 FX=0 "
                                              "RB=4096 EF=0 BQ=0 RG=0 TI=1");
        QTest::newRow("D8") << int(OldFileDefaults::D8)
                            << common + " TM1=30037 TM2=30037 TS=0 RA=256 RR=0 WA=0 DR=0 VT=13653";
        QTest::newRow("D12") << int(OldFileDefaults::D12)
                             << common + " CF=0 TM1=30037 TM2=30037 KA=0 KB=0 SP=4096 TS=0 RF=0";
        QTest::newRow("D3") << int(OldFileDefaults::D3) << common + " CF=0 RF=0";
        QTest::newRow("D3R") << int(OldFileDefaults::D3R) << common + " CF=0 RF=0 RA=256 RR=0";
    }

    void oldFileDefaultSets()
    {
        QFETCH(int, set);
        QFETCH(QString, values);
        for (const MnemonicCell &c : drive().cells())
            std::visit([](auto *p) { *p = 111; }, c.cell);
        ApplyOldFileDefaults(OldFileDefaults(set));
        QMap<QString, qint64> want;
        for (const MnemonicCell &c : drive().cells())
            want.insert(QLatin1String(c.mnemonic), 111);
        for (const QString &pair : values.split(QLatin1Char(' ')))
            want.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1).toLongLong());
        QMap<QString, qint64> got = imageValues();
        got.remove(QStringLiteral("LoadedFileSS"));
        QCOMPARE(got, want);
    }

    void statusWindowLayoutByFeedback_data()
    {
        QTest::addColumn<int>("fb");
        QTest::addColumn<int>("ve");
        QTest::addColumn<bool>("phasing");
        QTest::addColumn<QList<int>>("geometry");   // InOut h, ControlFrm h, AdressLab, AdressValLab, UOutput, Lab, Shp, Brake
        QTest::newRow("encoder, type 3") << 1 << 0x1563 << true << QList<int>{3000, 2600, 3400, 3400, 1230, -1, -1, -1};
        QTest::newRow("encoder, type 12") << 1 << 0x156C << true << QList<int>{-1, 2645, -1, -1, -1, -1, -1, -1};
        QTest::newRow("encoder, type 8") << 1 << 0x2998 << true << QList<int>{-1, 1900, -1, -1, -1, 1605, 1630, 2900};
        QTest::newRow("resolver, type 12") << 0 << 0x156C << false << QList<int>{3825, 2370, -1, -1, -1, -1, -1, -1};
        QTest::newRow("resolver, type 3") << 0 << 0x1563 << false << QList<int>{2800, 2320, 3200, 3150, 960, -1, -1, -1};
        QTest::newRow("resolver, type 8") << 0 << 0x2998 << false << QList<int>{-1, 1725, -1, -1, -1, 2310, 2310, 2700};
    }

    void statusWindowLayoutByFeedback()
    {
        QFETCH(int, fb);
        QFETCH(int, ve);
        QFETCH(bool, phasing);
        QFETCH(QList<int>, geometry);
        DriveState &s = drive();
        const DriveIdentityValues id = DecodeDriveIdentity(2, ve);
        s.Family2Type3 = id.Family2Type3;
        s.Family2Type12 = id.Family2Type12;
        s.Family2Type8 = id.Family2Type8;
        s.ParamFB = fb;
        const StatusWindowLayout l = statusWindowLayoutFor(s);
        auto opt = [](int v) { return v < 0 ? std::optional<int>() : std::optional<int>(v); };
        StatusWindowLayout want;
        want.phasingShown = phasing;
        want.InOutHeight = opt(geometry[0]);
        want.ControlFrmHeight = opt(geometry[1]);
        want.AdressLabTop = opt(geometry[2]);
        want.AdressValLabTop = opt(geometry[3]);
        want.UOutputTop = opt(geometry[4]);
        want.CtrlPhasingLabTop = opt(geometry[5]);
        want.CtrlPhasingShpTop = opt(geometry[6]);
        want.ServoBrakeFrmTop = opt(geometry[7]);
        QCOMPARE(l, want);
    }

    // ---- the send: a running drive --------------------------------------------------------------

    void runningDriveStopsTheSendOnce_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<QString>("lastWrite");
        QTest::newRow("family 1, from KC") << "JN2-a" << "KC" << "KC";
        QTest::newRow("type 12, from CC") << "WY1-a" << "CC" << "CC0";
        QTest::newRow("positioner, before FE in the group") << "JN1-m" << "GC" << "GC";
        QTest::newRow("from the first send") << "JN1-a" << "" << "";
    }

    void runningDriveStopsTheSendOnce()
    {
        QFETCH(QString, profile);
        QFETCH(QString, trigger);
        QFETCH(QString, lastWrite);
        connectTo(*DriveProfile::named(profile));
        sim::setMotorRunningFrom(*sim, trigger);
        QCOMPARE(int(SendParametersToDrive()), 5);
        QCOMPARE(boxTexts(), QStringList{kRunning});
        const QStringList sent = writes(sim->commands());
        if (lastWrite.isEmpty())
            QVERIFY2(sent.isEmpty(), qPrintable(sent.join(' ')));
        else
            QVERIFY2(sent.last().startsWith(lastWrite), qPrintable(sent.join(' ')));
        for (const char *m : {"WF", "FE", "PS0"})
            QVERIFY2(!sent.contains(QLatin1String(m)), m);
        QVERIFY(fileUi->calls.isEmpty());   // no motor lookup, no windows closed
        QVERIFY(!drive().RaiseErrorIfRunning);
        QCOMPARE(int(drive().ParamFileStatus), 5);
    }

    void applicationGroupRaisesBeforeItsProcedureWhateverTheFlag()
    {
        connectTo(*DriveProfile::named(QStringLiteral("JN1-m")));
        drive().RaiseErrorIfRunning = false;
        sim::setMotorRunningFrom(*sim, QStringLiteral("GC"));
        QVERIFY_THROWS_EXCEPTION(DriveRunningError, SendApplicationGroup());
        QCOMPARE(boxTexts(), QStringList{kRunning});
        QVERIFY(!sim->commands().contains(QStringLiteral("FE")));
    }

    // ---- the send: the motor ---------------------------------------------------------------------

    void motorLookup_data()
    {
        QTest::addColumn<int>("identifier");      // 0; or -n: catalogue record n's; 1536+k: user motor
        QTest::addColumn<QList<int>>("list");
        QTest::addColumn<int>("catalogue");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<bool>("idSent");
        QTest::newRow("no motor") << 0 << QList<int>{2, 3} << 2 << true << QStringList{"MotorReset 1"} << true;
        QTest::newRow("catalogue motor") << -5 << QList<int>{2, 5, 7} << 3 << true
                                         << QStringList{"limits", "adopt 1", "eeprom 0"} << true;
        QTest::newRow("user motor after the catalogue") << 1536 + 2 << QList<int>{2, 3, 1, 2} << 2 << true
                                                        << QStringList{"limits", "adopt 3", "eeprom 0"} << true;
        QTest::newRow("catalogue motor not listed") << -9 << QList<int>{2, 3, 1} << 2 << true
                                                    << QStringList{"MotorReset 1"} << true;
        QTest::newRow("refused by the limits") << -5 << QList<int>{5} << 1 << false << QStringList{"limits"} << false;
    }

    void motorLookup()
    {
        QFETCH(int, identifier);
        QFETCH(QList<int>, list);
        QFETCH(int, catalogue);
        QFETCH(bool, accept);
        QFETCH(QStringList, calls);
        QFETCH(bool, idSent);
        QCOMPARE(ensureMotorCatalogue(), CatalogueWriteResult::Written);
        for (int k = 1; k <= 2; ++k) {
            UserMotorRecord u;
            u.Identifier = UserMotorRecord::IdentifierBase + k;
            u.Maker = fixedWidthText(QStringLiteral("UAcme"), UserMotorRecord::MakerWidth);
            u.Model = fixedWidthText(QStringLiteral("M%1").arg(k), UserMotorRecord::ModelWidth);
            u.PolePairs = 3;
            QVERIFY(writeUserMotor(k, u));
        }
        connectTo(DriveProfile::defaultProfile());
        qint32 id = identifier;
        if (identifier < 0) {
            MotorRecord m;
            QCOMPARE(readCatalogueMotor(-identifier, &m), MotorFileStatus::Ok);
            id = m.Identifier;
        }
        drive().ParamID = 0x4000 | id;
        fileUi->list = list;
        fileUi->catalogueLength = catalogue;
        fileUi->limitsAccept = accept;
        QCOMPARE(int(SendParametersToDrive()), 0);
        QCOMPARE(fileUi->calls, calls);
        // The head sends the file's "ID"; the lookup sends the motor taken over, or the reset one.
        const bool reset = calls.contains(QLatin1String("MotorReset 1"));
        const QStringList ids = writes(sim->commands()).filter(QRegularExpression("^ID"));
        QCOMPARE(ids.size(), idSent ? 2 : 1);
        QCOMPARE(ids.last(), QStringLiteral("ID") + hex(reset ? 0x4000 : (0x4000 | id)));
        QCOMPARE(drive().ParametersModified, idSent && !reset);
        if (idSent && !reset) {
            QCOMPARE(fileUi->adopted.Identifier, id);
            if (identifier > 1536)
                QCOMPARE(trimTrailingBlanks(fileUi->adopted.Model), QStringLiteral("M2"));
        }
        QVERIFY(tokens(sim->commands()).contains(QStringLiteral("FE")));
    }

    void unreadableCatalogueAdoptsNoMotor()
    {
        connectTo(DriveProfile::defaultProfile());
        drive().ParamID = 300;
        fileUi->list = {2, 3};
        fileUi->catalogueLength = 2;   // the list holds catalogue motors, the file is gone
        QCOMPARE(int(SendParametersToDrive()), 5);
        QCOMPARE(boxTexts(), QStringList{"Error # 75 : File access failed."});
        QCOMPARE(fileUi->calls, QStringList{"MotorReset 1"});
        // The send goes on: the reset motor is sent, then the encoder output is programmed.
        const QStringList t = tokens(sim->commands());
        QVERIFY(t.lastIndexOf(QStringLiteral("FE")) > t.lastIndexOf(QStringLiteral("ID")));
    }

    // ---- the main window: dialogs ---------------------------------------------------------------

    void fileDialogsAreSetAsTheCommandsAsk_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<int>("options");
        QTest::newRow("load") << "mnuFileLParam" << int(FileDialogMode::Open) << "Velastro  -  Parameters Loading"
                              << "Parameters Files (*.par)|*.par|All Files (*.*)|*.*" << 0x1810;
        QTest::newRow("save") << "mnuFileSParam" << int(FileDialogMode::Save) << "Velastro  -  Parameters Saving"
                              << "Parameters Files (*.par)|*.par|All Files (*.*)|*.*" << 0xA012;
        QTest::newRow("report") << "mnuFileReport" << int(FileDialogMode::Save) << "Velastro  -  Parameters Report"
                                << "Parameters Report Files (*.txt)|*.txt|All Files (*.*)|*.*" << 0xA012;
    }

    void fileDialogsAreSetAsTheCommandsAsk()
    {
        QFETCH(QString, action);
        QFETCH(int, mode);
        QFETCH(QString, title);
        QFETCH(QString, filter);
        QFETCH(int, options);
        P55 &w = startProgram(DriveProfile::defaultProfile());
        w.Timer1->start();
        w.findChild<QAction *>(action)->trigger();
        QCOMPARE(dialogs->dialogs.size(), 1);
        const FileDialogRequest &r = dialogs->dialogs.first();
        QCOMPARE(int(r.mode), mode);
        QCOMPARE(r.title, title);
        QCOMPARE(r.filter, filter);
        QCOMPARE(int(r.options), options);
        QVERIFY(r.fileName.isEmpty());
        // Cancelled: nothing is read (the load's stopped check aside) and the poll runs on.
        QVERIFY(boxTexts().isEmpty());
        QCOMPARE(sim->commands(), action == QLatin1String("mnuFileLParam") ? QStringList{"MS"} : QStringList());
        QVERIFY(w.Timer1->isActive());
        QCOMPARE(platformFileFilter(filter), filter.startsWith(QLatin1String("Parameters Files"))
                                                 ? QStringLiteral("Parameters Files (*.par);;All Files (*.*)")
                                                 : QStringLiteral("Parameters Report Files (*.txt);;All Files (*.*)"));
    }

    void saveAsksBeforeCreatingAndBeforeReplacing()
    {
        P55 &w = startProgram(*DriveProfile::named(QStringLiteral("JN1-a")));
        const QString file = path(QStringLiteral("new.par"));
        dialogs->answers = {file, file};
        boxes->answers = {MsgNo, MsgYes};
        w.mnuFileSParam->trigger();
        QCOMPARE(dialogs->dialogs.size(), 2);
        const QString prompt = QDir::toNativeSeparators(file) + QStringLiteral(" does not exist.\nDo you want to create it?");
        QCOMPARE(boxTexts(), QStringList({prompt, prompt, "Parameters saved."}));
        QCOMPARE(boxes->boxes.at(0).title, kParametersSavingTitle);
        QCOMPARE(boxes->boxes.at(0).buttons, MsgButtons::YesNo);
        QCOMPARE(boxes->boxes.at(2).icon, MsgIcon::Information);
        QCOMPARE(boxes->boxes.at(2).title, kParametersSavingTitle);
        QVERIFY(QFileInfo::exists(file));

        // The file exists now: the save asks before replacing it; No shows the dialog again.
        const QByteArray saved = testfiles::readAll(file);
        boxes->clear();
        dialogs->dialogs.clear();
        dialogs->answers = {file};
        boxes->answers = {MsgNo};
        w.mnuFileSParam->trigger();
        QCOMPARE(dialogs->dialogs.size(), 2);
        QCOMPARE(boxTexts(), QStringList{QDir::toNativeSeparators(file) + " already exists.\nDo you want to replace it?"});
        QCOMPARE(testfiles::readAll(file), saved);
    }

    // ---- the main window: EEPROM ------------------------------------------------------------------

    void storeToEeprom_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<bool>("checked");
        QTest::newRow("answered Yes") << "yes" << QStringList{"Save parameters to EEPROM ?", "Procedure successfully executed."} << true << true;
        QTest::newRow("answered No") << "no" << QStringList{"Save parameters to EEPROM ?"} << false << false;
        QTest::newRow("store fails") << "fails" << QStringList{"Save parameters to EEPROM ?", "EEPROM error."} << true << false;
        QTest::newRow("offline") << "offline" << QStringList{} << false << false;
        QTest::newRow("drive running") << "running" << QStringList{kRunning} << false << false;
    }

    void storeToEeprom()
    {
        QFETCH(QString, situation);
        QFETCH(QStringList, texts);
        QFETCH(bool, stored);
        QFETCH(bool, checked);
        P55 &w = startProgram(DriveProfile::defaultProfile());
        drive().ParametersModified = true;
        if (situation == QLatin1String("no"))
            boxes->answers = {MsgNo};
        if (situation == QLatin1String("fails"))
            sim->procedures().setBehaviour(QStringLiteral("ST"), sim::ProcedureBehaviour{100, true});
        if (situation == QLatin1String("offline"))
            drive().OfflineMode = true;
        if (situation == QLatin1String("running"))
            sim::setMotorRunningFrom(*sim, QString());
        bool waitShown = false;
        boxes->whileOpen = [&](const MsgBoxRecord &b) {
            if (b.text.startsWith(QLatin1String("Procedure")) || b.text.startsWith(QLatin1String("EEPROM")))
                waitShown = !MainFrame::instance().WaitMsgLab->isHidden();
        };
        w.mnuFileEEPROM->trigger();
        QCOMPARE(boxTexts(), texts);
        if (!texts.isEmpty() && texts.first().startsWith(QLatin1String("Save"))) {
            QCOMPARE(boxes->boxes.first().buttons, MsgButtons::YesNo);
            QCOMPARE(boxes->boxes.first().icon, MsgIcon::Exclamation);
            QCOMPARE(boxes->boxes.first().title, kProgramTitle);
        }
        QCOMPARE(sim->commands().contains(QStringLiteral("ST")), stored);
        QCOMPARE(waitShown, stored);
        QVERIFY(MainFrame::instance().WaitMsgLab->isHidden());
        QCOMPARE(w.mnuFileEEPROM->isChecked(), checked);
        QCOMPARE(drive().ParametersModified, !checked);
    }

    // ---- the main window: load -----------------------------------------------------------------------

    QString saveThroughTheMenu(P55 &w, const QString &name)
    {
        const QString file = path(name);
        dialogs->answers = {file};
        boxes->answers = {MsgYes};   // create it
        w.mnuFileSParam->trigger();
        boxes->clear();
        dialogs->dialogs.clear();
        return file;
    }

    void loadedMessageByFamily_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<bool>("dropFamilyAndRating");
        QTest::addColumn<QString>("message");
        QTest::newRow("family 2 with its rating") << "WY1-a" << false << kLoaded;
        QTest::newRow("family 2 without a rating line") << "WY1-pm" << true << kLoopGainsWarning;
        QTest::newRow("family 1") << "JN2-a" << false << kGainsWarning;
        QTest::newRow("family 0") << "JN1-h" << false << kGainsWarning;
    }

    void loadedMessageByFamily()
    {
        QFETCH(QString, profile);
        QFETCH(bool, dropFamilyAndRating);
        QFETCH(QString, message);
        P55 &w = startProgram(*DriveProfile::named(profile));
        QString file = saveThroughTheMenu(w, QStringLiteral("p.par"));
        if (dropFamilyAndRating) {
            QStringList lines = QString::fromLatin1(testfiles::readAll(file)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
            lines.removeIf([](const QString &l) { return l.startsWith(QLatin1String("FA")) || l.startsWith(QLatin1String("IZ")); });
            file = writeFile(QStringLiteral("q.par"), lines);
        }
        drive().ParametersModified = true;
        dialogs->answers = {file};
        w.mnuFileLParam->trigger();
        QStringList texts = boxTexts();
        texts.removeAll(kNotParameterFile);
        QVERIFY2(texts == QStringList{message}, qPrintable(texts.join(" | ")));
        QCOMPARE(boxes->boxes.last().icon, MsgIcon::Information);
        QCOMPARE(boxes->boxes.last().title, kParametersLoadingTitle);
        QCOMPARE(dialogs->dialogs.size(), 1);   // a successful load ends the command
        QVERIFY(!drive().ParametersModified);
        QVERIFY(w.Timer1->isActive());
    }

    void loadRetriesAndComesBackToTheDialog_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QList<int>>("answers");
        QTest::newRow("a value too wide") << QStringList{"FA0", "VE241", "IM12345"} << "Fatal error : Cannot open file "
                                          << QList<int>{MsgOk, MsgRetry, MsgOk, MsgCancel};
        QTest::newRow("a line nobody takes")
            << QStringList{"FA0", "VE241", "KP5", "QQ1"} << "Fatal error : Error occured when reading file "
            << QList<int>{MsgRetry, MsgCancel};
    }

    void loadRetriesAndComesBackToTheDialog()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, question);
        QFETCH(QList<int>, answers);
        P55 &w = startProgram(DriveProfile::defaultProfile());
        const QString file = writeFile(QStringLiteral("r.par"), lines);
        dialogs->answers = {file};
        boxes->answers = answers;
        w.mnuFileLParam->trigger();
        QStringList questions = boxTexts();
        questions.removeAll(QStringLiteral("Error # 6 : File access failed."));
        QCOMPARE(questions, QStringList({question + file, question + file}));
        QCOMPARE(boxes->boxes.last().buttons, MsgButtons::RetryCancel);
        QCOMPARE(boxes->boxes.last().icon, MsgIcon::Exclamation);
        QCOMPARE(boxes->boxes.last().title, kParametersLoadingTitle);
        // Retry read the same file again without a dialog; Cancel brought the dialog back.
        QCOMPARE(dialogs->dialogs.size(), 2);
        QVERIFY(writes(sim->commands()).filter(QRegularExpression("^(KP|IM)")).isEmpty());
        QVERIFY(w.Timer1->isActive());
    }

    void refusedLoadShowsTheDialogAgainAfterTheRefresh()
    {
        P55 &w = startProgram(DriveProfile::defaultProfile());
        dialogs->answers = {writeFile(QStringLiteral("f1.par"), {"FA1", "VE241"})};
        bool refreshedBeforeSecondDialog = false;
        dialogs->whileOpen = [&](const FileDialogRequest &) {
            if (dialogs->dialogs.size() == 2)
                refreshedBeforeSecondDialog = sim->commands().contains(QStringLiteral("AD")) && w.Timer1->isActive();
        };
        w.mnuFileLParam->trigger();
        QCOMPARE(boxTexts(), QStringList{kNotValid});
        QCOMPARE(dialogs->dialogs.size(), 2);
        QVERIFY(refreshedBeforeSecondDialog);
    }

    void runningDriveBlocksTheLoad()
    {
        P55 &w = startProgram(DriveProfile::defaultProfile());
        sim::setMotorRunningFrom(*sim, QString());
        w.mnuFileLParam->trigger();
        QCOMPARE(boxTexts(), QStringList{kRunning});
        QVERIFY(dialogs->dialogs.isEmpty());
    }

    void driveStartedDuringTheSendStopsItQuietly()
    {
        P55 &w = startProgram(*DriveProfile::named(QStringLiteral("JN2-a")));
        const QString file = saveThroughTheMenu(w, QStringLiteral("j.par"));
        sim->clearReceived();
        sim::setMotorRunningFrom(*sim, QStringLiteral("KI"));
        // The operator stops the drive once told to.
        boxes->whileOpen = [this](const MsgBoxRecord &b) {
            if (b.text == kRunning)
                sim::stopMotor(*sim);
        };
        drive().ParametersModified = true;
        dialogs->answers = {file};
        w.mnuFileLParam->trigger();
        QCOMPARE(boxTexts(), QStringList{kRunning});
        // Nothing was written after the refused send until the refresh read the drive again.
        const QStringList all = sim->commands();
        const int ki = int(all.indexOf(QRegularExpression("KI.+")));
        QVERIFY(ki > 0);
        const int refresh = int(all.indexOf(QStringLiteral("VE"), ki));
        QVERIFY(refresh > ki);
        QCOMPARE(writes(all.mid(ki + 1, refresh - ki - 1)), QStringList());
        QVERIFY(writes(all).filter(QRegularExpression("^FI")).isEmpty());
        QCOMPARE(dialogs->dialogs.size(), 1);
        QVERIFY(!drive().ParametersModified);
    }

    void feedbackProgrammingUnloadsTheWindowsAndTheLookupReloadsTheSetupWindow()
    {
        P55 &w = startProgram(*DriveProfile::named(QStringLiteral("WY1-pm")));
        const QString file = saveThroughTheMenu(w, QStringLiteral("pm.par"));
        QPointer<ParSetupFrmOpt> setup = &ParSetupFrmOpt::instance();
        QPointer<ApplicationSetup> application = &ApplicationSetup::instance();
        QPointer<PositionerApplication> positioner = &PositionerApplication::instance();
        QPointer<ParSetupFrmOpt> setupDuringSend;
        bool applicationLoadedAtMessage = true;
        boxes->whileOpen = [&](const MsgBoxRecord &b) {
            if (b.text.startsWith(kLoaded)) {
                setupDuringSend = ParSetupFrmOpt::ifLoaded();
                applicationLoadedAtMessage = ApplicationSetup::isLoaded() || PositionerApplication::isLoaded();
            }
        };
        sim->clearReceived();
        dialogs->answers = {file};
        w.mnuFileLParam->trigger();
        QCOMPARE(boxTexts(), QStringList{kLoaded});
        flushDeletes();
        QVERIFY(!setup);
        QVERIFY(!application);
        QVERIFY(!positioner);
        QVERIFY(!applicationLoadedAtMessage);
        QVERIFY(setupDuringSend);           // loaded again by the motor lookup
        QVERIFY(!ApplicationSetup::isLoaded());
        QVERIFY(!PcCtrlVarSpeed::isLoaded());
        MainFrame &status = MainFrame::instance();
        QVERIFY(!status.CtrlPhasingLab->isVisibleTo(&status));
        QCOMPARE(status.ControlFrm->minimumHeight(), 1725 / 15);
        const QStringList t = tokens(sim->commands());
        QVERIFY(t.indexOf(QStringLiteral("WF")) < t.lastIndexOf(QStringLiteral("FE")));
    }

    // ---- the main window: save then load ------------------------------------------------------------

    void saveThenLoadRestoresTheDrive_data()
    {
        QTest::addColumn<QString>("profile");
        for (const char *p : {"JN1-a", "JN1-h", "JN1-m", "JN1-p", "JN1-k", "JN2-a", "JN2-m", "JN2-k", "JN2-p", "WY1-a",
                              "WY1-k", "WY1-pm", "WY1-dn", "GWY1-8"})
            QTest::newRow(p) << QString::fromLatin1(p);
    }

    void saveThenLoadRestoresTheDrive()
    {
        QFETCH(QString, profile);
        connectTo(profileNamed(profile));
        static const QStringList notParameters = {"AD", "DC", "FA", "VE", "HW", "SN", "PO", "VH", "ID", "SS", "MS",
                                                  "LO", "LI", "SX", "NM", "MN", "CK", "ER", "EX", "PS", "IO", "DO",
                                                  "DM", "VM", "CV", "PF", "PV", "FB", "MT", "CA", "RL", "PZ", "NR",
                                                  "IZ", "HT", "HL", "HE"};
        QStringList parameters;
        int i = 0;
        for (const sim::DriveWordSpec &def : sim::driveWordTable()) {
            if (notParameters.contains(def.mnemonic))
                continue;
            parameters << def.mnemonic;
            sim->setValue(def.mnemonic, 0x101 + 13 * i++);
        }
        sim->setValue(QStringLiteral("HC"), 0x1234);
        QMap<QString, qint64> original;
        for (const QString &m : parameters)
            original.insert(m, sim->value(m));

        // Save: the whole image from the drive, then the file.
        ReadAllDriveParameters();
        const QString file = path(QStringLiteral("rt.par"));
        QCOMPARE(int(SaveParameterFile(file)), 0);
        QStringList fileMnemonics;
        for (const QString &line : QString::fromLatin1(testfiles::readAll(file)).split(QStringLiteral("\r\n"))) {
            if (!line.isEmpty() && !line.startsWith(QLatin1Char(';')))
                fileMnemonics << sim::commandMnemonic(line);
        }

        // The drive's parameters change; the file is loaded and sent back.
        for (const QString &m : parameters)
            sim->setValue(m, sim->value(m) + 1);
        ReadDriveIdentity();
        QCOMPARE(int(LoadParameterFile(file)), 0);
        sim->clearReceived();
        QCOMPARE(int(SendParametersToDrive()), 0);
        QVERIFY2(boxTexts().isEmpty(), qPrintable(boxTexts().join(" | ")));

        QStringList sentMnemonics;
        for (const QString &line : writes(sim->commands()))
            sentMnemonics << sim::commandMnemonic(line);
        int compared = 0;
        for (const QString &m : parameters) {
            if (!fileMnemonics.contains(m) || !sentMnemonics.contains(m))
                continue;
            // The field-bus words "FT" and "FL" are read from firmware 96 on but written from 89
            // on: a drive in between gets back what the image held, not what it had.
            if (profile == QLatin1String("JN1-h") && (m == QLatin1String("FT") || m == QLatin1String("FL")))
                continue;
            ++compared;
            QVERIFY2(sim->value(m) == original.value(m),
                     qPrintable(QStringLiteral("%1: %2 instead of %3").arg(m, hex(sim->value(m)), hex(original.value(m)))));
        }
        QVERIFY(compared > 20);
        // The oscilloscope's channels go out as three selections; identity words never go out;
        // "IR" only on the model that has it.
        QVERIFY(fileMnemonics.contains(QStringLiteral("HC")));
        QCOMPARE(sentMnemonics.count(QStringLiteral("HS")), 3);
        QCOMPARE(sim->value(QStringLiteral("HC")), original.value(QStringLiteral("HC")));
        for (const char *m : {"SN", "PO", "VH", "HC", "FA", "VE"})
            QVERIFY2(!sentMnemonics.contains(QLatin1String(m)), m);
        QCOMPARE(sentMnemonics.contains(QStringLiteral("IR")), profile == QLatin1String("GWY1-8"));
        QCOMPARE(fileMnemonics.contains(QStringLiteral("IR")), profile == QLatin1String("GWY1-8"));
    }

    // ---- the main window: save and report -------------------------------------------------------------

    void saveCommandFailureKeepsTheOldFile()
    {
#ifdef QUORRA_HAVE_FILE_SIZE_LIMIT
        P55 &w = startProgram(*DriveProfile::named(QStringLiteral("JN1-a")));
        const QString file = path(QStringLiteral("keep.par"));
        QVERIFY(testfiles::writePlain(file, "old\r\n"));
        dialogs->answers = {file};
        boxes->answers = {MsgYes, MsgOk, MsgCancel};
        drive().ParametersModified = true;
        {
            testfiles::FileSizeLimit limit(32);
            w.mnuFileSParam->trigger();
        }
        QCOMPARE(boxTexts().mid(1), QStringList({"Error # 57 : File access failed.", "Fatal error : Cannot save file " + file}));
        QCOMPARE(boxes->boxes.last().buttons, MsgButtons::RetryCancel);
        QCOMPARE(testfiles::readAll(file), QByteArray("old\r\n"));
        QVERIFY(drive().ParametersModified);
#else
        QSKIP("needs a file size limit");
#endif
    }

    void saveToAFolderThatCannotBeWritten()
    {
        P55 &w = startProgram(DriveProfile::defaultProfile());
        const QString file = path(QStringLiteral("missing/x.par"));
        dialogs->answers = {file};
        boxes->answers = {MsgYes, MsgOk, MsgCancel};
        w.mnuFileSParam->trigger();
        QCOMPARE(boxTexts().mid(1), QStringList({"Error # 75 : File access failed.", "Fatal error : Cannot open file " + file}));
    }

    void linkLostDuringTheReadSavesNothing()
    {
        P55 &w = startProgram(DriveProfile::defaultProfile());
        const QString file = path(QStringLiteral("lost.par"));
        dialogs->answers = {file};
        boxes->answers = {MsgYes};
        dialogs->whileOpen = [&](const FileDialogRequest &) { sim->faults().silent = true; };
        w.mnuFileSParam->trigger();
        QVERIFY(!drive().DriveConnected);
        QVERIFY(!QFileInfo::exists(file));
        QVERIFY(!boxTexts().contains(QStringLiteral("Parameters saved.")));
        QVERIFY(!boxTexts().filter(QRegularExpression("^Communication error\\.\\.\\.")).isEmpty());
    }

    void reportWithoutAWriterClaimsNoSuccess()
    {
        P55 &w = startProgram(DriveProfile::defaultProfile());
        const QString file = path(QStringLiteral("r.txt"));
        dialogs->answers = {file};
        boxes->answers = {MsgYes, MsgCancel};
        w.mnuFileReport->trigger();
        QCOMPARE(boxTexts().mid(1), QStringList{"Fatal error : Cannot open file " + file});
        QCOMPARE(boxes->boxes.last().title, kParametersReportTitle);
        QVERIFY(!QFileInfo::exists(file));
        QVERIFY(w.Timer1->isActive());

        // With a writer the command reports what it did.
        SetParametersReportWriter([](const QString &) { return quint8(0); });
        boxes->clear();
        dialogs->answers = {file};
        boxes->answers = {MsgYes};
        w.mnuFileReport->trigger();
        QCOMPARE(boxTexts().mid(1), QStringList{"Parameters report creation done."});
        QCOMPARE(boxes->boxes.last().icon, MsgIcon::Information);
    }

    void exitClosesTheMainWindow()
    {
        P55 &w = startProgram(DriveProfile::defaultProfile());
        QVERIFY(w.isVisible());
        w.mnuFileExit->trigger();
        QVERIFY(!w.isVisible());
    }
};

QTEST_MAIN(TstParamFiles)
#include "tst_paramfiles.moc"
