#pragma once
// Where the motor files live, how their readers report, and the list rows they produce.
#include <QList>
#include <QString>
#include <QtGlobal>

namespace quorra {

// Full paths in the data folder (DataFolder of the shared state); empty while no data
// folder is set.
QString motorCatalogueFilePath(); // "STD2Motor.dat"
QString userMotorFilePath();      // "UserMotor.dat"
QString userMotorTmpFilePath();   // "UserMotorTmp.dat"

// Outcome of reading one of the motor files.
enum class MotorFileStatus {
    Ok,         // read as far as asked
    Missing,    // the file does not exist
    Unreadable, // it could not be opened or read, or the record number is not a record
    Truncated,  // it ends inside a record or before a record that was asked for
    BadHeader,  // the catalogue's header holds counts that are negative or beyond 16 bits
};

// One motor for the motor list: the text it shows and the number of its record in its
// file (catalogue or user-motor file), which the list keeps as the item's data.
struct MotorListRow {
    QString text;
    int recordNumber = 0;
    qint32 identifier = 0;

    bool operator==(const MotorListRow &) const = default;
};

// The text without its trailing blanks (only U+0020; other characters stay).
QString trimTrailingBlanks(const QString &text);
// The text cut or padded with blanks on the right to exactly `width` characters.
QString fixedWidthText(const QString &text, int width);
// A motor's list text: maker and model without their trailing blanks, joined by a blank.
QString motorListText(const QString &maker, const QString &model);

} // namespace quorra
