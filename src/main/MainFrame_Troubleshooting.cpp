// The troubleshooting texts of the status window: the section of "TBS.dat" for the drive
// family, shown in the frame that "?" opens and "Close" hides.
#include "main/MainFrame.h"

#include "link/DriveState.h"
#include "main/RichTextBox.h"
#include "main/TroubleshootingFrm.h"

#include <QFileInfo>

namespace quorra {

namespace {

const QString kFileName = QStringLiteral("TBS.dat");
const QString kEndOfFile = QStringLiteral("#finFichier");
// What the cut after a begin marker and through the end-of-file marker removes.
constexpr int kMarkerCut = 11;

const QString kNotFound = QStringLiteral("TroubleShooting data file (TBS.dat) not found !");
const QString kCorrupted = QStringLiteral("TroubleShooting data file (TBS.dat) is corrupted. Please reinstall it.");

} // namespace

void MainFrame::troubleshootingMarkers(QString *begin, QString *end)
{
    const DriveState &s = drive();
    QString family;
    if (s.ParamFA == 0)
        family = QStringLiteral("JN1");
    else if (s.ParamFA == 1)
        family = QStringLiteral("JN2");
    else if (s.ParamFA == 2 && s.DriveTypeIs3)
        family = QStringLiteral("WY1k");
    else if (s.ParamFA == 2 && (s.VersionVariant5 || s.VersionVariant7))
        family = QStringLiteral("WY1pm");
    else
        family = QStringLiteral("WY1a");
    *begin = QStringLiteral("#d\u00e9but") + family;
    *end = QStringLiteral("#fin") + family;
}

void MainFrame::LoadTroubleshootingTexts()
{
    RichTextBox *box = TroubleshootingFrm->TBS_rtb;
    // The troubleshooting file of the data folder.
    const QString path = drive().DataFolder + kFileName;
    if (!QFileInfo::exists(path)) {
        box->setWholeText(kNotFound);
        return;
    }
    if (!box->loadRichTextFile(path)) {
        box->setWholeText(kCorrupted);
        return;
    }
    // The section of this drive lies between its two markers.
    QString begin, end;
    troubleshootingMarkers(&begin, &end);
    // Everything before the begin marker goes, with the 11 characters from the marker on.
    const int at = box->find(begin, 0, true);
    if (at < 0) {
        box->setWholeText(kCorrupted);
        return;
    }
    box->setSelection(0, at + kMarkerCut);
    box->replaceSelection(QString());
    // From the end marker through the end-of-file marker goes.
    const int endAt = box->find(end, 0, true);
    const int fileEnd = box->find(kEndOfFile, 0, true);
    if (endAt < 0 || fileEnd < 0 || fileEnd < endAt) {
        box->setWholeText(kCorrupted);
        return;
    }
    box->setSelection(endAt, fileEnd - endAt + kMarkerCut);
    box->replaceSelection(QString());
    box->setCaretPosition(0);
}

void MainFrame::TBSOpenCmd_Click()
{
    Handler guard(this);
    TroubleshootingFrm->raise();
    TroubleshootingFrm->setVisible(true);
    // The texts take room of their own: the window grows to show them whole.
    fitMainWindow();
}

void MainFrame::TBSCloseCmd_Click()
{
    Handler guard(this);
    TroubleshootingFrm->lower();
    TroubleshootingFrm->setVisible(false);
}

} // namespace quorra
