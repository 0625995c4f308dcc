#pragma once
// The parameters report's writing context, shared by the files that write its sections: the
// open text, the window source with the value kinds the sections copy, and the labelled
// rows a section is made of (label, condition, value), each condition tested when its row
// is reached.
#include "files/ParametersReport.h"
#include "files/ReportSource.h"
#include "link/DriveState.h"

#include <QList>
#include <QPair>
#include <functional>

namespace quorra {

inline const QString kSetupWindow = QStringLiteral("ParSetupFrmOpt");
inline const QString kStatusWindow = QStringLiteral("MainFrame");
inline const QString kHardOptionWindow = QStringLiteral("HardOptionFrm");
inline const QString kMainWindow = QStringLiteral("P55");
inline const QString kPositionerWindow = QStringLiteral("PositionerApplication");
inline const QString kApplicationWindow = QStringLiteral("ApplicationSetup");

class ReportWriting {
public:
    explicit ReportWriting(ReportSource &source);

    DriveState &s;
    ReportSource &source;

    // The text written so far.
    const QString &text() const { return text_; }

    void write(const QString &raw) { text_ += raw; }
    void line(const QString &label, const QString &value, bool open = false, int dots = -1)
    {
        text_ += ReportLine(label, value, open, dots);
    }
    void heading(const QString &heading, HeadingPrefix prefix) { text_ += ReportSectionHeading(heading, prefix); }

    // The drive connected when the report began is no longer: what the windows and the
    // image hold is no longer the drive's.
    bool linkLost() const { return wasConnected_ && !s.DriveConnected; }
    // The writing ends here: the link was lost or a field could not be read.
    bool stopped() const { return linkLost() || !source.failedField().isEmpty(); }

    // ---- value kinds ----
    // Window text: a text box's text or a label's caption, as shown.
    QString text(const QString &window, const QString &control, int index = -1);
    // Two-way check box: "Yes" when ticked, else "No" (a grayed box too).
    QString ticked(const QString &window, const QString &control, int index = -1);
    bool isTicked(const QString &window, const QString &control, int index = -1);
    // Three-way check box: "Yes", "No", or nothing for a grayed box.
    QString threeWay(const QString &window, const QString &control);
    bool selected(const QString &window, const QString &control);
    // The caption up to its first blank.
    QString firstWord(const QString &window, const QString &control);
    // The text of the first selected option; `fallback` when none is.
    using Options = QList<QPair<QString, QString>>;   // (control, text)
    QString firstSelected(const QString &window, const Options &options, const QString &fallback = QString());
    // The number a caption begins with, in its shortest decimal form.
    QString captionNumber(const QString &window, const QString &control);
    // The characters of a control array's elements from `last` down to `first`: a label's
    // caption, or "Y"/"N" for a check box.
    QString captionBits(const QString &window, const QString &control, int first, int last);
    QString tickBits(const QString &window, const QString &control, int first, int last);

private:
    QString text_;
    bool wasConnected_;
};

using ReportCondition = bool (*)(ReportWriting &);
using ReportValue = std::function<QString(ReportWriting &)>;

struct ReportRow {
    QString label;
    ReportCondition when;   // nullptr: always
    ReportValue value;
    ReportValue labelFrom = {};   // a label read from a window instead of `label`
};

// Writes the rows whose condition holds, in order, each one ended; stops when the writing
// has stopped.
void writeRows(ReportWriting &r, const QList<ReportRow> &rows);

// Value makers for the tables.
ReportValue textOf(const QString &window, const QString &control, int index = -1);
ReportValue tickedOf(const QString &window, const QString &control);
ReportValue fixedText(const QString &text);

// The sections, in the order they are written.
void writeGeneralInfo(ReportWriting &r);
void writeMotorParameters(ReportWriting &r);
void writeCurrentLimitation(ReportWriting &r);
void writeSpeedLimitation(ReportWriting &r);
void writeEncoderOutput(ReportWriting &r);
void writeDigitalFilter(ReportWriting &r);
void writeAdvancedFunctions(ReportWriting &r);
void writePositionerApplication(ReportWriting &r);
void writeDriveApplication(ReportWriting &r);

// A newer-generation family-2 flag is set.
inline bool newerGeneration(const DriveState &s) { return s.Family2Type12 || s.Family2Type3 || s.Family2Type8; }

} // namespace quorra
