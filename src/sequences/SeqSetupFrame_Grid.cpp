// The grid of the sequence editor: ten rows of fourteen cells over the display columns, the
// headings, the highlight of the selected row, row clicks and the scroll bar.
#include "sequences/SeqSetupFrame.h"

#include <QEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>

namespace quorra {

namespace {

// The grid's geometry is drawn in twips, 15 to the pixel.
constexpr int px(int twips) { return twips / 15; }

constexpr int kRowTop = 600;
constexpr int kRowPitch = 240;
constexpr int kRowHeight = 255;
constexpr int kHighlightTop = 555;
constexpr int kHighlightWidth = 10560;
constexpr int kLineTop = 560;

// The collapsed edit panel.
constexpr int kCollapsedPanel = 1155;

struct Column {
    int left;
    int width;
    bool right;      // right-aligned
    bool fixed;      // fixed-pitch font
};
// Column 0 (the row numbers), then display columns 1-14.
constexpr Column kColumns[kSequenceColumns + 1] = {
    {120, 225, false, false}, {360, 615, true, false},   {1080, 975, true, false}, {2160, 735, true, false},
    {3000, 495, true, false}, {3600, 495, true, false},  {4200, 495, true, false}, {4920, 975, false, true},
    {5880, 735, false, false}, {6480, 495, true, false}, {7080, 615, true, false}, {7920, 375, true, false},
    {8400, 615, true, false}, {9240, 855, false, true},  {10200, 375, false, false},
};

// Headings 1-14 by movement; the position headings take the unit after them.
enum HeadingSet { AbsRel, Home, Speed, Torque, Gear, HeadingSets };
const char *const kHeadings[HeadingSets][kSequenceColumns] = {
    {"Move", "Pos        ", "Speed rpm", "Tacc ms", "Tdec ms", "Delay ms", "Output 87654321", "Output trig.", "Next",
     "Count", "Cond. jump", "Output Pos", "Start cond 87654321", ""},
    {"Move", "Pos offset ", "Speed rpm", "Tacc ms", "Tdec ms", "T. Out s", "Output 87654321", "DSZHR", "Next", "", "",
     "", "Start cond 87654321", ""},
    {"Move", "", "Speed rpm", "Tacc ms", "Tdec ms", "Run ms", "Output 87654321", "Output trig.", "Next", "Count",
     "Cond. jump", "", "Start cond 87654321", "Stop"},
    {"Move", "Torque %", "Speed rpm", "Tacc ms", "Tdec ms", "Run ms", "Output 87654321", "Output trig.", "Next",
     "Count", "Cond. jump", "", "Start cond 87654321", "Stop"},
    {"Move", "Distance", "Ratio (%)", "Tacc ms", "Tdec ms", "Delay ms", "Output 87654321", "Output trig.", "Next",
     "Count", "Cond. jump", "", "Start cond 87654321", "Stop"},
};

// The grid's font: narrow enough that the widest position ("-2147483.648") fits its column,
// as the columns were drawn for the original's small window font.
QFont gridFont(const QFont &base)
{
    QFont f = base;
    for (const char *family : {"MS Sans Serif", "Arial Narrow", "Liberation Sans Narrow", "Nimbus Sans Narrow"}) {
        if (QFontDatabase::hasFamily(QLatin1String(family))) {
            f.setFamily(QLatin1String(family));
            break;
        }
    }
    int size = qMin(11, QFontInfo(base).pixelSize());
    f.setPixelSize(size);
    while (size > 8 && QFontMetrics(f).horizontalAdvance(QStringLiteral("-2147483.648")) > 975 / 15 - 2)
        f.setPixelSize(--size);
    return f;
}

QFont fixedPitchFont(const QFont &base)
{
    QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // "Terminal" where it exists, else the system's fixed-pitch font.
    f.setFamilies({QStringLiteral("Terminal"), f.family()});
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    // Eight characters fit the narrower of the two columns.
    f.setPixelSize(qMax(8, QFontInfo(base).pixelSize() - 1));
    return f;
}

} // namespace

void SeqSetupFrame::buildGrid()
{
    Picture1->setPalette(palette());
    // The whole window takes the narrow font its geometry was drawn for.
    setFont(gridFont(font()));
    const QFont fixed = fixedPitchFont(Picture1->font());

    Lbl_SeqEnCours = new QLabel(Picture1);
    Lbl_SeqEnCours->setObjectName(QStringLiteral("Lbl_SeqEnCours"));
    Lbl_SeqEnCours->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 192); border: 1px solid black;"));
    Lbl_SeqEnCours->setGeometry(0, px(kHighlightTop), px(kHighlightWidth), px(kRowHeight));
    // Drawn behind the row it marks; clicks go to the row's labels.
    Lbl_SeqEnCours->setProperty("backdrop", true);
    Lbl_SeqEnCours->setAttribute(Qt::WA_TransparentForMouseEvents);

