#pragma once
// What the sequence-file and report tests share: a temporary folder, a table with one sequence
// of each movement type, and the grid as text.
#include "SequenceTestSupport.h"

#include "../platform/TestFileHelpers.h"

#include "platform/RecordFile.h"

#include <QLabel>
#include <QTemporaryDir>

namespace quorra::test {

// One sequence of each movement type, as the edit panel's Ok stores them, on sequences 0 to 6.
inline QList<SequenceCells> oneOfEachMovement()
{
    return {
        cellsOf({"Home", "1.5", "100", "10", "20", "30", "TT..1100", "+YNYN", "5", "", "", "", "..0011..", ""}),
        cellsOf({"Speed", "", "100.005", "11", "21", "300", "........", "Begin", "2", "5", "7", "", "1.......", "Y"}),
        cellsOf({"Torque", "50", "1500", "12", "22", "40", "1.......", "Hold", "", "3", "4", "", "0.......", "N"}),
        cellsOf({"Absol.", "-12.345", "2000", "13", "23", "31", "........", "Pos", "4", "", "", "7.5", "........", ""}),
        cellsOf({"Relat.", "2.5", "250", "14", "24", "32", "........", "End", "", "", "", "0", "........", ""}),
        cellsOf({"Gear.", "3", "50", "15", "25", "33", "........", "Speed", "", "", "", "", "........", "N"}),
        cellsOf({"Gear.(R)", "4", "25.5", "16", "26", "34", "........", "End", "", "", "", "", "........", "Y"}),
    };
}

// Puts `rows` on sequences 0 onwards and shows them as a decode of the table gives them.
inline void putSequences(SeqSetupFrame &w, const QList<SequenceCells> &rows)
{
    SeqSetupFrame::State &st = SeqSetupFrame::state();
    for (int n = 0; n < rows.size(); ++n)
        st.SequenceDisplay.setRow(n, rows.at(n));
    w.EncodeSequenceTable(true);
    w.DecodeSequenceTable(true);
    w.RefreshSequenceGrid();
}

// The ten grid rows, each as its row number and 14 cells joined by "|".
inline QStringList gridText(const SeqSetupFrame &w)
{
    QStringList rows;
    for (int i = 0; i < SeqSetupFrame::kRows; ++i) {
        QStringList cells{w.Lbl_SeqNum[i]->text()};
        for (int c = 1; c <= kSequenceColumns; ++c)
            cells << w.Lbl_champ[c][i]->text();
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

// The header record of a sequence file.
inline QByteArray header(qint16 count, const QByteArray &title = "JN1m sequence file.")
{
    RecordWriter w;
    for (char c : title.leftJustified(19, ' ', true))
        w.putU8(quint8(c));
    w.putU8(0x1A);
    for (int i = 0; i < 10; ++i)
        w.putU8(' ');
    w.putI16(count);
    return w.bytes();
}

// An absolute move to `position` counts at 1000 rpm.
inline SequenceRecord absoluteRecord(qint32 position, qint16 speed = 1000)
{
    SequenceRecord r;
    r.Control = SequenceRecord::Defined;
    r.Position = position;
    r.Speed = speed;
    r.Accel = 100;
    r.Decel = 200;
    r.NextSeq = -1;
    r.Counter = -1;
    r.CounterLnk = -1;
    return r;
}

// `count` copies of the record `r`.
inline QByteArray records(int count, const SequenceRecord &r)
{
    QByteArray bytes;
    for (int n = 0; n < count; ++n)
        bytes += r.toBytes();
    return bytes;
}

} // namespace quorra::test
