#include "platform/ui/FieldWidths.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLineEdit>

namespace quorra {

namespace {

// QLineEdit's own size hint is room for 17 "x" with its frame and margins; the frame and the
// margins are what stays when that text is taken off.
constexpr int kHintCharacters = 17;
// Longer fields (comments, names) keep the layout's width.
constexpr int kLongestFitted = 40;

int fittedWidth(const QLineEdit *e)
{
    const QFontMetrics fm(e->font());
    const int frame = e->sizeHint().width() - fm.horizontalAdvance(QString(kHintCharacters, u'x'));
    // At least three digits, so that a one-digit field still reads as a field.
    const int characters = qMax(e->maxLength(), 3) + 1;
    return frame + fm.horizontalAdvance(QString(characters, u'0'));
}

// A grid whose columns all take what room is left would push fixed fields away from their
// captions: the room goes to a column of its own after the last, unless the grid already says
// where it goes.
void keepBesideCaptions(QWidget *field)
{
    QWidget *parent = field->parentWidget();
    auto *grid = parent ? qobject_cast<QGridLayout *>(parent->layout()) : nullptr;
    if (!grid || grid->indexOf(field) < 0)
        return;
    for (int c = 0; c < grid->columnCount(); ++c) {
        if (grid->columnStretch(c) > 0)
            return;
    }
    grid->setColumnStretch(grid->columnCount(), 1);
}

} // namespace

void fitFieldWidths(QWidget *root)
{
    const QList<QLineEdit *> fields = root->findChildren<QLineEdit *>();
    for (QLineEdit *e : fields) {
        // The editor inside a list belongs to the list.
        if (qobject_cast<QComboBox *>(e->parentWidget()) || e->maxLength() > kLongestFitted)
            continue;
        const int width = fittedWidth(e);
        if (e->minimumWidth() != width || e->maximumWidth() != width)
            e->setFixedWidth(width);
        keepBesideCaptions(e);
    }
    const QList<QComboBox *> lists = root->findChildren<QComboBox *>();
    for (QComboBox *c : lists) {
        if (c->sizeAdjustPolicy() != QComboBox::AdjustToContents)
            c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        QSizePolicy policy = c->sizePolicy();
        if (policy.horizontalPolicy() != QSizePolicy::Fixed) {
            policy.setHorizontalPolicy(QSizePolicy::Fixed);
            c->setSizePolicy(policy);
        }
        keepBesideCaptions(c);
    }
}

void giveSameWidth(const QList<QAbstractButton *> &buttons)
{
    int widest = 0;
    for (const QAbstractButton *b : buttons)
        widest = qMax(widest, b->sizeHint().width());
    // A least width, so that a longer text given later still fits.
    for (QAbstractButton *b : buttons)
        b->setMinimumWidth(widest);
}

} // namespace quorra
