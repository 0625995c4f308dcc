// The drive range of the current limit page for drives of families 0 and 1, which do not
// report their rating: the user chooses the rated voltage and then the maximum current.
#include "setup/ParSetupFrmOpt.h"

#include "link/CommandLayer.h"
#include "link/DriveState.h"
#include "platform/Numbers.h"
#include "setup/SetupUi.h"

#include <QSignalBlocker>

namespace quorra {

namespace {

// Lets the user tell a drive of family 0 or 1 its rating, and shows its current limits in amperes
// once that is known, in percent before. Choosing a voltage fills the current list from the
// matching table and drops the earlier rating; choosing a current then sets IRating, from which
// the unit of the display follows. URating, IRating and the two list indexes outlive the handlers,
// so a later load can bring the choice back. Both handlers do nothing for family 2.
struct RangeRow {
    const char *entry;
    float amps;
    const char *label;   // the rating text of the current-loop frame
};

// Entry 0 of each current list is "Reset".
const RangeRow k230V[] = {
    {"4", 4.0f, "230 V - 4 A"},     {"8", 8.0f, "230 V - 2.7 A"},   {"12", 12.0f, "230 V - 5.1 A"},
    {"17", 17.0f, "230 V - 7.2 A"}, {"30", 30.0f, "230 V - 30 A"},  {"30r", 30.0f, "230 V - 30 A"},
    {"45", 45.0f, "230 V - 45 A"},  {"45r", 45.0f, "230 V - 45 A"}, {"60", 60.0f, "230 V - 60 A"},
    {"60r", 60.0f, "230 V - 60 A"}, {"70", 70.0f, "230 V - 70 A"},  {"100", 100.0f, "230 V - 100 A"},
};
const RangeRow k400V[] = {
    {"15", 15.0f, "400 V - 15 A"}, {"30", 30.0f, "400 V - 30 A"},   {"45", 45.0f, "400 V - 45 A"},
    {"60", 60.0f, "400 V - 60 A"}, {"100", 100.0f, "400 V - 100 A"},
};

// The drive's full scale is 32767, so a limit word of 16384 shows as 50.0.
const double kPercentPerUnit = 0.0030518509476;   // 100 / 32767

} // namespace

// Changes the captions only; the numbers beside them are rewritten by the callers. The page and
// its summary are switched together so that they name the same unit.
void ParSetupFrmOpt::showCurrentLimitUnit(bool amperes)
{
    if (amperes) {
        CLimMaxCLab->setText(QStringLiteral("       Maximum current (A)"));
        CLimRatdCLab->setText(QStringLiteral("       Rated current (A)"));
        GICLMaxCLab->setText(QStringLiteral("        Maximum current (A) :"));
        GICLRatdLab->setText(QStringLiteral("        Rated current (A) :"));
    } else {
        showPercentLimitCaptions(false);
        GICLMaxCLab->setText(QStringLiteral("Maximum current (%IMax) :"));
        GICLRatdLab->setText(QStringLiteral("Rated current (%IMax) :"));
    }
}

// Also used for a family 2 drive whose rating is not known, the one case where twoMaxima can be
// true.
void ParSetupFrmOpt::showPercentLimitCaptions(bool twoMaxima)
{
    if (twoMaxima) {
        CLimMaxCLab->setText(QStringLiteral("Maximum current (% IMax) Rotation in positive direction"));
        CLimMaxC2Lab->setText(QStringLiteral("Maximum current (% IMax) Rotation in negative direction"));
    } else {
        CLimMaxCLab->setText(QStringLiteral("Maximum current (% IMax)"));
    }
    CLimRatdCLab->setText(QStringLiteral("Rated current (% IMax)"));
}

void ParSetupFrmOpt::CLimURatdCmb_Click()
{
    Handler guard(this);
    State &st = state();
    DriveState &s = drive();
    if (s.ParamFA == 2)
        return;

    // Holds back the signals of the current list for the whole method, since clearing and
    // refilling it is not a choice by the user.
    const QSignalBlocker blocker(CLimIMaxCmb);
    CLimIMaxCmb->clear();
    const int index = CLimURatdCmb->currentIndex();
    auto fill = [this](const RangeRow *rows, int n) {
        CLimIMaxCmb->addItem(QStringLiteral("Reset"));
        for (int i = 0; i < n; ++i)
            CLimIMaxCmb->addItem(QLatin1String(rows[i].entry));
        // A combo box selects the first item added to it when it was empty. That would be "Reset",
        // so the selection is taken away again.
        CLimIMaxCmb->setCurrentIndex(-1);
    };
    if (index == 0) {
        // "Reset" is an action, not a voltage: the list goes back to no selection, and its signals
        // are blocked so that this does not start the handler again.
        const QSignalBlocker self(CLimURatdCmb);
        CLimURatdCmb->setCurrentIndex(-1);
        drive().URating = -1;
    } else if (index == 1) {
        fill(k230V, int(std::size(k230V)));
        drive().URating = 1;
    } else if (index == 2) {
        fill(k400V, int(std::size(k400V)));
        drive().URating = 2;
    }
    // A current chosen for the old voltage no longer counts, so the rating is unknown and the
    // values below are shown in percent.
    st.IRating = -1.0f;
    // Kept for layoutPhaseLeadFamilies, which selects the same entry again after a reload.
    st.ULIndex = qint16(CLimURatdCmb->currentIndex());

    peerWindows().setDriveId(st.DriveModelName);
    SMCLARatingTLab->setText(QStringLiteral("Unknown Rating"));
    showCurrentLimitUnit(false);

    ReadDriveValue(QStringLiteral("IM"), s.ParamIM);
    ReadDriveValue(QStringLiteral("IN"), s.ParamIN);
    CLimMaxCTxt->setText(formatPattern(s.ParamIM * kPercentPerUnit, QStringLiteral("0.0#")));
    CLimRatdCTxt->setText(formatPattern(s.ParamIN * kPercentPerUnit, QStringLiteral("0.0#")));
    GICLMaxCTLab->setText(CLimMaxCTxt->text());
    GICLRatdCLab->setText(CLimRatdCTxt->text());
    peerWindows().setDriveLimitMaxCurrent(CLimMaxCTxt->text() + QStringLiteral(" %Imax"));
    peerWindows().setDriveLimitRatedCurrent(CLimRatdCTxt->text() + QStringLiteral(" %Imax"));
}

void ParSetupFrmOpt::CLimIMaxCmb_Click()
{
    Handler guard(this);
    State &st = state();
    DriveState &s = drive();
    if (s.ParamFA == 2 || st.RangeComboBusy)
        return;

    // Makes a nested call return at once. It must be cleared on every way out after this line, or
    // the list stops reacting.
    st.RangeComboBusy = true;
    if (!(st.IRating > 0))
        showCurrentLimitUnit(true);

    const int index = CLimIMaxCmb->currentIndex();
    const RangeRow *table = drive().URating == 1 ? k230V : (drive().URating == 2 ? k400V : nullptr);
    const int rows = drive().URating == 1 ? int(std::size(k230V)) : int(std::size(k400V));
    // The table pointer is null until a voltage is chosen, and both branches test it before they
    // use it.
    if (table && index == 0) {
        st.IRating = -1.0f;
        const QSignalBlocker self(CLimIMaxCmb);
        CLimIMaxCmb->setCurrentIndex(-1);
        peerWindows().setDriveId(st.DriveModelName);
        SMCLARatingTLab->setText(QStringLiteral("Unknown Rating"));
        showCurrentLimitUnit(false);
    } else if (table && index >= 1 && index <= rows) {
        // Entry 0 is "Reset", so the rows are shifted by one: entry 2 of the 400 V list is
        // k400V[1], 30 A.
        const RangeRow &r = table[index - 1];
        st.IRating = r.amps;
        const QString voltage = drive().URating == 1 ? QStringLiteral("230") : QStringLiteral("400");
        peerWindows().setDriveId(st.DriveModelName + u'-' + voltage + u'/' + QLatin1String(r.entry));
        SMCLARatingTLab->setText(QLatin1String(r.label));
    }

    // Read anew, as the same words are now converted with another rating.
    ReadDriveValue(QStringLiteral("IM"), s.ParamIM);
    ReadDriveValue(QStringLiteral("IN"), s.ParamIN);
    QString unit;
    if (st.IRating > 0) {
        const float rating = st.IRating;
        // The rating is the full scale: with 30 A a word of 16384 shows as 15.0.
        CLimMaxCTxt->setText(formatPattern(static_cast<float>(s.ParamIM) * rating / 32767.0f, QStringLiteral("0.0#")));
        CLimRatdCTxt->setText(formatPattern(static_cast<float>(s.ParamIN) * rating / 32767.0f, QStringLiteral("0.0#")));
        unit = QStringLiteral(" A");
    } else {
        CLimMaxCTxt->setText(formatPattern(s.ParamIM * kPercentPerUnit, QStringLiteral("0.0#")));
        CLimRatdCTxt->setText(formatPattern(s.ParamIN * kPercentPerUnit, QStringLiteral("0.0#")));
        unit = QStringLiteral(" %Imax");
    }
    peerWindows().setDriveLimitMaxCurrent(CLimMaxCTxt->text() + unit);
    peerWindows().setDriveLimitRatedCurrent(CLimRatdCTxt->text() + unit);
    GICLMaxCTLab->setText(CLimMaxCTxt->text());
    GICLRatdCLab->setText(CLimRatdCTxt->text());

    // Called when the fields already hold numbers in the new unit, and while RangeComboBusy is
    // still set.
    ApplyCurrentLimits();
    st.RangeComboBusy = false;
    st.ILIndex = qint16(CLimIMaxCmb->currentIndex());
}

} // namespace quorra
