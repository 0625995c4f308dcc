#pragma once
// One page of the positioner application window: its fill, a section of the window's
// refresh, and its Ok, which every page runs through the same steps:
//   1. the page's checks, in field order: a valid field's value goes into the image at
//      once, an invalid one shows its message and fails the page, and checking goes on;
//   2. the drive-stopped check, whatever the checks gave; a running drive or a failed page
//      ends the Ok here, nothing sent, the window left on the page;
//   3. the page's writes; 4. the window's refresh; 5. the epilogue (parameters modified,
//      the EEPROM mark cleared, back to the overview).
#include <QString>

#include <optional>

class QLineEdit;

namespace quorra {

class PositionerApplication;

// The checks of one Ok: each failed field shows its own box and marks the page failed.
class PageChecks {
public:
    // The field's number when its text is a decimal number within the bounds (inclusive);
    // otherwise the message (stop icon, OK, the program's title) and no value.
    std::optional<double> number(const QLineEdit *field, double minimum, double maximum, const QString &message);
    bool failed() const { return failed_; }

private:
    bool failed_ = false;
};

class PositionerPage {
public:
    explicit PositionerPage(PositionerApplication &window) : w(window) {}
    virtual ~PositionerPage() = default;
    PositionerPage(const PositionerPage &) = delete;
    PositionerPage &operator=(const PositionerPage &) = delete;

    // The page's section of RefreshParamsPositioner: its controls from the image (and the
    // extra reads its drive needs).
    virtual void fill() {}
    // The Ok of the page's tab, in the shared steps above.
    void ok();

protected:
    // False when the page's Ok does nothing on this drive.
    virtual bool applies() const { return true; }
    // Step 1: the checks, and the bits of check boxes and options, into the image.
    virtual void check(PageChecks &) {}
    // Step 3: the page's writes, in order.
    virtual void write() {}
    // Between the refresh and the epilogue.
    virtual void afterRefresh() {}

    PositionerApplication &w;
};

// Sets or clears the bits of mask in word.
template <typename T>
void setBits(T &word, qint64 mask, bool on)
{
    word = on ? T(word | T(mask)) : T(word & T(~mask));
}

} // namespace quorra
