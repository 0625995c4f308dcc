// The motor list of the setup window: filling it from the motor files by the drive's
// feedback, the list's click, showing a motor on the page and checking a user motor against
// the drive. The page's layout, clearing and locking are in _MotorPage.
// The current-loop and phase-lead calculations are in _CurrentLoop and _PhaseLead, the
// sending of the motor chosen in _MotorSend.
#include "setup/ParSetupFrmOpt.h"

#include "link/CommandLayer.h"
#include "link/DriveState.h"
#include "link/NumericChecks.h"
#include "link/ProcedureRunner.h"
#include "motors/CopyMotorRecord.h"
#include "motors/MotorCatalogue.h"
#include "motors/MotorCompatibility.h"
#include "motors/MotorFiles.h"
#include "motors/UserMotorFile.h"
#include "platform/MessageBox.h"
#include "platform/Numbers.h"
#include "setup/MotorAmplifierLimits.h"
#include "setup/SetupLayout.h"
#include "setup/SetupUi.h"

#include <QFileInfo>

#include <cmath>

namespace quorra {

namespace {

// Error numbers of the file errors the motor-list readers report.
qint32 fileErrorNumber(MotorFileStatus status)
{
    // Any status other than Missing and Truncated falls to 57, Ok included, so a caller has to
    // rule out Ok before asking for a number.
    switch (status) {
    case MotorFileStatus::Missing: return 53;     // file not found
    case MotorFileStatus::Truncated: return 62;   // input past end of file
    default: return 57;                           // device I/O error
    }
}

void reportFileError(MotorFileStatus status)
{
    ShowErrorBox(QStringLiteral("Data File not found"), fileErrorNumber(status));
}

// A drive whose motors are chosen by their sensor code.
bool isEncoderFamily(const DriveState &s) { return s.ParamFA == 1 || (isNewerFamily2(s) && s.ParamFB != 0); }

QString plainNumber(float v) { return formatPattern(v, QString()); }

} // namespace

// ---- the motor list ---------------------------------------------------------------------

void ParSetupFrmOpt::LoadCatalogueMotor()
{
    // Runs before LoadUserMotor, which relies on two results of this method: CatalogueListCount,
    // where the user rows begin, and the list's current row, which tells whether the drive's motor
    // was already found here.
    Handler guard(this);
    State &st = state();
    DriveState &s = drive();

    // CatalogueListCount tells the catalogue motors in the list from the user motors that
    // follow them, also when nothing gets listed: the caller has emptied the list.
    st.CatalogueListCount = qint16(SMMListCmbL->count());

    // A catalogue that cannot be written is reported, and the listing reports the missing
    // file in its turn.
    QString error;
    if (ensureMotorCatalogue(&error) == CatalogueWriteResult::Failed)
        ShowErrorBox(QStringLiteral("File access failed."), fileErrorNumber(MotorFileStatus::Unreadable));
    // -1 stands for no match and stays in place on every early return below.
    st.MotorIndexFound = -1;
    ReadDriveValue(QStringLiteral("ID"), s.ParamID, 0xFFFF);
    const qint32 wanted = motorIdentifierOf(s.ParamID);

    CatalogueHeader header;
    const MotorFileStatus headerStatus = readCatalogueHeader(&header);
    // A file that ends inside its header is passed over silently, while the other header errors
    // are reported. The count set at the top still holds in both cases.
    if (headerStatus == MotorFileStatus::Truncated)
        return;   // the file ends before its header: nothing to list
    if (headerStatus != MotorFileStatus::Ok) {
        reportFileError(headerStatus);
        return;
    }
    if (!header.usable())
        return;
    st.Catalogue230Count = header.Catalogue230Count;
    st.Catalogue400Count = header.Catalogue400Count;
    st.CatalogueGroup3Count = header.CatalogueGroup3Count;
    st.CatalogueGroup4Count = header.CatalogueGroup4Count;

    // FB is read before CA because isEncoderFamily tests ParamFB to decide whether the sensor code
    // matters. ParamFA is not read in this method, so it must already hold the drive's value.
    if (isNewerFamily2(s))
        ReadDriveValue(QStringLiteral("FB"), s.ParamFB, 0xFFFF);
    if (isEncoderFamily(s))
        ReadDriveValue(QStringLiteral("CA"), s.ParamCA, 0xFFFF);

    const CatalogueListing listing = listCatalogueMotors(FeedbackProfile::fromDrive(), wanted);
    // Rows are added before the status is looked at, so motors read ahead of a file error stay in
    // the list and are counted. The record number goes along as item data, and SMMListCmbL_click
    // later uses it to read the full record.
    for (const MotorListRow &row : listing.rows)
        addSortedItem(SMMListCmbL, row.text, row.recordNumber);
    if (listing.lastRecordRead)
        st.CurrentMotorRecord = *listing.lastRecordRead;
    st.CatalogueListCount = qint16(SMMListCmbL->count());
    if (listing.status != MotorFileStatus::Ok) {
        reportFileError(listing.status);
        return;
    }
    st.MotorIndexFound = listing.MotorIndexFound;
    if (st.MotorIndexFound >= 0) {
        // Searching the whole list by record number works because just catalogue rows are in it at
        // this point. Once user rows are added, the same number could belong to a record of the
        // other file.
        const int index = SMMListCmbL->findData(st.MotorIndexFound);
        if (index >= 0) {
            // The value 1 marks a selection made by the program: SMMListCmbL_click then also
            // records the motor as the drive's current one. The value 2 set afterwards lets later
            // choices load a record without that step, whereas 0 makes the click stop before
            // reading any.
            st.IdMotorfromVar = 1;
            SMMListCmbL->setCurrentIndex(index);
            GISMMotorIdLab->setText(SMMListCmbL->currentText());
            st.IdMotorfromVar = 2;
        }
    }
}

void ParSetupFrmOpt::LoadUserMotor()
{
    Handler guard(this);
    State &st = state();
    DriveState &s = drive();
    if (!QFileInfo::exists(userMotorFilePath()))
        return;

    // This discards the catalogue's match, so from here on the list's current row is what shows
    // that LoadCatalogueMotor found the motor. Without a user file the method has already returned
    // and the catalogue's result stands.
    st.MotorIndexFound = -1;
    ReadDriveValue(QStringLiteral("ID"), s.ParamID, 0xFFFF);
    const qint32 wanted = motorIdentifierOf(s.ParamID);
    const UserMotorListing listing = listUserMotors(FeedbackProfile::fromDrive(), wanted);
    for (const MotorListRow &row : listing.rows)
        addSortedItem(SMMListCmbL, row.text, row.recordNumber);
    if (listing.lastRecordRead)
        st.UserMotorBuffer = *listing.lastRecordRead;
    if (listing.status != MotorFileStatus::Ok) {
        reportFileError(listing.status);
        return;
    }
    st.MotorIndexFound = listing.MotorIndexFound;

    // MotorReset sets -2 when the drive carries an identifier that the list does not show. In that
    // state just the label is refreshed and no row is selected, even if the listing found a match.
    if (st.SMSelectedMotor == -2) {
        GISMMotorIdLab->setText(QStringLiteral("User Motor"));
    } else if (st.MotorIndexFound == -1 && SMMListCmbL->currentIndex() < 0) {
        // Despite its name, this is MotorReset's eraseDriveMotor argument: false clears the page
        // but sends no new ID to the drive. The message follows only for a nonzero identifier,
        // since a drive without a motor is a normal case.
        bool keepDriveMotor = false;
        MotorReset(keepDriveMotor);
        if (wanted != 0)
            MsgBox(QStringLiteral("Selected motor unknown !"), MsgButtons::Ok, MsgIcon::Exclamation);
    } else if (st.MotorIndexFound >= 0) {
        // The search starts after the catalogue rows because record numbers count within one file:
        // a catalogue row ahead of this point may carry the same number.
        for (int i = st.CatalogueListCount; i < SMMListCmbL->count(); ++i) {
            if (SMMListCmbL->itemData(i).toInt() != st.MotorIndexFound)
                continue;
            // The buffer holds the last record the listing read, which need not be the match. The
            // matching record is read again because MotorConsistensy compares this buffer with the
            // drive.
            const MotorFileStatus read = readUserMotor(st.MotorIndexFound, &st.UserMotorBuffer);
            if (read != MotorFileStatus::Ok) {
                reportFileError(read);
                return;
            }
            if (MotorConsistensy()) {
                st.IdMotorfromVar = 1;
                SMMListCmbL->setCurrentIndex(i);
                GISMMotorIdLab->setText(SMMListCmbL->currentText());
                st.IdMotorfromVar = 2;
            }
            break;
        }
    }
}

void ParSetupFrmOpt::ListUserMotors()
{
    // Unlike LoadUserMotor, this lists the user motors without reading the drive, looking for its
    // identifier or selecting a row.
    Handler guard(this);
    State &st = state();
    if (!QFileInfo::exists(userMotorFilePath()))
        return;
    const UserMotorListing listing = listAllUserMotors();
    for (const MotorListRow &row : listing.rows)
        addSortedItem(SMMListCmbL, row.text, row.recordNumber);
    if (listing.lastRecordRead)
        st.UserMotorBuffer = *listing.lastRecordRead;
    if (listing.status != MotorFileStatus::Ok) {
        st.UserMotorCount = 0;
        reportFileError(listing.status);
        return;
    }
    st.UserMotorCount = qint16(listing.recordsRead);
}

void ParSetupFrmOpt::SMMListCmbL_click()
{
    Handler guard(this);
    State &st = state();
    const DriveState &s = drive();

    // The page changes for items 5 and 6 come before the test of the selection, so they take place
    // even when no motor record is loaded.
    if (st.SMSelectedItem == 5) {
        SMMICatalogMsg[1]->setVisible(false);
        ParSetNextCmd->setEnabled(true);
        // LockMotorListFields takes its flag by non-const reference, so a named variable is
        // needed; false makes the fields editable.
        bool unlock = false;
        LockMotorListFields(unlock);
        MotorListFrm[1]->setVisible(true);
        st.SMSelectedFrame = MotorListFrm[1];
    } else if (st.SMSelectedItem == 6) {
        MParamFrm->setVisible(true);
        ParSetApplyCmd->setEnabled(true);
    }
    const int index = SMMListCmbL->currentIndex();
    if (st.IdMotorfromVar == 0 || index < 0)
        return;

    // The catalogue motors are the first entries of the list; the user motors follow.
    const int record = SMMListCmbL->itemData(index).toInt();
    // Both conditions are needed: without a drive online every row is read from the user file,
    // whatever CatalogueListCount still holds from an earlier listing.
    const bool catalogue = s.DriveOnline && index < st.CatalogueListCount;
    MotorFileStatus status = MotorFileStatus::Ok;
    if (catalogue) {
        status = readCatalogueMotor(record, &st.SelectedMotorRecord);
    } else {
        // A user record has its own type and is converted, so that the rest of the method handles
        // one kind of record. The copy is made after a good read, so a failed one leaves
        // SelectedMotorRecord as it was.
        UserMotorRecord u;
        status = readUserMotor(record, &u);
        if (status == MotorFileStatus::Ok)
            CopyMotorRecord(u, st.SelectedMotorRecord);
    }
    if (status != MotorFileStatus::Ok) {
        ShowErrorBox(QStringLiteral("File access failed."), fileErrorNumber(status));
        return;
    }
    if (st.SelectedMotorRecord.Identifier == -1)
        return;
    ShowMotorRecord(st.SelectedMotorRecord);
    if (st.IdMotorfromVar == 1) {
        // The drive's own motor, selected by the program: taken over without a send, so
        // that a refused later choice can return to it.
        st.SMSelectedMotor = qint16(index);
        st.CurrentMotorRecord = st.SelectedMotorRecord;
    }
    // In the wizard a choice goes out at once. Otherwise nothing is sent from here and the two
    // flags are cleared for the newly shown motor.
    if (st.WizardActivated) {
        EnvoieParamMoteur();
    } else {
        st.ParamMoteurModifies = false;
        st.ParamCatalogueEnvoyes = false;
    }
}

void ParSetupFrmOpt::ShowMotorRecord(const MotorRecord &m)
{
    Handler guard(this);
    State &st = state();
    DriveState &s = drive();

    s.ParamPM = m.PhaseOrder;
    s.MotorTorqueConstant = m.TorqueConstant;
    s.MotorInductance = m.Inductance;
    st.v_InductanceSV = m.Inductance;
    s.MotorMaxSpeed = m.MaxSpeed;
    s.MotorStallCurrent = m.StallCurrent;

    // At least one decimal and at most two: 3 is shown as 3.0 and 2.346 as 2.35. Inertia gets a
    // third decimal.
    const QString twoDecimals = QStringLiteral("0.0#");
    MListTxt[0]->setText(QString::number(m.MaxSpeed));
    MListTxt[1]->setText(QString::number(m.RatedSpeed));
    MListTxt[2]->setText(formatPattern(m.PeakCurrent, twoDecimals));
    MListTxt[3]->setText(formatPattern(m.StallCurrent, twoDecimals));
    MListTxt[4]->setText(formatPattern(m.TorqueConstant, twoDecimals));
    MListTxt[5]->setText(formatPattern(m.Inertia, QStringLiteral("0.0##")));
    MListTxt[6]->setText(formatPattern(m.Inductance, twoDecimals));

    // The calculation fields copy the formatted texts, so they hold the rounded figures, while the
    // drive state above keeps the record's full values.
    SMCLInductTxt->setText(MListTxt[6]->text());
    CFLeadInductTxt->setText(MListTxt[6]->text());
    CFLeadTorqCstTxt->setText(MListTxt[4]->text());
    CFLeadStallCTxt->setText(MListTxt[3]->text());
    CFLeadMaxSpTxt->setText(MListTxt[0]->text());
    CFLeadCalcCmd_Click();

    MListTxt[7]->setText(QString::number(m.Identifier % UserMotorRecord::IdentifierBase));
    const QString maker = trimTrailingBlanks(m.Maker);
    const int index = SMMListCmbL->currentIndex();
    const bool catalogueEntry = index >= 0 && index < st.CatalogueListCount && s.DriveOnline;
    // A user record's maker text carries one extra leading character, which is dropped for
    // display; a catalogue record's text is shown whole.
    MListTxt[8]->setText(catalogueEntry ? maker : maker.mid(1));
    MListTxt[9]->setText(trimTrailingBlanks(m.Model));

    // The flag is down while the program sets the sensor buttons and goes up again right after,
    // which sets these changes apart from a user's click.
    st.CTNPClickConfirm = false;
    if (m.ThermalSensor != 0) {
        SMCTPBtn->setChecked(true);
        SMMPCTPBtn->setChecked(true);
    } else {
        SMCTNBtn->setChecked(true);
        SMMPCTNBtn->setChecked(true);
    }
    st.CTNPClickConfirm = true;

    MParamGPoleTxt->setText(QString::number(m.PolePairs));
    CFLeadPoleTxt->setText(QString::number(m.PolePairs));
    (m.PhaseOrder == 43690 ? MParamGFOrder1Opt : MParamGFOrder2Opt)->setChecked(true);

    const qint32 offset = toInt32HalfEven(m.SensorOffset);
    auto showWiring = [this](bool reversed) {
        MPFBROWiringChk->setChecked(reversed);
        GISMROWiringLab->setText(reversed ? QStringLiteral("Reversed Wiring") : QStringLiteral("Direct Wiring"));
    };

    // Without a drive, the record itself supplies the drive values that the page works from. With
    // one online, the drive's own FA and CA decide below which fields are filled.
    if (!s.DriveOnline) {
        showWiring(false);
        s.ParamFA = m.SensorCode == -1 ? 2 : 1;
        s.ParamCA = m.SensorCode;
        s.ParamNP = m.PolePairs;
        try {
            s.ParamCL = PhaseAngleToRaw(static_cast<float>(offset & 0x7FFF), s.ParamNP);
        } catch (const std::exception &) {
            s.ParamCL = 0;   // a record without pole pairs has no offset code
        }
        // The offset holds an angle in its low 15 bits and the wiring above them: 32858 is 32768 +
        // 90, so 90 degrees with reversed wiring.
        const bool reversed = offset & ~0x7FFF;
        if (reversed)
            s.ParamCL |= qint32(0xFFFF8000u);
        showWiring(reversed);
        s.ParamCH = m.HESOffset;
        s.ParamRX = m.Resolution;
        s.ParamZN = m.ZeroMarkPitch & 0xFF;
        qint16 code = m.SensorCode;
        // This comes last because the layout fills its fields from the ParamNP, ParamCL, ParamCH,
        // ParamRX and ParamZN set above. It also sets ParamFA again from the sensor code.
        FeedBackSensorInit(code);
        return;
    }

    auto encoderOffset = [&] {
        MPFBResolTxt->setText(QString::number(m.Resolution));
        MPFBZeroMarkPTxt->setText(QString::number(m.ZeroMarkPitch & 0xFF));
        ReadDriveValue(QStringLiteral("CA"), s.ParamCA, 0xFFFF);
        // The low byte gives the sensor kind: codes 280 and 536 both reduce to 24. Kinds 1, 2, 17
        // and 18 take the offset from HESOffset, converted to degrees, while 20 and 24 take
        // SensorOffset, already in degrees.
        switch (s.ParamCA & 0xFF) {
        case 1: case 2: case 17: case 18:
            MPFBResOffsTxt->setText(QString::number(roundHalfEven(RawToPhaseAngle(m.HESOffset, m.PolePairs))));
            break;
        case 20: case 24:
            // Bit 15 or above (a negative offset as well) marks reversed wiring.
            if (!(offset & ~0x7FFF)) {
                MPFBROWiringChk->setChecked(false);
                MPFBResOffsTxt->setText(plainNumber(m.SensorOffset));
            } else {
                MPFBROWiringChk->setChecked(true);
                MPFBResOffsTxt->setText(QString::number(offset & 0x7FFF));
            }
            break;
        default:
            break;
        }
    };
    // With FA at 1 the method ends here, so the current-loop factors are left alone and
    // CLoopCalculate does not run.
    if (s.ParamFA == 1) {
        encoderOffset();
        return;
    }
    if (isNewerFamily2(s) && s.ParamFB != 0)
        encoderOffset();
    else
        MPFBResOffsTxt->setText(plainNumber(m.SensorOffset));
    st.KZ1Factor = m.KZ1Factor;
    st.KZ2Factor = m.KZ2Factor;
    st.KY1Factor = m.KY1Factor;
    st.KY2Factor = m.KY2Factor;
    CLoopCalculate();
}

// Compares UserMotorBuffer with values read from the drive, so the caller must load the record
// first. The checks stop at the first difference; a mismatch is reported and clears the page
// through MotorReset.
bool ParSetupFrmOpt::MotorConsistensy()
{
    Handler guard(this);
    State &st = state();
    DriveState &s = drive();
    const UserMotorRecord &u = st.UserMotorBuffer;

    auto consistent = [&]() -> bool {
        // FA is read first because isEncoderFamily and the later branches depend on it.
        ReadDriveValue(QStringLiteral("FA"), s.ParamFA, 0xFFFF);
        ReadDriveValue(QStringLiteral("NP"), s.ParamNP, 0xFFFF);
        if (s.ParamNP != u.PolePairs)
            return false;
        ReadDriveValue(QStringLiteral("PM"), s.ParamPM, 0xFFFF);
        if (s.ParamPM != u.PhaseOrder)
            return false;
        auto angleCode = [](float degrees, qint32 polePairs) -> qint32 {
            try {
                return PhaseAngleToRaw(degrees, polePairs);
            } catch (const std::exception &) {
                return -1;   // no code: never equal to a drive word
            }
        };
        if (isEncoderFamily(s)) {
            ReadDriveValue(QStringLiteral("CA"), s.ParamCA, 0xFFFF);
            // The whole code is compared, not just its low byte, so 280 and 536 count as different
            // sensors although both are handled as kind 24 below.
            if (s.ParamCA != qint32(u.SensorCode))
                return false;
            switch (s.ParamCA & 0xFF) {
            case 1: case 2: case 17: case 18:
                ReadDriveValue(QStringLiteral("CH"), s.ParamCH, 0xFFFF);
                if (s.ParamCH != (u.HESOffset & 0xFFFF))
                    return false;
                break;
            case 20: case 24: {
                ReadDriveValue(QStringLiteral("CL"), s.ParamCL, 0xFFFF);
                const qint32 code = angleCode(static_cast<float>(toInt32HalfEven(u.SensorOffset) & 0x7FFF), u.PolePairs);
                // The sign test is needed because of the mask: -1 & 0x7FFF is 32767, which a drive
                // word could equal. Bit 15 is left out, so a difference in wiring alone does not
                // fail the check.
                if (code < 0 || (s.ParamCL & 0x7FFF) != (code & 0x7FFF))
                    return false;
                break;
            }
            default:
                break;
            }
            // The resolution is asked for under RC or RX depending on FA, but both answers land in
            // ParamRX. The mask is 32 bits wide because a resolution of 1000000 does not fit in
            // 16.
            if (s.ParamFA == 1) {
                ReadDriveValue(QStringLiteral("RC"), s.ParamRX, 0xFFFFFFFF);
                return s.ParamRX == u.Resolution;
            }
            ReadDriveValue(QStringLiteral("RX"), s.ParamRX, 0xFFFFFFFF);
            return s.ParamRX == u.Resolution;
        }
        ReadDriveValue(QStringLiteral("CL"), s.ParamCL, 0xFFFF);
        if (s.ParamCL != angleCode(u.SensorOffset, u.PolePairs))
            return false;
        if (s.ParamFA == 2) {
            // Expected gain is factor x inductance x IRating, divided by the square root of 3 when
            // URating is 2. With inductance 2, IRating 10 and factor 19 that is 380, or 219 after
            // the division. The drive must hold exactly the rounded number.
            double e = static_cast<double>(u.Inductance) * st.IRating;
            if (drive().URating == 2)
                e /= std::sqrt(3.0);
            const std::pair<const char *, float> gains[] = {
                {"KZ1", u.KZ1Factor}, {"KZ2", u.KZ2Factor}, {"KY1", u.KY1Factor}, {"KY2", u.KY2Factor}};
            qint32 *cells[] = {&s.ParamKZ1, &s.ParamKZ2, &s.ParamKY1, &s.ParamKY2};
            for (int i = 0; i < 4; ++i) {
                ReadDriveValue(QLatin1String(gains[i].first), *cells[i], 0xFFFF);
                if (*cells[i] != roundHalfEven(gains[i].second * e))
                    return false;
            }
        }
        return true;
    };

    // A record that matches the drive must still pass the amplifier limits, and that result is
    // returned as it is, without the mismatch message or the reset below.
    if (consistent())
        return CheckMotorAmplifierLimitsOnSelect(u);
    MsgBox(QStringLiteral("Motor parameters do not coincide with user's specifications !"), MsgButtons::Ok,
           MsgIcon::Exclamation);
    bool keepDriveMotor = false;
    MotorReset(keepDriveMotor);
    return false;
}

} // namespace quorra
