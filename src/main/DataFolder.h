#pragma once
// The folder of the program's settings and data files, chosen once at start-up:
//   1. the program's own folder when "DebugMode.txt" lies there;
//   2. else the common application-data folder followed by "Quorra/", with environment
//      references ("%NAME%") expanded and every doubled separator collapsed;
//   3. else, when that folder is unknown, the folder named by %ProgramData% followed by
//      "Quorra/", if it exists;
//   4. else none (empty): data files are then named without a folder.
// The folder always ends with "/". The program creates it only to put there the installed
// data files it lacks (ProvideDataFiles).
//
// The facts of the platform that the rule reads sit in the virtual members, so a test
// can stand in its own program folder, common folder and environment.
#include <QString>
#include <QStringList>

namespace quorra {

class DataFolder {
public:
    virtual ~DataFolder() = default;

    // The folder of the executable, without a final separator.
    virtual QString programFolder() const;
    // The common application-data folder (the first generic data location); empty when
    // the platform names none.
    virtual QString commonAppData() const;
    // The value of an environment variable; a null string when it is not set.
    virtual QString environmentVariable(const QString &name) const;

    // Replaces every "%NAME%" of a variable that is set by its value; the others stay as
    // written (so an undefined "%ProgramData%" expands to itself).
    QString expandEnvironment(const QString &text) const;

    // The rule above. *programFolderUsed tells whether the program folder was taken.
    QString choose(bool *programFolderUsed = nullptr) const;

    // The folder of the data files installed with the program ("share/quorra" beside the
    // folder of the executable), without a final separator.
    virtual QString installedDataFolder() const;

    // The source the start-up uses (the platform's own unless a test installed one).
    static const DataFolder &current();
    // Installs a source (not owned); nullptr puts the platform's back.
    static void setCurrent(const DataFolder *source);
};

// Copies into `dataFolder` (created when missing) each file of `installedFolder` that it
// does not hold yet; a file already there, changed by the user or not, is never replaced.
// Each copy goes to a temporary file renamed into place, so a failed copy leaves no half
// file. Returns the names copied; nothing happens when either folder is empty or the
// installed folder does not exist.
QStringList ProvideDataFiles(const QString &dataFolder, const QString &installedFolder);

} // namespace quorra
