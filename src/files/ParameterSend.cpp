/*
 * Sends the parameter image to the drive as an ordered run of commands. SendParametersToDrive sets
 * the shared state up through SendScope, sends the common head, one middle part chosen by
 * positioner and family, and the tail, then runs feedback programming, the motor step and the
 * encoder procedure. A lost link or a running motor leaves the nested calls as an exception, while
 * a failed procedure is only noted in a flag. Both end up in ParamFileStatus. The values are read
 * from the image at the moment they are sent, so defaults have to be set before the list that uses
 * them.
 */
#include "files/ParameterSend.h"

#include "files/ParameterFile.h"
#include "files/ParameterFileLoad.h"
#include "link/ApplicationGroup.h"
#include "link/CommandLayer.h"
#include "link/DriveState.h"
#include "link/FaultTables.h"
#include "link/LinkUi.h"
#include "link/ProcedureRunner.h"
#include "motors/MotorCatalogue.h"
#include "motors/UserMotorFile.h"
#include "platform/Numbers.h"

#include <cstring>
#include "link/FirmwareVersions.h"

namespace quorra {

namespace {

const QString kFileAccessFailed = QStringLiteral("File access failed.");
const QString kFeedbackError = QStringLiteral("Feedback programmation error.");
const QString kEncoderError = QStringLiteral("Encoder programmation error.");

// ---- the link --------------------------------------------------------------------------

// Raised once the link is lost during a send to a connected drive: what follows would only be
// refused, and the send must not end as if it had worked.
struct LinkLost {};

// The send began with a drive connected (not offline).
bool sendingToDrive = false;

// A feedback or encoder programming procedure of this send failed, or could not start. The
// send goes on (the motor lookup and the other procedure still run), but it has not worked.
bool procedureFailed = false;

// Only notes a failure. SendParametersToDrive turns the note into kSendProcedureFailed at the end,
// unless a lost link or a running motor stopped the send first.
void runProgramming(const char *command, const QString &errorText)
{
    if (!RunDriveProcedure(QLatin1String(command), errorText, false, 10, 20, false))
        procedureFailed = true;
}

// Throws only within a send that began connected. An offline send, or SendApplicationGroup called
// on its own, has sendingToDrive false and passes through here without effect.
void stopIfLinkLost()
{
    if (sendingToDrive && !drive().DriveConnected)
        throw LinkLost{};
}

// ---- one value ---------------------------------------------------------------------------

// The value of the image cell in hexadecimal at the cell's width. The indexed names
// ("KZ1", "TM2", ...) carry their value after a comma.
void send(const char *mnemonic, qint16 value)
{
    SendDriveCommandHexIfStopped(QLatin1String(mnemonic), value);
    stopIfLinkLost();
}

void send(const char *mnemonic, qint32 value)
{
    // Three characters mark an indexed name, whose value goes out as text after a comma; shorter
    // names take the plain hexadecimal sender. The 16-bit overload has no such test, so an indexed
    // name needs a 32-bit cell to get its comma.
    if (std::strlen(mnemonic) == 3)
        SendDriveCommandIfStopped(QLatin1String(mnemonic), QLatin1Char(',') + hexDigits(value));
    else
        SendDriveCommandHexIfStopped(QLatin1String(mnemonic), value);
    stopIfLinkLost();
}

// The cell named after the mnemonic, read when the send is reached (defaults set earlier in
// the order are sent).
#define SEND(m) send(#m, drive().Param##m)

// Unlike send, the three choice helpers do not check the link themselves. A loss during one of
// them is noticed by the next value or by the check that follows each part of the send.
void choiceIP() { SendStatusChoiceCommand(8, QStringLiteral("IP"), QStringLiteral("1"), QStringLiteral("IP"), QStringLiteral("0")); }
void choiceIV() { SendStatusChoiceCommand(16, QStringLiteral("IV"), QStringLiteral("1"), QStringLiteral("IV"), QStringLiteral("0")); }
void choiceCC() { SendStatusChoiceCommand(256, QStringLiteral("CC"), QStringLiteral("1"), QStringLiteral("CC"), QStringLiteral("0")); }

// Decides three things in the send: the head leaves out its RC command, feedback programming runs
// after the tail, and the encoder procedure runs at the end.
bool newerGeneration(const DriveState &s) { return s.Family2Type12 || s.Family2Type3 || s.Family2Type8; }

// ---- the order -------------------------------------------------------------------------------

void sendHead()
{
    DriveState &s = drive();
    SEND(ME); SEND(NP); SEND(PM); SEND(CL); SEND(AF); SEND(FC);
    SEND(BP); SEND(KP); SEND(KI); SEND(FI); SEND(KE); SEND(KV);

    // The current limits: a rated current above the new maximum would be refused, so the
    // lower of the two goes first. The drive's present rating is read into a value of its
    // own: the image's "IN" is the file's.
    qint16 driveIN = s.ParamIN;
    ReadDriveValue(QStringLiteral("IN"), driveIN, 0xFFFF);
    if (s.DriveModelText != QLatin1String("GWY1-8")) {
        // With a drive rating of 500 and a file holding IM 400 and IN 300, 400 is below 500, so IN
        // goes down to 300 before IM follows. With IM 800 and IN 600, IM goes first and the new
        // rating then fits under it.
        if (s.ParamIM < driveIN) {
            SEND(IN); SEND(IM);
        } else {
            SEND(IM); SEND(IN);
        }
    } else if (s.ParamIM < driveIN || s.ParamIR < driveIN) {
        // This model has a second limit, IR. One of the two limits lying below the drive's present
        // rating is enough to send IN first; otherwise both limits go out before it.
        SEND(IN); SEND(IM); SEND(IR);
    } else {
        SEND(IM); SEND(IR); SEND(IN);
    }

    // The RC command after this line carries the RX cell, not the RC cell. Newer-generation drives
    // skip it, and their own lists further down send RC and RX each from its own cell.
    SEND(ID); SEND(TL); SEND(VL);
    if (!newerGeneration(s))
        send("RC", s.ParamRX);
    SEND(ZN); SEND(ZP); SEND(ZW);

    // The oscilloscope's three channels: (channel - 1) x 256 + signal code.
    const qint32 hc = s.ParamHC;
    // HC packs three codes of five bits, the first channel lowest. For example 0x0C41 holds 1, 2
    // and 3 and goes out as 0x001, 0x102 and 0x203.
    send("HS", qint16(hc & 0x1F));
    send("HS", qint16(((hc >> 5) & 0x1F) + 0x100));
    send("HS", qint16(((hc >> 10) & 0x1F) + 0x200));
}

void sendPositioner()
{
    DriveState &s = drive();
    // The defaults come before the application group because the group already sends some of the
    // cells they set, such as PX and TS.
    if (s.Family2Type8 && parameterLoadContext().FileOldType8)
        ApplyOldFileDefaults(OldFileDefaults::D8);
    // Outside family 2 this call also runs the stopped check and the encoder procedure, so those
    // happen before the list below goes out.
    SendApplicationGroup();
    if (s.ParamFA == 1) {
        SEND(DR); SEND(CH); SEND(FJ); SEND(BQ); SEND(KG); SEND(KA); SEND(KB); SEND(KC); SEND(KD);
        SEND(VT); SEND(RG); SEND(KR); SEND(RF); SEND(TI); SEND(EF); SEND(MD); SEND(RA); SEND(RR);
        choiceCC();
    } else if (s.Family2Type8) {
        // MX, further down this list, depends on the version word the drive itself reported before
        // the load, so the file's version has no say in it.
        SEND(VT); SEND(WA); SEND(TO); SEND(DR); SEND(RA); SEND(RR); SEND(CF); SEND(BW); SEND(RC);
        SEND(RX); SEND(MD); SEND(TM1); SEND(TM2); SEND(KG); SEND(KD); SEND(KR); SEND(FD); SEND(CH);
        SEND(CX); SEND(FX);
        if ((parameterLoadContext().DriveVEBeforeLoad & 0xFFFF) >= Firmware::kType8SinCosTracks)
            SEND(MX);
        SEND(RB); SEND(EF); SEND(BQ); SEND(TI); SEND(RG); SEND(RF);
        choiceCC();
    }
}

void sendFamily2()
{
    DriveState &s = drive();
    const ParameterLoadContext &c = parameterLoadContext();
    SEND(HW); SEND(IZ); SEND(KZ1); SEND(KZ2); SEND(KY1); SEND(KY2); SEND(IC); SEND(VT); SEND(WA);
    SEND(TO); SEND(DR);
    const bool type12Or3 = s.Family2Type12 || s.Family2Type3;
    // An older type 3 drive gets this short list and then leaves at the return below; the long
    // list is for the newer types 12 and 3 only.
    if (s.DriveTypeIs3 && !type12Or3) {
        SEND(KA); SEND(KB); SEND(SP); SEND(TS); SEND(TM1); SEND(TM2);
    }
    if (!type12Or3)
        return;
    // IF went out with the file's value in sendOtherFamily, and the D12 defaults do not touch it,
    // so it is cleared and sent again here. The defaults must be in the image before the list that
    // starts with RA.
    if (s.Family2Type12 && c.FileOldType12) {
        s.ParamIF = 0;
        SEND(IF);
        ApplyOldFileDefaults(OldFileDefaults::D12);
    }
    if (s.Family2Type3 && c.FileOldType3Other)
        ApplyOldFileDefaults(OldFileDefaults::D3);
    // D3R sets all that D3 sets and also RA and RR, so if both flags are on, the result is that of
    // D3R.
    if (s.Family2Type3 && c.FileOldType3)
        ApplyOldFileDefaults(OldFileDefaults::D3R);
    SEND(RA); SEND(RR); SEND(PX); SEND(PY); SEND(CF); SEND(BW); SEND(RC); SEND(RX); SEND(MD);
    SEND(TM1); SEND(TM2); SEND(KA); SEND(KB); SEND(KG); SEND(KD); SEND(KR); SEND(FD); SEND(CH);
    SEND(SP); SEND(TS); SEND(CX); SEND(FX);
    // The mask drops the lowest four bits of the version word before the comparison, so 0x1234
    // counts as 0x1230.
    if ((c.DriveVEBeforeLoad & 0xFFF0) >= Firmware::kSinCosTracks)
        SEND(MX);
    SEND(RB); SEND(EF); SEND(BQ); SEND(TI); SEND(RG);
    if ((s.ParamVE & 0xFFF0) >= Firmware::kRfWord)
        SEND(RF);
    choiceCC();
}

void sendOtherFamily()
{
    DriveState &s = drive();
    SEND(ET); SEND(BM); SEND(IT); SEND(VI); SEND(TR); SEND(KF); SEND(VF); SEND(IF); SEND(VB);
    SEND(KM); SEND(FR);
    // RA and RR are held back for the newer types 12 and 3 because sendFamily2 sends them once the
    // old-file defaults are in the image. Sent here, they would carry the file's values first.
    if (!(s.Family2Type3Old || s.Family2Type12 || s.Family2Type3)) {
        SEND(RA); SEND(RR);
    }
    SEND(KC);
    choiceIP();
    // A family other than 1 or 2 gets only the common commands above.
    if (s.ParamFA == 2) {
        sendFamily2();
    } else if (s.ParamFA == 1) {
        SEND(IC); SEND(DR); SEND(CH); SEND(FJ); SEND(BQ); SEND(KG); SEND(KA); SEND(KB); SEND(KD);
        SEND(VT); SEND(RG); SEND(GP); SEND(GI); SEND(GD); SEND(GC); SEND(KS); SEND(KR); SEND(RF);
        SEND(TM); SEND(TB); SEND(TI); SEND(TS);
        choiceCC();
        if (s.DriveTypeIs3)
            SEND(SP);
    }
}

void sendFamily0()
{
    DriveState &s = drive();
    const qint32 fw = s.FirmwareVersion;
    choiceCC();
    // The tests inside this block add to the outer one: KF and VF need their own firmware level,
    // this one, and a type code other than 2.
    if (fw >= Firmware::kFirmwareDriveSettingWords) {
        SEND(ET); SEND(BM); SEND(IT); SEND(VI);
        if (s.DriveTypeCode != 2) {
            SEND(TR);
            if (fw >= Firmware::kFirmwareScalingFactorWord)
                SEND(KF);
            if (fw >= Firmware::kFirmwareFeedForwardWord)
                SEND(VF);
        }
        SEND(IF); SEND(VB);
    }
    if (fw >= Firmware::kFirmwareKmWord)
        SEND(KM);
    if (fw >= Firmware::kFirmwarePulseInterpolationWord)
        SEND(IC);
    if (Firmware::antiresonanceFilter(fw))
        SEND(FR);
    if (fw >= Firmware::kFirmwareScalingFactorWord)
        choiceIP();
    // Type code 2 was left out of TR, KF and VF above and gets its parameter group here instead.
    if (s.DriveTypeCode == 2)
        SendParameterGroupToDrive();
    if (s.DriveTypeIs3) {
        SEND(SP); SEND(TS);
    }
}

void sendTail()
{
    const DriveState &s = drive();
    // For a positioner this repeats the IV choice that SendApplicationGroup has already sent.
    choiceIV();
    SendStatusBitCommand(4096, QStringLiteral("MU"));
    SendStatusBitCommand(1024, QStringLiteral("MV"));
    SendStatusBitCommand(8192, QStringLiteral("MW"));
    // MI is sent to positioners and to the newer types 12 and 3; a type 8 drive gets it only as a
    // positioner.
    if (s.DriveIsPositioner || s.Family2Type12 || s.Family2Type3)
        SendStatusBitCommand(2048, QStringLiteral("MI"));
}

void programFeedback()
{
    DriveState &s = drive();
    // A failed procedure does not return early: the fault tables, the windows and the layout below
    // are brought up to date all the same.
    runProgramming("WF", kFeedbackError);
    // Sets the busy pointer again for the steps that remain; SendScope clears it at the end of the
    // send.
    linkUi().setActiveWindowBusyPointer(true);
    BuildFaultTables();
    linkUi().SetMesErr(true);
    ParameterFileUi &ui = parameterFileUi();
    ui.unloadDriveWindows(s.DriveIsPositioner);
    ui.layOutStatusWindow(statusWindowLayoutFor(s));
}

// ---- the motor -----------------------------------------------------------------------------

// The user motor as the program's motor record: field by field, the texts included.
MotorRecord asMotorRecord(const UserMotorRecord &u)
{
    // A field missing from this list keeps its default in the result, so a new motor field has to
    // be added here too.
    MotorRecord m;
    m.MaxSpeed = u.MaxSpeed;
    m.PolePairs = u.PolePairs;
    m.SensorCode = u.SensorCode;
    m.KZ1Factor = u.KZ1Factor;
    m.Inertia = u.Inertia;
    m.Reserved1 = u.Reserved1;
    m.ZeroMarkPitch = u.ZeroMarkPitch;
    m.StallCurrent = u.StallCurrent;
    m.Inductance = u.Inductance;
    m.Maker = u.Maker;
    m.KZ2Factor = u.KZ2Factor;
    m.PhaseOrder = u.PhaseOrder;
    m.ThermalSensor = u.ThermalSensor;
    m.VoltageClass = u.VoltageClass;
    m.HESOffset = u.HESOffset;
    m.TorqueConstant = u.TorqueConstant;
    m.Identifier = u.Identifier;
    m.KY1Factor = u.KY1Factor;
    m.Reserved2 = u.Reserved2;
    m.SensorOffset = u.SensorOffset;
    m.Resolution = u.Resolution;
    m.PeakCurrent = u.PeakCurrent;
    m.Model = u.Model;
    m.RatedSpeed = u.RatedSpeed;
    m.KY2Factor = u.KY2Factor;
    return m;
}

// A record that the file cannot give: not there, unreadable or with a bad header. A record
// beyond the end of the file is an empty record, which matches no motor.
bool unreadable(MotorFileStatus status)
{
    return status != MotorFileStatus::Ok && status != MotorFileStatus::Truncated;
}

// The flags found and failed are never both set. The record is meaningful only with found, while
// index is the match, the entry that could not be read, or the position where the search ended.
struct MotorSearch {
    bool found = false;
    bool failed = false;
    int index = 0;
    MotorRecord record;
};

// Walks the catalogue part of the list and then the user part, and stops at the first match, so a
// catalogue motor wins over a user motor with the same identifier. An unreadable record ends the
// search at once.
MotorSearch searchMotorList(qint32 identifier)
{
    ParameterFileUi &ui = parameterFileUi();
    MotorSearch r;
    const int count = ui.motorListCount();
    const int catalogueLength = ui.motorListCatalogueLength();
    int i = 0;
    // Both bounds are needed: the catalogue length alone could run past the end of a shorter list.
    for (; i < catalogueLength && i < count; ++i) {
        MotorRecord m;
        const MotorFileStatus status = readCatalogueMotor(ui.motorListItemData(i), &m);
        if (unreadable(status)) {
            r.failed = true;
            r.index = i;
            return r;
        }
        // A zero identifier marks a record that names no motor. The user loop needs no such test
        // because sendMotor does not start a search for zero.
        if (status == MotorFileStatus::Ok && m.Identifier != 0 && m.Identifier == identifier) {
            r.found = true;
            r.index = i;
            r.record = m;
            return r;
        }
    }
    i = catalogueLength;
    for (; i < count; ++i) {
        UserMotorRecord u;
        const MotorFileStatus status = readUserMotor(ui.motorListItemData(i), &u);
        if (unreadable(status)) {
            r.failed = true;
            r.index = i;
            return r;
        }
        if (status == MotorFileStatus::Ok && u.Identifier == identifier) {
            r.found = true;
            r.index = i;
            r.record = asMotorRecord(u);
            return r;
        }
    }
    r.index = i;
    return r;
}

void resetMotor()
{
    // MotorReset comes first because the ID command reads its cell afterwards and so sends
    // whatever the reset left there.
    parameterFileUi().MotorReset(true);
    SEND(ID);
}

void sendMotor()
{
    DriveState &s = drive();
    ParameterFileUi &ui = parameterFileUi();
    // The low 14 bits name the motor; the bits above them are kept aside and put back before ID is
    // sent. For example 0x8123 searches for 0x0123.
    const qint32 identifier = s.ParamID & 0x3FFF;
    if (identifier == 0) {
        resetMotor();
        return;
    }
    const MotorSearch search = searchMotorList(identifier);
    // A failed search never has found set, so after the box control goes on into the reset below.
    // The status set here is kept while the later steps run.
    if (search.failed) {
        // A motor file that cannot be read: the send goes on without adopting a motor.
        s.RaiseErrorIfRunning = false;
        s.ParamFileStatus = 5;
        linkUi().setActiveWindowBusyPointer(false);
        ShowErrorBox(kFileAccessFailed, kFileAccessErrorNumber);
    }
    if (!search.found) {
        resetMotor();
        return;
    }
    // A refused motor leaves the setup window's motor as it was and sends no second ID; the one
    // from the head stands. The status is not changed by the refusal.
    if (!ui.CheckMotorAmplifierLimits(search.record))
        return;
    ui.adoptMotor(search.index, search.record);
    // Joins the upper bits of the old word with the motor's identifier: 0x8123 keeps 0x8000 and
    // takes 0x0123. The mask is applied to unsigned values so that the sign bit is treated like
    // the others.
    s.ParamID = qint32((quint32(s.ParamID) & 0xFFFFC000u) | quint32(search.record.Identifier));
    SEND(ID);
    s.ParametersModified = true;
    ui.setEepromChecked(false);
}

// Puts the flag and the pointer back however the send ends.
class SendScope {
public:
    SendScope()
    {
        linkUi().setActiveWindowBusyPointer(true);
        drive().ParamFileStatus = 0;
        drive().RaiseErrorIfRunning = true;
        // Taken once at the start, so that a connection that drops later can be told from a send
        // that was offline from the beginning.
        sendingToDrive = drive().DriveConnected && !drive().OfflineMode;
        procedureFailed = false;
    }
    ~SendScope()
    {
        // ParamFileStatus is left alone here, so the result can still be read there after the send
        // has returned.
        sendingToDrive = false;
        drive().RaiseErrorIfRunning = false;
        linkUi().setActiveWindowBusyPointer(false);
    }
};

} // namespace

quint8 SendParametersToDrive()
{
    DriveState &s = drive();
    // Lives outside the try block, so the flags still hold while the handlers and the final status
    // test run.
    SendScope scope;
    bool stopped = false;
    try {
        sendHead();
        // The positioner test comes first: a positioner of any family takes its own path and never
        // reaches the family branches.
        if (s.DriveIsPositioner)
            sendPositioner();
        else if (s.ParamFA != 0)
            sendOtherFamily();
        else
            sendFamily0();
        stopIfLinkLost();
        sendTail();
        stopIfLinkLost();
        if (newerGeneration(s))
            programFeedback();
        stopIfLinkLost();
        // The motor step follows feedback programming, which unloads the setup window; using the
        // motor list loads that window again.
        sendMotor();
        stopIfLinkLost();
        // A family 1 positioner has had this procedure inside SendApplicationGroup already.
        if (s.ParamFA == 0 || newerGeneration(s))
            runProgramming("FE", kEncoderError);
        stopIfLinkLost();
    } catch (const LinkLost &) {
        // The command layer has said so and ended the connection; the drive holds part of
        // the file's parameters.
        s.ParamFileStatus = 5;
        stopped = true;
    } catch (const DriveRunningError &) {
        // The stopped check has said so once; nothing more is sent.
        s.ParamFileStatus = 5;
        stopped = true;
    } catch (...) {
        s.ParamFileStatus = 5;
        ShowErrorBox(kFileAccessFailed);
    }
    // A drive whose feedback or encoder output was not programmed holds the file's values
    // but does not work with them: the send has failed, after its procedure's own message.
    if (procedureFailed && !stopped)
        s.ParamFileStatus = kSendProcedureFailed;
    return s.ParamFileStatus;
}

void SendApplicationGroup()
{
    DriveState &s = drive();
    SEND(SP); SEND(UN); SEND(DY); SEND(CF); SEND(TP); SEND(CE); SEND(CS); SEND(IS); SEND(OP);
    SEND(OT); SEND(DS); SEND(DD); SEND(DA); SEND(JS); SEND(JA); SEND(JD); SEND(BO); SEND(BF);
    SEND(PH); SEND(PL); SEND(FP); SEND(FM); SEND(IT); SEND(KS); SEND(GP); SEND(GI); SEND(GD);
    SEND(VI); SEND(PX); SEND(TS); SEND(TM); SEND(TB); SEND(ET); SEND(BM); SEND(TR); SEND(KF);
    SEND(VF); SEND(IF); SEND(VB); SEND(KM); SEND(FR);
    choiceIP();
    choiceIV();
    if (s.VersionVariant5 || s.VersionVariant7) {
        SEND(AX); SEND(FS); SEND(PY);
    }
    if (s.FirmwareVersion >= Firmware::kFirmwareSequencePulseWords) {
        SEND(SE); SEND(PI); SEND(P1); SEND(P2);
    }
    // Family 2 ends here, before the stopped check and the encoder procedure, which only the other
    // families run from this group.
    if (s.ParamFA == 2) {
        SEND(HW); SEND(KA); SEND(KB); SEND(KC);
        SEND(KZ1); SEND(KZ2); SEND(KY1); SEND(KY2);
        return;
    }
    SEND(IC); SEND(GC);
    // Throws directly, whatever RaiseErrorIfRunning says, so that the procedure below is not
    // started while the motor runs.
    if (DriveMustBeStopped(true))
        throw DriveRunningError();
    runProgramming("FE", kEncoderError);
}

#undef SEND

void ApplyOldFileDefaults(OldFileDefaults set)
{
    // Changes the image only; the caller sends the cells afterwards. Cells that a set leaves out
    // keep the file's values, which is why the tests below differ from set to set.
    DriveState &s = drive();
    const bool d8 = set == OldFileDefaults::D8;
    const bool d12 = set == OldFileDefaults::D12;
    const bool d3r = set == OldFileDefaults::D3R;
    s.ParamPX = 0;
    s.ParamPY = 0;
    // D8 keeps the file's CF, which the application group sends.
    if (!d8)
        s.ParamCF = 0;
    s.ParamBW = 8;
    s.ParamRC = 1024;
    s.ParamRX = 2048;
    s.ParamMD = 0;
    if (d8 || d12) {
        s.ParamTM1 = 30037;
        s.ParamTM2 = 30037;
    }
    if (d12) {
        s.ParamKA = 0;
        s.ParamKB = 0;
    }
    s.ParamKG = 1;
    s.ParamKD = 0;
    s.ParamFD = 0;
    s.ParamCH = 0;
    s.ParamKR = 8192;
    if (d12)
        s.ParamSP = 4096;
    if (d8 || d12)
        s.ParamTS = 0;
    s.ParamCX = 0;
    s.ParamFX = 0;
    s.ParamRB = 4096;
    s.ParamEF = 0;
    s.ParamBQ = 0;
    s.ParamRG = 0;
    s.ParamTI = 1;
    if (!d8)
        s.ParamRF = 0;
    // D3 is the set to use when the file's own RA and RR are to be kept; D12 keeps them as well.
    if (d8 || d3r) {
        s.ParamRA = 256;
        s.ParamRR = 0;
    }
    if (d8) {
        s.ParamWA = 0;
        s.ParamDR = 0;
        s.ParamVT = 13653;
    }
}

StatusWindowLayout statusWindowLayoutFor(const DriveState &s)
{
    StatusWindowLayout l;
    // When none of the three type flags is set, this is the only thing decided, and every position
    // and height stays unset.
    l.phasingShown = s.ParamFB != 0;
    // Each type has one set of values with feedback and one without. The values are twips, so a
    // height of 3000 is 200 pixels.
    if (s.ParamFB != 0) {
        if (s.Family2Type3) {
            l.InOutHeight = 3000;
            l.ControlFrmHeight = 2600;
            l.AdressLabTop = 3400;
            l.AdressValLabTop = 3400;
            l.UOutputTop = 1230;
        } else if (s.Family2Type12) {
            l.ControlFrmHeight = 2645;
        } else if (s.Family2Type8) {
            l.ControlFrmHeight = 1900;
            l.CtrlPhasingLabTop = 1605;
            l.CtrlPhasingShpTop = 1630;
            l.ServoBrakeFrmTop = 2900;
        }
    } else {
        if (s.Family2Type12) {
            l.InOutHeight = 3825;
            l.ControlFrmHeight = 2370;
        } else if (s.Family2Type3) {
            l.InOutHeight = 2800;
            l.ControlFrmHeight = 2320;
            l.AdressLabTop = 3200;
            l.AdressValLabTop = 3150;
            l.UOutputTop = 960;
        } else if (s.Family2Type8) {
            l.ControlFrmHeight = 1725;
            l.CtrlPhasingLabTop = 2310;
            l.CtrlPhasingShpTop = 2310;
            l.ServoBrakeFrmTop = 2700;
        }
    }
    return l;
}

} // namespace quorra
