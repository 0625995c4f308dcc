#pragma once
// The parameters report: a plain-text file that lists the drive's whole set-up as labelled
// lines grouped in sections, copied from what the windows show (read through a
// ReportSource) and from the parameter image and the identity flags. It asks the drive for
// nothing but its identity; a window the report reads while it is not loaded loads hidden
// and reads the drive as it loads.
//
// The file is written whole or not at all: it is built in a temporary file beside the
// target that replaces an existing report only when complete. Text is single-byte
// (Windows-1252: "°", "²", "µ" one byte each), every line ending in CR LF.
#include <QString>
#include <QtGlobal>

namespace quorra {

class ReportSource;

// Every labelled line: TAB, label, dots up to this width, ": ", value.
inline constexpr int ReportLabelWidth = 48;

// One labelled line: TAB, the label, `dots` dots (-1: ReportLabelWidth minus the label's
// length, never fewer than 0), ": ", the value and CR LF unless `open` (the next write then
// continues the line). A value that starts with ": " carries the separator itself. A line
// break inside the value is written as CR LF.
QString ReportLine(const QString &label, const QString &value, bool open = false, int dots = -1);

// How a section heading is set off from what stands before it.
enum class HeadingPrefix {
    Breaks,      // CR LF CR LF
    TabLine,     // TAB CR LF CR LF: a line holding one TAB, then an empty line
};
// The heading text after its prefix, then CR LF. After a line left open the prefix's first
// CR LF ends that line.
QString ReportSectionHeading(const QString &heading, HeadingPrefix prefix);

// A percent of the drive's maximum current from a signed 16-bit image value (32767 is
// 100 %), with one or two decimals and "." as the decimal mark.
QString ReportPercent(qint16 imageValue);

// Whether the report writes the sections of the drive application window (on unless turned
// off). The program turns them off while that window does not fill its fields from the drive
// yet: the report of a type-3 or newer type-12 drive then ends after its servo-loop sections.
void SetReportDriveApplicationSections(bool on);

// Writes the report to `path` from the windows as `source` reads them. 0: written.
// 1: it could not be written (after the box "Error # n : File access failed."; an existing
// file is left as it was). 8: the drive connected at the start was lost while the report
// read the identity or loaded a window; nothing is written and an existing file stays.
quint8 WriteParametersReport(const QString &path, ReportSource &source);
// The same with the installed source (reportSource()); 1 after the error box when none.
quint8 WriteParametersReport(const QString &path);

} // namespace quorra
