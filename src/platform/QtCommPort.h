#pragma once
// CommPort over a real serial device, used without an event loop while a command waits.
#include "platform/CommPort.h"

#include <QObject>

class QSerialPort;

namespace quorra {

class QtCommPort : public QObject, public CommPort {
    Q_OBJECT
public:
    explicit QtCommPort(QObject *parent = nullptr);
    ~QtCommPort() override;

    void setCommPort(int n) override { port_ = n; }
    int commPort() const override { return port_; }
    void setSettings(const QString &settings) override;
    QString settings() const override { return settings_; }

    bool open() override;
    void close() override;
    bool isOpen() const override;

    void output(const QByteArray &data) override;
    QByteArray input(int maxLength = -1) override;
    int inBufferCount() override;
    bool waitForInput(int ms) override;
    void discardInput() override;
    void discardOutput() override;
    bool lost() const override;
    // Characters written but not yet handed to the device.
    qint64 outBufferCount() const;

    void setRThreshold(int n) override { threshold_ = n; }
    int rThreshold() const override { return threshold_; }

    // Applies "rate,parity,data,stop" to an open port; false on a malformed text.
    static bool parseSettings(const QString &settings, qint32 *baud, char *parity, int *dataBits, int *stopBits);

private:
    void applySettings();
    void onReadyRead();

    QSerialPort *serial_;
    int port_ = 1;
    QString settings_ = QStringLiteral("9600,N,8,1");
    int threshold_ = 0;
    bool waiting_ = false;
    bool writeFailed_ = false;   // a write the device refused, since the last open
};

} // namespace quorra
