/*
 * Works out what kind of drive is connected from the family and version words it reports, and
 * shows the result in the hardware-option window. ReadDriveIdentity reads the words into the
 * shared DriveState, has DecodeDriveIdentity split them without touching that state, and copies
 * the result back. GetPositionerName and HasStatusBit send nothing and work on the stored values,
 * so a read must come before them. RefreshDriveStatus runs the whole sequence again together with
 * the status words, or decodes the stored words when no drive is connected.
 */
#include "link/DriveIdentity.h"

#include "link/CommandLayer.h"
#include "link/DriveState.h"
#include "link/LinkUi.h"
#include "link/NumericChecks.h"
#include "platform/Numbers.h"
#include "FirmwareVersions.h"

namespace quorra {

namespace {

const QString kLineBreak = QStringLiteral("\n");

// The mask after each shift drops copies of the sign bit, so these fields come out right for a
// negative word too.
int typeNibble(qint32 ve) { return ve & 0xF; }
int layoutSelector(qint32 ve) { return (ve >> 8) & 0xF; }
int variantNibble(qint32 ve) { return (ve >> 16) & 0xF; }

void setCaption(HardwareOptionRow row, const QString &caption) { linkUi().showHardwareOption(row, caption); }

void setVisible(HardwareOptionRow row, bool visible) { linkUi().showHardwareOptionRow(row, visible); }

QChar hexDigit(int v) { return QLatin1Char("0123456789ABCDEF"[v & 0xF]); }

// While this is null, RefreshDriveStatus skips the image step.
ParameterImageReader imageReader = nullptr;

} // namespace

DriveIdentityValues DecodeDriveIdentity(qint32 fa, qint32 ve)
{
    DriveIdentityValues v;
    const int n = typeNibble(ve);
    v.FirmwareVersion = (ve >> 4) & 0xFFF;
    // Bits 8-11 choose the layout. Below 5 the option is bits 12-15; from 5 on it is bits 16-23,
    // and type nibble 10 means the type code is the signed top byte. So 0x0C0A152A has selector 5,
    // type code 12 and option 10, which gives option number 19 below.
    if (layoutSelector(ve) < 5) {
        v.DriveTypeCode = n;
        v.PositionerOption = (ve >> 12) & 0xF;
    } else {
        v.DriveTypeCode = n == 10 ? qint32(qint8(quint8(quint32(ve) >> 24))) : n;
        v.PositionerOption = (ve >> 16) & 0xFF;
    }

    // Every flag tests the raw type nibble, never the type code.
    v.DriveIsPositioner = n == 8;
    v.VersionVariant5 = variantNibble(ve) == 5;
    v.DriveTypeIs3 = n == 3;
    if (fa == 2) {
        // The version keeps its place in the word here, unlike FirmwareVersion, which is shifted
        // down by 4; the Firmware limits are compared on this unshifted scale.
        const qint32 version = ve & 0xFFF0;
        if (n == 3) {
            if (version >= Firmware::kNewerGeneration)
                v.Family2Type3 = true;
            else if (variantNibble(ve) == 0 || variantNibble(ve) == 2)
                v.Family2Type3Old = true;
        }
        v.Family2Type12 = n == 12 && version >= Firmware::kNewerGeneration;
        v.Family2Type8 = n == 8 && version >= Firmware::kNewerGeneration;
    }
    v.VersionVariant7 = variantNibble(ve) == 7;
    if (fa == 2 && n == 8 && (ve & 0xFF00) > Firmware::kPositionerPmGeneration && ((ve >> 20) & 0xF) == 1)
        v.DriveModelText = QStringLiteral("GWY1-8");

    v.PositionerOptionNumber = (v.DriveTypeCode == 12 && v.PositionerOption == 10) ? 19 : 0;
    return v;
}

// The last two hex digits follow the point: 0x152A gives "15.2A".
QString SoftwareVersionText(qint32 ve)
{
    // Integer division truncates toward zero; a negative word shows its 32-bit complement.
    return hexDigits(qint32(ve / 256)) + QLatin1Char('.') + hexDigit(ve >> 4) + hexDigit(ve);
}

void ReadDriveIdentity()
{
    DriveState &s = drive();
    // The flags stay false while the reads below run; the type code, version and option keep their
    // old values until the decode.
    s.DriveIsPositioner = false;
    s.DriveTypeIs3 = false;
    s.Family2Type3Old = false;
    s.VersionVariant5 = false;
    s.VersionVariant7 = false;
    s.Family2Type12 = false;
    s.Family2Type3 = false;
    s.Family2Type8 = false;
    s.DriveModelText.clear();

    ReadDriveValue(QStringLiteral("FA"), s.ParamFA, 0xFFFF);
    ReadDriveValue(QStringLiteral("VE"), s.ParamVE, 0xFFFFFFFF);
    ReadDriveValue(QStringLiteral("HW"), s.ParamHW, 0xFFFFFFFF);

    const DriveIdentityValues v = DecodeDriveIdentity(s.ParamFA, s.ParamVE);
    s.DriveTypeCode = v.DriveTypeCode;
    s.FirmwareVersion = v.FirmwareVersion;
    s.PositionerOption = v.PositionerOption;
    s.DriveIsPositioner = v.DriveIsPositioner;
    s.VersionVariant5 = v.VersionVariant5;
    s.DriveTypeIs3 = v.DriveTypeIs3;
    s.Family2Type3 = v.Family2Type3;
    s.Family2Type3Old = v.Family2Type3Old;
    s.Family2Type12 = v.Family2Type12;
    s.Family2Type8 = v.Family2Type8;
    s.VersionVariant7 = v.VersionVariant7;
    s.DriveModelText = v.DriveModelText;
    s.PositionerOptionNumber = v.PositionerOptionNumber;

    // Hardware-option window.
    setCaption(HardwareOptionRow::SoftwareVersion, SoftwareVersionText(s.ParamVE));
    QString options;
    // Bit 31 takes precedence over bit 0, and bit 0 counts only when the drive is no positioner.
    if (s.ParamHW & qint32(0x80000000u))
        options = QStringLiteral("YO4-JN2 Memory") + kLineBreak;
    else if ((s.ParamHW & 0x1) && !s.DriveIsPositioner)
        options = (s.ParamFA == 1 ? QStringLiteral("YO-JN2 Memory") : QStringLiteral("YO-NAQ Memory")) + kLineBreak;
    if (s.ParamFA == 1 && (s.ParamHW & 0x4))
        options += QStringLiteral("16 Bit Resolution ADC");
    setCaption(HardwareOptionRow::HardwareOptions, options);

    // Serial number, customisation code and variant word exist on the newer family-2
    // drives only.
    if (!s.Family2Type12 && !s.Family2Type3 && !s.Family2Type8)
        return;

    // No ADC line can be lost by this second caption: the family-2 flags need ParamFA 2, that line
    // needs 1.
    if (s.ParamHW & 0x1)
        setCaption(HardwareOptionRow::HardwareOptions, QStringLiteral("YO-WY1 Memory") + kLineBreak);

    ReadDriveValue(QStringLiteral("SN"), s.ParamSN, 0xFFFFFFFF);
    // All 32 bits set reads as -1 and means no serial number.
    const bool hasSerial = s.ParamSN != -1;
    if (hasSerial)
        setCaption(HardwareOptionRow::SerialNumber, QString::number(s.ParamSN));
    setVisible(HardwareOptionRow::SerialNumber, hasSerial);

    ReadDriveValue(QStringLiteral("PO"), s.ParamPO, 0xFFFF);
    // The test against 0xFFFF needs a cell wider than 16 bits, since a qint16 would hold -1 and
    // never match.
    const bool hasCode = s.ParamPO != 0xFFFF && s.ParamPO != 0;
    if (hasCode)
        setCaption(HardwareOptionRow::CustomisationCode, QString::number(s.ParamPO));
    setVisible(HardwareOptionRow::CustomisationCode, hasCode);

    // Only bits 4-11 count here, not bits 12-15 as in the decoder: 0x152A is compared as 0x520.
    const bool withVariantWord = (s.ParamVE & 0xFF0) >= Firmware::kVariantWord;
    if (withVariantWord)
        ReadDriveValue(QStringLiteral("VH"), s.ParamVH, 0xFFFF);

    if (s.Family2Type3 && withVariantWord) {
        const bool analog = (s.ParamHW & 0x2) != 0;
        if (analog)
            setCaption(HardwareOptionRow::AnalogInput, QStringLiteral("Enabled"));
        setVisible(HardwareOptionRow::AnalogInput, analog);
    }
}

void GetPositionerName(QString &text)
{
    const DriveState &s = drive();
    // Without an option the caller's text stays as it was.
    if (s.PositionerOption == 0)
        return;
    if (s.PositionerOptionNumber != 0)
        text = QStringLiteral("QH1-") + QString::number(s.PositionerOptionNumber);
    else
        text = QStringLiteral("QH1 (") + hexDigits(s.PositionerOption) + QLatin1Char(')');
}

void SetParameterImageReader(ParameterImageReader reader) { imageReader = reader; }

// With several bits in the mask, one set bit is enough.
bool HasStatusBit(qint32 mask) { return (drive().ParamSS & mask) != 0; }

void RefreshDriveStatus(bool keepSoftwareControl)
{
    DriveState &s = drive();
    // The timer is not switched on again in this function.
    linkUi().setPollTimerEnabled(false);
    if (s.DriveConnected) {
        ReadDriveValue(QStringLiteral("VE"), s.ParamVE, 0xFFFFFFFF);
        ReadDriveIdentity();
        if (imageReader)
            imageReader();
        ComputeSpeedScale();
        ReadDriveValue(QStringLiteral("HW"), s.ParamHW, 0xFFFFFFFF);
        ReadDriveValue(QStringLiteral("AD"), s.ParamAD, 0xFFFF);
        ReadDriveValue(QStringLiteral("SS"), s.ParamSS, 0xFFFF);
        ReadDriveValue(QStringLiteral("MS"), s.ParamMS, 0xFFFF);
        // This test needs the SS value just read. ParamMS was read before "MS" is sent, so it
        // keeps the earlier value.
        if (!(s.ParamSS & 0x40) && !s.DriveIsPositioner) {
            SendDriveCommand(QStringLiteral("MA"));
            SendDriveCommand(QStringLiteral("MS"), QStringLiteral("1"));
        }
    } else {
        ComputeSpeedScale();
        ReadDriveIdentity();
        s.ParamSS &= ~0x80;
    }
    if (!keepSoftwareControl)
        s.SoftwareControl = false;
    // Comes after the clearing above, so a set bit 1 turns software control on whatever
    // keepSoftwareControl says.
    if (s.ParamSS & 0x2) {
        s.SoftwareControl = true;
        linkUi().setSoftCtrlChecked(true);
        linkUi().InfoMvtCtrlVSpeed();
    }
    s.ParametersModified = false;
}

} // namespace quorra
