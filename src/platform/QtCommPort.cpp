/*
 * Drives a serial device through QSerialPort with blocking waits. open() turns the port number
 * into a device name, opens it and then applies the settings text; output() and waitForInput() run
 * the device's waits themselves, and waiting_ keeps the readyRead handler from calling onComm
 * meanwhile. input() and inBufferCount() work on what those waits, or the event loop, have already
 * buffered. A refused write sets writeFailed_, which lost() reports until open() resets it.
 */
#include "platform/QtCommPort.h"

#include <QFileInfo>
#include <QSerialPort>
#include <QSerialPortInfo>

namespace quorra {

QString comPortDevice(int n)
{
#ifdef Q_OS_WIN
    return QStringLiteral("COM%1").arg(n);
#else
    // An environment variable can name the device: for port 3, QUORRA_COM3 is looked up first.
    // Without it port 3 becomes /dev/ttyS2, since those names count from 0.
    const QByteArray mapped = qgetenv(QStringLiteral("QUORRA_COM%1").arg(n).toLatin1().constData());
    if (!mapped.isEmpty())
        return QString::fromLocal8Bit(mapped);
    return QStringLiteral("/dev/ttyS%1").arg(n - 1);
#endif
}

bool comPortPresent(int n)
{
    // Numbers outside 1 to 8 count as absent, so open() refuses them without looking for a device.
    if (n < 1 || n > 8)
        return false;
#ifdef Q_OS_WIN
    const QString name = comPortDevice(n);
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
        if (info.portName().compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
#else
    return QFileInfo::exists(comPortDevice(n));
#endif
}

QtCommPort::QtCommPort(QObject *parent) : QObject(parent), serial_(new QSerialPort(this))
{
    connect(serial_, &QSerialPort::readyRead, this, &QtCommPort::onReadyRead);
}

QtCommPort::~QtCommPort() { close(); }

bool QtCommPort::parseSettings(const QString &settings, qint32 *baud, char *parity, int *dataBits, int *stopBits)
{
    const QStringList parts = settings.split(QLatin1Char(','));
    if (parts.size() != 4)
        return false;
    bool ok1 = false, ok2 = false, ok3 = false;
    const qint32 b = parts[0].trimmed().toInt(&ok1);
    const int d = parts[2].trimmed().toInt(&ok2);
    const int s = parts[3].trimmed().toInt(&ok3);
    const QString p = parts[1].trimmed().toUpper();
    // The results are written only after all four parts have passed, so a caller's values survive
    // a malformed text. "9600, n,8,1" passes as 9600, 'N', 8 and 1, because parts are trimmed and
    // the parity is put in upper case.
    if (!ok1 || !ok2 || !ok3 || b <= 0 || p.size() != 1 || !QStringLiteral("NEOMS").contains(p))
        return false;
    *baud = b;
    *parity = p.at(0).toLatin1();
    *dataBits = d;
    *stopBits = s;
    return true;
}

void QtCommPort::setSettings(const QString &settings)
{
    settings_ = settings;
    // On a closed port the text is only kept; open() applies it later.
    if (serial_->isOpen())
        applySettings();
}

void QtCommPort::applySettings()
{
    qint32 baud = 9600;
    char parity = 'N';
    int dataBits = 8, stopBits = 1;
    // A malformed text leaves the port's parameters as they were, and the caller is not told.
    if (!parseSettings(settings_, &baud, &parity, &dataBits, &stopBits))
        return;
    serial_->setBaudRate(baud);
    switch (parity) {
    case 'E': serial_->setParity(QSerialPort::EvenParity); break;
    case 'O': serial_->setParity(QSerialPort::OddParity); break;
    case 'M': serial_->setParity(QSerialPort::MarkParity); break;
    case 'S': serial_->setParity(QSerialPort::SpaceParity); break;
    default: serial_->setParity(QSerialPort::NoParity); break;
    }
    // Any data count but 7 means eight bits, and any stop count but 2 means one: "9600,N,7,1"
    // gives Data7 and OneStop.
    serial_->setDataBits(dataBits == 7 ? QSerialPort::Data7 : QSerialPort::Data8);
    serial_->setStopBits(stopBits == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop);
    serial_->setFlowControl(QSerialPort::NoFlowControl);
}

bool QtCommPort::open()
{
    if (serial_->isOpen())
        return true;
    if (!comPortPresent(port_))
        return false;
    serial_->setPortName(comPortDevice(port_));
    // The error and writeFailed_ are what lost() looks at; both are reset so that a failure of the
    // last session does not count against this one.
    serial_->clearError();
    writeFailed_ = false;
    if (!serial_->open(QIODevice::ReadWrite))
        return false;
    applySettings();
    return true;
}

void QtCommPort::close()
{
    if (serial_->isOpen())
        serial_->close();
}

bool QtCommPort::isOpen() const { return serial_->isOpen(); }

void QtCommPort::output(const QByteArray &data)
{
    if (!serial_->isOpen())
        throw CommPortError("port closed");
    // write() only queues the bytes; the loop below pushes them out. Each wait allows 100 ms for
    // some progress, so a long text has no limit as a whole, and the first wait without progress
    // ends the loop.
    const bool taken = serial_->write(data) == data.size();
    waiting_ = true;
    while (serial_->bytesToWrite() > 0 && serial_->waitForBytesWritten(100)) {
    }
    waiting_ = false;
    // A slow device is not a failed one: when bytes are left but lost() sees no device error, the
    // method returns and the rest stays queued. A time-out is not among the errors lost() counts.
    if (taken && (serial_->bytesToWrite() == 0 || !lost()))
        return;
    // What a failed device refused would stay in the port's buffer, and every pass of the
    // event loop would try to write it again: it is dropped here, and the device counts as gone.
    writeFailed_ = true;
    serial_->clear(QSerialPort::Output);
    throw CommPortError("write failed");
}

QByteArray QtCommPort::input(int maxLength)
{
    if (!serial_->isOpen())
        return {};
    // What the last wait (or the event loop) has taken in; the caller waits with
    // waitForInput, so a read costs no look at the device of its own.
    return maxLength < 0 ? serial_->readAll() : serial_->read(maxLength);
}

int QtCommPort::inBufferCount()
{
    if (!serial_->isOpen())
        return 0;
    return int(serial_->bytesAvailable());
}

bool QtCommPort::waitForInput(int ms)
{
    if (!serial_->isOpen())
        return false;
    // waitForReadyRead waits for new bytes, so without this test a reply already buffered would
    // cost the full time-out.
    if (serial_->bytesAvailable() > 0)
        return true;
    waiting_ = true;
    const bool got = serial_->waitForReadyRead(ms);
    waiting_ = false;
    return got;
}

qint64 QtCommPort::outBufferCount() const { return serial_->isOpen() ? serial_->bytesToWrite() : 0; }

void QtCommPort::discardInput()
{
    if (!serial_->isOpen())
        return;
    // The clear discards pending input, and readAll empties whatever the object's own read buffer
    // still holds.
    serial_->clear(QSerialPort::Input);
    serial_->readAll();
}

void QtCommPort::discardOutput()
{
    if (serial_->isOpen())
        serial_->clear(QSerialPort::Output);
}

bool QtCommPort::lost() const
{
    if (!serial_->isOpen())
        return false;
    // Tested before the error code, so that a write output() gave up on counts whatever error it
    // left behind.
    if (writeFailed_)
        return true;
    // Set by the failed read or write of a device that has gone; cleared by the next open.
    switch (serial_->error()) {
    case QSerialPort::ResourceError:
    case QSerialPort::ReadError:
    case QSerialPort::WriteError:
        return true;
    default:
        return false;
    }
}

void QtCommPort::onReadyRead()
{
    // A threshold of 0 switches the notice off. During a wait the caller is about to read for
    // itself, and onComm would run in the middle of its command.
    if (waiting_ || threshold_ <= 0 || !onComm)
        return;
    // The total buffered counts, not the size of the last arrival: with a threshold of 5, three
    // bytes bring no call and two more bring one. Until the input is read, each later arrival
    // calls again.
    if (serial_->bytesAvailable() >= threshold_)
        onComm();
}

} // namespace quorra
