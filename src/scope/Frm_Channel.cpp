/*
 * Runs the channel dialog on arrays of its controls indexed by channel, so checking, copying and
 * restoring are loops over n from 0 to 2. MemoInfosMenuChannel has to run before the dialog is
 * shown: Cancel restores from that snapshot, and the plain OK compares the signals with it. OK
 * works in stages: check the entries, send and show each channel, drop the samples if a signal
 * changed, then redraw. The reversal boxes do not wait for OK; they negate the stored samples as
 * soon as they change.
 */
#include "scope/Frm_Channel.h"

#include "link/CommandLayer.h"
#include "link/DriveState.h"
#include "link/NumericChecks.h"
#include "platform/MessageBox.h"
#include "scope/Frm_Principale.h"
#include "scope/ScopeState.h"

namespace quorra {

Frm_Channel::Frm_Channel()
{
    setupUi(this);
    setDialogFlags();
    applyScopeLook(this);
    selects_ = {Cbo_SelectCh1, Cbo_SelectCh2, Cbo_SelectCh3};
    ranges_ = {Cbo_RangeCh1, Cbo_RangeCh2, Cbo_RangeCh3};
    offsets_ = {Txt_OffsetCh1, Txt_OffsetCh2, Txt_OffsetCh3};
    inverts_ = {Chk_InvertCh1, Chk_InvertCh2, Chk_InvertCh3};
    // No selection at design.
    for (int n = 0; n < 3; ++n) {
        selects_[size_t(n)]->setCurrentIndex(-1);
        ranges_[size_t(n)]->setCurrentIndex(-1);
        // A change of the box by code (Cancel, the curve files) acts on the samples too.
        connect(inverts_[size_t(n)], &QCheckBox::toggled, this, [this, n] { Chk_Invert_Click(n); });
    }
    connect(Cmd_Ok, &QPushButton::clicked, this, [this] { Cmd_OK_Click(); });
    connect(Cmd_Cancel, &QPushButton::clicked, this, [this] { Cmd_Cancel_Click(); });
}

void Frm_Channel::setSignalListsEnabled(bool on)
{
    for (QComboBox *list : selects_)
        list->setEnabled(on);
}

void Frm_Channel::MemoInfosMenuChannel()
{
    for (int n = 0; n < 3; ++n) {
        Snapshot &m = memo_[size_t(n)];
        m.signal = selects_[size_t(n)]->currentIndex();
        m.range = ranges_[size_t(n)]->currentIndex();
        m.offset = offsets_[size_t(n)]->text();
        m.inverted = inverts_[size_t(n)]->isChecked();
    }
    memoTaken_ = true;
}

// Compares with the signals of the last snapshot. Before a first snapshot these are the defaults,
// 0 for each channel.
void Frm_Channel::Cmd_OK_Click()
{
    std::array<int, 3> snapshot{};
    for (int n = 0; n < 3; ++n)
        snapshot[size_t(n)] = memo_[size_t(n)].signal;
    Cmd_OK_Click(snapshot);
}

// Both checking loops finish before anything is sent or copied, so a refused entry leaves the
// drive and the oscilloscope window as they were, and the dialog stays open for a correction.
// Channels at list index 0 or without a selection (-1) are not checked.
void Frm_Channel::Cmd_OK_Click(const std::array<int, 3> &comparedSignals)
{
    Handler guard(this);
    const QString title = QStringLiteral("Error");
    for (int n = 0; n < 3; ++n) {
        if (selects_[size_t(n)]->currentIndex() >= 1 && !IsDecimalNumber(offsets_[size_t(n)]->text())) {
            MsgBox(QStringLiteral("Offset Ch%1 must be a numerical value. Please re-enter value ").arg(n + 1),
                   MsgButtons::Ok, MsgIcon::None, title);
            return;
        }
    }
    for (int n = 0; n < 3; ++n) {
        if (selects_[size_t(n)]->currentIndex() >= 1 && ranges_[size_t(n)]->currentIndex() < 0) {
            MsgBox(QStringLiteral("Ch%1 range not found. Please, select range value ").arg(n + 1), MsgButtons::Ok,
                   MsgIcon::None, title);
            return;
        }
    }

    Frm_Principale &scope = Frm_Principale::instance();
    for (int n = 0; n < 3; ++n) {
        const int signal = selects_[size_t(n)]->currentIndex();
        if (signal < 1) {
            scope.showChannelOff(n, selects_[size_t(n)]->currentText());
            continue;
        }
        // The high byte is the channel and the low byte the signal code, which is the list index
        // less 1: channel 2 (n = 1) with list index 5 sends 256 + 5 - 1 = 260.
        if (drive().DriveConnected)
            SendDriveCommandHex(QStringLiteral("HS"), qint16(n * 256 + signal - 1));
        scope.showChannelOn(n, selects_[size_t(n)]->currentText(), ranges_[size_t(n)]->currentIndex(),
                            scopeSignals()[size_t(signal)].unit, offsets_[size_t(n)]->text(),
                            inverts_[size_t(n)]->isChecked());
    }

    // Samples of another signal are not kept; the counts stay.
    bool changed = false;
    for (int n = 0; n < 3; ++n)
        changed = changed || selects_[size_t(n)]->currentIndex() != comparedSignals[size_t(n)];
    if (changed)
        scopeState().clearSamples();

    scope.AfficheCourbes();
    scope.Chk_V1_Click();
    scope.Chk_V2_Click();
    hide();
}

void Frm_Channel::Cmd_Cancel_Click()
{
    Handler guard(this);
    // Without a snapshot the defaults in memo_ would overwrite the controls, for example with
    // range -1, so they are left alone.
    if (memoTaken_) {
        for (int n = 0; n < 3; ++n) {
            const Snapshot &m = memo_[size_t(n)];
            selects_[size_t(n)]->setCurrentIndex(m.signal);
            ranges_[size_t(n)]->setCurrentIndex(m.range);
            offsets_[size_t(n)]->setText(m.offset);
            // toggled is emitted only when the state really changes. A reversal made since the
            // snapshot is thus undone by a second negation, while an untouched box leaves its
            // samples alone.
            inverts_[size_t(n)]->setChecked(m.inverted);
        }
    }
    hide();
}

void Frm_Channel::Chk_Invert_Click(int n)
{
    Handler guard(this);
    ScopeState &st = scopeState();
    auto &samples = st.Echantillons[size_t(n)];
    // The stored count is limited to the array's size before it is used as a loop bound; a
    // negative count gives no pass at all.
    const int count = qBound(0, int(st.NbEchantillons[size_t(n)]), kScopeSamples);
    for (int i = 0; i < count; ++i)
        samples[size_t(i)] = -samples[size_t(i)];
    if (Frm_Principale *scope = Frm_Principale::ifLoaded())
        scope->AfficheCourbes();
}

} // namespace quorra
