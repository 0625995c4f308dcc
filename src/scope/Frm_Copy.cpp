#include "scope/Frm_Copy.h"

#include "scope/Frm_Channel.h"
#include "scope/Frm_Principale.h"
#include "scope/ScopeState.h"

#include <QCheckBox>
#include <QClipboard>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

namespace quorra {

namespace {

// The picture is laid out in twips, 15 to a pixel.
constexpr double kTwipsPerPixel = 15.0;
// The legend strip under the drawing, and the comment strip under that.
constexpr double kLegendStrip = 900;
constexpr double kCommentStrip = 1000;
// Where the first legend line starts: x 80, 50 twips above the drawing's bottom; the
// comments start at x 0, 10 twips below the legend strip.
constexpr double kLegendX = 80;
constexpr double kLegendRise = 950;
constexpr double kCommentRise = 990;
// Pictures carry 96 dots per inch (15 twips a pixel), so the font's points are as on screen.
constexpr int kDotsPerMeter = 3780;

int pixels(double twips) { return int(twips / kTwipsPerPixel + 0.5); }

QPixmap questionDisc()
{
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(255, 255, 0));
    p.drawEllipse(QRectF(1.5, 1.5, 29, 29));
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(20);
    p.setFont(f);
    p.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, QStringLiteral("?"));
    return pm;
}

} // namespace

QFont Frm_Copy::commentFont()
{
    QFont f = QFontDatabase::hasFamily(QStringLiteral("Courier New")) ? QFont(QStringLiteral("Courier New"))
                                                                      : QFontDatabase::systemFont(QFontDatabase::FixedFont);
    f.setPointSizeF(8.25);
    return f;
}

Frm_Copy::Frm_Copy()
{
    setupUi(this);
    setDialogFlags();
    applyScopeLook(this);
    Pic_Question->setPixmap(questionDisc());
    comments_ = {Txt_Comment_0, Txt_Comment_1, Txt_Comment_2, Txt_Comment_3};
    const QFont font = commentFont();
    for (QLineEdit *box : comments_) {
        box->setFont(font);
        // Room for the 38 characters a comment holds.
        box->setMinimumWidth(QFontMetrics(font).horizontalAdvance(QString(38, QLatin1Char('M'))) + 12);
    }
    connect(Cmd_Yes, &QPushButton::clicked, this, [this] { Cmd_Yes_Click(); });
    connect(Cmd_No, &QPushButton::clicked, this, [this] { Cmd_No_Click(); });
}

QList<Frm_Copy::LegendLine> Frm_Copy::legendLines()
{
    Frm_Principale &scope = Frm_Principale::instance();
    const Frm_Channel &channels = Frm_Channel::instance();
    const ScopeState &st = scopeState();
    QList<LegendLine> lines;
    lines.append({QStringLiteral("Time base: ") + scope.Txt_BaseDeTemps->text() + QStringLiteral("ms/DIV"), Qt::red});
    for (int n = 0; n < kScopeChannels; ++n) {
        // Channel 1's line is written whether or not it is shown.
        if (n > 0 && !scope.displayBox(n)->isChecked())
            continue;
        const QString reversal = channels.invertBox(n)->isChecked() ? QStringLiteral("Reversed") : QString();
        lines.append({QStringLiteral("Ch%1: ").arg(n + 1) + scope.signalNameBox(n)->text() + QLatin1Char(' ')
                          + scope.rangeBox(n)->text() + scope.unitLabel(n)->text() + QStringLiteral(" Offset ")
                          + scope.offsetBox(n)->text() + QLatin1Char(' ') + reversal,
                      colorFromBgr(st.Couleur[size_t(n)])});
    }
    return lines;
}

QImage Frm_Copy::makePicture(const QImage &drawing) const
{
    bool commented = false;
    for (const QLineEdit *box : comments_)
        commented = commented || !box->text().isEmpty();
    const double drawingHeight = drawing.height() * kTwipsPerPixel;
    double height = drawingHeight + kLegendStrip;
    const double legendTop = height - kLegendRise;
    const double commentTop = height + kCommentStrip - kCommentRise;
    if (commented)
        height += kCommentStrip;

    QImage picture(drawing.width(), pixels(height), QImage::Format_RGB32);
    picture.setDotsPerMeterX(kDotsPerMeter);
    picture.setDotsPerMeterY(kDotsPerMeter);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.drawImage(0, 0, drawing);
    // Plain pixels in the line's own colour, as on the screens.
    QFont font = commentFont();
    font.setStyleStrategy(QFont::NoAntialias);
    p.setFont(font);
    const int lineHeight = QFontMetrics(font, &picture).height();
    auto write = [&](int x, int top, const QString &text, const QColor &colour) {
        p.setPen(colour);
        p.drawText(QRect(x, top, picture.width() - x, lineHeight), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                   text);
    };
    int y = pixels(legendTop);
    for (const LegendLine &line : legendLines()) {
        write(pixels(kLegendX), y, line.text, colourOnWhite(line.colour));
        y += lineHeight;
    }
    if (commented) {
        // Always four lines, empty ones included.
        y = pixels(commentTop);
        for (const QLineEdit *box : comments_) {
            write(0, y, box->text(), Qt::black);
            y += lineHeight;
        }
    }
    return picture;
}

void Frm_Copy::Cmd_Yes_Click()
{
    Handler guard(this);
    Frm_Principale &scope = Frm_Principale::instance();
    Pic_Clipboard = makePicture(scope.screenDrawingOnWhite(Opt_Screen2->isChecked() ? 1 : 0));
    // One image replaces whatever the clipboard held.
    QGuiApplication::clipboard()->setImage(Pic_Clipboard);
    hide();
}

void Frm_Copy::Cmd_No_Click()
{
    Handler guard(this);
    hide();
}

} // namespace quorra
