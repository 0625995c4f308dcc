#pragma once
// Single-line fields as wide as what they hold, not as wide as the page: a field for a six-digit
// number stays a field for a six-digit number when its window grows.
#include <QList>

class QAbstractButton;
class QWidget;

namespace quorra {

// Every text field in `root` that has a maximum length takes the width of its longest value
// (that many digits, and one more for the caret) and keeps it; every list takes the width of
// its longest entry and follows its entries as they change. Fields without a maximum length
// keep the width their layout gives them. Safe to run again (a window runs it each time it is
// shown, so that a maximum length set in its load counts).
void fitFieldWidths(QWidget *root);

// The buttons take one width, the widest one's, so that a row or a column of them lines up
// (a button whose text grows later grows with it).
void giveSameWidth(const QList<QAbstractButton *> &buttons);

} // namespace quorra