    Line1 = new QFrame(Picture1);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Plain);
    Line1->setGeometry(0, px(kLineTop), px(kHighlightWidth), 1);
    Line1->setProperty("backdrop", true);

    // Pixel edges of a column's cells: a column ends where the next one begins, so that the
    // drawn twips (which let neighbours share their border) never overlap on screen.
    auto cellLeft = [](int c) { return px(kColumns[c].left); };
    auto cellRight = [&](int c) {
        const int right = px(kColumns[c].left + kColumns[c].width);
        return c < kSequenceColumns ? qMin(right, cellLeft(c + 1)) : right;
    };
    auto makeLabel = [&](const QString &name, int column, int top, int height) {
        auto *l = new QLabel(Picture1);
        l->setObjectName(name);
        const Column &c = kColumns[column];
        l->setGeometry(cellLeft(column), top, cellRight(column) - cellLeft(column), height);
        l->setAlignment((c.right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        return l;
    };

    // The headings stand in two lines above the rule, their last line where the drawn one
    // stands.
    const int headingTop = 2, headingHeight = px(kLineTop) - headingTop;
    for (int c = 0; c <= kSequenceColumns; ++c) {
        QLabel *h = makeLabel(QStringLiteral("Lbl_Legende_%1").arg(c), c, headingTop, headingHeight);
        // A heading may use the gap beside its column: a left-aligned one the gap after it, a
        // right-aligned one the gap before it when the column before has not taken it.
        const Column &col = kColumns[c];
        int left = cellLeft(c), right = cellRight(c);
        if (c == 0)
            left = 4;   // "Seq" is wider than the row numbers' column
        if (!col.right)
            right = c < kSequenceColumns ? cellLeft(c + 1) : px(kHighlightWidth);
        else if (c > 0 && kColumns[c - 1].right)
            left = cellRight(c - 1);
        h->setGeometry(left, headingTop, right - left, headingHeight);
        h->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));
        h->setAlignment((col.right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignBottom);
        h->setWordWrap(true);
        Lbl_Legende[c] = h;
    }
    Lbl_Legende[0]->setText(QStringLiteral("Seq"));

    for (int i = 0; i < kRows; ++i) {
        const int top = px(kRowTop + kRowPitch * i);
        QLabel *num = makeLabel(QStringLiteral("Lbl_SeqNum_%1").arg(i), 0, top, px(kRowPitch));
        num->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
        num->setText(QString::number(i));
        num->installEventFilter(this);
        Lbl_SeqNum[i] = num;
        for (int c = 1; c <= kSequenceColumns; ++c) {
            QLabel *cell = makeLabel(QStringLiteral("Lbl_champ%1_%2").arg(c).arg(i), c, top, px(kRowPitch));
            if (kColumns[c].fixed)
                cell->setFont(fixed);
            cell->installEventFilter(this);
            Lbl_champ[c][i] = cell;
        }
    }
    Lbl_SeqEnCours->lower();
}

bool SeqSetupFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        for (int i = 0; i < kRows; ++i) {
            bool hit = watched == Lbl_SeqNum[i];
            for (int c = 1; c <= kSequenceColumns && !hit; ++c)
                hit = watched == Lbl_champ[c][i];
            if (hit) {
                Handler guard(this);
                GridLabel_Click(i);
                return true;
            }
        }
        for (int i = 0; i < 8; ++i) {
            if (watched == Lbl_OutputVal[i] || watched == Lbl_StartCondVal[i]) {
                Handler guard(this);
                if (watched == Lbl_OutputVal[i])
                    Lbl_OutputVal_Click(i);
                else
                    Lbl_StartCondVal_Click(i);
                return true;
            }
        }
    }
    return QuorraForm::eventFilter(watched, event);
}

void SeqSetupFrame::setEditPanelHeight(int twips)
{
    FrmSeqEdit->setFixedHeight(px(twips));
    // The window's layout has a fixed size: the window's height follows the panel.
}

void SeqSetupFrame::collapseEditPanel() { setEditPanelHeight(kCollapsedPanel); }

