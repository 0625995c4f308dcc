#include "kestrova/Kestrova.h"

#include "platform/MessageBox.h"
#include "platform/ui/PlatformDialogs.h"

#include <QEvent>
#include <QFileInfo>
#include <QIcon>
#include <QProcess>
#include <QPushButton>
#include <QResizeEvent>
#include <QSettings>
#include <QStandardPaths>

#include <cmath>

namespace quorra {

const QString Kestrova::DefaultInfoBulle = QStringLiteral("Open Halvorin Tormeda ");
const QString Kestrova::DesignedPicture = QStringLiteral(":/kestrova/Kestrova.png");

namespace {

// The control's designed size, in twips (1/1440 inch).
constexpr int kDesignedWidthTwips = 615;
constexpr int kDesignedHeightTwips = 375;

int twipsToPixels(int twips, int dpi)
{
    // Default rounding mode: a half goes to the even neighbour.
    return static_cast<int>(std::nearbyint(twips * double(dpi) / 1440.0));
}

QString readInstallPath()
{
    QSettings settings(QStringLiteral("HALVORIN"), QStringLiteral("Tormeda"));
    if (settings.status() != QSettings::NoError)
        return QString();
    const QVariant value = settings.value(QStringLiteral("InstallDir"));
    if (!value.isValid() || !value.canConvert<QString>())
        return QString();
    return value.toString();
}

// True when the command names no program file that exists: a missing path, a folder,
// or a bare name that is not found on the search path.
bool programFileMissing(const QString &program)
{
    if (program.isEmpty())
        return true;
    if (!program.contains(QLatin1Char('/')) && !program.contains(QLatin1Char('\\')))
        return QStandardPaths::findExecutable(program).isEmpty() && !QFileInfo(program).isFile();
    return !QFileInfo(program).isFile();
}

} // namespace

Kestrova::Kestrova(QWidget *parent)
    : QWidget(parent)
    , InstallPath(readInstallPath())
{
    // The host is not our program: the control brings its own boxes on screen.
    installPlatformDialogs();
    CommandQuorra = new QPushButton(this);
    CommandQuorra->setObjectName(QStringLiteral("CommandQuorra"));
    setFocusProxy(CommandQuorra);
    connect(CommandQuorra, &QPushButton::clicked, this, &Kestrova::CommandQuorra_Click);

    // A hidden widget gets its resize event only when shown: size the button now.
    resize(sizeHint());
    CommandQuorra->setGeometry(rect());
}

Kestrova::~Kestrova() = default;

QSize Kestrova::sizeHint() const
{
    return QSize(twipsToPixels(kDesignedWidthTwips, logicalDpiX()),
                 twipsToPixels(kDesignedHeightTwips, logicalDpiY()));
}

void Kestrova::notifyChanged(void (Kestrova::*signal)(), const char *name)
{
    emit(this->*signal)();
    emit PropertyChanged(QString::fromLatin1(name));
}

QColor Kestrova::BackColor() const { return CommandQuorra->palette().color(QPalette::Button); }

void Kestrova::setBackColor(const QColor &New_BackColor)
{
    QPalette p = CommandQuorra->palette();
    p.setColor(QPalette::Button, New_BackColor);
    CommandQuorra->setPalette(p);
    notifyChanged(&Kestrova::BackColorChanged, "BackColor");
}

QString Kestrova::Caption() const { return CommandQuorra->text(); }

void Kestrova::setCaption(const QString &New_Caption)
{
    CommandQuorra->setText(New_Caption);
    notifyChanged(&Kestrova::CaptionChanged, "Caption");
}

QPixmap Kestrova::Picture() const { return picture; }

void Kestrova::setPicture(const QPixmap &New_Picture)
{
    picture = New_Picture;
    if (picture.isNull()) {
        CommandQuorra->setIcon(QIcon());
    } else {
        CommandQuorra->setIcon(QIcon(picture));
        CommandQuorra->setIconSize(picture.size());
    }
    notifyChanged(&Kestrova::PictureChanged, "Picture");
}

QFont Kestrova::Font() const { return CommandQuorra->font(); }

// Hides QWidget::setFont on purpose: the generated form code calls setFont for the
// "Font" property, and the font that matters is the button's.
void Kestrova::setFont(const QFont &New_Font)
{
    CommandQuorra->setFont(New_Font);
    notifyChanged(&Kestrova::FontChanged, "Font");
}

QString Kestrova::InfoBulle() const { return CommandQuorra->toolTip(); }

void Kestrova::setInfoBulle(const QString &New_InfoBulle)
{
    CommandQuorra->setToolTip(New_InfoBulle);
    notifyChanged(&Kestrova::InfoBulleChanged, "InfoBulle");
}

bool Kestrova::event(QEvent *e)
{
    // Qt polishes a widget once, just before it is first shown: by then the form code or
    // the form loader has applied every stored property.
    if (e->type() == QEvent::Polish && readPropertiesPending) {
        readPropertiesPending = false;
        ReadProperties();
    }
    return QWidget::event(e);
}

void Kestrova::ReadProperties()
{
    if (CommandQuorra->toolTip().isEmpty())
        setInfoBulle(DefaultInfoBulle);
}

void Kestrova::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    CommandQuorra->setGeometry(0, 0, e->size().width(), e->size().height());
}

void Kestrova::CommandQuorra_Click() { QuorraOpen(); }

QVariant Kestrova::QuorraOpen()
{
    if (!InstallPath.isEmpty()) {
        // The setting holds a command line: the program's path (quoted when it holds a
        // blank) and its arguments. It is started directly, never through a shell.
        QStringList args = QProcess::splitCommand(InstallPath);
        const QString program = args.isEmpty() ? QString() : args.takeFirst();
        if (programFileMissing(program)) {
            MsgBox(QStringLiteral("Bad RegKey !"), MsgButtons::Ok, MsgIcon::Exclamation,
                   QStringLiteral(" Error !"));
        } else {
            // Any other failure to start shows nothing.
            QProcess::startDetached(program, args);
        }
    }
    if (InstallPath.isEmpty())
        MsgBox(QStringLiteral("Tormeda no installed !"), MsgButtons::Ok, MsgIcon::Information,
               QStringLiteral(" Information"));
    return QVariant();
}

} // namespace quorra
