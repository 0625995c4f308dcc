#pragma once
// Records every colour dialog a test causes and answers it from `answers` (front first; an
// empty answer is Cancel), cancelling once the queue is empty.
//
// Strict like MsgBoxRecorder: on destruction it fails the running test for every dialog the
// test never read and for every scripted answer left unused.
#include "platform/ui/ColorDialog.h"
#include "support/Recorded.h"

#include <QColor>
#include <QList>
#include <QtTest>
#include <optional>

namespace quorra::test {

class ColorDialogRecorder {
public:
    ColorDialogRecorder()
    {
        setColorDialogResponder([this](const ColorDialogRequest &r) -> std::optional<QColor> {
            requests.record(r);
            if (answers.isEmpty())
                return std::nullopt;
            return answers.takeFirst();
        });
    }
    ~ColorDialogRecorder()
    {
        setColorDialogResponder(nullptr);
        verify();
    }
    ColorDialogRecorder(const ColorDialogRecorder &) = delete;
    ColorDialogRecorder &operator=(const ColorDialogRecorder &) = delete;

    Recorded<ColorDialogRequest> requests;
    QList<std::optional<QColor>> answers;   // std::nullopt: Cancel

    // Fails the running test for dialogs nobody read and answers nobody used; then forgets them.
    void verify()
    {
        verifyRecorded(requests, answers, [](const ColorDialogRequest &r) {
            return QStringLiteral("unexpected colour dialog (starting on %1)").arg(r.initial.name());
        }, "colour");
    }
};

} // namespace quorra::test
