/*
 * Loads a parameter file into the shared drive image and writes that image out to a file. A load
 * copies the image first, reads the whole text into memory, then checks family, version, family
 * values and feedback sensors in that order before the first parameter line is applied. Each check
 * either lets the load go on or ends it with a result. Whatever the outcome, the result ends up in
 * ParamFileStatus, and one other than 0 also puts the copied image back. Saving builds the file
 * through an atomic writer and commits only when the header and the lines have been written.
 */
#include "files/ParameterFileLoad.h"

#include "files/ParameterFile.h"
#include "files/ParameterFileUi.h"
#include "link/CommandLayer.h"
#include "link/DriveState.h"
#include "link/ProcedureRunner.h"
#include "platform/AtomicFile.h"
#include "platform/MessageBox.h"

#include <QDateTime>
#include <QFileInfo>
#include <QStringList>

#include <optional>
#include <variant>
#include "link/FirmwareVersions.h"

namespace quorra {

namespace {

const QString kFileAccessFailed = QStringLiteral("File access failed.");
const QString kCorrupted = QStringLiteral("The selected file is corrupted !");
const QString kNotValid = QStringLiteral("The selected file is not valid for the connected drive !");
const QString kNotAParameterFile =
    QStringLiteral("The selected file is not a Tormeda parameters file !\nContinue loading ?");
// Built from kNotValid, so it must stay below it: constants of one source file are initialised
// from top to bottom.
const QString kEncoderIncompatible = kNotValid + QStringLiteral("\nEncoder Feedback Incompatibility.");
const QString kRatingDiffers = QStringLiteral(
    "Current and speed loop gains are incompatible,\nas the amplifier rating (current or voltage) is different !\n"
    "Continue loading ?");
const QString kNoAbsoluteEncoder = QStringLiteral(
    "The selected file is not valid because you cannot use\nan absolute encoder feedback sensor with the connected drive!");
const QString kNoSinCosTracks = QStringLiteral(
    "The selected file is not valid because you cannot use\na SinCos track feedback sensor with the connected drive!");

// The result when a check or the user turns the file down. It differs from 1 (file not readable,
// or a value out of range) and 2 (a line nothing took).
constexpr quint8 kRefused = 8;

// The image as it was before the load, put back when the load does not succeed.
class ImageSnapshot {
public:
    ImageSnapshot() : saved_(drive()) {}
    void restore()
    {
        // cells() gives pointers into the object it is called on, so the two lists name the same
        // cells in the copy and in the live image. Pairing by index relies on both lists having
        // the same order, and std::get throws if the types of a pair differ. Fields outside the
        // lists and the four assignments below keep what the load left in them.
        DriveState &s = drive();
        const QList<MnemonicCell> from = saved_.cells();
        const QList<MnemonicCell> to = s.cells();
        for (qsizetype i = 0; i < from.size() && i < to.size(); ++i) {
            std::visit(
                [&](auto *source) {
                    using Cell = std::remove_pointer_t<decltype(source)>;
                    *std::get<Cell *>(to.at(i).cell) = *source;
                },
                from.at(i).cell);
        }
        s.AppGroupME = saved_.AppGroupME;
        s.AppGroupTR = saved_.AppGroupTR;
        s.AppGroupVF = saved_.AppGroupVF;
        s.LoadedFileSS = saved_.LoadedFileSS;
    }

private:
    DriveState saved_;
};

// A line of the file found by its mnemonic, or the file's last line when none has it.
struct FoundLine {
    QString text;
    bool atEnd = false;   // nothing follows it in the file
    bool found = false;   // it begins with the mnemonic
};

// The first match wins, and the comparison is case-sensitive on exactly two characters. Without a
// match the last line comes back with atEnd set and found clear, so callers must look at found
// before they trust the text.
FoundLine readUntil(const QStringList &lines, const char *mnemonic)
{
    const QLatin1String m(mnemonic);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (QStringView(lines.at(i)).left(2) == m)
            return {lines.at(i), i == lines.size() - 1, true};
    }
    return {lines.isEmpty() ? QString() : lines.last(), true, false};
}

// The hexadecimal digits after the two-letter mnemonic (either case, blanks ignored, up to
// the first other character; none give 0), as a 32-bit two's complement number.
qint32 lineValue(const QString &line)
{
    // "VE281" gives 0x281 = 641 and "PMFFFFAAAA" gives -21846. For an indexed line such as
    // "KZ1,1F" the comma ends the digits, so the result is 1, the index.
    return static_cast<qint32>(readHexDigits(QStringView(line).mid(2)).low32);
}

// The value of a feedback line, 0 when the file has no such line.
qint32 valueOrAbsent(const QStringList &lines, const char *mnemonic)
{
    const FoundLine f = readUntil(lines, mnemonic);
    return f.found ? lineValue(f.text) : 0;
}

// One load, good for a single run(): the snapshot is taken when the object is constructed, before
// run() changes anything in the image.
class Loader {
public:
    explicit Loader(const QString &path) : path_(path) {}

