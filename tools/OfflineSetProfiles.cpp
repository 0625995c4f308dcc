#include "OfflineSetProfiles.h"

#include "files/ParameterFile.h"
#include "link/DriveIdentity.h"
#include "link/DriveState.h"
#include "platform/AtomicFile.h"

#include <QDir>

namespace quorra::tools {

namespace {

using Values = QList<QPair<QString, qint32>>;

// Values shared by drives of one kind.
Values family2Values()
{
    return {{"SN", 10432}, {"PO", 0},     {"VH", 0x0101}, {"IZ", 0x1414}, {"KZ1", 0x1F},
            {"KZ2", 0x0A}, {"KY1", 0x1C}, {"KY2", 0x06},  {"TO", 100},    {"KC", 64},
            {"KA", 16},    {"KB", 8},     {"BW", 250},    {"TI", 20}};
}
Values family1Values() { return {{"CA", 4}, {"CH", 1}, {"KA", 12}, {"KB", 6}, {"GP", 12}, {"GI", 2}}; }
Values positionerValues()
{
    return {{"UN", 1}, {"DY", 3}, {"CF", 1}, {"OP", 0}, {"OT", 1000}, {"PH", 0x7FFFFFFF}, {"PL", -0x7FFFFFFF}};
}

OfflineSetProfile profile(const char *caption, qint32 family, qint32 version, Values values)
{
    OfflineSetProfile p;
    p.caption = QLatin1String(caption);
    p.family = family;
    p.version = version;
    p.values = std::move(values);
    return p;
}

// The version words give: family 2 newer generation (version 0x1000 and above) of type
// 12, 3 (application drive) and 8 (positioner, variant 5 or 7); families 0 and 1 of type 1,
// 2, 3 and 8 (positioner without and with variant 5).
QList<OfflineSetProfile> buildProfiles()
{
    return {
        profile("WY1-a", 2, 0x0000156C, family2Values()),
        profile("WY1-k", 2, 0x00001563, family2Values() + Values{{"SP", 3000}, {"AX", 125}}),
        profile("WY1-pm", 2, 0x00052998, family2Values() + positionerValues()),
        profile("WY1-dn", 2, 0x00072998, family2Values() + positionerValues()),
        profile("JN1-a", 0, 0x0281, {{"IC", 0x200}}),
        profile("JN1-h", 0, 0x0592, {{"IC", 0x200}, {"FL", 0x100}, {"FT", 10}}),
        profile("JN1-m", 0, 0x0458, positionerValues()),
        profile("JN1-p", 0, 0x00050718, positionerValues()),
        profile("JN1-k", 0, 0x0453, {{"IC", 0x200}, {"SP", 3000}}),
        profile("JN2-a", 1, 0x0371, family1Values()),
        profile("JN2-m", 1, 0x0468, family1Values() + positionerValues()),
        profile("JN2-k", 1, 0x0463, family1Values() + Values{{"SP", 3000}}),
        profile("JN2-p", 1, 0x00050728, family1Values() + positionerValues()),
    };
}

bool setValue(DriveState &s, const QString &mnemonic, qint32 value)
{
    CellPtr cell;
    if (!s.findCell(mnemonic, &cell))
        return false;
    std::visit([value](auto *c) { *c = static_cast<std::remove_pointer_t<decltype(c)>>(value); }, cell);
    return true;
}

} // namespace

const QList<OfflineSetProfile> &offlineSetProfiles()
{
    static const QList<OfflineSetProfile> profiles = buildProfiles();
    return profiles;
}

void loadOfflineSetProfile(const OfflineSetProfile &p)
{
    ResetDriveState();
    DriveState &s = drive();
    s.ParamFA = p.family;
    s.ParamVE = p.version;
    s.ParamHW = p.hardware;
    for (const auto &[mnemonic, value] : p.values) {
        const bool known = setValue(s, mnemonic, value);
        Q_ASSERT_X(known, "loadOfflineSetProfile", qPrintable(mnemonic));
    }
    // No drive is connected: this decodes the words just set.
    ReadDriveIdentity();
}

bool writeOfflineSet(const OfflineSetProfile &p, const QString &folder, QString *error)
{
    QString fileName;
    for (const OfflineParameterSet &set : offlineParameterSets()) {
        if (p.caption == QLatin1String(set.caption))
            fileName = QLatin1String(set.fileName);
    }
    if (fileName.isEmpty()) {
        if (error)
            *error = QStringLiteral("%1 is not an offline drive type.").arg(p.caption);
        return false;
    }

    loadOfflineSetProfile(p);
    ParameterFileHeader header;
    // A fixed date keeps the committed sets reproducible.
    header.createdOn = QStringLiteral("01/01/2024 00:00:00");
    header.driveId = p.caption;
    header.softwareVersion = SoftwareVersionText(p.version);

    AtomicTextWriter writer;
    const QString path = QDir(folder).filePath(fileName);
    if (!writer.open(path)) {
        if (error)
            *error = writer.errorString();
        return false;
    }
    drive().ParamFileStatus = 0;
    const bool headerOk = WriteParameterFileHeader(writer, header);
    if (headerOk)
        WriteParameterLines(writer);
    if (!headerOk || drive().ParamFileStatus != 0) {
        writer.discard();
        if (error)
            *error = QStringLiteral("Writing %1 failed.").arg(path);
        return false;
    }
    if (!writer.commit()) {
        if (error)
            *error = writer.errorString();
        return false;
    }
    return true;
}

} // namespace quorra::tools
