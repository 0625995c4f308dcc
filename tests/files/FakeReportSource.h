#pragma once
// A report source over a table of field values, recording which windows were read. A field
// not in the table reads as an empty text, a clear box, an unselected option, a visible and
// enabled control; a field named in `missing` cannot be read.
#include "files/ReportSource.h"

#include <QMap>
#include <QSet>
#include <QStringList>

namespace quorra::test {

class FakeReportSource : public ReportSource {
public:
    QMap<QString, QString> texts;         // "window.control" or "window.control(i)"
    QMap<QString, CheckValue> checks;
    QSet<QString> selectedOptions, disabled, hidden, menuMarks, missing;
    QStringList windowsRead;              // each window once, in the order first read
    std::function<void(const QString &window)> onFirstRead;

    QString text(const ReportField &f) override { return read(f) ? texts.value(f.name()) : QString(); }
    CheckValue checkValue(const ReportField &f) override
    {
        return read(f) ? checks.value(f.name(), CheckValue::Clear) : CheckValue::Clear;
    }
    bool selected(const ReportField &f) override { return read(f) && selectedOptions.contains(f.name()); }
    bool enabled(const ReportField &f) override { return read(f) && !disabled.contains(f.name()); }
    bool visible(const ReportField &f) override { return read(f) && !hidden.contains(f.name()); }
    bool menuChecked(const ReportField &f) override { return read(f) && menuMarks.contains(f.name()); }
    QString failedField() const override { return failed; }
    void clearFailure() override { failed.clear(); }

    QString failed;

private:
    bool read(const ReportField &f)
    {
        if (!windowsRead.contains(f.window)) {
            windowsRead << f.window;
            if (onFirstRead)
                onFirstRead(f.window);
        }
        if (missing.contains(f.name())) {
            if (failed.isEmpty())
                failed = f.name();
            return false;
        }
        return true;
    }
};

} // namespace quorra::test
