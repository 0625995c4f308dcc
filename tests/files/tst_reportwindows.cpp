// The parameters report written through the real windows against the drive simulator: whole
// reports of each simulated drive kind compared byte for byte with the committed ones, the
// File menu's command with its boxes, and the link lost before the report is written.
//
// QUORRA_WRITE_REPORTS=1 in the environment writes the reports the test makes into the
// source tree (tests/files/reports/) instead of comparing them; look at the difference
// before committing it.
#include "ParamFilesFixture.h"

#include "files/ParametersReport.h"
#include "main/ReportWindows.h"

using namespace paramfiles;

namespace {

// The folder macro must expand to a string literal, as it is joined to "/" at compile time. Every
// committed report lies in this one folder, so a name may be used by one case only; the offline
// cases carry an "offline-" prefix for that.
QString committedReport(const QString &name)
{
    return QStringLiteral(QUORRA_REPORTS_DIR "/") + name + QStringLiteral(".txt");
}

} // namespace

// Each test scripts the answers of the dialogs and boxes, runs the report through the File menu or
// by calling WriteParametersReport directly, then checks the file, the boxes shown and the
// commands the simulator received. The menu path adds the create prompt, the refresh of the setup
// window and the closing box; the direct calls do without them, so those tests refresh the setup
// window themselves first.
class TstReportWindows : public Fixture {
    Q_OBJECT

    // The report of the command, written to `file` (the create prompt answered).
    void runReportCommand(P55 &w, const QString &file)
    {
        // Both answer lists must be filled before the trigger, because the whole command, boxes
        // included, runs inside that call.
        dialogs->answers = {file};
        boxes->answers = {MsgYes};
        w.mnuFileReport->trigger();
        // The first box is the create prompt, so mid(1) drops it. Comparing the rest as a whole
        // list also proves that no other box, such as an error, came up. Boxes left from before
        // the command would shift the list, so callers start with none.
        QVERIFY2(boxTexts().mid(1) == QStringList{"Parameters report creation done."}, qPrintable(boxTexts().join(u'|')));
        QCOMPARE(boxes->boxes.last().title, kParametersReportTitle);
        QCOMPARE(boxes->boxes.last().icon, MsgIcon::Information);
        QCOMPARE(dialogs->titles(), QStringList{kParametersReportTitle});
    }

    void compareWithCommitted(const QString &file, const QString &name)
    {
        const QByteArray made = testfiles::readAll(file);
        QVERIFY(!made.isEmpty());
        const QString committed = committedReport(name);
        // Any value of the variable, even an empty one, selects writing. The test then passes with
        // whatever was made, as long as it is not empty.
        if (qEnvironmentVariableIsSet("QUORRA_WRITE_REPORTS")) {
            QVERIFY(testfiles::writePlain(committed, made));
            return;
        }
        const QByteArray expected = testfiles::readAll(committed);
        QVERIFY2(!expected.isEmpty(), qPrintable("no committed report " + committed));
        if (made != expected) {
            // The first line that differs, for the log.
            const QList<QByteArray> a = made.split('\n'), b = expected.split('\n');
            for (qsizetype i = 0; i < qMax(a.size(), b.size()); ++i) {
                if (a.value(i) != b.value(i))
                    QFAIL(qPrintable(QStringLiteral("line %1: made \"%2\", committed \"%3\"")
                                         .arg(i + 1)
                                         .arg(QString::fromLatin1(a.value(i)), QString::fromLatin1(b.value(i)))));
            }
        }
        // Still needed after the loop: "a\n" splits into "a" and "", while "a" splits into "a"
        // alone, so each value(i) matches although the bytes differ.
        QCOMPARE(made, expected);
    }

private slots:
    void initTestCase() { initTestCaseFixture(); }
    void init() { setUp(); }
    // Qt Test runs this after each test and each data row, failed ones included. Reports leave
    // their windows loaded, so without the unloading a later test would find them loaded and its
    // isLoaded() checks, and the edits it sees, would depend on the test order.
    void cleanup()
    {
        ParSetupFrmOpt::unload();
        PositionerApplication::unload();
        ApplicationSetup::unload();
        tearDown();
    }

