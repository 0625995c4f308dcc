#pragma once
// The import of an older installation's settings: "Config.dat" (the last good port and rate)
// and "UserMotor.dat" (the user motors) copied byte for byte from the folder the older
// version was installed in to the data folder.
//
// Older versions ran on a system whose file names ignore case, so each file is looked up in
// the chosen folder without regard to case ("config.dat" is found as well), and it lands under
// the name this program reads. Each copy goes to a temporary file that is renamed into place,
// so a failed copy leaves the old file whole.
#include <QString>

namespace quorra {

enum class ImportSettingsResult {
    NothingToImport,   // the folder holds neither file
    SameFolder,        // the folder is the data folder itself (by any spelling): nothing done
    Imported,          // every file found was copied
    Failed,            // a file could not be read or written; copies made before it stay
};

// The file `name` in `folder`, looked up without regard to case (the exact spelling first);
// empty when the folder holds no such file.
QString findFileIgnoringCase(const QString &folder, const QString &name);

// Copies the settings files found in `sourceFolder` into `dataFolder` (which ends with a
// separator), replacing files of the same name. *error says why a copy failed.
ImportSettingsResult ImportSettingsFiles(const QString &sourceFolder, const QString &dataFolder,
                                         QString *error = nullptr);

} // namespace quorra
