#pragma once
// The status window: the child window that fills the main window and shows the connected
// drive at a glance (model, picture, address, limits, motion values, fault lamps, inputs and
// outputs, fault messages and troubleshooting texts).
//
// Its behaviour is split by function: the layout by drive kind (MainFrame.cpp), the fault
// display and fault reset (MainFrame_Faults.cpp), the troubleshooting texts
// (MainFrame_Troubleshooting.cpp), the consent to the end of a connection
// (MainFrame_Disconnect.cpp) and what the connection and the setup window show here
// (MainFrame_Drive.cpp). The status poll of the main window writes its lamps and values.
#include "platform/ui/QuorraForm.h"
#include "ui_MainFrame.h"

#include <QColor>

class QCloseEvent;

namespace quorra {

class Lamp;
struct StatusWindowLayout;

class MainFrame : public QuorraForm, public Ui_MainFrame {
    Q_OBJECT
    QUORRA_FORM(MainFrame)
public:
    // Lamp colours.
    static const QColor kLampRed;
    static const QColor kLampGreen;
    static const QColor kLampWhite;
    // Clicks on the drive picture that unlock the terminal button (with a click on Image1).
    static constexpr qint16 kTerminalUnlockClicks = 5;

    MainFrame();

    // Captions of MvtPosLab and MvtRefLab.
    void setPositionCaptions(const QString &position, const QString &reference);

    // 10830 x 7035 twips.
    QSize designSize() const override { return QSize(722, 469); }

    // Lays the window out for the drive now connected (or the look without a drive), loads
    // the troubleshooting texts, hides the start screen and, with a drive, shows its faults
    // and starts the status poll. Runs when the window is created; called again after every
    // connection and by the status-window reset.
    void Form_Load() override;
    // The look without a drive.
    void MainFrmRAZ();
    // Whether the connection may end: offers to store changed parameters, stops a speed
    // drive, gives the drive its "DC" setting back and selects address 0. False: cancelled.
    bool WantDisconnect();
    // The fault display: reads the fault word and, when it changed or `force` is set, shows
    // it in the lamps and the fault text.
    void SetMesErr(bool force);
    void Image1_Click();
    void DriveImage_Click();
    void DriveImage_DblClick();
    // "Resume": breaks off the connection search.
    void MainFrmResumeBtn_Click();
    // The window's close: asks WantDisconnect; cancel is set when it refuses, else the port
    // is closed and the program ends.
    using QuorraForm::Form_Unload;
    void Form_Unload(bool &cancel);

    // "Reset": the drive's fault reset, or a new connection when no drive is connected.
    void ErrReset_Click();
    // A click on the fault text gives the focus to "Reset".
    void ErreurMsgText_Click();
    // "?" and "Close" of the troubleshooting frame.
    void TBSOpenCmd_Click();
    void TBSCloseCmd_Click();

    // Clicks and double clicks on the drive picture since the window was created (stops at
    // the largest 16-bit value).
    qint16 NombreClicks = 0;
    // The model caption this window wrote last (families 0 and 1); the setup window writes
    // it for family 2.
    QString DriveModelPrefix;

    // A lamp red when `on`, white otherwise.
    static void setLampRed(Lamp *lamp, bool on);

    // What the status poll shows here, one operation per thing shown.
    // The offline banner, shown and blinking (one call a tick).
    void blinkOfflineBanner();
    // The run lamp: red "On" while the motor runs, white "Off" otherwise.
    void showRunState(bool running);
    // The control lamps from the logic-input word "LI" and the enable bit of "MS"; the
    // family-2 application drive has the enable and index lamps the other way round.
    void showControlLamps(qint32 li, qint32 ms, bool family2Application);
    // The servo lamp from the positioner's servo and brake word "SX", and the brake lamp.
    void showServoBrake(qint32 sx, const QColor &brakeLamp);
    void showPhased(bool phased);
    // The positioner's inputs and outputs ("IO"), and the four outputs of a family-2
    // application drive (the bits of "DO" that "DM" lets through).
    void showPositionerInputsOutputs(quint32 io);
    void showApplicationOutputs(quint32 outputs);
    void showSpeed(const QString &rpm);
    // Empty texts leave the field as it is.
    void showPositionValue(const QString &text);
    void showReferenceValue(const QString &text);
    // The sequence running (`sequence` 0-254), or none (0xFF).
    void showSequence(qint32 sequenceByte);
    void clearReferenceAndSequence();
    // While the connection search runs: the caption and "Resume", which breaks it off.
    void showConnecting()
    {
        DriveID->setText(QStringLiteral("Connection..."));
        MainFrmResumeBtn->setVisible(true);
    }
    // "Reset" may be pressed once a drive is connected.
    void enableFaultReset() { ErrReset->setEnabled(true); }
    // The feedback sensor caption, empty.
    void clearFeedback() { Lbl_Feedback->clear(); }
    // The phasing lamp and the frames' sizes for the drive's feedback, after the drive
    // programmed it.
    void layOutForFeedback(const StatusWindowLayout &layout);

    // What the connection, the drive information and the setup window show here
    // (MainFrame_Drive.cpp).
    // The look without a drive after a disconnection: no name, the layout of the window's
    // load, every lamp white, the limits and motion values at zero, no fault message.
    void resetStatusDisplay();
    // The drive's name ("No Drive Connected", "Connection...", the model and rating).
    void showDriveName(const QString &text);
    QString driveName() const;
    // The feedback kind ("Resolver feedback", "Encoder feedback", ...).
    void showFeedbackKind(const QString &text);
    // The customised model name, shown; hidden again.
    void showCustomModelName(const QString &text);
    void hideCustomModelName();
    void hideOfflineBanner();
    // The frame "Drive Limitation": maximum speed, maximum and rated current, as texts with
    // their units.
    void showDriveLimits(const QString &maxSpeed, const QString &maxCurrent, const QString &ratedCurrent);
    void showMaxSpeedLimit(const QString &text);
    void showMaxCurrentLimit(const QString &text);
    void showRatedCurrentLimit(const QString &text);
    // The limits, motion, status, input and output frames unlocked once a drive is there.
    void enableDriveDisplay();
    // The drive's field-bus address.
    void showBusAddress(qint32 address);
    // "Please wait" while the drive stores its parameters.
    void showWaitMessage(bool shown);
    // The search found no drive: the message, the troubleshooting button and the frame.
    void showNoCommunication();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // Shows the troubleshooting section of the connected drive's family from "TBS.dat".
    void LoadTroubleshootingTexts();
    // The begin and end markers of the connected drive's section.
    static void troubleshootingMarkers(QString *begin, QString *end);

    // Layout helpers.
    void layoutPositioner();
    void layoutOtherDrive();
    void layoutFamily2Application();
    // The lamp pairs of ControlFrm top to bottom; the family-2 application drive has its
    // capture lamp above the phasing lamp.
    void arrangeControlLamps(bool captureAbovePhasing);
    void showPosition();
    void showCanAddress();
    void showSerialAddress();
    void setModel(const QString &caption);
    // The picture from the data folder when the file is there; else nothing changes.
    void loadDrivePicture(const QString &fileName);
    void fitMainWindow();

    // Fault display helpers.
    void setFaultLamps(qint32 fault);
    void showFaultTexts(qint32 fault, qint32 extended);
};

} // namespace quorra
