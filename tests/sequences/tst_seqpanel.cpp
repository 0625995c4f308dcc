// The edit panel of the sequence editor: its layouts, its fill from the grid row, the cells,
// Cancel, and Ok with its checks and its store.
#include "SequenceTestSupport.h"

#include "platform/MessageBox.h"

#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using namespace quorra;
using namespace quorra::test;

namespace {

// Picks a movement type the way a user would. A failed lookup returns from this helper but not
// from the test that called it.
void choose(SeqSetupFrame &w, const QString &type)
{
    const int index = w.Cb_MovType->findText(type);
    QVERIFY(index >= 0);
    w.Cb_MovType->setCurrentIndex(index);
    // Setting the index from code does not make a combo box emit activated(), which Qt keeps for
    // user choices. The signal is therefore emitted by hand, after the index is set, so that a
    // slot reading the current text sees the new type.
    emit w.Cb_MovType->activated(index);
}

// Fields of the panel by name.
QLineEdit *field(SeqSetupFrame &w, const QString &name) { return w.findChild<QLineEdit *>(name); }

// Joins the eight cells from index 0 to index 7, so the first character of the text is cell 0. A
// cell with no text would shorten the result and fail the comparison with an eight-character
// string.
QString cellsText(const std::array<QLabel *, 8> &cells)
{
    QString s;
    for (QLabel *c : cells)
        s += c->text();
    return s;
}

} // namespace

// Tests reach the panel in two ways. Some put a row into the static SequenceDisplay before the
// window opens and check what the panel shows; others open the window, choose a type, enter values
// and press Ok, then check the display cells and the encoded table. A drive is simulated by
// setting fields of drive() after the window is open.
class TstSeqPanel : public QObject {
    Q_OBJECT

    SequenceLinkFixture link_;

    MsgBoxRecorder &boxes() { return *link_.boxes(); }
    SeqSetupFrame::State &st() { return SeqSetupFrame::state(); }


    // A valid entry of every field.
    void fillValid(SeqSetupFrame &w)
    {
        // Call this after choose(), because choosing Home writes "0" into the delay field. The
        // next sequence, counter and counter link stay empty, which Ok accepts, and a test then
        // overwrites just the fields it is about.
        const QList<QPair<QLineEdit *, const char *>> values = {
            {w.Txt_Position, "1.5"}, {w.Txt_Speed, "100"},    {w.Txt_Accel, "10"},     {w.Txt_Decel, "20"},
            {w.Txt_Delay, "5"},      {w.Txt_RunTime, "6"},    {w.Txt_TorqueSet, "50"}, {w.Txt_NextSeq, ""},
            {w.Txt_Counter, ""},     {w.Txt_CounterLnk, ""},  {w.Txt_OutputPos, "0"},
        };
        for (const auto &v : values)
            v.first->setText(QLatin1String(v.second));
    }

private slots:
    void init()
    {
        // Runs before each data row too, so neither a stored sequence nor a recorded box carries
        // over from the row before.
        link_.setUpEditor(nullptr);
    }

    void cleanup()
    {
        link_.tearDownEditor();
    }

    // ---- layouts ---------------------------------------------------------------------------

