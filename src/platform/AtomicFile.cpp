#include "platform/AtomicFile.h"

#include "platform/RecordFile.h"

#include <QFileInfo>
#include <QSaveFile>

namespace quorra {

bool writeFileAtomically(const QString &path, const QByteArray &data, QString *error)
{
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    if (QFileInfo(path).isDir())
        return fail(QStringLiteral("%1 is a folder.").arg(path));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    // commit() does not report a failed flush of the last buffered bytes (it would put a
    // cut file in place), so the flush is checked here first.
    if (file.write(data) != data.size() || !file.flush()) {
        const QString why = file.errorString();
        file.cancelWriting();
        return fail(why);
    }
    if (!file.commit())
        return fail(file.errorString());
    if (error)
        error->clear();
    return true;
}

AtomicTextWriter::AtomicTextWriter() = default;

AtomicTextWriter::~AtomicTextWriter() { discard(); }

bool AtomicTextWriter::open(const QString &path)
{
    discard();
    failed_ = false;
    error_.clear();
    if (QFileInfo(path).isDir()) {
        error_ = QStringLiteral("%1 is a folder.").arg(path);
        return false;
    }
    file_ = std::make_unique<QSaveFile>(path);
    if (!file_->open(QIODevice::WriteOnly)) {
        error_ = file_->errorString();
        file_.reset();
        return false;
    }
    return true;
}

bool AtomicTextWriter::isOpen() const { return file_ != nullptr; }

void AtomicTextWriter::write(const QString &text)
{
    if (!file_ || failed_ || text.isEmpty())
        return;
    const QByteArray bytes = encodeWindows1252(text);
    if (file_->write(bytes) != bytes.size()) {
        failed_ = true;
        error_ = file_->errorString();
    }
}

void AtomicTextWriter::writeLine(const QString &text)
{
    write(text);
    write(QStringLiteral("\r\n"));
}

bool AtomicTextWriter::commit()
{
    if (!file_) {
        if (error_.isEmpty())
            error_ = QStringLiteral("The file is not open.");
        return false;
    }
    bool ok = false;
    // A failed flush of the buffered tail is not reported by commit(): check it first.
    if (!failed_ && !file_->flush()) {
        failed_ = true;
        error_ = file_->errorString();
    }
    if (failed_) {
        file_->cancelWriting();
    } else {
        ok = file_->commit();
        if (!ok)
            error_ = file_->errorString();
    }
    file_.reset();
    return ok;
}

void AtomicTextWriter::discard()
{
    if (file_) {
        file_->cancelWriting();
        file_.reset();
    }
}

} // namespace quorra
