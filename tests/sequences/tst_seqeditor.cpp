// The sequence editor window against the in-process simulator: its opening with and without a
// drive, the grid and its headings, the selection by click and by the scroll bar, and the Edit
// menu with its boxes; then once as the main window opens it.
#include "SequenceTestSupport.h"

#include "link/DriveConnection.h"
#include "link/DriveState.h"
#include "main/P55.h"
#include "platform/MessageBox.h"
#include "sequences/SeqSetupFrame.h"
#include "sim/DriveProfile.h"
#include "support/MainWindowFixture.h"
#include "support/SimLinkFixture.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QtTest>

using namespace quorra;
using namespace quorra::test;

namespace {

// An absolute move as the decode leaves it.
SequenceCells absoluteMove(const QString &position = QStringLiteral("1.5"))
{
    // The cells follow column order from 1 to 14, so the position parameter lands in column 2.
    // Columns 9 to 11 and 14 are left empty, and the "0" in column 12 is the output position.
    return cellsOf({"Absol.", position, "1000", "100", "200", "0", "........", "End", "", "", "", "0",
                    "........", ""});
}

// Columns count from 1 while the list counts from 0, so column c is found at index c - 1; mid(2,
// 3), for example, gives columns 3 to 5.
QStringList rowTexts(const SeqSetupFrame &w, int row)
{
    QStringList out;
    for (int c = 1; c <= kSequenceColumns; ++c)
        out << w.Lbl_champ[c][row]->text();
    return out;
}

// Starts at label 1, because label 0 is the fixed "Seq" heading over the row numbers and does not
// change with the movement.
QStringList headings(const SeqSetupFrame &w)
{
    QStringList out;
    for (int c = 1; c <= kSequenceColumns; ++c)
        out << w.Lbl_Legende[c]->text();
    return out;
}

// Returns one entry per row label, an empty text included, so a comparison also checks which rows
// have no number.
QStringList rowNumbers(const SeqSetupFrame &w)
{
    QStringList out;
    for (QLabel *l : w.Lbl_SeqNum)
        out << l->text();
    return out;
}

QStringList numbersFrom(int first, int count)
{
    QStringList out;
    for (int i = 0; i < count; ++i)
        out << QString::number(first + i);
    return out;
}

// Sends a real mouse press and release to the widget, so the selection goes through the window's
// own event handling and not through a direct call.
void click(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton); }

} // namespace

// The editor's state is static and outlives the window, so a test can fill the display table
// before opening and find its rows in the grid. The fixture resets that state around each test,
// which keeps one test's rows, copy buffer or unit out of the next.
class TstSeqEditor : public QObject {
    Q_OBJECT

    SequenceLinkFixture link_;

    MsgBoxRecorder &boxes() { return *link_.boxes(); }
    SeqSetupFrame::State &st() { return SeqSetupFrame::state(); }


    // A connected positioner whose scaling words are the given ones.
    SeqSetupFrame &openWithPositioner(qint64 un, qint64 dy, bool family2Type8 = false, qint32 hw = 0)
    {
        // The simulator needs its values before the window opens, since the opening reads them.
        link_.sim()->setValue(QStringLiteral("UN"), un);
        link_.sim()->setValue(QStringLiteral("DY"), dy);
        link_.sim()->setValue(QStringLiteral("SP"), 4096);
        DriveState &s = drive();
        s.DriveIsPositioner = true;
        s.Family2Type8 = family2Type8;
        s.ParamHW = hw;
        // Empties the record of sent commands, so that what the wire holds afterwards comes from
        // the opening alone.
        link_.sim()->clearReceived();
        SeqSetupFrame &w = SeqSetupFrame::instance();
        w.show();
        return w;
    }

private slots:
    void init()
    {
        link_.setUpEditor(nullptr);
    }

    void cleanup()
    {
        link_.tearDownEditor();
    }

    // ---- opening --------------------------------------------------------------------------

