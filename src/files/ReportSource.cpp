/*
 * Builds a field's printable name and holds the report's window source, a pointer this code never
 * deletes.
 */
#include "files/ReportSource.h"

namespace quorra {

namespace {
ReportSource *installed = nullptr;
} // namespace

QString ReportField::name() const
{
    QString n = window + QLatin1Char('.') + control;
    if (index >= 0)
        n += QStringLiteral("(%1)").arg(index);
    return n;
}

ReportSource *reportSource() { return installed; }

void setReportSource(ReportSource *source) { installed = source; }

} // namespace quorra
