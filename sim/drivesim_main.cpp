// drivesim: a simulated drive on a pseudo-terminal. Prints the device path of the terminal
// on its first line, then answers the program on it until SIGTERM or SIGINT.
#include "DriveSimulator.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <optional>
#include <utility>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

using quorra::sim::DriveProcedures;
using quorra::sim::DriveProfile;
using quorra::sim::DriveSimulator;
using quorra::sim::ProcedureBehaviour;
using quorra::sim::SimFaults;

namespace {

volatile std::sig_atomic_t stopRequested = 0;

// How long before its time the last character of a reply is waited for by spinning.
constexpr qint64 kLastCharSpinUs = 150;

void onStopSignal(int) { stopRequested = 1; }

int baudOf(speed_t s)
{
    switch (s) {
    case B300: return 300;
    case B600: return 600;
    case B1200: return 1200;
    case B2400: return 2400;
    case B4800: return 4800;
    case B9600: return 9600;
    case B19200: return 19200;
    case B38400: return 38400;
    case B57600: return 57600;
    case B115200: return 115200;
    default: return 0;
    }
}

// The line settings the program has put on the terminal, as "rate,parity,data,stop".
QString lineSettingsOf(int slaveFd)
{
    termios t{};
    if (tcgetattr(slaveFd, &t) != 0)
        return QString();
    const char parity = (t.c_cflag & PARENB) ? ((t.c_cflag & PARODD) ? 'O' : 'E') : 'N';
    int bits = 8;
    switch (t.c_cflag & CSIZE) {
    case CS5: bits = 5; break;
    case CS6: bits = 6; break;
    case CS7: bits = 7; break;
    default: bits = 8; break;
    }
    const int stop = (t.c_cflag & CSTOPB) ? 2 : 1;
    return QStringLiteral("%1,%2,%3,%4").arg(baudOf(cfgetospeed(&t))).arg(QLatin1Char(parity)).arg(bits).arg(stop);
}

// One line of the control channel: "set MNEMONIC HEX", "enable 0|1", "inhibit 0|1",
// "run 0|1", "scope-time MS" (the oscilloscope's acquisition time after an arm, "default"
// for the buffer's time at the sample period), "scope-hold 0|1" (an armed acquisition does
// not complete while held). Lets a person (or a test) change the drive's inputs and words
// while it runs.
void controlLine(DriveSimulator &drive, const QByteArray &raw)
{
    const QStringList words = QString::fromLatin1(raw).simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return;
    const QString verb = words.at(0).toLower();
    bool ok = false;
    if (verb == QLatin1String("set") && words.size() == 3) {
        const qint64 v = qint64(words.at(2).toULongLong(&ok, 16));
        if (ok && drive.setValue(words.at(1).toUpper(), v))
            return;
    } else if (verb == QLatin1String("scope-time") && words.size() == 2) {
        if (words.at(1).toLower() == QLatin1String("default")) {
            drive.scope().setAcquisitionMs(-1);
            return;
        }
        const qint64 ms = words.at(1).toLongLong(&ok);
        if (ok && ms >= 0) {
            drive.scope().setAcquisitionMs(ms);
            return;
        }
    } else if (words.size() == 2 && (words.at(1) == QLatin1String("0") || words.at(1) == QLatin1String("1"))) {
        const bool on = words.at(1) == QLatin1String("1");
        if (verb == QLatin1String("enable")) {
            drive.setEnableInput(on);
            return;
        }
        if (verb == QLatin1String("inhibit")) {
            drive.setInhibitInput(on);
            return;
        }
        if (verb == QLatin1String("run")) {
            drive.setRunInput(on);
            return;
        }
        if (verb == QLatin1String("scope-hold")) {
            drive.scope().setHold(on);
            return;
        }
    }
    std::fprintf(stderr, "drivesim: control line not understood: %s\n", raw.constData());
}

int fail(const char *what)
{
    std::fprintf(stderr, "drivesim: %s: %s\n", what, std::strerror(errno));
    return 1;
}

QString profileNames()
{
    return (DriveProfile::driveTypeNames() + DriveProfile::moreProfileNames()).join(QStringLiteral(", "));
}

// What the options choose: the drive (type, address, rate, faults, procedure times) and the
// run around it (the wire log, the control channel, a reply left waiting on the line).
struct Settings {
    std::optional<QString> profileName;   // --profile, which overrides --family
    QString family;
    int address = 0;
    int baud = 19200;
    bool throttle = false;
    SimFaults faults;
    QList<QPair<QString, qint64>> busy;   // procedure and busy time, in the order given
    std::optional<QString> logPath;
    std::optional<QString> controlPath;
    QByteArray staleReply;
};

// One command-line option. A switch (no value name) is taken once, with an empty value, when
// it is given; an option with a value is taken with its value when it is given or has a
// default, once per value when it may be repeated, else with the last one given. take()
// answers what is wrong with the value, or nothing.
struct Option {
    QString name;
    QString help;
    QString valueName;
    QString defaultValue;
    bool repeatable;
    std::function<QString(const QString &value, Settings &)> take;
};

constexpr int kNoMost = std::numeric_limits<int>::max();

// The number the text holds when it lies in [least, most]; nothing otherwise.
std::optional<int> numberIn(const QString &text, int least, int most = kNoMost)
{
    bool ok = false;
    const int n = text.toInt(&ok);
    return ok && n >= least && n <= most ? std::optional<int>(n) : std::nullopt;
}

// The take() of a switch: it sets its flag.
QString sets(bool &flag)
{
    flag = true;
    return QString();
}

// The take() of an option whose value is a number in [least, most], kept where field() says.
template <typename Field>
std::function<QString(const QString &, Settings &)> takesNumber(const char *option, int least, int most, Field field)
{
    return [=](const QString &v, Settings &s) {
        const std::optional<int> n = numberIn(v, least, most);
        if (!n)
            return QStringLiteral("bad --%1").arg(QLatin1String(option));
        field(s) = *n;
        return QString();
    };
}

QList<Option> options()
{
    using S = Settings;
    return {
        {QStringLiteral("address"), QStringLiteral("Drive address 0-15."), QStringLiteral("N"), QStringLiteral("0"), false,
         takesNumber("address", 0, 15, [](S &s) -> int & { return s.address; })},
        {QStringLiteral("baud"), QStringLiteral("Drive baud rate."), QStringLiteral("N"), QStringLiteral("19200"), false,
         takesNumber("baud", 1, kNoMost, [](S &s) -> int & { return s.baud; })},
        {QStringLiteral("family"), QStringLiteral("Drive family profile."), QStringLiteral("N"), QStringLiteral("0"), false,
         [](const QString &v, S &s) {
             s.family = v;
             return QString();
         }},
        {QStringLiteral("profile"), QStringLiteral("Drive type profile, one of: %1 (overrides --family).").arg(profileNames()),
         QStringLiteral("NAME"), QString(), false,
         [](const QString &v, S &s) {
             s.profileName = v;
             return QString();
         }},
        {QStringLiteral("throttle"), QStringLiteral("Time output at 10 bits per character."), QString(), QString(), false,
         [](const QString &, S &s) { return sets(s.throttle); }},
        {QStringLiteral("log"), QStringLiteral("Append every byte received to FILE."), QStringLiteral("FILE"), QString(), false,
         [](const QString &v, S &s) {
             s.logPath = v;
             return QString();
         }},
        {QStringLiteral("silent"), QStringLiteral("Answer nothing."), QString(), QString(), false,
         [](const QString &, S &s) { return sets(s.faults.silent); }},
        {QStringLiteral("reject"), QStringLiteral("Answer \"?\" to MNEMONIC (repeatable)."), QStringLiteral("MNEMONIC"), QString(), true,
         [](const QString &v, S &s) {
             s.faults.rejected.insert(v.toUpper());
             return QString();
         }},
        {QStringLiteral("no-prompt"), QStringLiteral("End replies after the line end, without \">\"."), QString(), QString(), false,
         [](const QString &, S &s) { return sets(s.faults.noPrompt); }},
        {QStringLiteral("split"), QStringLiteral("Send replies in pieces of N characters every MS milliseconds."),
         QStringLiteral("N:MS"), QString(), false,
         [](const QString &v, S &s) {
             const QStringList parts = v.split(QLatin1Char(':'));
             const std::optional<int> n = numberIn(parts.value(0), 1);
             const std::optional<int> ms = numberIn(parts.value(1), 0);
             if (parts.size() != 2 || !n || !ms)
                 return QStringLiteral("bad --split, expected N:MS");
             s.faults.splitChars = *n;
             s.faults.splitDelayMs = *ms;
             return QString();
         }},
        {QStringLiteral("garbage"), QStringLiteral("Send TEXT before each reply."), QStringLiteral("TEXT"), QString(), false,
         [](const QString &v, S &s) {
             s.faults.garbage = v.toLatin1();
             return QString();
         }},
        {QStringLiteral("dc-query"), QStringLiteral("Answer \"?\" to a bare \"DC\"."), QString(), QString(), false,
         [](const QString &, S &s) { return sets(s.faults.dcQuery); }},
        {QStringLiteral("stale"),
         QStringLiteral("Have TEXT waiting on the line before the first command, as a reply "
                        "left from an earlier session (\\r and \\n stand for the line end)."),
         QStringLiteral("TEXT"), QString(), false,
         [](const QString &v, S &s) {
             s.staleReply = v.toLatin1();
             s.staleReply.replace("\\r", "\r").replace("\\n", "\n");
             return QString();
         }},
        {QStringLiteral("prompt-delay"), QStringLiteral("Send the \">\" of each reply MS milliseconds after the rest."),
         QStringLiteral("MS"), QString(), false,
         takesNumber("prompt-delay", 0, kNoMost, [](S &s) -> int & { return s.faults.promptDelayMs; })},
        {QStringLiteral("control"),
         QStringLiteral("Read control lines from the FIFO at PATH (created when missing): "
                        "\"set MNEMONIC HEX\", \"enable 0|1\", \"inhibit 0|1\", \"run 0|1\", "
                        "\"scope-time MS|default\", \"scope-hold 0|1\"."),
         QStringLiteral("PATH"), QString(), false,
         [](const QString &v, S &s) {
             s.controlPath = v;
             return QString();
         }},
        {QStringLiteral("busy"),
         QStringLiteral("Procedure PROC (\"AT\", \"CP\", ...) stays busy MS milliseconds (repeatable; default 100)."),
         QStringLiteral("PROC:MS"), QString(), true,
         [](const QString &v, S &s) {
             const QStringList parts = v.split(QLatin1Char(':'));
             bool okMs = false;
             const qint64 ms = parts.value(1).toLongLong(&okMs);
             const QString command = parts.value(0).toUpper();
             if (parts.size() != 2 || !okMs || !DriveProcedures::commands().contains(command))
                 return QStringLiteral("bad --busy, expected PROC:MS with PROC one of %1")
                     .arg(DriveProcedures::commands().join(QStringLiteral(", ")));
             s.busy.append({command, ms});
             return QString();
         }},
    };
}

// Reads the command line into the settings, every option; answers what is wrong with the first
// bad value, or nothing.
QString parseOptions(const QCoreApplication &app, Settings &settings)
{
    const QList<Option> table = options();
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Simulated servo drive on a pseudo-terminal."));
    parser.addHelpOption();
    QList<QCommandLineOption> parsed;
    for (const Option &o : table)
        parsed.append(QCommandLineOption(o.name, o.help, o.valueName, o.defaultValue));
    parser.addOptions(parsed);
    parser.process(app);

    QString wrong;
    for (int i = 0; i < table.size(); ++i) {
        const Option &o = table.at(i);
        QStringList values;
        if (o.valueName.isEmpty()) {
            if (parser.isSet(parsed.at(i)))
                values.append(QString());
        } else if (parser.isSet(parsed.at(i)) || !o.defaultValue.isEmpty()) {
            values = o.repeatable ? parser.values(parsed.at(i)) : QStringList{parser.value(parsed.at(i))};
        }
        for (const QString &v : values) {
            const QString bad = o.take(v, settings);
            if (wrong.isEmpty())
                wrong = bad;
        }
    }
    return wrong;
}

// The drive the settings describe; nothing, with the reason, when its type is unknown.
std::optional<DriveProfile> profileOf(const Settings &settings, QString &wrong)
{
    std::optional<DriveProfile> profile;
    if (settings.profileName) {
        profile = DriveProfile::named(*settings.profileName);
        if (!profile)
            wrong = QStringLiteral("no profile %1 (known: %2)").arg(*settings.profileName, profileNames());
        return profile;
    }
    bool ok = false;
    const int family = settings.family.toInt(&ok);
    if (ok)
        profile = DriveProfile::forFamily(family);
    if (!profile)
        wrong = QStringLiteral("no profile for family %1").arg(settings.family);
    return profile;
}

// Serves the drive on a new pseudo-terminal until SIGTERM or SIGINT, with the control channel
// (or -1) and the wire log (when open); answers the exit code.
int serve(DriveSimulator &drive, QFile &log, int control, const QByteArray &staleReply)
{
    QByteArray controlText;

    // The pseudo-terminal. The slave stays open here too, so that the terminal lives while
    // the program closes and reopens it, and so that its line settings can be read back.
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0)
        return fail("posix_openpt");
    if (grantpt(master) != 0 || unlockpt(master) != 0)
        return fail("grantpt/unlockpt");
    const char *slaveName = ptsname(master);
    if (!slaveName)
        return fail("ptsname");
    const QByteArray slavePath(slaveName);
    const int slave = open(slavePath.constData(), O_RDWR | O_NOCTTY);
    if (slave < 0)
        return fail("open slave");
    termios t{};
    if (tcgetattr(slave, &t) == 0) {
        cfmakeraw(&t);
        cfsetispeed(&t, B19200);
        cfsetospeed(&t, B19200);
        tcsetattr(slave, TCSANOW, &t);
    }
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);

    struct sigaction sa{};
    sa.sa_handler = onStopSignal;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    std::printf("%s\n", slavePath.constData());
    std::fflush(stdout);

    // The line runs on a microsecond clock: with --throttle each character the program sends
    // is taken in one character time after the one before, and each reply character leaves
    // one character time after the one before, as on a real line.
    // Wake-ups on time to the microsecond, not within the default 50 us of slack.
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
    QElapsedTimer clock;
    clock.start();
    auto nowUs = [&clock] { return clock.nsecsElapsed() / 1000; };
    if (!staleReply.isEmpty())
        drive.sendUnasked(staleReply, 0);
    QByteArray pending;   // output due but not yet taken by the terminal
    char buf[512];
    while (!stopRequested) {
        qint64 now = nowUs();
        // The last character of a reply is the one the program waits for: it leaves on time,
        // not one wake-up late (the wait for it ends in a short spin).
        const qint64 nextOut = drive.nextOutputTimeUs();
        if (drive.pendingOutputCount() == 1 && nextOut > now && nextOut - now <= kLastCharSpinUs) {
            while (now < nextOut)
                now = nowUs();
        }
        pending += drive.takeOutputUs(now);

        qint64 timeoutUs = 200 * 1000;
        const qint64 next = drive.nextEventTimeUs();
        if (next >= 0) {
            qint64 until = next - now;
            if (drive.pendingOutputCount() == 1 && next == drive.nextOutputTimeUs())
                until -= kLastCharSpinUs;
            timeoutUs = std::clamp<qint64>(until, 0, timeoutUs);
        }
        if (!pending.isEmpty())
            timeoutUs = std::min<qint64>(timeoutUs, 50 * 1000);
        pollfd fds[2] = {{master, short(POLLIN | (pending.isEmpty() ? 0 : POLLOUT)), 0}, {control, POLLIN, 0}};
        pollfd &p = fds[0];
        const timespec ts{time_t(timeoutUs / 1000000), long((timeoutUs % 1000000) * 1000)};
        const int r = ppoll(fds, control >= 0 ? 2 : 1, &ts, nullptr);
        if (r < 0) {
            if (errno == EINTR)
                continue;
            return fail("poll");
        }
        // Control lines first, so that a change written before a command applies to it.
        if (control >= 0 && (fds[1].revents & POLLIN)) {
            const ssize_t n = read(control, buf, sizeof buf);
            if (n > 0)
                controlText += QByteArray(buf, int(n));
            for (int nl = controlText.indexOf('\n'); nl >= 0; nl = controlText.indexOf('\n')) {
                controlLine(drive, controlText.left(nl));
                controlText.remove(0, nl + 1);
            }
        }
        if (p.revents & POLLIN) {
            const ssize_t n = read(master, buf, sizeof buf);
            if (n > 0) {
                const QByteArray data(buf, int(n));
                if (log.isOpen())
                    log.write(data);
                drive.setLineSettings(lineSettingsOf(slave));
                drive.receiveUs(data, nowUs());
            }
        }
        else if (p.revents & (POLLERR | POLLHUP | POLLNVAL))
            usleep(50 * 1000);   // nobody on the terminal: do not spin
        if (!pending.isEmpty()) {
            const ssize_t n = write(master, pending.constData(), size_t(pending.size()));
            if (n > 0)
                pending.remove(0, int(n));
        }
    }
    close(slave);
    close(master);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("drivesim"));

    Settings settings;
    const QString badOption = parseOptions(app, settings);
    QString wrong;
    const std::optional<DriveProfile> profile = profileOf(settings, wrong);
    if (wrong.isEmpty())   // the drive's type is named first
        wrong = badOption;
    if (!wrong.isEmpty()) {
        std::fprintf(stderr, "drivesim: %s\n", qPrintable(wrong));
        return 2;
    }
    DriveSimulator drive(*profile);
    drive.setAddress(settings.address);
    drive.setBaudRate(settings.baud);
    drive.setThrottle(settings.throttle);
    drive.faults() = settings.faults;
    for (const QPair<QString, qint64> &busy : std::as_const(settings.busy)) {
        ProcedureBehaviour b = drive.procedures().behaviour(busy.first);
        b.durationMs = busy.second;
        drive.procedures().setBehaviour(busy.first, b);
    }

    QFile log;
    if (settings.logPath) {
        log.setFileName(*settings.logPath);
        if (!log.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
            std::fprintf(stderr, "drivesim: cannot open log %s\n", qPrintable(log.fileName()));
            return 2;
        }
    }

    // The control channel: a FIFO, kept open for writing here too so that a writer closing
    // it does not leave the reading end signalling end-of-file for ever.
    int control = -1;
    int controlKeep = -1;
    if (settings.controlPath) {
        const QByteArray path = QFile::encodeName(*settings.controlPath);
        struct stat st{};
        if (stat(path.constData(), &st) != 0 && mkfifo(path.constData(), 0600) != 0)
            return fail("mkfifo");
        control = open(path.constData(), O_RDONLY | O_NONBLOCK);
        if (control < 0)
            return fail("open control");
        controlKeep = open(path.constData(), O_WRONLY | O_NONBLOCK);
    }
    const int code = serve(drive, log, control, settings.staleReply);
    if (control >= 0)
        close(control);
    if (controlKeep >= 0)
        close(controlKeep);
    return code;
}