    quint8 run()
    {
        DriveState &s = drive();
        ParameterLoadContext &c = parameterLoadContext();
        c = ParameterLoadContext();
        // Kept apart because checkVersion overwrites ParamVE with the file's value, while
        // checkFeedbackSensors still needs the drive's own.
        c.DriveVEBeforeLoad = s.ParamVE;
        // Cleared before the lines are applied, so a file without an MX line does not inherit the
        // previous setting.
        s.ParamMX = 0;
        s.ParamFileStatus = 0;
        s.FileIZLoaded = false;

        if (!readFile())
            return finish(1);
        if (lines_.isEmpty())
            return refuse(kCorrupted);
        if (const auto r = checkFamily())
            return *r;
        if (const auto r = checkVersion())
            return *r;
        if (const auto r = checkFamilyValues())
            return *r;
        if (const auto r = checkFeedbackSensors())
            return *r;
        apply();
        return finish(s.ParamFileStatus);
    }

private:
    using Outcome = std::optional<quint8>;

    bool readFile()
    {
        if (!QFileInfo(path_).isFile()) {
            ShowErrorBox(kFileAccessFailed, QFileInfo::exists(path_) ? kFileAccessErrorNumber : kFileNotFoundErrorNumber);
            return false;
        }
        if (!ReadParameterFileLines(path_, &lines_)) {
            ShowErrorBox(kFileAccessFailed, kFileAccessErrorNumber);
            return false;
        }
        return true;
    }

    // The result: kept in ParamFileStatus; anything but success puts the image back.
    quint8 finish(quint8 result)
    {
        DriveState &s = drive();
        s.ParamFileStatus = result;
        if (result != 0) {
            // The order matters: the snapshot holds the CA from before the load, so the value just
            // read from the drive is written over it afterwards. It describes the connected drive,
            // not the rejected file, and so survives the failure.
            snapshot_.restore();
            if (driveCA_)
                s.ParamCA = *driveCA_;
        }
        return result;
    }

    quint8 refuse(const QString &text)
    {
        MsgBox(text, MsgButtons::Ok, MsgIcon::Critical, kParametersLoadingTitle);
        return finish(kRefused);
    }

    bool confirmed(const QString &question)
    {
        return MsgBox(question, MsgButtons::YesNo, MsgIcon::Exclamation, kParametersLoadingTitle) == MsgYes;
    }

    Outcome checkFamily()
    {
        DriveState &s = drive();
        const FoundLine fa = readUntil(lines_, "FA");
        // Only a line that was found can have atEnd clear, so this catches a bare "FA" with more
        // lines after it. A missing FA line goes on to the question below.
        if (fa.text.size() <= 2 && !fa.atEnd)
            return refuse(kCorrupted);
        if (fa.found) {
            if (lineValue(fa.text) != s.ParamFA)
                return refuse(kNotValid);
            return std::nullopt;
        }
        parameterLoadContext().FileWithoutFamily = true;
        // The user has just answered a box, so this ends through finish; refuse would show a
        // second one.
        if (!confirmed(kNotAParameterFile))
            return finish(kRefused);
        // A file without a family is accepted only when the drive's family is 0 or the drive is a
        // positioner.
        if (s.ParamFA != 0 && !s.DriveIsPositioner)
            return refuse(kNotValid);
        return std::nullopt;
    }