    void reportOfEachDriveKind_data()
    {
        // The profile name is also the name of the committed file, so a new row needs a report of
        // that name.
        QTest::addColumn<QString>("profile");
        QTest::newRow("family-0 speed drive") << "JN1-a";
        QTest::newRow("family-1 positioner") << "JN2-m";
        QTest::newRow("newer type-12 drive") << "WY1-a";
        QTest::newRow("type-3 drive") << "WY1-k";
        QTest::newRow("type-8 positioner") << "WY1-pm";
    }

    void reportOfEachDriveKind()
    {
        QFETCH(QString, profile);
        P55 &w = startProgram(profileNamed(profile));
        const QString file = path(QStringLiteral("report.txt"));
        runReportCommand(w, file);
        compareWithCommitted(file, profile);
        // The poll runs again, and the setup window stays loaded (hidden).
        QVERIFY(w.Timer1->isActive());
        QVERIFY(ParSetupFrmOpt::isLoaded());
        QVERIFY(!ParSetupFrmOpt::instance().isVisible());
    }

    // Every simulated drive gets its report, with no field missing on its windows, the
    // positioner sections exactly on positioners, and the ": " of every labelled line in one
    // column (the 8V and 9V reference voltage one further).
    void everySimulatedDriveGetsItsReport_data()
    {
        QTest::addColumn<QString>("profile");
        for (const QString &name : DriveProfile::driveTypeNames() + QStringList{"GWY1-8", "older WY1"})
            QTest::newRow(qPrintable(name)) << name;
    }

    void everySimulatedDriveGetsItsReport()
    {
        QFETCH(QString, profile);
        P55 &w = startProgram(profileNamed(profile));
        const QString file = path(QStringLiteral("report.txt"));
        runReportCommand(w, file);
        const QString text = QString::fromLatin1(testfiles::readAll(file));
        // The pattern below needs a character after a lone "\r", so it can't see one at the very
        // end of the text; this check covers the end.
        QVERIFY(text.endsWith(QStringLiteral("\r\n")));
        QVERIFY(!text.contains(QRegularExpression(QStringLiteral("[^\r]\n|\r[^\n]"))));
        // The heading is searched with its line breaks, so only a whole line counts. Comparing
        // with DriveIsPositioner tests both ways: the section must be there on a positioner and
        // absent on any other drive.
        QCOMPARE(text.contains(QStringLiteral("\r\nManual movement parameters\r\n")), drive().DriveIsPositioner);
        QCOMPARE(PositionerApplication::isLoaded(), drive().DriveIsPositioner);
        QVERIFY(text.contains(QStringLiteral("\r\nDigital Filter Parameters\r\n")));
        const QString continuation(56, QLatin1Char(' '));
        for (const QString &line : text.split(QStringLiteral("\r\n"))) {
            // Labelled lines start with a tab. Headings, blank lines and the continuation lines of
            // long values, indented by 56 spaces, have no label to check.
            if (line.size() <= 1 || line.startsWith(continuation) || !line.startsWith(QLatin1Char('\t')))
                continue;
            // The tab is character 0 and the label fills the next ReportLabelWidth characters, so
            // the colon stands at 1 + ReportLabelWidth. A reference voltage line that doesn't end
            // in 10V is expected at 2 + ReportLabelWidth.
            const int column = line.startsWith(QStringLiteral("\tReference voltage")) && !line.endsWith(QStringLiteral("10V"))
                ? 1 + ReportLabelWidth + 1
                : 1 + ReportLabelWidth;
            // On a line shorter than the column mid() gives an empty string, so that fails too and
            // the line is printed.
            QVERIFY2(line.mid(column, 2) == QLatin1String(": "), qPrintable(line));
        }
    }

