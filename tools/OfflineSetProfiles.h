#pragma once
// The thirteen offline parameter sets of data/ are the simulator's drive types as the program
// sees them: each simulated drive is connected over an in-process link, read as a connection
// reads it, and its image written by the program's own parameter-file writer.
#include <QString>

namespace quorra::tools {

// The file name of the offline set of a drive type ("SimulJN2ttl.par" for "JN2-a"); empty for
// a name that is not in the offline list.
QString offlineSetFileName(const QString &driveType);

// On the connected drive, the reads of a connection that the parameter file depends on: the
// identity, the whole parameter image, and the feedback words ("FB", "MT", "CA") that decide
// the SinCos lines of the newer family-2 drives. False, with the reason in *error, when the
// link was lost (a read the drive refused ends the connection with its box).
bool readDriveForParameterSet(QString *error = nullptr);

// Writes the image as the parameter set of the drive type at `path`: the header, with a fixed
// date so that the sets are reproducible, then every parameter line. With a drive connected
// the writer refreshes the identity from it, as a save does. False, with the reason in *error,
// when the file could not be written (an existing file is then left as it was).
bool writeParameterSet(const QString &driveType, const QString &path, QString *error = nullptr);

// Puts the program in its start-up state, connects it to an in-process simulated drive of the
// type (on a fake clock), reads the drive and writes its set into `folder` under its offline
// file name. The link is closed and the clock put back afterwards; the image stays as read.
// False, with the reason in *error, for a name without a set or a profile, a lost link or a
// failed write.
bool writeOfflineSet(const QString &driveType, const QString &folder, QString *error = nullptr);

} // namespace quorra::tools
