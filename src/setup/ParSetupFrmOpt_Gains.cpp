// The speed-controller gains of the servo loop page: which of the ten gain rows a drive
// uses, where they stand, and their display from the drive's values.
#include "setup/ParSetupFrmOpt.h"

#include "link/CommandLayer.h"
#include "link/DriveState.h"
#include "link/NumericChecks.h"
#include "platform/Numbers.h"
#include "setup/GainRows.h"
#include "setup/SetupLayout.h"

#include <QGridLayout>

namespace quorra {

namespace {

// Arranges the ten gain rows for the connected drive and fills them with its values. The layout
// comes from gainRowLayoutOf, which says which rows are shown and in which arrangement;
// layoutGainRows carries that out on two grids. ShowControllerGains then reads the gains one by
// one and hands each to fillGainRow, which sets text and slider together. A row's number is the
// same in the label, field and slider arrays and in both methods, wherever the row is placed on
// the page.
constexpr int kLeft = 0;    // first grid column of the left column of rows
constexpr int kRight = 3;   // first grid column of the right column of rows

} // namespace

void ParSetupFrmOpt::layoutGainRows()
{
    const DriveState &s = drive();
    const GainRowLayout g = gainRowLayoutOf(s);

    if (g.positionControllerCaption)
        GISLCtrlerLab->setText(QStringLiteral("Position Controller"));
    // Unchanged leaves the button as it was; the other values enable or disable it.
    if (g.positionOption != PositionOption::Unchanged)
        AtuneCtrlPosBtn->setEnabled(g.positionOption == PositionOption::Enabled);
    for (int i = 0; i < 10; ++i) {
        SLAFCPGainsLab[i]->setVisible(g.rowsShown[i]);
        SLAFCPGainsTxt[i]->setVisible(g.rowsShown[i]);
        SLAFCPGainsHScrl[i]->setVisible(g.rowsShown[i]);
    }
    // The frame goes away once none of its four rows is shown, so no empty frame is left behind.
    SLAFCPGainsFrm[1]->setVisible(g.rowsShown[2] || g.rowsShown[3] || g.rowsShown[6] || g.rowsShown[7]);
    AtuneAppRequireFrm->setVisible(g.positionRequirements);

    // Rows 0, 1, 4, 5, 8, 9 lie in the speed-gain frame, rows 2, 3, 6, 7 in the position-gain
    // frame; each row takes three grid columns (label, field, slider).
    auto place = [this](int row, int gridRow, int column) {
        // The cast is unchecked: both frames must have a QGridLayout.
        auto *grid = static_cast<QGridLayout *>(SLAFCPGainsFrm[(row == 2 || row == 3 || row == 6 || row == 7) ? 1 : 0]
                                                    ->layout());
        QWidget *cells[] = {SLAFCPGainsLab[row], SLAFCPGainsTxt[row], SLAFCPGainsHScrl[row]};
        for (int c = 0; c < 3; ++c) {
            // Taken out of its old cell first, because the rows are placed again on each load and
            // a widget may sit in the grid only once.
            grid->removeWidget(cells[c]);
            grid->addWidget(cells[c], gridRow, column + c);
        }
    };
    // The place in the list is the grid row: in {0, 1, 4, 8, 5, 9} gain row 8 lands on grid row 3.
    // Hidden rows are placed as well.
    auto stack = [&](std::initializer_list<int> rows) {
        int r = 0;
        for (int row : rows)
            place(row, r++, kLeft);
    };
    stack({2, 3, 6, 7});
    switch (g.arrangement) {
    case GainArrangement::Design:
    case GainArrangement::PositionLoopB:
        stack({0, 1, 4, 5, 8, 9});
        break;
    case GainArrangement::PositionLoopA:
        stack({0, 1, 4, 8, 5, 9});
        break;
    case GainArrangement::TwoColumn:
        // Rows 0 and 1 head the left column for every family here; what stands beside and below
        // them depends on the family.
        place(0, 0, kLeft);
        place(1, 1, kLeft);
        if (s.ParamFA == 1) {
            place(4, 0, kRight);
            place(8, 1, kRight);
            place(5, 2, kLeft);
        } else if (s.ParamFA == 0) {
            place(5, 0, kRight);
            place(4, 2, kLeft);
        } else {
            place(4, 0, kRight);
            place(5, 1, kRight);
        }
        place(9, 3, kLeft);
        // Family 1 already has row 8 in the right column, and placing it again would move it away
        // from there.
        if (s.ParamFA != 1)
            place(8, 4, kLeft);
        break;
    }
    if (g.arrangement == GainArrangement::PositionLoopB) {
        SLAFCPGainsLab[5]->setText(QStringLiteral("Scaling gain(1-1000)"));
        SLAFCPGainsHScrl[5]->setSingleStep(10);
        SLAFCPGainsHScrl[5]->setPageStep(100);
    }
}

// Reads each gain right before showing it. "KE" is read for every drive but belongs to different
// rows: row 2 on drives with a position loop, row 5 on speed drives.
void ParSetupFrmOpt::ShowControllerGains()
{
    Handler guard(this);
    DriveState &s = drive();
    State &st = state();
    // Stays false until all rows are filled, so setting the sliders can be told from a user moving
    // them. A return added in between would leave it false.
    st.SLGainsSend = false;

    // A code of 0 is not converted, and the filter field keeps its text.
    ReadDriveValue(QStringLiteral("FI"), s.ParamFI, 0xFFFF);
    if (s.ParamFI > 0) {
        qint32 code = s.ParamFI;
        SLCPErrLowPFTxt->setText(QString::number(roundHalfEven(FilterCodeToFrequency(code))));
    }
    ReadDriveValue(QStringLiteral("KP"), s.ParamKP, 0xFFFF);
    ReadDriveValue(QStringLiteral("KI"), s.ParamKI, 0xFFFF);
    ReadDriveValue(QStringLiteral("KE"), s.ParamKE, 0xFFFF);
    fillGainRow(0, s.ParamKP);
    fillGainRow(1, s.ParamKI);
    if (s.ParamFA != 0) {
        ReadDriveValue(QStringLiteral("KC"), s.ParamKC, 0xFFFF);
        fillGainRow(4, s.ParamKC);
    }
    if (s.ParamFA == 1) {
        ReadDriveValue(QStringLiteral("KD"), s.ParamKD, 0xFFFF);
        fillGainRow(8, s.ParamKD);
    }

    auto read = [](const char *mnemonic, qint32 &cell) { ReadDriveValue(QLatin1String(mnemonic), cell, 0xFFFF); };
    // Row 5 shows "KG" here, not "KE", and so needs the other row specification, chosen by the
    // last argument.
    auto scalingAndDerivative = [&] {
        read("KG", s.ParamKG);
        fillGainRow(5, s.ParamKG, true);
        read("KD", s.ParamKD);
        fillGainRow(8, s.ParamKD);
        read("FD", s.ParamFD);
        fillGainRow(9, s.ParamFD);
    };
    switch (gainDriveKindOf(s)) {
    case GainDriveKind::NewerFamily2:
        fillGainRow(2, s.ParamKE);
        read("KV", s.ParamKV);
        fillGainRow(3, s.ParamKV);
        read("KA", s.ParamKA);
        fillGainRow(7, s.ParamKA);
        read("KB", s.ParamKB);
        fillGainRow(6, s.ParamKB);
        scalingAndDerivative();
        break;
    case GainDriveKind::PositionType:
        fillGainRow(2, s.ParamKE);
        read("KV", s.ParamKV);
        fillGainRow(3, s.ParamKV);
        // A position drive of family 0 stops after "KE" and "KV", leaving rows 6 and 7 unfilled.
        if (s.ParamFA == 1 || s.ParamFA == 2) {
            read("KB", s.ParamKB);
            fillGainRow(6, s.ParamKB);
            read("KA", s.ParamKA);
            fillGainRow(7, s.ParamKA);
            if (s.Family2Type8)
                scalingAndDerivative();
        }
        break;
    case GainDriveKind::Speed:
        fillGainRow(5, s.ParamKE);
        break;
    }
    st.SLGainsSend = true;
}

void ParSetupFrmOpt::fillGainRow(int row, qint32 driveValue, bool scalingGain)
{
    // The drive holds the shown value times the factor; the slider position is the shown
    // value divided by the unit.
    const GainRowSpec &g = gainRowSpec(row, scalingGain);
    // Without a format the drive's number is shown as it is and the factor plays no part. In such
    // a row with a slider unit of 5, the value 125 shows as 125 and puts the slider at 25.
    const QString text = g.format ? formatPattern(driveValue / g.factor, QLatin1String(g.format))
                                  : QString::number(driveValue);
    SLAFCPGainsTxt[row]->setText(text);
    // The slider follows the value as shown; a position beyond its range is not taken.
    const qint64 position = roundHalfEven(leadingNumber(text) / g.sliderUnit);
    QScrollBar *slider = SLAFCPGainsHScrl[row];
    if (position >= slider->minimum() && position <= slider->maximum())
        slider->setValue(static_cast<int>(position));
    // Takes the slider's real position, not the computed one; the two differ when the value lies
    // outside the slider's range.
    state().GainSliderLastValues[row] = slider->value();
}

} // namespace quorra
