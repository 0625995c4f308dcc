// What the status poll shows in the status window: the offline banner, the run and control
// lamps, servo, brake and phasing, inputs and outputs, speed, position and sequence.
#include "main/MainFrame.h"

#include "main/Lamp.h"

namespace quorra {

namespace {

const QString kOfflineBanner = QStringLiteral("O f f l i n e   M o d e");

constexpr qint32 kLiCapture = 0x01;
constexpr qint32 kLiLogPlus = 0x08;
constexpr qint32 kLiLimitPlus = 0x10;
constexpr qint32 kLiLimitMinus = 0x20;
constexpr qint32 kLiRun = 0x40;
constexpr qint32 kLiIndex = 0x80;
constexpr qint32 kMsEnable = 0x100;
constexpr qint32 kSxServo = 0x40;
constexpr qint32 kSequenceNone = 0xFF;

// Set / clear colours of a lamp.
void setLamp(Lamp *lamp, bool bit, const QColor &set, const QColor &clear) { lamp->setFillColor(bit ? set : clear); }

} // namespace

// The label's own text is the blink state: each call swaps the banner for an empty string or back,
// so the blink rate is the rate of the calls. The label stays visible in both phases until
// hideOfflineBanner hides it.
void MainFrame::blinkOfflineBanner()
{
    OfflineLbl->setVisible(true);
    OfflineLbl->setText(OfflineLbl->text() == kOfflineBanner ? QString() : kOfflineBanner);
}

void MainFrame::showRunState(bool running)
{
    MAShp->setFillColor(running ? kLampRed : kLampWhite);
    MALab->setText(running ? QStringLiteral("On") : QStringLiteral("Off"));
}

// The lamps differ in polarity, so the order of the two colours matters in each call. With li =
// 0x48 the 0x08 and 0x40 bits are set, which turns CtrlLogShp and CtrlCIRunShp white; with li = 0
// they are green and red.
void MainFrame::showControlLamps(qint32 li, qint32 ms, bool family2Application)
{
    const QColor &red = kLampRed;
    const QColor &green = kLampGreen;
    const QColor &white = kLampWhite;
    setLamp(CtrlLogShp, li & kLiLogPlus, white, green);
    // The same bit reads the other way round for family2Application: ms = 0x100 gives white there
    // and red otherwise.
    if (family2Application)
        setLamp(CtrlEnableShp, ms & kMsEnable, white, red);
    else
        setLamp(CtrlEnableShp, ms & kMsEnable, red, white);
    setLamp(CtrlFCPShp, li & kLiLimitPlus, red, white);
    setLamp(CtrlFCMShp, li & kLiLimitMinus, red, white);
    setLamp(CtrlCIRunShp, li & kLiRun, white, red);
    if (family2Application)
        setLamp(CtrlCV0IndShp, li & kLiIndex, red, white);
    else
        setLamp(CtrlCV0IndShp, li & kLiIndex, white, red);
    setLamp(CtrlCaptureShp, li & kLiCapture, white, red);
}

void MainFrame::showServoBrake(qint32 sx, const QColor &brakeLamp)
{
    setLamp(ServoShp, sx & kSxServo, kLampGreen, kLampWhite);
    BrakeShp->setFillColor(brakeLamp);
}

void MainFrame::showPhased(bool phased) { CtrlPhasingShp->setFillColor(phased ? kLampGreen : kLampWhite); }

void MainFrame::showPositionerInputsOutputs(quint32 io)
{
    // Each lamp is tied to its bit in io; bits 6, 7 and 12 to 15 have no lamp and are ignored. For
    // example, io = 0x01010001 turns DInStartshp, In1Shp and Out1Shp red and the rest white.
    const struct {
        Lamp *lamp;
        int bit;
    } lamps[] = {
        {DInStartshp, 0}, {DInStopshp, 1},  {DInWaitShp, 2},   {DInTeachShp, 3}, {DInJogPshp, 4}, {DInJogMShp, 5},
        {DOutSeqShp, 8},  {DOutPosShp, 9},  {DOutSpeedShp, 10}, {DOutOkshp, 11},  {In1Shp, 16},    {In2Shp, 17},
        {In3Shp, 18},     {In4Shp, 19},     {In5Shp, 20},      {In6Shp, 21},     {In7Shp, 22},    {In8Shp, 23},
        {Out1Shp, 24},    {Out2Shp, 25},    {Out3Shp, 26},     {Out4Shp, 27},    {Out5Shp, 28},   {Out6Shp, 29},
        {Out7Shp, 30},    {Out8Shp, 31},
    };
    // The unsigned 1u keeps the shift to bit 31 for Out8Shp well defined.
    for (const auto &l : lamps)
        setLamp(l.lamp, io & (1u << l.bit), kLampRed, kLampWhite);
}

void MainFrame::showApplicationOutputs(quint32 outputs)
{
    // These are the lamps that showPositionerInputsOutputs drives from bits 24 to 27; here they
    // follow bits 16 to 19, so 0x40000 lights Out3Shp.
    Lamp *lamps[] = {Out1Shp, Out2Shp, Out3Shp, Out4Shp};
    for (int i = 0; i < 4; ++i)
        setLamp(lamps[i], outputs & (0x10000u << i), kLampRed, kLampWhite);
}

void MainFrame::showSpeed(const QString &rpm) { MvtSpeedValLab->setText(rpm); }

void MainFrame::showPositionValue(const QString &text)
{
    // An empty text keeps the last value on display.
    if (!text.isEmpty())
        MvtPosValLab->setText(text);
}

void MainFrame::showReferenceValue(const QString &text)
{
    if (!text.isEmpty())
        MvtRefValLab->setText(text);
}

void MainFrame::showSequence(qint32 sequenceByte)
{
    // Only exactly 0xFF blanks the field; 0 is shown as "0".
    MvtSeqValLab->setText(sequenceByte == kSequenceNone ? QString() : QString::number(sequenceByte));
}

void MainFrame::clearReferenceAndSequence()
{
    // Clearing has to go to the label directly, since showReferenceValue ignores an empty text.
    MvtRefValLab->clear();
    MvtSeqValLab->clear();
}

} // namespace quorra
