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
#include <optional>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

using quorra::sim::DriveProfile;
using quorra::sim::DriveSimulator;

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

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("drivesim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Simulated servo drive on a pseudo-terminal."));
    parser.addHelpOption();
    const QCommandLineOption addressOpt(QStringLiteral("address"), QStringLiteral("Drive address 0-15."), QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption baudOpt(QStringLiteral("baud"), QStringLiteral("Drive baud rate."), QStringLiteral("N"), QStringLiteral("19200"));
    const QCommandLineOption familyOpt(QStringLiteral("family"), QStringLiteral("Drive family profile."), QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption profileOpt(QStringLiteral("profile"),
                                        QStringLiteral("Drive type profile, one of: %1 (overrides --family).")
                                            .arg((DriveProfile::driveTypeNames() + DriveProfile::moreProfileNames()).join(QStringLiteral(", "))),
                                        QStringLiteral("NAME"));
    const QCommandLineOption throttleOpt(QStringLiteral("throttle"), QStringLiteral("Time output at 10 bits per character."));
    const QCommandLineOption logOpt(QStringLiteral("log"), QStringLiteral("Append every byte received to FILE."), QStringLiteral("FILE"));
    const QCommandLineOption silentOpt(QStringLiteral("silent"), QStringLiteral("Answer nothing."));
    const QCommandLineOption rejectOpt(QStringLiteral("reject"), QStringLiteral("Answer \"?\" to MNEMONIC (repeatable)."), QStringLiteral("MNEMONIC"));
    const QCommandLineOption noPromptOpt(QStringLiteral("no-prompt"), QStringLiteral("End replies after the line end, without \">\"."));
    const QCommandLineOption splitOpt(QStringLiteral("split"), QStringLiteral("Send replies in pieces of N characters every MS milliseconds."), QStringLiteral("N:MS"));
    const QCommandLineOption garbageOpt(QStringLiteral("garbage"), QStringLiteral("Send TEXT before each reply."), QStringLiteral("TEXT"));
    const QCommandLineOption dcQueryOpt(QStringLiteral("dc-query"), QStringLiteral("Answer \"?\" to a bare \"DC\"."));
    const QCommandLineOption staleOpt(QStringLiteral("stale"),
                                      QStringLiteral("Have TEXT waiting on the line before the first command, as a reply "
                                                     "left from an earlier session (\\r and \\n stand for the line end)."),
                                      QStringLiteral("TEXT"));
    const QCommandLineOption promptDelayOpt(QStringLiteral("prompt-delay"),
                                            QStringLiteral("Send the \">\" of each reply MS milliseconds after the rest."),
                                            QStringLiteral("MS"));
    const QCommandLineOption controlOpt(QStringLiteral("control"),
                                        QStringLiteral("Read control lines from the FIFO at PATH (created when missing): "
                                                       "\"set MNEMONIC HEX\", \"enable 0|1\", \"inhibit 0|1\", \"run 0|1\", "
                                                       "\"scope-time MS|default\", \"scope-hold 0|1\"."),
                                        QStringLiteral("PATH"));
    const QCommandLineOption busyOpt(QStringLiteral("busy"),
                                     QStringLiteral("Procedure PROC (\"AT\", \"CP\", ...) stays busy MS milliseconds "
                                                    "(repeatable; default 100)."),
                                     QStringLiteral("PROC:MS"));
    parser.addOptions({addressOpt, baudOpt, familyOpt, profileOpt, throttleOpt, logOpt, silentOpt, rejectOpt,
                       noPromptOpt, splitOpt, garbageOpt, dcQueryOpt, staleOpt, promptDelayOpt, controlOpt, busyOpt});
    parser.process(app);

    bool ok = false;
    std::optional<DriveProfile> profile;
    if (parser.isSet(profileOpt)) {
        profile = DriveProfile::named(parser.value(profileOpt));
        if (!profile) {
            std::fprintf(stderr, "drivesim: no profile %s (known: %s)\n", qPrintable(parser.value(profileOpt)),
                         qPrintable((DriveProfile::driveTypeNames() + DriveProfile::moreProfileNames()).join(QStringLiteral(", "))));
            return 2;
        }
    } else {
        const int family = parser.value(familyOpt).toInt(&ok);
        profile = ok ? DriveProfile::forFamily(family) : std::nullopt;
        if (!profile) {
            std::fprintf(stderr, "drivesim: no profile for family %s\n", qPrintable(parser.value(familyOpt)));
            return 2;
        }
    }
    DriveSimulator drive(*profile);

    const int address = parser.value(addressOpt).toInt(&ok);
    if (!ok || address < 0 || address > 15) {
        std::fprintf(stderr, "drivesim: bad --address\n");
        return 2;
    }
    drive.setAddress(address);
    const int baud = parser.value(baudOpt).toInt(&ok);
    if (!ok || baud <= 0) {
        std::fprintf(stderr, "drivesim: bad --baud\n");
        return 2;
    }
    drive.setBaudRate(baud);
    drive.setThrottle(parser.isSet(throttleOpt));
    drive.faults().silent = parser.isSet(silentOpt);
    drive.faults().noPrompt = parser.isSet(noPromptOpt);
    drive.faults().dcQuery = parser.isSet(dcQueryOpt);
    drive.faults().garbage = parser.value(garbageOpt).toLatin1();
    for (const QString &m : parser.values(rejectOpt))
        drive.faults().rejected.insert(m.toUpper());
    if (parser.isSet(splitOpt)) {
        const QStringList parts = parser.value(splitOpt).split(QLatin1Char(':'));
        bool okN = false, okMs = false;
        const int n = parts.value(0).toInt(&okN);
        const int ms = parts.value(1).toInt(&okMs);
        if (parts.size() != 2 || !okN || !okMs || n <= 0 || ms < 0) {
            std::fprintf(stderr, "drivesim: bad --split, expected N:MS\n");
            return 2;
        }
        drive.faults().splitChars = n;
        drive.faults().splitDelayMs = ms;
    }

    QByteArray staleReply = parser.value(staleOpt).toLatin1();
    staleReply.replace("\\r", "\r").replace("\\n", "\n");
    if (parser.isSet(promptDelayOpt)) {
        const int ms = parser.value(promptDelayOpt).toInt(&ok);
        if (!ok || ms < 0) {
            std::fprintf(stderr, "drivesim: bad --prompt-delay\n");
            return 2;
        }
        drive.faults().promptDelayMs = ms;
    }
    for (const QString &busy : parser.values(busyOpt)) {
        const QStringList parts = busy.split(QLatin1Char(':'));
        bool okMs = false;
        const qint64 ms = parts.value(1).toLongLong(&okMs);
        const QString command = parts.value(0).toUpper();
        if (parts.size() != 2 || !okMs || !quorra::sim::DriveProcedures::commands().contains(command)) {
            std::fprintf(stderr, "drivesim: bad --busy, expected PROC:MS with PROC one of %s\n",
                         qPrintable(quorra::sim::DriveProcedures::commands().join(QStringLiteral(", "))));
            return 2;
        }
        quorra::sim::ProcedureBehaviour b = drive.procedures().behaviour(command);
        b.durationMs = ms;
        drive.procedures().setBehaviour(command, b);
    }

    QFile log;
    if (parser.isSet(logOpt)) {
        log.setFileName(parser.value(logOpt));
        if (!log.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
            std::fprintf(stderr, "drivesim: cannot open log %s\n", qPrintable(log.fileName()));
            return 2;
        }
    }

    // The control channel: a FIFO, kept open for writing here too so that a writer closing
    // it does not leave the reading end signalling end-of-file for ever.
    int control = -1;
    int controlKeep = -1;
    if (parser.isSet(controlOpt)) {
        const QByteArray path = QFile::encodeName(parser.value(controlOpt));
        struct stat st{};
        if (stat(path.constData(), &st) != 0 && mkfifo(path.constData(), 0600) != 0)
            return fail("mkfifo");
        control = open(path.constData(), O_RDONLY | O_NONBLOCK);
        if (control < 0)
            return fail("open control");
        controlKeep = open(path.constData(), O_WRONLY | O_NONBLOCK);
    }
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
    if (control >= 0)
        close(control);
    if (controlKeep >= 0)
        close(controlKeep);
    close(slave);
    close(master);
    return 0;
}
