// The current limit page's check and sending: the maximum current (on the "GWY1-8" model one
// per direction of rotation), the rated current, the I²t mode and, on type-12 drives, the
// analog current limit reversal. The page works in amperes when the drive's rating is known
// and in percent of Imax when it is not; the drive takes both as fractions of Imax.
#include "setup/ParSetupFrmOpt.h"

#include "link/CommandLayer.h"
#include "link/DriveState.h"
#include "link/NumericChecks.h"
#include "platform/MessageBox.h"
#include "platform/Numbers.h"
#include "setup/SetupUi.h"

#include <QSignalBlocker>

#include <algorithm>
#include <vector>

namespace quorra {

namespace {

const QString kTitle = QStringLiteral("Velastro  -  Current Limitation");
const QString kDecimalHint = QStringLiteral("\r\nThe value must contain \".\" as decimal symbol but no digit discrimination.");
// One drive unit of current in percent of Imax (100 / 32767).
constexpr double kPercentPerUnit = 0.0030518509476;
// Analog current limit reversal in "HW".
constexpr qint32 kCurrentLimitReversal = 0x10;

void refuse(const QString &text) { MsgBox(text, MsgButtons::Ok, MsgIcon::Critical, kTitle); }

// A number of a message: the shortest text of the single-precision value.
QString shortest(float v) { return formatPattern(v, QString()); }

enum class Entry { NotANumber, Rejected, Accepted };

struct Field {
    Entry entry = Entry::NotANumber;
    float value = 0.0f;      // in the page's unit
    qint32 driveValue = 0;   // fraction of Imax, 32767 = 100 %
};

// The page's entries and the drive's present limits, all in the page's unit.
struct Reading {
    bool twoMaxima = false;   // "GWY1-8": M2 is the maximum of the negative direction
    QString unit;             // "A" or "%"
    float lo = 0, hi = 0, rhi = 0;
    float imd = 0, ird = 0, ind = 0;
    Field m, m2, r;

