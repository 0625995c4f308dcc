#pragma once
// The positioner's 128 motion sequences in the simulated drive.
//
// "RD" + n (hexadecimal 0-7F) selects the slot that the bare field reads answer; a field
// mnemonic with a value writes that field of the staging record; "WR" + n (0-7F) stores the
// staging record in slot n, and "WR80" ends a transfer (accepted and counted). Any other
// argument of "RD" or "WR", and a value with more digits than its field's width, is answered
// "?". "XS" and "XV" are one field (the speed in whole rpm or scaled to the maximum).
//
// The fields and their widths are the drive's own list, kept apart from the program's record.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>

namespace quorra::sim {

class DriveSimulator;

class SequenceStore {
public:
    static constexpr int kSlots = 128;
    static constexpr int kFields = 13;
    using Slot = std::array<quint32, kFields>;   // raw bits at each field's width

    // "XC", "XP", "XS", "XA", "XD", "XT", "XN", "XI", "XL", "XF", "XO", "XQ", "XZ".
    static const QStringList &fieldMnemonics();
    // The field of a mnemonic ("XV" is "XS"), -1 for none.
    static int fieldOf(const QString &mnemonic);
    // 16 or 32.
    static int widthOf(int field);

    // A field of a slot, sign-extended from its width; and its setting (cut to the width).
    qint64 value(int slot, const QString &mnemonic) const;
    void setValue(int slot, const QString &mnemonic, qint64 value);
    const Slot &slot(int n) const { return slots_[n]; }
    void setSlot(int n, const Slot &s) { slots_[n] = s; }

    int selectedSlot() const { return selected_; }
    // Times "WR80" was received.
    int commits() const { return commits_; }
    // Every slot and the staging record zero, slot 0 selected, no commit.
    void clear();

    // Answers one command of the store (see above) into *body; false when the mnemonic is
    // none of the store's.
    bool handle(const QString &mnemonic, const QString &argument, QByteArray *body);

private:
    std::array<Slot, kSlots> slots_{};
    Slot staging_{};
    int selected_ = 0;
    int commits_ = 0;
};

// Adds "RD", "WR" and the field mnemonics to the drive, served by its store.
void installSequenceStore(DriveSimulator &sim);

} // namespace quorra::sim
