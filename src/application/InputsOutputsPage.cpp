#include "application/InputsOutputsPage.h"

#include "application/PositionerApplication.h"
#include "application/PositionerNumbers.h"
#include "link/CommandLayer.h"
#include "link/DriveState.h"
#include "link/FirmwareVersions.h"
#include "platform/Numbers.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

namespace quorra {

namespace {

// "CF" bits of this page.
constexpr qint32 kStartFromHardware = 0x40;
constexpr qint32 kStopFromHardware = 0x80;
constexpr qint32 kInputsFromHardware = 0x400;
constexpr qint32 kMinSeqPulse = 0x1000;
constexpr qint32 kInPositionWindow = 0x2000;
constexpr qint32 kDigitalCam = 0x4000;

// Bit of "CE" shown by element i (1 to 14) of Lbl_PASIO_PolarityIN: IN1-IN8 in bits 8-15,
// then JOG- (9) down to START (14) in bits 5 to 0.
int inputBit(int i) { return i <= 8 ? 7 + i : 14 - i; }
// Bit of "CS" shown by element i (1 to 12) of Lbl_PASIO_PolarityOut: OUT1-OUT8 in bits
// 8-15, then OK (9) down to SEQ (12) in bits 3 to 0.
int outputBit(int i) { return i <= 8 ? 7 + i : 12 - i; }

QString polarityCaption(qint32 word, int bit) { return (word >> bit) & 1 ? QStringLiteral("0") : QStringLiteral("1"); }
// A caption that reads as the number 0 sets its bit.
bool polaritySet(const QLabel *label) { return leadingNumber(label->text()) == 0.0; }

void select(QRadioButton *hardware, QRadioButton *bus, bool fromHardware)
{
    (fromHardware ? hardware : bus)->setChecked(true);
}

} // namespace

void InputsOutputsPage::fill()
{
    const DriveState &s = drive();
    const int d = w.decimals();

    // Where START, STOP and the inputs come from.
    if (s.ParamFA == 2) {
        select(w.Opt_PASIO_StartHard, w.Opt_PASIO_StartBus, s.ParamCF & kStartFromHardware);
        select(w.Opt_PASIO_StopHard, w.Opt_PASIO_StopBus, s.ParamCF & kStopFromHardware);
        select(w.Opt_PASIO_InHard, w.Opt_PASIO_InBus, s.ParamCF & kInputsFromHardware);
    }
    const QList<QRadioButton *> bus = {w.Opt_PASIO_StartBus, w.Opt_PASIO_StopBus, w.Opt_PASIO_InBus};
    const QList<QRadioButton *> hardware = {w.Opt_PASIO_StartHard, w.Opt_PASIO_StopHard, w.Opt_PASIO_InHard};
    if (!w.fieldBusPresent()) {
        for (QRadioButton *o : bus)
            o->setEnabled(false);
        for (QRadioButton *o : hardware)
            o->setChecked(true);
    } else if (s.ParamFA == 0 || (s.ParamFA == 2 && (s.ParamVE & 0xF00) <= Firmware::kPositionerPmGeneration)) {
        for (QRadioButton *o : hardware)
            o->setEnabled(false);
        for (QRadioButton *o : bus)
            o->setChecked(true);
    }

    for (int i = 1; i <= 14; ++i)
        w.Lbl_PASIO_PolarityIN[i]->setText(polarityCaption(s.ParamCE, inputBit(i)));
    for (int n = 1; n <= 8; ++n)
        w.Chk_PASIO_SeqCtrl[n]->setChecked(!((s.ParamIS >> (n - 1)) & 1));
    w.Txt_PASIO_OutPulsDur->setText(QString::number(s.ParamOT));
    for (int i = 1; i <= 12; ++i)
        w.Lbl_PASIO_PolarityOut[i]->setText(polarityCaption(s.ParamCS, outputBit(i)));
    for (int n = 1; n <= 8; ++n)
        w.Chk_PASIO_OutPul[n]->setChecked((s.ParamOP >> (n - 1)) & 1);
    w.Chk_PASIO_MinSeqPuls->setChecked(s.ParamCF & kMinSeqPulse);
    w.Txt_PASIO_MinSeqPuls->setText(QString::number(s.ParamSE));
    w.Chk_PASIO_InPos->setChecked(s.ParamCF & kInPositionWindow);
    w.Txt_PASIO_InPos->setText(scaledText(s.ParamPI, d));
    w.Chk_PASIO_CAM->setChecked(s.ParamCF & kDigitalCam);
    w.Txt_PASIO_CAMPos1->setText(scaledText(s.ParamP1, d));
    w.Txt_PASIO_CAMPos2->setText(scaledText(s.ParamP2, d));
}

void InputsOutputsPage::check(PageChecks &checks)
{
    DriveState &s = drive();
    const int d = w.decimals();

    if (s.ParamFA == 2) {
        setBits(s.ParamCF, kStartFromHardware, w.Opt_PASIO_StartHard->isChecked());
        setBits(s.ParamCF, kStopFromHardware, w.Opt_PASIO_StopHard->isChecked());
        setBits(s.ParamCF, kInputsFromHardware, w.Opt_PASIO_InHard->isChecked());
    }
    for (int i = 1; i <= 14; ++i)
        setBits(s.ParamCE, qint64(1) << inputBit(i), polaritySet(w.Lbl_PASIO_PolarityIN[i]));
    for (int n = 1; n <= 8; ++n)
        setBits(s.ParamIS, qint64(1) << (n - 1), !w.Chk_PASIO_SeqCtrl[n]->isChecked());
    for (int i = 1; i <= 12; ++i)
        setBits(s.ParamCS, qint64(1) << outputBit(i), polaritySet(w.Lbl_PASIO_PolarityOut[i]));
    for (int n = 1; n <= 8; ++n)
        setBits(s.ParamOP, qint64(1) << (n - 1), w.Chk_PASIO_OutPul[n]->isChecked());

    if (const auto v = checks.number(w.Txt_PASIO_OutPulsDur, 1, 16000,
                                     QStringLiteral("Output pulse duration value is not correct. It must be between 1 and 16000")))
        s.ParamOT = toInt32HalfEven(*v);
    setBits(s.ParamCF, kMinSeqPulse, w.Chk_PASIO_MinSeqPuls->isChecked());
    if (const auto v = checks.number(
            w.Txt_PASIO_MinSeqPuls, 0, 16383,
            QStringLiteral("Minimum Seq pulse value is not correct. It must be a numerical value between 0 and 16383")))
        s.ParamSE = toInt32HalfEven(*v);

    const PositionRange range = positionRange(d);
    setBits(s.ParamCF, kInPositionWindow, w.Chk_PASIO_InPos->isChecked());
    if (const auto v = checks.number(w.Txt_PASIO_InPos, range.minimum, range.maximum,
                                     QStringLiteral("Inpos window value is not correct. It must be between ") + range.text))
        s.ParamPI = toPoints(*v, d);
    setBits(s.ParamCF, kDigitalCam, w.Chk_PASIO_CAM->isChecked());
    if (const auto v = checks.number(w.Txt_PASIO_CAMPos1, range.minimum, range.maximum,
                                     QStringLiteral("Digital CAM Pos1 value is not correct. It must be between ") + range.text))
        s.ParamP1 = toPoints(*v, d);
    if (const auto v = checks.number(w.Txt_PASIO_CAMPos2, range.minimum, range.maximum,
                                     QStringLiteral("Digital CAM Pos2 value is not correct. It must be between ") + range.text))
        s.ParamP2 = toPoints(*v, d);
}

void InputsOutputsPage::write()
{
    const DriveState &s = drive();
    SendDriveCommand(QStringLiteral("CF"), hexDigits(s.ParamCF));
    SendDriveCommand(QStringLiteral("OT"), hexDigits(s.ParamOT));
    SendDriveCommand(QStringLiteral("CE"), hexDigits(s.ParamCE));
    SendDriveCommand(QStringLiteral("IS"), hexDigits(s.ParamIS));
    SendDriveCommand(QStringLiteral("OP"), hexDigits(s.ParamOP));
    SendDriveCommand(QStringLiteral("CS"), hexDigits(s.ParamCS));
    if (s.FirmwareVersion >= Firmware::kFirmwareSequencePulseWords) {
        SendDriveCommand(QStringLiteral("SE"), hexDigits(s.ParamSE));
        SendDriveCommand(QStringLiteral("PI"), hexDigits(s.ParamPI));
        SendDriveCommand(QStringLiteral("P1"), hexDigits(s.ParamP1));
        SendDriveCommand(QStringLiteral("P2"), hexDigits(s.ParamP2));
    }
}

} // namespace quorra
