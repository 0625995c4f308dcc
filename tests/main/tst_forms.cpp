// The windows of the main folder that other code drives through their accessors and public
// members: life cycle, named controls, the start screen, the import window, the about box
// and the small dialogs.
#include "link/DriveState.h"
#include "application/ApplicationSetup.h"
#include "scope/Frm_Channel.h"
#include "scope/Frm_Copy.h"
#include "scope/Frm_Cursor.h"
#include "scope/Frm_Display.h"
#include "scope/Frm_SamplePeriod.h"
#include "scope/Frm_TriggerMode.h"
#include "main/Frm_Feedback.h"
#include "scope/Frm_Principale.h"
#include "main/HardOptionFrm.h"
#include "main/InitialFrame.h"
#include "main/MainFrame.h"
#include "main/P55.h"
#include "main/ParSetupFrmOpt.h"
#include "main/PcCtrlPositionner.h"
#include "main/PcCtrlVarSpeed.h"
#include "application/PositionerApplication.h"
#include "main/ProgramEnd.h"
#include "sequences/SeqSetupFrame.h"
#include "main/TerminalFrame.h"
#include "main/frmAbout.h"
#include "main/frmImport.h"
#include "support/MsgBoxRecorder.h"

#include <QDesktopServices>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <functional>
#include <memory>

using namespace quorra;

namespace {

// One window class seen through its accessor.
struct FormOps {
    // Serves both as the lookup key in form() and as the expected objectName of the window, so it
    // has to match the object name exactly, including case.
    QString name;
    // Must be a pure query. The life cycle test asks it twice before touching the window and
    // expects false both times.
    std::function<bool()> isLoaded;
    // Creates the window on the first call and hands back the same object afterwards, until
    // unload. The pointer is not owned by the caller.
    std::function<QuorraForm *()> instance;
    // Also called from cleanup() on windows that a test did not create, so it has to tolerate that
    // state. Afterwards isLoaded() is false at once, while the widgets themselves may wait for a
    // deferred delete.
    std::function<void()> unload;
};

// Turns the static accessors of one window class into values that can sit in a list. T needs
// static isLoaded(), instance() and unload() and must derive from QuorraForm, otherwise the row in
// allForms() does not compile.
template <class T>
FormOps ops(const char *name)
{
    // The lambdas capture nothing, because the class is fixed by the template argument. Taking the
    // address of T::instance() happens inside the lambda, so building the list does not create a
    // window.
    return {QString::fromLatin1(name), [] { return T::isLoaded(); },
            [] { return static_cast<QuorraForm *>(&T::instance()); }, [] { T::unload(); }};
}

// The single register of windows for this suite. A window added here gets its life cycle rows and
// is unloaded after each test; one that is left out cannot be named in the data tables, because
// form() stops the run on it.
const QList<FormOps> &allForms()
{
    // Built once on the first call and kept until the program exits, so references to its
    // elements, such as those form() returns, stay valid across tests.
    static const QList<FormOps> forms = {
        ops<InitialFrame>("InitialFrame"),
        ops<HardOptionFrm>("HardOptionFrm"),
        ops<frmAbout>("frmAbout"),
        ops<frmImport>("frmImport"),
        ops<MainFrame>("MainFrame"),
        ops<TerminalFrame>("TerminalFrame"),
        ops<ParSetupFrmOpt>("ParSetupFrmOpt"),
        ops<PcCtrlVarSpeed>("PcCtrlVarSpeed"),
        ops<PcCtrlPositionner>("PcCtrlPositionner"),
        ops<Frm_Feedback>("Frm_Feedback"),
        ops<PositionerApplication>("PositionerApplication"),
        ops<ApplicationSetup>("ApplicationSetup"),
        ops<Frm_Principale>("Frm_Principale"),
        ops<Frm_Channel>("Frm_Channel"),
        ops<Frm_SamplePeriod>("Frm_SamplePeriod"),
        ops<Frm_TriggerMode>("Frm_TriggerMode"),
        ops<Frm_Display>("Frm_Display"),
        ops<Frm_Copy>("Frm_Copy"),
        ops<Frm_Cursor>("Frm_Cursor"),
        ops<SeqSetupFrame>("SeqSetupFrame"),
    };
    return forms;
}

// Linear search by exact name. The reference points into the static list and may be kept by the
// caller.
const FormOps &form(const QString &name)
{
    for (const FormOps &f : allForms())
        if (f.name == name)
            return f;
    // A misspelt name in a data row aborts the whole run instead of failing one row. qFatal does
    // not return, which is why no value follows it.
    qFatal("no window %s", qPrintable(name));
}

// Deferred deletes normally wait for the event loop, and a test function does not go back to it
// between its steps. This delivers them now, for every receiver, so a test can check that the
// widgets are really gone.
void destroyPending() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Builds numbered control names, with both ends included. For example names("Lbl_Ch", 1, 3, "On")
// gives Lbl_Ch1On, Lbl_Ch2On and Lbl_Ch3On. If first is greater than last the list is empty.
QStringList names(const QString &prefix, int first, int last, const QString &suffix = QString())
{
    QStringList out;
    for (int i = first; i <= last; ++i)
        out << prefix + QString::number(i) + suffix;
    return out;
}

// Receives the addresses that the desktop is asked to open.
class UrlSink : public QObject {
    Q_OBJECT
public:
    // Kept in order of arrival and with repeats, so comparing it with a one-element list also
    // proves that the address was opened once.
    QList<QUrl> opened;
public slots:
    // Has to stay a slot that takes a QUrl: QDesktopServices calls it by its name through the
    // meta-object system, so a rename here breaks the handler without a compile error.
    void open(const QUrl &url) { opened << url; }
};

} // namespace

// Qt Test runs the private slots as tests and takes the rows for a slot from its partner with the
// suffix _data. init() and cleanup() surround each row, not each function, so a row starts with
// reset program state, an empty data folder and no window loaded.
class TstForms : public QObject {
    Q_OBJECT

private:
    // Holds the message boxes shown during the current test in its boxes list, and calls whileOpen
    // while one of them is up. It exists from init() to cleanup().
    std::unique_ptr<MsgBoxRecorder> boxes_;
    // Number of times the program was asked to end in the current test. The handler set in
    // initTestCase() raises it.
    int programEnds_ = 0;
    // Behind a pointer so that each row gets a new folder; resetting it removes the old one with
    // whatever the windows wrote there.
    std::unique_ptr<QTemporaryDir> dataDir_;

private slots:
    void initTestCase()
    {
        // Makes QStandardPaths return its test locations, so paths taken from it do not point at
        // the settings or data of the user who runs the suite.
        QStandardPaths::setTestModeEnabled(true);
        // Replaces the real end of the program by a counter. Without it, the tests that close the
        // start screen would take the test process down with them.
        setEndProgramHandler([this] { ++programEnds_; });
    }

