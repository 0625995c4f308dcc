#include "sequences/SequenceCell.h"

#include "platform/Numbers.h"

namespace quorra {

QString generalNumberText(double value)
{
    if (value == 0)
        return QStringLiteral("0");   // also for -0
    return QString::number(value, 'g', 15).toUpper();
}

SequenceCell SequenceCell::text(const QString &text)
{
    SequenceCell c;
    c.kind_ = Kind::Text;
    c.text_ = text;
    return c;
}

SequenceCell SequenceCell::number(double value)
{
    SequenceCell c;
    c.kind_ = Kind::Number;
    c.number_ = value;
    return c;
}

SequenceCell SequenceCell::single(float value)
{
    SequenceCell c;
    c.kind_ = Kind::Single;
    c.single_ = value;
    return c;
}

QString SequenceCell::toText() const
{
    switch (kind_) {
    case Kind::Empty:
        return QString();
    case Kind::Text:
        return text_;
    case Kind::Number:
        return generalNumberText(number_);
    case Kind::Single:
        return single_ == 0 ? QStringLiteral("0") : formatPattern(single_, QString());
    }
    return QString();
}

double SequenceCell::toNumber() const
{
    switch (kind_) {
    case Kind::Empty:
        return 0;
    case Kind::Number:
        return number_;
    case Kind::Single:
        return single_;
    case Kind::Text:
        break;
    }
    QString t = text_;
    t.remove(QLatin1Char(' '));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return leadingNumber(t);
}

bool SequenceCell::isUndefinedMove() const
{
    const QString t = toText();
    return t.isEmpty() || t == QLatin1String("0");
}

} // namespace quorra
