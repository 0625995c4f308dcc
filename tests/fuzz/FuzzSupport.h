#pragma once
// Shared set-up of the file-reader fuzzers: one temporary data folder for the whole run and
// a message-box responder that answers every box with its default button.
#include "link/DriveState.h"
#include "platform/MessageBox.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace fuzzsupport {

inline QString dataFolder()
{
    static QTemporaryDir dir;
    static bool once = [] {
        quorra::setMsgBoxResponder([](const quorra::MsgBoxRecord &box) { return quorra::defaultAnswer(box.buttons); });
        return true;
    }();
    (void)once;
    return dir.path() + QLatin1Char('/');
}

// Writes `bytes` as the file `name` of the data folder and returns its path.
inline QString putFile(const QString &name, const QByteArray &bytes)
{
    const QString path = dataFolder() + name;
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
    return path;
}

} // namespace fuzzsupport
