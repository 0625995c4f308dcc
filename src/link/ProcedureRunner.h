#pragma once
// Long drive procedures and the guards around drive changes.
//
// A procedure ("ST", "AP", "AT", "CP", "CP2", "OF", "FE", "WF", "SH", phasingCommand())
// runs on the drive after one command; its progress shows in the procedure word "PS":
// bits 0-12 busy, bit 15 and above failed.
#include <QString>
#include <QtGlobal>
#include <stdexcept>

namespace quorra {

// Box titles of the procedure runner and the drive-state prompts.
inline const QString kProcedureTitle = QStringLiteral("Velastro  -  Procedure Execution");
inline const QString kDriveStateTitle = QStringLiteral("Velastro");

// Starts a procedure and waits for its end; true when it succeeded. checkEnable: ask for
// ENABLE first (CheckEnableForMotion). initialWaitMs: pause after the command.
// timeoutSeconds: longest wait for the end (a procedure still busy then has failed).
// reportResult: check the outcome and show the success or error box. A failure shows
// errorText (critical) whatever reportResult says; a refusal because a procedure is already
// busy, or because the user cancelled the ENABLE prompt, shows nothing.
bool RunDriveProcedure(const QString &command, const QString &errorText, bool checkEnable,
                       qint32 initialWaitMs, qint32 timeoutSeconds, bool reportResult);

// Prompts that loop until the drive's inputs are in the wanted state: 1 go on, 2 cancelled.
// In offline mode each asks at most once, on the stored "MS" word.
qint16 CheckEnableForMotion();
qint16 CheckEnableRunForMotion();
qint16 CheckInhibitForSetup();
qint16 CheckInhibitBeforeChange();

// True when the motor runs (the caller must not go on); false when it is stopped, not
// connected or offline. With showMessage it says "Drive must first be stopped."
bool DriveMustBeStopped(bool showMessage);

// A run-time error with its number, raised by code whose handler reports it through
// ShowErrorBox.
class RunTimeError : public std::runtime_error {
public:
    explicit RunTimeError(qint32 number, const char *what = "run-time error")
        : std::runtime_error(what), number_(number) {}
    qint32 number() const { return number_; }
private:
    qint32 number_;
};

// Number of the error being handled. Inside a catch block: a RunTimeError's own number,
// DriveRunningError::Number, 51 (internal error) for any other exception. Outside: 0.
qint32 CurrentErrorNumber();

// The error box of last resort: "Error #", the number (a blank before one that is not
// negative), " : " and the text; title "Error", OK. Without a number it takes the current
// error's (call it from the catch block).
void ShowErrorBox(const QString &text, qint32 errorNumber);
void ShowErrorBox(const QString &text);

} // namespace quorra
