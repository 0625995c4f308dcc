#pragma once
// The writer of the parameters report that the main window's Report command calls, installed
// at start-up (WriteParametersReport); until one is installed the command writes nothing and
// says that the file could not be made.
#include <QString>
#include <QtGlobal>

namespace quorra {

// Writes the report to `path`: 0 done, 1 it could not be written (the writer has shown its
// error box), 8 the link was lost while the report read the drive (nothing written).
using ParametersReportWriter = quint8 (*)(const QString &path);

void SetParametersReportWriter(ParametersReportWriter writer);
// The writer installed, nullptr when none.
ParametersReportWriter parametersReportWriter();

} // namespace quorra
