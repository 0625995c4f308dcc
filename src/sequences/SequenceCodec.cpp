#include "sequences/SequenceCodec.h"

#include "link/DriveState.h"
#include "link/FirmwareVersions.h"
#include "platform/Numbers.h"

#include <QLocale>

#include <cmath>
#include <cstdlib>

namespace quorra {

namespace {

using R = SequenceRecord;

const QString kHome = QStringLiteral("Home");
const QString kAbsolute = QStringLiteral("Absol.");
const QString kRelative = QStringLiteral("Relat.");
const QString kSpeed = QStringLiteral("Speed");
const QString kTorque = QStringLiteral("Torque");
const QString kGear = QStringLiteral("Gear.");
const QString kGearReverse = QStringLiteral("Gear.(R)");

// Output trigger names by code; codes 5 to 7 have none.
const QString kTriggerNames[] = {QStringLiteral("End"), QStringLiteral("Begin"), QStringLiteral("Hold"),
                                 QStringLiteral("Speed"), QStringLiteral("Pos")};

double scaleOf(qint16 decimals) { return std::pow(10.0, decimals); }

QChar yesNo(quint16 control, quint16 bit) { return (control & bit) ? u'Y' : u'N'; }

// Eight characters, input (output) 8 first: one per pair of bits n-1 and n+7.
QString pairText(quint16 word, const char *chars /* neither, low, high, both */)
{
    QString s;
    for (int input = 8; input >= 1; --input) {
        const bool low = word & (1u << (input - 1));
        const bool high = word & (1u << (input + 7));
        s += QLatin1Char(chars[(low ? 1 : 0) + (high ? 2 : 0)]);
    }
    return s;
}

// Character k (1 to 8) of the text sets the bits of input (output) 9 - k.
quint16 pairWord(const QString &text, QChar low, QChar high, QChar both)
{
    quint16 word = 0;
    for (int k = 1; k <= 8 && k <= text.size(); ++k) {
        const int n = 9 - k;
        const QChar c = text.at(k - 1);
        if (c == low || c == both)
            word |= quint16(1u << (n - 1));
        if (c == high || c == both)
            word |= quint16(1u << (n + 7));
    }
    return word;
}

qint16 field16(const SequenceCell &c) { return toInt16HalfEven(c.toNumber()); }
qint16 optional16(const SequenceCell &c) { return c.toText().isEmpty() ? qint16(-1) : field16(c); }

bool isGearing(const QString &move) { return move == kGear || move == kGearReverse; }

} // namespace

SequenceCodecInput SequenceCodecInput::fromDrive(qint16 positionDecimals)
{
    const DriveState &s = drive();
    SequenceCodecInput in;
    in.DriveConnected = s.DriveConnected;
    in.ScaledSpeedDrive = s.DriveIsPositioner && (s.ParamHW & 0x01000000);
    in.GearingDrive = (s.Family2Type8 && (s.ParamHW & 0x00200000)) || !s.DriveConnected;
    in.ReverseGearingShown = (s.ParamVE & ~0xF) >= Firmware::kType8LowResolution || !s.DriveConnected || s.OfflineMode;
    in.MaxSpeedRpm = s.MaxSpeedRpm;
    in.PositionDecimals = positionDecimals;
    return in;
}

QString sequencePositionText(qint32 count, qint16 decimals)
{
    return generalNumberText(count / scaleOf(decimals));
}

void DecodeSequenceTable(const SequenceRecordTable &table, SequenceDisplay &display, int count,
                         const SequenceCodecInput &in, bool forFile)
{
    const bool fileForm = forFile || !in.DriveConnected;
    count = qBound(0, count, kSequenceSlots);
    for (int n = 0; n < count; ++n) {
        const SequenceRecord &r = table[n];
        auto cell = [&](int column) -> SequenceCell & { return display.cell(column, n); };
        for (int c = 1; c <= kSequenceColumns; ++c)
            cell(c) = SequenceCell::text(QString());
        cell(ColMove) = SequenceCell::text(QStringLiteral("0"));

        const quint16 ctl = r.Control;
        if (ctl & R::Defined) {
            if (ctl & R::HomeMove) {
                cell(ColMove) = SequenceCell::text(kHome);
                QString flags = (ctl & R::SpeedMove) ? QStringLiteral("-") : QStringLiteral("+");
                flags += yesNo(ctl, R::HomeSwitch);
                flags += yesNo(ctl, R::TorqueMove);
                flags += yesNo(ctl, R::HomeHome);
                flags += yesNo(ctl, R::GearingBit);
                cell(ColTrigger) = SequenceCell::text(flags);
            } else {
                QString move = (ctl & R::RelativeMove) ? kRelative : kAbsolute;
                if (ctl & R::SpeedMove)
                    move = kSpeed;
                if (ctl & R::TorqueMove)
                    move = kTorque;
                if ((ctl & R::SpeedMove) && (ctl & R::GearingBit)) {
                    if (in.GearingDrive)
                        move = (in.ReverseGearingShown && r.TorqueSet <= 0) ? kGearReverse : kGear;
                    else
                        move = QStringLiteral("0");
                }
                cell(ColMove) = SequenceCell::text(move);
                const int trigger = (ctl & R::TriggerMask) >> R::TriggerShift;
                if (trigger < 5)
                    cell(ColTrigger) = SequenceCell::text(kTriggerNames[trigger]);
                if (ctl & (R::SpeedMove | R::TorqueMove))
                    cell(ColStop) = SequenceCell::text((ctl & R::StopFlag) ? QStringLiteral("Y") : QStringLiteral("N"));
            }
        }

        const QString move = cell(ColMove).toText();
        const bool defined = move != QLatin1String("0");
        const bool gearing = isGearing(move);

        cell(ColOutputs) = defined ? SequenceCell::text(pairText(r.Outputs, "01.T")) : SequenceCell::number(0);
        cell(ColTime) = SequenceCell::number(defined ? r.Time : 0);
        cell(ColAccel) = SequenceCell::number(defined ? r.Accel : 0);
        cell(ColDecel) = SequenceCell::number(defined ? r.Decel : 0);
        if (defined && r.NextSeq != -1)
            cell(ColNext) = SequenceCell::number(r.NextSeq);

        if (defined && !gearing) {
            if (fileForm) {
                if (r.SpeedFraction == 0)
                    cell(ColSpeed) = SequenceCell::number(r.Speed);
                else
                    cell(ColSpeed) = SequenceCell::single(float(r.Speed + r.SpeedFraction / 1000.0));
            } else if (in.ScaledSpeedDrive) {
                // The one cell written with the system's decimal separator.
                QString t = formatPattern(in.MaxSpeedRpm / 32767.0 * r.Speed, QStringLiteral("0.0#"));
                t.replace(QLatin1Char('.'), QLocale::system().decimalPoint());
                cell(ColSpeed) = SequenceCell::text(t);
            } else {
                cell(ColSpeed) = SequenceCell::number(r.Speed);
            }
        } else {
            cell(ColSpeed) = SequenceCell::number(0);
        }

        if (defined) {
            if (move == kTorque) {
                cell(ColPosition) = SequenceCell::text(
                    formatPattern(r.TorqueSet * kTorquePercentPerUnit, QStringLiteral("0.0#")));
            } else if (gearing) {
                cell(ColPosition) = SequenceCell::text(sequencePositionText(r.Position, in.PositionDecimals));
                // The magnitude of -32768 as well.
                const int ratio = std::abs(int(r.TorqueSet));
                cell(ColSpeed) = SequenceCell::text(formatPattern(ratio * kTorquePercentPerUnit, QStringLiteral("0.00")));
            } else if (move != kSpeed) {
                cell(ColPosition) = SequenceCell::text(sequencePositionText(r.Position, in.PositionDecimals));
            }
            if (move == kAbsolute || move == kRelative)
                cell(ColOutputPos) = SequenceCell::text(sequencePositionText(r.OutputPos, in.PositionDecimals));
        }

        const bool notHome = !(ctl & R::HomeMove);
        if (defined && notHome && r.Counter != -1)
            cell(ColCounter) = SequenceCell::number(r.Counter);
        const bool counterOk = cell(ColCounter).toText().isEmpty() || cell(ColCounter).toNumber() >= 0;
        if (defined && notHome && counterOk && r.CounterLnk != -1)
            cell(ColCounterLink) = SequenceCell::number(r.CounterLnk);

        // Both bits of one input (never made by the editor) show as "T", so the text keeps
        // its eight places.
        cell(ColStartCond) = defined ? SequenceCell::text(pairText(r.StartCond, ".01T")) : SequenceCell::number(0);
    }
}

bool EncodeSequenceTable(const SequenceDisplay &display, SequenceRecordTable &table, SequenceFileHeader &header,
                         int count, const SequenceCodecInput &in, bool forFile, const SpeedRefusal &refused)
{
    header.Title = SequenceFileHeader::kTitle;
    header.EofMark = SequenceFileHeader::kEofMark;
    header.Blank = QString(SequenceFileHeader::BlankWidth, QLatin1Char(' '));
    header.Count = qint16(count);

    const bool fileForm = forFile || !in.DriveConnected;
    const double scale = scaleOf(in.PositionDecimals);
    bool speedError = false;
    count = qBound(0, count, kSequenceSlots);
    for (int n = 0; n < count; ++n) {
        SequenceRecord &r = table[n];
        auto cell = [&](int column) -> const SequenceCell & { return display.cell(column, n); };
        const bool undefined = cell(ColMove).isUndefinedMove();
        const QString move = undefined ? QString() : cell(ColMove).toText();
        const QString trigger = cell(ColTrigger).toText();

        quint16 ctl = 0;
        if (move == kHome) {
            ctl = R::Defined | R::HomeMove;
            const quint16 flagBits[] = {R::HomeSwitch, R::TorqueMove, R::HomeHome, R::GearingBit};
            if (trigger.startsWith(u'-'))
                ctl |= R::SpeedMove;
            for (int k = 1; k <= 4; ++k)
                if (trigger.size() > k && trigger.at(k) == u'Y')
                    ctl |= flagBits[k - 1];
        } else if (!undefined) {
            ctl = R::Defined;
            if (move == kRelative)
                ctl |= R::RelativeMove;
            else if (move == kSpeed)
                ctl |= R::SpeedMove;
            else if (move == kTorque)
                ctl |= R::TorqueMove;
            else if (isGearing(move))
                ctl |= R::SpeedMove | R::GearingBit;
            for (int code = 1; code < 5; ++code)
                if (trigger == kTriggerNames[code])
                    ctl |= quint16(code << R::TriggerShift);
            if ((move == kSpeed || move == kTorque || isGearing(move)) && cell(ColStop).toText() == QLatin1String("Y"))
                ctl |= R::StopFlag;
        }
        r.Control = ctl;

        // Speed: whole rpm and thousandths, or scaled to the maximum. A value the field
        // cannot hold as shown is refused, never wrapped.
        const double v = cell(ColSpeed).toNumber();
        auto wholeRpm = [&] {
            const double whole = std::trunc(v);
            if (!(whole >= -32768 && whole <= 32767))
                return false;
            r.Speed = qint16(whole);
            r.SpeedFraction = toInt16HalfEven(1000 * (v - whole));
            return true;
        };
        bool stored;
        if (fileForm) {
            stored = wholeRpm();
        } else if (v > in.MaxSpeedRpm) {
            stored = false;
        } else if (in.ScaledSpeedDrive) {
            stored = v >= -in.MaxSpeedRpm;
            if (stored)
                r.Speed = toInt16HalfEven(32767.0 * v / in.MaxSpeedRpm);
        } else {
            stored = wholeRpm();
        }
        if (!stored && !undefined) {
            speedError = true;
            if (refused)
                refused(n);
        }
        if (isGearing(move)) {
            r.Speed = 0;
            r.SpeedFraction = 0;
        }

        r.Accel = field16(cell(ColAccel));
        r.Decel = field16(cell(ColDecel));
        r.Time = field16(cell(ColTime));
        r.Outputs = pairWord(cell(ColOutputs).toText(), u'1', u'.', u'T');
        r.NextSeq = optional16(cell(ColNext));
        if (move != kHome) {
            r.Counter = optional16(cell(ColCounter));
            r.CounterLnk = optional16(cell(ColCounterLink));
        }
        r.OutputPos = (trigger == QLatin1String("Pos") && (move == kAbsolute || move == kRelative))
                          ? toInt32HalfEven(cell(ColOutputPos).toNumber() * scale)
                          : 0;

        const double c2 = cell(ColPosition).toNumber();
        if (move == kTorque) {
            r.TorqueSet = toInt16HalfEven(c2 / kTorquePercentPerUnit);
            r.Position = toInt32HalfEven(c2 * scale);
        } else if (isGearing(move)) {
            const double ratio = std::abs(cell(ColSpeed).toNumber()) / kTorquePercentPerUnit;
            r.TorqueSet = toInt16HalfEven(move == kGearReverse ? -ratio : ratio);
            r.Position = toInt32HalfEven(c2 * scale);
        } else if (move == kSpeed) {
            r.Position = 0;
            r.TorqueSet = 0;
        } else {
            r.Position = toInt32HalfEven(c2 * scale);
            r.TorqueSet = 0;
        }

        // "T" (both bits of one input) comes back as both bits.
        r.StartCond = pairWord(cell(ColStartCond).toText(), u'0', u'1', u'T');
    }
    return speedError;
}

} // namespace quorra
