/*
 * Keeps one process-wide writer pointer, null at first; installing another replaces it, nullptr
 * removes it.
 */
#include "files/ParametersReportWriter.h"

namespace quorra {

namespace {
ParametersReportWriter installed = nullptr;
} // namespace

void SetParametersReportWriter(ParametersReportWriter writer) { installed = writer; }

ParametersReportWriter parametersReportWriter() { return installed; }

} // namespace quorra
