// The acquisition of the oscilloscope window: arm, the wait for the end of the acquisition,
// the upload of the samples, and the trigger level of the frame "Trigger".
#include "scope/Frm_Principale.h"

#include "link/CommandLayer.h"
#include "link/DriveState.h"
#include "platform/MessageBox.h"
#include "platform/Numbers.h"
#include "platform/ui/TransferProgress.h"
#include "scope/Frm_Channel.h"
#include "scope/Frm_SamplePeriod.h"
#include "scope/ScopeUpload.h"

#include <QProgressBar>
#include <QTimer>
#include <cmath>

namespace quorra {

namespace {

const QString kLevelPattern = QStringLiteral("####0.0##");
constexpr double kUnitsPerDivision = 25.0;
constexpr double kMaxRawLevel = 32767.0;

} // namespace

// ---- arm, wait, transfer ----------------------------------------------------------------------

void Frm_Principale::Cmd_Trigger_Click()
{
    Handler guard(this);
    DriveState &s = drive();
    ScopeState &st = scopeState();
    if (s.OfflineMode)
        return;
    // Without a timebase the delay cannot be turned into samples.
    if (st.BaseDeTempsAcquisition == 0) {
        MsgBox(QStringLiteral("No timebase selected"), MsgButtons::Ok, MsgIcon::None, QStringLiteral("          Error"));
        return;
    }
    showLamp(true);

    Frm_SamplePeriod &period = Frm_SamplePeriod::instance();
    int reference = -1;
    if (period.Opt_Center->isChecked())
        reference = 524;
    else if (period.Opt_Left->isChecked())
        reference = 1024;
    else if (period.Opt_Right->isChecked())
        reference = 24;
    if (reference >= 0) {
        // The delay in samples: a division of the acquired timebase holds 100 samples, also
        // while the view is zoomed.
        const double delayMs = leadingNumber(period.Txt_DelayValue->text());
        const double value = delayMs / (st.BaseDeTempsAcquisition / 100.0) + reference;
        SendDriveCommandHex(QStringLiteral("HR"), value);
        if (isUnloading())
            return;
    }

    st.AcquisitionTerminee = 0;
    // Until the drive reports the new acquisition complete there is nothing to transfer.
    Cmd_Transfer->setEnabled(false);
    Tim_SingleTrig->start();
}

void Frm_Principale::Tim_SingleTrig_Timer()
{
    Handler guard(this);
    if (!drive().DriveConnected) {
        Tim_SingleTrig->stop();
        return;
    }
    // A tick that comes while another window's transfer holds the line (it keeps the windows
    // painted) would have its read refused, which is no answer: the next tick asks again.
    if (drive().CommandRunning)
        return;
    qint32 running = 0;   // nothing read counts as complete
    ReadDriveValue(QStringLiteral("HR"), running, 0xFFFF);
    if (!drive().DriveConnected) {
        // The read lost the link: the disconnection closes the window.
        Tim_SingleTrig->stop();
        return;
    }
    if (running != 0)
        return;

    ScopeState &st = scopeState();
    st.AcquisitionTerminee = -1;
    showLamp(false);
    Cmd_Transfer->setEnabled(true);
    st.resetView();
    Txt_BaseDeTemps->setText(QString::number(st.BaseDeTempsAcquisition));
    Tim_SingleTrig->stop();
}

void Frm_Principale::Cmd_Transfer_Click()
{
    Handler guard(this);
    DriveState &s = drive();
    ScopeState &st = scopeState();
    if (!s.DriveConnected)
        return;
    ReadDriveValue(QStringLiteral("HT"), s.ParamHT, 0xFFFF);
    st.BaseDeTempsAcquisition = double(s.ParamHT) * 50.0;
    Txt_BaseDeTemps->setText(QString::number(st.BaseDeTempsAcquisition));
    // New samples are shown from their start, unmagnified.
    st.resetView();

    setCursor(Qt::WaitCursor);
    TransfertEchantillons();
    unsetCursor();

    Cmd_Transfer->setEnabled(false);
}

void Frm_Principale::TransfertEchantillons()
{
    ScopeState &st = scopeState();
    st.clearSamplesAndCounts();
    const std::array<double, 14> scale = currentScaleTable();
    if (st.AcquisitionTerminee != -1)
        return;

    if (!drive().DriveConnected) {
        MsgBox(QStringLiteral("No communication"), MsgButtons::Ok, MsgIcon::None, QStringLiteral("Error"));
    } else {
        Frm_Channel &channels = Frm_Channel::instance();
        int uploads = 0;
        for (int n = 0; n < kScopeChannels; ++n)
            uploads += channelNameIsOff(names_[size_t(n)]->text()) ? 0 : 1;
        // Up to three long replies: the window stays painted and shows how much has come, on a
        // bar over the Transfer button (no click reaches the button meanwhile).
        QProgressBar bar(Cmd_Transfer->parentWidget());
        bar.setObjectName(QStringLiteral("transferProgressBar"));
        bar.setGeometry(Cmd_Transfer->geometry());
        bar.setRange(0, qMax(1, uploads * kFullUploadReplyLength));
        bar.setValue(0);
        bar.setAlignment(Qt::AlignCenter);
        bar.show();
        bar.raise();
        TransferProgress progress(&bar);
        progress.countReplyCharacters();
        for (int n = 0; n < kScopeChannels; ++n) {
            if (channelNameIsOff(names_[size_t(n)]->text()))
                continue;
            QString reply;
            // A channel the drive does not answer keeps an empty buffer.
            if (!SendDriveCommandHex(QStringLiteral("HU"), qint16(n), &reply) || reply.isEmpty())
                continue;
            const int signal = channels.selectList(n)->currentIndex();
            const double factor = signal >= 0 && signal < int(scale.size()) ? scale[size_t(signal)] : 1.0;
            const QList<double> samples = parseUploadSamples(reply, factor);
            const bool inverted = channels.invertBox(n)->isChecked();
            auto &buffer = st.Echantillons[size_t(n)];
            for (qsizetype i = 0; i < samples.size(); ++i)
                buffer[size_t(i)] = inverted ? -samples[i] : samples[i];
            st.NbEchantillons[size_t(n)] = qint16(samples.size());
        }
    }

    AfficheCourbes();
    Chk_T1_Click();
    Chk_T2_Click();
    showLamp(false);
}

// ---- trigger level -------------------------------------------------------------------------------

double Frm_Principale::levelLineY() const { return Pic_Ecran1->overlayLine(Lin_NiveauDeclenchement).line.y1(); }

void Frm_Principale::placeLevelLine(double y)
{
    QLineF line = Pic_Ecran1->overlayLine(Lin_NiveauDeclenchement).line;
    line.setP1(QPointF(line.x1(), y));
    line.setP2(QPointF(line.x2(), y));
    Pic_Ecran1->setOverlayLine(Lin_NiveauDeclenchement, line);
}

QString Frm_Principale::levelText(double y) const
{
    const double range = leadingNumber(Txt_RangeCh1->text());
    return formatPattern((kScreenHeight / 2.0 - y) * (range / kUnitsPerDivision), kLevelPattern);
}

void Frm_Principale::Chk_TrigOnOff_Click()
{
    Handler guard(this);
    if (channelNameIsOff(Txt_NomSignalCh1->text())) {
        if (Chk_TrigOnOff->isChecked())
            MsgBox(QStringLiteral("No signal on Ch1. Please select a signal"), MsgButtons::Ok, MsgIcon::None,
                   QStringLiteral("Error"));
        Chk_TrigOnOff->setChecked(false);
        return;
    }
    if (!Chk_TrigOnOff->isChecked()) {
        // The drive keeps its level.
        Pic_Ecran1->setOverlayLineVisible(Lin_NiveauDeclenchement, false);
        return;
    }
    Pic_Ecran1->setOverlayLineVisible(Lin_NiveauDeclenchement, true);
    const double y = levelLineY();
    Lbl_ValTrig->setText(levelText(y));
    {
        const QSignalBlocker block(Vsb_NiveauDeclenchement);
        Vsb_NiveauDeclenchement->setRange(kLevelTop, kLevelBottom);
        Vsb_NiveauDeclenchement->setValue(int(roundHalfEven(y)));
    }
    Vsb_NiveauDeclenchement_Change();
}

void Frm_Principale::Vsb_NiveauDeclenchement_Change()
{
    Handler guard(this);
    if (!Chk_TrigOnOff->isChecked())
        return;
    const int y = Vsb_NiveauDeclenchement->value();
    placeLevelLine(y);
    Lbl_ValTrig->setText(levelText(y));

    const std::array<double, 14> scale = currentScaleTable();
    const int signal = Frm_Channel::instance().Cbo_SelectCh1->currentIndex();
    if (signal <= 0 || !drive().DriveConnected)
        return;
    // A signal without a scale (no maximum speed known yet) has no raw level to send.
    const double factor = scale[size_t(signal)];
    if (factor == 0)
        return;
    const double raw = std::clamp(leadingNumber(Lbl_ValTrig->text()) / factor, -kMaxRawLevel, kMaxRawLevel);
    SendDriveCommandHex(QStringLiteral("HL"), raw);
}

} // namespace quorra
