#pragma once
// The drive command layer: the only code that writes to or reads from the serial port while
// a drive is connected. One transaction sends one command of the drive's ASCII language and
// gathers the reply up to the ">" prompt.
#include <QString>
#include <stdexcept>

namespace quorra {

// Raised by the "if stopped" senders when the motor runs and RaiseErrorIfRunning is set.
class DriveRunningError : public std::runtime_error {
public:
    static constexpr qint32 Number = -2147220990; // 0x80040202
    DriveRunningError() : std::runtime_error("drive running") {}
};

// The one transaction. True means no communication error was declared.
bool SendDriveCommand(const QString &mnemonic, const QString &argument = QString(), QString *reply = nullptr);

// The value as hexadecimal digits at its own width (a 16-bit -1 is "FFFF", a 32-bit -1
// "FFFFFFFF"); a floating value is rounded half to even to a 32-bit integer first.
bool SendDriveCommandHex(const QString &mnemonic, qint8 value, QString *reply = nullptr);
bool SendDriveCommandHex(const QString &mnemonic, quint8 value, QString *reply = nullptr);
bool SendDriveCommandHex(const QString &mnemonic, qint16 value, QString *reply = nullptr);
bool SendDriveCommandHex(const QString &mnemonic, quint16 value, QString *reply = nullptr);
bool SendDriveCommandHex(const QString &mnemonic, qint32 value, QString *reply = nullptr);
bool SendDriveCommandHex(const QString &mnemonic, quint32 value, QString *reply = nullptr);
bool SendDriveCommandHex(const QString &mnemonic, double value, QString *reply = nullptr);
bool SendDriveCommandHex(const QString &mnemonic, float value, QString *reply = nullptr);
// A plain 64-bit or other integer type would pick an arbitrary width: refuse it.
template <typename T> bool SendDriveCommandHex(const QString &, T, QString * = nullptr) = delete;

// As above, but nothing is sent while the motor runs (DriveMustBeStopped shows its message):
// the result is false, or DriveRunningError is raised when RaiseErrorIfRunning is set.
bool SendDriveCommandIfStopped(const QString &mnemonic, const QString &argument = QString(),
                               QString *reply = nullptr);
bool SendDriveCommandHexIfStopped(const QString &mnemonic, qint16 value, QString *reply = nullptr);
bool SendDriveCommandHexIfStopped(const QString &mnemonic, qint32 value, QString *reply = nullptr);
bool SendDriveCommandHexIfStopped(const QString &mnemonic, double value, QString *reply = nullptr);
template <typename T> bool SendDriveCommandHexIfStopped(const QString &, T, QString * = nullptr) = delete;

// Sends the bare mnemonic and parses the reply's value into the cell; sets LastReadOk.
// A failed read leaves the cell unchanged. The mask applies to 32-bit cells only.
void ReadDriveValue(const QString &mnemonic, qint16 &target, quint32 mask = 0xFFFF);
void ReadDriveValue(const QString &mnemonic, qint32 &target, quint32 mask = 0xFFFFFFFF);

// Parses the value of a reply text as ReadDriveValue does; false when the reply holds none.
// wide: the target is a 32-bit cell.
bool ParseReplyValue(const QString &reply, bool wide, qint32 *value);

// Error-box modes.
void CommErrorsShow();
void CommErrorsQuiet();
void CommErrorsSuspend();
void CommErrorsRestore();

// Selects the drive whose address is ParamAD (the connection search uses it).
bool SelectDriveAddress();

// Takes at most maxLength of the characters waiting at the port (the rest stays waiting
// for the next read). False when not connected, nothing waits or the port fails.
bool ReadSerialInput(QString &text, int maxLength);

// After opening a port: while the port is closed every command is refused.
void CheckCommPortOpen();

} // namespace quorra
