/*
 * Builds the text of the sequence report, for the printer or a file, as a list of strings.
 * SequenceReportItems walks the display, picks a list of line forms by the movement text of each
 * defined sequence, and fills every form from that sequence's cells. Numbers and dates follow the
 * given locale. The time is passed in by the caller; the replaceable clock behind
 * sequenceReportNow is the only changeable state here and is not read while the items are built.
 */
#include "sequences/SequenceReport.h"

#include "platform/ProgramVersion.h"

#include <QList>

namespace quorra {

namespace {

SequenceReportClock reportClock;

const QString kSeparator = QStringLiteral("\r\n");

// What a line shows after its label and tabs: a display column, or one of three built values.
enum Special { NegativeText = -1, HomeControlText = -2, StartWithStopText = -3 };

// One line of a report block: label, tabs printed, tabs in the file, value.
struct Line {
    const char *label;
    int tabsPrinted;
    int tabsInFile;
    // Specials are negative so that they cannot collide with a column number. A new one needs its
    // own case in SequenceReportItems, as the default case would use it as a column and index
    // outside the display.
    int value;   // display column 1-14, or a Special
};

// Several forms read the same column under different labels, because its meaning depends on the
// movement: ColPosition is a position, a home offset, a torque or a distance.
const Line Movement{"Movement type :", 2, 2, ColMove};
const Line Position{"Position :", 3, 3, ColPosition};
const Line PositionOffset{"Position offset :", 3, 2, ColPosition};
const Line Torque{"Torque % :", 2, 2, ColPosition};
const Line Distance{"Distance :", 2, 2, ColPosition};
const Line Speed{"Speed (rpm):", 3, 2, ColSpeed};
const Line Ratio{"Ratio (%):", 3, 2, ColSpeed};
const Line Direction{"Direction:", 3, 2, NegativeText};
const Line Acceleration{"Acceleration (ms):", 2, 2, ColAccel};
const Line Deceleration{"Deceleration (ms):", 2, 2, ColDecel};
const Line Delay{"Delay (ms):", 3, 2, ColTime};
const Line TimeOut{"Time out (s):", 3, 2, ColTime};
const Line Run{"Run (ms):", 3, 2, ColTime};
const Line Output{"Output 87654321:", 2, 2, ColOutputs};
const Line OutputTrigger{"Output trigger:", 3, 2, ColTrigger};
const Line HomeControl{"Home Control:", 3, 2, HomeControlText};
const Line Next{"Next sequence:", 3, 2, ColNext};
const Line Counter{"Counter:", 3, 3, ColCounter};
const Line Jump{"Jump:", 3, 3, ColCounterLink};
const Line OutputPosition{"Output position:", 2, 2, ColOutputPos};
const Line StartCondition{"Start condition:", 3, 2, ColStartCond};
const Line ShortStartCondition{"Start condition:", 2, 2, ColStartCond};
const Line StartConditionWithStop{"Start condition:", 3, 2, StartWithStopText};

using Lines = QList<const Line *>;

// The lines of a movement (the text of display column 1); none for a text that names no
// movement.
Lines linesOf(const QString &movement)
{
    // The lists hold pointers to the constants above, and their order is the order of the lines in
    // the report.
    static const Lines positioning = {&Movement, &Position, &Speed, &Acceleration, &Deceleration, &Delay, &Output,
                                      &OutputTrigger, &Next, &Counter, &Jump, &OutputPosition, &StartCondition};
    static const Lines home = {&Movement, &PositionOffset, &Speed, &Acceleration, &Deceleration, &TimeOut, &Output,
                               &HomeControl, &Next, &StartCondition};
    static const Lines speed = {&Movement, &Speed, &Acceleration, &Deceleration, &Run, &Output, &OutputTrigger, &Next,
                                &Counter, &Jump, &StartConditionWithStop};
    static const Lines torque = {&Movement, &Torque, &Speed, &Acceleration, &Deceleration, &Run, &Output,
                                 &OutputTrigger, &Next, &Counter, &Jump, &ShortStartCondition,
                                 &StartConditionWithStop};
    static const Lines gearing = {&Movement, &Distance, &Ratio, &Acceleration, &Deceleration, &Run, &Output,
                                  &OutputTrigger, &Next, &Counter, &Jump, &ShortStartCondition,
                                  &StartConditionWithStop};
    // Same as gearing, with the Direction line added after the ratio.
    static const Lines reverseGearing = {&Movement, &Distance, &Ratio, &Direction, &Acceleration, &Deceleration,
                                         &Run, &Output, &OutputTrigger, &Next, &Counter, &Jump,
                                         &ShortStartCondition, &StartConditionWithStop};
    // The match is on the exact display text, so a movement renamed in the display must be renamed
    // here too, or its block loses all its lines.
    if (movement == QLatin1String("Absol.") || movement == QLatin1String("Relat."))
        return positioning;
    if (movement == QLatin1String("Home"))
        return home;
    if (movement == QLatin1String("Speed"))
        return speed;
    if (movement == QLatin1String("Torque"))
        return torque;
    if (movement == QLatin1String("Gear."))
        return gearing;
    if (movement == QLatin1String("Gear.(R)"))
        return reverseGearing;
    return {};
}

// "Dir: + Switch: Y Zero: N Home: Y Reset: N" from the five characters of the home flags.
QString homeControlText(const QString &flags)
{
    static const char *const names[] = {"Dir: ", " Switch: ", " Zero: ", " Home: ", " Reset: "};
    QString text;
    // Flags "+YNYN" give the text shown above. mid returns an empty string past the end, so a
    // shorter text leaves the remaining labels without a value.
    for (int k = 0; k < 5; ++k)
        text += QLatin1String(names[k]) + flags.mid(k, 1);
    return text;
}

} // namespace

void setSequenceReportClock(SequenceReportClock clock) { reportClock = std::move(clock); }

// With no clock set, or after an empty one is set, the system time is used.
QDateTime sequenceReportNow() { return reportClock ? reportClock() : QDateTime::currentDateTime(); }

QString sequenceReportDateText(const QDateTime &when, const QLocale &locale)
{
    QString timeFormat = locale.timeFormat(QLocale::ShortFormat);
    // The short format of many locales has no seconds, so they are added after the last minute
    // letter, which keeps an AM/PM mark at the end: "h:mm AP" becomes "h:mm:ss AP". A format
    // without minutes is replaced as a whole.
    if (!timeFormat.contains(QLatin1Char('s'))) {
        const qsizetype minutes = timeFormat.lastIndexOf(QLatin1Char('m'));
        if (minutes >= 0)
            timeFormat.insert(minutes + 1, QStringLiteral(":ss"));
        else
            timeFormat = QStringLiteral("HH:mm:ss");
    }
    return locale.toString(when.date(), QLocale::ShortFormat) + QLatin1Char(' ')
        + locale.toString(when.time(), timeFormat);
}

QString sequenceReportValueText(const SequenceCell &cell, const QLocale &locale)
{
    QString text = cell.toText();
    // Restricted to numeric cells because movement texts contain dots too: with a decimal comma
    // "Absol." would become "Absol," and linesOf would no longer recognise it.
    if (cell.isNumeric())
        text.replace(QLatin1Char('.'), locale.decimalPoint());
    return text;
}

QStringList SequenceReportItems(const SequenceDisplay &display, SequenceReportOutput output, const QDateTime &when,
                                const QLocale &locale)
{
    const bool printed = output == SequenceReportOutput::Printer;
    QStringList items;
    // This single item holds two lines, the title with the date and then the program version.
    items << (printed ? QStringLiteral("Tormeda Sequences Report printed on ")
                      : QStringLiteral("Tormeda Sequences Report File created on "))
                 + sequenceReportDateText(when, locale) + QStringLiteral("\r\nTormeda Version ") + programVersion();
    items << kSeparator;

    for (int n = 0; n < kSequenceSlots; ++n) {
        // Undefined sequences are left out without renumbering: if only 0 and 5 are defined, the
        // headings read 0 and 5.
        if (display.cell(ColMove, n).isUndefinedMove())
            continue;
        auto value = [&](int column) { return sequenceReportValueText(display.cell(column, n), locale); };
        items << QStringLiteral("Sequence number ") + QString::number(n);
        // A movement text that linesOf does not know still gets its heading and the closing
        // separator, with nothing between them.
        for (const Line *line : linesOf(value(ColMove))) {
            const Line &form = *line;
            // The label is the same for both outputs and only the tab count differs: "Speed
            // (rpm):" is followed by three tabs when printed and two in a file.
            QString text = QLatin1String(form.label) + QString(printed ? form.tabsPrinted : form.tabsInFile, u'\t');
            switch (form.value) {
            case NegativeText:
                text += QStringLiteral("Negative");
                break;
            case HomeControlText:
                // For a home move the trigger column carries the five home flags, which is why the
                // home list has this line instead of an output trigger.
                text += homeControlText(value(ColTrigger));
                break;
            case StartWithStopText:
                // Two columns share one line here, the stop value following the start condition
                // after a tab.
                text += value(ColStartCond) + QStringLiteral("\tStop: ") + value(ColStop);
                break;
            default:
                text += value(form.value);
                break;
            }
            items << text;
        }
        items << kSeparator;
    }
    return items;
}

} // namespace quorra
