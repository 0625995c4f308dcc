#pragma once
// The serial line as the command layer and the connection search see it.
// Implementations: QtCommPort (a real device) and the simulator's in-process port.
#include <QByteArray>
#include <QString>
#include <functional>
#include <stdexcept>

namespace quorra {

// Raised by output() on a closed port and by open() misuse; reading never raises.
class CommPortError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class CommPort {
public:
    virtual ~CommPort() = default;

    // Port number 1-8 and line settings such as "19200,N,8,1"; chosen before opening.
    virtual void setCommPort(int n) = 0;
    virtual int commPort() const = 0;
    virtual void setSettings(const QString &settings) = 0;
    virtual QString settings() const = 0;

    // Opens the chosen port; false when it is absent or cannot be opened.
    virtual bool open() = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;

    // Writes the text; throws CommPortError when the port is closed or the device refuses it
    // (nothing of a refused text is kept for a later try).
    virtual void output(const QByteArray &data) = 0;
    // Takes at most maxLength of the characters waiting (all of them when maxLength < 0);
    // what is left stays waiting. Never blocks.
    virtual QByteArray input(int maxLength = -1) = 0;
    virtual int inBufferCount() = 0;
    // Blocks until input waits or ms milliseconds have passed on the program clock;
    // true when input waits. No window events are processed meanwhile.
    virtual bool waitForInput(int ms) = 0;
    virtual void discardInput() = 0;
    virtual void discardOutput() = 0;
    // The device has gone while open (an adapter pulled, the other end of the line closed):
    // nothing can be read or written any more, and waitForInput returns at once.
    virtual bool lost() const = 0;

    // Number of waiting characters that raises the receive event (0: never).
    virtual void setRThreshold(int n) = 0;
    virtual int rThreshold() const = 0;

    // Receive event, raised from the event loop (never inside waitForInput) when at least
    // rThreshold() characters wait.
    std::function<void()> onComm;
};

// COM n -> device: "COMn" on Windows; elsewhere $QUORRA_COM<n> when set, else /dev/ttyS<n-1>.
QString comPortDevice(int n);
// The device exists (a path that does not exist is an absent port).
bool comPortPresent(int n);

} // namespace quorra