    void openingWithoutDriveUsesItsDefaults()
    {
        SeqSetupFrame &w = openWithoutDrive();
        QVERIFY(w.Lbl_Info->isVisible());
        QCOMPARE(w.Lbl_Info->text(), QStringLiteral("No drive connected"));
        QStringList types;
        for (int i = 0; i < w.Cb_MovType->count(); ++i)
            types << w.Cb_MovType->itemText(i);
        // With no drive to ask, all six movements are offered, "Gearing" included. A connected
        // drive without the gearing option gives five.
        QCOMPARE(types, (QStringList{"Home", "Speed", "Torque", "Absolute", "Relative", "Gearing"}));
        QCOMPARE(st().PositionDecimals, qint16(3));
        QVERIFY(st().PositionUnit.isEmpty());
        QCOMPARE(st().SequenceCount, qint16(128));
        for (int i = 0; i < SeqSetupFrame::kRows; ++i)
            QCOMPARE(rowTexts(w, i), QStringList(kSequenceColumns, QString()));
        QCOMPARE(rowNumbers(w), numbersFrom(0, 10));
        // The headings belong to the selected sequence's movement. Sequence 0 is undefined in a
        // fresh table, so all 14 stay blank.
        QCOMPARE(headings(w), QStringList(kSequenceColumns, QString()));
        QCOMPARE(w.Lbl_Legende[0]->text(), QStringLiteral("Seq"));
        QVERIFY(!w.Cmd_Validate->isEnabled());
        QVERIFY(!w.Cmd_Cancel->isEnabled());
        // Sizes are written in twips at 15 to the pixel: 1155 / 15 = 77 pixels is the panel's
        // height for an undefined sequence, against 3435 / 15 = 229 for an absolute move.
        QCOMPARE(w.FrmSeqEdit->height(), 1155 / 15);
        QVERIFY(link_.wire().isEmpty());
        QVERIFY(boxes().boxes.isEmpty());
    }

