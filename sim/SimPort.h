#pragma once
// CommPort over simulated drives, in-process, on the program clock (quorra::clock()).
// Each port number 1-8 can be absent, present with nothing connected (a silent line) or
// present with a drive. With a FakeClock installed, waiting for a silent drive advances the
// fake time instead of sleeping.
#include "platform/CommPort.h"

#include <QByteArray>
#include <QHash>
#include <QString>

namespace quorra::sim {

class DriveSimulator;

class SimPort : public CommPort {
public:
    // With a drive, that drive answers on every port 1-8; without one all eight are present
    // and silent. Drives are not owned.
    explicit SimPort(DriveSimulator *drive = nullptr);

    // --- the ports behind the port numbers ---------------------------------------------
    // Port n present, with this drive on it (nullptr: nothing connected).
    void attach(int n, DriveSimulator *drive);
    // Port n absent (open() fails) or present.
    void setPortPresent(int n, bool present);
    bool isPortPresent(int n) const;
    DriveSimulator *driveOn(int n) const;
    // The drive on port n only; the other ports present but silent, or absent.
    void onlyOnPort(int n, DriveSimulator *drive, bool othersPresent = true);
    // The drive of the port that is open (nullptr when closed or nothing connected).
    DriveSimulator *drive() const;

    // --- CommPort ----------------------------------------------------------------------
    void setCommPort(int n) override { port_ = n; }
    int commPort() const override { return port_; }
    void setSettings(const QString &settings) override { settings_ = settings; }
    QString settings() const override { return settings_; }

    bool open() override;
    void close() override;
    bool isOpen() const override { return openPort_ != 0; }

    void output(const QByteArray &data) override;
    QByteArray input(int maxLength = -1) override;
    int inBufferCount() override;
    bool waitForInput(int ms) override;
    void discardInput() override;
    void discardOutput() override {}
    bool lost() const override { return openPort_ != 0 && vanished_; }

    void setRThreshold(int n) override { threshold_ = n; }
    int rThreshold() const override { return threshold_; }

    // Stands in for the event loop: raises onComm when at least rThreshold() characters
    // wait (and the threshold is not 0). True when it was raised.
    bool pump();

    // Number of times open() succeeded.
    int openCount() const { return openCount_; }

    // --- a device that goes away (an adapter pulled) -----------------------------------
    // The open port's device goes now: writes fail, nothing more arrives, waits return at
    // once and the port cannot be opened again.
    void vanish();
    // The device goes once the drive has taken in this command line for the nth time
    // (counted from this call), before its reply can come.
    void vanishOn(const QString &commandLine, int occurrence = 1);
    // Waits asked of the port after its device had gone (each returns at once).
    int waitsAfterVanishing() const { return waitsAfterVanishing_; }

private:
    struct Line {
        bool present = true;
        DriveSimulator *drive = nullptr;
    };
    Line line(int n) const;
    void collect();

    QHash<int, Line> lines_;
    DriveSimulator *defaultDrive_ = nullptr;
    int port_ = 1;
    int openPort_ = 0;
    QString settings_ = QStringLiteral("9600,N,8,1");
    int threshold_ = 0;
    QByteArray inBuffer_;
    int openCount_ = 0;
    bool vanished_ = false;
    QString vanishLine_;
    int vanishCountdown_ = 0;
    QByteArray pendingLine_;
    int waitsAfterVanishing_ = 0;
};

} // namespace quorra::sim
