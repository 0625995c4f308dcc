/*
 * Centres the start screen and turns its two buttons into a request to stop the search or the end
 * of the program.
 */
#include "main/InitialFrame.h"

#include "link/DriveState.h"
#include "main/Artwork.h"
#include "main/ProgramEnd.h"

#include <QGuiApplication>
#include <QScreen>

namespace quorra {

InitialFrame::InitialFrame()
{
    setupUi(this);
    Logo->setPixmap(artwork::programLogo(QSize(400, 96)));
    GeneralDrive->setPixmap(artwork::drivePicture(QSize(220, 340)));
    connect(InitResumeBtn, &QPushButton::clicked, this, [this] { InitResumeBtn_Click(); });
    connect(InitCloseBtn, &QPushButton::clicked, this, [this] { InitCloseBtn_Click(); });
}

void InitialFrame::Form_Load()
{
    // Must come before the centring, which uses rect(): 400 x 300 on a 1920 x 1040 area at the
    // origin goes to (760, 370).
    adjustSize();
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void InitialFrame::Form_Unload() { EndProgram(); }

void InitialFrame::InitResumeBtn_Click()
{
    Handler guard(this);
    // Only raises the flag; the window stays open.
    drive().CommAbortRequested = true;
}

void InitialFrame::InitCloseBtn_Click()
{
    Handler guard(this);
    // The caption is the state: after showDriveFound a click does nothing here.
    if (InitCloseBtn->text() != QLatin1String("OK"))
        EndProgram();
}

} // namespace quorra