    bool maximaAccepted() const { return m.entry == Entry::Accepted && (!twoMaxima || m2.entry == Entry::Accepted); }
    bool ratedWithinMaxima() const { return r.value <= m.value && (!twoMaxima || r.value <= m2.value); }
    bool maximaAtLeastDriveRated() const { return m.value >= ind && (!twoMaxima || m2.value >= ind); }
    bool ratedWithinDriveMaxima() const { return r.value <= imd && (!twoMaxima || r.value <= ird); }
};

// ---- the sending table -----------------------------------------------------------------
// Each row sends only what keeps the drive's rated current at or below its maximum current:
// when the maximum goes below the drive's present rated current the rated current goes
// first, and when the entered rated current is above the entered maximum only the value
// that fits the drive's other present limit is sent.

enum class Write { Maxima, Rated };   // Maxima: "IM", and "IR" after it on "GWY1-8"

enum class Text {
    X1,    // rated current out of its range
    X2,    // maximum out of its range
    X3,    // maximum not above the rated current
    X4M,   // the maximum (positive direction) not a number
    X4M2,  // the negative-direction maximum not a number
    X5,    // rated current not a number
};
enum class Bound { Lo, Hi, M, R, DriveRated, DriveMax, LowerOfMAndRhi };
enum class When { Always, MNotANumber, M2NotANumber, RNotANumber };

struct Message {
    Text text;
    Bound a, b;
    When when;
};

struct SendRow {
    bool maximaAccepted;
    bool ratedAccepted;
    bool (*condition)(const Reading &);
    std::vector<Write> writes;
    std::vector<Message> messages;
    bool result;
};

const std::vector<SendRow> &sendTable()
{
    using W = Write;
    using T = Text;
    using B = Bound;
    static const std::vector<SendRow> rows = {
        {true, true, [](const Reading &x) { return x.ratedWithinMaxima() && x.maximaAtLeastDriveRated(); },
         {W::Maxima, W::Rated}, {}, true},
        {true, true, [](const Reading &x) { return x.ratedWithinMaxima() && !x.maximaAtLeastDriveRated(); },
         {W::Rated, W::Maxima}, {}, true},
        {true, true, [](const Reading &x) { return !x.ratedWithinMaxima() && x.maximaAtLeastDriveRated(); },
         {W::Maxima}, {{T::X1, B::Lo, B::M, When::Always}}, false},
        {true, true,
         [](const Reading &x) {
             return !x.ratedWithinMaxima() && !x.maximaAtLeastDriveRated() && x.ratedWithinDriveMaxima();
         },
         {W::Rated}, {{T::X2, B::R, B::Hi, When::Always}}, false},
        {true, true,
         [](const Reading &x) {
             return !x.ratedWithinMaxima() && !x.maximaAtLeastDriveRated() && !x.ratedWithinDriveMaxima();
         },
         {}, {{T::X3, B::Lo, B::Lo, When::Always}}, false},
        {true, false, [](const Reading &x) { return x.maximaAtLeastDriveRated(); },
         {W::Maxima}, {{T::X5, B::Lo, B::LowerOfMAndRhi, When::RNotANumber}}, false},
        {true, false, [](const Reading &x) { return !x.maximaAtLeastDriveRated(); },
         {}, {{T::X2, B::DriveRated, B::Hi, When::Always}, {T::X5, B::Lo, B::DriveMax, When::RNotANumber}}, false},
        {false, true, [](const Reading &x) { return x.ratedWithinDriveMaxima(); },
         {W::Rated}, {{T::X4M, B::R, B::Hi, When::MNotANumber}, {T::X4M2, B::R, B::Hi, When::M2NotANumber}}, false},
        {false, true, [](const Reading &x) { return !x.ratedWithinDriveMaxima(); },
         {},
         {{T::X4M, B::DriveRated, B::Hi, When::MNotANumber},
          {T::X4M2, B::DriveRated, B::Hi, When::M2NotANumber},
          {T::X1, B::Lo, B::DriveMax, When::Always}},
         false},
        {false, false, [](const Reading &) { return true; },
         {},
         {{T::X4M, B::DriveRated, B::Hi, When::MNotANumber},
          {T::X5, B::Lo, B::DriveMax, When::RNotANumber},
          {T::X4M2, B::DriveRated, B::Hi, When::M2NotANumber}},
         false},
    };
    return rows;
}

QString boundText(const Reading &x, Bound b)
{
    switch (b) {
    case Bound::Lo: return shortest(x.lo);
    case Bound::Hi: return shortest(x.hi);
    case Bound::M: return shortest(x.m.value);
    case Bound::R: return shortest(x.r.value);
    case Bound::DriveRated: return formatPattern(x.ind, QStringLiteral("0.0#"));
    case Bound::DriveMax: return formatPattern(x.imd, QStringLiteral("0.0##"));
    case Bound::LowerOfMAndRhi: return shortest(std::min(x.m.value, x.rhi));
    }
    return QString();
}

bool applies(const Reading &x, When when)
{
    switch (when) {
    case When::Always: return true;
    case When::MNotANumber: return x.m.entry == Entry::NotANumber;
    case When::M2NotANumber: return x.twoMaxima && x.m2.entry == Entry::NotANumber;
    case When::RNotANumber: return x.r.entry == Entry::NotANumber;
    }
    return false;
}

QString messageText(const Reading &x, const Message &msg)
{
    const QString range = boundText(x, msg.a) + u'-' + boundText(x, msg.b) + x.unit + QStringLiteral(").");
    switch (msg.text) {
    case Text::X1: return QStringLiteral("Rated current value is out of the valid rated current range (") + range;
    case Text::X2: return QStringLiteral("Maximum current value is out of the valid maximum current range (") + range;
    case Text::X3: return QStringLiteral("Maximum current value must be higher than rated current value.");
    case Text::X4M:
        return (x.twoMaxima ? QStringLiteral("Maximum current value (positive direction) is not valid (")
                            : QStringLiteral("Maximum current value is not valid ("))
               + range + kDecimalHint;
    case Text::X4M2:
        return QStringLiteral("Maximum current value (negative direction) is not valid (") + range + kDecimalHint;
    case Text::X5: return QStringLiteral("Rated current value is not valid (") + range + kDecimalHint;
    }
    return QString();
}

const SendRow &rowFor(const Reading &x)
{
    const bool maxima = x.maximaAccepted();
    const bool rated = x.r.entry == Entry::Accepted;
    for (const SendRow &row : sendTable()) {
        if (row.maximaAccepted == maxima && row.ratedAccepted == rated && row.condition(x))
            return row;
    }
    return sendTable().back();   // the conditions of each pair of states cover every case
}

QString percentText(qint32 driveValue) { return formatPattern(driveValue * kPercentPerUnit, QStringLiteral("0.0#")); }

} // namespace

void ParSetupFrmOpt::ShowCurrentLimitLabels()
{
    Handler guard(this);
    State &st = state();
    DriveState &s = drive();
    const bool twoMaxima = s.DriveModelText == QLatin1String("GWY1-8");

    {
        const QSignalBlocker blocker(CLimIMaxCmb);
        CLimIMaxCmb->setCurrentIndex(-1);
    }
    st.IRating = -1.0f;
    peerWindows().setDriveId(st.DriveModelName);
    SMCLARatingTLab->setText(QStringLiteral("Unknown Rating"));

    showCurrentLimitUnit(false);
    showPercentLimitCaptions(twoMaxima);

    ReadDriveValue(QStringLiteral("IM"), s.ParamIM);
    if (twoMaxima) {
        ReadDriveValue(QStringLiteral("IR"), s.ParamIR);
        CLimMaxC2Txt->setText(percentText(s.ParamIR));
    }
    ReadDriveValue(QStringLiteral("IN"), s.ParamIN);
    CLimMaxCTxt->setText(percentText(s.ParamIM));
    CLimRatdCTxt->setText(percentText(s.ParamIN));
    GICLMaxCTLab->setText(CLimMaxCTxt->text());
    GICLRatdCLab->setText(CLimRatdCTxt->text());

    if (twoMaxima) {
        peerWindows().setDriveLimitMaxCurrent(CLimMaxCTxt->text() + u'/' + CLimMaxC2Txt->text()
                                              + QStringLiteral(" %Imax"));
        GICLMaxCT2Lab->setText(CLimMaxC2Txt->text());
    } else {
        peerWindows().setDriveLimitMaxCurrent(CLimMaxCTxt->text() + QStringLiteral(" %Imax"));
    }
    peerWindows().setDriveLimitRatedCurrent(CLimRatdCTxt->text() + QStringLiteral(" %Imax"));
}

bool ParSetupFrmOpt::ApplyCurrentLimits()
{
    Handler guard(this);
    State &st = state();
    DriveState &s = drive();

    // The I²t mode goes whatever the limits give.
    SendDriveCommandHex(QStringLiteral("IP"), qint32(CLimI2TFusBtn->isChecked() ? 1 : 0));

    Reading x;
    x.twoMaxima = s.DriveModelText == QLatin1String("GWY1-8");
    // The drive's present limits as unsigned 16-bit values; the parameter image keeps its own.
    qint32 driveIM = quint16(s.ParamIM), driveIR = quint16(s.ParamIR), driveIN = quint16(s.ParamIN);
    ReadDriveValue(QStringLiteral("IM"), driveIM, 0xFFFF);
    if (x.twoMaxima)
        ReadDriveValue(QStringLiteral("IR"), driveIR, 0xFFFF);
    ReadDriveValue(QStringLiteral("IN"), driveIN, 0xFFFF);

    // The end, in every case: the drive's parameters count as changed.
    auto finish = [&](bool result) {
        s.ParametersModified = true;
        peerWindows().setEepromChecked(false);
        st.RangeComboBusy = false;
        return result;
    };
    // During a rating change a refused value puts the page back to an unknown rating, and
    // the check ends there: the page's values are then in percent, the bounds in amperes.
    auto ratingRefused = [&]() {
        if (!st.RangeComboBusy)
            return false;
        ShowCurrentLimitLabels();
        return true;
    };

    const bool amperes = st.IRating > 0;
    const float rating = st.IRating;
    const bool motorSelected = st.SMSelectedMotor >= 0;
    const MotorRecord &motor = st.CurrentMotorRecord;
    auto toUnit = [&](qint32 driveValue) {
        return amperes ? static_cast<float>(driveValue) * rating / 32767.0f
                       : static_cast<float>(driveValue * kPercentPerUnit);
    };
    auto toDrive = [&](float value) {
        return amperes ? toInt32HalfEven(double(value) * 32767.0 / double(rating))
                       : toInt32HalfEven(double(value) / kPercentPerUnit);
    };
    auto entered = [&](const QLineEdit *edit) {
        Field f;
        if (IsDecimalNumber(edit->text())) {
            f.entry = Entry::Rejected;
            f.value = static_cast<float>(leadingNumber(edit->text()));
        }
        return f;
    };

    if (amperes) {
        x.unit = QStringLiteral("A");
        const double share = (s.Family2Type12 || s.Family2Type3 || s.Family2Type8) ? 0.05 : 0.2;
        x.lo = static_cast<float>(double(roundHalfEven(double(rating) * share * 100.0)) / 100.0);
        x.hi = rating;
        x.rhi = rating * 0.5f;
        if (motorSelected) {
            x.rhi = std::min(x.rhi, motor.StallCurrent);
            x.hi = std::min(x.hi, motor.PeakCurrent);
        }
    } else {
        x.unit = QStringLiteral("%");
        x.lo = 20.0f;
        x.hi = 100.0f;
        x.rhi = 50.0f;
    }
    x.imd = toUnit(driveIM);
    x.ird = toUnit(driveIR);
    x.ind = toUnit(driveIN);

    // ---- the maxima ----
    const QString positive = x.twoMaxima ? QStringLiteral(" (positive direction)") : QString();
    auto checkMaximum = [&](Field &f, const QLineEdit *edit, const QString &direction, const QString &motorText,
                            const QString &rangeText, const QString &percentTextOfField) {
        f = entered(edit);
        if (f.entry == Entry::NotANumber)
            return !ratingRefused();
        if (amperes && motorSelected && f.value > motor.PeakCurrent) {
            refuse(QStringLiteral("Maximum current value") + direction + motorText + shortest(motor.PeakCurrent)
                   + QStringLiteral("A)."));
        } else if (amperes && (f.value < x.lo || f.value > x.hi)) {
            refuse(QStringLiteral("Maximum current value") + direction + rangeText + shortest(x.lo) + u'-'
                   + shortest(x.hi) + QStringLiteral("A)."));
        } else if (!amperes && (f.value < 20.0f || f.value > 100.0f)) {
            refuse(percentTextOfField);
        } else {
            f.entry = Entry::Accepted;
            f.driveValue = toDrive(f.value);
            return true;
        }
        return !ratingRefused();
    };
    const QString exceeds = QStringLiteral(" exceeds selected motor max. current (");
    const QString outOfRange = QStringLiteral(" is out of the valid maximum current range (");
    if (!checkMaximum(x.m, CLimMaxCTxt, positive, exceeds, outOfRange,
                      QStringLiteral("Maximum current is out of the valid maximum current range (20-100%).")))
        return finish(false);
    if (x.twoMaxima
        && !checkMaximum(x.m2, CLimMaxC2Txt, QStringLiteral(" (negative direction)"), exceeds, outOfRange,
                         QStringLiteral("Maximum current (negative direction) is out of the valid maximum current "
                                        "range (20-100%).")))
        return finish(false);

    // ---- the rated current ----
    x.r = entered(CLimRatdCTxt);
    if (x.r.entry == Entry::Rejected) {
        if (amperes && motorSelected && x.r.value > motor.StallCurrent) {
            refuse(QStringLiteral("Rated current value exceeds selected motor stall current (")
                   + shortest(motor.StallCurrent) + QStringLiteral("A)."));
        } else if (amperes && (x.r.value < x.lo || x.r.value > x.rhi)) {
            refuse(QStringLiteral("Rated current value is out of the valid rated current range (") + shortest(x.lo)
                   + u'-' + shortest(x.rhi) + QStringLiteral("A)."));
        } else if (!amperes && (x.r.value < 20.0f || x.r.value > 50.0f)) {
            refuse(QStringLiteral("Rated current is out of the valid rated current range (20-50%)."));
        } else {
            x.r.entry = Entry::Accepted;
            x.r.driveValue = toDrive(x.r.value);
        }
    }
    if (x.r.entry != Entry::Accepted && ratingRefused())
        return finish(false);

    // ---- analog current limit reversal ----
    if (s.Family2Type12 && x.m.entry == Entry::Accepted && x.r.entry == Entry::Accepted) {
        ReadDriveValue(QStringLiteral("HW"), s.ParamHW, 0xFFFFFFFF);
        if (CLimACLReversalChk->isChecked())
            s.ParamHW |= kCurrentLimitReversal;
        else
            s.ParamHW &= ~kCurrentLimitReversal;
        SendDriveCommandHex(QStringLiteral("HW"), s.ParamHW);
    }

    // ---- sending and cross-checks ----
    const SendRow &row = rowFor(x);
    for (Write w : row.writes) {
        if (w == Write::Rated) {
            SendDriveCommandHex(QStringLiteral("IN"), x.r.driveValue);
        } else {
            SendDriveCommandHex(QStringLiteral("IM"), x.m.driveValue);
            if (x.twoMaxima)
                SendDriveCommandHex(QStringLiteral("IR"), x.m2.driveValue);
        }
    }
    for (const Message &msg : row.messages) {
        if (applies(x, msg.when))
            refuse(messageText(x, msg));
    }
    if (!row.result && row.maximaAccepted && row.ratedAccepted)
        ratingRefused();
    return finish(row.result);
}

} // namespace quorra