    // Offline every value comes from the loaded set as the windows show it; a positioner's
    // window loads from the set too, and nothing reaches the line.
    void reportOfAnOfflineSet_data()
    {
        QTest::addColumn<int>("menuIndex");
        QTest::addColumn<QString>("set");
        QTest::addColumn<QString>("committed");
        QTest::newRow("family-0 speed drive") << 5 << "SimulJN1h.par" << "offline-JN1-h";
        QTest::newRow("family-1 positioner") << 10 << "SimulJN2m.par" << "offline-JN2-m";
    }

    void reportOfAnOfflineSet()
    {
        QFETCH(int, menuIndex);
        QFETCH(QString, set);
        QFETCH(QString, committed);
        // Set before the program starts, so that its search for a drive gets no answer; the box
        // checked below confirms it.
        sim->faults().silent = true;
        useDrive(DriveProfile::defaultProfile());
        sim->setThrottle(false);
        drive().Port = port;
        QVERIFY(QFile::copy(QStringLiteral(QUORRA_DATA_DIR "/") + set, dataDir() + set));
        P55 &w = StartProgram();
        w.show();
        QCOMPARE(boxTexts(), QStringList{"No Serial Communication Found ..."});
        // runReportCommand expects the create prompt to be the first box recorded, so the start-up
        // box has to go.
        boxes->clear();
        w.mnuExtrasTypeVarSimul[menuIndex]->trigger();
        QVERIFY(drive().OfflineMode);
        // 86,400,000 ms is one day, which still fits an int. The poll timer can't fire during the
        // test and put traffic of its own on the line.
        w.Timer1->setInterval(24 * 3600 * 1000);
        // The search at start-up did send to the line; from here on anything received comes from
        // the report command.
        sim->clearReceived();
        const QString file = path(QStringLiteral("offline.txt"));
        runReportCommand(w, file);
        compareWithCommitted(file, committed);
        QVERIFY(sim->received().isEmpty());
    }

    void theReportAsksTheDriveOnlyForItsIdentity()
    {
        startProgram(profileNamed(QStringLiteral("JN1-a")));
        qint32 allPages = 31;
        // The refresh reads the drive, so it comes before clearReceived(). What is counted
        // afterwards is the traffic of the report alone.
        ParSetupFrmOpt::instance().RefreshParamInfo(allPages);
        sim->clearReceived();
        // The result is a quint8. The cast gives QCOMPARE two ints and lets a failure print as a
        // number, not as a character.
        QCOMPARE(int(WriteParametersReport(path(QStringLiteral("r.txt")))), 0);
        QCOMPARE(sim->commands(), QStringList({"FA", "VE", "HW"}));
    }

