// The main window's File menu driven as a user drives it, against the drive simulator: the
// dialogs with their titles, filters and prompts, the EEPROM store, the load with its
// messages, retries and refusals, feedback programming closing the windows, the save and its
// failures, the report, and the end of the program.
#include "ParamFilesFixture.h"

#include <QRegularExpression>

using namespace paramfiles;

// Each test starts the program on a simulated drive, queues the answers of the file dialogs and
// message boxes, and triggers a menu action. trigger() returns when the command is over, so the
// checks after it see the final state; what holds only while a box or dialog is open is sampled in
// a whileOpen hook. A file dialog with no answer left counts as cancelled, and a box with no
// answer left is accepted, which several tests rely on.
class TstFileMenu : public Fixture {
    Q_OBJECT
private slots:
    void initTestCase() { initTestCaseFixture(); }
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    // ---- the main window: dialogs ---------------------------------------------------------------

    void fileDialogsAreSetAsTheCommandsAsk_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<int>("options");
        QTest::newRow("load") << "mnuFileLParam" << int(FileDialogMode::Open) << "Velastro  -  Parameters Loading"
                              << "Parameters Files (*.par)|*.par|All Files (*.*)|*.*" << 0x1810;
        QTest::newRow("save") << "mnuFileSParam" << int(FileDialogMode::Save) << "Velastro  -  Parameters Saving"
                              << "Parameters Files (*.par)|*.par|All Files (*.*)|*.*" << 0xA012;
        QTest::newRow("report") << "mnuFileReport" << int(FileDialogMode::Save) << "Velastro  -  Parameters Report"
                                << "Parameters Report Files (*.txt)|*.txt|All Files (*.*)|*.*" << 0xA012;
    }

    void fileDialogsAreSetAsTheCommandsAsk()
    {
        QFETCH(QString, action);
        QFETCH(int, mode);
        QFETCH(QString, title);
        QFETCH(QString, filter);
        QFETCH(int, options);
        P55 &w = startProgram(DriveProfile::defaultProfile());
        // Started so that the check at the end means something: the command has to leave the poll
        // running. With the interval set by startProgram it does not fire in the meantime.
        w.Timer1->start();
        w.findChild<QAction *>(action)->trigger();
        QCOMPARE(dialogs->dialogs.size(), 1);
        const FileDialogRequest &r = dialogs->dialogs.first();
        QCOMPARE(int(r.mode), mode);
        QCOMPARE(r.title, title);
        QCOMPARE(r.filter, filter);
        QCOMPARE(int(r.options), options);
        QVERIFY(r.fileName.isEmpty());
        // Cancelled: nothing is read (the load's stopped check aside) and the poll runs on.
        QVERIFY(boxTexts().isEmpty());
        QCOMPARE(sim->commands(), action == QLatin1String("mnuFileLParam") ? QStringList{"MS"} : QStringList());
        QVERIFY(w.Timer1->isActive());
        // The program writes filters as pairs of text and pattern separated by "|". Qt wants
        // entries separated by ";;", and the pattern can be dropped because the text already holds
        // it in brackets.
        QCOMPARE(platformFileFilter(filter), filter.startsWith(QLatin1String("Parameters Files"))
                                                 ? QStringLiteral("Parameters Files (*.par);;All Files (*.*)")
                                                 : QStringLiteral("Parameters Report Files (*.txt);;All Files (*.*)"));
    }

    void saveAsksBeforeCreatingAndBeforeReplacing()
    {
        P55 &w = startProgram(*DriveProfile::named(QStringLiteral("JN1-a")));
        const QString file = path(QStringLiteral("new.par"));
        // The same file is chosen twice: No to the first question brings the dialog back, and Yes
        // to the second one saves. That makes two dialogs and three boxes, the last one being the
        // success message.
        dialogs->answers = {file, file};
        boxes->answers = {MsgNo, MsgYes};
        w.mnuFileSParam->trigger();
        QCOMPARE(dialogs->dialogs.size(), 2);
        const QString prompt = QDir::toNativeSeparators(file) + QStringLiteral(" does not exist.\nDo you want to create it?");
        QCOMPARE(boxTexts(), QStringList({prompt, prompt, "Parameters saved."}));
        QCOMPARE(boxes->boxes.at(0).title, kParametersSavingTitle);
        QCOMPARE(boxes->boxes.at(0).buttons, MsgButtons::YesNo);
        QCOMPARE(boxes->boxes.at(2).icon, MsgIcon::Information);
        QCOMPARE(boxes->boxes.at(2).title, kParametersSavingTitle);
        QVERIFY(QFileInfo::exists(file));

        // The file exists now: the save asks before replacing it; No shows the dialog again.
        const QByteArray saved = testfiles::readAll(file);
        // Boxes and dialogs are counted from zero again for the second half of the test.
        boxes->clear();
        dialogs->dialogs.clear();
        // Only one answer for two dialogs: after the No the second dialog finds none left, counts
        // as cancelled and so ends the command.
        dialogs->answers = {file};
        boxes->answers = {MsgNo};
        w.mnuFileSParam->trigger();
        QCOMPARE(dialogs->dialogs.size(), 2);
        QCOMPARE(boxTexts(), QStringList{QDir::toNativeSeparators(file) + " already exists.\nDo you want to replace it?"});
        QCOMPARE(testfiles::readAll(file), saved);
    }

    // A family-2 drive is named by its model and rating from the start, before the setup
    // window is first opened: in the status window and in the header of a saved file.
    void family2DriveIsNamedFromTheStart_data()
    {
        // In these rows the low hex digit of "IZ" is the rating code and the high digit goes with
        // the voltage, 1 for 400 V and 0 for 230 V. So 0x15 is code 5 at 400 V and gives "400/14",
        // while 0x07 is code 7 at 230 V and gives the unknown name.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("iz");
        QTest::addColumn<QString>("name");
        QTest::newRow("400 V, code 5") << "WY1-a" << 0x15 << "WY1-a-400/14";
        QTest::newRow("application drive, 230 V, code 3") << "WY1-k" << 0x03 << "WY1-k-230/7.5";
        QTest::newRow("230 V, code 7 has no row") << "WY1-a" << 0x07 << "Unknown Drive";
    }

    void family2DriveIsNamedFromTheStart()
    {
        QFETCH(QString, kind);
        QFETCH(int, iz);
        QFETCH(QString, name);
        // A copy, so the change of "IZ" does not reach the named profile. It has to be made before
        // the start, which is when the program reads the drive.
        DriveProfile p = *DriveProfile::named(kind);
        p.values.insert(QStringLiteral("IZ"), iz);
        P55 &w = startProgram(p);
        // Shows that the name checked next did not come from opening the setup window.
        QVERIFY(!ParSetupFrmOpt::isLoaded());
        QCOMPARE(MainFrame::instance().DriveID->text(), name);

        const QString file = path(QStringLiteral("family2.par"));
        dialogs->answers = {file};
        boxes->answers = {MsgYes};
        w.mnuFileSParam->trigger();
        QCOMPARE(dialogs->dialogs.size(), 1);
        QCOMPARE(boxTexts(), QStringList({QDir::toNativeSeparators(file)
                                              + QStringLiteral(" does not exist.\nDo you want to create it?"),
                                          QStringLiteral("Parameters saved.")}));
        const QStringList lines = QString::fromLatin1(testfiles::readAll(file)).split(QStringLiteral("\r\n"));
        // value(0) gives an empty string when the file has no ";Drive " line, so the check then
        // fails with the first four lines of the file as its message. More text may follow the
        // name.
        QVERIFY2(lines.filter(QRegularExpression(QStringLiteral("^;Drive "))).value(0).startsWith(QStringLiteral(";Drive ") + name),
                 qPrintable(lines.mid(0, 4).join(u'|')));
    }

    // ---- the main window: EEPROM ------------------------------------------------------------------

    void storeToEeprom_data()
    {
        // "stored" says whether the command "ST" reached the drive, "checked" whether the store
        // succeeded. They differ in the failing row, where the command goes out but the menu item
        // stays unchecked.
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<bool>("checked");
        QTest::newRow("answered Yes") << "yes" << QStringList{"Save parameters to EEPROM ?", "Procedure successfully executed."} << true << true;
        QTest::newRow("answered No") << "no" << QStringList{"Save parameters to EEPROM ?"} << false << false;
        QTest::newRow("store fails") << "fails" << QStringList{"Save parameters to EEPROM ?", "EEPROM error."} << true << false;
        QTest::newRow("offline") << "offline" << QStringList{} << false << false;
        QTest::newRow("drive running") << "running" << QStringList{kRunning} << false << false;
    }

    void storeToEeprom()
    {
        QFETCH(QString, situation);
        QFETCH(QStringList, texts);
        QFETCH(bool, stored);
        QFETCH(bool, checked);
        P55 &w = startProgram(DriveProfile::defaultProfile());
        drive().ParametersModified = true;
        // The "yes" row needs no branch, because a question without a queued answer is accepted.
        if (situation == QLatin1String("no"))
            boxes->answers = {MsgNo};
        // The store runs for 100 ms and then ends in failure.
        if (situation == QLatin1String("fails"))
            sim->procedures().setBehaviour(QStringLiteral("ST"), sim::ProcedureBehaviour{100, true});
        if (situation == QLatin1String("offline"))
            drive().OfflineMode = true;
        if (situation == QLatin1String("running"))
            sim::setMotorRunningFrom(*sim, QString());
        // The wait message is gone by the time trigger() returns, so it is looked at while the
        // result box is open. isHidden() tells whether the label itself was hidden, whatever the
        // state of the windows around it.
        bool waitShown = false;
        boxes->whileOpen = [&](const MsgBoxRecord &b) {
            if (b.text.startsWith(QLatin1String("Procedure")) || b.text.startsWith(QLatin1String("EEPROM")))
                waitShown = !MainFrame::instance().WaitMsgLab->isHidden();
        };
        w.mnuFileEEPROM->trigger();
        QCOMPARE(boxTexts(), texts);
        // The offline and running rows never get as far as the question, so its buttons and icon
        // are checked only where it was asked.
        if (!texts.isEmpty() && texts.first().startsWith(QLatin1String("Save"))) {
            QCOMPARE(boxes->boxes.first().buttons, MsgButtons::YesNo);
            QCOMPARE(boxes->boxes.first().icon, MsgIcon::Exclamation);
            QCOMPARE(boxes->boxes.first().title, kProgramTitle);
        }
        QCOMPARE(sim->commands().contains(QStringLiteral("ST")), stored);
        QCOMPARE(waitShown, stored);
        QVERIFY(MainFrame::instance().WaitMsgLab->isHidden());
        QCOMPARE(w.mnuFileEEPROM->isChecked(), checked);
        // Only a successful store clears the flag; a refusal, a failure or a drive that cannot be
        // asked leaves the changes marked as unsaved.
        QCOMPARE(drive().ParametersModified, !checked);
    }

    // ---- the main window: load -----------------------------------------------------------------------

    QString saveThroughTheMenu(P55 &w, const QString &name)
    {
        // Makes a file that fits the connected drive by saving from it, and returns its path.
        // Boxes and dialogs are cleared afterwards, but the wire record is not: callers that
        // examine it call clearReceived() themselves. QtTest does not run this slot as a test,
        // because it takes arguments and returns a value.
        const QString file = path(name);
        dialogs->answers = {file};
        boxes->answers = {MsgYes};   // create it
        w.mnuFileSParam->trigger();
        boxes->clear();
        dialogs->dialogs.clear();
        return file;
    }

    void loadedMessageByFamily_data()
    {
        // The message depends on the family and on whether the file states the rating. Family 2
        // gets the plain message when the "IZ" line is there and the loop gains warning when it is
        // not; families 1 and 0 get the controller gains warning even with a complete file.
        QTest::addColumn<QString>("profile");
        QTest::addColumn<bool>("dropFamilyAndRating");
        QTest::addColumn<QString>("message");
        QTest::newRow("family 2 with its rating") << "WY1-a" << false << kLoaded;
        QTest::newRow("family 2 without a rating line") << "WY1-pm" << true << kLoopGainsWarning;
        QTest::newRow("family 1") << "JN2-a" << false << kGainsWarning;
        QTest::newRow("family 0") << "JN1-h" << false << kGainsWarning;
    }

    void loadedMessageByFamily()
    {
        QFETCH(QString, profile);
        QFETCH(bool, dropFamilyAndRating);
        QFETCH(QString, message);
        P55 &w = startProgram(*DriveProfile::named(profile));
        QString file = saveThroughTheMenu(w, QStringLiteral("p.par"));
        if (dropFamilyAndRating) {
            // Without SkipEmptyParts the text after the last CR LF would be an empty entry, and
            // writeFile would turn it into an extra blank line.
            QStringList lines = QString::fromLatin1(testfiles::readAll(file)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
            lines.removeIf([](const QString &l) { return l.startsWith(QLatin1String("FA")) || l.startsWith(QLatin1String("IZ")); });
            file = writeFile(QStringLiteral("q.par"), lines);
        }
        drive().ParametersModified = true;
        dialogs->answers = {file};
        w.mnuFileLParam->trigger();
        QStringList texts = boxTexts();
        // The question may come up on the way and is accepted by default; it is taken out so that
        // every row can expect just the final message.
        texts.removeAll(kNotParameterFile);
        QVERIFY2(texts == QStringList{message}, qPrintable(texts.join(" | ")));
        QCOMPARE(boxes->boxes.last().icon, MsgIcon::Information);
        QCOMPARE(boxes->boxes.last().title, kParametersLoadingTitle);
        QCOMPARE(dialogs->dialogs.size(), 1);   // a successful load ends the command
        QVERIFY(!drive().ParametersModified);
        QVERIFY(w.Timer1->isActive());
    }

    void loadRetriesAndComesBackToTheDialog_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QList<int>>("answers");
        // "IM12345" first raises the box with error 6, which takes an Ok, and then the Retry or
        // Cancel question. Two passes therefore use four answers: Ok, Retry, Ok, Cancel.
        QTest::newRow("a value too wide") << QStringList{"FA0", "VE241", "IM12345"} << "Fatal error : Cannot open file "
                                          << QList<int>{MsgOk, MsgRetry, MsgOk, MsgCancel};
        // No numbered error comes first here, so two answers cover the two passes. "KP5" is a good
        // line in front of the bad one and must not reach the drive either.
        QTest::newRow("a line nobody takes")
            << QStringList{"FA0", "VE241", "KP5", "QQ1"} << "Fatal error : Error occured when reading file "
            << QList<int>{MsgRetry, MsgCancel};
    }

    void loadRetriesAndComesBackToTheDialog()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, question);
        QFETCH(QList<int>, answers);
        P55 &w = startProgram(DriveProfile::defaultProfile());
        const QString file = writeFile(QStringLiteral("r.par"), lines);
        dialogs->answers = {file};
        boxes->answers = answers;
        w.mnuFileLParam->trigger();
        QStringList questions = boxTexts();
        // With the numbered error boxes removed, both rows come down to the same pattern: the
        // question once for each pass.
        questions.removeAll(QStringLiteral("Error # 6 : File access failed."));
        QCOMPARE(questions, QStringList({question + file, question + file}));
        QCOMPARE(boxes->boxes.last().buttons, MsgButtons::RetryCancel);
        QCOMPARE(boxes->boxes.last().icon, MsgIcon::Exclamation);
        QCOMPARE(boxes->boxes.last().title, kParametersLoadingTitle);
        // Retry read the same file again without a dialog; Cancel brought the dialog back.
        QCOMPARE(dialogs->dialogs.size(), 2);
        // A file that cannot be read to its end must leave the drive untouched, even by the lines
        // that were accepted before the bad one.
        QVERIFY(writes(sim->commands()).filter(QRegularExpression("^(KP|IM)")).isEmpty());
        QVERIFY(w.Timer1->isActive());
    }

    void refusedLoadShowsTheDialogAgainAfterTheRefresh()
    {
        P55 &w = startProgram(DriveProfile::defaultProfile());
        // The default drive takes files with "FA0", as the retry test above uses them; "FA1" makes
        // this one a file for another family.
        dialogs->answers = {writeFile(QStringLiteral("f1.par"), {"FA1", "VE241"})};
        bool refreshedBeforeSecondDialog = false;
        // Sampled while the second dialog is open: the refresh and the restart of the poll must
        // already be done by then. Checked after trigger(), they would prove nothing about the
        // order.
        dialogs->whileOpen = [&](const FileDialogRequest &) {
            if (dialogs->dialogs.peekSize() == 2)
                refreshedBeforeSecondDialog = sim->commands().contains(QStringLiteral("AD")) && w.Timer1->isActive();
        };
        w.mnuFileLParam->trigger();
        QCOMPARE(boxTexts(), QStringList{kNotValid});
        QCOMPARE(dialogs->dialogs.size(), 2);
        QVERIFY(refreshedBeforeSecondDialog);
    }

    void runningDriveBlocksTheLoad()
    {
        P55 &w = startProgram(DriveProfile::defaultProfile());
        sim::setMotorRunningFrom(*sim, QString());
        w.mnuFileLParam->trigger();
        QCOMPARE(boxTexts(), QStringList{kRunning});
        // The drive is asked whether it is stopped before the file dialog appears, so the user
        // does not pick a file in vain.
        QVERIFY(dialogs->dialogs.isEmpty());
    }

    void driveStartedDuringTheSendStopsItQuietly()
    {
        P55 &w = startProgram(*DriveProfile::named(QStringLiteral("JN2-a")));
        const QString file = saveThroughTheMenu(w, QStringLiteral("j.par"));
        // The save has left its own reads in the record, and the positions worked out below must
        // belong to the load alone.
        sim->clearReceived();
        // The motor begins to run at the command "KI", so the load passes its first stopped check
        // and is caught in the middle of the send.
        sim::setMotorRunningFrom(*sim, QStringLiteral("KI"));
        // The operator stops the drive once told to.
        boxes->whileOpen = [this](const MsgBoxRecord &b) {
            if (b.text == kRunning)
                sim::stopMotor(*sim);
        };
        drive().ParametersModified = true;
        dialogs->answers = {file};
        w.mnuFileLParam->trigger();
        QCOMPARE(boxTexts(), QStringList{kRunning});
        // Nothing was written after the refused send until the refresh read the drive again.
        const QStringList all = sim->commands();
        // indexOf with a regular expression matches whole entries. "KI.+" therefore finds the
        // write with its value and passes over a bare read "KI". A result of -1 fails the check on
        // the next line.
        const int ki = int(all.indexOf(QRegularExpression("KI.+")));
        QVERIFY(ki > 0);
        const int refresh = int(all.indexOf(QStringLiteral("VE"), ki));
        QVERIFY(refresh > ki);
        // Takes the commands strictly between the two: with "KI" at 10 and "VE" at 15 that is
        // mid(11, 4), entries 11 to 14. The refresh may read as much as it likes after that.
        QCOMPARE(writes(all.mid(ki + 1, refresh - ki - 1)), QStringList());
        QVERIFY(writes(all).filter(QRegularExpression("^FI")).isEmpty());
        QCOMPARE(dialogs->dialogs.size(), 1);
        // The flag set before the load ends up cleared here, while the tests of a failed procedure
        // and of a lost link expect it to be set.
        QVERIFY(!drive().ParametersModified);
    }

    // A programming procedure that fails or never ends: its own message, no loaded message,
    // and the drive's parameters still count as changed. The rest of the send still went out.
    void failedProgrammingProcedureFailsTheSend_data()
    {
        // A duration of -1 stands for a procedure that never ends; "failed" matters only for one
        // that does end. "started" lists the procedures the send must start, in order, so it also
        // shows whether the send went on after the failure.
        QTest::addColumn<QString>("profile");
        QTest::addColumn<QString>("procedure");
        QTest::addColumn<qint64>("durationMs");
        QTest::addColumn<bool>("failed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("started");
        QTest::newRow("encoder output never ends") << "JN1-h" << "FE" << qint64(-1) << false
                                                   << "Encoder programmation error." << QStringList{"FE"};
        QTest::newRow("encoder output fails") << "WY1-pm" << "FE" << qint64(0) << true
                                              << "Encoder programmation error." << QStringList{"WF", "FE"};
        QTest::newRow("feedback programming fails") << "WY1-pm" << "WF" << qint64(0) << true
                                                    << "Feedback programmation error." << QStringList{"WF", "FE"};
        // The drive stays busy: the encoder output cannot start after it.
        QTest::newRow("feedback programming never ends") << "WY1-pm" << "WF" << qint64(-1) << false
                                                         << "Feedback programmation error." << QStringList{"WF"};
    }

    void failedProgrammingProcedureFailsTheSend()
    {
        QFETCH(QString, profile);
        QFETCH(QString, procedure);
        QFETCH(qint64, durationMs);
        QFETCH(bool, failed);
        QFETCH(QString, message);
        QFETCH(QStringList, started);
        P55 &w = startProgram(*DriveProfile::named(profile));
        const QString file = saveThroughTheMenu(w, QStringLiteral("proc.par"));
        // Every other procedure ends at once, so only the one under test can cause the message.
        // The general setting comes first and the single one after it.
        sim->procedures().setAllDurationsMs(0);
        sim->procedures().setBehaviour(procedure, {durationMs, failed, 0});
        sim->clearReceived();
        // Both are set to the opposite of what is expected at the end, so the last checks can pass
        // only if the failed send changed them.
        drive().ParametersModified = false;
        w.mnuFileEEPROM->setChecked(true);
        const qint64 t0 = clk->nowMs();
        // The list of started procedures already holds those from the start and the save;
        // mid(before) leaves only the ones from this load.
        const qsizetype before = sim->procedures().started().size();
        dialogs->answers = {file};
        w.mnuFileLParam->trigger();

        QStringList texts = boxTexts();
        texts.removeAll(kNotParameterFile);
        QCOMPARE(texts, QStringList{message});
        QCOMPARE(boxes->boxes.last().icon, MsgIcon::Critical);
        // The status keeps the failure after the box is closed.
        QCOMPARE(drive().ParamFileStatus, kSendProcedureFailed);
        QCOMPARE(sim->procedures().started().mid(before), started);
        // A procedure that never ends is given up after its time-out, on the fake clock.
        if (durationMs < 0)
            QVERIFY2(clk->nowMs() - t0 > 20000, qPrintable(QString::number(clk->nowMs() - t0)));
        // The values were sent all the same, the motor lookup's "ID" among them.
        const QStringList sent = writes(sim->commands());
        QVERIFY(!sent.filter(QRegularExpression("^KP")).isEmpty());
        QVERIFY(!sent.filter(QRegularExpression("^ID")).isEmpty());
        QVERIFY(drive().DriveConnected);
        QVERIFY(drive().ParametersModified);
        QVERIFY(!w.mnuFileEEPROM->isChecked());
        QCOMPARE(dialogs->dialogs.size(), 1);
        QVERIFY(w.Timer1->isActive());
    }

    void feedbackProgrammingUnloadsTheWindowsAndTheLookupReloadsTheSetupWindow()
    {
        P55 &w = startProgram(*DriveProfile::named(QStringLiteral("WY1-pm")));
        const QString file = saveThroughTheMenu(w, QStringLiteral("pm.par"));
        // instance() creates the three windows, so there is something for the send to unload. A
        // QPointer turns null when its object is destroyed, which is how the test sees later that
        // these very windows are gone.
        QPointer<ParSetupFrmOpt> setup = &ParSetupFrmOpt::instance();
        QPointer<ApplicationSetup> application = &ApplicationSetup::instance();
        QPointer<PositionerApplication> positioner = &PositionerApplication::instance();
        QPointer<ParSetupFrmOpt> setupDuringSend;
        bool applicationLoadedAtMessage = true;
        // Looks at the windows while the final message is open. The setup window found then has to
        // be a new one, because the first is checked to be destroyed.
        boxes->whileOpen = [&](const MsgBoxRecord &b) {
            if (b.text.startsWith(kLoaded)) {
                setupDuringSend = ParSetupFrmOpt::ifLoaded();
                applicationLoadedAtMessage = ApplicationSetup::isLoaded() || PositionerApplication::isLoaded();
            }
        };
        sim->clearReceived();
        dialogs->answers = {file};
        w.mnuFileLParam->trigger();
        QCOMPARE(boxTexts(), QStringList{kLoaded});
        QCOMPARE(dialogs->titles(), QStringList{kParametersLoadingTitle});
        // Windows released with deleteLater still exist until this call, and the pointers would
        // not be null yet.
        flushDeletes();
        QVERIFY(!setup);
        QVERIFY(!application);
        QVERIFY(!positioner);
        QVERIFY(!applicationLoadedAtMessage);
        QVERIFY(setupDuringSend);           // loaded again by the motor lookup
        QVERIFY(!ApplicationSetup::isLoaded());
        QVERIFY(!PcCtrlVarSpeed::isLoaded());
        MainFrame &status = MainFrame::instance();
        // isVisibleTo() asks whether the label would show if the status window did, so the result
        // does not depend on the window being on the screen.
        QVERIFY(!status.CtrlPhasingLab->isVisibleTo(&status));
        // Integer division without a remainder: 115 pixels.
        QCOMPARE(status.ControlFrm->minimumHeight(), 1725 / 15);
        const QStringList t = tokens(sim->commands());
        // Feedback programming comes before the encoder output is programmed. tokens() keeps both
        // names without "?", which is why plain strings find them.
        QVERIFY(t.indexOf(QStringLiteral("WF")) < t.lastIndexOf(QStringLiteral("FE")));
    }


    // ---- the main window: save and report -------------------------------------------------------------

    void saveCommandFailureKeepsTheOldFile()
    {
#ifdef QUORRA_HAVE_FILE_SIZE_LIMIT
        P55 &w = startProgram(*DriveProfile::named(QStringLiteral("JN1-a")));
        const QString file = path(QStringLiteral("keep.par"));
        QVERIFY(testfiles::writePlain(file, "old\r\n"));
        dialogs->answers = {file};
        // In turn: Yes to replacing the file, Ok to the numbered error, Cancel to the question
        // whether to try again.
        boxes->answers = {MsgYes, MsgOk, MsgCancel};
        drive().ParametersModified = true;
        {
            // The limit holds only inside this block, so it is lifted before the checks read files
            // or write results. 32 bytes leave room for the old five-byte content but not for a
            // saved parameter file.
            testfiles::FileSizeLimit limit(32);
            w.mnuFileSParam->trigger();
        }
        // mid(1) skips the question about replacing the file, which has its own test above.
        QCOMPARE(boxTexts().mid(1), QStringList({"Error # 57 : File access failed.", "Fatal error : Cannot save file " + file}));
        QCOMPARE(boxes->boxes.last().buttons, MsgButtons::RetryCancel);
        // Cancel after a failed save ends the command with the one dialog, whereas Cancel after a
        // failed load brings the dialog back.
        QCOMPARE(dialogs->titles(), QStringList{kParametersSavingTitle});
        QCOMPARE(testfiles::readAll(file), QByteArray("old\r\n"));
        QVERIFY(drive().ParametersModified);
#else
        QSKIP("needs a file size limit");
#endif
    }

    void saveToAFolderThatCannotBeWritten()
    {
        P55 &w = startProgram(DriveProfile::defaultProfile());
        // The folder "missing" is never created, so the file cannot even be opened. That gives
        // error 75 and "Cannot open file", where the test above, failing while it writes, gets
        // "Cannot save file".
        const QString file = path(QStringLiteral("missing/x.par"));
        dialogs->answers = {file};
        boxes->answers = {MsgYes, MsgOk, MsgCancel};
        w.mnuFileSParam->trigger();
        QCOMPARE(boxTexts().mid(1), QStringList({"Error # 75 : File access failed.", "Fatal error : Cannot open file " + file}));
        QCOMPARE(dialogs->titles(), QStringList{kParametersSavingTitle});
    }

    void sendCutBySilentDriveReportsNoSuccess()
    {
        P55 &w = startProgram(*DriveProfile::named(QStringLiteral("JN2-a")));
        const QString file = saveThroughTheMenu(w, QStringLiteral("cut.par"));
        // The drive answers the write of "KP", then falls silent.
        sim->addCommand(QStringLiteral("KP"), [this](const QString &) {
            sim->faults().silent = true;
            return QByteArray();
        });
        sim->clearReceived();
        // Cleared first, so that finding the flag set at the end shows that the cut send did it.
        drive().ParametersModified = false;
        dialogs->answers = {file};
        w.mnuFileLParam->trigger();

        const QStringList texts = boxTexts();
        // The stopped-drive check before "KI" is the first command left unanswered.
        QCOMPARE(texts.filter(QRegularExpression("^Communication error\\.\\.\\.")), QStringList{"Communication error...\ncode: MS"});
        QVERIFY2(texts.filter(QRegularExpression("^Parameters loaded\\.")).isEmpty(), qPrintable(texts.join(" | ")));
        QVERIFY(!drive().DriveConnected);
        QCOMPARE(w.mnuSetupConnect->text(), QStringLiteral("Connect..."));
        // Nothing went out after the command that found the drive silent.
        const QStringList all = sim->commands();
        // The last two entries have to be the write of "KP" and the stopped check that got no
        // answer. Any retry under another name or any later value would show up behind them.
        QVERIFY2(all.size() >= 2 && all.at(all.size() - 2).startsWith(QLatin1String("KP")) && all.last() == QLatin1String("MS"),
                 qPrintable(all.join(' ')));
        // The drive holds part of the file: its parameters are neither the file's nor stored.
        QVERIFY(drive().ParametersModified);
        QCOMPARE(dialogs->dialogs.size(), 1);
    }

    void linkLostDuringTheReadSavesNothing()
    {
        P55 &w = startProgram(DriveProfile::defaultProfile());
        const QString file = path(QStringLiteral("lost.par"));
        dialogs->answers = {file};
        boxes->answers = {MsgYes};
        // The drive falls silent while the dialog is open, which is after the start but before the
        // save has read the parameters.
        dialogs->whileOpen = [&](const FileDialogRequest &) { sim->faults().silent = true; };
        w.mnuFileSParam->trigger();
        QVERIFY(!drive().DriveConnected);
        // The user agreed to create the file, yet none may appear: the values have to be read
        // completely before anything is left on the disk.
        QVERIFY(!QFileInfo::exists(file));
        QCOMPARE(dialogs->titles(), QStringList{kParametersSavingTitle});
        QVERIFY(!boxTexts().contains(QStringLiteral("Parameters saved.")));
        QVERIFY(!boxTexts().filter(QRegularExpression("^Communication error\\.\\.\\.")).isEmpty());
    }

    void reportWithoutAWriterClaimsNoSuccess()
    {
        P55 &w = startProgram(DriveProfile::defaultProfile());
        // The start installs the program's writer: take it away.
        SetParametersReportWriter(nullptr);
        const QString file = path(QStringLiteral("r.txt"));
        dialogs->answers = {file};
        // Yes to creating the file, then Cancel to the error question, which ends the command.
        boxes->answers = {MsgYes, MsgCancel};
        w.mnuFileReport->trigger();
        QCOMPARE(boxTexts().mid(1), QStringList{"Fatal error : Cannot open file " + file});
        QCOMPARE(boxes->boxes.last().title, kParametersReportTitle);
        QVERIFY(!QFileInfo::exists(file));
        QVERIFY(w.Timer1->isActive());

        // With a writer the command reports what it did.
        SetParametersReportWriter([](const QString &) { return quint8(0); });
        boxes->clear();
        // The same path again. The failed attempt left no file, so the first box is once more the
        // question about creating it, and mid(1) skips it as before.
        dialogs->answers = {file};
        boxes->answers = {MsgYes};
        w.mnuFileReport->trigger();
        QCOMPARE(boxTexts().mid(1), QStringList{"Parameters report creation done."});
        QCOMPARE(boxes->boxes.last().icon, MsgIcon::Information);
        // The dialogs were not cleared between the two runs, so the list holds one title from
        // each.
        QCOMPARE(dialogs->titles(), QStringList(2, kParametersReportTitle));
    }

    void exitClosesTheMainWindow()
    {
        P55 &w = startProgram(DriveProfile::defaultProfile());
        // Makes sure that the window was really open, so that the last check shows the effect of
        // the menu item.
        QVERIFY(w.isVisible());
        w.mnuFileExit->trigger();
        QVERIFY(!w.isVisible());
    }
};

int runFileMenuTests(int argc, char **argv)
{
    // Runs every test above on this one object; the result is 0 only if none of them failed.
    TstFileMenu menu;
    return QTest::qExec(&menu, argc, argv);
}

#include "tst_filemenu.moc"
