#pragma once
// What the parameters report reads of the windows: the fields of a window named by the
// window's name ("ParSetupFrmOpt", "MainFrame", "HardOptionFrm", "P55",
// "PositionerApplication", "ApplicationSetup"), the control's name and, for an element of a
// control array, its index. The reads change nothing on the windows; reading a field of a
// window that is not loaded loads it hidden (its loading may read the drive) and it stays
// loaded. The main window implements it over the real windows; tests may use a fake.
#include <QString>

namespace quorra {

struct ReportField {
    QString window;
    QString control;
    int index = -1;   // element of a control array; -1 for a single control

    // "window.control" or "window.control(index)", for messages and test records.
    QString name() const;
};

// The value of a check box: clear, ticked or grayed.
enum class CheckValue { Clear = 0, Ticked = 1, Grayed = 2 };

class ReportSource {
public:
    virtual ~ReportSource() = default;

    // The text of a text box, or the caption of a label, button or check box, as shown.
    virtual QString text(const ReportField &field) = 0;
    virtual CheckValue checkValue(const ReportField &field) = 0;
    // An option button is selected.
    virtual bool selected(const ReportField &field) = 0;
    // The control's own Enabled and Visible settings (a control stays visible in this sense
    // while its window or its page is not shown).
    virtual bool enabled(const ReportField &field) = 0;
    virtual bool visible(const ReportField &field) = 0;
    // A menu item of the window carries its check mark.
    virtual bool menuChecked(const ReportField &field) = 0;

    // The first field that could not be read (no such window or control, or a control of
    // another kind) since the last clearFailure(); empty when every read succeeded.
    virtual QString failedField() const = 0;
    virtual void clearFailure() = 0;
};

// The source the installed report writer reads (nullptr until the program installs one).
ReportSource *reportSource();
void setReportSource(ReportSource *source);

} // namespace quorra
