#pragma once
// A list of what a test double recorded (boxes shown, dialogs opened) that remembers which
// entries the test has read. Reading one entry (at, first, last, [], value) marks that entry;
// reading the whole list (size, isEmpty, iteration, a copy) marks them all. An entry nobody
// read is one the test did not expect: the recorder fails the test for it at the end.
#include <QList>
#include <QStringList>
#include <QtTest>

namespace quorra::test {

template <typename T>
class Recorded {
public:
    qsizetype size() const { seeAll(); return list_.size(); }
    qsizetype count() const { return size(); }
    bool isEmpty() const { seeAll(); return list_.isEmpty(); }
    const T &at(qsizetype i) const { see(i); return list_.at(i); }
    const T &operator[](qsizetype i) const { return at(i); }
    const T &first() const { return at(0); }
    const T &constFirst() const { return at(0); }
    const T &last() const { return at(list_.size() - 1); }
    const T &constLast() const { return last(); }
    T value(qsizetype i) const
    {
        if (i >= 0 && i < list_.size())
            see(i);
        return list_.value(i);
    }
    auto begin() const { seeAll(); return list_.cbegin(); }
    auto end() const { return list_.cend(); }
    operator QList<T>() const { seeAll(); return list_; }

    // Forgets what was recorded: the test has chosen not to look at it.
    void clear()
    {
        list_.clear();
        seen_.clear();
    }

    // How many entries there are, without reading them (for a double's own bookkeeping).
    qsizetype peekSize() const { return list_.size(); }

    // For the recorder.
    void record(const T &entry)
    {
        list_.append(entry);
        seen_.append(false);
    }
    // The entries no test read, in order.
    QList<T> unread() const
    {
        QList<T> out;
        for (qsizetype i = 0; i < list_.size(); ++i)
            if (!seen_.at(i))
                out.append(list_.at(i));
        return out;
    }

private:
    void see(qsizetype i) const
    {
        if (i >= 0 && i < seen_.size())
            seen_[i] = true;
    }
    void seeAll() const { seen_.fill(true); }

    QList<T> list_;
    mutable QList<bool> seen_;
};

// The end of a strict double's life: fails the running test for every entry nobody read
// (described by `describe`) and for every scripted answer left unused, then forgets them. A test
// that has already failed is not charged twice.
template <typename T, typename Answers, typename Describe>
void verifyRecorded(Recorded<T> &recorded, Answers &answers, Describe describe, const char *answerKind)
{
    QStringList problems;
    if (QTest::currentTestFunction() && !QTest::currentTestFailed()) {
        for (const T &entry : recorded.unread())
            problems << describe(entry);
        if (!answers.isEmpty())
            problems << QStringLiteral("%1 scripted %2 answer(s) left unused").arg(answers.size()).arg(QLatin1String(answerKind));
    }
    recorded.clear();
    answers.clear();
    if (!problems.isEmpty())
        QTest::qFail(qPrintable(problems.join(QStringLiteral("; "))), __FILE__, __LINE__);
}

} // namespace quorra::test
