#include "main/frmImport.h"

#include "files/ImportSettings.h"
#include "link/DriveState.h"
#include "platform/FileDialog.h"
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
    FileDialogRequest request;
    request.mode = FileDialogMode::Folder;
    request.title = QStringLiteral("Please select the directory where the older versions of Tormeda were installed.\r\n"
                                   "For example: C:\\Program files\\Tormeda");
    // A cancelled browse clears an earlier choice.
    ImportSourceFolder = ShowFileDialog(request);
}

void frmImport::Cmd_StartImportation_Click()
{
    Handler guard(this);
    if (ImportSourceFolder.isEmpty()) {
        MsgBox(QStringLiteral("Please select the directory where the older versions of Tormeda were installed."),
               MsgButtons::Ok, MsgIcon::Exclamation);
        return;
    }
    switch (ImportSettingsFiles(ImportSourceFolder, drive().DataFolder)) {
    case ImportSettingsResult::NothingToImport:
        MsgBox(QStringLiteral("The selected directory does not contain Tormeda file to import!"), MsgButtons::Ok,
               MsgIcon::Exclamation);
        return;
    case ImportSettingsResult::SameFolder:
        return;   // the data folder itself: nothing to do, the window stays for another choice
    case ImportSettingsResult::Failed:
        // The start-up goes on with the files the data folder holds; no marker, so the offer
        // is made again at the next start.
        unload();
        return;
    case ImportSettingsResult::Imported:
        break;
    }
    MsgBox(QStringLiteral("Procedure successfully executed."), MsgButtons::Ok, MsgIcon::Information,
           QStringLiteral("Files importation"));
    WriteImportMarker();   // closes all the same when the marker cannot be written
    unload();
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
