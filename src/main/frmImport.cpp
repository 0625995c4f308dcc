#include "main/frmImport.h"

#include "link/DriveState.h"
#include "platform/MessageBox.h"

#include <QCloseEvent>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>

namespace quorra {

frmImport::frmImport()
{
    setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
                   | Qt::WindowTitleHint);
    // Enabled again when the folder browser and the copy of the files are in place.
    Cmd_SelectFolder->setEnabled(false);
    Cmd_StartImportation->setEnabled(false);
    connect(Cmd_SelectFolder, &QPushButton::clicked, this, [this] { Cmd_SelectFolder_Click(); });
    connect(Cmd_StartImportation, &QPushButton::clicked, this, [this] { Cmd_StartImportation_Click(); });
    connect(Cmd_Cancel, &QPushButton::clicked, this, [this] { Cmd_Cancel_Click(); });
}

void frmImport::Form_Load()
{
    ImportSourceFolder.clear();
    adjustSize();
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void frmImport::Cmd_SelectFolder_Click()
{
    Handler guard(this);
    // No folder browser yet: nothing is chosen.
    ImportSourceFolder.clear();
}

void frmImport::Cmd_StartImportation_Click()
{
    Handler guard(this);
    if (ImportSourceFolder.isEmpty()) {
        MsgBox(QStringLiteral("Please select the directory where the older versions of Tormeda were installed."),
               MsgButtons::Ok, MsgIcon::Exclamation);
        return;
    }
    // The copy of "Config.dat" and "UserMotor.dat" is not part of this build; without it
    // nothing was imported, so neither the success message nor the marker follows.
}

void frmImport::Cmd_Cancel_Click()
{
    Handler guard(this);
    WriteImportMarker();   // closes all the same when the marker cannot be written
    unload();
}

bool frmImport::WriteImportMarker()
{
    QFile marker(drive().DataFolder + QStringLiteral("Import"));
    if (!marker.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    marker.close();
    return marker.error() == QFileDevice::NoError;
}

void frmImport::closeEvent(QCloseEvent *event)
{
    if (isUnloading()) {
        QuorraForm::closeEvent(event);
        return;
    }
    event->ignore();
}

} // namespace quorra
