/*
 * Builds the sequence editor window and joins its lasting state to the grid and the edit panel.
 * The constructor creates the widgets and routes scroll bar and menu signals to member handlers;
 * Form_Load() then resets the selection, takes the position scaling and fills the grid. An edit
 * here follows one path: a handler changes SequenceDisplay, EncodeSequenceTable() carries it into
 * SequenceTable, and RefreshSequenceGrid() redraws from the display. DecodeSequenceTable() goes
 * the other way, from table to display, and needs a refresh after it before the grid shows the new
 * values.
 */
#include "sequences/SeqSetupFrame.h"

#include "link/CommandLayer.h"
#include "link/DriveState.h"
#include "platform/MessageBox.h"

#include <QGuiApplication>
#include <QScreen>

namespace quorra {

namespace {
// The window's background, also the grid's.
const QColor kBackground(231, 239, 229);
} // namespace

// Built on the first call and shared by every instance of the window, so handlers, grid and panel
// all work on the same data.
SeqSetupFrame::State &SeqSetupFrame::state()
{
    static State s;
    return s;
}

// Assigns in place: references already taken from state() stay valid and see the default values.
void SeqSetupFrame::resetState() { state() = State(); }

SeqSetupFrame::SeqSetupFrame()
{
    setupUi(this);
    mainLayout->setMenuBar(menuBar);
    // A window of its own, of fixed size, without minimise and maximise buttons.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // The palette must be set before buildGrid(), which copies it to Picture1.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kBackground);
    setPalette(pal);
    setAutoFillBackground(true);
    buildGrid();
    buildPanel();

    connect(VS_SeqNumber, &QScrollBar::valueChanged, this, [this] {
        Handler guard(this);
        VS_SeqNumber_Change();
    });
    // The inner lambda copies the handler pointer, so the connections outlive this local helper.
    auto onMenu = [this](QAction *action, void (SeqSetupFrame::*handler)()) {
        connect(action, &QAction::triggered, this, [this, handler] {
            Handler guard(this);
            (this->*handler)();
        });
    };
    onMenu(mnuEditCopy, &SeqSetupFrame::mnuEditCopy_Click);
    onMenu(mnuEditPaste, &SeqSetupFrame::mnuEditPaste_Click);
    onMenu(mnuEditDelete, &SeqSetupFrame::mnuEditDelete_Click);
    onMenu(mnuEditDeleteAll, &SeqSetupFrame::mnuEditDeleteAll_Click);
    onMenu(mnuFile2Load, &SeqSetupFrame::mnuFile2Load_Click);
    onMenu(mnuFile2SaveSeq, &SeqSetupFrame::mnuFile2SaveSeq_Click);
    onMenu(mnuFile2Print, &SeqSetupFrame::mnuFile2Print_Click);
    onMenu(mnuFile2SaveReport, &SeqSetupFrame::mnuFile2SaveReport_Click);
    onMenu(mnuFile2Exit, &SeqSetupFrame::mnuFile2Exit_Click);
    onMenu(mnuTransferLoad, &SeqSetupFrame::mnuTransferLoad_Click);
    onMenu(mnuTransferSend, &SeqSetupFrame::mnuTransferSend_Click);
    onMenu(mnuCompare, &SeqSetupFrame::mnuCompare_Click);
}

void SeqSetupFrame::Form_Load()
{
    Handler guard(this);
    State &st = state();
    DriveState &s = drive();

    if (!isMinimized()) {
        adjustSize();
        if (QScreen *screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->geometry();
            move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
        }
    }

    // Emptied first because "Gearing" is added below only under some conditions; a second opening
    // would otherwise list the types twice. The texts must match those of the panel's layout
    // table, which is searched by text.
    Cb_MovType->clear();
    Cb_MovType->addItems({QStringLiteral("Home"), QStringLiteral("Speed"), QStringLiteral("Torque"),
                          QStringLiteral("Absolute"), QStringLiteral("Relative")});

    // Back to all 128 slots, even when a loaded file had set a smaller count.
    st.SequenceCount = kSequenceSlots;
    st.SelectedSequence = 0;
    st.SelectedRow = 0;

    if (!s.DriveConnected) {
        Lbl_Info->setVisible(true);
        Lbl_Info->setText(QStringLiteral("No drive connected"));
        st.PositionDecimals = 3;
        st.PositionUnit.clear();
        Cb_MovType->addItem(QStringLiteral("Gearing"));
    } else if (s.DriveIsPositioner) {
        ReadDriveValue(QStringLiteral("SP"), s.ParamSP, 0xFFFFFFFF);
        ReadDriveValue(QStringLiteral("DY"), s.ParamDY, 0xFFFF);
        // Only the low four bits hold the decimals: a ParamDY of 0x0013 gives 3.
        st.PositionDecimals = qint16(s.ParamDY & 0xF);
        ReadDriveValue(QStringLiteral("UN"), s.ParamUN, 0xFFFFFFFF);
        // Four characters, the lowest byte first; a zero byte stays as a NUL character.
        st.PositionUnit.clear();
        // A value of 0x00006D6D gives "mm" followed by two NUL characters; SetColumnHeadings()
        // strips those before drawing.
        const quint32 unit = quint32(s.ParamUN);
        for (int b = 0; b < 4; ++b)
            st.PositionUnit += QChar(char16_t((unit >> (8 * b)) & 0xFF));
        // Gearing is offered on a connected positioner only when both the type flag and bit 21 of
        // ParamHW are set.
        if (s.Family2Type8 && (s.ParamHW & 0x00200000))
            Cb_MovType->addItem(QStringLiteral("Gearing"));
    }
    // A connected drive that is no positioner: nothing is read, the scaling stays.

    // A read that lost the link has unloaded the window: nothing more to fill.
    if (isUnloading())
        return;
    ClearSequenceGrid();
    RefreshSequenceGrid();
}

void SeqSetupFrame::hideNoDriveInfo() { Lbl_Info->setVisible(false); }

void SeqSetupFrame::DecodeSequenceTable(bool forFile)
{
    State &st = state();
    // The qualifier is needed: inside the class the plain name means this member, which would hide
    // the free function.
    quorra::DecodeSequenceTable(st.SequenceTable, st.SequenceDisplay, st.SequenceCount,
                                SequenceCodecInput::fromDrive(st.PositionDecimals), forFile);
}

void SeqSetupFrame::EncodeSequenceTable(bool forFile)
{
    State &st = state();
    // The result replaces the flag on each run, so SpeedLimitError speaks only of the latest
    // encoding.
    st.SpeedLimitError = quorra::EncodeSequenceTable(
        st.SequenceDisplay, st.SequenceTable, st.SequenceFileHeader, st.SequenceCount,
        SequenceCodecInput::fromDrive(st.PositionDecimals), forFile, [](int n) {
            MsgBox(QStringLiteral("The speed value for the sequence ") + QString::number(n) +
                       QStringLiteral(" is greater than maximum speed value"),
                   MsgButtons::Ok, MsgIcon::Critical, QStringLiteral("Velastro"));
        });
}

// ---- Edit menu ------------------------------------------------------------------------------

void SeqSetupFrame::mnuEditCopy_Click()
{
    State &st = state();
    const int n = rowSequence(st.SelectedRow);
    if (n < 0)
        return;
    // Copied from the display, not from the grid's labels. The buffer is part of State, so a copy
    // can still be pasted after the window was closed and opened again.
    st.CopyBuffer = st.SequenceDisplay.row(n);
    st.CopyBufferFull = true;
}

void SeqSetupFrame::mnuEditPaste_Click()
{
    State &st = state();
    if (!st.CopyBufferFull) {
        MsgBox(QStringLiteral("You must first selected a sequence to copy !"), MsgButtons::Ok, MsgIcon::Exclamation);
        return;
    }
    const int n = rowSequence(st.SelectedRow);
    if (n < 0)
        return;
    // The order matters: the encoder reads the display, so the row must be in place before it
    // runs.
    st.SequenceDisplay.setRow(n, st.CopyBuffer);
    EncodeSequenceTable(false);
    RefreshSequenceGrid();
}

void SeqSetupFrame::mnuEditDelete_Click()
{
    State &st = state();
    const int answer = MsgBox(QStringLiteral("The selected sequence will be deleted\r\nDo you confirm ?"),
                              MsgButtons::YesNo, MsgIcon::Exclamation);
    if (answer != MsgYes)
        return;
    const int n = rowSequence(st.SelectedRow);
    if (n < 0)
        return;
    // Only the move cell is written; the sequences behind it keep their numbers and do not close
    // up.
    st.SequenceDisplay.cell(ColMove, n) = SequenceCell::number(0);
    EncodeSequenceTable(false);
    RefreshSequenceGrid();
}

void SeqSetupFrame::mnuEditDeleteAll_Click()
{
    State &st = state();
    const int answer = MsgBox(QStringLiteral("All sequences will be deleted\r\nDo you confirm ?"), MsgButtons::YesNo,
                              MsgIcon::Exclamation);
    if (answer != MsgYes)
        return;
    // All 128, whatever the count in use.
    for (int n = 0; n < kSequenceSlots; ++n)
        st.SequenceDisplay.cell(ColMove, n) = SequenceCell::number(0);
    EncodeSequenceTable(false);
    RefreshSequenceGrid();
}

void SeqSetupFrame::mnuFile2Exit_Click() { unload(); }

} // namespace quorra
