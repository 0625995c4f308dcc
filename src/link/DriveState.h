#pragma once
// The one process-wide state of the drive link and the image of the connected drive: the
// last value read from the drive, or loaded from a parameter file, for each parameter.
// Reached through drive(); nothing else in the program is global.
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <variant>

namespace quorra {

class CommPort;

// Image cells of one drive mnemonic: a 16-bit or a 32-bit signed cell.
using CellPtr = std::variant<qint16 *, qint32 *>;

struct MnemonicCell {
    const char *mnemonic;
    CellPtr cell;
};

struct DriveState {
    // ---- link state -------------------------------------------------------------
    bool DriveConnected = false;
    bool OfflineMode = false;
    bool CommandRunning = false;
    bool CommAbortRequested = false;
    bool LastReadOk = false;
    bool ErrorBoxOn = false;
    quint8 AttemptLimit = 0;
    bool SavedErrorBoxOn = false;
    quint8 SavedAttemptLimit = 0;
    bool CommandEchoed = false;
    QString LastReply;
    QString PollReply;
    quint8 PollRunning = 0;
    bool RaiseErrorIfRunning = false;
    qint16 LastPort = -1;
    qint32 BaudIndex = -1;
    std::array<qint32, 5> BaudRateTable{};
    QStringList BaudCodeTable;
    std::array<bool, 8> PortPresent{};
    bool DcSwitchedOff = false;
    bool DriveOnline = false;
    struct CommSettings {
        qint16 Port = 0;
        qint32 BaudIndex = 0;
    };
    CommSettings CommSettingsRecord;  // the record of "Config.dat": the last good port and rate
    QString DataFolder;

    // ---- run flags shared by the windows ----------------------------------------
    bool SoftwareControl = false;
    bool VarSpeedPanelOpen = false;
    bool PositionerPanelOpen = false;
    bool ParametersModified = false;
    qint32 MaxSpeedRpm = 0;
    // The voltage class the setup window takes from the drive or the user chooses (1 230 V,
    // 2 400 V, -1 not chosen); the oscilloscope scales the DC bus by it.
    qint16 URating = -1;
    bool ControllerClicksArmed = false;
    // Parameter files: status of the file operation in progress (0 ok, 1 access failed,
    // 2 bad line or write failure, 5 send stopped, 8 refused; line writers write nothing
    // while it is not 0), the "SS" of the last file applied online, and whether the last
    // load applied an "IZ" line.
    quint8 ParamFileStatus = 0;
    qint32 LoadedFileSS = 0;
    bool FileIZLoaded = false;

    // ---- drive identity and derived values ----------------------------------------
    qint32 DriveTypeCode = 0;
    qint32 FirmwareVersion = 0;
    qint32 PositionerOption = 0;
    qint16 PositionerOptionNumber = 0;
    bool DriveIsPositioner = false;
    bool VersionVariant5 = false;
    bool VersionVariant7 = false;
    bool DriveTypeIs3 = false;
    bool Family2Type12 = false;
    bool Family2Type3 = false;
    bool Family2Type8 = false;
    bool Family2Type3Old = false;
    QString DriveModelText;          // "GWY1-8" for that model, else empty
    QString PositionerNameText;
    qint32 DriveFaulty = 0;
    double SpeedScale = 1.0;
    qint32 MotorMaxSpeed = 0;
    float MotorInductance = 0.0f;
    float MotorStallCurrent = 0.0f;
    float MotorTorqueConstant = 0.0f;

