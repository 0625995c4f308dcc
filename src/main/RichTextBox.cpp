/*
 * Maps between two counts of the same text: QTextDocument counts a paragraph break as one
 * position, while callers count it as two characters. text() builds the callers' string, find()
 * searches it, and the selection and caret methods translate through documentPosition() and
 * textPosition(). Nothing is cached: the string and the positions are worked out anew from the
 * document's blocks on each call.
 */
#include "main/RichTextBox.h"

#include "main/RtfReader.h"

#include <QFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextDocument>

namespace quorra {

namespace {

const QString kBreak = QStringLiteral("\r\n");

bool isWordChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }

} // namespace

RichTextBox::RichTextBox(QWidget *parent) : QTextBrowser(parent)
{
    // A click on a link must not navigate, as QTextBrowser would then load the target in place of
    // the shown text.
    setOpenLinks(false);
}

bool RichTextBox::loadRichTextFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = f.readAll();
    // Parsed into a scratch document because RtfReader::read clears its target even when it fails;
    // the box is touched only after success.
    QTextDocument parsed;
    if (!RtfReader::read(text, &parsed))
        return false;
    document()->clear();
    QTextCursor c(document());
    c.insertFragment(QTextDocumentFragment(&parsed));
    setCaretPosition(0);
    return true;
}

QString RichTextBox::text() const
{
    QString out;
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) {
        if (b != document()->begin())
            out += kBreak;
        out += b.text();
    }
    return out;
}

void RichTextBox::setWholeText(const QString &text)
{
    QString plain = text;
    plain.replace(kBreak, QStringLiteral("\n"));
    setPlainText(plain);
}

int RichTextBox::find(const QString &what, int start, bool wholeWord) const
{
    if (what.isEmpty())
        return -1;
    const QString all = text();
    int from = qMax(0, start);
    while (from <= all.size() - what.size()) {
        const int at = all.indexOf(what, from, Qt::CaseInsensitive);
        if (at < 0)
            return -1;
        if (!wholeWord)
            return at;
        const bool before = at > 0 && isWordChar(all.at(at - 1));
        const int end = at + what.size();
        const bool after = end < all.size() && isWordChar(all.at(end));
        if (!before && !after)
            return at;
        // Moves on by one, not by the match's length, so that overlapping candidates are tried
        // too. As a whole word, "cat" in "concat cat" fails at 3, after the "n", and is found at
        // 7.
        from = at + 1;
    }
    return -1;
}

// In "ab\r\ncd" text position 4 (the "c") is document position 3: the first block adds 2 + 2 to t,
// and the second block starts at 3. Text position 3, inside the break, gives 3 as well.
int RichTextBox::documentPosition(int textPos) const
{
    int t = 0;
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) {
        const int len = b.text().size();
        if (textPos <= t + len)
            return b.position() + qMax(0, textPos - t);
        if (!b.next().isValid())
            return b.position() + len;   // beyond the end
        if (textPos < t + len + kBreak.size())
            return b.next().position();   // inside the break: after it
        t += len + kBreak.size();
    }
    return 0;
}

int RichTextBox::textPosition(int docPos) const
{
    int t = 0;
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) {
        const int len = b.text().size();
        if (docPos <= b.position() + len)
            return t + qMax(0, docPos - b.position());
        t += len + kBreak.size();
    }
    return t;
}

void RichTextBox::setSelection(int start, int length)
{
    const int total = text().size();
    const int s = qBound(0, start, total);
    // The end is reckoned from the unclamped start: start -2 with length 5 selects 0 to 3.
    const int e = qBound(s, start + qMax(0, length), total);
    QTextCursor c(document());
    c.setPosition(documentPosition(s));
    c.setPosition(documentPosition(e), QTextCursor::KeepAnchor);
    setTextCursor(c);
}

int RichTextBox::selectionStart() const { return textPosition(textCursor().selectionStart()); }

int RichTextBox::selectionLength() const
{
    const QTextCursor c = textCursor();
    return textPosition(c.selectionEnd()) - textPosition(c.selectionStart());
}

QString RichTextBox::selectedText() const
{
    return text().mid(selectionStart(), selectionLength());
}

void RichTextBox::replaceSelection(const QString &replacement)
{
    QTextCursor c = textCursor();
    if (replacement.isEmpty())
        c.removeSelectedText();
    else
        c.insertText(QString(replacement).replace(kBreak, QStringLiteral("\n")));
    setTextCursor(c);
}

void RichTextBox::setCaretPosition(int position)
{
    QTextCursor c(document());
    c.setPosition(documentPosition(qBound(0, position, text().size())));
    setTextCursor(c);
}

} // namespace quorra
