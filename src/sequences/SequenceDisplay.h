#pragma once
// The sequences as the editor shows them: 14 display columns of 128 cells, column n of a
// sequence standing in grid column n.
#include "sequences/SequenceCell.h"
#include "sequences/SequenceRecord.h"

#include <array>

namespace quorra {

constexpr int kSequenceColumns = 14;

// Display columns by number.
enum SequenceColumn {
    ColMove = 1, ColPosition, ColSpeed, ColAccel, ColDecel, ColTime, ColOutputs, ColTrigger,
    ColNext, ColCounter, ColCounterLink, ColOutputPos, ColStartCond, ColStop
};

// The 14 cells of one sequence, column 1 first (index 0).
using SequenceCells = std::array<SequenceCell, kSequenceColumns>;

class SequenceDisplay {
public:
    // Column 1-14 of sequence 0-127.
    SequenceCell &cell(int column, int sequence) { return columns_[column - 1][sequence]; }
    const SequenceCell &cell(int column, int sequence) const { return columns_[column - 1][sequence]; }

    SequenceCells row(int sequence) const
    {
        SequenceCells r;
        for (int c = 1; c <= kSequenceColumns; ++c)
            r[c - 1] = cell(c, sequence);
        return r;
    }
    void setRow(int sequence, const SequenceCells &cells)
    {
        for (int c = 1; c <= kSequenceColumns; ++c)
            cell(c, sequence) = cells[c - 1];
    }

    bool operator==(const SequenceDisplay &) const = default;

private:
    std::array<std::array<SequenceCell, kSequenceSlots>, kSequenceColumns> columns_{};
};

} // namespace quorra