void SeqSetupFrame::placeHighlight(int row)
{
    Lbl_SeqEnCours->move(0, px(kHighlightTop + kRowPitch * row));
}

int SeqSetupFrame::rowSequence(int row) const
{
    bool ok = false;
    const int n = Lbl_SeqNum[row]->text().toInt(&ok);
    return ok ? n : -1;
}

int SeqSetupFrame::FirstVisibleSequence() const
{
    const State &st = state();
    return qMax(0, st.SelectedSequence - st.SelectedRow);
}

void SeqSetupFrame::ClearSequenceGrid()
{
    collapseEditPanel();
    Cmd_Validate->setEnabled(false);
    Cmd_Cancel->setEnabled(false);
    for (int c = 1; c <= kSequenceColumns; ++c)
        for (int i = 0; i < kRows; ++i)
            Lbl_champ[c][i]->clear();
    SetColumnHeadings();
}

void SeqSetupFrame::RefreshSequenceGrid()
{
    const State &st = state();
    const int first = FirstVisibleSequence();
    for (int i = 0; i < kRows; ++i) {
        const int n = first + i;
        const bool inTable = n < st.SequenceCount;
        if (inTable && !st.SequenceDisplay.cell(ColMove, n).isUndefinedMove()) {
            for (int c = 1; c <= kSequenceColumns; ++c) {
                QString text = st.SequenceDisplay.cell(c, n).toText();
                text.replace(QLatin1Char(','), QLatin1Char('.'));
                Lbl_champ[c][i]->setText(text);
            }
            continue;
        }
        // No sequence on this row.
        for (int c = 1; c <= kSequenceColumns; ++c)
            Lbl_champ[c][i]->clear();
        collapseEditPanel();
        selectMovementType(-1);
        if (inTable)
            Cb_OutputTrig->setCurrentIndex(4);   // "End"
    }
    SetColumnHeadings();
    ShowSequenceInEditPanel();
}

void SeqSetupFrame::SetColumnHeadings()
{
    const QString move = Lbl_champ[ColMove][state().SelectedRow]->text();
    int set = HeadingSets;
    if (move == QLatin1String("Absol.") || move == QLatin1String("Relat."))
        set = AbsRel;
    else if (move == QLatin1String("Home"))
        set = Home;
    else if (move == QLatin1String("Speed"))
        set = Speed;
    else if (move == QLatin1String("Torque"))
        set = Torque;
    else if (move == QLatin1String("Gear.") || move == QLatin1String("Gear.(R)"))
        set = Gear;

    if (set == HeadingSets) {
        for (int c = 1; c <= kSequenceColumns; ++c)
            Lbl_Legende[c]->clear();
        Cmd_Validate->setEnabled(false);
        Cmd_Cancel->setEnabled(false);
        return;
    }
    // The unit keeps its NUL characters in the state; they draw as nothing.
    QString unit = state().PositionUnit;
    unit.remove(QChar(u'\0'));
    for (int c = 1; c <= kSequenceColumns; ++c) {
        QString text = QString::fromLatin1(kHeadings[set][c - 1]);
        if (c == ColPosition && (set == AbsRel || set == Home))
            text += unit;
        Lbl_Legende[c]->setText(text);
    }
}

void SeqSetupFrame::GridLabel_Click(int row)
{
    State &st = state();
    const int n = rowSequence(row);
    if (n < 0)
        return;   // a row past sequence 127
    placeHighlight(row);
    st.SelectedSequence = qint16(n);
    st.SelectedRow = quint8(row);
    // A change of the bar's value runs its change handling.
    VS_SeqNumber->setValue(n);
}

void SeqSetupFrame::VS_SeqNumber_Change()
{
    State &st = state();
    const int v = VS_SeqNumber->value();
    if (v < st.SelectedRow) {
        // The first visible sequence never goes below 0: this runs again for that value.
        VS_SeqNumber->setValue(st.SelectedRow);
        return;
    }
    st.SelectedSequence = qint16(v);
    Lbl_NumSeqEdit->setText(QString::number(v));
    for (int i = 0; i < kRows; ++i) {
        const int n = v - st.SelectedRow + i;
        if (n <= kSequenceSlots - 1)
            Lbl_SeqNum[i]->setText(QString::number(n));
        else
            Lbl_SeqNum[i]->clear();   // the row can no longer be clicked
    }
    RefreshSequenceGrid();
}

} // namespace quorra