    // ---- parameter image ------------------------------------------------------------
    qint32 ParamFA = 0;  // "FA": drive family 0, 1 or 2 (selects fault tables, parameter-file order and pages)
    qint32 ParamVE = 0;  // "VE": software version word (type code, version, variant; decoded with the identity)
    qint32 ParamHW = 0;  // "HW": hardware option word
    qint32 ParamSN = 0;  // "SN": serial number; -1 means none
    qint32 ParamPO = 0;  // "PO": customisation code
    qint32 ParamVH = 0;  // "VH": hardware variant word
    qint32 ParamID = 0;  // "ID": drive identity and rating code
    qint32 ParamSS = 0;  // "SS": system status word
    qint32 ParamMS = 0;  // "MS": motion and enable state word (0x100: ENABLE active)
    qint16 ParamLO = 0;  // "LO": logic state word (bit 2: phasing done)
    qint32 ParamLI = 0;  // "LI": logic-input word
    qint32 ParamIO = 0;  // "IO": input/output word (0x100: a sequence is running)
    qint16 ParamMN = 0;  // "MN": positioner manual-motion word (jog and gearing bits)
    qint32 ParamCK = 0;  // "CK": command connector emulation word
    qint32 ParamNM = 0;  // "NM": CAN network-management state
    qint32 ParamSX = 0;  // "SX": positioner servo and brake word
    qint32 ParamDM = 0;  // "DM": output mask word
    qint32 ParamDO = 0;  // "DO": digital-output word
    qint16 ParamVM = 0;  // "VM": measured speed
    qint16 ParamAD = 0;  // "AD": drive address 0-15
    qint16 ParamDC = 0;  // "DC": value of "DC" found at connection
    qint32 ParamCA = 0;  // "CA": configuration and option word (bit 3: absolute position sensor)
    qint32 ParamFB = 0;  // "FB": feedback option word
    qint32 ParamMT = 0;  // "MT": motor type word
    qint32 ParamRL = 0;  // "RL": absolute encoder type and state
    qint32 ParamPZ = 0;  // "PZ": absolute position
    qint32 ParamNR = 0;  // "NR": absolute encoder revolutions
    qint32 ParamNP = 0;  // "NP": motor pole pairs
    qint32 ParamPM = 0;  // "PM": motor parameter
    qint32 ParamCL = 0;  // "CL": current-loop and limit bit word
    qint32 ParamAF = 0;  // "AF": current phase lead
    qint32 ParamCH = 0;  // "CH": sensor wiring bits
    qint32 ParamCX = 0;  // "CX": encoder input type code
    qint32 ParamFX = 0;  // "FX": feedback sensor: 0 resolver, 1 encoder
    qint32 ParamMX = 0;  // "MX": 1 when the encoder has SinCos tracks
    qint32 ParamRB = 0;  // "RB": feedback parameter
    qint32 ParamRX = 0;  // "RX": resolution
    qint32 ParamRC = 0;  // "RC": resolution code
    qint32 ParamZN = 0;  // "ZN": zero-mark pitch
    qint32 ParamZP = 0;  // "ZP": encoder parameter
    qint32 ParamZW = 0;  // "ZW": encoder parameter
    qint32 ParamIC = 0;  // "IC": second-sensor input configuration bits
    qint16 ParamIF = 0;  // "IF": interface flags (bit 0: second-sensor feedback)
    qint32 ParamTM1 = 0;  // "TM1": temperature threshold 1
    qint32 ParamTM2 = 0;  // "TM2": temperature threshold 2
    qint32 ParamME = 0;  // "ME": drive parameter
    qint32 ParamKM = 0;  // "KM": drive parameter
    qint32 ParamTR = 0;  // "TR": drive parameter
    qint16 ParamVB = 0;  // "VB": drive parameter
    qint32 ParamVF = 0;  // "VF": drive parameter
    qint16 ParamIM = 0;  // "IM": maximum current
    qint16 ParamIR = 0;  // "IR": rated current
    qint16 ParamIN = 0;  // "IN": nominal current
    qint16 ParamVL = 0;  // "VL": maximum speed (rpm = VL x 1.8310546875)
    qint32 ParamTL = 0;  // "TL": limit parameter written with VL
    qint32 ParamVT = 0;  // "VT": speed threshold
    qint32 ParamIZ = 0;  // "IZ": current-loop parameter
    qint32 ParamKZ1 = 0;  // "KZ1": current-loop gain
    qint32 ParamKZ2 = 0;  // "KZ2": current-loop gain
    qint32 ParamKY1 = 0;  // "KY1": current-loop gain
    qint32 ParamKY2 = 0;  // "KY2": current-loop gain
    qint32 ParamKP = 0;  // "KP": speed-loop gain
    qint32 ParamKI = 0;  // "KI": speed-loop gain
    qint32 ParamKE = 0;  // "KE": speed-loop gain
    qint32 ParamKV = 0;  // "KV": speed-loop gain
    qint32 ParamKG = 0;  // "KG": speed-controller gain
    qint32 ParamKD = 0;  // "KD": speed-controller gain
    qint32 ParamKA = 0;  // "KA": speed-controller gain
    qint32 ParamKB = 0;  // "KB": speed-controller gain
    qint32 ParamKC = 0;  // "KC": speed-controller gain
    qint32 ParamFI = 0;  // "FI": filter code
    qint32 ParamFC = 0;  // "FC": filter code
    qint32 ParamFD = 0;  // "FD": filter parameter
    qint32 ParamFR = 0;  // "FR": filter parameter
    qint32 ParamBP = 0;  // "BP": filter and bandwidth code
    qint32 ParamBW = 0;  // "BW": bandwidth
    qint32 ParamMD = 0;  // "MD": servo-loop parameter
    qint32 ParamDR = 0;  // "DR": speed-loop parameter
    qint32 ParamRR = 0;  // "RR": speed-loop parameter
    qint32 ParamRA = 0;  // "RA": speed-loop parameter
    qint32 ParamFJ = 0;  // "FJ": drive parameter
    qint32 ParamBQ = 0;  // "BQ": drive parameter
    qint32 ParamRG = 0;  // "RG": drive parameter
    qint32 ParamGC = 0;  // "GC": drive parameter
    qint32 ParamUV = 0;  // "UV": drive parameter
    qint16 ParamWA = 0;  // "WA": drive parameter
    qint32 ParamTO = 0;  // "TO": drive parameter
    qint32 ParamGP = 0;  // "GP": drive parameter
    qint32 ParamGI = 0;  // "GI": drive parameter
    qint32 ParamGD = 0;  // "GD": drive parameter
    qint32 ParamKS = 0;  // "KS": application parameter
    qint32 ParamKR = 0;  // "KR": application parameter
    qint32 ParamRF = 0;  // "RF": application parameter
    qint32 ParamKF = 0;  // "KF": position scaling factor (1-1024)
    qint32 ParamET = 0;  // "ET": application parameter
    qint32 ParamEF = 0;  // "EF": following error or second-sensor value
    qint32 ParamBM = 0;  // "BM": application (bus mode) parameter
    qint32 ParamIT = 0;  // "IT": application parameter
    qint32 ParamTI = 0;  // "TI": mode flags (bit 0: absolute mode)
    qint16 ParamTB = 0;  // "TB": CAN bus enable
    qint16 ParamTS = 0;  // "TS": bus cycle time, 0-20000 us
    qint16 ParamTM = 0;  // "TM": drive parameter
    qint16 ParamVI = 0;  // "VI": drive parameter
    qint32 ParamPX = 0;  // "PX": bus parameter (held as a number of any type)
    qint16 ParamPY = 0;  // "PY": CAN baud rate and bus parameter
    qint32 ParamFL = 0;  // "FL": application-group parameter
    qint32 ParamFT = 0;  // "FT": application-group parameter
    qint32 AppGroupME = 0;
    qint32 AppGroupTR = 0;
    qint32 AppGroupVF = 0;
    qint32 ParamUN = 0;  // "UN": position unit
    qint32 ParamDY = 0;  // "DY": position decimals (low 4 bits)
    qint32 ParamSP = 0;  // "SP": positioner parameter
    qint32 ParamCF = 0;  // "CF": positioner configuration word
    qint32 ParamTP = 0;  // "TP": positioner parameter
    qint32 ParamCE = 0;  // "CE": positioner bit word
    qint32 ParamCS = 0;  // "CS": positioner bit word
    qint32 ParamIS = 0;  // "IS": positioner parameter
    qint32 ParamOP = 0;  // "OP": positioner parameter
    qint32 ParamOT = 0;  // "OT": positioner parameter
    qint32 ParamDS = 0;  // "DS": positioning speed
    qint32 ParamDD = 0;  // "DD": positioning deceleration
    qint32 ParamDA = 0;  // "DA": positioning acceleration
    qint32 ParamJS = 0;  // "JS": jog speed
    qint32 ParamJA = 0;  // "JA": jog acceleration
    qint32 ParamJD = 0;  // "JD": jog deceleration
    qint32 ParamBO = 0;  // "BO": positioner parameter
    qint32 ParamBF = 0;  // "BF": positioner parameter
    qint32 ParamPH = 0;  // "PH": positioner parameter
    qint32 ParamPL = 0;  // "PL": positioner parameter
    qint32 ParamFP = 0;  // "FP": positioner parameter
    qint32 ParamFM = 0;  // "FM": positioner parameter
    qint32 ParamAX = 0;  // "AX": application and bus selector
    qint32 ParamSE = 0;  // "SE": positioner parameter
    qint32 ParamPI = 0;  // "PI": positioner parameter
    qint32 ParamP1 = 0;  // "P1": positioner parameter
    qint32 ParamP2 = 0;  // "P2": positioner parameter
    qint32 ParamFS = 0;  // "FS": positioner parameter
    qint32 ParamHC = 0;  // "HC": oscilloscope channel signal codes
    qint32 ParamHT = 0;  // "HT": oscilloscope sample period code
    qint32 ParamHL = 0;  // "HL": oscilloscope trigger level
    qint32 ParamHE = 0;  // "HE": oscilloscope trigger mode
    qint32 ParamSV = 0;  // "SV": application parameter sent with "FT"

    // The serial port of the link (not owned); null until the program installs one.
    CommPort *Port = nullptr;

    // Every mnemonic with its cell, in image order. "ME", "TR" and "VF" name their main
    // cells here; the application group keeps its own copies (AppGroupME, ...).
    QList<MnemonicCell> cells();
    // The cell of a mnemonic: true and *out set when the image has one.
    bool findCell(const QString &mnemonic, CellPtr *out);
};

// The shared state.
DriveState &drive();

// Puts the image back to the values the program assumes before a drive has been read.
void ResetDriveState();

// Test support: puts every field back to its value at program start.
void ResetProgramState();

} // namespace quorra
