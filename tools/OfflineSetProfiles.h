#pragma once
// The drives behind the thirteen offline parameter sets: their identity words and the
// values that differ from the image's defaults. The
// sets in data/ are these images written by the program's own parameter-file writer.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace quorra::tools {

struct OfflineSetProfile {
    QString caption;             // the offline menu's caption ("JN2-a")
    qint32 family = 0;           // "FA"
    qint32 version = 0;          // "VE": type, firmware version and variant
    qint32 hardware = 0;         // "HW"
    // Image values over the defaults, by mnemonic.
    QList<QPair<QString, qint32>> values;
};

// In menu order.
const QList<OfflineSetProfile> &offlineSetProfiles();

// Puts the shared image in the state of the profile: the defaults of a drive not yet read,
// the profile's words and values, and the identity decoded from the words.
void loadOfflineSetProfile(const OfflineSetProfile &profile);

// Writes the profile's set into `folder` under its offline file name. False, with the reason
// in *error, when the file could not be written.
bool writeOfflineSet(const OfflineSetProfile &profile, const QString &folder, QString *error = nullptr);

} // namespace quorra::tools
