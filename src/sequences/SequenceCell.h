#pragma once
// One cell of the sequence display: empty, a text, a number, or a single-precision number
// (the speed with its thousandths as the table gives it back).
#include <QString>

namespace quorra {

// A number in general notation: at most 15 significant digits, trailing zeros dropped,
// fixed-point while the decimal exponent lies between -4 and 14, else the exponent form
// "1E-05", "1E+15"; "." as the decimal point, no thousands separator.
QString generalNumberText(double value);

class SequenceCell {
public:
    enum class Kind { Empty, Text, Number, Single };

    SequenceCell() = default;
    static SequenceCell text(const QString &text);
    static SequenceCell number(double value);
    static SequenceCell single(float value);

    Kind kind() const { return kind_; }
    bool isEmpty() const { return kind_ == Kind::Empty; }
    bool isNumeric() const { return kind_ == Kind::Number || kind_ == Kind::Single; }

    // The cell as text: a text as it stands, a number in general notation, a
    // single-precision number as its own shortest text ("100.005"), an empty cell "".
    QString toText() const;
    // The cell as a number: a number's value; a text read with its blanks removed and ","
    // taken as ".", up to the first character that cannot continue the number (none: 0);
    // an empty cell 0.
    double toNumber() const;

    // True for an empty cell, the text "0" or "" and the number 0: column 1 of a sequence
    // that is not defined.
    bool isUndefinedMove() const;

    bool operator==(const SequenceCell &) const = default;

private:
    Kind kind_ = Kind::Empty;
    QString text_;
    double number_ = 0;
    float single_ = 0;
};

} // namespace quorra
