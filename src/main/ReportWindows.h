#pragma once
// The parameters report's view of the real windows: each field found by its window's name
// and its control's object name (an element of a control array is "name_index"). Naming a
// window that is not loaded loads it hidden, through its own accessor, and it stays loaded.
#include "files/ReportSource.h"

class QObject;

namespace quorra {

class ReportWindows : public ReportSource {
public:
    QString text(const ReportField &field) override;
    CheckValue checkValue(const ReportField &field) override;
    bool selected(const ReportField &field) override;
    bool enabled(const ReportField &field) override;
    bool visible(const ReportField &field) override;
    bool menuChecked(const ReportField &field) override;
    QString failedField() const override { return failed_; }
    void clearFailure() override { failed_.clear(); }

    // The one instance the program installs.
    static ReportWindows &program();

private:
    // The control, or nullptr (and the failure noted) when there is none of that kind.
    template <class T>
    T *control(const ReportField &field);
    QObject *find(const ReportField &field);
    void fail(const ReportField &field);

    QString failed_;
};

} // namespace quorra
