#pragma once
// The sequence report: every defined sequence of the display, one labelled line per value, as
// a list of items (each item ends its line) for the printer or the text file. No widgets.
#include "sequences/SequenceDisplay.h"

#include <QDateTime>
#include <QLocale>
#include <QStringList>

#include <functional>

namespace quorra {

enum class SequenceReportOutput { Printer, File };

// The local date and time the report's heading shows (replaceable so that a test fixes it).
using SequenceReportClock = std::function<QDateTime()>;
void setSequenceReportClock(SequenceReportClock clock);   // nullptr: the system's local time
QDateTime sequenceReportNow();

// The date and time of the heading: the locale's short date and its short time with seconds.
QString sequenceReportDateText(const QDateTime &when, const QLocale &locale);

// A display cell in a report line: a text as it stands, a number in its shortest form with
// the locale's decimal separator and no group separator, an empty cell nothing.
QString sequenceReportValueText(const SequenceCell &cell, const QLocale &locale);

// The items: the heading (two lines), the separator (two empty lines), then for each of the
// 128 sequences whose column 1 holds a movement "Sequence number n", the lines of its
// movement type and a separator. The locale is the system's unless the program set another.
QStringList SequenceReportItems(const SequenceDisplay &display, SequenceReportOutput output, const QDateTime &when,
                                const QLocale &locale = QLocale());

} // namespace quorra
