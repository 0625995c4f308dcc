#pragma once
// One kind of simulated drive: its family and the values its identity and status words
// hold at power-on, plus words that this kind has with another width or that only it has,
// and the words it answers at all.
#include "DriveWordSpec.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

namespace quorra::sim {

struct DriveProfile {
    int family = 0;                   // the value of "FA"
    QString name;                     // for logs and test names
    QHash<QString, qint64> values;    // power-on values over the table's defaults ("VE", "HW", "SS", ...)
    QList<DriveWordSpec> words;       // rows that replace or extend the common word table
    // The words of the table this kind has. A read or write of any other word is answered
    // "?", as a drive without that parameter does. Empty: every word of the table.
    // Commands outside the table (procedures, "AD", "BD", added handlers) are not affected.
    QSet<QString> answers;

    bool answersWord(const QString &mnemonic) const
    {
        return answers.isEmpty() || answers.contains(mnemonic);
    }

    // The profile used when none is chosen: a family-0 drive that answers every word.
    static DriveProfile defaultProfile();
    // The built-in profile of a family: the default one for family 0, the plain drive
    // ("JN2-a", "WY1-a") for families 1 and 2; none for any other family.
    static std::optional<DriveProfile> forFamily(int family);

    // The drive types of the offline list, in menu order: "WY1-a", "WY1-k", "WY1-pm",
    // "WY1-dn", "JN1-a", "JN1-h", "JN1-m", "JN1-p", "JN1-k", "JN2-a", "JN2-m", "JN2-k",
    // "JN2-p".
    static QStringList driveTypeNames();
    // Kinds that are no offline type: "GWY1-8" and the older family-2 drives "WY1-a-old",
    // "WY1-p-old", "WY1-k-old".
    static QStringList moreProfileNames();
    // The profile of one of those drive types or kinds; none for another name.
    static std::optional<DriveProfile> named(const QString &name);
};

} // namespace quorra::sim
