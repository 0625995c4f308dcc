// "Ok" on the user-motor functions of the servo-motor page: adding a motor to
// "UserMotor.dat", rewriting a modified one, deleting one, and adding the motor entered with
// "New Motor". The file itself is written by src/motors (each write replaces the file whole,
// so a failure leaves it as it was).
#include "setup/ParSetupFrmOpt.h"

#include "link/DriveState.h"
#include "link/ProcedureRunner.h"
#include "motors/MotorFiles.h"
#include "motors/UserMotorFile.h"
#include "platform/MessageBox.h"
#include "setup/UMListShow.h"

#include <QComboBox>
#include <QFileInfo>
#include <QSignalBlocker>

namespace quorra {

namespace {

const QString kBr = QStringLiteral("\r\n");
const QString kAdditionTitle = QStringLiteral("Velastro  -  Motor Addition");
const QString kModificationTitle = QStringLiteral("Velastro  -  Motor Modification");
const QString kSuppressionTitle = QStringLiteral("Velastro  -  Motor Suppression");

// Error number of a file the program could not write (path/file access error).
constexpr qint32 kFileAccessError = 75;

QString quoted(const QString &text) { return u'"' + text + u'"'; }

} // namespace

// Shared ending for the three record operations when the file could not be changed. Apply is
// enabled again before the message, so the user can press Ok once more from the same page; the
// callers then return false without having touched the list or the count.
void ParSetupFrmOpt::reportUserMotorFileError()
{
    ParSetApplyCmd->setEnabled(true);
    ShowErrorBox(QStringLiteral("File access failed."), kFileAccessError);
}

// Validates the fields, appends the record, then brings the count, the list and an open list
// window into line with the file. False is returned only when the write failed; a refused field
// also gives true, so true does not mean that a motor was added.
bool ParSetupFrmOpt::addUserMotorRecord()
{
    State &st = state();
    bool alsoMotorPage = true;
    if (!ValidateNewMotorFields(alsoMotorPage))
        return true;
    BuildUserMotorRecord(st.FormUserMotorRecord);

    // The new record goes after the last one the file holds, whatever the count says.
    const qint64 bytes = QFileInfo(userMotorFilePath()).size();
    // Record numbers start at 1. With three whole records in the file the division gives 3 and the
    // new one becomes 4; a missing or empty file has size 0 and gives 1. An incomplete record at
    // the end is dropped by the integer division, so its place is reused.
    const int number = int(bytes / UserMotorRecord::RecordSize) + 1;
    if (!writeUserMotor(number, st.FormUserMotorRecord)) {
        reportUserMotorFileError();
        return false;
    }
    // Set from the number just written rather than incremented, which also corrects a count that
    // had drifted from the file.
    st.UserMotorCount = qint16(number);

    const QString entry = motorListText(st.FormUserMotorRecord.Maker, st.FormUserMotorRecord.Model);
    addSortedItem(SMMListCmbL, entry, number);
    // Sorting decides where the entry lands, so it has to be searched for. Text alone is not
    // enough, since two records may have the same maker and model; the record number held as item
    // data settles which one is new.
    for (int i = SMMListCmbL->count() - 1; i >= 0; --i) {
        if (SMMListCmbL->itemText(i) == entry && SMMListCmbL->itemData(i).toInt() == number) {
            SMMListCmbL->setCurrentIndex(i);
            break;
        }
    }
    if (UMListShow *list = UMListShow::ifLoaded(); list && list->isVisible())
        list->UMListShowInit();

    const int answer = MsgBox(SMMListCmbL->currentText().mid(1)
                                  + QStringLiteral(" motor successfully added to the motor list.") + kBr
                                  + QStringLiteral("Add another motor in the user motors list ?"),
                              MsgButtons::YesNo, MsgIcon::Information, kAdditionTitle);
    // Yes goes back to the entry frame, with Next in place of Apply, for another motor.
    // SMSelectedFrame has to follow the frame made visible.
    if (answer == MsgYes) {
        bool lock = true;
        LockMotorListFields(lock);
        MParamFrm->setVisible(false);
        MotorListFrm[2]->setVisible(true);
        st.SMSelectedFrame = MotorListFrm[2];
        ParSetNextCmd->setVisible(true);
        ParSetApplyCmd->setVisible(false);
    } else {
        ParSetCancelCmd_Click();
    }
    return true;
}

// Rewrites the selected record in place. As with adding, false means only a failed write; refused
// fields, Abort and a declined further modification all return true.
bool ParSetupFrmOpt::modifyUserMotorRecord()
{
    State &st = state();
    if (!ValidateMotorParamPage())
        return true;
    BuildUserMotorRecord(st.FormUserMotorRecord);

    for (;;) {
        const int index = SMMListCmbL->currentIndex();
        // The item data, not the row, is the record number in the file, because the list is
        // sorted. No selection gives 0, which the test below treats as a failure.
        const int n = index < 0 ? 0 : SMMListCmbL->itemData(index).toInt();
        if (n < 1) {
            const int answer = MsgBox(QStringLiteral("Motor parameters modification has failed.") + kBr
                                          + QStringLiteral(" Try again ?"),
                                      MsgButtons::AbortRetryIgnore, MsgIcon::Exclamation, kModificationTitle);
            // Retry starts the loop again and reads the selection afresh; nothing has been written
            // at this point.
            if (answer == MsgRetry)
                continue;
            if (answer == MsgAbort) {
                ParSetCancelCmd_Click();
                return true;
            }
            SMMListCmbL->setEnabled(true);
            if (MsgBox(QStringLiteral("Modify another user motor parameters ?"), MsgButtons::YesNo,
                       MsgIcon::Question, kModificationTitle)
                != MsgYes) {
                ParSetCancelCmd_Click();
                return true;
            }
            SMMListCmbL->setFocus();
            // Ignore followed by Yes leaves the loop without writing, and shares the page reset
            // below with a successful modification.
            break;
        }
        if (!writeUserMotor(n, st.FormUserMotorRecord)) {
            reportUserMotorFileError();
            return false;
        }
        SMMListCmbL->setEnabled(true);
        // Only the text changes: the entry keeps its row and its item data, so it still points to
        // the same record.
        SMMListCmbL->setItemText(index, motorListText(st.FormUserMotorRecord.Maker, st.FormUserMotorRecord.Model));
        const int answer = MsgBox(quoted(SMMListCmbL->itemText(index))
                                      + QStringLiteral(" motor parameters successfully modified.") + kBr
                                      + QStringLiteral("Modify another user motor parameters ?"),
                                  MsgButtons::YesNo, MsgIcon::Information, kModificationTitle);
        if (answer != MsgYes) {
            ParSetCancelCmd_Click();
            return true;
        }
        SMMListCmbL->setFocus();
        break;
    }

    // Ready for the next modification.
    bool unlock = false;
    LockMotorListFields(unlock);
    MParamFrm->setVisible(false);
    MotorListFrm[1]->setVisible(true);
    st.SMSelectedFrame = MotorListFrm[1];
    ParSetNextCmd->setVisible(true);
    ParSetApplyCmd->setVisible(false);
    SMMListCmbL->setEnabled(true);
    return true;
}

// Asks for confirmation, deletes the record, then renumbers the list to match. False is returned
// only when the deletion did not succeed; declining the question returns true with nothing
// changed.
bool ParSetupFrmOpt::deleteUserMotorRecord()
{
    State &st = state();
    const int index = SMMListCmbL->currentIndex();
    if (MsgBox(QStringLiteral("Do you really want to delete ") + quoted(SMMListCmbL->currentText())
                   + QStringLiteral(" motor ?"),
               MsgButtons::YesNo, MsgIcon::Question, kSuppressionTitle)
        != MsgYes)
        return true;

    for (;;) {
        const int n = index < 0 ? 0 : SMMListCmbL->itemData(index).toInt();
        if (n < 1) {
            const int answer = MsgBox(QStringLiteral("Motor suppression failed.") + kBr + QStringLiteral(" Try again ?"),
                                      MsgButtons::AbortRetryIgnore, MsgIcon::Exclamation, kSuppressionTitle);
            if (answer == MsgRetry)
                continue;
            if (answer == MsgAbort) {
                ParSetCancelCmd_Click();
            } else if (MsgBox(QStringLiteral("Delete another user motor ?"), MsgButtons::YesNo, MsgIcon::Question,
                              kSuppressionTitle)
                       != MsgYes) {
                ParSetCancelCmd_Click();
            }
            return true;
        }

        // The file is replaced first; the list and the count follow only a replacement
        // that succeeded.
        if (deleteUserMotor(n) != UserMotorDeleteResult::Deleted) {
            reportUserMotorFileError();
            return false;
        }
        // Records behind the deleted one move down by one, and their entries must follow or later
        // operations would reach the wrong motor. Deleting record 3 of 5 turns 4 into 3 and 5 into
        // 4, while 1 and 2 stay.
        for (int i = 0; i < SMMListCmbL->count(); ++i) {
            const int record = SMMListCmbL->itemData(i).toInt();
            if (record > n)
                SMMListCmbL->setItemData(i, record - 1);
        }
        // Read while the entry still exists; after removeItem the same index would name another
        // motor or none.
        const QString name = SMMListCmbL->itemText(index);
        const int answer = MsgBox(quoted(name) + QStringLiteral(" motor successfully deleted.") + kBr
                                      + QStringLiteral("Delete another user motor ?"),
                                  MsgButtons::YesNo, MsgIcon::Information, kSuppressionTitle);
        {
            // Removing the entry is no choice in the list: nothing is selected afterwards.
            const QSignalBlocker blocker(SMMListCmbL);
            SMMListCmbL->removeItem(index);
            SMMListCmbL->setCurrentIndex(-1);
        }
        MotorResetHC();
        ParSetApplyCmd->setEnabled(false);
        SMMICatalogMsg[1]->setVisible(true);
        st.UserMotorCount = qint16(st.UserMotorCount - 1);
        // The answer was taken earlier but is acted on last, so the list and the count are already
        // up to date when the page is cancelled.
        if (answer != MsgYes)
            ParSetCancelCmd_Click();
        return true;
    }
}

// Leaves the wizard only once the motor has been stored. If validation or AddUserMotor fails, the
// function returns early and the frames and wizard mode stay as they are, so the entries can be
// corrected.
void ParSetupFrmOpt::addNewMotorToUserList()
{
    State &st = state();
    bool alsoMotorPage = true;
    if (!ValidateNewMotorFields(alsoMotorPage))
        return;
    SMMICatalogMsg[0]->setVisible(false);
    if (!AddUserMotor())
        return;
    MotorListFrm[1]->setVisible(false);
    SMTSensorFrm->setVisible(false);
    st.CTNPClickConfirm = true;
    bool lock = true;
    LockMotorListFields(lock);
    LeaveWizardMode();
    qint32 all = 31;
    RefreshParamInfo(all);
}

} // namespace quorra
