/*
 * Copies settings files from one folder to another, each read whole and then written atomically.
 * The import first makes sure that there is something to copy and that the folders differ, then
 * copies file by file and stops at the first failure.
 */
#include "files/ImportSettings.h"

#include "platform/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace quorra {

namespace {

// The settings files of an installation, under the names the program reads.
const QString kSettingsFiles[] = {QStringLiteral("Config.dat"), QStringLiteral("UserMotor.dat")};

bool sameFolder(const QString &a, const QString &b)
{
    // Canonical paths resolve links and dot segments. A path that does not exist gives an empty
    // text, so two missing folders are not taken for the same one.
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

bool copyWhole(const QString &from, const QString &to, QString *error)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly)) {
        if (error)
            *error = source.errorString();
        return false;
    }
    const QByteArray bytes = source.readAll();
    // readAll returns what it got and reports no failure itself; without this test a partly read
    // file would replace a whole one.
    if (source.error() != QFileDevice::NoError) {
        if (error)
            *error = source.errorString();
        return false;
    }
    return writeFileAtomically(to, bytes, error);
}

} // namespace

QString findFileIgnoringCase(const QString &folder, const QString &name)
{
    const QDir dir(folder);
    if (QFileInfo(dir.filePath(name)).isFile())
        return dir.filePath(name);
    // Sorted by name, so that among several spellings the same one is chosen each time.
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString &entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    return QString();
}

ImportSettingsResult ImportSettingsFiles(const QString &sourceFolder, const QString &dataFolder, QString *error)
{
    bool any = false;
    for (const QString &name : kSettingsFiles)
        any = any || !findFileIgnoringCase(sourceFolder, name).isEmpty();
    if (!any)
        return ImportSettingsResult::NothingToImport;
    // A file copied onto itself would be destroyed; the data folder reached through a link
    // or another spelling is the same folder.
    if (sameFolder(sourceFolder, dataFolder))
        return ImportSettingsResult::SameFolder;
    for (const QString &name : kSettingsFiles) {
        const QString from = findFileIgnoringCase(sourceFolder, name);
        if (!from.isEmpty() && !copyWhole(from, dataFolder + name, error))
            return ImportSettingsResult::Failed;
    }
    return ImportSettingsResult::Imported;
}

} // namespace quorra
