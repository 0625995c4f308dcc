#pragma once
// Loading a parameter file into the image and saving the image to a file.
//
// The load checks the file against the connected drive (or the offline drive) before it
// applies a single line: its family, its version word (type code, variant, generation), the
// encoder feedback (family 1) or the amplifier rating (family 2), and the feedback sensors
// that older firmware cannot use. The lines are applied to the image only when every check
// passed, and the image is put back as it was when a line cannot be applied, so a refused or
// broken file never leaves half of itself behind. The save writes the whole file to a
// temporary file that replaces the old one only once it is complete.
//
// Both report a small number: 0 done; 1 the file cannot be opened, read or created (after
// the box "Error # n : File access failed."); 2 a line cannot be applied (load) or written
// (save); 8 the load refused the file after a message of its own, or the user answered No.
#include <QString>
#include <QtGlobal>

namespace quorra {

inline const QString kParametersLoadingTitle = QStringLiteral("Velastro  -  Parameters Loading");
inline const QString kParametersSavingTitle = QStringLiteral("Velastro  -  Parameters Saving");
inline const QString kParametersReportTitle = QStringLiteral("Velastro  -  Parameters Report");
inline const QString kParameterFilesFilter = QStringLiteral("Parameters Files (*.par)|*.par|All Files (*.*)|*.*");
inline const QString kReportFilesFilter =
    QStringLiteral("Parameters Report Files (*.txt)|*.txt|All Files (*.*)|*.*");

// The error numbers shown with "File access failed.": a file that does not exist, and any
// other failure to open, read or create one.
inline constexpr qint32 kFileNotFoundErrorNumber = 53;
inline constexpr qint32 kFileAccessErrorNumber = 75;

// What a load leaves for the send that follows it (kept until the next load).
struct ParameterLoadContext {
    qint32 DriveVEBeforeLoad = 0;   // the drive's own "VE" when the load began
    bool FileWithoutFamily = false; // no "FA" line, and the user chose to go on
    // The file comes from an older-generation drive (set by the version check of a
    // family-2 drive); the send fills the newer parameters with defaults.
    bool FileOldType12 = false;
    bool FileOldType8 = false;
    bool FileOldType3 = false;
    bool FileOldType3Other = false;
};
ParameterLoadContext &parameterLoadContext();

// Checks the file at `path` and applies its lines to the image (see above). Shows its own
// messages (title kParametersLoadingTitle) and the error box.
quint8 LoadParameterFile(const QString &path);

// Writes the image to `path`: the five header lines, then the parameter lines.
quint8 SaveParameterFile(const QString &path);

} // namespace quorra
