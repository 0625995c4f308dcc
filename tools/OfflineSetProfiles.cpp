#include "OfflineSetProfiles.h"

#include "files/ParameterFile.h"
#include "files/ReadParameters.h"
#include "link/CommandLayer.h"
#include "link/DriveIdentity.h"
#include "link/DriveState.h"
#include "link/FaultTables.h"
#include "platform/AtomicFile.h"
#include "platform/Clock.h"
#include "sim/DriveProfile.h"
#include "sim/DriveSimulator.h"
#include "sim/SimPort.h"

#include <QDir>

#include <optional>

namespace quorra::tools {

namespace {

// A fixed date keeps the committed sets reproducible.
const QString kSetDate = QStringLiteral("01/01/2024 00:00:00");

bool failWith(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
    return false;
}

bool newerGeneration(const DriveState &s) { return s.Family2Type12 || s.Family2Type3 || s.Family2Type8; }

// The program linked to one simulated drive on a fake clock, as long as it lives: the port
// open at 19200 baud, DriveConnected set. Closing puts the link and the clock back.
class SimulatedLink {
public:
    explicit SimulatedLink(const sim::DriveProfile &profile)
        : previousClock_(&clock()), simulator_(profile), port_(&simulator_)
    {
        setClock(&clock_);
        port_.setSettings(QStringLiteral("19200,N,8,1"));
        if (port_.open()) {
            drive().Port = &port_;
            drive().DriveConnected = true;
        }
    }
    ~SimulatedLink()
    {
        DriveState &s = drive();
        if (s.Port == &port_)
            s.Port = nullptr;
        s.DriveConnected = false;
        port_.close();
        setClock(previousClock_);
    }
    SimulatedLink(const SimulatedLink &) = delete;
    SimulatedLink &operator=(const SimulatedLink &) = delete;

    bool isUp() const { return port_.isOpen() && drive().Port == &port_; }

private:
    Clock *previousClock_;
    FakeClock clock_;
    sim::DriveSimulator simulator_;
    sim::SimPort port_;
};

} // namespace

QString offlineSetFileName(const QString &driveType)
{
    for (const OfflineParameterSet &set : offlineParameterSets()) {
        if (driveType == QLatin1String(set.caption))
            return QLatin1String(set.fileName);
    }
    return QString();
}

bool readDriveForParameterSet(QString *error)
{
    DriveState &s = drive();
    // A read the drive refuses shows its box and ends the connection, so no such read passes
    // unnoticed.
    CommErrorsShow();
    ReadDriveIdentity();
    ReadAllDriveParameters();
    // The connection's own reads ("FA", then "FB" and "MT" where the drive has them), and the
    // feedback word that the setup window reads: together they decide the SinCos lines.
    ReadFaultTableInputs();
    if (newerGeneration(s))
        ReadDriveValue(QStringLiteral("CA"), s.ParamCA, 0xFFFF);
    if (!s.DriveConnected)
        return failWith(error, QStringLiteral("The drive was lost while it was read."));
    return true;
}

bool writeParameterSet(const QString &driveType, const QString &path, QString *error)
{
    DriveState &s = drive();
    ParameterFileHeader header;
    header.createdOn = kSetDate;
    header.driveId = driveType;
    header.softwareVersion = SoftwareVersionText(s.ParamVE);

    AtomicTextWriter writer;
    if (!writer.open(path))
        return failWith(error, writer.errorString());
    const bool connected = s.DriveConnected;
    s.ParamFileStatus = 0;
    const bool headerOk = WriteParameterFileHeader(writer, header);
    if (headerOk)
        WriteParameterLines(writer);
    if (connected && !s.DriveConnected) {
        writer.discard();
        return failWith(error, QStringLiteral("The drive was lost while %1 was written.").arg(path));
    }
    if (!headerOk || s.ParamFileStatus != 0) {
        writer.discard();
        return failWith(error, QStringLiteral("Writing %1 failed.").arg(path));
    }
    if (!writer.commit())
        return failWith(error, writer.errorString());
    return true;
}

bool writeOfflineSet(const QString &driveType, const QString &folder, QString *error)
{
    const QString fileName = offlineSetFileName(driveType);
    const std::optional<sim::DriveProfile> profile = sim::DriveProfile::named(driveType);
    if (fileName.isEmpty() || !profile)
        return failWith(error, QStringLiteral("%1 is not an offline drive type.").arg(driveType));

    ResetProgramState();
    ResetDriveState();
    SimulatedLink link(*profile);
    if (!link.isUp())
        return failWith(error, QStringLiteral("The simulated %1 could not be connected.").arg(driveType));
    if (!readDriveForParameterSet(error))
        return false;
    return writeParameterSet(driveType, QDir(folder).filePath(fileName), error);
}

} // namespace quorra::tools