    void theWindowsAreReadByName()
    {
        startProgram(DriveProfile::defaultProfile());
        ReportWindows &windows = ReportWindows::program();
        ParSetupFrmOpt &setup = ParSetupFrmOpt::instance();
        // The reader is one shared object that keeps a failure until it is cleared, so one left by
        // an earlier test would spoil the check that no field failed.
        windows.clearFailure();
        // An element of a control array; a check box's three states; an option button.
        setup.SLAFCPGainsTxt[3]->setText(QStringLiteral("12.5"));
        QCOMPARE(windows.text({"ParSetupFrmOpt", "SLAFCPGainsTxt", 3}), QStringLiteral("12.5"));
        setup.SLCPAntiResChk->setTristate(true);
        const QList<QPair<Qt::CheckState, CheckValue>> states = {
            {Qt::Unchecked, CheckValue::Clear}, {Qt::Checked, CheckValue::Ticked}, {Qt::PartiallyChecked, CheckValue::Grayed}};
        for (const auto &[state, value] : states) {
            setup.SLCPAntiResChk->setCheckState(state);
            QCOMPARE(windows.checkValue({"ParSetupFrmOpt", "SLCPAntiResChk"}), value);
        }
        setup.AtuneCtrlPI2Btn->setChecked(true);
        QVERIFY(windows.selected({"ParSetupFrmOpt", "AtuneCtrlPI2Btn"}));
        QVERIFY(!windows.selected({"ParSetupFrmOpt", "AtuneCtrlPBtn"}));
        // A control keeps its own visibility and enabling while its window and page are hidden.
        QVERIFY(!setup.isVisible());
        // isVisible() is false for every control of a hidden window, so the reader has to go by
        // the control's own setting. Hiding and showing the label again while the window stays
        // hidden tells the two apart.
        setup.MPFBResOffsLab->setVisible(false);
        QVERIFY(!windows.visible({"ParSetupFrmOpt", "MPFBResOffsLab"}));
        setup.MPFBResOffsLab->setVisible(true);
        QVERIFY(windows.visible({"ParSetupFrmOpt", "MPFBResOffsLab"}));
        // Qt reports the children of a disabled page as disabled too. The text box must still read
        // as enabled until its own setEnabled(false) below.
        setup.Setup[5]->setEnabled(false);
        QVERIFY(windows.enabled({"ParSetupFrmOpt", "ResCodJN1Txt"}));
        setup.ResCodJN1Txt->setEnabled(false);
        QVERIFY(!windows.enabled({"ParSetupFrmOpt", "ResCodJN1Txt"}));
        // The main window's menu marks.
        P55::instance().mnuAOKYes->setChecked(true);
        QVERIFY(windows.menuChecked({"P55", "mnuAOKYes"}));
        // Must stay ahead of the deliberate failures: it proves that all the reads so far found
        // their controls.
        QVERIFY(windows.failedField().isEmpty());
        // A control that is not there, or not of the kind read, is a failure named once.
        QCOMPARE(windows.text({"ParSetupFrmOpt", "NoSuchControl"}), QString());
        // This second failure must not replace the first, so the name expected next is still
        // NoSuchControl. Only after clearFailure() is a new name taken.
        windows.selected({"ParSetupFrmOpt", "SpLimAccTxt"});
        QCOMPARE(windows.failedField(), QStringLiteral("ParSetupFrmOpt.NoSuchControl"));
        windows.clearFailure();
        windows.menuChecked({"P55", "DriveID"});
        QCOMPARE(windows.failedField(), QStringLiteral("P55.DriveID"));
        windows.clearFailure();
    }

    void readingAWindowThatIsNotLoadedLoadsItHidden()
    {
        startProgram(profileNamed(QStringLiteral("JN1-k")));
        // Without this precondition the test could pass on a window that was loaded already.
        QVERIFY(!ApplicationSetup::isLoaded());
        ReportWindows::program().text({"ApplicationSetup", "SPPosResolTxt"});
        QVERIFY(ReportWindows::program().failedField().isEmpty());
        QVERIFY(ApplicationSetup::isLoaded());
        QVERIFY(!ApplicationSetup::instance().isVisible());
    }

    // The positioner window is not loaded: the report loads it hidden, its loading reads the
    // drive inside the report, and it stays loaded.
    void aPositionerReportLoadsItsWindowHidden()
    {
        startProgram(profileNamed(QStringLiteral("JN2-m")));
        qint32 allPages = 31;
        ParSetupFrmOpt::instance().RefreshParamInfo(allPages);
        QVERIFY(!PositionerApplication::isLoaded());
        // 0x4D2 is 4*256 + 13*16 + 2 = 1234, the decimal value expected in the report. It is set
        // while the window is not loaded, so it can reach the file only through a read made during
        // the report.
        sim->setValue(QStringLiteral("JS"), 0x4D2);
        sim->clearReceived();
        const QString file = path(QStringLiteral("r.txt"));
        QCOMPARE(int(WriteParametersReport(file)), 0);
        QVERIFY(PositionerApplication::isLoaded());
        QVERIFY(!PositionerApplication::instance().isVisible());
        QVERIFY(!ApplicationSetup::isLoaded());
        const QStringList commands = sim->commands();
        QCOMPARE(commands.mid(0, 3), QStringList({"FA", "VE", "HW"}));
        QVERIFY(commands.contains(QStringLiteral("JS")));
        QVERIFY(testfiles::readAll(file).contains("\tJog Speed (rpm).................................: 1234\r\n"));
        // The prompt and the closing box belong to the menu command; a successful direct call
        // shows no box.
        QVERIFY2(boxes->boxes.isEmpty(), qPrintable(boxTexts().join(u'|')));
    }

