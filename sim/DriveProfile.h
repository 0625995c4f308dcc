#pragma once
// One kind of simulated drive: its family and the values its identity and status words
// hold at power-on, plus words that this kind has with another width or that only it has.
#include "DriveWordSpec.h"

#include <QHash>
#include <QList>
#include <QString>
#include <optional>

namespace quorra::sim {

struct DriveProfile {
    int family = 0;                   // the value of "FA"
    QString name;                     // for logs and test names
    QHash<QString, qint64> values;    // power-on values over the table's defaults ("VE", "HW", "SS", ...)
    QList<DriveWordSpec> words;       // rows that replace or extend the common word table

    // The profile used when none is chosen: a family-0 drive.
    static DriveProfile defaultProfile();
    // The built-in profile of a family; none when that family has no profile yet.
    static std::optional<DriveProfile> forFamily(int family);
};

} // namespace quorra::sim
