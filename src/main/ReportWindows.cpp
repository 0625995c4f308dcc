#include "main/ReportWindows.h"

#include "application/PositionerApplication.h"
#include "application/ApplicationSetup.h"
#include "main/HardOptionFrm.h"
#include "main/MainFrame.h"
#include "main/P55.h"
#include "setup/ParSetupFrmOpt.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace quorra {

namespace {

// The window of that name, loaded (hidden) when it is not; nullptr for an unknown name.
QWidget *window(const QString &name)
{
    if (name == QLatin1String("ParSetupFrmOpt"))
        return &ParSetupFrmOpt::instance();
    if (name == QLatin1String("MainFrame"))
        return &MainFrame::instance();
    if (name == QLatin1String("HardOptionFrm"))
        return &HardOptionFrm::instance();
    if (name == QLatin1String("P55"))
        return &P55::instance();
    if (name == QLatin1String("PositionerApplication"))
        return &PositionerApplication::instance();
    if (name == QLatin1String("ApplicationSetup"))
        return &ApplicationSetup::instance();
    return nullptr;
}

} // namespace

ReportWindows &ReportWindows::program()
{
    static ReportWindows windows;
    return windows;
}

void ReportWindows::fail(const ReportField &field)
{
    if (failed_.isEmpty())
        failed_ = field.name();
}

QObject *ReportWindows::find(const ReportField &field)
{
    QWidget *w = window(field.window);
    if (!w)
        return nullptr;
    const QString name = field.index >= 0 ? field.control + QLatin1Char('_') + QString::number(field.index) : field.control;
    // The main window holds the other windows in its MDI area: only its own menu items are
    // its fields.
    if (field.window == QLatin1String("P55"))
        return w->findChild<QAction *>(name);
    return w->findChild<QObject *>(name);
}

template <class T>
T *ReportWindows::control(const ReportField &field)
{
    T *c = qobject_cast<T *>(find(field));
    if (!c)
        fail(field);
    return c;
}

QString ReportWindows::text(const ReportField &field)
{
    QObject *o = find(field);
    if (auto *edit = qobject_cast<QLineEdit *>(o))
        return edit->text();
    if (auto *label = qobject_cast<QLabel *>(o))
        return label->text();
    if (auto *button = qobject_cast<QAbstractButton *>(o))
        return button->text();
    if (auto *list = qobject_cast<QComboBox *>(o))
        return list->currentText();
    if (auto *box = qobject_cast<QPlainTextEdit *>(o))
        return box->toPlainText();
    if (auto *box = qobject_cast<QTextEdit *>(o))
        return box->toPlainText();
    fail(field);
    return QString();
}

CheckValue ReportWindows::checkValue(const ReportField &field)
{
    QCheckBox *box = control<QCheckBox>(field);
    if (!box)
        return CheckValue::Clear;
    switch (box->checkState()) {
    case Qt::Checked: return CheckValue::Ticked;
    case Qt::PartiallyChecked: return CheckValue::Grayed;
    case Qt::Unchecked: break;
    }
    return CheckValue::Clear;
}

bool ReportWindows::selected(const ReportField &field)
{
    QAbstractButton *button = control<QAbstractButton>(field);
    return button && button->isChecked();
}

bool ReportWindows::enabled(const ReportField &field)
{
    // The control's own setting, whatever its frame's.
    QWidget *w = control<QWidget>(field);
    return w && !w->testAttribute(Qt::WA_ForceDisabled);
}

bool ReportWindows::visible(const ReportField &field)
{
    // Visible unless hidden on purpose: a control of a window or a page not shown keeps it.
    QWidget *w = control<QWidget>(field);
    return w && !(w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide));
}

bool ReportWindows::menuChecked(const ReportField &field)
{
    QAction *item = control<QAction>(field);
    return item && item->isChecked();
}

} // namespace quorra
