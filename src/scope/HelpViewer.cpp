#include "scope/HelpViewer.h"

#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace quorra {

HelpViewer::HelpViewer(QWidget *owner) : QWidget(owner, Qt::Window)
{
    setObjectName(QStringLiteral("HelpViewer"));
    helpText = new QTextBrowser(this);
    helpText->setObjectName(QStringLiteral("helpText"));
    helpText->setOpenExternalLinks(false);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(helpText);
    // About 80 characters a line and 36 lines, in the window's font.
    const QFontMetrics fm(font());
    resize(fm.averageCharWidth() * 90, fm.lineSpacing() * 36);
    connect(helpText, &QTextBrowser::sourceChanged, this,
            [this] { setWindowTitle(helpText->documentTitle()); });
}

void HelpViewer::showHelp(const QString &path, const QString &section)
{
    // Shown first, so that the section is found at the window's own width.
    show();
    raise();
    activateWindow();
    QUrl url = QUrl::fromLocalFile(path);
    url.setFragment(section);
    // The same file is read again, so that a help file changed meanwhile shows as it is now.
    if (helpText->source() == url)
        helpText->reload();
    else
        helpText->setSource(url);
}

} // namespace quorra
