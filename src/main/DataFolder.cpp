/*
 * Picks the data folder and fills it with installed files. choose() asks the virtual members for
 * the platform's facts and tries its sources in order, returning at the first that fits;
 * ProvideDataFiles() works separately on the two paths it is given. current() and setCurrent()
 * share one plain pointer, so a source must be installed before the code that should see it runs.
 */
#include "main/DataFolder.h"

#include "platform/AtomicFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace quorra {

namespace {
const DataFolder platformSource;
// Not owned: the installed source must outlive its use, or be taken out with setCurrent(nullptr)
// first.
const DataFolder *installed = nullptr;

const QString kDebugMarker = QStringLiteral("DebugMode.txt");
const QString kSubFolder = QStringLiteral("/Quorra/");
} // namespace

QString DataFolder::programFolder() const { return QCoreApplication::applicationDirPath(); }

QString DataFolder::installedDataFolder() const
{
    return QDir::cleanPath(programFolder() + QStringLiteral("/../share/quorra"));
}

QString DataFolder::commonAppData() const
{
    return QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation).value(0);
}

QString DataFolder::environmentVariable(const QString &name) const
{
    if (!qEnvironmentVariableIsSet(name.toLocal8Bit().constData()))
        return QString();
    return qEnvironmentVariable(name.toLocal8Bit().constData());
}

QString DataFolder::expandEnvironment(const QString &text) const
{
    QString out;
    int pos = 0;
    while (pos < text.size()) {
        const int open = text.indexOf(QLatin1Char('%'), pos);
        if (open < 0)
            break;
        const int close = text.indexOf(QLatin1Char('%'), open + 1);
        if (close < 0)
            break;
        const QString name = text.mid(open + 1, close - open - 1);
        const QString value = name.isEmpty() ? QString() : environmentVariable(name);
        // Null means not set; a value that is empty but not null replaces its reference with
        // nothing. With only B set, to "x", "%A%B%" first yields "%A", then the second "%" opens
        // "%B%", giving "%Ax". Inserted values are not expanded again.
        if (value.isNull()) {
            // Not a variable: keep the first "%" and look again from the second one.
            out += text.mid(pos, close - pos);
            pos = close;
            continue;
        }
        out += text.mid(pos, open - pos);
        out += value;
        pos = close + 1;
    }
    out += text.mid(pos);
    return out;
}

QString DataFolder::choose(bool *programFolderUsed) const
{
    if (programFolderUsed)
        *programFolderUsed = false;

    const QString program = programFolder();
    if (!program.isEmpty() && QFileInfo(QDir(program).filePath(kDebugMarker)).isFile()) {
        if (programFolderUsed)
            *programFolderUsed = true;
        return QDir::fromNativeSeparators(program) + QLatin1Char('/');
    }

    const QString common = commonAppData();
    if (!common.isEmpty()) {
        QString folder = expandEnvironment(QDir::fromNativeSeparators(common) + kSubFolder);
        // Expanded values can bring in native separators, so they are converted again before
        // doubled ones are collapsed: "/data/" plus the subfolder gives "/data//Quorra/", then
        // "/data/Quorra/".
        folder = QDir::fromNativeSeparators(folder);
        folder.replace(QStringLiteral("//"), QStringLiteral("/"));
        return folder;
    }

    const QString programData = QDir::fromNativeSeparators(expandEnvironment(QStringLiteral("%ProgramData%")));
    // An unset variable leaves the literal "%ProgramData%", which this test rejects unless a
    // directory has that name.
    if (QFileInfo(programData).isDir())
        return programData + kSubFolder;
    return QString();
}

const DataFolder &DataFolder::current() { return installed ? *installed : platformSource; }

void DataFolder::setCurrent(const DataFolder *source) { installed = source; }

QStringList ProvideDataFiles(const QString &dataFolder, const QString &installedFolder)
{
    QStringList copied;
    if (dataFolder.isEmpty() || installedFolder.isEmpty())
        return copied;
    const QDir source(installedFolder);
    if (!source.exists())
        return copied;
    const QStringList names = source.entryList(QDir::Files | QDir::Readable, QDir::Name);
    // The folder is created only once there is something to copy.
    if (names.isEmpty() || !QDir().mkpath(dataFolder))
        return copied;
    const QDir target(dataFolder);
    for (const QString &name : names) {
        const QString destination = target.filePath(name);
        if (QFileInfo::exists(destination))
            continue;
        // A file that cannot be read or written is skipped without stopping the others; it is
        // missing from the result.
        QFile in(source.filePath(name));
        if (!in.open(QIODevice::ReadOnly))
            continue;
        if (writeFileAtomically(destination, in.readAll()))
            copied << name;
    }
    return copied;
}

} // namespace quorra
