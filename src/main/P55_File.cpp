// The main window's File menu: store the drive's parameters in its EEPROM, load a parameter
// file and send it to the drive, read the drive's parameters and save them to a file, write
// the parameters report, and end the program. The windows that the file operations reach
// (header texts, the setup window's motor list, the windows closed by feedback programming,
// the status window's layout) are given to them while a command runs.
#include "main/P55.h"

#include "files/ParameterFileLoad.h"
#include "files/ParameterFileUi.h"
#include "files/ParameterSend.h"
#include "files/ParametersReportWriter.h"
#include "files/ReadParameters.h"
#include "link/DriveIdentity.h"
#include "link/DriveState.h"
#include "link/ProcedureRunner.h"
#include "application/ApplicationSetup.h"
#include "main/HardOptionFrm.h"
#include "main/MainFrame.h"
#include "main/PcCtrlPositionner.h"
#include "main/PcCtrlVarSpeed.h"
#include "application/PositionerApplication.h"
#include "platform/FileDialog.h"
#include "platform/MessageBox.h"
#include "platform/ui/TransferProgress.h"
#include "setup/MotorAmplifierLimits.h"
#include "setup/ParSetupFrmOpt.h"

#include <QAction>
#include <QTimer>

namespace quorra {

namespace {

// The caption of a whole-image read in the status bar (it counts the replies).

constexpr quint32 kLoadDialogOptions = FileDialogShowHelp | FileDialogPathMustExist | FileDialogFileMustExist;
constexpr quint32 kSaveDialogOptions =
    FileDialogOverwritePrompt | FileDialogCreatePrompt | FileDialogNoReadOnlyReturn | FileDialogShowHelp;

// The windows as the parameter-file operations see them.
class FileCommandWindows : public ParameterFileUi {
public:
    QString driveIdText() override { return MainFrame::instance().driveName(); }

    QString softwareVersionText() override { return HardOptionFrm::instance().softwareVersion(); }

    QString motorIdText() override { return ParSetupFrmOpt::instance().motorIdText(); }

    bool CheckMotorAmplifierLimits(const MotorRecord &m) override { return quorra::CheckMotorAmplifierLimits(m); }

    void unloadDriveWindows(bool positioner) override
    {
        ParSetupFrmOpt::unload();
        ApplicationSetup::unload();
        if (positioner)
            PositionerApplication::unload();
        PcCtrlVarSpeed::unload();
        if (positioner)
            PcCtrlPositionner::unload();
    }

    void layOutStatusWindow(const StatusWindowLayout &l) override { MainFrame::instance().layOutForFeedback(l); }

    int motorListCount() override { return ParSetupFrmOpt::instance().motorListCount(); }

    int motorListCatalogueLength() override { return ParSetupFrmOpt::instance().motorListCatalogueLength(); }

    int motorListItemData(int index) override { return ParSetupFrmOpt::instance().motorListItemData(index); }

    void MotorReset(bool eraseDriveMotor) override { ParSetupFrmOpt::instance().MotorReset(eraseDriveMotor); }

    void adoptMotor(int index, const MotorRecord &motor) override
    {
        ParSetupFrmOpt::instance().adoptMotor(index, motor);
    }