    void windowIsTopLevelFixedAndCentred()
    {
        SeqSetupFrame &w = openWithoutDrive();
        QVERIFY(w.isWindow());
        QVERIFY(!w.mdiFrame());
        QCOMPARE(w.minimumSize(), w.maximumSize());   // the user cannot resize it
        QVERIFY(!(w.windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // The expected corner uses the full screen geometry, not the area left free by task bars,
        // and integer division, so an odd difference rounds down here as it must in the window.
        QCOMPARE(w.pos(), QPoint(screen.left() + (screen.width() - w.width()) / 2,
                                 screen.top() + (screen.height() - w.height()) / 2));
        // The grid as drawn: cells, rows and the highlight at their twip positions; a row's
        // cells end where the next row begins, a column's where the next column begins.
        QCOMPARE(w.Picture1->findChild<QLabel *>(QStringLiteral("Lbl_champ2_3"))->geometry(),
                 QRect(1080 / 15, (600 + 3 * 240) / 15, 975 / 15, 240 / 15));
        // The last cell of the grid: 10200 twips are 680 pixels across, and 600 + 9 * 240 = 2760
        // twips are 184 pixels down.
        QCOMPARE(w.Lbl_champ[14][9]->geometry(), QRect(10200 / 15, (600 + 9 * 240) / 15, 375 / 15, 240 / 15));
        // QRect::right() is x + width - 1, hence the + 1 to reach the first pixel of the next
        // column.
        QCOMPARE(w.Lbl_champ[7][0]->geometry().right() + 1, w.Lbl_champ[8][0]->x());
        // The highlight starts at 555 twips, 3 pixels above the first row's cells at 600, and is
        // one pixel taller than a row.
        QCOMPARE(w.Lbl_SeqEnCours->geometry(), QRect(0, 555 / 15, 10560 / 15, 255 / 15));
        // The headings end on the rule under them.
        QVERIFY(w.Lbl_Legende[7]->y() <= 120 / 15);
        QCOMPARE(w.Lbl_Legende[7]->geometry().bottom() + 1, w.Line1->y());
        // Columns 7 and 13 hold patterns of eight characters, one place for each digit of the
        // "87654321" in their headings. Fixed pitch gives every place the same width, so the
        // patterns line up from row to row.
        QVERIFY(w.Lbl_champ[7][0]->font().fixedPitch());
        QVERIFY(w.Lbl_champ[13][0]->font().fixedPitch());
        QVERIFY(!w.Lbl_champ[8][0]->font().fixedPitch());
        // The bar's value is a sequence number, so with 128 sequences counted from 0 it ends at
        // 127. A page step is the ten rows of the grid.
        QCOMPARE(w.VS_SeqNumber->maximum(), 127);
        QCOMPARE(w.VS_SeqNumber->singleStep(), 1);
        QCOMPARE(w.VS_SeqNumber->pageStep(), 10);
    }

    void openingWithPositionerReadsItsScaling_data()
    {
        QTest::addColumn<qint64>("un");
        QTest::addColumn<qint64>("dy");
        QTest::addColumn<bool>("family2Type8");
        QTest::addColumn<qint32>("hw");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<bool>("gearing");
        // The unit word carries its characters low byte first: 0x6B is "k" and 0x6D is "m", which
        // gives "km". The upper bits of the decimals word do not count, so FFF3 means 3.
        QTest::newRow("km, 3 decimals of FFF3") << qint64(0x00006D6B) << qint64(0xFFF3) << false << 0 << 3
                                                << "Pos        km" << false;
        QTest::newRow("mm, 0 decimals") << qint64(0x6D6D) << qint64(0) << false << 0 << 0 << "Pos        mm" << false;
        // Gearing takes both the drive type flag and bit 0x00200000 of the hardware word. The row
        // after this one has the bit without the type and must not offer it.
        QTest::newRow("gearing option") << qint64(0x6D6D) << qint64(2) << true << 0x00200000 << 2 << "Pos        mm"
                                        << true;
        QTest::newRow("gearing bit, older positioner") << qint64(0x6D6D) << qint64(2) << false << 0x00200000 << 2
                                                       << "Pos        mm" << false;
        // Low byte first, 0x67656420 reads as a space followed by "deg". The extra space in this
        // heading is therefore part of the unit.
        QTest::newRow("four characters") << qint64(0x67656420) << qint64(1) << false << 0 << 1 << "Pos         deg"
                                         << false;
    }

    void openingWithPositionerReadsItsScaling()
    {
        QFETCH(qint64, un);
        QFETCH(qint64, dy);
        QFETCH(bool, family2Type8);
        QFETCH(qint32, hw);
        QFETCH(int, decimals);
        QFETCH(QString, heading);
        QFETCH(bool, gearing);
        // Sequence 0 needs a movement, otherwise the headings would be blank and the unit could
        // not be checked in them.
        st().SequenceDisplay.setRow(0, absoluteMove());
        SeqSetupFrame &w = openWithPositioner(un, dy, family2Type8, hw);
        // Compares the whole list, so an additional read or another order fails as well.
        QCOMPARE(link_.wire(), (QStringList{"SP", "DY", "UN"}));
        QCOMPARE(drive().ParamSP, qint32(4096));
        // The drive state keeps the word as it was read, 0xFFF3 = 65523 in the first row; the
        // reduction to 3 decimals shows in the editor's state only.
        QCOMPARE(drive().ParamDY, qint32(dy));
        QCOMPARE(st().PositionDecimals, qint16(decimals));
        // The size stays 4 even for a two-letter unit, although the heading shows just the
        // letters.
        QCOMPARE(st().PositionUnit.size(), 4);   // NULs kept
        QCOMPARE(w.Lbl_Legende[2]->text(), heading);
        QCOMPARE(w.Cb_MovType->count(), gearing ? 6 : 5);
        QVERIFY(w.Lbl_Info->text().isEmpty());
    }

    void unitKeepsItsZeroBytes()
    {
        openWithPositioner(0x00006D6B, 3);
        QCOMPARE(st().PositionUnit, QString(QStringLiteral("km") + QChar(u'\0') + QChar(u'\0')));
    }

    void connectedDriveThatIsNoPositionerReadsNothing()
    {
        // Neither value is a default of a fresh state, where the decimals are 3 and the unit is
        // empty, so a reset or a read during the opening would show up.
        st().PositionDecimals = 2;
        st().PositionUnit = QStringLiteral("mm");
        st().SequenceDisplay.setRow(0, absoluteMove());
        drive().DriveIsPositioner = false;
        SeqSetupFrame &w = SeqSetupFrame::instance();
        // instance() alone is enough to load the editor here; the checks below need no show().
        QVERIFY(link_.wire().isEmpty());
        QCOMPARE(st().PositionDecimals, qint16(2));
        QCOMPARE(w.Lbl_Legende[2]->text(), QStringLiteral("Pos        mm"));
        QCOMPARE(w.Cb_MovType->count(), 5);
        QVERIFY(w.Lbl_Info->text().isEmpty());
    }

    // ---- the grid --------------------------------------------------------------------------

    void gridShowsTheDisplayColumns()
    {
        SequenceDisplay &d = st().SequenceDisplay;
        d.setRow(0, absoluteMove());
        // A decimal comma in the stored text has to come out as a point: "12,5" is shown as
        // "12.5".
        d.cell(ColSpeed, 0) = SequenceCell::text(QStringLiteral("12,5"));
        d.setRow(1, absoluteMove());
        // A 0 in the movement column marks the sequence as undefined. The other 13 cells keep
        // their contents but must not be shown.
        d.cell(ColMove, 1) = SequenceCell::number(0);
        d.setRow(2, absoluteMove());
        d.cell(ColMove, 2) = SequenceCell::text(QStringLiteral("0"));
        d.setRow(3, absoluteMove());
        // Speed holds a single, whose nearest value to 100.005 is slightly off. Written out with a
        // double's digits it would show that error, so the grid has to use the shorter text of a
        // single.
        d.cell(ColSpeed, 3) = SequenceCell::single(100.005f);
        d.cell(ColAccel, 3) = SequenceCell::number(1e15);
        // The sum is 0.30000000000000004 as a double; the expected "0.3" shows that the grid
        // rounds away the last digits.
        d.cell(ColDecel, 3) = SequenceCell::number(0.1 + 0.2);
        SeqSetupFrame &w = openWithoutDrive();
        QCOMPARE(rowTexts(w, 0), (QStringList{"Absol.", "1.5", "12.5", "100", "200", "0", "........", "End", "", "",
                                              "", "0", "........", ""}));
        QCOMPARE(rowTexts(w, 1), QStringList(kSequenceColumns, QString()));   // the number 0
        QCOMPARE(rowTexts(w, 2), QStringList(kSequenceColumns, QString()));   // the text "0"
        QCOMPARE(rowTexts(w, 3).mid(2, 3), (QStringList{"100.005", "1E+15", "0.3"}));
        // With no unit the position heading still ends in its eight padding spaces.
        QCOMPARE(headings(w), (QStringList{"Move", "Pos        ", "Speed rpm", "Tacc ms", "Tdec ms", "Delay ms",
                                           "Output 87654321", "Output trig.", "Next", "Count", "Cond. jump",
                                           "Output Pos", "Start cond 87654321", ""}));
    }

    void rowsPastTheCountAreBlank()
    {
        for (int n = 95; n < 110; ++n)
            st().SequenceDisplay.setRow(n, absoluteMove());
        SeqSetupFrame &w = openWithoutDrive();
        st().SequenceCount = 100;   // as a file of 100 sequences leaves it
        // Moving the bar redraws the grid with the new count: sequences 95 to 99 fill rows 0 to 4,
        // while 100 to 104 get their numbers but blank cells.
        w.VS_SeqNumber->setValue(95);
        QCOMPARE(rowNumbers(w), numbersFrom(95, 10));
        for (int i = 0; i < 5; ++i)
            QCOMPARE(w.Lbl_champ[1][i]->text(), QStringLiteral("Absol."));
        for (int i = 5; i < 10; ++i)
            QCOMPARE(rowTexts(w, i), QStringList(kSequenceColumns, QString()));
        // The selected sequence's own type decides the panel's height.
        QCOMPARE(w.FrmSeqEdit->height(), 3435 / 15);
        // Row 7 is sequence 95 + 7 = 102. It can be selected although it lies past the count, but
        // it is treated as undefined: the panel shrinks and Ok stays off, even though its display
        // row still holds "Absol.".
        click(w.Lbl_champ[3][7]);
        QCOMPARE(st().SelectedSequence, qint16(102));
        QCOMPARE(rowNumbers(w), numbersFrom(95, 10));
        QCOMPARE(w.FrmSeqEdit->height(), 1155 / 15);
        QVERIFY(!w.Cmd_Validate->isEnabled());
    }

    void undefinedRowSetsTheTriggerToEnd()
    {
        SeqSetupFrame &w = openWithoutDrive();
        // Moves the trigger off its expected value first, so that "End" afterwards can be credited
        // to the refresh.
        w.Cb_OutputTrig->setCurrentIndex(0);
        w.RefreshSequenceGrid();
        QCOMPARE(w.Cb_OutputTrig->currentText(), QStringLiteral("End"));
        QCOMPARE(w.Cb_MovType->currentIndex(), -1);
    }

    void headingsFollowTheSelectedMovement_data()
    {
        QTest::addColumn<QString>("move");
        QTest::addColumn<QStringList>("expected");
        const QString ms = QStringLiteral("Output 87654321"), sc = QStringLiteral("Start cond 87654321");
        QTest::newRow("relative") << "Relat."
                                  << QStringList{"Move", "Pos        cm", "Speed rpm", "Tacc ms", "Tdec ms",
                                                 "Delay ms", ms, "Output trig.", "Next", "Count", "Cond. jump",
                                                 "Output Pos", sc, ""};
        // Homing renames columns 2, 6 and 8 and blanks columns 10 to 12, which do not apply to it.
        QTest::newRow("home") << "Home"
                              << QStringList{"Move", "Pos offset cm", "Speed rpm", "Tacc ms", "Tdec ms", "T. Out s",
                                             ms, "DSZHR", "Next", "", "", "", sc, ""};
        QTest::newRow("speed") << "Speed"
                               << QStringList{"Move", "", "Speed rpm", "Tacc ms", "Tdec ms", "Run ms", ms,
                                              "Output trig.", "Next", "Count", "Cond. jump", "", sc, "Stop"};
        QTest::newRow("torque") << "Torque"
                                << QStringList{"Move", "Torque %", "Speed rpm", "Tacc ms", "Tdec ms", "Run ms", ms,
                                               "Output trig.", "Next", "Count", "Cond. jump", "", sc, "Stop"};
        // Gearing uses column 3 for the ratio instead of the speed, and its distance heading
        // carries no unit.
        QTest::newRow("reverse gearing") << "Gear.(R)"
                                         << QStringList{"Move", "Distance", "Ratio (%)", "Tacc ms", "Tdec ms",
                                                        "Delay ms", ms, "Output trig.", "Next", "Count", "Cond. jump",
                                                        "", sc, "Stop"};
        // A text that is no known movement name is not an error: the headings go blank, as for an
        // undefined sequence.
        QTest::newRow("no movement") << "Move?" << QStringList(kSequenceColumns, QString());
    }

    void headingsFollowTheSelectedMovement()
    {
        QFETCH(QString, move);
        QFETCH(QStringList, expected);
        // Sequence 0 is selected on opening and has a different movement from sequence 1 in every
        // data row, so the expected headings appear only if the click really changes the
        // selection.
        st().SequenceDisplay.setRow(0, absoluteMove());
        st().SequenceDisplay.setRow(1, absoluteMove());
        st().SequenceDisplay.cell(ColMove, 1) = SequenceCell::text(move);
        SeqSetupFrame &w = openWithoutDrive();
        // Set after the opening; the refresh caused by the click must pick the unit up from the
        // state.
        st().PositionUnit = QStringLiteral("cm");
        // Switched on by hand, so that the last check proves the click switches it off for an
        // unknown movement.
        w.Cmd_Validate->setEnabled(true);
        click(w.Lbl_champ[5][1]);
        QCOMPARE(headings(w), expected);
        if (move == QLatin1String("Move?"))
            QVERIFY(!w.Cmd_Validate->isEnabled());
    }

    // ---- selection ------------------------------------------------------------------------

    void barAt127LeavesOneRow()
    {
        st().SequenceDisplay.setRow(127, absoluteMove());
        SeqSetupFrame &w = openWithoutDrive();
        // Row 0 is selected, so it takes sequence 127. Rows 1 to 9 would be 128 to 136, which do
        // not exist, and lose their numbers as well as their cells.
        w.VS_SeqNumber->setValue(127);
        QCOMPARE(st().SelectedSequence, qint16(127));
        QCOMPARE(rowNumbers(w), QStringList{"127"} + QStringList(9, QString()));
        QCOMPARE(w.Lbl_champ[1][0]->text(), QStringLiteral("Absol."));
        for (int i = 1; i < 10; ++i)
            QCOMPARE(rowTexts(w, i), QStringList(kSequenceColumns, QString()));
        // Rows without a sequence ignore clicks, on a cell as on the number label: selection, bar
        // and highlight stay where they were.
        click(w.Lbl_champ[1][4]);
        click(w.Lbl_SeqNum[9]);
        QCOMPARE(st().SelectedRow, quint8(0));
        QCOMPARE(w.VS_SeqNumber->value(), 127);
        QCOMPARE(w.Lbl_SeqEnCours->y(), 555 / 15);
    }

    void selectedRowHoldsAgainstAStepUp()
    {
        SeqSetupFrame &w = openWithoutDrive();
        click(w.Lbl_SeqNum[5]);
        QCOMPARE(w.VS_SeqNumber->value(), 5);
        // The bar's value is the first sequence shown plus the selected row. A step up from 5 asks
        // for 4, which would need the grid to begin at 4 - 5 = -1, so the bar has to go back to 5.
        w.VS_SeqNumber->triggerAction(QAbstractSlider::SliderSingleStepSub);
        QCOMPARE(w.VS_SeqNumber->value(), 5);
        QCOMPARE(st().SelectedSequence, qint16(5));
        QCOMPARE(st().SelectedRow, quint8(5));
        QCOMPARE(rowNumbers(w), numbersFrom(0, 10));
        // A step down moves the numbers under the highlight.
        w.VS_SeqNumber->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(rowNumbers(w), numbersFrom(1, 10));
        QCOMPARE(st().SelectedSequence, qint16(6));
        QCOMPARE(w.Lbl_NumSeqEdit->text(), QStringLiteral("6"));
    }

    void clickSelectsTheSequenceOfItsRow()
    {
        for (int n = 20; n < 30; ++n)
            st().SequenceDisplay.setRow(n, absoluteMove(QString::number(n)));
        SeqSetupFrame &w = openWithoutDrive();
        w.VS_SeqNumber->setValue(20);
        QCOMPARE(rowNumbers(w), numbersFrom(20, 10));
        // The grid begins at 20, so row 3 is sequence 23. The bar follows to 23, and since 23 - 3
        // is still 20 the numbers must not move.
        click(w.Lbl_champ[4][3]);
        QCOMPARE(st().SelectedSequence, qint16(23));
        QCOMPARE(st().SelectedRow, quint8(3));
        // The highlight lies at 555 + 3 * 240 = 1275 twips, 85 pixels down.
        QCOMPARE(w.Lbl_SeqEnCours->y(), 1275 / 15);
        QCOMPARE(w.VS_SeqNumber->value(), 23);
        QCOMPARE(w.Lbl_NumSeqEdit->text(), QStringLiteral("23"));
        QCOMPARE(rowNumbers(w), numbersFrom(20, 10));
        // A second click in the selected row, here in another column, must not add the row offset
        // again and scroll the grid.
        click(w.Lbl_champ[9][3]);
        QCOMPARE(st().SelectedSequence, qint16(23));
        QCOMPARE(rowNumbers(w), numbersFrom(20, 10));
        // A page step moves the whole page under the highlight.
        w.VS_SeqNumber->triggerAction(QAbstractSlider::SliderPageStepAdd);
        // 23 + 10 = 33 stays in row 3, so the first row shows 33 - 3 = 30.
        QCOMPARE(st().SelectedSequence, qint16(33));
        QCOMPARE(rowNumbers(w), numbersFrom(30, 10));
    }

    // ---- Edit menu ---------------------------------------------------------------------

    void pasteBeforeCopyIsRefused()
    {
        SeqSetupFrame &w = openWithoutDrive();
        // A copy taken by value, to compare the whole table after the refused paste.
        const SequenceDisplay before = st().SequenceDisplay;
        w.mnuEditPaste->trigger();
        QCOMPARE(boxes().boxes.size(), 1);
        const MsgBoxRecord b = boxes().boxes.first();
        QCOMPARE(b.text, QStringLiteral("You must first selected a sequence to copy !"));
        QCOMPARE(b.icon, MsgIcon::Exclamation);
        QCOMPARE(b.buttons, MsgButtons::Ok);
        QCOMPARE(b.title, kProgramTitle);
        QVERIFY(st().SequenceDisplay == before);
    }

    void copyThenPasteMakesTheSameSequence()
    {
        st().SequenceDisplay.setRow(4, absoluteMove(QStringLiteral("7.25")));
        SeqSetupFrame &w = openWithoutDrive();
        click(w.Lbl_SeqNum[4]);
        w.mnuEditCopy->trigger();
        QVERIFY(st().CopyBufferFull);
        QVERIFY(boxes().boxes.isEmpty());
        QCOMPARE(rowTexts(w, 9), QStringList(kSequenceColumns, QString()));
        click(w.Lbl_SeqNum[9]);
        w.mnuEditPaste->trigger();
        QVERIFY(boxes().boxes.isEmpty());
        QCOMPARE(rowTexts(w, 9), rowTexts(w, 4));
        // Pasting encodes the table.
        QCOMPARE(st().SequenceTable[9].Control, quint16(1));
        // The stored position is an integer scaled by the decimals: "7.25" with 3 decimals becomes
        // 7250.
        QCOMPARE(st().SequenceTable[9].Position, 7250);
        // The paste encodes the whole table and not just its target, so the source's record is
        // filled too and both must be equal.
        QCOMPARE(st().SequenceTable[9], st().SequenceTable[4]);
        // Encoding also fills in the file header, ready for the table to be saved.
        QCOMPARE(st().SequenceFileHeader.Title, QStringLiteral("JN1m sequence file."));
    }

    void deleteAsksAndKeepsTheOtherCells()
    {
        st().SequenceDisplay.setRow(2, absoluteMove(QStringLiteral("3")));
        SeqSetupFrame &w = openWithoutDrive();
        click(w.Lbl_SeqNum[2]);
        // The recorder gives this answer in place of the user. After No the row must be unchanged,
        // and the same command is then repeated with Yes.
        boxes().answers = {MsgNo};
        w.mnuEditDelete->trigger();
        QCOMPARE(w.Lbl_champ[1][2]->text(), QStringLiteral("Absol."));
        boxes().answers = {MsgYes};
        w.mnuEditDelete->trigger();
        QCOMPARE(boxes().texts(), QStringList(2, QStringLiteral("The selected sequence will be deleted\r\nDo you confirm ?")));
        for (const MsgBoxRecord &b : boxes().boxes) {
            QCOMPARE(b.buttons, MsgButtons::YesNo);
            QCOMPARE(b.icon, MsgIcon::Exclamation);
            QCOMPARE(b.title, kProgramTitle);
        }
        QCOMPARE(rowTexts(w, 2), QStringList(kSequenceColumns, QString()));
        // Deleting overwrites just the movement cell with the number 0. That is enough to blank
        // the row, and the position beside it survives.
        QCOMPARE(st().SequenceDisplay.cell(ColMove, 2), SequenceCell::number(0));
        QCOMPARE(st().SequenceDisplay.cell(ColPosition, 2).toText(), QStringLiteral("3"));
        QCOMPARE(st().SequenceTable[2].Control, quint16(0));
        // "3" with 3 decimals encodes to 3000. A cleared Control therefore says that the record is
        // undefined, not that its other fields are zero.
        QCOMPARE(st().SequenceTable[2].Position, 3000);   // the old values stay in the record
        QCOMPARE(st().SequenceTable[2].Accel, qint16(100));
    }

    void deleteAllMarksEverySequence()
    {
        // The chosen sequences lie on both sides of the count of 100 set below, so the test can
        // tell whether the deletion stops there.
        for (int n : {0, 50, 120, 127})
            st().SequenceDisplay.setRow(n, absoluteMove());
        SeqSetupFrame &w = openWithoutDrive();
        st().SequenceCount = 100;
        // The answers are used in order, one for each of the two commands that follow.
        boxes().answers = {MsgNo, MsgYes};
        w.mnuEditDeleteAll->trigger();
        QCOMPARE(w.Lbl_champ[1][0]->text(), QStringLiteral("Absol."));
        w.mnuEditDeleteAll->trigger();
        QCOMPARE(boxes().texts(), QStringList(2, QStringLiteral("All sequences will be deleted\r\nDo you confirm ?")));
        QCOMPARE(boxes().boxes.last().buttons, MsgButtons::YesNo);
        // Sequences 120 and 127 are past the count and must be marked as well.
        for (int n : {0, 50, 120, 127})
            QCOMPARE(st().SequenceDisplay.cell(ColMove, n), SequenceCell::number(0));
        QCOMPARE(st().SequenceDisplay.cell(ColPosition, 127).toText(), QStringLiteral("1.5"));
        QCOMPARE(rowTexts(w, 0), QStringList(kSequenceColumns, QString()));
        // The deletion encodes the table, and the header takes its count from the state: 100, not
        // the full 128.
        QCOMPARE(st().SequenceFileHeader.Count, qint16(100));
    }

    void copyOutlivesTheWindow()
    {
        st().SequenceDisplay.setRow(4, absoluteMove(QStringLiteral("9")));
        // Held as a pointer because the test closes this window and goes on with a new one.
        SeqSetupFrame *w = &openWithoutDrive();
        click(w->Lbl_SeqNum[4]);
        w->mnuEditCopy->trigger();
        w->mnuFile2Exit->trigger();
        QVERIFY(!SeqSetupFrame::isLoaded());
        // Runs the deferred deletion of the closed window now, so the old widget is gone before
        // the next one is opened.
        flushDeletes();

        w = &openWithoutDrive();
        // The selection was at sequence 4 when the window closed. It starts again at 0, unlike the
        // table and the copy buffer, which live on in the state.
        QCOMPARE(st().SelectedSequence, qint16(0));
        QCOMPARE(st().SelectedRow, quint8(0));
        QCOMPARE(w->Lbl_champ[2][4]->text(), QStringLiteral("9"));   // the table is still there
        click(w->Lbl_SeqNum[7]);
        w->mnuEditPaste->trigger();
        QVERIFY(boxes().boxes.isEmpty());
        QCOMPARE(w->Lbl_champ[2][7]->text(), QStringLiteral("9"));
    }

    void pasteReportsASpeedOverTheMaximum()
    {
        st().SequenceDisplay.setRow(4, absoluteMove());
        // Overwrites the text with a number above the limit of 3000 set below.
        st().SequenceDisplay.cell(ColSpeed, 4) = SequenceCell::number(4000);
        drive().DriveIsPositioner = true;
        drive().MaxSpeedRpm = 3000;
        SeqSetupFrame &w = SeqSetupFrame::instance();
        w.show();
        click(w.Lbl_SeqNum[4]);
        w.mnuEditCopy->trigger();
        click(w.Lbl_SeqNum[6]);
        w.mnuEditPaste->trigger();
        // The paste checks the whole table in ascending order, so the source is reported along
        // with the target. Two boxes in all also means that copying alone reports nothing.
        QCOMPARE(boxes().texts(), (QStringList{"The speed value for the sequence 4 is greater than maximum speed value",
                                               "The speed value for the sequence 6 is greater than maximum speed value"}));
        for (const MsgBoxRecord &b : boxes().boxes) {
            QCOMPARE(b.icon, MsgIcon::Critical);
            QCOMPARE(b.title, QStringLiteral("Velastro"));
        }
        // The error is a flag beside the messages; it does not undo the paste, as the next check
        // shows.
        QVERIFY(st().SpeedLimitError);
        QCOMPARE(w.Lbl_champ[3][6]->text(), QStringLiteral("4000"));   // the grid is refreshed all the same
    }
};

// The editor as the main window opens it.
class TstSeqEditorFromMain : public QObject, public MainWindowFixture {
    Q_OBJECT

private slots:
    void initTestCase() { setUpTestCase(); }
    void init()
    {
        setUp();
        // The main window's fixture knows nothing of the editor's static state here, so it is
        // reset by hand before and after the test.
        SeqSetupFrame::resetState();
    }
    void cleanup()
    {
        tearDown();
        SeqSetupFrame::resetState();
    }

    void opensAsAWindowOfItsOwnWithTheDrivesScaling()
    {
        // The fixture's simulator is replaced by one with a positioner's profile. This has to be
        // finished, with its values set and handed to useDrive, before the main window connects.
        delete sim;
        sim = new sim::DriveSimulator(*sim::DriveProfile::named(QStringLiteral("WY1-pm")));
        sim->setValue(QStringLiteral("UN"), 0x6D6B);
        sim->setValue(QStringLiteral("DY"), 0xFFF2);
        useDrive(sim);
        P55 &main = startConnected(Poll::Held);
        QVERIFY(drive().DriveIsPositioner);
        main.mnuUtilSequences->trigger();
        QVERIFY(SeqSetupFrame::isLoaded());
        SeqSetupFrame &w = SeqSetupFrame::instance();
        QVERIFY(w.isVisible());
        QVERIFY(w.isWindow());
        QVERIFY(!w.mdiFrame());
        // A window outside the MDI area may have no parent at all; the cast then yields null,
        // which the list does not contain, and the check still holds.
        QVERIFY(!main.mdiArea->subWindowList().contains(qobject_cast<QMdiSubWindow *>(w.parentWidget())));
        QCOMPARE(wire(), (QStringList{"SP", "DY", "UN"}));
        // 0xFFF2 gives 2 decimals, again from the low bits only.
        QCOMPARE(SeqSetupFrame::state().PositionDecimals, qint16(2));
        QVERIFY(w.Lbl_Info->text().isEmpty());
        // The disconnection closes it.
        main.DriveDisconnect();
        QVERIFY(!SeqSetupFrame::isLoaded());
    }
};

// Written out because the file has two test classes, while Qt's ready-made test main runs one.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    int failed = 0;
    {
        // The inner scope destroys the first test object and its fixture before the second is
        // built, so the two never exist at the same time.
        TstSeqEditor editor;
        failed += QTest::qExec(&editor, argc, argv);
    }
    {
        TstSeqEditorFromMain fromMain;
        failed += QTest::qExec(&fromMain, argc, argv);
    }
    // The sum of both runs' failures becomes the exit code, so 0 means that both classes passed.
    return failed;
}

#include "tst_seqeditor.moc"
