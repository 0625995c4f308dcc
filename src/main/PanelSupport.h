#pragma once
// What the PC control panels (speed mode and positioner) share: option-button helpers, the
// status-word bits both read, the phasing procedure and the brake release.
#include <QObject>
#include <QPushButton>
#include <QRadioButton>
#include <QString>

namespace quorra {

// "SS": the power stage is on.
constexpr qint32 kPowerStage = 0x0080;
// "LO": the motor is phased.
constexpr qint16 kPhasingDone = 0x0004;

extern const QString kPhasingTitle;
extern const QString kSecurityTitle;
extern const QString kPhasingNotOk;
extern const QString kBrakeQuestion;
extern const QString kBrakeFaulty;

// Unselects an option button (an exclusive button cannot be unchecked on its own).
void uncheck(QRadioButton *b);

// The option button's handler runs when it becomes selected, by a click or from code.
template <class F>
void onSelected(QRadioButton *b, QObject *context, F handler)
{
    QObject::connect(b, &QRadioButton::toggled, context, [handler](bool on) {
        if (on)
            handler();
    });
}

// Reads "LO"; true when the motor is phased.
bool motorPhased();

// The panel's phasing button, for a drive whose "CA" (read here) asks for phasing: shown,
// and disabled when the motor is phased already.
void showPhasingButton(QPushButton *button);

// The phasing button's click: the faulty-drive refusal, the operator's two confirmations,
// the enable check and the procedure; the button is disabled once the motor is phased.
void runPhasingProcedure(QPushButton *button);

// Releases the brake ("BK" 0) after the vertical-load question, unless the caption already
// says it is released or the drive is faulty (which is said).
void releaseBrake(const QString &caption);

} // namespace quorra
