// The frame of the parameters report: its lines, its value kinds, the order of its sections,
// the file written whole, and the end and failure paths.
#include "files/ParametersReport.h"

#include "files/ParameterFileLoad.h"
#include "files/ReportWriting.h"
#include "link/ApplicationGroup.h"
#include "link/DriveIdentity.h"
#include "link/ProcedureRunner.h"
#include "platform/AtomicFile.h"
#include "platform/Numbers.h"

namespace quorra {

namespace {

const QString kFileAccessFailed = QStringLiteral("File access failed.");
const QString kLineEnd = QStringLiteral("\r\n");
// The error number of a window field that cannot be read ("object required").
constexpr qint32 kFieldErrorNumber = 424;

// Holds for the whole program and stays as set from one report to the next.
bool driveApplicationSections = true;

// A text copied from a window, its line breaks written as CR LF.
QString withLineEnds(QString value)
{
    // Existing CR LF pairs are reduced to LF first; otherwise the second replacement would turn
    // them into CR CR LF. A text with both kinds of break comes out with CR LF throughout.
    value.replace(kLineEnd, QStringLiteral("\n"));
    value.replace(QLatin1Char('\n'), kLineEnd);
    return value;
}

} // namespace

QString ReportLine(const QString &label, const QString &value, bool open, int dots)
{
    // A negative count means padding the label with dots up to ReportLabelWidth. A label that is
    // already as long or longer gets none.
    if (dots < 0)
        dots = qMax(0, ReportLabelWidth - int(label.size()));
    QString out = QLatin1Char('\t') + label + QString(dots, QLatin1Char('.'));
    // A value that brings its own colon and blank does not get a second pair.
    if (!value.startsWith(QLatin1String(": ")))
        out += QStringLiteral(": ");
    out += withLineEnds(value);
    // An open line has no line end, so the caller can add more text to it.
    if (!open)
        out += kLineEnd;
    return out;
}

QString ReportSectionHeading(const QString &heading, HeadingPrefix prefix)
{
    // Both prefixes end the line before and leave a blank one; they differ only in the leading
    // tab.
    const QString before = prefix == HeadingPrefix::TabLine ? QStringLiteral("\t\r\n\r\n") : QStringLiteral("\r\n\r\n");
    return before + heading + kLineEnd;
}

// The factor is 100 / 32767, so 32767 stands for 100 percent and 16384 for about 50. Negative
// values keep their sign.
QString ReportPercent(qint16 imageValue) { return formatPattern(imageValue * 0.0030518509476, QStringLiteral("0.0#")); }

void SetReportDriveApplicationSections(bool on) { driveApplicationSections = on; }

// ---- the writing context and the value kinds ------------------------------------------------

ReportWriting::ReportWriting(ReportSource &src) : s(drive()), source(src), wasConnected_(drive().DriveConnected) {}

QString ReportWriting::text(const QString &window, const QString &control, int index)
{
    return source.text(ReportField{window, control, index});
}

bool ReportWriting::isTicked(const QString &window, const QString &control, int index)
{
    // A grayed box counts as not ticked here, so ticked reports it as No; threeWay leaves it empty
    // instead.
    return source.checkValue(ReportField{window, control, index}) == CheckValue::Ticked;
}

QString ReportWriting::ticked(const QString &window, const QString &control, int index)
{
    return isTicked(window, control, index) ? QStringLiteral("Yes") : QStringLiteral("No");
}

QString ReportWriting::threeWay(const QString &window, const QString &control)
{
    switch (source.checkValue(ReportField{window, control})) {
    case CheckValue::Ticked: return QStringLiteral("Yes");
    case CheckValue::Clear: return QStringLiteral("No");
    case CheckValue::Grayed: break;
    }
    return QString();
}

bool ReportWriting::selected(const QString &window, const QString &control)
{
    return source.selected(ReportField{window, control});
}

QString ReportWriting::firstWord(const QString &window, const QString &control)
{
    const QString caption = text(window, control);
    // A caption without a blank is returned whole.
    const qsizetype blank = caption.indexOf(QLatin1Char(' '));
    return blank < 0 ? caption : caption.left(blank);
}

QString ReportWriting::firstSelected(const QString &window, const Options &options, const QString &fallback)
{
    // The options are tried in list order and the first selected one decides; the fallback is used
    // when none is.
    for (const auto &[control, text] : options) {
        if (selected(window, control))
            return text;
    }
    return fallback;
}

QString ReportWriting::captionNumber(const QString &window, const QString &control)
{
    return formatPattern(leadingNumber(text(window, control).trimmed()), QString());
}

QString ReportWriting::captionBits(const QString &window, const QString &control, int first, int last)
{
    QString bits;
    // Each text is put in front of the earlier ones, so the highest index stands leftmost, as in a
    // written binary number. Captions 1, 1 and 0 at indexes 0 to 2 give 011.
    for (int i = first; i <= last; ++i)
        bits.prepend(text(window, control, i));
    return bits;
}

QString ReportWriting::tickBits(const QString &window, const QString &control, int first, int last)
{
    QString bits;
    // Same order as captionBits: with only index 0 ticked out of 0 to 3 the result is NNNY.
    for (int i = first; i <= last; ++i)
        bits.prepend(isTicked(window, control, i) ? QLatin1Char('Y') : QLatin1Char('N'));
    return bits;
}

void writeRows(ReportWriting &r, const QList<ReportRow> &rows)
{
    for (const ReportRow &row : rows) {
        // Checked again before each row, because reading the row before it may have stopped the
        // writing.
        if (r.stopped())
            return;
        // The condition comes before label and value, so a row that does not apply reads nothing
        // from the windows.
        if (row.when && !row.when(r))
            continue;
        const QString label = row.labelFrom ? row.labelFrom(r) : row.label;
        r.line(label, row.value(r));
    }
}

ReportValue textOf(const QString &window, const QString &control, int index)
{
    // Captures by value, since the row calls this after the arguments given here are gone.
    return [=](ReportWriting &r) { return r.text(window, control, index); };
}

ReportValue tickedOf(const QString &window, const QString &control)
{
    return [=](ReportWriting &r) { return r.ticked(window, control); };
}

ReportValue fixedText(const QString &text)
{
    return [=](ReportWriting &) { return text; };
}

// ---- the report --------------------------------------------------------------------------

quint8 WriteParametersReport(const QString &path, ReportSource &source)
{
    DriveState &s = drive();
    s.ParamFileStatus = 0;
    // A failed field left from an earlier report would otherwise make this one fail at the test
    // below.
    source.clearFailure();

    AtomicTextWriter file;
    // Opened before anything is read, so a path that cannot be used ends the report at once.
    if (!file.open(path)) {
        ShowErrorBox(kFileAccessFailed, kFileAccessErrorNumber);
        return 1;
    }

    ReportWriting r(source);
    // Read ahead of the link test, so a connection lost during this read already keeps the
    // sections from running.
    ReadDriveIdentity();
    // Each section is left out once the writing has stopped; what stopped it decides below.
    using Section = void (*)(ReportWriting &);
    // The order of this table is the order of the sections in the report.
    static constexpr Section sections[] = {
        writeGeneralInfo,   writeMotorParameters,   writeCurrentLimitation,     writeSpeedLimitation,
        writeEncoderOutput, writeDigitalFilter,     writeAdvancedFunctions,     writePositionerApplication,
        writeDriveApplication,
    };
    if (!r.linkLost()) {
        r.write(QStringLiteral("Tormeda PARAMETERS REPORT") + kLineEnd);
        r.write(QStringLiteral("Version : ") + QStringLiteral("5.4") + kLineEnd);
        for (Section section : sections) {
            if (r.stopped())
                break;
            if (!driveApplicationSections && section == writeDriveApplication)
                continue;
            section(r);
        }
    }

    // Tested before the failed field, so a lost link gives 8 without a box from here even if a
    // field failed too.
    if (r.linkLost()) {
        // What the report would describe is the image of a drive no longer on the line.
        file.discard();
        return 8;
    }
    if (!source.failedField().isEmpty()) {
        file.discard();
        ShowErrorBox(kFileAccessFailed, kFieldErrorNumber);
        return 1;
    }
    // The sections only collect text in the writer; the file receives it in one piece, after both
    // failure tests have passed.
    file.write(r.text());
    if (!file.commit()) {
        ShowErrorBox(kFileAccessFailed, kFileWriteErrorNumber);
        return 1;
    }
    // Cleared at the start, so a value other than 0 was set while the report was being made.
    return s.ParamFileStatus;
}

quint8 WriteParametersReport(const QString &path)
{
    // With no source installed the report ends with the box and 1, and the path is not touched.
    if (ReportSource *source = reportSource())
        return WriteParametersReport(path, *source);
    ShowErrorBox(kFileAccessFailed, kFieldErrorNumber);
    return 1;
}

} // namespace quorra
