#include "application/SafetyPage.h"

#include "application/AbsoluteEncoder.h"
#include "application/PositionerAbsoluteEncoder.h"
#include "application/PositionerApplication.h"
#include "application/PositionerNumbers.h"
#include "link/CommandLayer.h"
#include "link/DriveState.h"
#include "platform/Numbers.h"

namespace quorra {

namespace {

constexpr qint32 kSoftLimitPlus = 0x1;    // "CF" bit 0
constexpr qint32 kSoftLimitMinus = 0x2;   // "CF" bit 1
constexpr qint32 kAbsoluteMode = 0x1;     // "TI" bit 0

} // namespace

SafetyPage::SafetyPage(PositionerApplication &window) : PositionerPage(window)
{
    QObject::connect(w.Opt_HomingMode, &QRadioButton::toggled, &w, [this](bool on) {
        if (on)
            Opt_HomingMode_Click();
    });
    QObject::connect(w.Opt_AbsoluteMode, &QRadioButton::toggled, &w, [this](bool on) {
        if (on)
            Opt_AbsoluteMode_Click();
    });
    QObject::connect(w.SPAbsDetectOpt, &QRadioButton::toggled, &w, [this](bool on) {
        if (on)
            SPAbsDetectOpt_Click();
    });
    QObject::connect(w.SPRelDetectOpt, &QRadioButton::toggled, &w, [this](bool on) {
        if (on)
            SPRelDetectOpt_Click();
    });
    // The absolute position commands of this page and of the scaling page.
    QObject::connect(w.Cmd_AbsolutePosSet, &QPushButton::clicked, &w, [this] {
        QuorraForm::Handler guard(&w);
        positionerAbsolutePositionSet(w);
    });
    QObject::connect(w.Cmd_AbsolutePosReset, &QPushButton::clicked, &w, [this] {
        QuorraForm::Handler guard(&w);
        absolutePositionReset(AbsoluteWindow::Positioner, w.EnableSecondSensorChk->isChecked());
    });
    QObject::connect(w.Cmd_AbsolutePosCenterSet, &QPushButton::clicked, &w, [this] {
        QuorraForm::Handler guard(&w);
        absolutePositionCentreSet(AbsoluteWindow::Positioner, w.EnableSecondSensorChk->isChecked());
    });
}

void SafetyPage::fill()
{
    DriveState &s = drive();
    const int d = w.decimals();
    w.Txt_PASSP_FollowingErr->setText(scaledText(s.ParamET, d));
    if (s.ParamFA == 1)
        w.Txt_PASSP_MaxBraking->setText(scaledText(s.ParamEF, d));
    if (w.newerPositioner()) {
        // The selection's clicks send nothing.
        s.ControllerClicksArmed = false;
        (s.ParamIT != 0 ? w.SPRelDetectOpt : w.SPAbsDetectOpt)->setChecked(true);
        s.ControllerClicksArmed = true;
    }
    w.Chk_PASSP_FCP->setChecked(s.ParamCF & kSoftLimitPlus);
    w.Txt_PASSP_FCP->setText(scaledText(s.ParamFP, d));
    w.Chk_PASSP_FCM->setChecked(s.ParamCF & kSoftLimitMinus);
    w.Txt_PASSP_FCM->setText(scaledText(s.ParamFM, d));
    fillPositionInitialisation();

    // The scaling page's dead band, filled in this section of the refresh.
    w.Txt_PASSP_DeadBand->setText(scaledText(s.ParamBM, d));
}

void SafetyPage::fillPositionInitialisation()
{
    DriveState &s = drive();
    bool available = false;
    if (absoluteEncoderPositioner()) {
        ReadDriveValue(QStringLiteral("NR"), s.ParamNR, 0xFFFF);
        // The absolute encoder gives the position.
        available = !encoderBlocked(s, s.ParamIF & 1);
    }
    if (available) {
        ReadDriveValue(QStringLiteral("TI"), s.ParamTI, 0xFFFF);
        (s.ParamTI & kAbsoluteMode ? w.Opt_AbsoluteMode : w.Opt_HomingMode)->setChecked(true);
    }
    for (QWidget *c : std::initializer_list<QWidget *>{w.Fra_PositionInit, w.Opt_AbsoluteMode, w.Opt_HomingMode,
                                                       w.Lbl_AbsolutePosSet, w.Txt_AbsolutePosSet,
                                                       w.Cmd_AbsolutePosSet})
        c->setEnabled(available);
    w.Txt_AbsolutePosSet->clear();
}

void SafetyPage::Opt_HomingMode_Click()
{
    for (QWidget *c : std::initializer_list<QWidget *>{w.Lbl_AbsolutePosSet, w.Txt_AbsolutePosSet, w.Cmd_AbsolutePosSet})
        c->setEnabled(false);
}

void SafetyPage::Opt_AbsoluteMode_Click()
{
    for (QWidget *c : std::initializer_list<QWidget *>{w.Lbl_AbsolutePosSet, w.Txt_AbsolutePosSet, w.Cmd_AbsolutePosSet})
        c->setEnabled(true);
}

// The detection mode goes to the drive at the user's click, without Ok.
void SafetyPage::SPAbsDetectOpt_Click()
{
    if (drive().ControllerClicksArmed)
        SendDriveCommand(QStringLiteral("IT"), QStringLiteral("0"));
}

void SafetyPage::SPRelDetectOpt_Click()
{
    if (drive().ControllerClicksArmed)
        SendDriveCommand(QStringLiteral("IT"), QStringLiteral("1"));
}

void SafetyPage::check(PageChecks &checks)
{
    DriveState &s = drive();
    const int d = w.decimals();
    const double scale = powerOfTen(d);
    const double top = s.ParamFA == 1 ? 2147483647.0 : w.newerPositioner() ? 65535.0 : 32767.0;
    const double minimum = 1.0 / scale, maximum = top / scale;
    if (const auto v = checks.number(w.Txt_PASSP_FollowingErr, minimum, maximum,
                                     QStringLiteral("Following error threshold value is not correct. It must be between ")
                                         + numberText(minimum) + QStringLiteral(" and ") + numberText(maximum)))
        s.ParamET = toPoints(*v, d);
    if (s.ParamFA == 1) {
        const double most = 2147483647.0 / scale;
        if (const auto v = checks.number(
                w.Txt_PASSP_MaxBraking, 0, most,
                QStringLiteral("Maximum distance value before disable is not correct. It must be between 0 and ")
                    + numberText(most)))
            s.ParamEF = toPoints(*v, d);
    }
    // The limits' values are checked whether their boxes are ticked or not.
    const PositionRange range = positionRange(d);
    setBits(s.ParamCF, kSoftLimitPlus, w.Chk_PASSP_FCP->isChecked());
    if (const auto v = checks.number(w.Txt_PASSP_FCP, range.minimum, range.maximum,
                                     QStringLiteral("Soft FC+ value is not correct. It must be between ") + range.text))
        s.ParamFP = toPoints(*v, d);
    setBits(s.ParamCF, kSoftLimitMinus, w.Chk_PASSP_FCM->isChecked());
    if (const auto v = checks.number(w.Txt_PASSP_FCM, range.minimum, range.maximum,
                                     QStringLiteral("Soft FC- value is not correct. It must be between ") + range.text))
        s.ParamFM = toPoints(*v, d);
    if (w.Opt_AbsoluteMode->isEnabled()) {
        ReadDriveValue(QStringLiteral("TI"), s.ParamTI, 0xFFFF);
        setBits(s.ParamTI, kAbsoluteMode, w.Opt_AbsoluteMode->isChecked());
    }
}

void SafetyPage::write()
{
    const DriveState &s = drive();
    SendDriveCommand(QStringLiteral("CF"), hexDigits(s.ParamCF));
    SendDriveCommand(QStringLiteral("ET"), hexDigits(s.ParamET));
    if (s.ParamFA == 1)
        SendDriveCommand(QStringLiteral("EF"), hexDigits(s.ParamEF));
    SendDriveCommand(QStringLiteral("FP"), hexDigits(s.ParamFP));
    SendDriveCommand(QStringLiteral("FM"), hexDigits(s.ParamFM));
    if (w.Opt_AbsoluteMode->isEnabled())
        SendDriveCommand(QStringLiteral("TI"), hexDigits(s.ParamTI));
}

} // namespace quorra
