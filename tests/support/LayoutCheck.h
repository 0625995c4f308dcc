#pragma once
// What a user sees cut, squeezed or overlapping in a window, found on the widgets as they are
// laid out (offscreen, at the window's present size):
// - a visible widget smaller than its minimum size hint;
// - two visible sibling widgets that overlap;
// - a visible widget that reaches outside its parent (cut off), except the contents of
//   scrolled areas (an MDI area, a scroll area), which the scroll bars reach;
// - the text of a visible label, button, check box, option button or group-box title wider
//   than the room it has (multi-line texts line by line), and a tab outside its tab bar;
// - a single-line field stretched far beyond what it can hold: a text field more than three
//   times as wide as its longest allowed text (its maximum length in digits), a list more
//   than three times as wide as its longest entry.
// layoutFaults() answers one line per fault, naming the widget by its object name and path;
// an empty list is a window that shows all of its content.
//
// Widgets of Qt's own making (object names beginning "qt_") are walked into but not judged
// themselves, and children of a window-type widget (a dialog, a menu) are left to it.
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTextDocument>
#include <QWidget>

namespace quorra::test {

namespace layoutcheck_detail {

inline QString nameOf(const QWidget *w)
{
    QStringList path;
    for (const QWidget *p = w; p; p = p->parentWidget()) {
        QString n = p->objectName();
        if (n.isEmpty())
            n = QString::fromLatin1(p->metaObject()->className());
        path.prepend(n);
        if (p->isWindow())
            break;
    }
    return path.join(u'/');
}

// Widgets of Qt's own making, and the parts of a scrolling widget (its viewport, scroll bars
// and headers), which that widget places itself.
inline bool ownedByQt(const QWidget *w)
{
    return w->objectName().startsWith(QLatin1String("qt_"))
           || qobject_cast<const QAbstractScrollArea *>(w->parentWidget())
           || qobject_cast<const QTabBar *>(w->parentWidget());
}

// A widget drawn behind other controls by design (a highlight bar, a rule under headings),
// marked with the property "backdrop": it may lie under its siblings.
inline bool isBackdrop(const QWidget *w) { return w->property("backdrop").toBool(); }

// The widget scrolls its children (they may lie outside it): a scroll area's viewport.
inline bool scrollsChildren(const QWidget *w)
{
    const QWidget *p = w->parentWidget();
    const auto *area = qobject_cast<const QAbstractScrollArea *>(p);
    return area && area->viewport() == w;
}

inline QStringList textLines(const QString &text)
{
    QString t = text;
    t.remove(u'\r');
    return t.split(u'\n');
}

// The widest line of `text` in `fm`, mnemonics ("&") not counted.
inline int widestLine(const QFontMetrics &fm, const QString &text, bool mnemonics)
{
    int widest = 0;
    for (QString line : textLines(text)) {
        if (mnemonics) {
            line.replace(QLatin1String("&&"), QLatin1String("\x01"));
            line.remove(u'&');
            line.replace(u'\x01', u'&');
        }
        widest = qMax(widest, fm.horizontalAdvance(line));
    }
    return widest;
}

inline void checkLabel(const QLabel *l, QStringList &faults)
{
    if (l->text().isEmpty() || !l->pixmap().isNull())
        return;
    if (l->wordWrap()) {
        // A wrapped text takes the lines it needs at the label's width.
        const int need = l->heightForWidth(l->width());
        if (need > l->height())
            faults << QStringLiteral("%1: wrapped text \"%2\" needs %3 px in height, has %4")
                          .arg(nameOf(l), l->text())
                          .arg(need)
                          .arg(l->height());
        return;
    }
    QString text = l->text();
    const bool rich = l->textFormat() == Qt::RichText
                      || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    if (rich) {
        QTextDocument doc;
        doc.setDefaultFont(l->font());
        doc.setHtml(text);
        text = doc.toPlainText();
    }
    const QFontMetrics fm(l->font());
    int room = l->contentsRect().width() - 2 * l->margin();
    int indent = l->indent();
    if (indent < 0 && l->frameWidth() > 0)
        indent = fm.horizontalAdvance(u'x') / 2;
    if (indent > 0 && (l->alignment() & (Qt::AlignLeft | Qt::AlignRight)))
        room -= indent;
    const int need = widestLine(fm, text, false);
    if (need > room)
        faults << QStringLiteral("%1: text \"%2\" needs %3 px, has %4").arg(nameOf(l), l->text()).arg(need).arg(room);
    const int lines = int(textLines(text).size());
    const int height = lines * fm.lineSpacing() - fm.leading();
    if (height > l->contentsRect().height() - 2 * l->margin())
        faults << QStringLiteral("%1: %2 line(s) need %3 px in height, has %4")
                      .arg(nameOf(l))
                      .arg(lines)
                      .arg(height)
                      .arg(l->contentsRect().height());
}

inline void checkButton(const QAbstractButton *b, QStringList &faults)
{
    if (b->text().isEmpty())
        return;
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    opt.icon = b->icon();
    opt.iconSize = b->iconSize();
    QStyle::SubElement element;
    if (qobject_cast<const QCheckBox *>(b))
        element = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton *>(b))
        element = QStyle::SE_RadioButtonContents;
    else if (qobject_cast<const QPushButton *>(b))
        element = QStyle::SE_PushButtonContents;
    else
        return;
    const QRect contents = b->style()->subElementRect(element, &opt, b);
    int room = contents.width();
    if (!b->icon().isNull())
        room -= b->iconSize().width() + 4;
    const int need = widestLine(b->fontMetrics(), b->text(), true);
    if (need > room)
        faults << QStringLiteral("%1: text \"%2\" needs %3 px, has %4").arg(nameOf(b), b->text()).arg(need).arg(room);
}

inline void checkGroupBoxTitle(const QGroupBox *g, QStringList &faults)
{
    if (g->title().isEmpty())
        return;
    const int need = widestLine(g->fontMetrics(), g->title(), true);
    // The title begins a little in from the frame's edge and must end inside it.
    QStyleOptionGroupBox opt;
    opt.initFrom(g);
    opt.text = g->title();
    opt.lineWidth = 1;
    opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (g->isCheckable())
        opt.subControls |= QStyle::SC_GroupBoxCheckBox;
    opt.textAlignment = g->alignment();
    const QRect label = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
    const int room = g->width() - qMax(0, label.left());
    if (need > room)
        faults << QStringLiteral("%1: title \"%2\" needs %3 px, has %4").arg(nameOf(g), g->title()).arg(need).arg(room);
}

// How far a single-line field may be wider than its longest value before it reads as stretched.
constexpr int kStretchFactor = 3;

// True when a layout places the widget (a widget placed by hand keeps its designed width).
inline bool laidOut(const QLayout *layout, const QWidget *w)
{
    if (!layout)
        return false;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget() == w || laidOut(item->layout(), w))
            return true;
    }
    return false;
}

