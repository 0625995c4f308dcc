// "Ok" on the user-motor functions without a drive: adding, modifying and deleting records
// of "UserMotor.dat", with the questions, the list's item data, the count and the file
// errors.
#include "SetupTestSupport.h"

#include "motors/MotorFiles.h"
#include "motors/UserMotorFile.h"

#include "../platform/TestFileHelpers.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <optional>

using namespace quorra;
using namespace quorra::test;

namespace {

// Builds a record that differs from its neighbours by number: motor(2, ...) gets IdentifierBase +
// 2 and a top speed of 3002. A record that ends up in the wrong place in the file therefore shows
// in a byte comparison, not only by its name.
UserMotorRecord motor(int number, const QString &maker, const QString &model)
{
    UserMotorRecord u;
    u.Identifier = UserMotorRecord::IdentifierBase + number;
    u.Maker = fixedWidthText(maker, UserMotorRecord::MakerWidth);
    u.Model = fixedWidthText(model, UserMotorRecord::ModelWidth);
    u.PolePairs = 4;
    u.PhaseOrder = 21845;
    u.SensorCode = -1;
    u.MaxSpeed = 3000 + number;
    return u;
}

// A file that cannot be opened reads as an empty array, just like an empty file, so an equal
// before and after only means something while the file exists.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Collects the numbers behind the entries in list order. Each one is the 1-based position of the
// entry's record in the file, so three untouched motors give 1, 2, 3.
QList<int> itemData(const QComboBox *list)
{
    QList<int> data;
    for (int i = 0; i < list->count(); ++i)
        data << list->itemData(i).toInt();
    return data;
}

} // namespace

// Most tests follow one path: open the window on three known records, select an entry or set the
// function, queue the answers to the expected questions, press Ok, then compare the file bytes,
// the list, the count and the boxes shown. Only the private slots are run as tests by Qt Test; the
// functions above them are helpers.
class TstUserMotors : public SetupFixture {
    Q_OBJECT

    // Three user motors in the file; the window opened without a drive lists them.
    ParSetupFrmOpt &openEditorWithThreeMotors()
    {
        const QList<UserMotorRecord> three = {motor(1, "UAlpha", "A-1"), motor(2, "UBeta", "B-2"),
                                              motor(3, "UGamma", "C-3")};
        // Record numbers start at 1 while the list index starts at 0. The file has to be filled
        // before open(), because the window takes its entries from it.
        for (int i = 0; i < three.size(); ++i)
            writeUserMotor(i + 1, three[i]);
        drive().DriveConnected = false;
        drive().DriveOnline = false;
        ParSetupFrmOpt &w = open();
        w.ParSetupSSTab->setCurrentIndex(1);
        // Boxes raised while opening are dropped, so each test counts only the ones its own steps
        // cause.
        boxes->clear();
        return w;
    }

    // The text must match an entry exactly: findText gives -1 for an unknown one, and
    // setCurrentIndex(-1) would clear the selection instead. Boxes raised by the selection are
    // discarded, so a test about those has to set the index itself.
    void selectEntry(ParSetupFrmOpt &w, const QString &text)
    {
        w.SMMListCmbL->setCurrentIndex(w.SMMListCmbL->findText(text));
        boxes->clear();
    }

    // A function of the "Advanced Functions" list, picked as the user picks it.
    void choose(ParSetupFrmOpt &w, const QString &key)
    {
        const int index = keysOf(w.SMAdvFctImgC).indexOf(key);
        QVERIFY2(index >= 0, qPrintable(key));
        w.SMAdvFctImgC->setCurrentIndex(index);
        // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the
        // signal is sent by hand to reach the window's handler.
        emit w.SMAdvFctImgC->activated(index);
    }

    // The identification fields of a motor that passes every check.
    void typeMotor(ParSetupFrmOpt &w, const QString &identifier, const QString &maker, const QString &model)
    {
        const QStringList values = {"3000", "2000", "10.0", "5.0", "0.5", "0.2", "2.5"};
        for (int i = 0; i < values.size(); ++i)
            w.MListTxt[i]->setText(values[i]);
        w.MListTxt[7]->setText(identifier);
        w.MListTxt[8]->setText(maker);
        w.MListTxt[9]->setText(model);
    }

