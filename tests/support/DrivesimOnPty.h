#pragma once
// drivesim started as its own process on a pseudo-terminal, for the end-to-end tests: the
// device it prints on its first line becomes QUORRA_COM<n>, and the program clock is the real
// one while it runs (the drive answers in real time). Everything is put back when the helper
// goes: the process terminated, the variable and the test's clock restored.
//
//     DrivesimOnPty drive({"--profile", "JN2-k"});
//     QVERIFY2(drive.started(), qPrintable(drive.error()));
#include "platform/Clock.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#ifndef DRIVESIM_PATH
#error "tests are built with DRIVESIM_PATH (see tests/CMakeLists.txt)"
#endif

namespace quorra::test {

class DrivesimOnPty {
public:
    explicit DrivesimOnPty(const QStringList &arguments, int com = 1)
        : variable_(QByteArrayLiteral("QUORRA_COM") + QByteArray::number(com))
        , oldValue_(qgetenv(variable_.constData()))
        , oldClock_(&clock())
    {
        setClock(nullptr);
        process_.start(QStringLiteral(DRIVESIM_PATH), arguments);
        if (!process_.waitForStarted(10000)) {
            error_ = QStringLiteral("drivesim did not start: ") + process_.errorString();
            return;
        }
        while (!process_.canReadLine()) {
            if (!process_.waitForReadyRead(10000)) {
                error_ = QStringLiteral("drivesim printed no device: ") +
                         QString::fromLocal8Bit(process_.readAllStandardError());
                return;
            }
        }
        device_ = QString::fromLocal8Bit(process_.readLine()).trimmed();
        qputenv(variable_.constData(), device_.toLocal8Bit());
    }
    ~DrivesimOnPty()
    {
        stop();
        qputenv(variable_.constData(), oldValue_);
        setClock(oldClock_);
    }
    DrivesimOnPty(const DrivesimOnPty &) = delete;
    DrivesimOnPty &operator=(const DrivesimOnPty &) = delete;

    bool started() const { return !device_.isEmpty(); }
    QString error() const { return error_; }
    QString device() const { return device_; }
    QProcess &process() { return process_; }

    // Ends the drive; true when it has ended.
    bool stop()
    {
        if (process_.state() == QProcess::NotRunning)
            return true;
        process_.terminate();
        return process_.waitForFinished(5000);
    }

private:
    QByteArray variable_;
    QByteArray oldValue_;
    Clock *oldClock_;
    QProcess process_;
    QString device_;
    QString error_;
};

} // namespace quorra::test
