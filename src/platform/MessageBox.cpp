#include "MessageBox.h"

#include <QApplication>
#include <QMessageBox>

namespace quorra {

namespace {
MsgBoxResponder responder;

int showReal(const MsgBoxRecord &r)
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return defaultAnswer(r.buttons);
    QMessageBox box;
    box.setWindowTitle(r.title);
    box.setText(r.text);
    switch (r.icon) {
    case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MsgIcon::None: break;
    }
    struct B { QMessageBox::StandardButton qt; int result; };
    QList<B> list;
    switch (r.buttons) {
    case MsgButtons::Ok: list = {{QMessageBox::Ok, MsgOk}}; break;
    case MsgButtons::OkCancel: list = {{QMessageBox::Ok, MsgOk}, {QMessageBox::Cancel, MsgCancel}}; break;
    case MsgButtons::AbortRetryIgnore:
        list = {{QMessageBox::Abort, MsgAbort}, {QMessageBox::Retry, MsgRetry}, {QMessageBox::Ignore, MsgIgnore}};
        break;
    case MsgButtons::YesNoCancel:
        list = {{QMessageBox::Yes, MsgYes}, {QMessageBox::No, MsgNo}, {QMessageBox::Cancel, MsgCancel}};
        break;
    case MsgButtons::YesNo: list = {{QMessageBox::Yes, MsgYes}, {QMessageBox::No, MsgNo}}; break;
    case MsgButtons::RetryCancel: list = {{QMessageBox::Retry, MsgRetry}, {QMessageBox::Cancel, MsgCancel}}; break;
    }
    QMessageBox::StandardButtons buttons;
    for (const B &b : list)
        buttons |= b.qt;
    box.setStandardButtons(buttons);
    box.setDefaultButton(list.first().qt);
    const int pressed = box.exec();
    for (const B &b : list)
        if (pressed == b.qt)
            return b.result;
    // Closed with Escape or the title bar: Cancel where there is one, else the default.
    for (const B &b : list)
        if (b.result == MsgCancel)
            return MsgCancel;
    return list.first().result;
}
} // namespace

int defaultAnswer(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::Ok:
    case MsgButtons::OkCancel: return MsgOk;
    case MsgButtons::AbortRetryIgnore: return MsgAbort;
    case MsgButtons::YesNoCancel:
    case MsgButtons::YesNo: return MsgYes;
    case MsgButtons::RetryCancel: return MsgRetry;
    }
    return MsgOk;
}

int MsgBox(const QString &text, MsgButtons buttons, MsgIcon icon, const QString &title)
{
    MsgBoxRecord r{text, title.isEmpty() ? kProgramTitle : title, icon, buttons};
    if (responder)
        return responder(r);
    return showReal(r);
}

void setMsgBoxResponder(MsgBoxResponder r) { responder = std::move(r); }

MsgBoxRecorder::MsgBoxRecorder()
{
    setMsgBoxResponder([this](const MsgBoxRecord &r) {
        boxes.append(r);
        if (whileOpen)
            whileOpen(r);
        if (!answers.isEmpty())
            return answers.takeFirst();
        return defaultAnswer(r.buttons);
    });
}

MsgBoxRecorder::~MsgBoxRecorder() { setMsgBoxResponder(nullptr); }

QStringList MsgBoxRecorder::texts() const
{
    QStringList out;
    for (const MsgBoxRecord &r : boxes)
        out << r.text;
    return out;
}

} // namespace quorra
