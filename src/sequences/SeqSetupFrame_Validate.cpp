// Ok of the edit panel: the checks of the fields the movement type uses, each failure in a box
// of its own, then the store into the display columns, the encode and the refresh.
#include "sequences/SeqSetupFrame.h"

#include "link/DriveState.h"
#include "link/NumericChecks.h"
#include "platform/MessageBox.h"
#include "platform/Numbers.h"

#include <QLabel>
#include <QLocale>

#include <cmath>
#include <optional>

namespace quorra {

namespace {

QString withoutBlanks(const QString &text)
{
    QString t = text;
    t.remove(QLatin1Char(' '));
    return t;
}

// A bound of a position message: the position text with the system's decimal separator.
QString boundText(double value)
{
    QString t = generalNumberText(value);
    t.replace(QLatin1Char('.'), QLocale::system().decimalPoint());
    return t;
}

SequenceCell numberOf(const QString &text) { return SequenceCell::number(leadingNumber(withoutBlanks(text))); }
SequenceCell optionalNumberOf(const QString &text)
{
    return text.isEmpty() ? SequenceCell::text(QString()) : numberOf(text);
}

} // namespace

void SeqSetupFrame::Cmd_Validate_Click()
{
    State &st = state();
    const DriveState &s = drive();
    const int n = VS_SeqNumber->value();
    const QString type = Cb_MovType->currentIndex() < 0 ? QString() : Cb_MovType->currentText();
    const bool home = type == QLatin1String("Home"), speed = type == QLatin1String("Speed"),
               torque = type == QLatin1String("Torque"), absolute = type == QLatin1String("Absolute"),
               relative = type == QLatin1String("Relative"), gearing = type == QLatin1String("Gearing");
    if (!(home || speed || torque || absolute || relative || gearing))
        return;   // no movement type: nothing checked, nothing stored

    bool failed = false;
    auto check = [&](QLineEdit *field, std::optional<double> minimum, std::optional<double> maximum,
                     const QString &message) {
        if (!IsNumberInRange(withoutBlanks(field->text()), minimum, maximum)) {
            MsgBox(message, MsgButtons::Ok, MsgIcon::Critical);
            failed = true;
        }
    };
    const double p = 2147483647.0 / std::pow(10.0, st.PositionDecimals);
    const QString bounds = boundText(-p) + QStringLiteral("and ") + boundText(p);
    const QString counterMessage = QStringLiteral("Counter value is not correct. It must be between 0 and 32767.");
    const QString linkMessage =
        QStringLiteral("Counter link value is not correct. It must be an integer between 0 and 127.");
    auto checkCounters = [&] {
        if (!Txt_Counter->text().isEmpty())
            check(Txt_Counter, 0, 32767, counterMessage);
        if (!Txt_CounterLnk->text().isEmpty()) {
            // The whole-number test of an absolute or relative move looks at the text as typed.
            const QString whole = absolute || relative ? Txt_CounterLnk->text() : withoutBlanks(Txt_CounterLnk->text());
            if (!IsNumberInRange(withoutBlanks(Txt_CounterLnk->text()), 0, 127) || !IsIntegerNumber(whole)) {
                MsgBox(linkMessage, MsgButtons::Ok, MsgIcon::Critical);
                failed = true;
            }
        }
    };
    const QString delay16383 = QStringLiteral("Delay value is not correct. It must be between 0 and 16383.");

    if (home) {
        check(Txt_Position, -p, p, QStringLiteral("Position value is not correct. It must be between ") + bounds);
        check(Txt_Delay, 0, 16000, QStringLiteral("Time out value is not correct. It must be between 0 and 16000."));
    } else if (speed) {
        checkCounters();
        check(Txt_RunTime, 0, 16383,
              QStringLiteral("Running time value is not correct. It must be between 0 and 16383."));
    } else if (torque) {
        check(Txt_TorqueSet, 0, 100,
              QStringLiteral("Torque setpoint value is not correct. It must be between 0 and 100."));
        checkCounters();
        check(Txt_Delay, 0, 16383, delay16383);
    } else if (absolute || relative) {
        check(Txt_Position, -p, p, QStringLiteral("Position value is not correct. It must be between ") + bounds);
        checkCounters();
        check(Txt_Delay, 0, 16000, QStringLiteral("Delay value is not correct. It must be between 0 and 16000."));
        if (Cb_OutputTrig->currentText() == QLatin1String("Pos"))
            check(Txt_OutputPos, -p, p,
                  QStringLiteral("Output position value is not correct. It must be between ") + boundText(-p) +
                      QStringLiteral(" and ") + boundText(p));
    } else {
        check(Txt_Position, -p, p, QStringLiteral("Distance value is not correct. It must be between ") + bounds);
        check(Txt_Speed, 0, 100, QStringLiteral("Ratio value is not correct. It must be between 0 and 100."));
        checkCounters();
        check(Txt_Delay, 0, 16383, delay16383);
    }
    if (!gearing) {
        const QString message =
            QStringLiteral("Speed value is not correct. It must be between - motor max. speed and + motor max. speed");
        if (s.DriveConnected)
            check(Txt_Speed, -s.MaxSpeedRpm, s.MaxSpeedRpm,
                  message + QStringLiteral(" (") + QString::number(s.MaxSpeedRpm) + QStringLiteral(" rpm)"));
        else
            check(Txt_Speed, -20000, 20000, message);
    }
    check(Txt_Accel, 1, 16000, QStringLiteral("Acceleration value is not correct. It must be between 1 and 16000"));
    check(Txt_Decel, 0, 16000, QStringLiteral("Deceleration value is not correct. It must be between 0 and 16000"));
    if (!Txt_NextSeq->text().isEmpty())
        check(Txt_NextSeq, 0, 127, QStringLiteral("Next sequence value is not correct. It must be between 0 and 127."));
    if (failed)
        return;

    SequenceDisplay &d = st.SequenceDisplay;
    auto set = [&](int column, const SequenceCell &cell) { d.cell(column, n) = cell; };
    const QString trigger = Cb_OutputTrig->currentText();
    const QString empty;
    QString move;
    if (home)
        move = QStringLiteral("Home");
    else if (speed)
        move = QStringLiteral("Speed");
    else if (torque)
        move = QStringLiteral("Torque");
    else if (absolute)
        move = QStringLiteral("Absol.");
    else if (relative)
        move = QStringLiteral("Relat.");
    else
        move = !Chk_ReverseGearing->isHidden() && Chk_ReverseGearing->isChecked() ? QStringLiteral("Gear.(R)")
                                                                                    : QStringLiteral("Gear.");
    set(ColMove, SequenceCell::text(move));
    set(ColPosition, speed ? SequenceCell::text(empty) : numberOf(torque ? Txt_TorqueSet->text() : Txt_Position->text()));
    set(ColTime, numberOf(speed ? Txt_RunTime->text() : Txt_Delay->text()));
    if (home) {
        QString flags = Cb_HomeDir->currentText();
        for (QComboBox *list : {Cb_Switch, Cb_Zero, Cb_Home, Cb_Reset})
            flags += list->currentText() == QLatin1String("Yes") ? u'Y' : u'N';
        set(ColTrigger, SequenceCell::text(flags));
        set(ColCounter, SequenceCell::text(empty));
        set(ColCounterLink, SequenceCell::text(empty));
    } else {
        set(ColTrigger, SequenceCell::text(trigger));
        set(ColCounter, optionalNumberOf(Txt_Counter->text()));
        set(ColCounterLink, optionalNumberOf(Txt_CounterLnk->text()));
    }
    if (absolute || relative)
        set(ColOutputPos, trigger == QLatin1String("Pos") ? numberOf(Txt_OutputPos->text())
                                                          : SequenceCell::text(QStringLiteral("0")));
    else
        set(ColOutputPos, SequenceCell::text(empty));
    if (speed || torque || gearing)
        set(ColStop, SequenceCell::text(Chk_Stop->isChecked() ? QStringLiteral("Y") : QStringLiteral("N")));
    else
        set(ColStop, SequenceCell::text(empty));
    set(ColSpeed, numberOf(Txt_Speed->text()));
    set(ColAccel, numberOf(Txt_Accel->text()));
    set(ColDecel, numberOf(Txt_Decel->text()));
    QString outputs, start;
    for (int i = 0; i < 8; ++i) {
        outputs += Lbl_OutputVal[i]->text();
        start += Lbl_StartCondVal[i]->text();
    }
    set(ColOutputs, SequenceCell::text(outputs));
    set(ColNext, optionalNumberOf(Txt_NextSeq->text()));
    set(ColStartCond, SequenceCell::text(start));

    EncodeSequenceTable(false);
    RefreshSequenceGrid();
}

} // namespace quorra