    void pressOk(ParSetupFrmOpt &w)
    {
        // click() does nothing on a disabled button, so Ok is enabled first. The questions are
        // answered from the queue while click() runs, which is why boxes->answers must be filled
        // before this call.
        w.ParSetApplyCmd->setEnabled(true);
        w.ParSetApplyCmd->click();
    }

private slots:
    // Test mode points QStandardPaths at separate test locations, which keeps the run away from
    // the user's own settings and data.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Qt Test calls init and cleanup around every test function and, for data-driven tests, around
    // every row, so no row sees the file or window state of another.
    void init() { setUpRun(); }
    void cleanup() { tearDownRun(); }

    // ---- add ---------------------------------------------------------------------------

    // The new record goes after the file's last one, whatever the count held.
    void addedMotorBecomesTheNextRecord_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("count as listed") << 3;
        // With the count forced to 0, a position taken from count + 1 would be 1 and hit the first
        // motor. The expected result is still record 4 and a count of 4, so both must come from
        // the file.
        QTest::newRow("count left at 0") << 0;
    }

    void addedMotorBecomesTheNextRecord()
    {
        QFETCH(int, count);
        ParSetupFrmOpt &w = openEditorWithThreeMotors();
        // The casts to qint16 are needed because QCOMPARE wants the same type on both sides.
        QCOMPARE(w.state().UserMotorCount, qint16(3));
        w.state().UserMotorCount = qint16(count);
        const QByteArray before = fileBytes(userMotorFilePath());
        choose(w, "MAdd");
        typeMotor(w, "9", "Delta", "D-4");
        boxes->answers << MsgNo;
        pressOk(w);

        const QByteArray after = fileBytes(userMotorFilePath());
        // One record is appended and the first three stay byte for byte the same, which the prefix
        // comparison on the next line shows.
        QCOMPARE(after.size(), 4 * UserMotorRecord::RecordSize);
        QCOMPARE(after.left(before.size()), before);
        UserMotorRecord written;
        QCOMPARE(readUserMotor(4, &written), MotorFileStatus::Ok);
        // The typed identifier is an offset: 9 is stored as 1536 + 9 = 1545.
        QCOMPARE(written.Identifier, 1536 + 9);
        QCOMPARE(written.Maker, fixedWidthText("UDelta", 10));
        // "No" ends the addition: Cancel clears the page and leaves "Quit".
        const int entry = w.SMMListCmbL->findText(QStringLiteral("UDelta D-4"));
        QVERIFY(entry >= 0);
        // The entry is looked up by text, so the test does not depend on where the list places it,
        // only on its data naming record 4.
        QCOMPARE(w.SMMListCmbL->itemData(entry).toInt(), 4);
        QCOMPARE(w.SMMListCmbL->currentIndex(), -1);
        QCOMPARE(w.ParSetCancelCmd->text(), QStringLiteral("Cancel"));
        QCOMPARE(w.state().UserMotorCount, qint16(4));
        QCOMPARE(boxes->boxes.size(), 1);
        QCOMPARE(boxes->boxes[0].text, QStringLiteral("Delta D-4 motor successfully added to the motor list.\r\n"
                                                      "Add another motor in the user motors list ?"));
        QCOMPARE(boxes->boxes[0].title, QStringLiteral("Velastro  -  Motor Addition"));
        QCOMPARE(boxes->boxes[0].icon, MsgIcon::Information);
        QCOMPARE(boxes->boxes[0].buttons, MsgButtons::YesNo);
    }

    void addingAnotherMotorReturnsToTheSensorType()
    {
        ParSetupFrmOpt &w = openEditorWithThreeMotors();
        // Setting the function number directly skips the choice in the list: 4 adds, 5 modifies, 6
        // deletes.
        w.state().SMSelectedItem = 4;
        w.MParamFrm->setVisible(false);
        typeMotor(w, "9", "Epsilon", "E-5");
        boxes->answers << MsgYes;
        pressOk(w);
        QCOMPARE(boxes->texts(), QStringList({"Epsilon E-5 motor successfully added to the motor list.\r\n"
                                              "Add another motor in the user motors list ?"}));
        // isHidden() looks at the widget's own flag. isVisible() would also be false whenever a
        // parent, such as the tab page or the window, is not on screen.
        QVERIFY(!w.MotorListFrm[2]->isHidden());
        QCOMPARE(w.state().SMSelectedFrame.data(), static_cast<QWidget *>(w.MotorListFrm[2]));
        QVERIFY(!w.ParSetNextCmd->isHidden());
        QVERIFY(w.ParSetApplyCmd->isHidden());
        QVERIFY(w.MListTxt[0]->isReadOnly());
    }

    void addingRefreshesTheOpenUserMotorList()
    {
        ParSetupFrmOpt &w = openEditorWithThreeMotors();
        // The list window is filled with the three motors before the addition, so a fourth row can
        // only come from Ok refreshing it.
        UMListShow::instance().UMListShowInit();
        UMListShow::instance().show();
        w.state().SMSelectedItem = 4;
        w.MParamFrm->setVisible(false);
        typeMotor(w, "9", "Delta", "D-4");
        boxes->answers << MsgNo;
        pressOk(w);
        QCOMPARE(boxes->boxes.size(), 1);
        auto *grid = UMListShow::instance().findChild<QTableWidget *>();
        QVERIFY(grid);
        QCOMPARE(grid->rowCount(), 4);
    }

    // ---- delete ------------------------------------------------------------------------

    void deletingTheFirstOfThreeKeepsTheOthersInOrder()
    {
        ParSetupFrmOpt &w = openEditorWithThreeMotors();
        const QByteArray before = fileBytes(userMotorFilePath());
        selectEntry(w, "UAlpha A-1");
        choose(w, "MDelete");
        // The first answer confirms the deletion, the second declines deleting another motor.
        boxes->answers << MsgYes << MsgNo;
        pressOk(w);

        // A record takes 111 bytes, so the file holds 333. Dropping the first leaves the 222 bytes
        // from offset 111, records 2 and 3, unchanged and in the same order.
        QCOMPARE(fileBytes(userMotorFilePath()), before.mid(111, 222));
        QVERIFY(!QFile::exists(userMotorTmpFilePath()));
        QCOMPARE(w.SMMListCmbL->count(), 2);
        // The entries must follow their records: UBeta moves from 2 to 1 and UGamma from 3 to 2.
        // With the old numbers, the next modification or deletion would act on the wrong record.
        QCOMPARE(itemData(w.SMMListCmbL), QList<int>({1, 2}));
        QCOMPARE(w.SMMListCmbL->itemText(0), QStringLiteral("UBeta B-2"));
        QCOMPARE(w.SMMListCmbL->currentIndex(), -1);
        QCOMPARE(w.state().UserMotorCount, qint16(2));
        // Without a drive the deletion's end ("No") leaves the motor page open: Cancel
        // turns "Quit" back into "Cancel" and hides Ok.
        QCOMPARE(w.ParSetupSSTab->currentIndex(), 1);
        QCOMPARE(w.ParSetCancelCmd->text(), QStringLiteral("Cancel"));
        QVERIFY(w.ParSetApplyCmd->isHidden());
        QVERIFY(!ParSetupFrmOpt::instance().isUnloading());
        QVERIFY(w.SMMICatalogMsg[1]->isHidden());
        QCOMPARE(boxes->texts(), QStringList({"Do you really want to delete \"UAlpha A-1\" motor ?",
                                              "\"UAlpha A-1\" motor successfully deleted.\r\n"
                                              "Delete another user motor ?"}));
        QCOMPARE(boxes->boxes[0].title, QStringLiteral("Velastro  -  Motor Suppression"));
        QCOMPARE(boxes->boxes[0].icon, MsgIcon::Question);
        QCOMPARE(boxes->boxes[1].icon, MsgIcon::Information);
    }

    void deletingTheLastRecordRenumbersNothing()
    {
        ParSetupFrmOpt &w = openEditorWithThreeMotors();
        selectEntry(w, "UGamma C-3");
        w.state().SMSelectedItem = 6;
        boxes->answers << MsgYes << MsgYes;
        pressOk(w);
        QCOMPARE(boxes->boxes.size(), 2);
        // Records 1 and 2 lie before the deleted one, so their numbers stay as they were.
        QCOMPARE(itemData(w.SMMListCmbL), QList<int>({1, 2}));
        QCOMPARE(fileBytes(userMotorFilePath()).size(), 2 * 111);
    }

    void declinedDeletionChangesNothing()
    {
        ParSetupFrmOpt &w = openEditorWithThreeMotors();
        const QByteArray before = fileBytes(userMotorFilePath());
        selectEntry(w, "UBeta B-2");
        w.state().SMSelectedItem = 6;
        boxes->answers << MsgNo;
        pressOk(w);
        QCOMPARE(fileBytes(userMotorFilePath()), before);
        QCOMPARE(w.SMMListCmbL->count(), 3);
        // Only the confirmation appears; after "No" there is neither a result message nor an offer
        // to delete another motor.
        QCOMPARE(boxes->boxes.size(), 1);
    }

    // The file is replaced before the list and the count change: a file that the writer
    // refuses leaves all three as they were, and nothing beside the file.
    void failedDeletionChangesNeitherFileNorListNorCount_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("read-only file") << true;
        QTest::newRow("write beyond the size limit") << false;
    }

    void failedDeletionChangesNeitherFileNorListNorCount()
    {
        QFETCH(bool, readOnly);
        ParSetupFrmOpt &w = openEditorWithThreeMotors();
        const QString file = userMotorFilePath();
        const QByteArray before = fileBytes(file);
        if (readOnly) {
            QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
            // A privileged user can write despite the permission bits, and the deletion would then
            // succeed. QSKIP leaves out only this row; the other one still runs.
            if (QFileInfo(file).isWritable())
                QSKIP("this user writes read-only files; the size-limit row shows the refusal");
        }
        selectEntry(w, "UAlpha A-1");
        w.state().SMSelectedItem = 6;
        w.ParSetApplyCmd->setEnabled(true);
        boxes->answers << MsgYes;
        {
#ifdef QUORRA_HAVE_FILE_SIZE_LIMIT
            // The optional lives only in this inner block, so the limit covers pressOk alone. The
            // setup before it and the comparisons after it run without a limit, and the read-only
            // row never creates one.
            std::optional<testfiles::FileSizeLimit> limit;
            if (!readOnly) {
                // The limit allows one record, 111 bytes, while the file without the first motor
                // needs 222, so the rewrite breaks off partway.
                limit.emplace(UserMotorRecord::RecordSize);
                QVERIFY(limit->active());
            }
#else
            if (!readOnly)
                QSKIP("no file size limit on this system");
#endif
            pressOk(w);
        }
        QCOMPARE(boxes->texts(), QStringList({"Do you really want to delete \"UAlpha A-1\" motor ?",
                                              "Error # 75 : File access failed."}));
        QCOMPARE(fileBytes(file), before);
        // The refused deletion must not have lifted the write protection on its way.
        if (readOnly)   // still protected
            QVERIFY(!(QFile::permissions(file) & (QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther)));
        // Filtering the folder by name part also catches a leftover temporary file, whatever its
        // ending.
        QCOMPARE(testfiles::entries(drive().DataFolder).filter(QStringLiteral("UserMotor")),
                 QStringList{QStringLiteral("UserMotor.dat")});
        QCOMPARE(itemData(w.SMMListCmbL), QList<int>({1, 2, 3}));
        QCOMPARE(w.SMMListCmbL->currentText(), QStringLiteral("UAlpha A-1"));
        QCOMPARE(w.state().UserMotorCount, qint16(3));
        // Ok stays enabled and the entry stays selected, so the user can try again once the cause
        // is gone.
        QVERIFY(w.ParSetApplyCmd->isEnabled());
    }

    // An entry without a record behind it: the suppression question loops until Abort or
    // Ignore; the file never changes.
    void entryWithoutRecordAsksToTryAgain_data()
    {
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QStringList>("texts");
        const QString failed = QStringLiteral("Motor suppression failed.\r\n Try again ?");
        const QString ask = QStringLiteral("Do you really want to delete \"UAlpha A-1\" motor ?");
        QTest::newRow("Abort") << QList<int>{MsgYes, MsgAbort} << QStringList{ask, failed};
        // Each Retry brings the same failure message again, so one Retry before Abort gives it
        // twice. Abort ends without a further question, whereas Ignore goes on to the offer to
        // delete another motor.
        QTest::newRow("Retry, Abort") << QList<int>{MsgYes, MsgRetry, MsgAbort} << QStringList{ask, failed, failed};
        QTest::newRow("Ignore, Yes") << QList<int>{MsgYes, MsgIgnore, MsgYes}
                                     << QStringList{ask, failed, "Delete another user motor ?"};
        QTest::newRow("Ignore, No") << QList<int>{MsgYes, MsgIgnore, MsgNo}
                                    << QStringList{ask, failed, "Delete another user motor ?"};
    }

    void entryWithoutRecordAsksToTryAgain()
    {
        QFETCH(QList<int>, answers);
        QFETCH(QStringList, texts);
        ParSetupFrmOpt &w = openEditorWithThreeMotors();
        const QByteArray before = fileBytes(userMotorFilePath());
        selectEntry(w, "UAlpha A-1");
        // Records count from 1, so 0 names none. The data is changed after the selection, which
        // leaves the current entry and the loaded fields as they are.
        w.SMMListCmbL->setItemData(w.SMMListCmbL->currentIndex(), 0);
        w.state().SMSelectedItem = 6;
        boxes->answers = answers;
        pressOk(w);
        QCOMPARE(boxes->texts(), texts);
        // Box 0 is the confirmation, so the failure question is box 1. The modification test below
        // looks at box 0 instead, because modifying asks for no confirmation first.
        QCOMPARE(boxes->boxes[1].buttons, MsgButtons::AbortRetryIgnore);
        QCOMPARE(boxes->boxes[1].icon, MsgIcon::Exclamation);
        QCOMPARE(fileBytes(userMotorFilePath()), before);
        QVERIFY(!QFile::exists(userMotorTmpFilePath()));
        QCOMPARE(w.SMMListCmbL->count(), 3);
    }

    // ---- modify ------------------------------------------------------------------------

    void modifiedMotorRewritesItsRecord()
    {
        ParSetupFrmOpt &w = openEditorWithThreeMotors();
        const QByteArray before = fileBytes(userMotorFilePath());
        selectEntry(w, "UBeta B-2");
        w.state().SMSelectedItem = 5;
        w.MParamFrm->setVisible(false);
        // Only the three identification fields are typed; the others keep what selecting the motor
        // left in them.
        w.MListTxt[7]->setText("2");
        w.MListTxt[8]->setText("Beta");
        w.MListTxt[9]->setText("B-22");
        boxes->answers << MsgYes;
        pressOk(w);
        const QByteArray after = fileBytes(userMotorFilePath());
        QCOMPARE(after.size(), before.size());
        // Record 2 covers bytes 111 to 221. Comparing the 111 bytes before it and everything from
        // 222 on shows that neither neighbour was touched.
        QCOMPARE(after.left(111), before.left(111));
        QCOMPARE(after.mid(222), before.mid(222));
        UserMotorRecord r;
        QCOMPARE(readUserMotor(2, &r), MotorFileStatus::Ok);
        QCOMPARE(r.Model, fixedWidthText("B-22", 15));
        QCOMPARE(w.SMMListCmbL->currentText(), QStringLiteral("UBeta B-22"));
        QCOMPARE(boxes->texts(), QStringList({"\"UBeta B-22\" motor parameters successfully modified.\r\n"
                                              "Modify another user motor parameters ?"}));
        QCOMPARE(boxes->boxes[0].title, QStringLiteral("Velastro  -  Motor Modification"));
        QVERIFY(!w.MotorListFrm[1]->isHidden());
        QVERIFY(!w.ParSetNextCmd->isHidden());
        QVERIFY(w.ParSetApplyCmd->isHidden());
        // After a modification the field is open for editing, whereas the addition above leaves it
        // read-only.
        QVERIFY(!w.MListTxt[0]->isReadOnly());
    }

    // An entry without a record behind it: the modification question loops until Abort or
    // Ignore; the file never changes. Ignore then Yes readies the next modification.
    void modificationWithoutRecordAsksToTryAgain_data()
    {
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<bool>("readyForNext");
        const QString failed = QStringLiteral("Motor parameters modification has failed.\r\n Try again ?");
        const QString another = QStringLiteral("Modify another user motor parameters ?");
        QTest::newRow("Abort") << QList<int>{MsgAbort} << QStringList{failed} << false;
        QTest::newRow("Retry, Abort") << QList<int>{MsgRetry, MsgAbort} << QStringList{failed, failed} << false;
        QTest::newRow("Ignore, Yes") << QList<int>{MsgIgnore, MsgYes} << QStringList{failed, another} << true;
        QTest::newRow("Ignore, No") << QList<int>{MsgIgnore, MsgNo} << QStringList{failed, another} << false;
    }

    void modificationWithoutRecordAsksToTryAgain()
    {
        QFETCH(QList<int>, answers);
        QFETCH(QStringList, texts);
        QFETCH(bool, readyForNext);
        ParSetupFrmOpt &w = openEditorWithThreeMotors();
        const QByteArray before = fileBytes(userMotorFilePath());
        selectEntry(w, "UBeta B-2");
        w.SMMListCmbL->setItemData(w.SMMListCmbL->currentIndex(), 0);
        w.state().SMSelectedItem = 5;
        w.MParamFrm->setVisible(false);
        // The frame is hidden beforehand, so finding it shown at the end proves that Ok brought it
        // back. Only Ignore followed by Yes does so.
        w.MotorListFrm[1]->setVisible(false);
        boxes->answers = answers;
        pressOk(w);
        QCOMPARE(boxes->texts(), texts);
        QCOMPARE(boxes->boxes[0].buttons, MsgButtons::AbortRetryIgnore);
        QCOMPARE(boxes->boxes[0].title, QStringLiteral("Velastro  -  Motor Modification"));
        QCOMPARE(fileBytes(userMotorFilePath()), before);
        QCOMPARE(!w.MotorListFrm[1]->isHidden(), readyForNext);
        QCOMPARE(!w.ParSetNextCmd->isHidden(), readyForNext);
    }

    // ---- file errors -------------------------------------------------------------------

    // A data folder gone from under the editor: the write fails with the error box, Ok
    // stays enabled, and neither the list nor the count changes.
    void fileThatCannotBeWrittenIsReported_data()
    {
        QTest::addColumn<int>("function");
        QTest::newRow("add") << 4;
        QTest::newRow("modify") << 5;
    }

    void fileThatCannotBeWrittenIsReported()
    {
        QFETCH(int, function);
        ParSetupFrmOpt &w = openEditorWithThreeMotors();
        selectEntry(w, "UBeta B-2");
        const QString folder = drive().DataFolder;
        // The window is already open and lists the three motors when the folder changes, so the
        // failure can only come from the write.
        drive().DataFolder = QDir(folder).filePath("gone") + u'/';
        w.state().SMSelectedItem = quint8(function);
        w.MParamFrm->setVisible(false);
        typeMotor(w, "9", "Delta", "D-4");
        // No answers are queued: the error box is the only one expected, with no question about
        // another motor.
        pressOk(w);
        QCOMPARE(boxes->texts(), QStringList({"Error # 75 : File access failed."}));
        QVERIFY(w.ParSetApplyCmd->isEnabled());
        QCOMPARE(itemData(w.SMMListCmbL), QList<int>({1, 2, 3}));
        QCOMPARE(w.SMMListCmbL->currentText(), QStringLiteral("UBeta B-2"));
        QCOMPARE(w.state().UserMotorCount, qint16(3));
        // The file paths follow DataFolder, so it has to be restored before the checks below can
        // look at the real file and its temporary neighbour.
        drive().DataFolder = folder;
        QCOMPARE(fileBytes(userMotorFilePath()).size(), 3 * UserMotorRecord::RecordSize);
        QVERIFY(!QFile::exists(userMotorTmpFilePath()));
    }

    // A list entry whose record the file no longer holds: the choice says the file could
    // not be read and shows nothing of it.
    void choiceOfARecordTheFileLostIsReported()
    {
        ParSetupFrmOpt &w = openEditorWithThreeMotors();
        // Cutting the file to two records, 222 bytes, after the window has opened leaves UGamma in
        // the list with its number 3 but nothing to read there.
        QVERIFY(QFile::resize(userMotorFilePath(), 2 * UserMotorRecord::RecordSize));
        w.MListTxt[9]->setText("untouched");
        // The index is set directly because selectEntry would clear the very box this test looks
        // for.
        w.SMMListCmbL->setCurrentIndex(w.SMMListCmbL->findText("UGamma C-3"));
        QCOMPARE(boxes->boxes.size(), 1);
        QVERIFY2(boxes->boxes[0].text.endsWith(" : File access failed."), qPrintable(boxes->boxes[0].text));
        // The marker text typed above survives only if the failed read fills in none of the
        // fields.
        QCOMPARE(w.MListTxt[9]->text(), QStringLiteral("untouched"));
    }
};

// The object has no parent, so whoever calls this takes over its lifetime.
QObject *makeUserMotorTests() { return new TstUserMotors; }

#include "tst_usermotors.moc"
