// Start-up: the main window's load handler is the first code of the run. It fixes the data
// folder, offers the import once, shows the start screen, resets the run state, looks for a
// drive and leaves the program either connected (status poll running) or showing in the
// status window that no drive answered.
#include "main/P55.h"

#include "link/CommandLayer.h"
#include "link/DriveConnection.h"
#include "link/DriveIdentity.h"
#include "link/DriveState.h"
#include "main/DataFolder.h"
#include "main/InitialFrame.h"
#include "main/MainFrame.h"
#include "main/ParSetupFrmOpt.h"
#include "main/TerminalFrame.h"
#include "main/frmImport.h"
#include "scope/Frm_Principale.h"
#include "platform/Clock.h"
#include "platform/CommPort.h"
#include "platform/ui/TransferProgress.h"
#include "setup/DriveRating.h"

#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

namespace quorra {

namespace {

// Every step of the start-up runs even when the one before it failed: a failing step is
// skipped without a message.
template <class F>
void step(F &&f)
{
    try {
        f();
    } catch (...) {
    }
}

// The status window names a family-2 drive by its model and rating, which the setup
// window's loading works out; the start-up does not load that window, so the name is worked
// out here the same way (a parameter file saved before the setup window is opened carries
// the name in its header).
void nameFamily2Drive()
{
    DriveState &s = drive();
    if (s.ParamFA != 2)
        return;
    ReadDriveValue(QStringLiteral("IZ"), s.ParamIZ, 0xFFFF);
    const QString prefix = driveModelPrefixOf(s);
    ParSetupFrmOpt::state().DriveModelName = prefix;
    MainFrame &status = MainFrame::instance();
    status.DriveModelPrefix = prefix;
    status.showDriveName(family2DriveNameOf(s));
}

} // namespace

void P55::MDIForm_Load()
{
    if (loaded_)
        return;
    loaded_ = true;
    DriveState &s = drive();

    // The data folder, fixed for the whole run.
    bool programFolder = false;
    step([&] { s.DataFolder = DataFolder::current().choose(&programFolder); });
    // An installed program brings its data files to the user's data folder on first run.
    if (!programFolder)
        step([&] { ProvideDataFiles(s.DataFolder, DataFolder::current().installedDataFolder()); });

    // The import of an older installation, offered until it has been answered once.
    if (!programFolder) {
        step([&] {
            if (!QFileInfo(s.DataFolder + QStringLiteral("Import")).exists())
                frmImport::instance().showModal();
        });
    }

    // The start screen; the search writes its progress there.
    s.CommAbortRequested = false;
    step([] { InitialFrame::instance().show(); });

    // Run state, drive state, error boxes.
    step([this] { InitRunState(); });
    step([] { ResetDriveState(); });
    step([] { CommErrorsShow(); });

    // The windows that a connection loads, built before the first command so that the
    // line does not wait for them between the connection's reads.
    step([this] {
        FormAccessor<MainFrame>::prepare(this);
        Frm_Principale::prepareWindows(this);
    });

    // Find the drive.
    step([] { ScanComPorts(); });
    step([] { ConnectDrive(false); });

    if (s.DriveConnected) {
        step([&] { ReadDriveValue(QStringLiteral("VE"), s.ParamVE, 0xFFFFFFFF); });
        step([&] { ReadDriveValue(QStringLiteral("SS"), s.ParamSS, 0xFFFF); });
        step([] { ReadDriveIdentity(); });
        step([&] { GetPositionerName(s.PositionerNameText); });
        step([] {
            // The whole image: the start screen counts the replies as they come.
            const QString text = InitialFrame::instance().progressText();
            const auto showText = [&text](const QString &more) {
                if (InitialFrame *start = InitialFrame::ifLoaded())
                    start->setProgressText(text + more);
            };
            {
                TransferProgress progress(
                    [&showText](qint64 done) { showText(u'\n' + kReadingParameters + u' ' + QString::number(done)); });
                progress.countReplies();
                RefreshDriveStatus(false);
            }
            showText(QString());
        });
        step([] { WaitSeconds(0.01f); });
        step([] { MainFrame::instance().show(); });
        step([] { nameFamily2Drive(); });
        step([this] { displayInfo(); });
        Timer1->start();
    } else {
        step([&] {
            MainFrame &m = MainFrame::instance();
            m.showNoCommunication();
            m.show();
        });
        step([&] {
            if (s.Port && s.Port->isOpen())
                s.Port->close();
        });
    }
}

void P55::InitRunState()
{
    DriveState &s = drive();
    setWindowTitle(windowTitle() + kVersion);
    s.DriveOnline = false;
    s.SoftwareControl = false;
    s.LastReadOk = false;
    s.ParametersModified = false;
    PortChosenByMenu = false;
    s.PollRunning = 0;
    setTermCmd(false);
    s.DriveIsPositioner = false;
    // The setup window's variables live in its state object: setting them does not build
    // the window (it loads when it is first shown, with the link as it is then).
    ParSetupFrmOpt::State &setup = ParSetupFrmOpt::state();
    setup.ILIndex = -1;
    setup.ULIndex = -1;
    s.URating = -1;
    setup.IRating = -1.0f;
    setup.IdMotorfromVar = 2;
}

} // namespace quorra
