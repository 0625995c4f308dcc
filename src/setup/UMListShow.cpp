/*
 * Fills the user-motor grid from the motor file and shows the window. Form_Load sets up the
 * columns and headings that UMListShowInit relies on. The latter reads the records, drops deleted
 * ones, sorts the rest and sizes grid and window to the row count. Each early return comes before
 * the grid is touched, so a failed call leaves the earlier contents in place.
 */
#include "setup/UMListShow.h"

#include "link/ProcedureRunner.h"
#include "motors/MotorFiles.h"
#include "motors/UserMotorFile.h"
#include "platform/MessageBox.h"

#include <QFileInfo>
#include <QHeaderView>

#include <algorithm>

namespace quorra {

namespace {


constexpr int kColumn2WidthTwips = 3000;
constexpr int kColumn0WidthTwips = 480;
constexpr int kColumn1WidthTwips = 1500;

QFont boldFont(const QWidget *w)
{
    QFont f = w->font();
    f.setBold(true);
    return f;
}

void showEmptyList()
{
    MsgBox(QStringLiteral("User motor list is empty !"), MsgButtons::Ok, MsgIcon::Exclamation);
}

struct MotorRow {
    qint32 identifier = 0;   // identifier mod 1536
    QString reference;       // maker and model
};

} // namespace

UMListShow::UMListShow()
{
    setupUi(this);
    setWindowFlag(Qt::Window);
}

// The extra row is the heading. Three motors give 4 * 239 + 100 = 1056 twips; ten give exactly the
// 2729 limit, so an eleventh adds no height.
int UMListShow::gridHeightTwips(int motorRows)
{
    return std::min((motorRows + 1) * kRowTwips + kMarginTwips, kMaxGridTwips);
}

void UMListShow::Form_Load()
{
    QTableWidget *grid = UMListMSFGrid;
    grid->setColumnCount(3);
    // Lowered first, so that the header's own minimum cannot hold the rows above their 239 twips.
    grid->verticalHeader()->setMinimumSectionSize(1);
    grid->verticalHeader()->setDefaultSectionSize(twips(kRowTwips));
    grid->horizontalHeader()->setFixedHeight(twips(kRowTwips));
    grid->setColumnWidth(0, twips(kColumn0WidthTwips));
    grid->setColumnWidth(1, twips(kColumn1WidthTwips));
    grid->setColumnWidth(2, twips(kColumn2WidthTwips));

    // The heading row: bold, the two named columns centred.
    const QString headings[3] = {QString(), QStringLiteral("Identifier"), QStringLiteral("Motor Reference")};
    for (int c = 0; c < 3; ++c) {
        auto *item = new QTableWidgetItem(headings[c]);
        item->setFont(boldFont(grid));
        item->setTextAlignment(Qt::AlignCenter);
        grid->setHorizontalHeaderItem(c, item);
    }
}

void UMListShow::UMListShowInit()
{
    Handler guard(this);
    const QString path = userMotorFilePath();
    // A missing or zero-length file counts as an empty list, not as an error.
    if (path.isEmpty() || !QFileInfo::exists(path) || QFileInfo(path).size() == 0) {
        showEmptyList();
        return;
    }
    const UserMotorFileContent content = readUserMotorFile();
    if (content.status == MotorFileStatus::Unreadable || content.status == MotorFileStatus::Missing) {
        ShowErrorBox(QStringLiteral("Data File not found"), content.status == MotorFileStatus::Missing ? 53 : 57);
        return;
    }

    // Deleted records (identifier -1) are no motors and are not listed.
    QList<MotorRow> rows;
    for (const UserMotorRecord &u : content.records) {
        if (u.Identifier < 0)
            continue;
        // With the base of 1536, a stored 1541 is listed as 5.
        rows.append({u.Identifier % UserMotorRecord::IdentifierBase, motorListText(u.Maker, u.Model)});
    }
    // A truncated file is reported, but the records read from it are still listed.
    if (content.status == MotorFileStatus::Truncated)
        ShowErrorBox(QStringLiteral("Data File not found"), 62);
    if (rows.isEmpty()) {
        showEmptyList();
        return;
    }
    // Stored identifiers 5 and 1541 both become 5 here; the stable sort keeps such rows in file
    // order.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const MotorRow &a, const MotorRow &b) { return a.identifier < b.identifier; });

    QTableWidget *grid = UMListMSFGrid;
    grid->setRowCount(0);
    grid->setRowCount(int(rows.size()));
    const QFont bold = boldFont(grid);
    const QBrush fixedBackground = grid->palette().button();
    for (int r = 0; r < rows.size(); ++r) {
        auto *number = new QTableWidgetItem(QString::number(r + 1));
        number->setFont(bold);
        number->setBackground(fixedBackground);
        number->setTextAlignment(Qt::AlignCenter);
        // Without the selectable and editable flags the row number behaves like a heading.
        number->setFlags(Qt::ItemIsEnabled);
        grid->setItem(r, 0, number);
        auto *identifier = new QTableWidgetItem(QString::number(rows[r].identifier));
        identifier->setTextAlignment(Qt::AlignCenter);
        grid->setItem(r, 1, identifier);
        auto *reference = new QTableWidgetItem(rows[r].reference);
        reference->setTextAlignment(Qt::AlignCenter);
        grid->setItem(r, 2, reference);
    }

    const int gridTwips = gridHeightTwips(int(rows.size()));
    grid->setFixedHeight(twips(gridTwips));
    QWidget *f = frame();
    // A minimized or maximized window would not take the new size as its normal one, so both
    // states are cleared before the resize.
    f->setWindowState(f->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    f->resize(f->width(), twips(gridTwips + kWindowExtraTwips));
    show();
}

} // namespace quorra