    Outcome checkVersion()
    {
        DriveState &s = drive();
        ParameterLoadContext &c = parameterLoadContext();
        const FoundLine ve = readUntil(lines_, "VE");
        if (!ve.found || ve.text.size() < 3)
            return refuse(kCorrupted);
        const qint32 fileVE = lineValue(ve.text);
        // The XOR leaves a 1 in each bit where file and drive differ. The low four bits, the type
        // code, must agree; bits 16 to 23, the variant, may differ only in the cases below. File
        // 0x281 against drive 0x2A1 gives 0x20, which touches neither mask, so a difference in the
        // version digits alone passes here.
        const quint32 x = quint32(fileVE ^ s.ParamVE);
        if (x & 0xF)
            return refuse(kNotValid);
        if (x & 0xFF0000) {
            bool accepted = s.DriveIsPositioner || s.Family2Type3;
            if (!accepted && s.Family2Type3Old) {
                // For this drive variants 0 and 2 are interchangeable in both directions: a file
                // with 0x20000 loads on a drive with 0, but one with 0x10000 is refused.
                const quint32 fileVariant = (quint32(fileVE) >> 16) & 0xFF;
                const quint32 driveVariant = (quint32(s.ParamVE) >> 16) & 0xFF;
                accepted = (fileVariant == 0 && driveVariant == 2) || (fileVariant == 2 && driveVariant == 0);
            }
            if (!accepted)
                return refuse(kNotValid);
        }
        if (s.ParamFA == 2) {
            const qint32 fileType = fileVE & 0xF;
            const qint32 fileVersion = fileVE & 0xFFF0;
            // The type codes already agree at this point. A file of the newer generation is
            // refused unless the drive's flags allow it; an older one is let through and marked in
            // the load context.
            const bool newer = fileVersion >= Firmware::kNewerGeneration;
            if (fileType == 12 && newer
                && !(s.DriveTypeIs3 || s.VersionVariant5 || s.VersionVariant7 || s.Family2Type12))
                return refuse(kNotValid);
            if (fileType == 3 && newer && s.DriveTypeIs3 && !s.Family2Type3)
                return refuse(kNotValid);
            if (fileType == 8 && newer && s.DriveIsPositioner && !s.Family2Type8)
                return refuse(kNotValid);
            if (!newer) {
                if (fileType == 12)
                    c.FileOldType12 = true;
                if (fileType == 3) {
                    const qint32 variant = fileVE & 0xF0000;
                    if (variant == 0 || variant == 0x20000)
                        c.FileOldType3 = true;
                    else
                        c.FileOldType3Other = true;
                }
                if (fileType == 8)
                    c.FileOldType8 = true;
            }
        }
        // Done only after every version test has passed; from here on ParamVE is the file's value.
        s.ParamVE = fileVE;
        return std::nullopt;
    }

    Outcome checkFamilyValues()
    {
        DriveState &s = drive();
        if (s.ParamFA == 1) {
            const FoundLine ca = readUntil(lines_, "CA");
            // Read before the file's line is judged, so that driveCA_ is set even when the file
            // turns out to have no usable CA line.
            ReadDriveValue(QStringLiteral("CA"), s.ParamCA, 0xFFFF);
            driveCA_ = s.ParamCA;
            if (!ca.found || ca.text.size() < 3)
                return refuse(kCorrupted);
            // Both as unsigned 16-bit numbers, so that a word with bit 15 set matches itself.
            if ((quint32(lineValue(ca.text)) & 0xFFFF) != (quint32(s.ParamCA) & 0xFFFF))
                return refuse(kEncoderIncompatible);
        } else if (s.ParamFA == 2 && !parameterLoadContext().FileWithoutFamily) {
            // A differing IZ only asks the user, whereas a differing CA refuses the file outright.
            // Files without an FA line skip this check.
            const FoundLine iz = readUntil(lines_, "IZ");
            if (!iz.found || iz.text.size() < 3)
                return refuse(kCorrupted);
            s.FileIZLoaded = true;
            if (lineValue(iz.text) != s.ParamIZ && !confirmed(kRatingDiffers))
                return finish(kRefused);
        }
        return std::nullopt;
    }

