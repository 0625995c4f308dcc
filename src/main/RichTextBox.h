#pragma once
// A read-only rich-text box: loads a rich-text (RTF) file and offers the text operations of
// a classic rich-text control on the text as shown, in which every paragraph break counts
// as the two characters carriage return and line feed: the whole text, finding a text
// (case ignored, optionally as a whole word), selecting by start and length, replacing the
// selection (an empty text deletes it) and replacing the whole text. Positions count from 0.
#include <QTextBrowser>

namespace quorra {

class RichTextBox : public QTextBrowser {
    Q_OBJECT
public:
    explicit RichTextBox(QWidget *parent = nullptr);

    // Loads the file as rich text. False (the box left as it was) when the file cannot be
    // read or is not a rich-text document.
    bool loadRichTextFile(const QString &path);

    // The text as shown, paragraph breaks as "\r\n".
    QString text() const;
    // Replaces the whole contents by a plain text ("\r\n" or "\n" start a new paragraph).
    void setWholeText(const QString &text);

    // The position of the first match at or after `start`, or -1. Case is ignored; with
    // wholeWord the match must neither follow nor precede a letter, digit or "_".
    int find(const QString &what, int start = 0, bool wholeWord = false) const;

    // The selection in text positions.
    void setSelection(int start, int length);
    int selectionStart() const;
    int selectionLength() const;
    QString selectedText() const;
    // Replaces the selection; an empty text deletes it.
    void replaceSelection(const QString &text);
    // Puts the caret at a text position (no selection).
    void setCaretPosition(int position);

private:
    // Text position -> document position. A position between the two characters of a
    // paragraph break lies after the break.
    int documentPosition(int textPosition) const;
    // Document position -> text position.
    int textPosition(int documentPosition) const;
};

} // namespace quorra
