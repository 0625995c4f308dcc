// The edit panel of the sequence editor: its layout by movement type, its fill from the
// selected grid row, Cancel, the cells of the outputs and the start condition, and Stop.
#include "sequences/SeqSetupFrame.h"

#include "link/DriveState.h"
#include "link/FirmwareVersions.h"

#include <QLabel>

namespace quorra {

namespace {

// Whole pixels, the remainder dropped: 1815 twips give 121.
constexpr int px(int twips) { return twips / 15; }

// Rows of the panel, in twips from the frame's top.
constexpr int kRowTop[] = {1200, 1560, 1920, 2280, 2640, 3000};
// Left edges in twips of the labels and inputs in the panel's two columns.
constexpr int kLeftLabel = 120, kLeftInput = 2160, kRightLabel = 4440, kRightInput = 6840;
// 16 pixels from one cell to the next; the cells are 15 wide, which leaves a gap of one pixel.
constexpr int kCellPitch = 240;
constexpr int kStopLeft = 9120;
// Indexed by side: 0 is the left column, 1 the right.
constexpr int kLabelWidth[2] = {2040, 2400};
constexpr int kInputWidth = 1815;

const QString kStartCaption = QStringLiteral("Start condition: IN(87654321)");
const QString kStopCaption = QStringLiteral("Stop condition: IN(87654321)");

// The order is bound to the fields table in Cb_MovType_Click(), which is indexed by these values;
// a new entry must go to the same place in both.
enum Field { Torque, Position, Speed, Accel, Decel, RunTime, Delay, Next, Counter, CounterLnk, Outputs, OutputTrig,
             OutputPos, StartCond, FieldCount };

// The place of a field in its list is its row, so neither list may be longer than the six entries
// of kRowTop.
struct Layout {
    const char *type;
    std::initializer_list<Field> left;
    std::initializer_list<Field> right;
    bool homeRow;
    bool stop;             // Stop beside the start condition
    int window, frame;     // heights in twips
};

// The type texts must equal the entries Form_Load() puts into Cb_MovType. A field named in neither
// list is hidden for that type.
const Layout kLayouts[] = {
    {"Home", {Position, Speed, Accel, Decel}, {Delay, Next, Outputs, StartCond}, true, false, 7455, 3315},
    {"Speed", {Speed, Accel, Decel, Counter, CounterLnk}, {RunTime, Next, Outputs, StartCond, OutputTrig}, false, true,
     7215, 3075},
    {"Torque", {Torque, Speed, Accel, Decel, Counter, CounterLnk}, {Delay, Next, Outputs, StartCond, OutputTrig},
     false, true, 7575, 3435},
    {"Absolute", {Position, Speed, Accel, Decel, Counter, CounterLnk}, {Delay, Next, Outputs, StartCond, OutputTrig,
     OutputPos}, false, false, 7575, 3435},
    {"Relative", {Position, Speed, Accel, Decel, Counter, CounterLnk}, {Delay, Next, Outputs, StartCond, OutputTrig,
     OutputPos}, false, false, 7575, 3435},
    {"Gearing", {Position, Speed, Accel, Decel, Counter, CounterLnk}, {Delay, Next, Outputs, StartCond, OutputTrig},
     false, true, 7995, 3855},
};

} // namespace

// Needs setupUi() to have run: the cells are looked up by object name, and the result is used
// unchecked, so the names in the form must stay as they are here.
void SeqSetupFrame::buildPanel()
{
    for (int i = 0; i < 8; ++i) {
        Lbl_OutputVal[i] = findChild<QLabel *>(QStringLiteral("Lbl_OutputVal_%1").arg(i));
        Lbl_StartCondVal[i] = findChild<QLabel *>(QStringLiteral("Lbl_StartCondVal_%1").arg(i));
        // A QLabel has no click signal; eventFilter() turns the left button's release on a cell
        // into a call of its click handler.
        Lbl_OutputVal[i]->installEventFilter(this);
        Lbl_StartCondVal[i]->installEventFilter(this);
    }
    // The home lists show no choice until a Home sequence is shown or one is picked.
    for (QComboBox *list : {Cb_HomeDir, Cb_Switch, Cb_Zero, Cb_Home, Cb_Reset})
        list->setCurrentIndex(-1);
    Cb_MovType->setCurrentIndex(-1);

    // This signal comes only from a user's choice, not from setCurrentIndex(). Code that changes
    // the type must therefore go through selectMovementType() to get the layout.
    connect(Cb_MovType, &QComboBox::activated, this, [this] {
        Handler guard(this);
        Cb_MovType_Click();
    });
    connect(Cmd_Cancel, &QPushButton::clicked, this, [this] {
        Handler guard(this);
        Cmd_Cancel_Click();
    });
    connect(Cmd_Validate, &QPushButton::clicked, this, [this] {
        Handler guard(this);
        Cmd_Validate_Click();
    });
    // Unlike the combo box signal above, this one is also sent when code changes the check mark.
    connect(Chk_Stop, &QCheckBox::toggled, this, [this] {
        Handler guard(this);
        Chk_Stop_Click();
    });
}

// The layout is run by a direct call, so it happens once per selection, even when the index is
// already the current one.
void SeqSetupFrame::selectMovementType(int index)
{
    {
        const QSignalBlocker block(Cb_MovType);
        Cb_MovType->setCurrentIndex(index);
    }
    Cb_MovType_Click();
}

// Works in two passes: first everything is shown and the captions are put back, then the chosen
// type's fields are placed and the rest hidden. Starting from the full set means the result does
// not depend on which type was shown before.
void SeqSetupFrame::Cb_MovType_Click()
{
    struct Pair {
        QWidget *label;
        QWidget *input;
    };
    // One entry per Field, in that order. The outputs and the start condition have no single input
    // widget; their eight cells are handled apart wherever an input would be.
    const Pair fields[FieldCount] = {
        {Lbl_TorqueSet, Txt_TorqueSet}, {Lbl_Position, Txt_Position}, {Lbl_Speed, Txt_Speed},
        {Lbl_Accel, Txt_Accel},         {Lbl_Decel, Txt_Decel},       {Lbl_RunTime, Txt_RunTime},
        {Lbl_Delay, Txt_Delay},         {Lbl_NextSeq, Txt_NextSeq},   {Lbl_Counter, Txt_Counter},
        {Lbl_CounterLnk, Txt_CounterLnk}, {Lbl_Output, nullptr},      {Lbl_OutputTrig, Cb_OutputTrig},
        {Lbl_OutputPos, Txt_OutputPos}, {Lbl_StartCond, nullptr},
    };
    QList<QWidget *> homeRow = {Lbl_HomeControl, Lbl_Dir, Cb_HomeDir, Lbl_Switch, Cb_Switch, Lbl_Zero,
                                Cb_Zero, Lbl_Home, Cb_Home, Lbl_Reset, Cb_Reset};

    // Every type, and a text that names none.
    Cmd_Validate->setEnabled(true);
    // Both buttons come on even for index -1. During a grid refresh SetColumnHeadings() runs later
    // and switches them off again when the selected row is empty, so there they wait until a type
    // is picked.
    Cmd_Cancel->setEnabled(true);
    for (const Pair &f : fields) {
        f.label->setVisible(true);
        if (f.input)
            f.input->setVisible(true);
    }
    for (int i = 0; i < 8; ++i) {
        Lbl_OutputVal[i]->setVisible(true);
        Lbl_StartCondVal[i]->setVisible(true);
    }
    for (QWidget *w : homeRow)
        w->setVisible(true);
    // Home and Gearing change these captions further down, so each run starts from the common
    // ones.
    Lbl_Position->setText(QStringLiteral("Position"));
    Lbl_Speed->setText(QStringLiteral("Speed"));
    Lbl_Delay->setText(QStringLiteral("Delay (ms)"));
    Chk_Stop->setVisible(false);
    Chk_ReverseGearing->setVisible(true);

    const QString type = Cb_MovType->currentText();
    const Layout *layout = nullptr;
    for (const Layout &l : kLayouts)
        if (type == QLatin1String(l.type))
            layout = &l;
    // Two cases end here: index -1 hides all fields, while a text without a layout leaves them all
    // visible where they last stood.
    if (Cb_MovType->currentIndex() < 0 || !layout) {
        // No type: the panel is collapsed (or keeps its height) and its fields stand out of
        // view; hidden, they cannot show through where the last layout left them.
        if (Cb_MovType->currentIndex() < 0) {
            for (const Pair &f : fields) {
                f.label->setVisible(false);
                if (f.input)
                    f.input->setVisible(false);
            }
            for (int i = 0; i < 8; ++i) {
                Lbl_OutputVal[i]->setVisible(false);
                Lbl_StartCondVal[i]->setVisible(false);
            }
            for (QWidget *w : homeRow)
                w->setVisible(false);
            Chk_ReverseGearing->setVisible(false);
        }
        return;
    }

    bool placed[FieldCount] = {};
    // Side 0 is the left column, 1 the right. Row 2 on the right has its top at 1920 / 15 = 128
    // pixels, its label at x = 296 and its input at x = 456. Inputs are 24 pixels high, the
    // distance between two rows; labels are 17 high and sit two pixels lower.
    auto place = [&](Field f, int side, int row) {
        placed[f] = true;
        const int top = px(kRowTop[row]);
        fields[f].label->setGeometry(px(side ? kRightLabel : kLeftLabel), top + 2, px(kLabelWidth[side]), 17);
        const int inputLeft = side ? kRightInput : kLeftInput;
        if (fields[f].input)
            fields[f].input->setGeometry(px(inputLeft), top, px(kInputWidth), px(kRowTop[1] - kRowTop[0]));
        if (f == Outputs || f == StartCond) {
            auto &cells = f == Outputs ? Lbl_OutputVal : Lbl_StartCondVal;
            // Cell 3 of the right column starts at (6840 + 3 * 240) / 15 = 504 pixels.
            for (int i = 0; i < 8; ++i)
                cells[i]->setGeometry(px(inputLeft + kCellPitch * i), top + 2, px(225), 17);
        }
        // Stop has no Field of its own; it follows the row of the start condition.
        if (f == StartCond)
            Chk_Stop->move(px(kStopLeft), top);
    };
    int row = 0;
    for (Field f : layout->left)
        place(f, 0, row++);
    row = 0;
    for (Field f : layout->right)
        place(f, 1, row++);
    // For "Speed" this hides torque, position, delay and output position, the four fields its
    // lists leave out.
    for (int f = 0; f < FieldCount; ++f) {
        if (placed[f])
            continue;
        fields[f].label->setVisible(false);
        if (fields[f].input)
            fields[f].input->setVisible(false);
        if (f == Outputs || f == StartCond)
            for (QLabel *cell : f == Outputs ? Lbl_OutputVal : Lbl_StartCondVal)
                cell->setVisible(false);
    }
    for (QWidget *w : homeRow)
        w->setVisible(layout->homeRow);
    Chk_Stop->setVisible(layout->stop);

    int frame = layout->frame;
    if (type == QLatin1String("Home")) {
        // The "0" is a starting value for a newly picked Home. When a stored sequence is shown,
        // ShowSequenceInEditPanel() writes its own time over it afterwards.
        Lbl_Delay->setText(QStringLiteral("Time out (s)"));
        Txt_Delay->setText(QStringLiteral("0"));
        Chk_ReverseGearing->setVisible(false);
        // A stored flag text needs a direction and every Yes/No: lists without a choice get
        // "+" and "No", so that the flags land in their own bits.
        if (Cb_HomeDir->currentIndex() < 0)
            Cb_HomeDir->setCurrentIndex(0);
        for (QComboBox *list : {Cb_Switch, Cb_Zero, Cb_Home, Cb_Reset})
            if (list->currentIndex() < 0)
                list->setCurrentIndex(1);
    } else if (type == QLatin1String("Gearing")) {
        Lbl_Position->setText(QStringLiteral("Distance"));
        Lbl_Speed->setText(QStringLiteral("Ratio (%)"));
        // Every layout of Gearing starts unreversed; for a "Gear.(R)" row the box is checked after
        // the layout.
        Chk_ReverseGearing->setChecked(false);
        const DriveState &s = drive();
        // The low four bits of the version are left out of the comparison. Without a connection,
        // or in offline mode, the reverse option stays and the panel keeps its full height of 3855
        // twips, 257 pixels instead of 229.
        if (s.DriveConnected && !s.OfflineMode && (s.ParamVE & 0xFFF0) < Firmware::kType8LowResolution) {
            Chk_ReverseGearing->setVisible(false);
            frame = 3435;
        }
    } else {
        Chk_ReverseGearing->setVisible(false);
    }
    // Comes last because the Gearing branch may have lowered the height.
    setEditPanelHeight(frame);
}

// Reads the texts of the grid's labels, not the display in State, so the grid must be filled
// first. The type is selected before the fields are filled, since laying out the panel resets some
// of them.
void SeqSetupFrame::ShowSequenceInEditPanel()
{
    const int row = state().SelectedRow;
    auto C = [&](int column) { return Lbl_champ[column][row]->text(); };
    const QString c1 = C(ColMove);
    const bool gearing = c1 == QLatin1String("Gear.") || c1 == QLatin1String("Gear.(R)");

    // A type missing from the list, such as Gearing on a drive that does not offer it, leaves the
    // selection and layout as they are; the fields are still filled.
    auto selectType = [&](const char *type) {
        const int index = Cb_MovType->findText(QLatin1String(type));
        if (index >= 0)
            selectMovementType(index);
    };
    if (c1 == QLatin1String("Home")) {
        selectType("Home");
        Txt_Position->setText(C(ColPosition));
        // For Home the trigger column holds flags: a direction, then four Y/N characters. "+YNNY"
        // selects entry 0 for direction, Cb_Switch and Cb_Reset, and entry 1 for Cb_Zero and
        // Cb_Home. A missing character counts as No.
        const QString flags = C(ColTrigger);
        Cb_HomeDir->setCurrentIndex(flags.startsWith(u'+') ? 0 : 1);
        QComboBox *lists[] = {Cb_Switch, Cb_Zero, Cb_Home, Cb_Reset};
        for (int k = 1; k <= 4; ++k)
            lists[k - 1]->setCurrentIndex(flags.size() > k && flags.at(k) == u'Y' ? 0 : 1);
    } else if (c1 == QLatin1String("Speed")) {
        selectType("Speed");
        Txt_Position->clear();
    } else if (c1 == QLatin1String("Torque")) {
        selectType("Torque");
        // Torque rows keep their torque value in the position column.
        Txt_TorqueSet->setText(C(ColPosition));
    } else if (c1 == QLatin1String("Absol.") || c1 == QLatin1String("Relat.") || gearing) {
        selectType(c1 == QLatin1String("Absol.") ? "Absolute" : c1 == QLatin1String("Relat.") ? "Relative" : "Gearing");
        Txt_Position->setText(C(ColPosition));
    } else {
        // No sequence on the row: a type chosen there starts from empty fields, not from
        // what the last sequence shown left in them.
        for (QLineEdit *f : {Txt_Position, Txt_TorqueSet, Txt_OutputPos, Txt_Counter, Txt_CounterLnk})
            f->clear();
    }

    // Must follow selectType(), whose Gearing layout unchecks the box.
    if (c1 == QLatin1String("Gear."))
        Chk_ReverseGearing->setChecked(false);
    else if (c1 == QLatin1String("Gear.(R)"))
        Chk_ReverseGearing->setChecked(true);

    Txt_Speed->setText(C(ColSpeed));
    Txt_Accel->setText(C(ColAccel));
    Txt_Decel->setText(C(ColDecel));
    // One time column feeds both fields; each layout shows only one of them, the run time for
    // "Speed" and the delay for the others.
    Txt_Delay->setText(C(ColTime));
    Txt_RunTime->setText(C(ColTime));
    Txt_NextSeq->setText(C(ColNext));

    const QString outputs = C(ColOutputs), start = C(ColStartCond);
    // One character per cell; a short text is filled up with ".", so "01T" gives 0, 1, T and five
    // dots.
    for (int i = 0; i < 8; ++i) {
        Lbl_OutputVal[i]->setText(i < outputs.size() ? outputs.mid(i, 1) : QStringLiteral("."));
        Lbl_StartCondVal[i]->setText(i < start.size() ? start.mid(i, 1) : QStringLiteral("."));
    }

    if (c1 == QLatin1String("Relat.") || c1 == QLatin1String("Absol."))
        Txt_OutputPos->setText(C(ColOutputPos));

    if (c1 == QLatin1String("Speed") || c1 == QLatin1String("Torque") || gearing) {
        const bool stop = C(ColStop) == QLatin1String("Y");
        {
            // Setting the box would otherwise run Chk_Stop_Click() in the middle of the fill; the
            // caption is set directly below instead.
            const QSignalBlocker block(Chk_Stop);
            Chk_Stop->setChecked(stop);
        }
        Lbl_StartCond->setText(stop ? kStopCaption : kStartCaption);
    } else {
        Lbl_StartCond->setText(kStartCaption);
    }

    // Home stops here because its trigger column holds flags, not a trigger name. An empty row
    // stops so that the "End" RefreshSequenceGrid() may have selected is kept.
    if (c1.isEmpty() || c1 == QLatin1String("Home"))
        return;
    const int trigger = Cb_OutputTrig->findText(C(ColTrigger));
    // A text the list does not contain leaves the present choice.
    if (trigger >= 0)
        Cb_OutputTrig->setCurrentIndex(trigger);
    Txt_Counter->setText(C(ColCounter));
    Txt_CounterLnk->setText(C(ColCounterLink));
}

// Edits stay in the panel's widgets until Ok, so filling it again from the grid row discards them.
void SeqSetupFrame::Cmd_Cancel_Click() { ShowSequenceInEditPanel(); }

// Steps through ".", "0", "1", "T" and back: "T" is at 3, and (3 + 1) % 4 leads to ".".
void SeqSetupFrame::Lbl_OutputVal_Click(int index)
{
    static const QString cycle = QStringLiteral(".01T");
    QLabel *cell = Lbl_OutputVal[index];
    // The length test is needed because indexOf() finds an empty text at 0 and "01" at 1; both
    // would pass for a valid state. Such a cell is left unchanged.
    const int at = cell->text().size() == 1 ? int(cycle.indexOf(cell->text())) : -1;
    if (at >= 0)
        cell->setText(cycle.mid((at + 1) % cycle.size(), 1));
}

// Same stepping with three states, as a condition has no "T": "1" at 2 goes back to ".".
void SeqSetupFrame::Lbl_StartCondVal_Click(int index)
{
    static const QString cycle = QStringLiteral(".01");
    QLabel *cell = Lbl_StartCondVal[index];
    const int at = cell->text().size() == 1 ? int(cycle.indexOf(cell->text())) : -1;
    if (at >= 0)
        cell->setText(cycle.mid((at + 1) % cycle.size(), 1));
}

// The same eight cells serve as start or stop condition; the check box changes only the caption,
// not their contents.
void SeqSetupFrame::Chk_Stop_Click()
{
    Lbl_StartCond->setText(Chk_Stop->isChecked() ? kStopCaption : kStartCaption);
}

} // namespace quorra
