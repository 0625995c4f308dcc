#pragma once
// The writer of the parameters report that the main window's Report command calls. The report
// itself is written elsewhere and installed at start-up; until one is installed the command
// writes nothing and says that the file could not be made.
#include <QString>
#include <QtGlobal>

namespace quorra {

// Writes the report to `path`: 0 done, 1 the file cannot be opened, 2 it cannot be written.
using ParametersReportWriter = quint8 (*)(const QString &path);

void SetParametersReportWriter(ParametersReportWriter writer);
// The writer installed, nullptr when none.
ParametersReportWriter parametersReportWriter();

} // namespace quorra
