#pragma once
// Records every colour dialog the program shows and answers it from a queue (front first);
// once the queue is empty it cancels. A test that leaves an answer unused fails in its
// destructor's check (call verifyAllUsed() at the end of the test).
#include "platform/ColorDialog.h"

#include <QList>
#include <QtTest>
#include <optional>

namespace quorra::test {

class ColorDialogRecorder {
public:
    ColorDialogRecorder()
    {
        setColorDialogResponder([this](const ColorDialogRequest &r) -> std::optional<QColor> {
            requests.append(r);
            if (answers.isEmpty())
                return std::nullopt;
            return answers.takeFirst();
        });
    }
    ~ColorDialogRecorder() { setColorDialogResponder(nullptr); }
    ColorDialogRecorder(const ColorDialogRecorder &) = delete;
    ColorDialogRecorder &operator=(const ColorDialogRecorder &) = delete;

    QList<ColorDialogRequest> requests;
    QList<std::optional<QColor>> answers;   // nullopt: Cancel

    void verifyAllUsed() const { QVERIFY2(answers.isEmpty(), "a scripted colour answer was not used"); }
};

} // namespace quorra::test
