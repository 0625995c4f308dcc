#pragma once
// The current and voltage rating of a family-2 drive, from its rating word "IZ", and the
// model-name prefix that the status window shows in front of the rating.
#include <QString>

namespace quorra {

struct DriveState;

struct Family2Rating {
    bool is400V = false;       // "IZ" bit 4
    bool known = false;        // the current code has a row in the table
    float IRating = 0.0f;      // A; 0 for an unknown code
    QString voltageEntry;      // "400" or "230"
    QString currentEntry;      // "1.8" ... or "Unknown"
    QString nameSuffix;        // "400/1.8" ... (empty for an unknown code)
    QString ratingLabel;       // "400 V - 1.8 A" ... or "Unknown Rating"
};

// Voltage from bit 4 of the rating word, current from its bits 0-3.
Family2Rating family2RatingOf(qint32 paramIZ);

// "WY1-dn-", "WY1-pm-", "WY1-p-" for positioners, "WY1-k-" for application drives, else
// "WY1-a-".
QString driveModelPrefixOf(const DriveState &s);

// The name of a family-2 drive as the status window shows it: the model prefix followed by
// the rating ("WY1-a-400/14"), or "Unknown Drive" for a rating code without a row.
QString family2DriveNameOf(const DriveState &s);

} // namespace quorra