    // The handler captured this object, so it is taken out before the object goes away at the end
    // of main.
    void cleanupTestCase() { setEndProgramHandler(nullptr); }

    void init()
    {
        // Comes first, so that the data folder and ParamDY set below are laid over the reset state
        // rather than wiped by it.
        ResetProgramState();
        dataDir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dataDir_->isValid());
        // The slash at the end matters: file names are appended directly, as in DataFolder +
        // "Import". Without it the marker would land beside the temporary folder and not inside
        // it.
        drive().DataFolder = dataDir_->path() + QLatin1Char('/');
        // The positioner window's refresh checks its scaling fields: decimals of 0 would
        // end it with a message.
        drive().ParamDY = 3;
        boxes_ = std::make_unique<MsgBoxRecorder>();
        // Zeroed here and not only declared as zero, because the cleanup of an earlier row may
        // have unloaded the start screen, and that unload counts as a program end.
        programEnds_ = 0;
    }

    void cleanup()
    {
        // Runs after failed rows too, so a window left open by one test cannot break the "not
        // loaded" check at the start of another. The windows go first, while the message box
        // recorder and the data folder still exist.
        for (const FormOps &f : allForms())
            f.unload();
        // Finishes the deletes that the unloads may have queued; otherwise old widgets could
        // outlive the recorder and the folder and reach into the next row.
        destroyPending();
        boxes_.reset();
        dataDir_.reset();
    }

    // ---- life cycle ------------------------------------------------------------------------

    void windowIsCreatedHiddenOnFirstTouchOnly_data()
    {
        QTest::addColumn<QString>("window");
        for (const FormOps &f : allForms())
            QTest::newRow(qPrintable(f.name)) << f.name;
    }

    // Relies on cleanup() having unloaded the window before this row. Creation must not show the
    // window or raise a message box, since other code touches these accessors just to read or set
    // a control.
    void windowIsCreatedHiddenOnFirstTouchOnly()
    {
        QFETCH(QString, window);
        const FormOps &f = form(window);
        QVERIFY(!f.isLoaded());
        QVERIFY(!f.isLoaded());   // asking does not create it
        QuorraForm *first = f.instance();
        QVERIFY(first);
        QVERIFY(f.isLoaded());
        // Ties the name in allForms() to the object name that the window gives itself.
        QCOMPARE(first->objectName(), window);
        QVERIFY(first->isHidden());
        // A second touch has to return the same object, or two callers would work on different
        // windows.
        QCOMPARE(f.instance(), first);
        QVERIFY(boxes_->boxes.isEmpty());
    }

    void unloadDestroysTheWidgetsAndTheNextTouchRecreatesThem_data()
    {
        QTest::addColumn<QString>("window");
        for (const FormOps &f : allForms())
            if (f.name != QLatin1String("InitialFrame"))   // its unload ends the program
                QTest::newRow(qPrintable(f.name)) << f.name;
    }

    void unloadDestroysTheWidgetsAndTheNextTouchRecreatesThem()
    {
        QFETCH(QString, window);
        const FormOps &f = form(window);
        // QPointer turns null when its object is destroyed. This is how the test can ask about the
        // old window after the delete without reading freed memory.
        QPointer<QuorraForm> old = f.instance();
        // One descendant is watched as well, to prove that the controls go with the window.
        // value(0) gives null for an empty list, which the next check reports instead of crashing.
        QPointer<QObject> child = old->findChildren<QWidget *>().value(0);
        QVERIFY(child);
        f.unload();
        // The window counts as unloaded before its object is deleted; the delete is only certain
        // after destroyPending().
        QVERIFY(!f.isLoaded());
        destroyPending();
        QVERIFY(!old);
        QVERIFY(!child);
        QuorraForm *again = f.instance();
        // The new pointer is not compared with the old one, since the allocator may hand out the
        // same address again.
        QVERIFY(again);
        QVERIFY(again->isHidden());
        QVERIFY(f.isLoaded());
    }

    // Separates two kinds of data. Values kept in the state object or in the drive state survive
    // an unload, while the contents of controls, here the terminal log, are lost with the widgets.
    void windowVariablesOutliveTheWidgets()
    {
        // Set before the first touch of the window, so the state must be reachable without any
        // widgets.
        TerminalFrame::state().TermCmd = true;
        TerminalFrame::instance().AppendText(QStringLiteral("Trying Com1 ...\r\n"));
        QCOMPARE(TerminalFrame::instance().TerminalText(), QStringLiteral("Trying Com1 ...\r\n"));

        ParSetupFrmOpt &setup = ParSetupFrmOpt::instance();
        setup.ILIndex = -1;
        setup.URating = 2;
        setup.IRating = 14.0f;
        setup.IdMotorfromVar = 2;
        QCOMPARE(drive().URating, qint16(2));   // the members are the state

        TerminalFrame::unload();
        ParSetupFrmOpt::unload();
        destroyPending();

        QVERIFY(TerminalFrame::state().TermCmd);
        QCOMPARE(TerminalFrame::instance().TerminalText(), QString());   // closing discards the log
        // The window has to be fetched again: the reference named setup went stale when
        // destroyPending() deleted its object.
        ParSetupFrmOpt &again = ParSetupFrmOpt::instance();
        QCOMPARE(again.ILIndex, qint16(-1));
        QCOMPARE(again.URating, qint16(2));
        QCOMPARE(again.IRating, 14.0f);
        QCOMPARE(again.IdMotorfromVar, quint8(2));
    }

    // A window may be told to unload while one of its own handlers is still on the stack, for
    // example during a message box. It then has to count as unloaded at once, yet its object must
    // live until the handler has returned.
    void unloadFromInsideAHandlerWaitsForTheHandlerToReturn()
    {
        QPointer<frmImport> w = &frmImport::instance();
        // Both flags start with the opposite of the expected value, so the test fails as well if
        // the hook is not called.
        bool aliveInsideHandler = false;
        bool loadedInsideHandler = true;
        boxes_->whileOpen = [&](const MsgBoxRecord &) {
            frmImport::unload();
            // Tries to force the delete while the handler is still running; the window has to
            // survive even this.
            destroyPending();
            aliveInsideHandler = !w.isNull();
            loadedInsideHandler = frmImport::isLoaded();
        };
        // No folder has been chosen in this test, so the handler stops at its request for one, and
        // that box gives whileOpen its moment.
        w->Cmd_StartImportation_Click();   // shows a box, during which the window is unloaded
        QCOMPARE(boxes_->boxes.size(), 1);
        QVERIFY(aliveInsideHandler);
        QVERIFY(!loadedInsideHandler);
        QVERIFY(w);   // destroyed later, from the event loop
        QVERIFY(w->isHidden());
        // The handler has returned by now, so the same call that had no effect on the window
        // inside it must delete it here.
        destroyPending();
        QVERIFY(!w);
        QVERIFY(!frmImport::isLoaded());
    }

    // ---- named controls ----------------------------------------------------------------------

    void namedControlsArePresent_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("controls");
        QTest::newRow("InitialFrame") << "InitialFrame"
                                      << QStringList{"InitialLabel", "InitResumeBtn", "InitCloseBtn", "Logo", "GeneralDrive"};
        QTest::newRow("HardOptionFrm")
            << "HardOptionFrm"
            << QStringList{"SoftVersionLab", "SoftVersionTLab", "HardOptionLab", "HardOptionTLab", "DriveSNLab",
                           "DriveSNTLab", "DrivePersoLab", "DrivePersoTLab", "AnalogInputLab", "AnalogInputTLab", "cmdOK"};
        QTest::newRow("frmAbout") << "frmAbout"
                                  << QStringList{"picIcon", "lblTitle", "lblVersion", "lblDescription", "Image1",
                                                 "AccesSiteLbl", "Line1_0", "Line1_1", "lblDisclaimer",
                                                 "Lbl_AvertMoteursStd", "cmdOK"};
        QTest::newRow("frmImport") << "frmImport"
                                   << QStringList{"Lbl_Info1", "Lbl_Info2", "Cmd_SelectFolder", "Cmd_StartImportation",
                                                  "Cmd_Cancel"};
        // The status window has so many controls that its list is put together in steps: the
        // single names first, then the lamps, then the numbered inputs and outputs.
        QStringList status = {"DriveID", "PersoLbl", "OfflineLbl", "SerialAdrLab", "AdressLab", "AdressValLab",
                              "Lbl_Feedback", "DriveImage", "Image1", "DrvLimitFrm", "DrvLimMSpdLab", "DrvLimMSpdTLab",
                              "DrvLimMaxILab", "DrvLimMaxITLab", "DrvLimRatdILab", "DrvLimRatdITLab", "MotionInfofrm",
                              "MvtSpeedLab", "MvtSpeedValLab", "MvtSeqLab", "MvtSeqValLab", "MvtPosLab", "MvtPosValLab",
                              "MvtRefLab", "MvtRefValLab", "StatusFrm", "InOut", "MAFrm", "MAShp", "MALab", "ControlFrm",
                              "ServoBrakeFrm", "ServoShp", "BrakeShp", "DOutput", "DOutSeqShp", "DOutPosShp",
                              "DOutSpeedShp", "DOutOkshp", "DInput", "DInStartshp", "DInStopshp", "DInWaitShp",
                              "DInTeachShp", "DInJogPshp", "DInJogMShp", "UInput", "UOutput", "ErrMsgFrame", "ErrReset",
                              "TBSOpenCmd", "ErreurMsgText", "TroubleshootingFrm", "TBS_rtb", "TBSCloseCmd",
                              "WaitMsgLab", "MainFrmResumeBtn"};
        // A lamp is a shape plus a label. StatPos, for instance, adds StatPosShp and StatPosLab,
        // so the 21 entries give 42 names.
        for (const char *lamp : {"StatPos", "StatI2t", "StatRDC", "StatRes", "StatPower", "StatTAmpli", "StatUnderVolt",
                                 "StatTMoteur", "StatE2prom", "StatBusy", "StatHes", "StatLSpeed", "StatBusErr", "CtrlLog",
                                 "CtrlFCP", "CtrlFCM", "CtrlCIRun", "CtrlCV0Ind", "CtrlEnable", "CtrlPhasing",
                                 "CtrlCapture"})
            status << QLatin1String(lamp) + QLatin1String("Shp") << QLatin1String(lamp) + QLatin1String("Lab");
        // Adds In1Shp to In8Shp and Out1Shp to Out8Shp, 16 names in total.
        status << names("In", 1, 8, "Shp") << names("Out", 1, 8, "Shp");
        QTest::newRow("MainFrame") << "MainFrame" << status;
        QTest::newRow("TerminalFrame") << "TerminalFrame" << QStringList{"Command", "CmdTransmit", "BtnStop", "Terminal"};
        // The brackets around the list are needed. Without them the names() result would go into
        // the test row as a third value instead of being joined to the list, and the row has two
        // columns. The same holds for the other rows that use names().
        QTest::newRow("ParSetupFrmOpt")
            << "ParSetupFrmOpt"
            << (QStringList{"ParSetupSSTab", "SpeedLimitFrm", "ServoMotorFrm", "ServoLoopFrm", "EncoderOutfrm",
                            "CurrentLimitFrm", "GISMMotorIdLab", "GISMFBInfoLab", "GISMROWiringLab", "MotorListFrm_0",
                            "MotorListFrm_1", "MotorListFrm_2", "SMMListCmbL", "SMNewMotorCmd", "SMAdvFctImgC",
                            "MParamFrm", "MPFBROWiringChk", "CFLeadFrm", "CurrntLoopFrm", "SMFeedBSFrm", "SMTSensorFrm",
                            "SMMTypeImgC", "CLimitFrm", "CLimURatdCmb", "CLimIMaxCmb", "SpLimFrm", "ResCodFrm",
                            "SLAdvFctImgC", "AtuneFrm", "AtuneCtrlFrm", "AtuneCtrlPBtn", "AtuneCtrlPIBtn",
                            "AtuneCtrlPI2Btn", "AtuneCtrlPosBtn", "SLAFCtrlParamFrm", "AcoggingFrm", "CoggingTCompChk",
                            "ParSetApplyCmd", "ParSetCancelCmd", "ParSetCloseCmd", "StartWzrdcmd", "ParSetNextCmd",
                            "ParSetBackCmd", "ParSetHelpCmd"}
                << names("Setup_", 1, 6));
        QTest::newRow("PcCtrlVarSpeed")
            << "PcCtrlVarSpeed"
            << QStringList{"DrvCtrlFrm", "BtnDigital", "BtnOff", "BtnAnalog", "DisableBrakeBtn", "BrakeShp", "SpeedFrm",
                           "SpeedValLab", "SpeedLab", "SpeedRefTxt", "SpeedRefLab", "JogLab", "JogMCmd", "Jog0Cmd",
                           "JogPCmd", "ControllerFrm", "ControllerPBtn", "ControllerPIBtn", "ControllerPI2Btn",
                           "ControllerPosBtn", "PcCtrlPhasingCmd", "PcCtrlCloseCmd"};
        QTest::newRow("PcCtrlPositionner")
            << "PcCtrlPositionner"
            << QStringList{"PosPCControl", "PosSoftCOnBtn", "PosSoftCOffBtn", "PosDisableBrakeBtn", "PosSoftBrakeShp",
                           "PosMotionInfofrm", "PosMvtSpeedValLab", "MvtSpeedLab", "PosMvtSeqTxt", "MvtSeqLab",
                           "PosSeqRunCmd", "PosSeqStopCmd", "PositioningFrm", "PosMvtPosValLab", "MvtPosLab",
                           "PosMvtReftxt", "MvtRefLab", "PosGoCmd", "PosStopCmd", "JogFrm", "JogLab", "JogMCmd",
                           "Jog0Cmd", "JogPCmd", "ElectronicGearingFrm", "EnableDisableGearingCmd", "AbsoluteModeFrm",
                           "Cmd_SaveHoming", "PosCtrlPhasingCmd", "PosPcCtrlCloseCmd"};
        QTest::newRow("Frm_Feedback")
            << "Frm_Feedback"
            << QStringList{"FrmFeedbackConfig", "Opt_ResolverSelect", "Opt_EncoderSelect", "Opt_SinCosTrackSelect",
                           "FrmEncoderInConfig", "Opt_TTLIncr", "Opt_TTLIncr60HES", "Opt_TTLIncr120HES",
                           "Opt_SINCOSIncr", "Opt_SINCOSIncr60HES", "Opt_SINCOSIncr120HES", "Opt_AbsolSglTurnSINCOS",
                           "Opt_Endat", "Opt_Hiperface", "Opt_StepperEmulation", "OKButton", "CancelButton"};
        // The pages are numbered from 0 here, giving PosSetup_0 to PosSetup_9, while those of the
        // parameter setup window start at 1.
        QTest::newRow("PositionerApplication")
            << "PositionerApplication"
            << (QStringList{"PosAppSetupSSTab", "Cmd_PAS_Ok", "Cmd_PAS_Cancel", "Cmd_Manual", "Cmd_Bus", "Lbl_Bus",
                            "Cmd_InputsOutputs", "Cmd_Scaling", "Cmd_Profile", "Cmd_Safety", "Cmd_Modulo", "Cmd_Brake",
                            "Cmd_SecondSensor", "Lbl_SecondSensor"}
                << names("PosSetup_", 0, 9));
        // The page numbers have gaps: 0, 1, 3, 5 and 6. They are therefore written out one by one
        // instead of coming from names().
        QTest::newRow("ApplicationSetup")
            << "ApplicationSetup"
            << (QStringList{"DriveAppSetupSSTab", "Cmd_DAS_Ok", "Cmd_DAS_Cancel", "AppSetup_0", "AppSetup_1",
                            "AppSetup_3", "AppSetup_5", "AppSetup_6", "Lbl_AdressVal", "SPCANcycleTimeTxt",
                            "Lbl_CANState", "Lbl_CANStateVal", "Lbl_BaudRate", "Lbl_BaudRateVal",
                            "EnableSecondSensorChk", "SPPosResolLab", "SPPosResolTxt", "Txt_DeadBand", "SpLimFolowELab",
                            "SpLimFolowETxt", "SpFolDetectModeLab", "SPAbsDetectOpt", "SPRelDetectOpt",
                            "Lbl_AbsolutePosition", "Lbl_AxisTravelRange", "Lbl_AxisTravelRangeLine",
                            "Lbl_AbsolutePosRange", "Lbl_AbsolutePosRangeLine", "Lbl_AbsoluteMin", "Lbl_AbsoluteCenter",
                            "Lbl_AbsoluteMax", "Cmd_AbsolutePosReset", "Cmd_AbsolutePosSet", "Lbl_InputType",
                            "PosScalingFactorTxt", "ReversePosChk", "PulsesInterpolChk", "ReversedWiringChk"}
                << names("Lbl_Cadre", 1, 8) << names("Cmd_Modify", 1, 8));
        // Many controls exist once per channel, and some carry a suffix after the channel number,
        // so names("Txt_Ch", 1, 3, "T2") stands for Txt_Ch1T2 to Txt_Ch3T2.
        QTest::newRow("Frm_Principale")
            << "Frm_Principale"
            << (QStringList{"Cmd_ChannelMenu", "Cmd_SampleMenu", "Cmd_DisplayMenu", "Cmd_LoadMenu", "Cmd_SaveMenu",
                           "Cmd_CopyMenu", "Cmd_Help", "Fra_Trigger", "Chk_TrigOnOff", "Cmd_TrigModeSelection",
                           "Cmd_Trigger", "Cmd_Transfer", "Pic_LedVerte", "Pic_LedRouge", "Label6",
                           "Vsb_NiveauDeclenchement", "Lbl_ValTrig", "Pic_Ecran1", "Pic_Ecran2", "Fra_Display",
                           "Txt_BaseDeTemps", "Fra_Cursor", "Cmd_ZoomPlus", "Cmd_ZoomMoins", "Hsb_Scrolling", "Chk_T1",
                           "Chk_T2", "Chk_V1", "Chk_V2", "Opt_T1", "Opt_T2", "Opt_V1", "Opt_V2", "Cmd_Set", "Txt_dt",
                           "Txt_dV", "Txt_V1", "Txt_V2", "Fra_Legende", "Pic_DepassementInferieurGris",
                           "Pic_DepassementInferieurVert", "Pic_DepassementSuperieurGris",
                           "Pic_DepassementSuperieurVert", "Tim_SingleTrig"}
                << names("Chk_Ch", 1, 3) << names("Txt_NomSignalCh", 1, 3) << names("Txt_RangeCh", 1, 3)
                << names("Vsb_RangeCh", 1, 3) << names("Lbl_UniteCh", 1, 3) << names("Txt_OffsetCh", 1, 3)
                << names("Lbl_Ch", 1, 3) << names("Shp_Ch", 1, 3, "LegendeCoul") << names("Cmd_ChangeCouleurCh", 1, 3)
                << names("Lbl_Ch", 1, 3, "On") << names("Lbl_Ch", 1, 3, "Off") << names("Lbl_Ch", 1, 3, "Inverted")
                << names("Txt_Ch", 1, 3, "T1") << names("Txt_Ch", 1, 3, "T2"));
        QStringList channel = {"Cmd_Ok", "Cmd_Cancel"};
        // Three channels with five controls each add 15 names to the two buttons, from
        // Fra_Channel1 to Chk_InvertCh3.
        for (int n = 1; n <= 3; ++n)
            for (const char *c : {"Fra_Channel", "Cbo_SelectCh", "Cbo_RangeCh", "Txt_OffsetCh", "Chk_InvertCh"})
                channel << QLatin1String(c) + QString::number(n);
        QTest::newRow("Frm_Channel") << "Frm_Channel" << channel;
        QTest::newRow("Frm_SamplePeriod")
            << "Frm_SamplePeriod"
            << QStringList{"Cbo_PeriodValue", "Txt_DelayValue", "Fra_Reference", "Opt_Left", "Opt_Center", "Opt_Right",
                           "Cmd_Ok", "Cmd_Cancel"};
        QTest::newRow("Frm_TriggerMode")
            << "Frm_TriggerMode"
            << QStringList{"Opt_PositiveLevel", "Opt_NegativeLevel", "Opt_PositiveEdge", "Opt_NegativeEdge",
                           "Opt_Error", "Cmd_OK", "Cmd_Cancel"};
        QTest::newRow("Frm_Display")
            << "Frm_Display"
            << QStringList{"Opt_Screen1", "Opt_Screen2", "Chk_WhiteScreen", "Opt_Off", "Opt_Frame", "Opt_Axes",
                           "Opt_Grid", "Opt_ConnectDotsOff", "Opt_ConnectDotsOn", "Opt_Discret", "Cmd_Ok",
                           "Cmd_Cancel"};
        QTest::newRow("Frm_Copy") << "Frm_Copy"
                                  << QStringList{"Pic_Question", "Lbl_Question", "Opt_Screen1", "Opt_Screen2", "Cmd_Yes",
                                                 "Cmd_No", "Lbl_Comment", "Txt_Comment_0", "Txt_Comment_1",
                                                 "Txt_Comment_2", "Txt_Comment_3"};
        QTest::newRow("Frm_Cursor")
            << "Frm_Cursor"
            << QStringList{"Opt_V1Ch1", "Opt_V1Ch2", "Opt_V1Ch3", "Opt_V2Ch1", "Opt_V2Ch2", "Opt_V2Ch3", "Cmd_OK",
                           "Cmd_Cancel"};
        // Menu entries are listed beside the widgets. They are not all widgets, which is one
        // reason why the lookup below asks for QObject.
        QTest::newRow("SeqSetupFrame")
            << "SeqSetupFrame"
            << QStringList{"FrmSeqEdit", "Lbl_Info", "Lbl_NumSeqEdit", "Cb_MovType", "Cb_OutputTrig", "Cmd_Validate",
                           "Cmd_Cancel", "VS_SeqNumber", "ProgressBarSaveSeq", "mnuFile2", "mnuFile2Load",
                           "mnuFile2SaveSeq", "mnuFile2Sep1", "mnuFile2Print", "mnuFile2SaveReport", "mnuFile2Sep2",
                           "mnuFile2Exit", "mnuEdit", "mnuEditCopy", "mnuEditPaste", "mnuEditDelete",
                           "mnuEditDeleteAll", "mnuTools", "mnuCompare", "mnuTransfer", "mnuTransferLoad",
                           "mnuTransferSend"};
    }

    // Searches the whole object tree of the window by object name. Renaming a control in a window
    // therefore fails here even if the code still compiles.
    void namedControlsArePresent()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, controls);
        QuorraForm *w = form(window).instance();
        // Collects the names that were not found instead of stopping at the first, so one run
        // reports the full list for a window.
        QStringList missing;
        for (const QString &name : controls)
            if (!w->findChild<QObject *>(name))
                missing << name;
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1String(", "))));
    }

    void captionsAreTheSystemsOwn_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");   // empty: the window's title
        QTest::addColumn<QString>("text");
        // Captions are compared character by character. The leading space in this title and in
        // several others belongs to the expected text.
        QTest::newRow("start screen") << "InitialFrame" << "" << " Velastro";
        QTest::newRow("start Resume") << "InitialFrame" << "InitResumeBtn" << "Resume";
        QTest::newRow("start Close") << "InitialFrame" << "InitCloseBtn" << "Close";
        // The expected text is empty here, but the control is named, so this row checks the label
        // and not the window title.
        QTest::newRow("start label empty") << "InitialFrame" << "InitialLabel" << "";
        QTest::newRow("hardware") << "HardOptionFrm" << "" << " Hardware option - Velastro";
        QTest::newRow("hardware version") << "HardOptionFrm" << "SoftVersionLab" << "Software version :";
        QTest::newRow("hardware serial") << "HardOptionFrm" << "DriveSNLab" << "Drive serial number :";
        QTest::newRow("hardware close") << "HardOptionFrm" << "cmdOK" << "Close";
        QTest::newRow("about") << "frmAbout" << "" << " About Velastro";
        QTest::newRow("about title") << "frmAbout" << "lblTitle" << "Velastro Version 5.4";
        QTest::newRow("about description") << "frmAbout" << "lblDescription"
                                           << "Parameters Setup Software for HALVORIN digital drives.";
        QTest::newRow("import") << "frmImport" << "" << "Files importation";
        QTest::newRow("import start") << "frmImport" << "Cmd_StartImportation" << "Start importation";
        QTest::newRow("import cancel") << "frmImport" << "Cmd_Cancel" << "Cancel";
        QTest::newRow("status id") << "MainFrame" << "DriveID" << "No Drive Connected";
        QTest::newRow("status offline") << "MainFrame" << "OfflineLbl" << "O f f l i n e   M o d e";
        QTest::newRow("status wait") << "MainFrame" << "WaitMsgLab" << "Saving to EEPROM. Please wait...";
        QTest::newRow("terminal") << "TerminalFrame" << "" << "Terminal - Velastro";
        QTest::newRow("terminal stop") << "TerminalFrame" << "BtnStop" << "Stop";
        QTest::newRow("setup") << "ParSetupFrmOpt" << "" << "Setup Window - Velastro";
        QTest::newRow("setup ok") << "ParSetupFrmOpt" << "ParSetApplyCmd" << "Ok";
        QTest::newRow("setup next") << "ParSetupFrmOpt" << "ParSetNextCmd" << "Next >";
        QTest::newRow("setup wizard") << "ParSetupFrmOpt" << "StartWzrdcmd" << "Start Wizard";
        QTest::newRow("speed panel") << "PcCtrlVarSpeed" << "" << "Software Control - Velastro";
        QTest::newRow("positioner panel") << "PcCtrlPositionner" << "" << "Software control - Velastro";
        QTest::newRow("positioner app") << "PositionerApplication" << "" << "Positioner Application Setup - Velastro";
        QTest::newRow("application") << "ApplicationSetup" << "" << "Application Setup - Velastro";
        QTest::newRow("scope") << "Frm_Principale" << "" << "Digitizing Oscilloscope - Velastro";
        QTest::newRow("channels") << "Frm_Channel" << "" << " Channels - Velastro";
        QTest::newRow("sample period") << "Frm_SamplePeriod" << "" << "Sample Period";
        QTest::newRow("trigger mode") << "Frm_TriggerMode" << "" << " Trigger Mode";
        QTest::newRow("display") << "Frm_Display" << "" << " Display";
        QTest::newRow("copy") << "Frm_Copy" << "" << " Copy - Velastro";
        QTest::newRow("copy question") << "Frm_Copy" << "Lbl_Question" << "Copy Oscilloscope screen into clipboard ?";
        QTest::newRow("copy screen 2") << "Frm_Copy" << "Opt_Screen2" << "Screen 2";
        QTest::newRow("copy comment") << "Frm_Copy" << "Lbl_Comment" << "Use this zones to type your comment:";
        QTest::newRow("cursors") << "Frm_Cursor" << "" << " Horizontal Cursors";
        QTest::newRow("zoom more") << "Frm_Principale" << "Cmd_ZoomPlus" << "Zoom +";
        QTest::newRow("scope transfer") << "Frm_Principale" << "Cmd_Transfer" << "Transfer";
        QTest::newRow("scope colour") << "Frm_Principale" << "Cmd_ChangeCouleurCh2" << "Ch2 Color";
        QTest::newRow("scope level") << "Frm_Principale" << "Lbl_ValTrig" << "0.00";
        QTest::newRow("sequences") << "SeqSetupFrame" << "" << "Sequences Setup - Velastro";
        QTest::newRow("feedback") << "Frm_Feedback" << "" << "Resolver and encoder inputs configuration";
    }

    void captionsAreTheSystemsOwn()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, text);
        QuorraForm *w = form(window).instance();
        // An empty control name selects the title. It must not reach findChild, where an empty
        // name matches any child.
        if (control.isEmpty()) {
            QCOMPARE(w->windowTitle(), text);
            return;
        }
        QObject *c = w->findChild<QObject *>(control);
        QVERIFY(c);
        // Reading the text as a property works for labels, buttons and other classes alike,
        // without a cast to the actual type.
        QCOMPARE(c->property("text").toString(), text);
    }

    // Guards the order of the tabs and the offset between tab index and page number, for example
    // tab 0 with Setup[1] and tab 5 with Setup[6]. Code that mixes up the two would show the
    // neighbouring page.
    void setupTabsAreTheSixPages()
    {
        QTabWidget *tabs = ParSetupFrmOpt::instance().ParSetupSSTab;
        const QStringList captions = {"General Info.", "Servo Motor", "Current Limit", "Speed Limit",
                                      "Encoder Output", "Servo Loop"};
        QCOMPARE(tabs->count(), captions.size());
        ParSetupFrmOpt &setup = ParSetupFrmOpt::instance();
        for (int i = 0; i < captions.size(); ++i) {
            QCOMPARE(tabs->tabText(i), captions[i]);
            QCOMPARE(tabs->widget(i), setup.Setup[i + 1]);   // tab i holds Setup(i + 1)
        }
        // Unlike Setup, this array is indexed from 0, in line with the number in the object name.
        QCOMPARE(setup.MotorListFrm[0]->objectName(), QStringLiteral("MotorListFrm_0"));
    }

    // The window has nine tabs, of which indexes 0 to 4 are visible and 5 to 8 are hidden but
    // still present. Removing the hidden ones would change the count that is checked here.
    void applicationWindowShowsItsFiveUsedTabsOnly()
    {
        QTabWidget *tabs = ApplicationSetup::instance().DriveAppSetupSSTab;
        QCOMPARE(tabs->count(), 9);
        for (int i = 0; i < 9; ++i)
            QCOMPARE(tabs->isTabVisible(i), i < 5);
        // A tab index is not a page number in this window: the second tab holds the page named
        // AppSetup_3.
        QCOMPARE(tabs->widget(1)->objectName(), QStringLiteral("AppSetup_3"));
    }

    // The design states that the connection, status and disconnection code build on.
    void designStates_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("terminal Stop hidden") << "TerminalFrame" << "BtnStop" << true << true;
        QTest::newRow("status Resume hidden") << "MainFrame" << "MainFrmResumeBtn" << true << true;
        QTest::newRow("status ? hidden") << "MainFrame" << "TBSOpenCmd" << true << true;
        QTest::newRow("troubleshooting hidden") << "MainFrame" << "TroubleshootingFrm" << true << true;
        QTest::newRow("offline label hidden") << "MainFrame" << "OfflineLbl" << true << true;
        QTest::newRow("setup Ok hidden without a drive") << "ParSetupFrmOpt" << "ParSetApplyCmd" << true << true;
        QTest::newRow("setup Next hidden") << "ParSetupFrmOpt" << "ParSetNextCmd" << true << true;
        QTest::newRow("setup Close hidden") << "ParSetupFrmOpt" << "ParSetCloseCmd" << true << true;
        // The one row that expects a visible but disabled control. The hidden controls in this
        // table are still expected to be enabled, so that showing them is enough to make them
        // usable.
        QTest::newRow("scope Transfer disabled") << "Frm_Principale" << "Cmd_Transfer" << false << false;
        QTest::newRow("speed controller hidden") << "PcCtrlVarSpeed" << "ControllerFrm" << true << true;
        QTest::newRow("import browse on") << "frmImport" << "Cmd_SelectFolder" << false << true;
        QTest::newRow("import start on") << "frmImport" << "Cmd_StartImportation" << false << true;
        QTest::newRow("import cancel on") << "frmImport" << "Cmd_Cancel" << false << true;
        QTest::newRow("feedback OK on") << "Frm_Feedback" << "OKButton" << false << true;
    }

    void designStates()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(bool, hidden);
        QFETCH(bool, enabled);
        QWidget *c = form(window).instance()->findChild<QWidget *>(control);
        QVERIFY(c);
        // isHidden() reports whether the control itself was hidden. isVisible() would be false for
        // every control here, because the window has not been shown.
        QCOMPARE(c->isHidden(), hidden);
        // Takes the parents into account: a control inside a disabled group would report false
        // even if it was not disabled itself.
        QCOMPARE(c->isEnabled(), enabled);
    }

    // ---- start screen and the other abort buttons --------------------------------------------

    void abortButtonsStopTheSearchWithoutABox_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        QTest::newRow("start screen Resume") << "InitialFrame" << "InitResumeBtn";
        QTest::newRow("status window Resume") << "MainFrame" << "MainFrmResumeBtn";
        QTest::newRow("terminal Stop") << "TerminalFrame" << "BtnStop";
    }

    // These buttons only raise a request flag. The program must not end, no box may appear and the
    // window has to stay loaded, so that the search can notice the flag and stop by itself.
    void abortButtonsStopTheSearchWithoutABox()
    {
        QFETCH(QString, window);
        QFETCH(QString, button);
        QuorraForm *w = form(window).instance();
        auto *b = w->findChild<QPushButton *>(button);
        QVERIFY(b);
        // Shows that creating the window does not raise the flag, so the check after the click
        // measures the click alone.
        QVERIFY(!drive().CommAbortRequested);
        // click() works on a hidden button as long as it is enabled, so the terminal's Stop and
        // the status window's Resume need not be shown first.
        b->click();
        QVERIFY(drive().CommAbortRequested);
        QVERIFY(boxes_->boxes.isEmpty());
        QCOMPARE(programEnds_, 0);
        QVERIFY(form(window).isLoaded());
    }

    // The same button has two roles, told apart by its caption: with "Close" a click ends the
    // program once, with "OK" it does not end it.
    void startScreenCloseEndsTheProgramUntilADriveAnswered_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("ends");
        QTest::newRow("searching") << "Close" << 1;
        QTest::newRow("drive found") << "OK" << 0;
    }

    void startScreenCloseEndsTheProgramUntilADriveAnswered()
    {
        QFETCH(QString, caption);
        QFETCH(int, ends);
        InitialFrame &start = InitialFrame::instance();
        // The caption is set by hand, so no drive has to be simulated. It also means that changing
        // these captions changes what the button does.
        start.InitCloseBtn->setText(caption);
        start.InitCloseBtn->click();
        QCOMPARE(programEnds_, ends);
        // The end handler of this suite only counts, and the click itself does not unload the
        // window, so it is still loaded in both rows. cleanup() unloads it later, after the count
        // has been checked.
        QVERIFY(InitialFrame::isLoaded());
        QVERIFY(!drive().CommAbortRequested);
    }

    // Closing the window itself takes another path than the button: it unloads the start screen
    // and must report one program end, not two.
    void closingTheStartScreenEndsTheProgram()
    {
        InitialFrame &start = InitialFrame::instance();
        start.show();
        start.close();
        QCOMPARE(programEnds_, 1);
        QVERIFY(!InitialFrame::isLoaded());
        programEnds_ = 0;
    }

    void statusWindowLoadHidesTheStartScreen_data()
    {
        QTest::addColumn<bool>("connected");
        QTest::newRow("no drive") << false;
        QTest::newRow("drive connected") << true;
    }

    void statusWindowLoadHidesTheStartScreen()
    {
        QFETCH(bool, connected);
        // Has to be set before MainFrame is first touched, because the window picks its layout
        // while it loads.
        drive().DriveConnected = connected;
        InitialFrame::instance().show();
        QVERIFY(InitialFrame::instance().isVisible());
        // This first touch is the step under test: creating the status window hides the start
        // screen, although the status window is not shown here.
        MainFrame &status = MainFrame::instance();
        QVERIFY(!InitialFrame::instance().isVisible());
        QVERIFY(InitialFrame::isLoaded());   // hidden, not destroyed
        // The text is checked only without a drive; the other row says nothing about it.
        if (!connected)
            QCOMPARE(status.DriveID->text(), QStringLiteral("No Drive Connected"));
        // The five groups follow the connection flag: shown when it is true, hidden when it is
        // false. The casts give the entries one common type, which a braced list in a for loop
        // needs.
        for (QWidget *w : {static_cast<QWidget *>(status.DrvLimitFrm), static_cast<QWidget *>(status.MotionInfofrm),
                           static_cast<QWidget *>(status.StatusFrm), static_cast<QWidget *>(status.InOut),
                           static_cast<QWidget *>(status.ErrMsgFrame)})
            QCOMPARE(w->isHidden(), !connected);
        QVERIFY(status.MainFrmResumeBtn->isHidden());
        // The motion, status and input/output groups only display.
        QVERIFY(!status.MotionInfofrm->isEnabled());
        QVERIFY(!status.StatusFrm->isEnabled());
        QVERIFY(!status.InOut->isEnabled());
        // Holds in both rows, so a freshly loaded status window agrees to a disconnect whether or
        // not a drive is connected.
        QVERIFY(status.WantDisconnect());
    }

    // ---- import window -------------------------------------------------------------------------

    void importCancelWritesAnEmptyMarkerAndCloses_data()
    {
        // The column holds the contents of the marker before the click, and the value "-" is a
        // signal to the test, not file contents.
        QTest::addColumn<QByteArray>("before");   // "-": no marker yet
        QTest::newRow("first answer") << QByteArray("-");
        QTest::newRow("old marker replaced") << QByteArray("left over");
    }

    void importCancelWritesAnEmptyMarkerAndCloses()
    {
        QFETCH(QByteArray, before);
        const QString marker = drive().DataFolder + QStringLiteral("Import");
        // The block closes the file at its end, so the old contents are on disk before the window
        // writes its marker.
        if (before != "-") {
            QFile f(marker);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(before);
        }
        frmImport::instance().show();
        frmImport::instance().Cmd_Cancel->click();
        QVERIFY(!frmImport::isLoaded());
        QVERIFY(QFileInfo::exists(marker));
        // An empty file is the recorded answer. In the second row this proves that the nine bytes
        // of "left over" were dropped and not kept or appended to.
        QCOMPARE(QFileInfo(marker).size(), 0);
        QVERIFY(boxes_->boxes.isEmpty());
    }

    void importCancelClosesEvenWhenTheMarkerCannotBeWritten()
    {
        // Points to a folder that does not exist inside the temporary one, so creating the marker
        // fails. The window must still close, and without a message, or the user could not leave
        // it.
        drive().DataFolder = dataDir_->path() + QStringLiteral("/missing/");
        frmImport::instance().Cmd_Cancel->click();
        QVERIFY(!frmImport::isLoaded());
        QVERIFY(!QFileInfo::exists(drive().DataFolder + QStringLiteral("Import")));
        QVERIFY(boxes_->boxes.isEmpty());
    }

    void importWithoutAFolderAsksForOneAndClaimsNothing()
    {
        frmImport &w = frmImport::instance();
        // Called directly with no folder selected. The handler has to ask for one and return
        // without importing.
        w.Cmd_StartImportation_Click();
        QCOMPARE(boxes_->boxes.size(), 1);
        const MsgBoxRecord box = boxes_->boxes.first();
        QCOMPARE(box.text, QStringLiteral("Please select the directory where the older versions of Tormeda were installed."));
        QCOMPARE(box.icon, MsgIcon::Exclamation);
        QCOMPARE(box.title, kProgramTitle);
        QVERIFY(frmImport::isLoaded());   // stays open for another choice
        // Without a marker the import counts as unanswered, so a failed attempt must not leave one
        // behind.
        QVERIFY(!QFileInfo::exists(drive().DataFolder + QStringLiteral("Import")));
    }

    // The window refuses close(), so it can only be left by giving an answer. Code that wants it
    // gone has to use unload(), as close() returns false and leaves it visible and without a
    // marker.
    void importWindowHasNoCloseBox()
    {
        frmImport &w = frmImport::instance();
        w.show();
        QVERIFY(!w.close());
        QVERIFY(frmImport::isLoaded());
        QVERIFY(w.isVisible());
        QVERIFY(!QFileInfo::exists(drive().DataFolder + QStringLiteral("Import")));
        QVERIFY(!(w.windowFlags() & Qt::WindowCloseButtonHint));
    }

    // ---- about box and hardware options -------------------------------------------------------------

    void aboutLinkOpensTheMakersPage()
    {
        UrlSink sink;
        // Catches https addresses for the whole process, so the click does not start a browser. It
        // works only while the address of the link keeps that scheme.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &sink, "open");
        frmAbout &about = frmAbout::instance();
        about.show();
        // The click below is a real mouse event sent to a position on the label, so the window has
        // to be on screen with its layout done.
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QCOMPARE(about.AccesSiteLbl->text(), frmAbout::kMakerSite);
        QTest::mouseClick(about.AccesSiteLbl, Qt::LeftButton);
        // Taken out before the checks, because a failing check returns at once and would leave the
        // handler in place for later tests.
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QCOMPARE(sink.opened, QList<QUrl>{QUrl(frmAbout::kMakerSite)});
        QVERIFY(frmAbout::isLoaded());
        QVERIFY(boxes_->boxes.isEmpty());
    }

    void dialogsCloseOnTheirCloseButtonEnterAndEscape_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("key");   // 0: a click on "Close"
        // Two windows with three ways to close them give six rows. The key column is a plain int,
        // so that 0 can stand for the mouse click.
        for (const char *w : {"HardOptionFrm", "frmAbout"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1 click").arg(w))) << QString::fromLatin1(w) << 0;
            QTest::newRow(qPrintable(QStringLiteral("%1 enter").arg(w))) << QString::fromLatin1(w) << int(Qt::Key_Return);
            QTest::newRow(qPrintable(QStringLiteral("%1 escape").arg(w))) << QString::fromLatin1(w) << int(Qt::Key_Escape);
        }
    }

    void dialogsCloseOnTheirCloseButtonEnterAndEscape()
    {
        QFETCH(QString, window);
        QFETCH(int, key);
        // Tracks the object through the close, as the window is unloaded first and deleted only
        // later.
        QPointer<QuorraForm> w = form(window).instance();
        w->show();
        // The keys go to the window itself and not to the button, so the dialog has to handle
        // Enter and Escape whichever control has the focus.
        if (key == 0)
            w->findChild<QPushButton *>(QStringLiteral("cmdOK"))->click();
        else
            QTest::keyClick(w.data(), Qt::Key(key));
        QVERIFY(!form(window).isLoaded());
        destroyPending();
        QVERIFY(!w);
    }

    // ---- panels and dialogs ---------------------------------------------------------------------

    void controlPanelsClearTheirFlagsWhenUnloaded_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("closeButton");
        QTest::newRow("speed mode, Close") << "PcCtrlVarSpeed" << "PcCtrlCloseCmd";
        // An empty button name stands for an unload through the accessor instead of a click. Both
        // ways have to clear the same flags.
        QTest::newRow("speed mode, by the main window") << "PcCtrlVarSpeed" << "";
        QTest::newRow("positioner, Close") << "PcCtrlPositionner" << "PosPcCtrlCloseCmd";
        QTest::newRow("positioner, by the main window") << "PcCtrlPositionner" << "";
    }

    void controlPanelsClearTheirFlagsWhenUnloaded()
    {
        QFETCH(QString, window);
        QFETCH(QString, closeButton);
        DriveState &s = drive();
        // All three flags are raised, so the test notices a flag that is not cleared as well as
        // one that is cleared by the wrong panel.
        s.SoftwareControl = s.VarSpeedPanelOpen = s.PositionerPanelOpen = true;
        QuorraForm *w = form(window).instance();
        if (closeButton.isEmpty())
            form(window).unload();
        else
            w->findChild<QPushButton *>(closeButton)->click();
        QVERIFY(!form(window).isLoaded());
        // The two panels differ: the speed panel clears SoftwareControl along with its own flag,
        // while the positioner panel clears just its own and leaves SoftwareControl raised.
        if (window == QLatin1String("PcCtrlVarSpeed")) {
            QVERIFY(!s.SoftwareControl);
            QVERIFY(!s.VarSpeedPanelOpen);
            QVERIFY(s.PositionerPanelOpen);
        } else {
            QVERIFY(!s.PositionerPanelOpen);
            QVERIFY(s.SoftwareControl);
            QVERIFY(s.VarSpeedPanelOpen);
        }
    }

    // Here Ok hides the dialog and does not unload it. The selections live in the combo boxes, so
    // an unload would lose them and bring back the design state with index -1.
    void channelDialogKeepsItsChoicesWhenClosed()
    {
        Frm_Channel &channels = Frm_Channel::instance();
        QCOMPARE(channels.Cbo_SelectCh1->currentIndex(), -1);   // no selection at design
        QCOMPARE(channels.Cbo_SelectCh1->count(), 14);
        QCOMPARE(channels.Cbo_RangeCh1->count(), 17);
        channels.Cbo_SelectCh1->setCurrentIndex(3);
        channels.Cbo_RangeCh1->setCurrentIndex(10);
        channels.show();
        channels.Cmd_Ok->click();
        QVERIFY(channels.isHidden());
        QVERIFY(Frm_Channel::isLoaded());
        // Fetched through the accessor again, as other code does, to show that it reaches the
        // hidden window with its choice intact.
        QCOMPARE(Frm_Channel::instance().Cbo_SelectCh1->currentIndex(), 3);
    }

    void sequenceEditorExitClosesIt()
    {
        SeqSetupFrame &w = SeqSetupFrame::instance();
        // The drive state was reset in init(), so the editor opens with its text for the
        // unconnected case.
        QCOMPARE(w.Lbl_Info->text(), QStringLiteral("No drive connected"));
        // Triggers the menu entry directly, so neither the window nor its menu has to be open.
        w.mnuFile2Exit->trigger();
        QVERIFY(!SeqSetupFrame::isLoaded());
    }

    void terminalLogKeepsTheTextAsWritten()
    {
        TerminalFrame &t = TerminalFrame::instance();
        t.AppendText(QStringLiteral("Trying Com1 ...\r\n"));
        t.AppendText(QStringLiteral("Trying Speed : 19200\r\n"));
        // The log is returned with the line ends as they were appended, \r\n included, and two
        // appends are joined with nothing added between them.
        QCOMPARE(t.TerminalText(), QStringLiteral("Trying Com1 ...\r\nTrying Speed : 19200\r\n"));
        // The text widget stores line ends its own way and gives back \n alone, so the written
        // text cannot be recovered from the widget's plain text.
        QCOMPARE(t.Terminal->toPlainText(), QStringLiteral("Trying Com1 ...\nTrying Speed : 19200\n"));
        // The cursor has to stand at the end of the text. The document counts one extra character
        // for its last block: the 37 characters here give a count of 38 and an end position of 37.
        QCOMPARE(t.Terminal->textCursor().position(), t.Terminal->document()->characterCount() - 1);
        // Has to empty both the kept text and the widget, which the two checks below ask for
        // separately.
        t.ClearTerminal();
        QVERIFY(t.TerminalText().isEmpty());
        QVERIFY(t.Terminal->toPlainText().isEmpty());
    }
};

// Creates the application object that widgets need and runs the tests. The .moc include after it
// is required because classes with Q_OBJECT are defined in a source file and not in a header.
QTEST_MAIN(TstForms)
#include "tst_forms.moc"
