#pragma once
// The sequence editor: the grid of the 128 positioner sequences, the edit panel FrmSeqEdit
// and the menus of the window.
//
// This is the window with its controls and menus; the sequence table, its editing, transfer
// and files come with the sequence editor's own work.
#include "platform/ui/QuorraForm.h"
#include "ui_SeqSetupFrame.h"

namespace quorra {

class SeqSetupFrame : public QuorraForm, public Ui_SeqSetupFrame {
    Q_OBJECT
    QUORRA_FORM(SeqSetupFrame)
public:
    SeqSetupFrame();

    // "Exit" of the File menu: closes the window.
    void mnuFile2Exit_Click();
};

} // namespace quorra