inline void checkFieldWidth(const QLineEdit *e, QStringList &faults)
{
    // Without a maximum length the longest value is not known.
    if (e->maxLength() >= 32767)
        return;
    const QFontMetrics fm(e->font());
    const int need = fm.horizontalAdvance(QString(qMax(e->maxLength(), 2), u'0'));
    const int room = e->contentsRect().width() - e->textMargins().left() - e->textMargins().right();
    if (room > kStretchFactor * need)
        faults << QStringLiteral("%1: field for %2 characters is %3 px wide, its longest value needs %4")
                      .arg(nameOf(e))
                      .arg(e->maxLength())
                      .arg(room)
                      .arg(need);
}

inline void checkListWidth(const QComboBox *c, QStringList &faults)
{
    const QFontMetrics fm(c->font());
    int need = 0;
    for (int i = 0; i < c->count(); ++i)
        need = qMax(need, fm.horizontalAdvance(c->itemText(i)));
    if (c->isEditable())
        need = qMax(need, fm.horizontalAdvance(c->currentText()));
    // An empty list shows nothing to measure.
    if (need == 0)
        return;
    QStyleOptionComboBox opt;
    opt.initFrom(c);
    opt.editable = c->isEditable();
    const QRect text = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
    const int arrow = c->width() - text.width();
    if (c->width() - arrow > kStretchFactor * need)
        faults << QStringLiteral("%1: list is %2 px wide, its longest entry needs %3")
                      .arg(nameOf(c))
                      .arg(c->width() - arrow)
                      .arg(need);
}

inline void checkTabs(const QTabBar *bar, QStringList &faults)
{
    for (int i = 0; i < bar->count(); ++i) {
        if (!bar->isTabVisible(i))
            continue;
        if (!bar->rect().contains(bar->tabRect(i)))
            faults << QStringLiteral("%1: tab \"%2\" outside the tab bar").arg(nameOf(bar), bar->tabText(i));
    }
}