    void setEepromChecked(bool on) override
    {
        if (P55 *w = P55::ifLoaded())
            w->mnuFileEEPROM->setChecked(on);
    }
};

FileCommandWindows &fileCommandWindows()
{
    static FileCommandWindows windows;
    return windows;
}

FileDialogRequest parameterFileDialog(FileDialogMode mode, const QString &title, const QString &filter,
                                      quint32 options)
{
    FileDialogRequest r;
    r.mode = mode;
    r.title = title;
    r.filter = filter;
    r.options = options;
    r.fileName.clear();   // emptied before each dialog
    return r;
}

// The message after a load that was sent to the drive.
QString loadedMessage()
{
    const DriveState &s = drive();
    const QString loaded = QStringLiteral("Parameters loaded.");
    if (s.ParamFA == 2) {
        if (s.FileIZLoaded)
            return loaded;
        return loaded + QStringLiteral("\nWarning : Current and speed loop gains will not be correct if the "
                                       "amplifier rating (current or voltage) has changed.");
    }
    return loaded
        + QStringLiteral("\nWarning : The controller gains will be incompatible if the amplifier current rating "
                         "has changed.");
}

bool retryAsked(const QString &text, const QString &title)
{
    return MsgBox(text, MsgButtons::RetryCancel, MsgIcon::Exclamation, title) == MsgRetry;
}

} // namespace

void P55::mnuFileEEPROM_Click()
{
    DriveState &s = drive();
    if (DriveMustBeStopped(true))
        return;
    if (s.OfflineMode)
        return;
    if (MsgBox(QStringLiteral("Save parameters to EEPROM ?"), MsgButtons::YesNo, MsgIcon::Exclamation) != MsgYes)
        return;
    MainFrame::instance().showWaitMessage(true);
    const bool stored =
        RunDriveProcedure(QStringLiteral("ST"), QStringLiteral("EEPROM error."), false, 30, 20, true);
    if (MainFrame *status = MainFrame::ifLoaded())
        status->showWaitMessage(false);
    // The mark says that the drive holds its parameters: only a store that worked earns it.
    if (stored) {
        mnuFileEEPROM->setChecked(true);
        s.ParametersModified = false;
    }
}

void P55::mnuFileLParam_Click()
{
    ScopedParameterFileUi windows(&fileCommandWindows());
    DriveState &s = drive();
    if (DriveMustBeStopped(true))
        return;
    for (;;) {
        const QString path = ShowFileDialog(parameterFileDialog(
            FileDialogMode::Open, kParametersLoadingTitle, kParameterFilesFilter, kLoadDialogOptions));
        if (path.isEmpty())
            return;
        Timer1->stop();
        ReadDriveIdentity();

        bool loaded = false;
        bool sendLeftDriveUnsettled = false;
        for (;;) {
            setActiveWindowBusyPointer(true);
            const quint8 result = LoadParameterFile(path);
            setActiveWindowBusyPointer(false);
            if (result == 0) {
                const bool online = s.DriveConnected && !s.OfflineMode;
                quint8 sent = 0;
                {
                    TransferProgress progress(QStringLiteral("Sending parameters:"), 0);
                    progress.countReplies();
                    sent = SendParametersToDrive();
                }
                if (sent == 0)
                    MsgBox(loadedMessage(), MsgButtons::Ok, MsgIcon::Information, kParametersLoadingTitle);
                // A send cut by the lost link left the drive with part of the file, and one
                // whose programming procedure failed left its sensor settings out of force:
                // its parameters are neither the file's nor those it has stored.
                sendLeftDriveUnsettled = (online && !s.DriveConnected) || sent == kSendProcedureFailed;
                s.ParametersModified = sendLeftDriveUnsettled;
                loaded = true;
                break;
            }
            if (result == 8)
                break;
            const QString text = result == 1 ? QStringLiteral("Fatal error : Cannot open file ") + path
                                             : QStringLiteral("Fatal error : Error occured when reading file ") + path;
            if (!retryAsked(text, kParametersLoadingTitle))
                break;
        }

        {
            TransferProgress progress(kReadingParameters, 0);
            progress.countReplies();
            RefreshDriveStatus(true);
        }
        qint32 allPages = 31;
        ParSetupFrmOpt::instance().RefreshParamInfo(allPages);
        if (s.DriveIsPositioner)
            PositionerApplication::instance().RefreshParamsPositioner();
        if (s.DriveTypeIs3)
            ApplicationSetup::instance().RefreshParamsApplication();
        Timer1->start();
        if (sendLeftDriveUnsettled)
            s.ParametersModified = true;   // the refresh above clears it
        if (loaded)
            return;
    }
}

void P55::mnuFileSParam_Click()
{
    ScopedParameterFileUi windows(&fileCommandWindows());
    DriveState &s = drive();
    const QString path = ShowFileDialog(parameterFileDialog(FileDialogMode::Save, kParametersSavingTitle,
                                                            kParameterFilesFilter, kSaveDialogOptions));
    if (path.isEmpty())
        return;
    // A link lost during the read leaves an image that is not the drive's: nothing is saved.
    const bool wasConnected = s.DriveConnected;
    {
        TransferProgress progress(kReadingParameters, 0);
        progress.countReplies();
        ReadAllDriveParameters();
    }
    if (wasConnected && !s.DriveConnected)
        return;
    for (;;) {
        const quint8 result = SaveParameterFile(path);
        if (result == 0) {
            s.ParametersModified = false;
            MsgBox(QStringLiteral("Parameters saved."), MsgButtons::Ok, MsgIcon::Information, kParametersSavingTitle);
            return;
        }
        const QString text = result == 1 ? QStringLiteral("Fatal error : Cannot open file ") + path
                                         : QStringLiteral("Fatal error : Cannot save file ") + path;
        if (!retryAsked(text, kParametersSavingTitle))
            return;
    }
}

void P55::mnuFileReport_Click()
{
    ScopedParameterFileUi windows(&fileCommandWindows());
    DriveState &s = drive();
    const QString path = ShowFileDialog(parameterFileDialog(FileDialogMode::Save, kParametersReportTitle,
                                                            kReportFilesFilter, kSaveDialogOptions));
    if (path.isEmpty())
        return;
    Timer1->stop();
    // A link lost during the refresh leaves windows that show the reset image, not the
    // drive: no report is written.
    const bool wasConnected = s.DriveConnected;
    qint32 allPages = 31;
    ParSetupFrmOpt::instance().RefreshParamInfo(allPages);
    const ParametersReportWriter writer = parametersReportWriter();
    while (!(wasConnected && !s.DriveConnected)) {
        setActiveWindowBusyPointer(true);
        // Without a report writer no file is made, and the command says so.
        const quint8 result = writer ? writer(path) : quint8(1);
        setActiveWindowBusyPointer(false);
        if (result == 0) {
            MsgBox(QStringLiteral("Parameters report creation done."), MsgButtons::Ok, MsgIcon::Information,
                   kParametersReportTitle);
            break;
        }
        // 8: the link was lost while the report read the drive; it wrote nothing.
        if (result == 8)
            break;
        if (!retryAsked(QStringLiteral("Fatal error : Cannot open file ") + path, kParametersReportTitle))
            break;
    }
    Timer1->start();
}

void P55::mnuFileExit_Click() { close(); }

} // namespace quorra