    // An open positioner window is copied as it shows, edits not yet applied included, and
    // not read again from the drive.
    void anOpenPositionerWindowIsReportedAsItShows()
    {
        P55 &w = startProgram(profileNamed(QStringLiteral("JN2-m")));
        w.mnuUtilApplication->trigger();
        PositionerApplication &p = PositionerApplication::instance();
        QVERIFY(p.isVisible());
        p.Cmd_Manual->click();
        // Only the text box changes, nothing is sent to the drive. The 750 in the report can
        // therefore come from the window alone.
        p.Txt_PASMP_JogSpeed->setText(QStringLiteral("750"));
        qint32 allPages = 31;
        ParSetupFrmOpt::instance().RefreshParamInfo(allPages);
        sim->clearReceived();
        const QString file = path(QStringLiteral("r.txt"));
        QCOMPARE(int(WriteParametersReport(file)), 0);
        // JS is not among the commands, unlike in the test above where the report had to load the
        // window.
        QCOMPARE(sim->commands(), QStringList({"FA", "VE", "HW"}));
        QVERIFY(testfiles::readAll(file).contains("\tJog Speed (rpm).................................: 750\r\n"));
        QCOMPARE(p.Txt_PASMP_JogSpeed->text(), QStringLiteral("750"));
    }

    void aLinkLostWhileThePositionerWindowLoadsKeepsTheOldReport()
    {
        startProgram(profileNamed(QStringLiteral("JN2-m")));
        qint32 allPages = 31;
        ParSetupFrmOpt::instance().RefreshParamInfo(allPages);
        const QString file = path(QStringLiteral("kept.txt"));
        QVERIFY(testfiles::writePlain(file, "old report\r\n"));
        // The identity commands still succeed; the link fails later, at the window's own read of
        // JS, when the report is already under way.
        sim->faults().rejected.insert(QStringLiteral("JS"));
        // The results told apart in these tests are 0 for a report written, 8 for a lost link and
        // 1 for a failed write.
        QCOMPARE(int(WriteParametersReport(file)), 8);
        QVERIFY(!drive().DriveConnected);
        QCOMPARE(testfiles::readAll(file), QByteArray("old report\r\n"));
        // The wildcard would also catch a partial or temporary file named after the report.
        QCOMPARE(QDir(tmp->path()).entryList({"kept*"}, QDir::Files), QStringList{"kept.txt"});
        QCOMPARE(boxTexts().size(), 1);
        QVERIFY(boxTexts().at(0).startsWith(QStringLiteral("Communication error...")));
    }

    void aFolderThatDoesNotExistOffersRetry()
    {
        P55 &w = startProgram(DriveProfile::defaultProfile());
        const QString file = path(QStringLiteral("missing/r.txt"));
        dialogs->answers = {file};
        // In order: Yes to the create prompt, Ok to the error, Retry, Ok to the same error again,
        // Cancel. One retry thus gives the error and fatal pair twice.
        boxes->answers = {MsgYes, MsgOk, MsgRetry, MsgOk, MsgCancel};
        w.mnuFileReport->trigger();
        const QString error = QStringLiteral("Error # 75 : File access failed.");
        const QString fatal = QStringLiteral("Fatal error : Cannot open file ") + file;
        QCOMPARE(boxTexts().mid(1), QStringList({error, fatal, error, fatal}));
        QCOMPARE(boxes->boxes.at(1).title, QStringLiteral("Error"));
        QCOMPARE(boxes->boxes.at(2).title, kParametersReportTitle);
        QCOMPARE(boxes->boxes.at(2).icon, MsgIcon::Exclamation);
        QCOMPARE(boxes->boxes.at(2).buttons, MsgButtons::RetryCancel);
        // The file dialog was shown once: Retry tries the same path again and doesn't ask for
        // another.
        QCOMPARE(dialogs->titles(), QStringList{kParametersReportTitle});
        QVERIFY(!QFileInfo::exists(file));
        QVERIFY(w.Timer1->isActive());
    }

