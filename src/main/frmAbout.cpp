/*
 * Fills the about box and reacts to its link, button and keys. The constructor sets the pictures
 * and the link text, and Form_Load() adds the version. Mouse events of the link label come in
 * through eventFilter().
 */
#include "main/frmAbout.h"

#include "main/Artwork.h"
#include "main/DialogKeys.h"
#include "main/P55.h"
#include "main/ProgramIcon.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QUrl>

namespace quorra {

const QString frmAbout::kMakerSite = QStringLiteral("https://www.halvorin.example/");

frmAbout::frmAbout()
{
    setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    picIcon->setPixmap(programIcon().pixmap(96));
    Image1->setPixmap(artwork::makerLogo(QSize(300, 80)));
    AccesSiteLbl->setText(kMakerSite);
    // Lets this window see the label's mouse events before the label does.
    AccesSiteLbl->installEventFilter(this);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
}

void frmAbout::Form_Load()
{
    lblTitle->setText(QStringLiteral("Velastro Version ") + P55::kVersion);
}

void frmAbout::AccesSiteLbl_Click()
{
    Handler guard(this);
    // The desktop reports nothing useful when no handler takes the address; neither do we.
    QDesktopServices::openUrl(QUrl(kMakerSite));
}

void frmAbout::cmdOK_Click()
{
    Handler guard(this);
    unload();
}

bool frmAbout::eventFilter(QObject *watched, QEvent *event)
{
    // Counts as a click only when the left button is released over the label; dragging off it
    // before release opens nothing. The position is relative to the label, like rect().
    if (watched == AccesSiteLbl && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton
        && AccesSiteLbl->rect().contains(static_cast<QMouseEvent *>(event)->position().toPoint())) {
        AccesSiteLbl_Click();
        return true;
    }
    return QuorraForm::eventFilter(watched, event);
}

void frmAbout::keyPressEvent(QKeyEvent *event)
{
    // Keys that the helper does not take go on to the base class.
    if (!pressCloseButtonOnKey(event, cmdOK))
        QuorraForm::keyPressEvent(event);
}

} // namespace quorra
