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
    qint16 CommSettingsPort = 0;      // the record of "Config.dat"
    qint32 CommSettingsBaudIndex = 0;
    QString DataFolder;

    // ---- run flags shared by the windows ----------------------------------------
    bool SoftwareControl = false;
    bool VarSpeedPanelOpen = false;
    bool PositionerPanelOpen = false;
    bool ParametersModified = false;
    qint32 MaxSpeedRpm = 0;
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
    qint32 ParamFA = 0;
    qint32 ParamVE = 0;
    qint32 ParamHW = 0;
    qint32 ParamSN = 0;
    qint32 ParamPO = 0;
    qint32 ParamVH = 0;
    qint32 ParamID = 0;
    qint32 ParamSS = 0;
    qint32 ParamMS = 0;
    qint16 ParamLO = 0;
    qint32 ParamLI = 0;
    qint32 ParamIO = 0;
    qint16 ParamMN = 0;
    qint32 ParamCK = 0;
    qint32 ParamNM = 0;
    qint32 ParamSX = 0;
    qint32 ParamDM = 0;
    qint32 ParamDO = 0;
    qint16 ParamVM = 0;
    qint16 ParamAD = 0;
    qint16 ParamDC = 0;
    qint32 ParamCA = 0;
    qint32 ParamFB = 0;
    qint32 ParamMT = 0;
    qint32 ParamRL = 0;
    qint32 ParamPZ = 0;
    qint32 ParamNR = 0;
    qint32 ParamNP = 0;
    qint32 ParamPM = 0;
    qint32 ParamCL = 0;
    qint32 ParamAF = 0;
    qint32 ParamCH = 0;
    qint32 ParamCX = 0;
    qint32 ParamFX = 0;
    qint32 ParamMX = 0;
    qint32 ParamRB = 0;
    qint32 ParamRX = 0;
    qint32 ParamRC = 0;
    qint32 ParamZN = 0;
    qint32 ParamZP = 0;
    qint32 ParamZW = 0;
    qint32 ParamIC = 0;
    qint16 ParamIF = 0;
    qint32 ParamTM1 = 0;
    qint32 ParamTM2 = 0;
    qint32 ParamME = 0;
    qint32 ParamKM = 0;
    qint32 ParamTR = 0;
    qint16 ParamVB = 0;
    qint32 ParamVF = 0;
    qint16 ParamIM = 0;
    qint16 ParamIR = 0;
    qint16 ParamIN = 0;
    qint16 ParamVL = 0;
    qint32 ParamTL = 0;
    qint32 ParamVT = 0;
    qint32 ParamIZ = 0;
    qint32 ParamKZ1 = 0;
    qint32 ParamKZ2 = 0;
    qint32 ParamKY1 = 0;
    qint32 ParamKY2 = 0;
    qint32 ParamKP = 0;
    qint32 ParamKI = 0;
    qint32 ParamKE = 0;
    qint32 ParamKV = 0;
    qint32 ParamKG = 0;
    qint32 ParamKD = 0;
    qint32 ParamKA = 0;
    qint32 ParamKB = 0;
    qint32 ParamKC = 0;
    qint32 ParamFI = 0;
    qint32 ParamFC = 0;
    qint32 ParamFD = 0;
    qint32 ParamFR = 0;
    qint32 ParamBP = 0;
    qint32 ParamBW = 0;
    qint32 ParamMD = 0;
    qint32 ParamDR = 0;
    qint32 ParamRR = 0;
    qint32 ParamRA = 0;
    qint32 ParamFJ = 0;
    qint32 ParamBQ = 0;
    qint32 ParamRG = 0;
    qint32 ParamGC = 0;
    qint32 ParamUV = 0;
    qint16 ParamWA = 0;
    qint32 ParamTO = 0;
    qint32 ParamGP = 0;
    qint32 ParamGI = 0;
    qint32 ParamGD = 0;
    qint32 ParamKS = 0;
    qint32 ParamKR = 0;
    qint32 ParamRF = 0;
    qint32 ParamKF = 0;
    qint32 ParamET = 0;
    qint32 ParamEF = 0;
    qint32 ParamBM = 0;
    qint32 ParamIT = 0;
    qint32 ParamTI = 0;
    qint16 ParamTB = 0;
    qint16 ParamTS = 0;
    qint16 ParamTM = 0;
    qint16 ParamVI = 0;
    qint32 ParamPX = 0;
    qint16 ParamPY = 0;
    qint32 ParamFL = 0;
    qint32 ParamFT = 0;
    qint32 AppGroupME = 0;
    qint32 AppGroupTR = 0;
    qint32 AppGroupVF = 0;
    qint32 ParamUN = 0;
    qint32 ParamDY = 0;
    qint32 ParamSP = 0;
    qint32 ParamCF = 0;
    qint32 ParamTP = 0;
    qint32 ParamCE = 0;
    qint32 ParamCS = 0;
    qint32 ParamIS = 0;
    qint32 ParamOP = 0;
    qint32 ParamOT = 0;
    qint32 ParamDS = 0;
    qint32 ParamDD = 0;
    qint32 ParamDA = 0;
    qint32 ParamJS = 0;
    qint32 ParamJA = 0;
    qint32 ParamJD = 0;
    qint32 ParamBO = 0;
    qint32 ParamBF = 0;
    qint32 ParamPH = 0;
    qint32 ParamPL = 0;
    qint32 ParamFP = 0;
    qint32 ParamFM = 0;
    qint32 ParamAX = 0;
    qint32 ParamSE = 0;
    qint32 ParamPI = 0;
    qint32 ParamP1 = 0;
    qint32 ParamP2 = 0;
    qint32 ParamFS = 0;
    qint32 ParamHC = 0;
    qint32 ParamHT = 0;
    qint32 ParamHL = 0;
    qint32 ParamHE = 0;
    qint32 ParamSV = 0;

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
