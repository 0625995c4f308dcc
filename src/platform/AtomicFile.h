#pragma once
// Files the program writes for the user are written to a temporary file in the same folder
// and renamed into place when complete, so a failed write never leaves half a file and
// never destroys the old one.
#include <QByteArray>
#include <QString>

#include <memory>

class QSaveFile;

namespace quorra {

// Replaces (or creates) `path` with `data`. False, with the reason in *error, when the file
// could not be written whole; the old file is then left as it was.
bool writeFileAtomically(const QString &path, const QByteArray &data, QString *error = nullptr);

// A text file written in one piece: text goes to a temporary file beside the target and
// replaces the target only on commit(). Destroying the writer without commit() discards
// what was written and keeps the old file. Text is written as Windows-1252 (characters
// outside that set become "?"); writeLine ends the line with a carriage return and a line
// feed.
class AtomicTextWriter {
public:
    AtomicTextWriter();
    ~AtomicTextWriter();
    AtomicTextWriter(const AtomicTextWriter &) = delete;
    AtomicTextWriter &operator=(const AtomicTextWriter &) = delete;

    bool open(const QString &path);
    bool isOpen() const;

    void write(const QString &text);
    void writeLine(const QString &text = QString());
    AtomicTextWriter &operator<<(const QString &text)
    {
        write(text);
        return *this;
    }

    // Puts the file in place. False (old file kept) when anything failed since open().
    bool commit();
    // Drops what was written; the old file stays.
    void discard();

    QString errorString() const { return error_; }

private:
    std::unique_ptr<QSaveFile> file_;
    bool failed_ = false;
    QString error_;
};

} // namespace quorra
