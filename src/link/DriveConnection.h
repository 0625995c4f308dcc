#pragma once
// Finding the drive and opening the link: which of COM1-COM8 exist, then the chosen port,
// a port named on the command line, the port and rate remembered in "Config.dat", and
// every present port, each at one or all five rates and, where a drive echoes but does not
// answer, at every address 0-15. All drive traffic goes through the command layer; every
// effect on the windows goes through LinkUi.
//
// "Config.dat" (in the data folder): one 6-byte record, a 16-bit port number 1-8 and a
// 32-bit index 0-4 into BaudRateTable, both signed little-endian.
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace quorra {

// Size of the one record of "Config.dat".
inline constexpr int kCommSettingsRecordSize = 6;

// Builds the two baud tables, finds the ports that exist (PortPresent) and disables the
// menu item of each port that does not; LastPort and BaudIndex end at -1.
void ScanComPorts();

// Connects. searchFlag false: a chosen port (LastPort) that does not answer leads to the
// full search; true: only the chosen port is tried and nothing is shown when it fails.
// Callers test DriveConnected.
void ConnectDrive(bool searchFlag);

// On the open port at the current rate: finds the drive (address search, rate search) and
// reads its first values. Sets DriveConnected.
void HandshakeDrive();

// On the current port: tries every rate from 19200 down to 1200. Sets BaudIndex (the rate
// that answered, else the value it had) and, on failure, clears DriveConnected.
void SearchBaudRate();

// ConnectDrive(false), then RefreshDriveStatus(false).
void ReconnectDrive();

// The program's arguments after its own name; only the first word is used (a port number
// 1-8 tried early). Until set, the process's own arguments serve.
void setProgramArguments(const QStringList &argumentsAfterProgramName);

// Full path of "Config.dat" in DataFolder; empty while no data folder is set.
QString commSettingsPath();

} // namespace quorra