// The smallest size a layout gives the widget: its minimum size where one was set, else its
// minimum size hint (none in a direction whose policy ignores the hint).
inline QSize layoutMinimum(const QWidget *w)
{
    const QSize hint = w->minimumSizeHint();
    const QSizePolicy policy = w->sizePolicy();
    QSize m(0, 0);
    if (w->minimumWidth() > 0)
        m.setWidth(w->minimumWidth());
    else if (hint.width() > 0 && policy.horizontalPolicy() != QSizePolicy::Ignored
             && (policy.horizontalPolicy() & QSizePolicy::ShrinkFlag))
        m.setWidth(hint.width());
    else if (hint.width() > 0 && policy.horizontalPolicy() != QSizePolicy::Ignored)
        m.setWidth(qMax(hint.width(), w->sizeHint().width()));
    if (w->minimumHeight() > 0)
        m.setHeight(w->minimumHeight());
    else if (hint.height() > 0 && policy.verticalPolicy() != QSizePolicy::Ignored
             && (policy.verticalPolicy() & QSizePolicy::ShrinkFlag))
        m.setHeight(hint.height());
    else if (hint.height() > 0 && policy.verticalPolicy() != QSizePolicy::Ignored)
        m.setHeight(qMax(hint.height(), w->sizeHint().height()));
    return m;
}

inline void checkWidget(const QWidget *w, QStringList &faults)
{
    const QSize hint = layoutMinimum(w);
    {
        if (w->width() < hint.width() || w->height() < hint.height())
            faults << QStringLiteral("%1: %2x%3 below its minimum %4x%5")
                          .arg(nameOf(w))
                          .arg(w->width())
                          .arg(w->height())
                          .arg(hint.width())
                          .arg(hint.height());
    }
    if (const auto *l = qobject_cast<const QLabel *>(w))
        checkLabel(l, faults);
    else if (const auto *b = qobject_cast<const QAbstractButton *>(w))
        checkButton(b, faults);
    else if (const auto *g = qobject_cast<const QGroupBox *>(w))
        checkGroupBoxTitle(g, faults);
    else if (const auto *e = qobject_cast<const QLineEdit *>(w); e && laidOut(w->parentWidget()->layout(), w))
        checkFieldWidth(e, faults);
    else if (const auto *c = qobject_cast<const QComboBox *>(w); c && laidOut(w->parentWidget()->layout(), w))
        checkListWidth(c, faults);
    if (const auto *bar = qobject_cast<const QTabBar *>(w))
        checkTabs(bar, faults);
}

inline void walk(const QWidget *parent, QStringList &faults)
{
    QList<const QWidget *> shown;
    for (QObject *o : parent->children()) {
        auto *w = qobject_cast<QWidget *>(o);
        if (!w || w->isWindow() || !w->isVisible())
            continue;
        shown << w;
    }
    const bool scrolled = scrollsChildren(parent);
    for (int i = 0; i < shown.size(); ++i) {
        const QWidget *w = shown[i];
        if (!ownedByQt(w)) {
            checkWidget(w, faults);
            if (!scrolled && !parent->rect().contains(w->geometry()))
                faults << QStringLiteral("%1: reaches outside %2").arg(nameOf(w), nameOf(parent));
            // The sub-windows of an MDI area lie over each other by design.
            if (!scrolled) {
                for (int j = i + 1; j < shown.size(); ++j) {
                    const QWidget *v = shown[j];
                    if (!ownedByQt(v) && !isBackdrop(w) && !isBackdrop(v) && w->geometry().intersects(v->geometry()))
                        faults << QStringLiteral("%1 overlaps %2").arg(nameOf(w), nameOf(v));
                }
            }
        }
        walk(w, faults);
    }
}

} // namespace layoutcheck_detail

// The faults of `window` and of every visible widget in it, as the user sees it now.
inline QStringList layoutFaults(const QWidget *window)
{
    QStringList faults;
    if (!window->isVisible()) {
        faults << QStringLiteral("%1: not shown").arg(layoutcheck_detail::nameOf(window));
        return faults;
    }
    layoutcheck_detail::checkWidget(window, faults);
    layoutcheck_detail::walk(window, faults);
    return faults;
}

} // namespace quorra::test
