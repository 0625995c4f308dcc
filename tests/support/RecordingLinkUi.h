#pragma once
// The link's surroundings as a test double: every call of LinkUi is written to `log` as "name"
// or "name argument" (true/false for a flag; processEvents is only counted), the texts the
// terminal and the start screen receive are kept in order, and a few answers and hooks can be
// set. Install it with setLinkUi (or hand it to SimLinkFixture::setUp).
#include "link/LinkUi.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>

namespace quorra::test {

class RecordingLinkUi : public LinkUi {
public:
    QStringList log;
    QStringList terminal;         // appendTerminalText, in order
    QStringList terminalReplies;  // showTerminalReply, in order
    QStringList initialLabel;     // "=text" for a replaced start-screen label, "+text" for an appended one
    QHash<QString, QString> captions;  // showHardwareOption: value label -> caption
    QHash<QString, bool> visible;      // showHardwareOptionRow: caption and value labels -> visible
    int processEventsCalls = 0;

    // Answers of the windows.
    bool frameVisible = false;     // initialFrameVisible
    bool wiringReversed = false;   // wiringReversedChecked
    // Run from inside the call, as the windows' code would.
    std::function<void()> onProcessEvents;
    std::function<void()> onDisconnect;

    // The entries of the log for `name`.
    QStringList calls(const QString &name) const
    {
        QStringList out;
        for (const QString &e : log)
            if (e == name || e.startsWith(name + QLatin1Char(' ')))
                out << e;
        return out;
    }
    qsizetype count(const QString &name) const { return calls(name).size(); }
    void clear()
    {
        log.clear();
        terminal.clear();
        terminalReplies.clear();
        initialLabel.clear();
    }

    bool termCmd() const override { return termCmdFlag; }
    void setTermCmd(bool on) override { termCmdFlag = on; }
    void DriveDisconnect() override
    {
        note(QStringLiteral("DriveDisconnect"));
        if (onDisconnect)
            onDisconnect();
    }
    void setPollTimerEnabled(bool on) override { note(QStringLiteral("setPollTimerEnabled"), on); }
    void setPollTimerInterval(int ms) override { note(QStringLiteral("setPollTimerInterval"), ms); }
    void checkAddressMenu(int index) override { note(QStringLiteral("checkAddressMenu"), index); }
    void showTerminalReply(const QString &reply) override
    {
        note(QStringLiteral("showTerminalReply"));
        terminalReplies << reply;
    }
    void appendTerminalText(const QString &text) override
    {
        note(QStringLiteral("appendTerminalText"));
        terminal << text;
    }
    bool wiringReversedChecked() const override { return wiringReversed; }
    void showWiring(bool reversed) override { note(QStringLiteral("showWiring"), reversed); }
    void processEvents() override
    {
        ++processEventsCalls;
        if (onProcessEvents)
            onProcessEvents();
    }
    void setBusyPointer(bool on) override { note(QStringLiteral("setBusyPointer"), on); }
    void showStopButton() override { note(QStringLiteral("showStopButton")); }
    void setInitialLabel(const QString &text) override { initialLabel << QLatin1Char('=') + text; }
    void appendInitialLabel(const QString &text) override { initialLabel << QLatin1Char('+') + text; }
    bool initialFrameVisible() const override { return frameVisible; }
    void initialFrameDriveFound() override { note(QStringLiteral("initialFrameDriveFound")); }
    void disablePortMenu(int n) override { note(QStringLiteral("disablePortMenu"), n); }
    void checkPortMenu(int n) override { note(QStringLiteral("checkPortMenu"), n); }
    void checkBaudMenu(int index) override { note(QStringLiteral("checkBaudMenu"), index); }
    void showLinkUp() override { note(QStringLiteral("showLinkUp")); }
    void connectionSucceeded() override { note(QStringLiteral("connectionSucceeded")); }
    void enableScopeAcquisition() override { note(QStringLiteral("enableScopeAcquisition")); }
    void connectionFailed() override { note(QStringLiteral("connectionFailed")); }
    // Recorded under the names of the hardware-option window's labels: the value label for
    // a value, the caption and value labels for a row's visibility.
    void showHardwareOption(HardwareOptionRow row, const QString &caption) override
    {
        const QString label = valueLabel(row);
        note(QStringLiteral("setHardOptionCaption"), label);
        captions[label] = caption;
    }
    void showHardwareOptionRow(HardwareOptionRow row, bool on) override
    {
        for (const QString &label : {captionLabel(row), valueLabel(row)}) {
            note(QStringLiteral("setHardOptionVisible"), label + (on ? QStringLiteral(" true") : QStringLiteral(" false")));
            visible[label] = on;
        }
    }
    void setSoftCtrlChecked(bool on) override { note(QStringLiteral("setSoftCtrlChecked"), on); }
    void InfoMvtCtrlVSpeed() override { note(QStringLiteral("InfoMvtCtrlVSpeed")); }
    void SetMesErr(bool force) override { note(QStringLiteral("SetMesErr"), force); }
    void setActiveWindowBusyPointer(bool on) override { note(QStringLiteral("setActiveWindowBusyPointer"), on); }

private:
    static QString valueLabel(HardwareOptionRow row)
    {
        switch (row) {
        case HardwareOptionRow::SoftwareVersion: return QStringLiteral("SoftVersionTLab");
        case HardwareOptionRow::HardwareOptions: return QStringLiteral("HardOptionTLab");
        case HardwareOptionRow::SerialNumber: return QStringLiteral("DriveSNTLab");
        case HardwareOptionRow::CustomisationCode: return QStringLiteral("DrivePersoTLab");
        case HardwareOptionRow::AnalogInput: return QStringLiteral("AnalogInputTLab");
        }
        return QString();
    }
    static QString captionLabel(HardwareOptionRow row)
    {
        switch (row) {
        case HardwareOptionRow::SoftwareVersion: return QStringLiteral("SoftVersionLab");
        case HardwareOptionRow::HardwareOptions: return QStringLiteral("HardOptionLab");
        case HardwareOptionRow::SerialNumber: return QStringLiteral("DriveSNLab");
        case HardwareOptionRow::CustomisationCode: return QStringLiteral("DrivePersoLab");
        case HardwareOptionRow::AnalogInput: return QStringLiteral("AnalogInputLab");
        }
        return QString();
    }

    bool termCmdFlag = false;
    void note(const QString &name) { log << name; }
    void note(const QString &name, bool on) { log << name + (on ? QStringLiteral(" true") : QStringLiteral(" false")); }
    void note(const QString &name, int n) { log << name + QLatin1Char(' ') + QString::number(n); }
    void note(const QString &name, const QString &argument) { log << name + QLatin1Char(' ') + argument; }
};

} // namespace quorra::test
