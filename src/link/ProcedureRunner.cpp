#include "link/ProcedureRunner.h"

#include "link/CommandLayer.h"
#include "link/DriveState.h"
#include "link/LinkUi.h"
#include "platform/Clock.h"
#include "platform/MessageBox.h"

#include <exception>
#include <functional>

namespace quorra {

namespace {

constexpr qint32 kBusyBits = 0x1FFF;
constexpr quint32 kUnreportedBits = 0xFFFFC000u;
constexpr quint32 kFailedBits = 0xFFFF8000u;
constexpr qint32 kEnableBit = 0x100;
constexpr qint32 kInternalError = 51;

const QString kInhibitOff = QStringLiteral("Please, desactivate INHIBIT signal.");
const QString kEnableOn = QStringLiteral("Please, activate ENABLE signal.");

// Gives the status poll and the pointer back however the run ends.
class RunScope {
public:
    RunScope()
    {
        linkUi().setActiveWindowBusyPointer(true);
        linkUi().setPollTimerEnabled(false);
    }
    ~RunScope()
    {
        linkUi().setPollTimerEnabled(true);
        linkUi().setActiveWindowBusyPointer(false);
    }
};

// While polling: no communication-error box, busy pointer on the terminal.
class QuietScope {
public:
    QuietScope()
    {
        linkUi().setBusyPointer(true);
        CommErrorsQuiet();
    }
    ~QuietScope() { end(); }
    void end()
    {
        if (!active_)
            return;
        active_ = false;
        linkUi().setBusyPointer(false);
        CommErrorsShow();
        linkUi().SetMesErr(true);
    }
private:
    bool active_ = true;
};

bool failed(const QString &errorText)
{
    MsgBox(errorText, MsgButtons::Ok, MsgIcon::Critical, kProcedureTitle);
    return false;
}

bool succeeded()
{
    MsgBox(QStringLiteral("Procedure successfully executed."), MsgButtons::Ok, MsgIcon::Information,
           kProcedureTitle);
    return true;
}

// A read whose outcome counts: in offline mode reads leave their targets alone and say
// nothing, so only a connected drive can fail one.
bool readFailed()
{
    const DriveState &s = drive();
    return !s.OfflineMode && !s.LastReadOk;
}

// The outcome check of a procedure whose fault word tells it: fails when `bit` of "ER" is set.
bool checkFaultWord(qint32 bit, const QString &errorText)
{
    DriveState &s = drive();
    qint32 er = 0;
    ReadDriveValue(QStringLiteral("ER"), er, s.ParamFA == 2 ? 0xFFFFFFFFu : 0xFFFFu);
    if (readFailed() || (er & bit))
        return failed(errorText);
    return succeeded();
}

bool runProcedure(const QString &command, const QString &errorText, bool checkEnable,
                  qint32 initialWaitMs, qint32 timeoutSeconds, bool reportResult)
{
    DriveState &s = drive();
    qint32 ps = 0;
    ReadDriveValue(QStringLiteral("PS"), ps, 0xFFFF);
    // A procedure already busy, or a drive whose state cannot be read: nothing is started.
    if (readFailed() || (ps & kBusyBits))
        return false;
    if (checkEnable && CheckEnableForMotion() != 1)
        return false;

    QuietScope quiet;
    SendDriveCommand(QStringLiteral("PS"), QStringLiteral("0"));
    bool report = false;
    if (reportResult) {
        ReadDriveValue(QStringLiteral("PS"), ps, 0xFFFF);
        report = (quint32(ps) & kUnreportedBits) == 0;
    }
    SendDriveCommand(command);
    WaitSeconds(float(initialWaitMs) / 1000.0f);

    const qint64 start = clock().nowMs();
    const qint64 limitMs = qint64(timeoutSeconds) * 1000;
    bool done = false;
    for (;;) {
        ReadDriveValue(QStringLiteral("PS"), ps, 0xFFFF);
        if (s.LastReadOk)
            done = (ps & kBusyBits) == 0;
        if (done || !s.DriveConnected || s.OfflineMode || clock().nowMs() - start > limitMs)
            break;
    }
    quiet.end();

    ReadDriveValue(QStringLiteral("PS"), ps, 0xFFFF);
    // Failed: the drive says so, its state cannot be read, or it is still busy when the
    // time-out has passed (a lost link ends the polling the same way).
    if (quint32(ps) & kFailedBits)
        return failed(errorText);
    if (readFailed() || (!s.OfflineMode && (ps & kBusyBits)))
        return failed(errorText);
    if (!report)
        return true;
    if (command == QLatin1String("ST"))
        return checkFaultWord(0x10, errorText);
    if ((command == QLatin1String("AP") || command == QLatin1String("AT")) && s.DriveTypeIs3)
        return checkFaultWord(0x20, errorText);
    return succeeded();
}

// Asks with OK/Cancel until the drive is ready: 1 ready (or the last answer OK in offline
// mode), 2 cancelled. A drive that is neither connected nor offline can never become ready:
// the prompt then gives up as cancelled.
qint16 promptUntilReady(const std::function<bool()> &ready, const std::function<QString()> &text)
{
    const DriveState &s = drive();
    qint16 result = 1;
    for (;;) {
        if (!s.DriveConnected && !s.OfflineMode)
            return 2;
        if (ready())
            return result;
        const int answer = MsgBox(text(), MsgButtons::OkCancel, MsgIcon::Exclamation, kDriveStateTitle);
        result = answer == MsgOk ? 1 : 2;
        if (result == 2 || s.OfflineMode)
            return result;
    }
}

bool applicationDriveOfFamily2()
{
    return drive().ParamFA == 2 && drive().DriveTypeIs3;
}

bool enableActive()
{
    DriveState &s = drive();
    ReadDriveValue(QStringLiteral("MS"), s.ParamMS, 0xFFFF);
    return (s.ParamMS & kEnableBit) != 0;
}

bool inhibited() { return !enableActive(); }

// Family-0 positioners without variant 5 also need their RUN input.
bool needsRunInput()
{
    const DriveState &s = drive();
    return s.ParamFA == 0 && s.DriveIsPositioner && !s.VersionVariant5;
}

} // namespace

bool RunDriveProcedure(const QString &command, const QString &errorText, bool checkEnable,
                       qint32 initialWaitMs, qint32 timeoutSeconds, bool reportResult)
{
    RunScope scope;
    return runProcedure(command, errorText, checkEnable, initialWaitMs, timeoutSeconds, reportResult);
}

qint16 CheckEnableForMotion()
{
    return promptUntilReady(enableActive, [] { return applicationDriveOfFamily2() ? kInhibitOff : kEnableOn; });
}

qint16 CheckEnableRunForMotion()
{
    return promptUntilReady(
        [] {
            DriveState &s = drive();
            const bool enabled = enableActive();
            if (!needsRunInput())
                return enabled;
            ReadDriveValue(QStringLiteral("LI"), s.ParamLI, 0xFFFF);
            return enabled && !(s.ParamLI & 0x40);
        },
        [] {
            if (applicationDriveOfFamily2())
                return kInhibitOff;
            if (needsRunInput())
                return QStringLiteral("Please, activate ENABLE and RUN signals.");
            return kEnableOn;
        });
}

qint16 CheckInhibitForSetup()
{
    return promptUntilReady(inhibited, [] {
        return applicationDriveOfFamily2()
            ? QStringLiteral("Please, activate INHIBIT signal")
            : QStringLiteral("Please, desactivate ENABLE signal\nor run in analog mode.");
    });
}

qint16 CheckInhibitBeforeChange()
{
    return promptUntilReady(inhibited, [] {
        return applicationDriveOfFamily2() ? QStringLiteral("Please, activate INHIBIT signal")
                                           : QStringLiteral("Please, desactivate ENABLE signal");
    });
}

bool DriveMustBeStopped(bool showMessage)
{
    DriveState &s = drive();
    if (s.OfflineMode)
        return false;
    bool running = false;
    if (s.DriveConnected) {
        ReadDriveValue(QStringLiteral("MS"), s.ParamMS, 0xFFFF);
        if (s.ParamMS & kEnableBit) {
            ReadDriveValue(QStringLiteral("SS"), s.ParamSS, 0xFFFF);
            running = (s.ParamSS & 0x80) != 0;
        }
    }
    if (showMessage && running)
        MsgBox(QStringLiteral("Drive must first be stopped."), MsgButtons::Ok, MsgIcon::Critical, kDriveStateTitle);
    return running;
}

qint32 CurrentErrorNumber()
{
    const std::exception_ptr e = std::current_exception();
    if (!e)
        return 0;
    try {
        std::rethrow_exception(e);
    } catch (const RunTimeError &error) {
        return error.number();
    } catch (const DriveRunningError &) {
        return DriveRunningError::Number;
    } catch (...) {
        return kInternalError;
    }
}

void ShowErrorBox(const QString &text, qint32 errorNumber)
{
    const QString number = errorNumber >= 0 ? QLatin1Char(' ') + QString::number(errorNumber)
                                            : QString::number(errorNumber);
    MsgBox(QStringLiteral("Error #") + number + QStringLiteral(" : ") + text, MsgButtons::Ok, MsgIcon::None,
           QStringLiteral("Error"));
}

void ShowErrorBox(const QString &text) { ShowErrorBox(text, CurrentErrorNumber()); }

} // namespace quorra