    Outcome checkFeedbackSensors()
    {
        const DriveState &s = drive();
        const qint32 v = parameterLoadContext().DriveVEBeforeLoad;
        // Types 12 and 3 are compared with the type digit masked off; the type 8 comparisons keep
        // it in the number.
        const qint32 version = v & 0xFFF0;
        const bool type12Or3 = s.Family2Type12 || s.Family2Type3;
        const bool noAbsoluteEncoder =
            (type12Or3 && version < Firmware::kSinCosTracks && !Firmware::absoluteEncoderTrialRelease(version))
            || (s.Family2Type8 && (v & 0xFFFF) < Firmware::kType8AbsoluteEncoder);
        if (noAbsoluteEncoder) {
            // An absent CX or MX line counts as 0 and so passes these tests.
            const qint32 cx = valueOrAbsent(lines_, "CX");
            if (cx == 7 || cx == 8 || cx == 9)
                return refuse(kNoAbsoluteEncoder);
        }
        const bool noSinCosTracks = (type12Or3 && version < Firmware::kSinCosTracks) || (s.Family2Type8 && (v & 0xFFFF) < Firmware::kType8SinCosTracks);
        if (noSinCosTracks && valueOrAbsent(lines_, "MX") != 0)
            return refuse(kNoSinCosTracks);
        return std::nullopt;
    }

    void apply()
    {
        DriveState &s = drive();
        // Stands as the value for a file whose lines do not set RC.
        s.ParamRC = 1024;
        for (const QString &line : lines_) {
            // Stops at the first line that fails, since a later line could otherwise replace the
            // status. The cells already changed are put back by finish.
            if (s.ParamFileStatus != 0)
                break;
            if (IsParameterLine(line))
                ApplyParameterLine(line);
        }
        // A value that does not fit its cell.
        if (s.ParamFileStatus == 1)
            ShowErrorBox(kFileAccessFailed, kOverflowErrorNumber);
    }

    QString path_;
    QStringList lines_;
    ImageSnapshot snapshot_;
    std::optional<qint32> driveCA_;
};

} // namespace

ParameterLoadContext &parameterLoadContext()
{
    // One context shared by all callers. It keeps the findings of the last load until the next
    // run() resets it.
    static ParameterLoadContext context;
    return context;
}

quint8 LoadParameterFile(const QString &path)
{
    Loader loader(path);
    return loader.run();
}

quint8 SaveParameterFile(const QString &path)
{
    DriveState &s = drive();
    // Must come before any writing, because the line writers write nothing while the status is not
    // 0.
    s.ParamFileStatus = 0;
    ParameterFileUi &ui = parameterFileUi();

    AtomicTextWriter stream;
    if (!stream.open(path)) {
        ShowErrorBox(kFileAccessFailed, kFileAccessErrorNumber);
        s.ParamFileStatus = 1;
        return 1;
    }
    ParameterFileHeader header;
    header.createdOn = ParameterFileDateText(QDateTime::currentDateTime());
    header.driveId = ui.driveIdText();
    header.softwareVersion = ui.softwareVersionText();
    // Only the low 14 bits count: an ID of 0x4000 gives 0 here and leaves the motor text empty.
    if ((s.ParamID & 0x3FFF) != 0)
        header.motorId = ui.motorIdText();
    if (!WriteParameterFileHeader(stream, header)) {
        stream.discard();
        ShowErrorBox(kFileAccessFailed, kFileAccessErrorNumber);
        s.ParamFileStatus = 1;
        return 1;
    }
    WriteParameterLines(stream);
    if (s.ParamFileStatus != 0) {
        // The line writer has shown the error box; the old file stays as it was.
        stream.discard();
        return s.ParamFileStatus;
    }
    // The new content replaces the file only here, so a failure at any earlier step leaves an
    // existing file untouched.
    if (!stream.commit()) {
        ShowErrorBox(kFileAccessFailed, kFileWriteErrorNumber);
        s.ParamFileStatus = 2;
        return 2;
    }
    return 0;
}

} // namespace quorra
