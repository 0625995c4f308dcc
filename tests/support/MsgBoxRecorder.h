#pragma once
// Records every message box a test causes and answers it: from `answers` (front first), else
// with the box's default button. Optionally runs a callback while the box is "open" (a real
// box lets events run).
//
// Strict: when it is destroyed (in the test's cleanup(), or at the end of the test function
// that holds it) it fails the running test for every box the test never read (see Recorded)
// and for every scripted answer left unused. A test that has already failed is not charged
// twice.
#include "platform/MessageBox.h"
#include "support/Recorded.h"

#include <QStringList>
#include <QtTest>
#include <functional>

namespace quorra::test {

class MsgBoxRecorder {
public:
    MsgBoxRecorder()
    {
        setMsgBoxResponder([this](const MsgBoxRecord &r) {
            boxes.record(r);
            if (whileOpen)
                whileOpen(r);
            if (!answers.isEmpty())
                return answers.takeFirst();
            return defaultAnswer(r.buttons);
        });
    }
    ~MsgBoxRecorder()
    {
        setMsgBoxResponder(nullptr);
        verify();
    }
    MsgBoxRecorder(const MsgBoxRecorder &) = delete;
    MsgBoxRecorder &operator=(const MsgBoxRecorder &) = delete;

    Recorded<MsgBoxRecord> boxes;
    QList<int> answers;                       // consumed front first
    std::function<void(const MsgBoxRecord &)> whileOpen;

    // The texts of every box so far, in order (reads them all).
    QStringList texts() const
    {
        QStringList out;
        for (const MsgBoxRecord &r : boxes)
            out << r.text;
        return out;
    }
    void clear() { boxes.clear(); }

    // Fails the running test for boxes nobody read and answers nobody used; then forgets them.
    void verify()
    {
        verifyRecorded(boxes, answers, [](const MsgBoxRecord &r) {
            return QStringLiteral("unexpected box \"%1\" (title \"%2\")").arg(r.text, r.title);
        }, "box");
    }
};

} // namespace quorra::test

namespace quorra {
using test::MsgBoxRecorder;
}
