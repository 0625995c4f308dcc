#pragma once
// A plain help viewer: a window of its own that shows an HTML help file from the data folder
// at one of its sections, inside the program, so that the help works with no browser
// installed. Its links to the file's sections are followed in place.
#include <QWidget>

class QTextBrowser;

namespace quorra {

class HelpViewer : public QWidget {
    Q_OBJECT
public:
    // A window of its own, which closes with `owner`.
    explicit HelpViewer(QWidget *owner);

    // Shows the file at the section whose anchor is `section`, and brings the window up.
    void showHelp(const QString &path, const QString &section);

    QTextBrowser *helpText;
};

} // namespace quorra
