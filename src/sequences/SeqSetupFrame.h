#pragma once
// The sequence editor: a grid of ten rows over the 128 positioner sequences with its scroll
// bar, the edit panel FrmSeqEdit below it, and the menus of the window. It is a top-level
// window of fixed size; its height follows the edit panel.
//
// The sequences themselves (the drive's records, their display columns, the copy buffer)
// and the selection live in state(), which outlives the window: closing it keeps the table,
// and every opening puts the selection back on sequence 0 and reads the drive's position
// scaling again.
#include "platform/ui/QuorraForm.h"
#include "sequences/SequenceCodec.h"
#include "sequences/SequenceDisplay.h"
#include "sequences/SequenceRecord.h"
#include "ui_SeqSetupFrame.h"

#include <array>

class QLabel;
class QFrame;

namespace quorra {

class SeqSetupFrame : public QuorraForm, public Ui_SeqSetupFrame {
    Q_OBJECT
    QUORRA_FORM(SeqSetupFrame)
public:
    // Rows of the grid.
    static constexpr int kRows = 10;

    // Variables that outlive the window.
    struct State {
        quorra::SequenceRecordTable SequenceTable{};
        quorra::SequenceDisplay SequenceDisplay;
        quorra::SequenceFileHeader SequenceFileHeader;
        bool SpeedLimitError = false;
        SequenceCells CopyBuffer{};
        bool CopyBufferFull = false;
        qint16 SequenceCount = kSequenceSlots;   // sequences in use
        qint16 SelectedSequence = 0;             // always the scroll bar's value
        quint8 SelectedRow = 0;                  // grid row of the selected sequence, 0-9
        qint16 PositionDecimals = 0;             // decimals of position values
        QString PositionUnit;                    // four characters as the drive gave them
    };
    static State &state();
    // Test support: the state of a fresh run.
    static void resetState();

    SeqSetupFrame();

    // Runs the window's opening: centres it, fills the movement types, resets the count and
    // the selection, reads the position scaling of a connected positioner, then clears and
    // fills the grid.
    void Form_Load() override;

    // The main window after a connection: "No drive connected" no longer applies.
    void hideNoDriveInfo();

    // ---- the grid --------------------------------------------------------------------------
    // Fills the ten rows from the display, sets the headings and fills the edit panel.
    void RefreshSequenceGrid();
    // Headings 1-14 by the movement of the selected row.
    void SetColumnHeadings();
    // Blanks the cells and collapses the edit panel.
    void ClearSequenceGrid();
    // Fills the edit panel from the selected row of the grid.
    void ShowSequenceInEditPanel();

    // The first sequence on the grid.
    int FirstVisibleSequence() const;

    // ---- conversions between the table and the display ---------------------------------
    // Over sequences 0 to SequenceCount - 1, with the drive's conditions as they are now.
    void DecodeSequenceTable(bool forFile);
    // Also shows the speed refusals ("Velastro", critical) and sets SpeedLimitError.
    void EncodeSequenceTable(bool forFile);

    // ---- handlers ------------------------------------------------------------------------
    void VS_SeqNumber_Change();
    // The click of label `row` (0-9) of any of the fifteen label arrays of the grid.
    void GridLabel_Click(int row);
    void mnuEditCopy_Click();
    void mnuEditPaste_Click();
    void mnuEditDelete_Click();
    void mnuEditDeleteAll_Click();
    // "Exit" of the File menu: closes the window.
    void mnuFile2Exit_Click();
    // The table to and from a sequence file; the report printed or saved as text.
    void mnuFile2Load_Click();
    void mnuFile2SaveSeq_Click();
    void mnuFile2Print_Click();
    void mnuFile2SaveReport_Click();

    // ---- the edit panel ------------------------------------------------------------------
    // Lays the panel out for the movement type now selected (also for none).
    void Cb_MovType_Click();
    void Cmd_Cancel_Click();
    // Ok: checks the fields of the type, stores them into the display, encodes, refreshes.
    void Cmd_Validate_Click();
    // One step of a cell's cycle.
    void Lbl_OutputVal_Click(int index);
    void Lbl_StartCondVal_Click(int index);
    void Chk_Stop_Click();

    // ---- transfer ------------------------------------------------------------------------
    void mnuTransferLoad_Click();
    void mnuTransferSend_Click();
    void mnuCompare_Click();

    // ---- controls of the grid (children of Picture1) ---------------------------------------
    std::array<QLabel *, kSequenceColumns + 1> Lbl_Legende{};    // headings 0-14
    std::array<QLabel *, kRows> Lbl_SeqNum{};                     // row numbers
    // Lbl_champ[n][i]: display column n (1-14) of row i; index 0 is unused.
    std::array<std::array<QLabel *, kRows>, kSequenceColumns + 1> Lbl_champ{};
    QLabel *Lbl_SeqEnCours = nullptr;    // the highlight behind the selected row
    QFrame *Line1 = nullptr;

    // ---- cells of the edit panel: index 0 stands for output (input) 8 -------------------
    std::array<QLabel *, 8> Lbl_OutputVal{};
    std::array<QLabel *, 8> Lbl_StartCondVal{};

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildGrid();
    void buildPanel();
    // Selects a movement type (-1: none) and lays the panel out, also when it was selected.
    void selectMovementType(int index);
    // Menus, grid and panel while a transfer runs.
    void setTransferRunning(bool running);
    // Edit panel height in twips; the window's height follows it.
    void setEditPanelHeight(int twips);
    void collapseEditPanel();
    void placeHighlight(int row);
    // The sequence shown on row `row`, or -1 when the row has no number.
    int rowSequence(int row) const;
};

} // namespace quorra
