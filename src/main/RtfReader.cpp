/*
 * Turns RTF bytes into formatted text in one forward pass. Parser::run() handles braces and plain
 * bytes and hands each backslash to controlWord(), which splits off the word and its number for
 * apply(). Shown characters gather in pending_ and reach the document through flush(), which gives
 * them the format of the current group state. So pending text must be flushed before the bold or
 * colour state changes, before a paragraph break and before a group's state is restored.
 */
#include "main/RtfReader.h"

#include <QColor>
#include <QList>
#include <QStringList>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace quorra {

namespace {

// Windows-1252 characters 0x80-0x9F (0 where the code page has none).
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// Outside 0x80-0x9F the byte value is already the Unicode code point. Within it the table decides:
// 0x80 gives U+20AC, while 0x81, whose entry is 0, gives the replacement character.
QChar fromCp1252(unsigned char c)
{
    if (c >= 0x80 && c <= 0x9F) {
        const char16_t u = kCp1252High[c - 0x80];
        return u ? QChar(u) : QChar(QChar::ReplacementCharacter);
    }
    return QChar(char16_t(c));
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Destinations whose text is not part of the document.
const QStringList &skippedDestinations()
{
    static const QStringList names = {
        QStringLiteral("fonttbl"), QStringLiteral("stylesheet"), QStringLiteral("info"),
        QStringLiteral("pict"),    QStringLiteral("object"),     QStringLiteral("header"),
        QStringLiteral("footer"),  QStringLiteral("headerl"),    QStringLiteral("headerr"),
        QStringLiteral("footerl"), QStringLiteral("footerr"),    QStringLiteral("footnote"),
        QStringLiteral("listtable"), QStringLiteral("listoverridetable"), QStringLiteral("filetbl"),
        QStringLiteral("revtbl"),  QStringLiteral("generator"),
    };
    return names;
}

// What a group inherits from the one around it and loses at its end: run() saves a copy at "{" and
// restores it at "}".
struct GroupState {
    bool bold = false;
    int colour = 0;          // index into the colour table, 0 the default colour
    bool skip = false;       // inside a destination that is not shown
    bool colourTable = false;
    int unicodeSkip = 1;     // characters that stand in for a "\uN"
};

class Parser {
public:
    Parser(const QByteArray &data, QTextDocument *doc) : data_(data), cursor_(doc) {}

    bool run(QString *error)
    {
        if (!data_.startsWith("{\\rtf")) {
            *error = QStringLiteral("not a rich-text document");
            return false;
        }
        int depth = 0;
        bool started = false;
        while (pos_ < data_.size()) {
            const char c = data_[pos_];
            if (c == '{') {
                ++pos_;
                ++depth;
                started = true;
                // Only a copy is saved; state_ itself carries on, so a group nested in a skipped
                // one is skipped too.
                stack_.append(state_);
                // "{\*\name ...}": a destination this reader does not know.
                if (pos_ + 1 < data_.size() && data_[pos_] == '\\' && data_[pos_ + 1] == '*') {
                    pos_ += 2;
                    state_.skip = true;
                }
            } else if (c == '}') {
                ++pos_;
                // Must come before the state is restored: in "{\b x}y" the "x" is still pending
                // here and would otherwise lose its bold.
                flush();
                if (--depth < 0 || stack_.isEmpty()) {
                    *error = QStringLiteral("a group closes that was not opened");
                    return false;
                }
                // Keeps a last colour that lacks its ";". The flag belongs to the closing group,
                // so it is tested before the restore.
                if (state_.colourTable)
                    endColourEntry(true);
                state_ = stack_.takeLast();
                if (depth == 0)
                    break;   // the end of the document; what follows is not read
            } else if (c == '\\') {
                ++pos_;
                controlWord();
            } else if (c == '\r' || c == '\n') {
                ++pos_;   // line ends of the file carry no meaning
            } else {
                ++pos_;
                if (state_.colourTable) {
                    if (c == ';')
                        endColourEntry(false);
                } else {
                    text(fromCp1252(static_cast<unsigned char>(c)));
                }
            }
        }
        flush();
        if (!started || depth != 0) {
            *error = QStringLiteral("a group is not closed");
            return false;
        }
        return true;
    }

private:
    void controlWord()
    {
        if (pos_ >= data_.size())
            return;
        const char c = data_[pos_];
        if (!isLetter(c)) {
            ++pos_;
            switch (c) {
            case '\\': case '{': case '}': text(QChar(char16_t(c))); break;
            case '\'': {
                if (pos_ + 1 < data_.size()) {
                    const int hi = hexValue(data_[pos_]);
                    const int lo = hexValue(data_[pos_ + 1]);
                    // Without two hex digits only the backslash and the quote are consumed, and
                    // what follows is read as ordinary input.
                    if (hi >= 0 && lo >= 0) {
                        pos_ += 2;
                        charFromControl(fromCp1252(static_cast<unsigned char>(hi * 16 + lo)));
                    }
                }
                break;
            }
            case '~': text(QChar(0x00A0)); break;
            case '_': text(QChar(0x2011)); break;
            // A backslash at a line end acts as "\par". With "\r\n" the "\r" makes the paragraph
            // and run() then passes over the "\n", so there is only one.
            case '\r': case '\n': paragraph(); break;
            default: break;   // "\-" and other symbols: nothing to show
            }
            return;
        }
        const int start = pos_;
        while (pos_ < data_.size() && isLetter(data_[pos_]))
            ++pos_;
        const QString word = QString::fromLatin1(data_.mid(start, pos_ - start));
        bool hasNumber = false;
        bool negative = false;
        qint64 number = 0;
        // The minus sign is taken only when a digit follows; in "\b-x" it remains text, and "-x"
        // is shown in bold.
        if (pos_ < data_.size() && data_[pos_] == '-' && pos_ + 1 < data_.size() && isDigit(data_[pos_ + 1])) {
            negative = true;
            ++pos_;
        }
        while (pos_ < data_.size() && isDigit(data_[pos_])) {
            hasNumber = true;
            // Caps the value at nine digits, at most 999999999, so that it fits an int. Further
            // digits are still consumed and do not show up as text.
            if (number < 100000000)
                number = number * 10 + (data_[pos_] - '0');
            ++pos_;
        }
        if (negative)
            number = -number;
        if (pos_ < data_.size() && data_[pos_] == ' ')
            ++pos_;   // the delimiter belongs to the control word
        apply(word, hasNumber, int(number));
    }

    void apply(const QString &word, bool hasNumber, int number)
    {
        // The match is exact and case-sensitive. The skip lasts until the enclosing group closes,
        // since only the restore at "}" takes it back.
        if (skippedDestinations().contains(word)) {
            state_.skip = true;
            return;
        }
        if (word == QLatin1String("colortbl")) {
            // The two flags work together: colourTable sends plain bytes to the entry handling,
            // and skip keeps paragraphs and symbols from reaching the document. A later table
            // replaces an earlier one.
            state_.colourTable = true;
            state_.skip = true;
            colours_.clear();
            entry_ = Entry();
            return;
        }
        if (state_.colourTable) {
            if (word == QLatin1String("red"))
                entry_.r = number, entry_.set = true;
            else if (word == QLatin1String("green"))
                entry_.g = number, entry_.set = true;
            else if (word == QLatin1String("blue"))
                entry_.b = number, entry_.set = true;
            return;
        }
        if (word == QLatin1String("par")) {
            paragraph();
        } else if (word == QLatin1String("line")) {
            text(QChar(QChar::LineSeparator));
        } else if (word == QLatin1String("tab")) {
            text(QLatin1Char('\t'));
        } else if (word == QLatin1String("b")) {
            // "\b" and "\b1" switch bold on, "\b0" switches it off.
            setBold(!hasNumber || number != 0);
        } else if (word == QLatin1String("cf")) {
            setColour(hasNumber ? number : 0);
        } else if (word == QLatin1String("plain")) {
            setBold(false);
            setColour(0);
        } else if (word == QLatin1String("uc")) {
            state_.unicodeSkip = qMax(0, number);
        } else if (word == QLatin1String("u") && hasNumber) {
            // RTF writes the number as a signed 16-bit value, so codes above 32767 arrive
            // negative: -3913 becomes 61623.
            const char16_t u = char16_t(number < 0 ? number + 65536 : number);
            charFromControl(QChar(u));
            skipFallback();
        } else if (word == QLatin1String("emdash")) {
            text(QChar(0x2014));
        } else if (word == QLatin1String("endash")) {
            text(QChar(0x2013));
        } else if (word == QLatin1String("bullet")) {
            text(QChar(0x2022));
        }
        // Any other control word changes nothing this reader shows.
    }

    // The characters after "\uN" that readers without Unicode show instead.
    void skipFallback()
    {
        int n = state_.unicodeSkip;
        while (n > 0 && pos_ < data_.size()) {
            const char c = data_[pos_];
            // Braces are left for run(), which has to see each one to keep depth and the saved
            // states balanced.
            if (c == '{' || c == '}')
                break;
            if (c == '\\') {
                if (pos_ + 3 < data_.size() && data_[pos_ + 1] == '\'') {
                    pos_ += 4;
                } else {
                    break;   // a control word ends the fallback
                }
            } else {
                ++pos_;
            }
            --n;
        }
    }

    void charFromControl(QChar ch)
    {
        if (!state_.colourTable)
            text(ch);
    }

    void text(QChar ch)
    {
        if (state_.skip)
            return;
        pending_.append(ch);
    }

    void setBold(bool on)
    {
        if (state_.bold == on)
            return;
        // The text gathered so far still has the old weight, and format() reads the state at the
        // time of the flush.
        flush();
        state_.bold = on;
    }

    void setColour(int index)
    {
        if (state_.colour == index)
            return;
        flush();
        state_.colour = index;
    }

    QTextCharFormat format() const
    {
        QTextCharFormat f;
        f.setFontWeight(state_.bold ? QFont::Bold : QFont::Normal);
        // Index 0, an index beyond the table and an empty entry set no foreground, so such text
        // takes the default colour of whatever shows the document.
        if (state_.colour > 0 && state_.colour < colours_.size() && colours_[state_.colour].isValid())
            f.setForeground(colours_[state_.colour]);
        return f;
    }

    void flush()
    {
        if (pending_.isEmpty())
            return;
        cursor_.insertText(pending_, format());
        pending_.clear();
    }

    void paragraph()
    {
        if (state_.skip)
            return;
        // Pending text belongs to the paragraph being ended, so it goes in before the new block.
        flush();
        cursor_.insertBlock();
    }

    struct Entry {
        int r = 0, g = 0, b = 0;
        bool set = false;
    };

    // Called for each ";" and once more at the group's end. In "{\colortbl;\red255\green0\blue0;}"
    // the first ";" adds an invalid colour as index 0 and the second adds red as index 1, which
    // "\cf1" selects. At "}" no component is set, so nothing is added.
    void endColourEntry(bool atGroupEnd)
    {
        if (atGroupEnd && !entry_.set)
            return;
        // Components are clamped, so 300 counts as 255; those not given stay 0.
        colours_.append(entry_.set ? QColor(qBound(0, entry_.r, 255), qBound(0, entry_.g, 255), qBound(0, entry_.b, 255))
                                   : QColor());
        entry_ = Entry();
    }

    // Held by reference: the bytes must outlive the parser, as they do in read(), where the parser
    // is a local.
    const QByteArray &data_;
    QTextCursor cursor_;
    int pos_ = 0;
    GroupState state_;
    QList<GroupState> stack_;
    QList<QColor> colours_;   // index 0: the default colour (an empty entry)
    Entry entry_;
    // Characters waiting for one insertion, all of the same weight and colour.
    QString pending_;
};

} // namespace

bool RtfReader::read(const QByteArray &data, QTextDocument *document, QString *error)
{
    document->clear();
    QString why;
    Parser parser(data, document);
    const bool ok = parser.run(&why);
    if (!ok) {
        // The parser writes as it reads, so a failure late in the data has already left text
        // behind.
        document->clear();
        if (error)
            *error = why;
    }
    return ok;
}

} // namespace quorra
