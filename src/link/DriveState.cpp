/*
 * Holds the one process-wide DriveState object and hands it out by reference, so a value stored by
 * one part of the program is at once visible to the others. A table ties drive mnemonics to the
 * addresses of their image cells, which lets code reach a parameter by its text name. Of the two
 * resets, one returns the whole object and the fault tables to their start values; the other loads
 * assumed parameter values, clears the identity and stops polling, but leaves the connection flags
 * and the port alone. Both write in place, so references and cell pointers stay valid.
 */
#include "link/DriveState.h"

#include "link/FaultTables.h"
#include "link/LinkUi.h"

namespace quorra {

namespace {
DriveState state;
} // namespace

DriveState &drive() { return state; }

// Builds a new list on each call from the addresses of this object's members. The type of a member
// picks the variant alternative, so changing a field between qint16 and qint32 changes the width
// that users of the list see. The list must not outlive the object it was taken from.
QList<MnemonicCell> DriveState::cells()
{
    DriveState &s = *this;
    return {
        {"FA", &s.ParamFA},
        {"VE", &s.ParamVE},
        {"HW", &s.ParamHW},
        {"SN", &s.ParamSN},
        {"PO", &s.ParamPO},
        {"VH", &s.ParamVH},
        {"ID", &s.ParamID},
        {"SS", &s.ParamSS},
        {"MS", &s.ParamMS},
        {"LO", &s.ParamLO},
        {"LI", &s.ParamLI},
        {"IO", &s.ParamIO},
        {"MN", &s.ParamMN},
        {"CK", &s.ParamCK},
        {"NM", &s.ParamNM},
        {"SX", &s.ParamSX},
        {"DM", &s.ParamDM},
        {"DO", &s.ParamDO},
        {"VM", &s.ParamVM},
        {"AD", &s.ParamAD},
        {"DC", &s.ParamDC},
        {"CA", &s.ParamCA},
        {"FB", &s.ParamFB},
        {"MT", &s.ParamMT},
        {"RL", &s.ParamRL},
        {"PZ", &s.ParamPZ},
        {"NR", &s.ParamNR},
        {"NP", &s.ParamNP},
        {"PM", &s.ParamPM},
        {"CL", &s.ParamCL},
        {"AF", &s.ParamAF},
        {"CH", &s.ParamCH},
        {"CX", &s.ParamCX},
        {"FX", &s.ParamFX},
        {"MX", &s.ParamMX},
        {"RB", &s.ParamRB},
        {"RX", &s.ParamRX},
        {"RC", &s.ParamRC},
        {"ZN", &s.ParamZN},
        {"ZP", &s.ParamZP},
        {"ZW", &s.ParamZW},
        {"IC", &s.ParamIC},
        {"IF", &s.ParamIF},
        {"TM1", &s.ParamTM1},
        {"TM2", &s.ParamTM2},
        {"ME", &s.ParamME},
        {"KM", &s.ParamKM},
        {"TR", &s.ParamTR},
        {"VB", &s.ParamVB},
        {"VF", &s.ParamVF},
        {"IM", &s.ParamIM},
        {"IR", &s.ParamIR},
        {"IN", &s.ParamIN},
        {"VL", &s.ParamVL},
        {"TL", &s.ParamTL},
        {"VT", &s.ParamVT},
        {"IZ", &s.ParamIZ},
        {"KZ1", &s.ParamKZ1},
        {"KZ2", &s.ParamKZ2},
        {"KY1", &s.ParamKY1},
        {"KY2", &s.ParamKY2},
        {"KP", &s.ParamKP},
        {"KI", &s.ParamKI},
        {"KE", &s.ParamKE},
        {"KV", &s.ParamKV},
        {"KG", &s.ParamKG},
        {"KD", &s.ParamKD},
        {"KA", &s.ParamKA},
        {"KB", &s.ParamKB},
        {"KC", &s.ParamKC},
        {"FI", &s.ParamFI},
        {"FC", &s.ParamFC},
        {"FD", &s.ParamFD},
        {"FR", &s.ParamFR},
        {"BP", &s.ParamBP},
        {"BW", &s.ParamBW},
        {"MD", &s.ParamMD},
        {"DR", &s.ParamDR},
        {"RR", &s.ParamRR},
        {"RA", &s.ParamRA},
        {"FJ", &s.ParamFJ},
        {"BQ", &s.ParamBQ},
        {"RG", &s.ParamRG},
        {"GC", &s.ParamGC},
        {"UV", &s.ParamUV},
        {"WA", &s.ParamWA},
        {"TO", &s.ParamTO},
        {"GP", &s.ParamGP},
        {"GI", &s.ParamGI},
        {"GD", &s.ParamGD},
        {"KS", &s.ParamKS},
        {"KR", &s.ParamKR},
        {"RF", &s.ParamRF},
        {"KF", &s.ParamKF},
        {"ET", &s.ParamET},
        {"EF", &s.ParamEF},
        {"BM", &s.ParamBM},
        {"IT", &s.ParamIT},
        {"TI", &s.ParamTI},
        {"TB", &s.ParamTB},
        {"TS", &s.ParamTS},
        {"TM", &s.ParamTM},
        {"VI", &s.ParamVI},
        {"PX", &s.ParamPX},
        {"PY", &s.ParamPY},
        {"FL", &s.ParamFL},
        {"FT", &s.ParamFT},
        {"UN", &s.ParamUN},
        {"DY", &s.ParamDY},
        {"SP", &s.ParamSP},
        {"CF", &s.ParamCF},
        {"TP", &s.ParamTP},
        {"CE", &s.ParamCE},
        {"CS", &s.ParamCS},
        {"IS", &s.ParamIS},
        {"OP", &s.ParamOP},
        {"OT", &s.ParamOT},
        {"DS", &s.ParamDS},
        {"DD", &s.ParamDD},
        {"DA", &s.ParamDA},
        {"JS", &s.ParamJS},
        {"JA", &s.ParamJA},
        {"JD", &s.ParamJD},
        {"BO", &s.ParamBO},
        {"BF", &s.ParamBF},
        {"PH", &s.ParamPH},
        {"PL", &s.ParamPL},
        {"FP", &s.ParamFP},
        {"FM", &s.ParamFM},
        {"AX", &s.ParamAX},
        {"SE", &s.ParamSE},
        {"PI", &s.ParamPI},
        {"P1", &s.ParamP1},
        {"P2", &s.ParamP2},
        {"FS", &s.ParamFS},
        {"HC", &s.ParamHC},
        {"HT", &s.ParamHT},
        {"HL", &s.ParamHL},
        {"HE", &s.ParamHE},
        {"SV", &s.ParamSV},
    };
}

// Stops at the first exact match, case included: "KZ1" is found, "KZ" and "kz1" are not. Pass
// nullptr as out to ask only whether the mnemonic exists. Without a match, *out keeps its old
// value.
bool DriveState::findCell(const QString &mnemonic, CellPtr *out)
{
    for (const MnemonicCell &c : cells()) {
        if (mnemonic == QLatin1String(c.mnemonic)) {
            if (out)
                *out = c.cell;
            return true;
        }
    }
    return false;
}

// Assigns a default-built object over the old one, so Port becomes nullptr too; the port object is
// not deleted, as the state does not own it. The fault tables live outside DriveState and have to
// be emptied separately.
void ResetProgramState()
{
    state = DriveState();
    faultTables() = {};
}

// Sets chosen fields only: FA, the connection flags, the port and the application-group copies
// keep what they hold. Many values differ from the zeros of a default-built DriveState.
void ResetDriveState()
{
    DriveState &s = state;
    s.ParamSN = -1;
    s.SpeedScale = 1.0;
    linkUi().setPollTimerEnabled(false);

    s.ParamVE = 0;
    s.ParamHW = 0;
    s.ParamID = 0;
    s.ParamSS = 1096;
    s.ParamCA = 0;
    // FB and MT at 0 make a family-2 fault table name the resolver: the encoder texts need FB
    // other than 0, the SinCos text needs MT equal to 1.
    s.ParamFB = 0;
    s.ParamMT = 0;
    s.ParamNP = 4;
    s.ParamPM = -21846;
    s.ParamCL = 0;
    s.ParamAF = 0;
    s.ParamCX = 0;
    s.ParamFX = 0;
    s.ParamMX = 0;
    s.ParamRX = 1024;
    s.ParamRC = 1024;
    s.ParamZN = 1;
    s.ParamZP = 0;
    s.ParamZW = 16;
    s.ParamIC = 0;
    // 8192 has bit 0 clear, so second-sensor feedback starts switched off.
    s.ParamIF = 8192;
    s.ParamTR = 300;
    s.ParamVB = 819;
    s.ParamVF = 0;
    // 0x7FFF is the largest value a 16-bit signed cell can hold; IN gets about half of it.
    s.ParamIM = 0x7FFF;
    s.ParamIR = 0x7FFF;
    s.ParamIN = 0x3FFF;
    // About 3600 rpm: 1966 x 1.8310546875 = 3599.85.
    s.ParamVL = 1966;
    s.ParamTL = 0;
    s.ParamKZ1 = 0;
    s.ParamKZ2 = 0;
    s.ParamKY1 = 0;
    s.ParamKY2 = 0;
    s.ParamKP = 16;
    s.ParamKI = 0;
    s.ParamKE = 0;
    s.ParamKV = 0;
    s.ParamKG = 1;
    s.ParamKD = 0;
    s.ParamKA = 0;
    s.ParamKB = 0;
    s.ParamKC = 0;
    s.ParamFI = 25537;
    s.ParamFC = -30573;
    s.ParamFD = 0;
    s.ParamFR = 0;
    s.ParamBP = 0;
    s.ParamBW = 0;
    s.ParamGP = 10;
    s.ParamGI = 0;
    s.ParamGD = 0;
    s.ParamKS = 0x7FFF;
    s.ParamKR = 8192;
    s.ParamRF = 0;
    s.ParamKF = 0;
    s.ParamIT = 0;
    s.ParamTB = 0;
    s.ParamTS = 0;
    s.ParamTM = 0;
    s.ParamVI = 1;
    s.ParamPX = 0;
    s.ParamPY = 0;
    s.ParamUN = 0;
    s.ParamSP = 5000;
    s.ParamCF = 0;
    s.ParamTP = 0;
    s.ParamCE = 0;
    s.ParamCS = 0;
    s.ParamIS = 255;
    s.ParamOP = 0;
    s.ParamOT = 1000;
    s.ParamDS = 100;
    s.ParamDD = 800;
    s.ParamDA = 800;
    s.ParamJS = 500;
    s.ParamJA = 800;
    s.ParamJD = 800;
    s.ParamBO = 0;
    s.ParamBF = 0;
    s.ParamPH = 0;
    s.ParamPL = 0;
    s.ParamFP = 0;
    s.ParamFM = 0;
    s.ParamAX = 125;
    s.ParamSE = 0;
    s.ParamPI = 0;
    s.ParamP1 = 0;
    s.ParamP2 = 0;
    s.ParamHC = 0;
    s.DriveFaulty = 0;
    s.MotorMaxSpeed = 4500;
    s.MotorTorqueConstant = 0.81f;

    SetPollTimerInterval();

    // The derived identity is cleared field by field because setting VE to 0 does not decode it
    // again. While the three Family2Type flags are false, ReadFaultTableInputs stops after FA and
    // a family-2 table takes one of its Old lists.
    s.DriveTypeCode = 0;
    s.FirmwareVersion = 0;
    s.PositionerOption = 0;
    s.PositionerOptionNumber = 0;
    s.DriveIsPositioner = false;
    s.VersionVariant5 = false;
    s.VersionVariant7 = false;
    s.DriveTypeIs3 = false;
    s.Family2Type12 = false;
    s.Family2Type3 = false;
    s.Family2Type8 = false;
    s.MotorInductance = 0.0f;
    s.MotorStallCurrent = 0.0f;
}

} // namespace quorra
