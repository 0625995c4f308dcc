#pragma once
// The oscilloscope's modal dialogs (channels, sample period, trigger mode, display). Each
// takes a snapshot of its settings just before the window shows it and puts it back on
// Cancel. Closing one by its close box runs its Cancel, and while the oscilloscope window is
// open the dialog then stays loaded, only hidden: its controls are the record of those
// settings for the rest of the run.
#include "platform/ui/QuorraForm.h"

namespace quorra {

class ScopeDialog : public QuorraForm {
    Q_OBJECT
public:
    explicit ScopeDialog(QWidget *parent = nullptr);

    // Restores the snapshot and hides the dialog.
    virtual void Cmd_Cancel_Click() = 0;

protected:
    // Title bar with a close box only; fixed size.
    void setDialogFlags();
    void closeEvent(QCloseEvent *event) override;
};

} // namespace quorra