    void layoutByMovementType_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("hidden");
        QTest::addColumn<QStringList>("captions");   // position, speed, delay
        // Heights are given in twips and divided by 15 to get pixels; the values here divide
        // without remainder, for example 3315 / 15 = 221.
        QTest::addColumn<int>("frame");
        // Home replaces the output trigger with its own lists and reads the delay field as a
        // time-out in seconds, which the third caption shows.
        QTest::newRow("Home") << "Home"
                              << QStringList{"Txt_Position", "Txt_Speed", "Txt_Delay", "Txt_NextSeq", "Cb_HomeDir",
                                             "Cb_Reset", "Lbl_OutputVal_0", "Lbl_StartCondVal_7"}
                              << QStringList{"Txt_TorqueSet", "Txt_RunTime", "Txt_Counter", "Txt_CounterLnk",
                                             "Cb_OutputTrig", "Txt_OutputPos", "Chk_Stop", "Chk_ReverseGearing"}
                              << QStringList{"Position", "Speed", "Time out (s)"} << 3315;
        // Speed has the lowest frame of the types, 3075 / 15 = 205 pixels. The position caption is
        // still compared although its field is hidden.
        QTest::newRow("Speed") << "Speed"
                               << QStringList{"Txt_Speed", "Txt_Counter", "Txt_CounterLnk", "Txt_RunTime",
                                              "Cb_OutputTrig", "Chk_Stop"}
                               << QStringList{"Txt_TorqueSet", "Txt_Position", "Txt_Delay", "Txt_OutputPos",
                                              "Chk_ReverseGearing", "Cb_HomeDir"}
                               << QStringList{"Position", "Speed", "Delay (ms)"} << 3075;
        QTest::newRow("Torque") << "Torque"
                                << QStringList{"Txt_TorqueSet", "Txt_Speed", "Txt_Delay", "Chk_Stop", "Cb_OutputTrig"}
                                << QStringList{"Txt_Position", "Txt_RunTime", "Txt_OutputPos", "Chk_ReverseGearing"}
                                << QStringList{"Position", "Speed", "Delay (ms)"} << 3435;
        QTest::newRow("Absolute") << "Absolute"
                                  << QStringList{"Txt_Position", "Txt_Delay", "Txt_OutputPos", "Cb_OutputTrig"}
                                  << QStringList{"Txt_TorqueSet", "Txt_RunTime", "Chk_Stop", "Chk_ReverseGearing"}
                                  << QStringList{"Position", "Speed", "Delay (ms)"} << 3435;
        QTest::newRow("Relative") << "Relative" << QStringList{"Txt_Position", "Txt_OutputPos"}
                                  << QStringList{"Txt_TorqueSet", "Chk_Stop"}
                                  << QStringList{"Position", "Speed", "Delay (ms)"} << 3435;
        // Gearing reuses the position and speed fields as distance and ratio. Its frame is 420
        // twips higher than the 3435 of Absolute, which is the room for the reverse gearing box.
        QTest::newRow("Gearing") << "Gearing"
                                 << QStringList{"Txt_Position", "Txt_Speed", "Txt_Delay", "Chk_Stop",
                                                "Chk_ReverseGearing"}
                                 << QStringList{"Txt_TorqueSet", "Txt_RunTime", "Txt_OutputPos", "Cb_HomeDir"}
                                 << QStringList{"Distance", "Ratio (%)", "Delay (ms)"} << 3855;
    }

    void layoutByMovementType()
    {
        QFETCH(QString, type);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, hidden);
        QFETCH(QStringList, captions);
        QFETCH(int, frame);
        SeqSetupFrame &w = openWithoutDrive();
        // Ok stays disabled until a movement type is chosen; the check near the end of this test
        // sees it enabled.
        QVERIFY(!w.Cmd_Validate->isEnabled());
        // Entered before the type is chosen, to show whether the layout overwrites it: Home resets
        // the delay to "0", the other types leave the "9".
        w.Txt_Delay->setText(QStringLiteral("9"));
        choose(w, type);
        // isVisibleTo() asks whether the widget would be visible if the frame were, so the answer
        // does not depend on the window being on screen.
        for (const QString &name : shown)
            QVERIFY2(w.findChild<QWidget *>(name)->isVisibleTo(w.FrmSeqEdit), qPrintable(name));
        for (const QString &name : hidden)
            QVERIFY2(!w.findChild<QWidget *>(name)->isVisibleTo(w.FrmSeqEdit), qPrintable(name));
        QCOMPARE((QStringList{w.Lbl_Position->text(), w.Lbl_Speed->text(), w.Lbl_Delay->text()}), captions);
        QCOMPARE(w.FrmSeqEdit->height(), frame / 15);
        QVERIFY(w.Cmd_Validate->isEnabled() && w.Cmd_Cancel->isEnabled());
        QCOMPARE(w.Txt_Delay->text(), type == QLatin1String("Home") ? QStringLiteral("0") : QStringLiteral("9"));
        // Every field inside the frame.
        for (QWidget *child : w.FrmSeqEdit->findChildren<QWidget *>())
            if (child->isVisibleTo(w.FrmSeqEdit))
                QVERIFY2(child->geometry().bottom() < w.FrmSeqEdit->height(), qPrintable(child->objectName()));
    }

    void fieldsStandOnTheirRows()
    {
        SeqSetupFrame &w = openWithoutDrive();
        choose(w, QStringLiteral("Speed"));
        // Left: Speed on row 1 at 2160 twips; right: running time on row 1 at 6840.
        QCOMPARE(w.Txt_Speed->pos(), QPoint(2160 / 15, 1200 / 15));
        // 6840 / 15 = 456 and 1200 / 15 = 80. The speed field has the same y, so the left and
        // right columns line up on row 1.
        QCOMPARE(w.Txt_RunTime->pos(), QPoint(6840 / 15, 1200 / 15));
        QCOMPARE(w.Txt_CounterLnk->pos(), QPoint(2160 / 15, 2640 / 15));
        // The start condition cells stand 240 twips, or 16 pixels, apart from left to right: cell
        // 7 is at 456 + 7 * 16 = 568.
        QCOMPARE(w.Lbl_StartCondVal[7]->x(), (6840 + 7 * 240) / 15);
        QCOMPARE(w.Chk_Stop->pos(), QPoint(9120 / 15, 2280 / 15));
        QCOMPARE(w.Cb_OutputTrig->pos(), QPoint(6840 / 15, 2640 / 15));
    }

    void reverseGearingFollowsTheDriveSoftware_data()
    {
        QTest::addColumn<bool>("connected");
        QTest::addColumn<bool>("offline");
        QTest::addColumn<qint32>("ve");
        QTest::addColumn<bool>("shown");
        // 0x295F is the value just below the limit and 0x2960 the first one that shows the box, so
        // the two rows pin the comparison from both sides.
        QTest::newRow("295F") << true << false << 0x295F << false;
        QTest::newRow("2960") << true << false << 0x2960 << true;
        // With no drive connected the version does not count: 0x1000 is far below the limit, yet
        // the box is shown, offline or not.
        QTest::newRow("offline") << false << true << 0x1000 << true;
        QTest::newRow("no drive") << false << false << 0x1000 << true;
    }

    void reverseGearingFollowsTheDriveSoftware()
    {
        QFETCH(bool, connected);
        QFETCH(bool, offline);
        QFETCH(qint32, ve);
        QFETCH(bool, shown);
        SeqSetupFrame &w = openWithoutDrive();   // offers "Gearing"
        // These are set after the window opens and before the type is chosen, so the test also
        // relies on the layout reading them at the moment of the choice.
        drive().DriveConnected = connected;
        drive().OfflineMode = offline;
        drive().ParamVE = ve;
        // Ticked in advance so that the later check can show that choosing a type clears the box,
        // whether it ends up shown or hidden.
        w.Chk_ReverseGearing->setChecked(true);
        choose(w, QStringLiteral("Gearing"));
        QCOMPARE(w.Chk_ReverseGearing->isVisibleTo(w.FrmSeqEdit), shown);
        QVERIFY(!w.Chk_ReverseGearing->isChecked());
        // A hidden box also gives back its space: 3855 / 15 = 257 pixels with it, 3435 / 15 = 229
        // without.
        QCOMPARE(w.FrmSeqEdit->height(), (shown ? 3855 : 3435) / 15);
    }

    // ---- fill from the grid ----------------------------------------------------------------

    void homeSequenceFillsItsLists()
    {
        // The row must be in place before the window opens, since opening fills the panel from
        // sequence 0. For Home, the trigger column carries five flags in one text, here "-NYNY".
        st().SequenceDisplay.setRow(0, cellsOf({"Home", "-2.5", "300", "10", "20", "12", "0000.1", "-NYNY", "4", "",
                                                "", "", "......01", ""}));
        SeqSetupFrame &w = openWithoutDrive();
        QCOMPARE(w.Cb_MovType->currentText(), QStringLiteral("Home"));
        // The five characters go to the lists in order: "-" to the direction, then N, Y, N, Y to
        // switch, zero, home and reset, shown as No, Yes, No, Yes.
        QCOMPARE((QStringList{w.Cb_HomeDir->currentText(), w.Cb_Switch->currentText(), w.Cb_Zero->currentText(),
                              w.Cb_Home->currentText(), w.Cb_Reset->currentText()}),
                 (QStringList{"-", "No", "Yes", "No", "Yes"}));
        QCOMPARE(w.Txt_Position->text(), QStringLiteral("-2.5"));
        QCOMPARE(w.Txt_Delay->text(), QStringLiteral("12"));   // the fill overwrites the layout's "0"
        QCOMPARE(w.Txt_NextSeq->text(), QStringLiteral("4"));
        // The stored text has six characters, "0000.1". They go to cells 0 to 5 and the last two
        // cells get dots, so a short text does not shift.
        QCOMPARE(cellsText(w.Lbl_OutputVal), QStringLiteral("0000.1.."));   // short text: "." on the right
        QCOMPARE(cellsText(w.Lbl_StartCondVal), QStringLiteral("......01"));
        QCOMPARE(w.FrmSeqEdit->height(), 3315 / 15);
    }

    void reverseGearingSequenceShowsItsBoxAndStop()
    {
        // The reverse direction has no column of its own: it is part of the movement name,
        // "Gear.(R)". The last column holds the stop flag, here Y.
        st().SequenceDisplay.setRow(0, cellsOf({"Gear.(R)", "12", "50.00", "5", "0", "7", "........", "Hold", "",
                                                "3", "", "", "........", "Y"}));
        SeqSetupFrame &w = openWithoutDrive();
        // The name is split again for the panel: the list shows plain "Gearing" and the box beside
        // it carries the "(R)".
        QCOMPARE(w.Cb_MovType->currentText(), QStringLiteral("Gearing"));
        QVERIFY(w.Chk_ReverseGearing->isChecked());
        QVERIFY(w.Chk_Stop->isChecked());
        // Ticking Stop changes the meaning of the eight input cells, so their caption must change
        // during the fill as well, not just on a click.
        QCOMPARE(w.Lbl_StartCond->text(), QStringLiteral("Stop condition: IN(87654321)"));
        QCOMPARE(w.Cb_OutputTrig->currentText(), QStringLiteral("Hold"));
        QCOMPARE(w.Txt_Counter->text(), QStringLiteral("3"));
        // The text "50.00" arrives unchanged, with its trailing zeros; the fill does not convert
        // it to a number and back.
        QCOMPARE(w.Txt_Speed->text(), QStringLiteral("50.00"));
    }

    void undefinedRowLeavesThePanelCollapsed()
    {
        // Row 1 gets a sequence and row 0 stays undefined, so the test can move from a filled
        // panel to an empty one.
        st().SequenceDisplay.setRow(1, cellsOf({"Absol.", "1", "1", "1", "1", "1", "11111111", "Pos", "", "", "",
                                                "2", "00000000", ""}));
        SeqSetupFrame &w = openWithoutDrive();
        // Lets pending window events run before the first simulated click.
        QGuiApplication::processEvents();
        QTest::mouseClick(w.Lbl_SeqNum[1], Qt::LeftButton);
        // Confirms that the panel was filled from row 1. Without this, the empty fields checked
        // later could simply have been empty from the start.
        QCOMPARE(w.Txt_OutputPos->text(), QStringLiteral("2"));
        QTest::mouseClick(w.Lbl_SeqNum[0], Qt::LeftButton);
        QCOMPARE(w.Cb_MovType->currentIndex(), -1);
        // An undefined row folds the frame to 1155 / 15 = 77 pixels. Index -1 means that no type
        // is selected.
        QCOMPARE(w.FrmSeqEdit->height(), 1155 / 15);
        QVERIFY(!w.Cmd_Validate->isEnabled());
        // Every field is emptied, also those the row's columns do not fill.
        for (QLineEdit *f : {w.Txt_Position, w.Txt_Speed, w.Txt_OutputPos, w.Txt_Delay, w.Txt_TorqueSet})
            QVERIFY2(f->text().isEmpty(), qPrintable(f->objectName()));
        // The cells return to dots and the trigger to End, so nothing from row 1 slips into a new
        // sequence begun on this row.
        QCOMPARE(cellsText(w.Lbl_OutputVal), QStringLiteral("........"));
        QCOMPARE(w.Cb_OutputTrig->currentText(), QStringLiteral("End"));
        // Choosing a type there starts a new sequence.
        choose(w, QStringLiteral("Absolute"));
        // Choosing a type on the undefined row is enough to unfold the frame to its full height
        // and enable Ok.
        QVERIFY(w.Cmd_Validate->isEnabled());
        QCOMPARE(w.FrmSeqEdit->height(), 3435 / 15);
    }

    void cellsStepThroughTheirCycles()
    {
        SeqSetupFrame &w = openWithoutDrive();
        choose(w, QStringLiteral("Speed"));
        QStringList outputs, starts;
        // Four clicks take an output cell once round its cycle: dot, 0, 1, T and back to the dot.
        // A start condition cell has no T, so it is back at the dot after three clicks and the
        // fourth gives 0.
        for (int k = 0; k < 4; ++k) {
            QTest::mouseClick(w.Lbl_OutputVal[2], Qt::LeftButton);
            outputs << w.Lbl_OutputVal[2]->text();
            QTest::mouseClick(w.Lbl_StartCondVal[5], Qt::LeftButton);
            starts << w.Lbl_StartCondVal[5]->text();
        }
        QCOMPARE(outputs, (QStringList{"0", "1", "T", "."}));
        QCOMPARE(starts, (QStringList{"0", "1", ".", "0"}));
        // The caption follows the box in both directions. The box starts unticked here, so the
        // first click gives the stop text and the second brings back the start text.
        QTest::mouseClick(w.Chk_Stop, Qt::LeftButton);
        QCOMPARE(w.Lbl_StartCond->text(), QStringLiteral("Stop condition: IN(87654321)"));
        QTest::mouseClick(w.Chk_Stop, Qt::LeftButton);
        QCOMPARE(w.Lbl_StartCond->text(), QStringLiteral("Start condition: IN(87654321)"));
    }

    void cancelRestoresTheRow()
    {
        // For Speed the time column, here "30", goes to the running time field. For Home the same
        // column fills the delay field instead.
        st().SequenceDisplay.setRow(0, cellsOf({"Speed", "", "250", "10", "20", "30", "........", "End", "", "", "",
                                                "", "........", "N"}));
        SeqSetupFrame &w = openWithoutDrive();
        // Changes one text field and one cell, since Cancel has to restore both kinds from the
        // grid row.
        w.Txt_Speed->setText(QStringLiteral("999"));
        QTest::mouseClick(w.Lbl_OutputVal[0], Qt::LeftButton);
        w.Cmd_Cancel->click();
        QCOMPARE(w.Txt_Speed->text(), QStringLiteral("250"));
        QCOMPARE(w.Txt_RunTime->text(), QStringLiteral("30"));
        QCOMPARE(w.Lbl_OutputVal[0]->text(), QStringLiteral("."));
        // Cancel works from the grid alone and sends nothing to a drive.
        QVERIFY(link_.wire().isEmpty());
    }

    // ---- Ok --------------------------------------------------------------------------------

    void okChecksEachFieldInOrder_data()
    {
        // A row starts from a valid panel and names just the entries it changes, so a message can
        // be traced to that change. An empty message list means that Ok must store the sequence.
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<QStringList>("entries");   // "Txt_Name=value"
        QTest::addColumn<QStringList>("messages");
        const QString pos = QStringLiteral("Position value is not correct. It must be between -2147483.647and 2147483.647");
        const QString counter = QStringLiteral("Counter value is not correct. It must be between 0 and 32767.");
        const QString link = QStringLiteral("Counter link value is not correct. It must be an integer between 0 and 127.");
        // The text without a figure is expected whenever no drive is connected; with a drive, the
        // maximum speed is added in brackets.
        const QString speedNoDrive = QStringLiteral(
            "Speed value is not correct. It must be between - motor max. speed and + motor max. speed");
        QTest::newRow("valid absolute") << "Absolute" << false << QStringList{} << QStringList{};
        // The lower bound itself is accepted. In thousandths the range is -2147483647 to
        // 2147483647, which fits a signed 32-bit value.
        QTest::newRow("position at the bound") << "Absolute" << false << QStringList{"Txt_Position=-2147483.647"}
                                               << QStringList{};
        // One thousandth too much: 2147483.648 would be 2147483648 in thousandths, one more than a
        // signed 32-bit value can hold.
        QTest::newRow("position past the bound") << "Absolute" << false << QStringList{"Txt_Position=2147483.648"}
                                                 << QStringList{pos};
        // A missing position is an error, while an empty counter, counter link or next sequence
        // passes, as the valid rows show.
        QTest::newRow("empty position") << "Home" << false << QStringList{"Txt_Position="} << QStringList{pos};
        // Home checks the same field as the other types but calls it a time-out, with 16000 as the
        // highest value.
        QTest::newRow("home time out") << "Home" << false << QStringList{"Txt_Delay=16001"}
                                       << QStringList{"Time out value is not correct. It must be between 0 and 16000."};
        QTest::newRow("running time") << "Speed" << false << QStringList{"Txt_RunTime=16384"}
                                      << QStringList{"Running time value is not correct. It must be between 0 and 16383."};
        QTest::newRow("torque") << "Torque" << false << QStringList{"Txt_TorqueSet=101"}
                                << QStringList{"Torque setpoint value is not correct. It must be between 0 and 100."};
        // The delay limit depends on the type: Torque allows up to 16383, while Absolute in the
        // next row stops at 16000.
        QTest::newRow("torque delay") << "Torque" << false << QStringList{"Txt_Delay=16384"}
                                      << QStringList{"Delay value is not correct. It must be between 0 and 16383."};
        QTest::newRow("absolute delay") << "Absolute" << false << QStringList{"Txt_Delay=16001"}
                                        << QStringList{"Delay value is not correct. It must be between 0 and 16000."};
        QTest::newRow("counter") << "Speed" << false << QStringList{"Txt_Counter=32768"} << QStringList{counter};
        QTest::newRow("counter link not whole") << "Gearing" << false << QStringList{"Txt_CounterLnk=1.5"}
                                                << QStringList{link};
        QTest::newRow("blank in a link, absolute") << "Absolute" << false << QStringList{"Txt_CounterLnk=1 2"}
                                                   << QStringList{link};
        // The same entry as in the row above, but for Speed it is accepted. The check of the
        // counter link therefore has to be chosen by movement type.
        QTest::newRow("blank in a link, speed") << "Speed" << false << QStringList{"Txt_CounterLnk=1 2"}
                                                << QStringList{};
        // The output position counts only with the Pos trigger. With Hold even "x" passes; the
        // next row has the same entry with Pos and is refused.
        QTest::newRow("output position only on Pos") << "Relative" << false
                                                     << QStringList{"Txt_OutputPos=x", "Cb_OutputTrig=Hold"}
                                                     << QStringList{};
        QTest::newRow("output position on Pos") << "Relative" << false
                                                << QStringList{"Txt_OutputPos=x", "Cb_OutputTrig=Pos"}
                                                << QStringList{"Output position value is not correct. It must be "
                                                               "between -2147483.647 and 2147483.647"};
        QTest::newRow("distance") << "Gearing" << false << QStringList{"Txt_Position=3000000"}
                                  << QStringList{"Distance value is not correct. It must be between -2147483.647and "
                                                 "2147483.647"};
        // For Gearing the speed field holds a ratio and gets the ratio check in place of the speed
        // check. One message is expected, not two.
        QTest::newRow("ratio 150, no speed message") << "Gearing" << true << QStringList{"Txt_Speed=150"}
                                                     << QStringList{"Ratio value is not correct. It must be between 0 and 100."};
        // Without a drive the speed limit is 20000 in both directions, and the limit itself is
        // accepted. The maximum of 3000 set by the test does not apply.
        QTest::newRow("speed 20000 without a drive") << "Absolute" << false << QStringList{"Txt_Speed=-20000"}
                                                     << QStringList{};
        QTest::newRow("speed past 20000") << "Home" << false << QStringList{"Txt_Speed=20000.5"}
                                          << QStringList{speedNoDrive};
        QTest::newRow("speed past the maximum") << "Speed" << true << QStringList{"Txt_Speed=-3001"}
                                                << QStringList{speedNoDrive + " (3000 rpm)"};
        // Blanks inside a speed are dropped: "3 000" is read as 3000, which equals the maximum and
        // is still allowed.
        QTest::newRow("speed at the maximum, blanks") << "Speed" << true << QStringList{"Txt_Speed=3 000"}
                                                      << QStringList{};
        // Acceleration starts at 1 but deceleration at 0, so the same zero is refused here and
        // accepted in the row for deceleration.
        QTest::newRow("acceleration 0") << "Torque" << false << QStringList{"Txt_Accel=0"}
                                        << QStringList{"Acceleration value is not correct. It must be between 1 and 16000"};
        QTest::newRow("deceleration 0") << "Torque" << false << QStringList{"Txt_Decel=0"} << QStringList{};
        // The table has 128 sequences numbered from 0, so 127 is the last one that can follow.
        QTest::newRow("next 128") << "Speed" << false << QStringList{"Txt_NextSeq=128"}
                                  << QStringList{"Next sequence value is not correct. It must be between 0 and 127."};
        QTest::newRow("next 2.5") << "Speed" << false << QStringList{"Txt_NextSeq=2.5"} << QStringList{};
        // The entries are listed in a different order from the messages. Ok does not stop at the
        // first error, and it reports position, speed and deceleration in its own order. "1e3" is
        // refused although it could be read as 1000.
        QTest::newRow("three wrong fields in table order")
            << "Absolute" << false << QStringList{"Txt_Decel=-1", "Txt_Position=abc", "Txt_Speed=1e3"}
            << QStringList{pos, speedNoDrive, "Deceleration value is not correct. It must be between 0 and 16000"};
    }

    void okChecksEachFieldInOrder()
    {
        QFETCH(QString, type);
        QFETCH(bool, connected);
        QFETCH(QStringList, entries);
        QFETCH(QStringList, messages);
        SeqSetupFrame &w = openWithoutDrive();
        drive().DriveConnected = connected;
        // Set for the rows without a drive too, which shows that the maximum is ignored while
        // DriveConnected is false.
        drive().MaxSpeedRpm = 3000;
        // The order matters: the type first, because its layout may write to fields, then the
        // valid values, then the entries of the data row on top.
        choose(w, type);
        fillValid(w);
        for (const QString &e : entries) {
            // Splits at the first equals sign. "Txt_Position=" gives an empty value, which is how
            // a row clears a field.
            const QString name = e.section(QLatin1Char('='), 0, 0), value = e.section(QLatin1Char('='), 1);
            // An entry may name a list instead of a text field, such as "Cb_OutputTrig=Pos". The
            // lookup by combo box type returns null for a text field, and the entry is then set as
            // text.
            if (auto *combo = w.findChild<QComboBox *>(name))
                combo->setCurrentIndex(combo->findText(value));
            else
                field(w, name)->setText(value);
        }
        // Copied before Ok so that a refusal can be compared with the whole display, not just with
        // the selected row.
        const SequenceDisplay before = st().SequenceDisplay;
        w.Cmd_Validate->click();
        QCOMPARE(boxes().texts(), messages);
        for (const MsgBoxRecord &b : boxes().boxes) {
            QCOMPARE(b.icon, MsgIcon::Critical);
            QCOMPARE(b.title, kProgramTitle);
        }
        if (messages.isEmpty()) {
            QVERIFY(!st().SequenceDisplay.cell(ColMove, 0).isUndefinedMove());
        } else {
            QVERIFY(st().SequenceDisplay == before);   // nothing stored
            // The grid label of row 0 is still empty as well, so a refusal does not refresh the
            // grid with values it did not store.
            QVERIFY(w.Lbl_champ[1][0]->text().isEmpty());
        }
    }

    void okStoresTheColumnsAndRefreshes()
    {
        SeqSetupFrame &w = openWithoutDrive();
        QTest::mouseClick(w.Lbl_SeqNum[3], Qt::LeftButton);
        choose(w, QStringLiteral("Relative"));
        fillValid(w);
        // A blank inside the number and a fraction in one entry: it has to be stored as 100.5.
        w.Txt_Speed->setText(QStringLiteral("1 00.5"));
        w.Txt_NextSeq->setText(QStringLiteral("7"));
        w.Cb_OutputTrig->setCurrentIndex(w.Cb_OutputTrig->findText(QStringLiteral("Hold")));
        // One click moves output cell 0 from the dot to 0, which gives the text "0......." in the
        // outputs column.
        QTest::mouseClick(w.Lbl_OutputVal[0], Qt::LeftButton);
        w.Cmd_Validate->click();
        QVERIFY(boxes().boxes.isEmpty());
        // A reference is enough here, since the values are read after Ok and nothing changes them
        // in between.
        const SequenceDisplay &d = st().SequenceDisplay;
        QCOMPARE(d.cell(ColMove, 3), SequenceCell::text(QStringLiteral("Relat.")));
        QCOMPARE(d.cell(ColPosition, 3), SequenceCell::number(1.5));
        QCOMPARE(d.cell(ColSpeed, 3), SequenceCell::number(100.5));
        QCOMPARE(d.cell(ColTime, 3), SequenceCell::number(5));
        QCOMPARE(d.cell(ColOutputs, 3), SequenceCell::text(QStringLiteral("0.......")));
        QCOMPARE(d.cell(ColTrigger, 3), SequenceCell::text(QStringLiteral("Hold")));
        QCOMPARE(d.cell(ColNext, 3), SequenceCell::number(7));
        // An empty counter is stored as empty text and not as the number 0, so the cell stays
        // blank.
        QCOMPARE(d.cell(ColCounter, 3), SequenceCell::text(QString()));
        // With the Hold trigger the output position stays the text "0", whereas the position above
        // became the number 1.5.
        QCOMPARE(d.cell(ColOutputPos, 3), SequenceCell::text(QStringLiteral("0")));
        QCOMPARE(d.cell(ColStop, 3), SequenceCell::text(QString()));
        // Encoded and shown again, the panel refilled from the grid.
        QCOMPARE(st().SequenceTable[3].Control, quint16(0x0205));
        // The half rpm of 100.5 is encoded as 500 thousandths.
        QCOMPARE(st().SequenceTable[3].SpeedFraction, qint16(500));
        QCOMPARE(w.Lbl_champ[3][3]->text(), QStringLiteral("100.5"));
        // The field was typed as "1 00.5" and now reads "100.5", which shows that it was filled
        // again from the stored row and not left as entered.
        QCOMPARE(w.Txt_Speed->text(), QStringLiteral("100.5"));
    }

    void homeListsWithoutChoiceStoreAFullFlagText()
    {
        SeqSetupFrame &w = openWithoutDrive();
        // The lists have no selection when the window opens. Reading their text at that point
        // would give an empty string and a flag text shorter than five characters.
        QCOMPARE(w.Cb_HomeDir->currentIndex(), -1);
        choose(w, QStringLiteral("Home"));
        // Choosing Home selects a default in the lists, "+" for the direction and "No" for the
        // reset, so that Ok has a character for each flag.
        QCOMPARE(w.Cb_HomeDir->currentText(), QStringLiteral("+"));
        QCOMPARE(w.Cb_Reset->currentText(), QStringLiteral("No"));
        fillValid(w);
        w.Txt_Delay->setText(QStringLiteral("3"));
        // Index 0 of this list is Yes, not the default: the stored flag text ends in Y, giving
        // "+NNNY".
        w.Cb_Reset->setCurrentIndex(0);
        w.Cmd_Validate->click();
        QCOMPARE(st().SequenceDisplay.cell(ColTrigger, 0), SequenceCell::text(QStringLiteral("+NNNY")));
        QCOMPARE(st().SequenceTable[0].Control, quint16(0x0083));   // defined, home, reset
    }

    void gearingWithHiddenReverseIsForward()
    {
        SeqSetupFrame &w = openWithoutDrive();
        drive().DriveConnected = true;
        // 0x2950 lies below 0x2960, so with a drive connected the reverse gearing box is hidden.
        drive().ParamVE = 0x2950;
        drive().MaxSpeedRpm = 3000;
        choose(w, QStringLiteral("Gearing"));
        fillValid(w);
        // Ticked after choose(), because choosing the type clears the box. Ok must go by whether
        // the box is shown, not just by its tick.
        w.Chk_ReverseGearing->setChecked(true);   // hidden: does not count
        w.Cmd_Validate->click();
        QVERIFY(boxes().boxes.isEmpty());
        // The name is stored without "(R)", so the sequence runs forward, and the unticked Stop
        // box is stored as N.
        QCOMPARE(st().SequenceDisplay.cell(ColMove, 0), SequenceCell::text(QStringLiteral("Gear.")));
        QCOMPARE(st().SequenceDisplay.cell(ColStop, 0), SequenceCell::text(QStringLiteral("N")));
    }

    void okWithoutTypeDoesNothing()
    {
        SeqSetupFrame &w = openWithoutDrive();
        const SequenceDisplay before = st().SequenceDisplay;
        // Calls the handler directly, because Ok is disabled without a type and click() does
        // nothing on a disabled button. The handler must cope with that case on its own: no box
        // and no change.
        w.Cmd_Validate_Click();
        QVERIFY(boxes().boxes.isEmpty());
        QVERIFY(st().SequenceDisplay == before);
    }
};

// QTEST_MAIN supplies main() and a full application object, which the widgets need. The moc code
// is included after the class because the class is declared in this .cpp file.
QTEST_MAIN(TstSeqPanel)
#include "tst_seqpanel.moc"