    void aReportCutShortLeavesTheOldOne()
    {
        startProgram(DriveProfile::defaultProfile());
        const QString file = path(QStringLiteral("old.txt"));
        QVERIFY(testfiles::writePlain(file, "old report\r\n"));
        qint32 allPages = 31;
        ParSetupFrmOpt::instance().RefreshParamInfo(allPages);
        // Declared outside the block, so that the result outlives the size limit. The block ends
        // the limit before the files are checked.
        quint8 result = 0;
        {
            testfiles::FileSizeLimit limit(300);
            result = WriteParametersReport(file);
        }
        QCOMPARE(int(result), 1);
        QCOMPARE(boxTexts(), QStringList{"Error # 57 : File access failed."});
        QCOMPARE(testfiles::readAll(file), QByteArray("old report\r\n"));
        QCOMPARE(QDir(tmp->path()).entryList({"old*"}, QDir::Files), QStringList{"old.txt"});
    }

    void aLinkLostDuringTheRefreshWritesNoReport()
    {
        P55 &w = startProgram(DriveProfile::defaultProfile());
        const QString file = path(QStringLiteral("lost.txt"));
        dialogs->answers = {file};
        boxes->answers = {MsgYes};
        // The line goes silent while the file dialog is open, after the program has connected and
        // before the refresh asks the drive for anything.
        dialogs->whileOpen = [&](const FileDialogRequest &) { sim->faults().silent = true; };
        w.mnuFileReport->trigger();
        QVERIFY(!drive().DriveConnected);
        QVERIFY(!QFileInfo::exists(file));
        const QStringList texts = boxTexts();
        // The create prompt and the communication error only; a third box would mean that the
        // command went on after the link was lost.
        QCOMPARE(texts.size(), 2);
        QVERIFY(texts.at(1).startsWith(QStringLiteral("Communication error...")));
        QCOMPARE(dialogs->titles(), QStringList{kParametersReportTitle});
        QVERIFY(w.Timer1->isActive());
    }

    void aLinkLostDuringTheIdentityReadKeepsTheOldReport()
    {
        startProgram(DriveProfile::defaultProfile());
        const QString file = path(QStringLiteral("kept.txt"));
        QVERIFY(testfiles::writePlain(file, "old report\r\n"));
        qint32 allPages = 31;
        ParSetupFrmOpt::instance().RefreshParamInfo(allPages);
        // FA is the first command of the report, so the link fails before any other answer
        // arrives.
        sim->faults().rejected.insert(QStringLiteral("FA"));
        QCOMPARE(int(WriteParametersReport(file)), 8);
        QVERIFY(!drive().DriveConnected);
        QCOMPARE(testfiles::readAll(file), QByteArray("old report\r\n"));
        QCOMPARE(boxTexts().filter(QRegularExpression("^Communication error\\.\\.\\.")).size(), 1);
        // Together with the line above: the error is shown once, and nothing else is.
        QCOMPARE(boxTexts().size(), 1);
    }
};

// Written out instead of using QTEST_MAIN. The QApplication must exist before any window is made,
// and the fixed 96 DPI keeps font sizes from depending on the screen of the machine. The exit code
// is the number of failed tests, 0 when all pass.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    QTEST_SET_MAIN_SOURCE_PATH
    TstReportWindows t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_reportwindows.moc"
