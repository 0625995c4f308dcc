#pragma once
// The channel dialog of the oscilloscope: signal, range, offset and reversal of each of the
// three channels. Its lists and boxes are the program's record of the channel settings; OK
// checks them, tells the drive the signals ("HS") and copies them to the oscilloscope
// window's channel fields and legend.
#include "scope/ScopeDialog.h"
#include "ui_Frm_Channel.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace quorra {

class Frm_Channel : public ScopeDialog, public Ui_Frm_Channel {
    Q_OBJECT
    QUORRA_FORM(Frm_Channel)
public:
    Frm_Channel();

    // The controls of channel n (0..2).
    QComboBox *selectList(int n) const { return selects_[size_t(n)]; }
    QComboBox *rangeList(int n) const { return ranges_[size_t(n)]; }
    QLineEdit *offsetBox(int n) const { return offsets_[size_t(n)]; }
    QCheckBox *invertBox(int n) const { return inverts_[size_t(n)]; }

    // The snapshot of the nine lists and boxes and the three reversal boxes, for Cancel.
    void MemoInfosMenuChannel();
    void Cmd_OK_Click();
    // The OK with the signals it compares the selections with given (in place of the
    // snapshot's): the samples are cleared when a selection differs from them.
    void Cmd_OK_Click(const std::array<int, 3> &comparedSignals);
    void Cmd_Cancel_Click() override;

    // The three signal lists enabled (a drive is online) or not.
    void setSignalListsEnabled(bool on);

private:
    void Chk_Invert_Click(int n);

    struct Snapshot {
        int signal = 0;
        int range = -1;
        QString offset = QStringLiteral("0");
        bool inverted = false;
    };
    std::array<Snapshot, 3> memo_{};
    bool memoTaken_ = false;
    std::array<QComboBox *, 3> selects_{};
    std::array<QComboBox *, 3> ranges_{};
    std::array<QLineEdit *, 3> offsets_{};
    std::array<QCheckBox *, 3> inverts_{};
};

} // namespace quorra
