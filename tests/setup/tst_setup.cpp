// The setup window's loading against the simulated drives: its three situations (a drive on
// line, offline mode, no drive), the layout of the pages by drive kind, the family-2 rating
// and the motor list.
#include "SetupTestSupport.h"

#include "files/ParameterFile.h"
#include "motors/MotorCatalogue.h"
#include "motors/UserMotorFile.h"
#include "platform/Numbers.h"
#include "setup/DriveRating.h"

#include <QStandardPaths>

using namespace quorra;
using namespace quorra::test;

// Loads the setup window for different drive kinds and states and checks what it shows, which
// pages can be reached and what was read from the drive. Most tests prepare the simulated drive or
// the shared state first and call open() last, because the loading itself is the subject and its
// result depends on what it finds. The window's state outlives a window object, so some tests fill
// it through the static state() before any window exists. User motor records also have to be
// written before open(), which builds the motor list from them. The data tables pair words of the
// drive with the captions, rows and entries they must produce.
class TstSetup : public SetupFixture {
    Q_OBJECT

private slots:
    // The tests here also write user motor records. Test mode keeps what is located through
    // QStandardPaths apart from the account's own files.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // The fixture is set up anew for each data row as well as for each test, so a range or a motor
    // left in the shared state by one row should not reach the next.
    void init() { setUpRun(); }
    void cleanup() { tearDownRun(); }

    // ---- layout by drive kind -------------------------------------------------------------

    void pagesAreLaidOutForTheDriveKind_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<Words>("words");
        // The visible gain rows as a list of indices joined by commas. Row 5 appears on speed
        // drives of family 0 and 1, and on newer family 2 drives, where the ten rows are complete.
        QTest::addColumn<QString>("gainRows");
        QTest::addColumn<bool>("positionOption");
        QTest::addColumn<bool>("encoderPage");
        QTest::addColumn<bool>("followingError");
        QTest::addColumn<bool>("referenceVoltage");
        QTest::addColumn<QStringList>("motorFunctions");
        QTest::addColumn<QStringList>("loopFunctions");
        const QStringList phaseLead = {"Autophasing", "CFLeadC", "MUListShow"};
        const QStringList currentLoop = {"CLoopAdj", "Autophasing", "MUListShow"};
        const QStringList ctrl = {"CtrlParam"};
        const QStringList ctrlCogging = {"CtrlParam", "CoggingTC"};
        QTest::newRow("family 0 speed drive") << "JN1-a" << Words{} << "0,1,5" << false << true << false << true
                                              << phaseLead << ctrl;
        // The same kind as the row above with one word changed. HW 1 alone adds the cogging
        // function to the list of the loop.
        QTest::newRow("family 0 speed drive, memory option") << "JN1-a" << Words{{"HW", 1}} << "0,1,5" << false << true
                                                             << false << true << phaseLead << ctrlCogging;
        QTest::newRow("family 0 positioner") << "JN1-m" << Words{} << "0,1,2,3" << true << true << false << false
                                             << phaseLead << ctrl;
        QTest::newRow("family 1 speed drive") << "JN2-a" << Words{} << "0,1,4,5,8" << false << true << true << true
                                              << phaseLead << ctrl;
        QTest::newRow("family 1 application") << "JN2-k" << Words{} << "0,1,2,3,4,6,7,8" << true << true << false
                                              << false << phaseLead << ctrl;
        // The speed drives show the reference voltage, and the other kinds hide it. In family 2
        // the current loop adjustment takes the place of the phase lead in the motor functions.
        QTest::newRow("family 2 type 12") << "WY1-a" << Words{} << "0,1,2,3,4,5,6,7,8,9" << true << true << true
                                          << true << currentLoop << ctrlCogging;
        QTest::newRow("family 2 type 3") << "WY1-k" << Words{} << "0,1,2,3,4,5,6,7,8,9" << true << true << true
                                         << false << currentLoop << ctrl;
        QTest::newRow("family 2 positioner type 8") << "WY1-pm" << Words{} << "0,1,2,3,4,5,6,7,8,9" << true << true
                                                    << true << false << currentLoop << ctrl;
        // The version word makes the difference from the type 3 row above: gain rows 5, 8 and 9,
        // the encoder page and the following error disappear, while the functions in both lists
        // stay.
        QTest::newRow("older family 2 application") << "WY1-k" << Words{{"VE", 0x00020FF3}} << "0,1,2,3,4,6,7"
                                                    << true << false << false << false << currentLoop << ctrl;
    }

    void pagesAreLaidOutForTheDriveKind()
    {
        QFETCH(QString, kind);
        QFETCH(Words, words);
        QFETCH(QString, gainRows);
        QFETCH(bool, positionOption);
        QFETCH(bool, encoderPage);
        QFETCH(bool, followingError);
        QFETCH(bool, referenceVoltage);
        QFETCH(QStringList, motorFunctions);
        QFETCH(QStringList, loopFunctions);
        useDrive(kind, words);
        ParSetupFrmOpt &w = open();
        QCOMPARE(shownRows(w), gainRows);
        QCOMPARE(w.AtuneCtrlPosBtn->isEnabled(), positionOption);
        // Tab 4 is the encoder output page. Its summary frame on the general page must disappear
        // with it, so the next line checks the same flag.
        QCOMPARE(w.ParSetupSSTab->isTabVisible(4), encoderPage);
        QCOMPARE(w.EncoderOutfrm->isHidden(), !encoderPage);
        // The table holds what is shown and isHidden() gives the reverse, so the expected flags
        // are negated here.
        QCOMPARE(w.SpLimFolowETxt->isHidden(), !followingError);
        QCOMPARE(w.SpLimVolt->isHidden(), !referenceVoltage);
        QCOMPARE(keysOf(w.SMAdvFctImgC), motorFunctions);
        QCOMPARE(keysOf(w.SLAdvFctImgC), loopFunctions);
        // No entry may be selected after loading. The list works as a menu, and its placeholder
        // text appears only at index -1.
        QCOMPARE(w.SMAdvFctImgC->currentIndex(), -1);
        QCOMPARE(w.SMAdvFctImgC->placeholderText(), QStringLiteral("Advanced Functions"));
        // This also covers a hidden encoder page: it stays enabled, and visibility alone takes it
        // away.
        for (int i = 0; i < w.ParSetupSSTab->count(); ++i)
            QVERIFY(w.ParSetupSSTab->isTabEnabled(i));
        QCOMPARE(w.ParSetupSSTab->currentIndex(), 0);
        QVERIFY2(boxes->boxes.isEmpty(), qPrintable(boxes->texts().join(u'|')));
    }

    void encoderOutputRowsByKind_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("shown");
        const QStringList all = {"ResCodJN1Txt", "ResCodFixValLab", "ResCodZPulsTxt", "ResCodDeadBandTxt",
                                 "ResCodRatioFrm", "ResCodZPOrgTxt", "ResCodZPWidthTxt"};
        // Family 0 and family 1 have no row in common here, while newer family 2 mixes rows of
        // both and adds the dead band.
        QTest::newRow("family 0") << "JN1-a"
                                  << QStringList{"ResCodJN1Txt", "ResCodZPulsTxt", "ResCodZPOrgTxt", "ResCodZPWidthTxt"};
        QTest::newRow("family 1") << "JN2-a" << QStringList{"ResCodFixValLab", "ResCodRatioFrm"};
        QTest::newRow("newer family 2") << "WY1-a"
                                        << QStringList{"ResCodJN1Txt", "ResCodDeadBandTxt", "ResCodRatioFrm", "ResCodZPOrgTxt"};
    }

    void encoderOutputRowsByKind()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, shown);
        useDrive(kind);
        ParSetupFrmOpt &w = open();
        for (const char *name : {"ResCodJN1Txt", "ResCodFixValLab", "ResCodZPulsTxt", "ResCodDeadBandTxt",
                                 "ResCodRatioFrm", "ResCodZPOrgTxt", "ResCodZPWidthTxt"}) {
            QWidget *c = w.findChild<QWidget *>(QLatin1String(name));
            QVERIFY(c);
            // Both directions are checked. A control missing from the expected list has to be
            // hidden, so an extra row fails as surely as a missing one.
            QCOMPARE(!c->isHidden(), shown.contains(QLatin1String(name)));
        }
    }

    void motorFeedbackIsDescribedByTheSensorWords_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<Words>("words");
        QTest::addColumn<QString>("statusLabel");
        QTest::addColumn<QString>("info");
        QTest::addColumn<QString>("offsetCaption");
        QTest::addColumn<bool>("wiringShown");
        QTest::addColumn<bool>("resolutionShown");
        QTest::newRow("family 0 resolver") << "JN1-a" << Words{} << "Resolver feedback"
                                           << "Single turn absolute resolver" << "Resolver offset (0-360°)" << false
                                           << false;
        // The same kind appears twice with different CA words. 11 hex selects the Sin/Cos encoder
        // with 60° HES, and 0 the TTL encoder, which has a resolution but no wiring option.
        QTest::newRow("family 1 SinCos 60° HES") << "JN2-a" << Words{{"CA", 0x11}} << "Encoder feedback"
                                                 << "Sin/Cos incremental encoder\r\n60° HES type" << "HES offset (°electric)"
                                                 << true << true;
        QTest::newRow("family 1 TTL") << "JN2-a" << Words{{"CA", 0}} << "Encoder feedback" << "TTL incremental encoder"
                                      << "Resolver offset (0-360°)" << false << true;
        // Here FB and MT decide. FB 0 with MT 1 means tracks, which need no resolution, and FB 1
        // means an encoder whose type comes from CA.
        QTest::newRow("newer family 2 SinCos tracks") << "WY1-a" << Words{{"FB", 0}, {"MT", 1}}
                                                      << "SinCos tracks feedback" << "SinCos tracks"
                                                      << "Position offset (0-360°)" << false << false;
        QTest::newRow("newer family 2 Hiperface") << "WY1-k" << Words{{"FB", 1}, {"CA", 0x218}} << "Encoder feedback"
                                                  << "Hiperface encoder" << "Encoder offset (°electric)" << true << true;
    }

    void motorFeedbackIsDescribedByTheSensorWords()
    {
        QFETCH(QString, kind);
        QFETCH(Words, words);
        QFETCH(QString, statusLabel);
        QFETCH(QString, info);
        QFETCH(QString, offsetCaption);
        QFETCH(bool, wiringShown);
        QFETCH(bool, resolutionShown);
        useDrive(kind, words);
        ParSetupFrmOpt &w = open();
        // The status label belongs to the main window and not to this form, so it is read from the
        // recording ui object.
        QCOMPARE(ui->feedbackLabel, statusLabel);
        QCOMPARE(w.MPFBInfoLab->text(), info);
        // The summary repeats the description of the motor page, and both are compared with the
        // same text so that they cannot drift apart.
        QCOMPARE(w.GISMFBInfoLab->text(), info);
        QCOMPARE(w.MPFBResOffsLab->text(), offsetCaption);
        QCOMPARE(!w.MPFBROWiringChk->isHidden(), wiringShown);
        QCOMPARE(!w.MPFBResolTxt->isHidden(), resolutionShown);
    }

    void newerEncoderResolutionCaptionFollowsTheFirmware_data()
    {
        QTest::addColumn<qint64>("ve");
        QTest::addColumn<QString>("caption");
        // The low half of the version word counts: 2958 hex still has the lower limit 500, and
        // 2968 hex has 16. The two rows pin one version on either side of the change.
        QTest::newRow("0x2958") << qint64(0x00052958) << "Resolution (ppr) 500-1000000";
        QTest::newRow("0x2968") << qint64(0x00052968) << "Resolution (ppr) 16-1000000";
    }

    void newerEncoderResolutionCaptionFollowsTheFirmware()
    {
        QFETCH(qint64, ve);
        QFETCH(QString, caption);
        useDrive(QStringLiteral("WY1-pm"), {{"VE", ve}, {"FB", 1}, {"MT", 0}, {"CA", 0x10}});
        // A check of the preparation. If the drive were not recognised as this type, the caption
        // would come from another branch and the failure would mislead.
        QVERIFY(drive().Family2Type8);
        ParSetupFrmOpt &w = open();
        QCOMPARE(w.MPFBResolLab->text(), caption);
    }

    void unknownSerialProtocolKeepsTheCaptionButShowsTheOffset()
    {
        // CA 318 hex differs from the 218 hex of the Hiperface row in one digit and matches no
        // known protocol. The description stays empty, but the offset can still be edited.
        useDrive(QStringLiteral("WY1-k"), {{"FB", 1}, {"CA", 0x318}});
        ParSetupFrmOpt &w = open();
        QCOMPARE(w.MPFBInfoLab->text(), QString());   // the form's own caption
        QVERIFY(!w.MPFBResOffsTxt->isHidden());
        QCOMPARE(w.MPFBResOffsLab->text(), QStringLiteral("Encoder offset (°electric)"));
    }

    void twoMaximumCurrentModelShowsBothRows()
    {
        useDrive(QStringLiteral("WY1-a"), {{"IZ", 0x13}});
        // The custom model line and the second maximum current depend on this text, so it is set
        // after useDrive and before the window loads.
        drive().DriveModelText = QStringLiteral("GWY1-8");
        sim->setProfile(*DriveProfile::named(QStringLiteral("WY1-a")));
        DriveProfile p = sim->profile();
        // The stock profile does not answer IR. A copy with IR added is installed, so that the
        // page can read a second maximum.
        p.answers.insert(QStringLiteral("IR"));
        sim->setProfile(p);
        // The values are given again after the profile change, so that the test does not depend on
        // what a new profile does with earlier ones.
        sim->setValue(QStringLiteral("IZ"), 0x13);
        sim->setValue(QStringLiteral("IR"), 16384);
        ParSetupFrmOpt &w = open();
        QVERIFY(!w.CLimMaxC2Txt->isHidden());
        QVERIFY(!w.CLimMaxC2Lab->isHidden());
        QCOMPARE(w.CLimMaxCLab->text(), QStringLiteral("Maximum current (A)  Rotation in positive direction"));
        // 16384 is half of full scale, so the second direction shows half of the first current:
        // 5.1 / 2 = 2.55.
        QCOMPARE(w.CLimMaxC2Txt->text(), QStringLiteral("2.55"));
        QCOMPARE(ui->maxCurrent, QStringLiteral("5.1/2.55 A"));
        QCOMPARE(ui->customModel, QStringLiteral("GWY1-8"));
    }

    // ---- family-2 rating ------------------------------------------------------------------

    void family2RatingComesFromTheRatingWord_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("iz");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("driveId");
        QTest::addColumn<float>("rating");
        QTest::addColumn<QString>("currentEntry");
        QTest::addColumn<QString>("maxCaption");
        // Bit 10 hex of the rating word selects the voltage and the low digit is the current code.
        // 15 hex is therefore 400 V with code 5, which is 14 A.
        QTest::newRow("400 V code 5") << "WY1-a" << 0x15 << "400 V - 14 A" << "WY1-a-400/14" << 14.0f << "14"
                                      << "Maximum current (A)";
        QTest::newRow("400 V code 5, application") << "WY1-k" << 0x15 << "400 V - 14 A" << "WY1-k-400/14" << 14.0f
                                                   << "14" << "Maximum current (A)";
        QTest::newRow("400 V code 10") << "WY1-a" << 0x1A << "400 V - 20 A" << "WY1-a-400/20" << 20.0f << "20"
                                       << "Maximum current (A)";
        QTest::newRow("230 V code 1") << "WY1-a" << 0x01 << "230 V - 2.25 A" << "WY1-a-230/2.25" << 2.25f << "2.25"
                                      << "Maximum current (A)";
        // A code without an entry in the rating table gives rating 0, and the caption falls back
        // to percent, because amperes cannot be worked out without a rated current.
        QTest::newRow("230 V code 7") << "WY1-a" << 0x07 << "Unknown Rating" << "Unknown Drive" << 0.0f << "Unknown"
                                      << "Maximum current (% IMax)";
        QTest::newRow("400 V code 13") << "WY1-a" << 0x1D << "Unknown Rating" << "Unknown Drive" << 0.0f << "Unknown"
                                       << "Maximum current (% IMax)";
    }

    void family2RatingComesFromTheRatingWord()
    {
        QFETCH(QString, kind);
        QFETCH(int, iz);
        QFETCH(QString, label);
        QFETCH(QString, driveId);
        QFETCH(float, rating);
        QFETCH(QString, currentEntry);
        QFETCH(QString, maxCaption);
        useDrive(kind, {{"IZ", iz}});
        ParSetupFrmOpt &w = open();
        QCOMPARE(w.SMCLARatingTLab->text(), label);
        QCOMPARE(ui->driveId, driveId);
        QCOMPARE(w.IRating, rating);
        // The range is fixed by the drive, so each list holds a single entry and both are disabled
        // below. On the other families the user chooses from them.
        QCOMPARE(w.CLimIMaxCmb->count(), 1);
        QCOMPARE(w.CLimIMaxCmb->currentText(), currentEntry);
        QCOMPARE(w.CLimURatdCmb->count(), 1);
        // The voltage is known even when the current code is not: 07 hex still shows 230 and 1D
        // hex shows 400.
        QCOMPARE(w.CLimURatdCmb->currentText(), QString((iz & 0x10) ? "400" : "230"));
        QVERIFY(!w.CLimURatdCmb->isEnabled());
        QVERIFY(!w.CLimIMaxCmb->isEnabled());
        QCOMPARE(w.CLimMaxCLab->text(), maxCaption);
        // The voltage is kept as a number, 1 for 230 V and 2 for 400 V. The index of the current
        // is 0, because its list has one entry.
        QCOMPARE(w.URating, qint16((iz & 0x10) ? 2 : 1));
        QCOMPARE(w.ILIndex, qint16(0));
        // The rating is read with the current-loop gains; the phase lead is not.
        const QStringList reads = readsOf(sim->commands());
        QVERIFY(reads.contains(QStringLiteral("IZ")));
        // Family 2 adjusts the current loop and has no phase lead function, so reading AF here
        // would be a wasted request.
        QVERIFY(!reads.contains(QStringLiteral("AF")));
    }

    void modelPrefixByKind_data()
    {
        QTest::addColumn<bool>("positioner");
        QTest::addColumn<bool>("variant7");
        QTest::addColumn<bool>("application");
        QTest::addColumn<int>("ve");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("positioner 0x0800") << true << false << false << 0x0800 << "WY1-p-";
        // The version separates the two positioner prefixes, 0800 hex on one side and 0900 hex on
        // the other.
        QTest::newRow("positioner 0x0900") << true << false << false << 0x0900 << "WY1-pm-";
        // Variant 7 takes precedence over the version: the same 0900 hex gives "dn" here and "pm"
        // in the row above.
        QTest::newRow("positioner variant 7") << true << true << false << 0x0900 << "WY1-dn-";
        QTest::newRow("application drive") << false << false << true << 0x1563 << "WY1-k-";
        QTest::newRow("speed drive") << false << false << false << 0x156C << "WY1-a-";
    }

    void modelPrefixByKind()
    {
        QFETCH(bool, positioner);
        QFETCH(bool, variant7);
        QFETCH(bool, application);
        QFETCH(int, ve);
        QFETCH(QString, prefix);
        // The function needs nothing but a state object, so this test does without a drive and a
        // window.
        DriveState s;
        s.DriveIsPositioner = positioner;
        s.VersionVariant7 = variant7;
        s.DriveTypeIs3 = application;
        s.ParamVE = ve;
        QCOMPARE(driveModelPrefixOf(s), prefix);
    }

    void chosenRangeComesBackOnFamily1()
    {
        // A 230 V, 12 A range chosen earlier in the run.
        ParSetupFrmOpt::State &st = ParSetupFrmOpt::state();
        // The voltage choice is stored in the drive state and the indices in the window's state.
        // Both have to agree, as the loading restores the lists from them.
        drive().URating = 1;
        st.ULIndex = 1;
        st.ILIndex = 3;
        st.IRating = 12.0f;
        // IM 32767 is full scale, so the maximum current shown below equals the chosen range, 12.0
        // A.
        useDrive(QStringLiteral("JN2-a"), {{"IM", 32767}});
        ParSetupFrmOpt &w = open();
        QCOMPARE(w.CLimURatdCmb->currentText(), QStringLiteral("230"));
        QCOMPARE(w.CLimIMaxCmb->currentText(), QStringLiteral("12"));
        QCOMPARE(w.IRating, 12.0f);
        QCOMPARE(w.ILIndex, qint16(3));
        QCOMPARE(w.CLimMaxCTxt->text(), QStringLiteral("12.0"));
        // The loading fills the lists by program under this flag. Left set, it would make the page
        // ignore the user's next choice of a range.
        QVERIFY(!w.state().RangeComboBusy);
    }

    // The Current Limit page and the summary of General Info. name one unit: amperes once
    // a range with its current is chosen, else percent of Imax.
    void currentLimitCaptionsFollowTheUnitShown_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("rangeChosen");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("pageRated");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QString>("summaryRated");
        const QString pct = QStringLiteral("Maximum current (% IMax)");
        const QString pctRated = QStringLiteral("Rated current (% IMax)");
        const QString sumPct = QStringLiteral("Maximum current (%IMax) :");
        const QString sumPctRated = QStringLiteral("Rated current (%IMax) :");
        // The leading spaces belong to the captions and are part of the comparison, so trimming
        // them in the form would fail these rows.
        const QString amp = QStringLiteral("       Maximum current (A)");
        const QString ampRated = QStringLiteral("       Rated current (A)");
        const QString sumAmp = QStringLiteral("        Maximum current (A) :");
        const QString sumAmpRated = QStringLiteral("        Rated current (A) :");
        QTest::newRow("family 0, no range") << "JN1-a" << false << pct << pctRated << sumPct << sumPctRated;
        QTest::newRow("family 1, no range") << "JN2-a" << false << pct << pctRated << sumPct << sumPctRated;
        QTest::newRow("family 1, 230 V 12 A") << "JN2-a" << true << amp << ampRated << sumAmp << sumAmpRated;
    }

    void currentLimitCaptionsFollowTheUnitShown()
    {
        QFETCH(QString, kind);
        QFETCH(bool, rangeChosen);
        QFETCH(QString, page);
        QFETCH(QString, pageRated);
        QFETCH(QString, summary);
        QFETCH(QString, summaryRated);
        // The range goes in before the window opens. Set afterwards, it would miss the loading,
        // which picks the captions.
        if (rangeChosen) {
            ParSetupFrmOpt::State &st = ParSetupFrmOpt::state();
            drive().URating = 1;
            st.ULIndex = 1;
            st.ILIndex = 3;
            st.IRating = 12.0f;
        }
        // IM is full scale and IN about half of it, so both the maximum and the rated value are
        // present while the captions are chosen.
        useDrive(kind, {{"IM", 32767}, {"IN", 16384}});
        ParSetupFrmOpt &w = open();
        QCOMPARE(w.CLimMaxCLab->text(), page);
        QCOMPARE(w.CLimRatdCLab->text(), pageRated);
        QCOMPARE(w.GICLMaxCLab->text(), summary);
        QCOMPARE(w.GICLRatdLab->text(), summaryRated);
    }

    // "Motor Identifier (0-511)" belongs to user motors: a catalogue motor, and no motor at
    // all, hide it and leave it empty.
    void motorIdentifierIsShownForUserMotorsOnly_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("shown");
        QTest::newRow("catalogue motor") << "catalogue" << false;
        QTest::newRow("no motor") << "none" << false;
        QTest::newRow("user motor") << "user" << true;
    }

    void motorIdentifierIsShownForUserMotorsOnly()
    {
        QFETCH(QString, entry);
        QFETCH(bool, shown);
        UserMotorRecord u;
        // User motors are numbered from 1536 upwards, so this record is user motor 7 and its field
        // would show 7, not 1543.
        u.Identifier = 1536 + 7;
        u.Maker = QStringLiteral("UAcme");
        u.Model = QStringLiteral("M-7");
        u.SensorCode = -1;
        u.PolePairs = 4;
        QVERIFY(writeUserMotor(1, u));
        // "ID" 4101 hex: the catalogue motor 257, which the loading selects.
        useDrive(QStringLiteral("JN1-a"), {{"ID", 0x4101}});
        ParSetupFrmOpt &w = open();
        // Confirms the starting point: the loading chose an entry of the catalogue part, so the
        // hidden field that follows belongs to the first case of the table.
        QVERIFY(w.SMMListCmbL->currentIndex() >= 0);
        QVERIFY(w.SMMListCmbL->currentIndex() < w.state().CatalogueListCount);
        QVERIFY(w.MListTxt[7]->isHidden());
        QVERIFY(w.MListLab[7]->isHidden());
        // The user motors follow the catalogue in the list. With one record written, index
        // CatalogueListCount is that motor, and it is used as such below.
        QCOMPARE(w.SMMListCmbL->count(), w.state().CatalogueListCount + 1);

        w.IdMotorfromVar = 0;   // the list is set by hand: nothing is shown or sent
        if (entry == QLatin1String("none"))
            w.SMMListCmbL->setCurrentIndex(-1);
        else if (entry == QLatin1String("user"))
            w.SMMListCmbL->setCurrentIndex(w.state().CatalogueListCount);
        // The field is filled beforehand, so that the clearing for the other two cases can be
        // seen. An empty field would pass without any clearing.
        w.MListTxt[7]->setText(QStringLiteral("7"));
        // This call updates the field for the selected entry. It is used directly, because the
        // list was changed with its own reactions switched off.
        w.LeaveWizardMode();
        QCOMPARE(!w.MListTxt[7]->isHidden(), shown);
        QCOMPARE(!w.MListLab[7]->isHidden(), shown);
        QCOMPARE(w.MListTxt[7]->text(), shown ? QStringLiteral("7") : QString());
    }

    // ---- the three situations of the loading ---------------------------------------------

    void withoutADriveOnlyTheMotorPageServes()
    {
        UserMotorRecord u;
        u.Identifier = 1536 + 7;
        // The padding imitates records of fixed width. The list must show "UAcme M-7" without the
        // trailing blanks.
        u.Maker = QStringLiteral("UAcme     ");
        u.Model = QStringLiteral("M-7            ");
        u.SensorCode = -1;
        QVERIFY(writeUserMotor(1, u));
        // The same record is reused with identifier -1 under number 2. It counts among the records
        // but must not appear in the list.
        u.Identifier = -1;   // a deleted record keeps its number
        QVERIFY(writeUserMotor(2, u));
        // Both flags are cleared before loading, which leads the window into the branch that
        // serves without a drive.
        drive().DriveConnected = false;
        drive().DriveOnline = false;
        sim->clearReceived();

        ParSetupFrmOpt &w = open();
        QTabWidget *tabs = w.ParSetupSSTab;
        QCOMPARE(tabs->currentIndex(), 1);
        // The motor page is the one enabled page; the comparison also fails if one of the others
        // is left enabled.
        for (int i = 0; i < tabs->count(); ++i)
            QCOMPARE(tabs->isTabEnabled(i), i == 1);
        // The buttons have different classes, and an initializer list needs one type, so the
        // pointers are cast to QWidget first.
        for (QWidget *b : {static_cast<QWidget *>(w.ParSetApplyCmd), static_cast<QWidget *>(w.ParSetNextCmd),
                           static_cast<QWidget *>(w.StartWzrdcmd), static_cast<QWidget *>(w.SMNewMotorCmd)})
            QVERIFY2(b->isHidden(), qPrintable(b->objectName()));
        QStringList functions;
        for (int i = 0; i < w.SMAdvFctImgC->count(); ++i)
            functions << w.SMAdvFctImgC->itemText(i);
        QCOMPARE(functions, (QStringList{"Show the user motors list", "Add a motor to the list",
                                         "Modify motor parameters", "Delete a motor from the list"}));
        QCOMPARE(w.SMMListCmbL->count(), 1);
        QCOMPARE(w.SMMListCmbL->itemText(0), QStringLiteral("UAcme M-7"));
        // Two records but one visible entry: the count covers the deleted one, so that record
        // numbers stay valid when a motor is added or changed.
        QCOMPARE(w.state().UserMotorCount, qint16(2));
        QCOMPARE(w.SMMTypeImgC->count(), 11);
        QCOMPARE(w.SMMTypeImgC->itemText(10), QStringLiteral("SinCos tracks"));
        QVERIFY(!w.MListTxt[7]->isHidden());
        QVERIFY(!w.CTNPClickConfirm);
        // The simulator is still there and would log a command. An empty log shows that the
        // loading did not try to talk to a drive.
        QVERIFY(sim->received().isEmpty());
        QVERIFY(boxes->boxes.isEmpty());
    }

    void offlineShowsAllPagesOnTheStoredSet_data()
    {
        QTest::addColumn<QString>("file");
        // The rows come from the program's own table of stored sets, so a set added there is
        // tested without a change here.
        for (const OfflineParameterSet &set : offlineParameterSets())
            QTest::newRow(set.fileName) << QString::fromLatin1(set.fileName);
    }

    void offlineShowsAllPagesOnTheStoredSet()
    {
        QFETCH(QString, file);
        QStringList lines;
        QVERIFY(ReadParameterFileLines(QStringLiteral(QUORRA_DATA_DIR "/") + file, &lines));
        // The lines have to be applied before the identity is read, since offline the identity is
        // taken from the stored values.
        ApplyParameterLines(lines);
        DriveState &s = drive();
        // Offline mode counts as on line for the rest of the program. With DriveOnline false the
        // window would load as if no drive were present.
        s.OfflineMode = true;
        s.DriveOnline = true;
        ReadDriveIdentity();
        // Cleared here so that the empty log expected at the end speaks for the loading of the
        // window alone.
        sim->clearReceived();

        ParSetupFrmOpt &w = open();
        for (int i = 0; i < w.ParSetupSSTab->count(); ++i) {
            QVERIFY(w.ParSetupSSTab->isTabEnabled(i));
            // The encoder page is included, so each stored set has to describe a drive kind that
            // has it.
            QVERIFY(w.ParSetupSSTab->isTabVisible(i));
        }
        QCOMPARE(w.ParSetupSSTab->currentIndex(), 0);
        // The pages show the stored set: the speed limit of the file, in steps of 5 rpm.
        const qint64 rpm = 5 * roundHalfEven(s.ParamVL * 1.8310546875 / 5);
        // The factor is 60000 / 32768 rpm per unit. A VL of 1640 gives 3002.93 rpm; divided by 5
        // that is 600.59, rounded to 601, so the label shows 3005 rpm.
        QCOMPARE(w.GIAIMaxSpTLab->text(), QString::number(rpm) + QStringLiteral(" rpm"));
        QCOMPARE(w.MParamGPoleTxt->text(), QString::number(s.ParamNP));
        QVERIFY(!w.SLAFCPGainsTxt[0]->text().isEmpty());
        QVERIFY(sim->received().isEmpty());
        QVERIFY2(boxes->boxes.isEmpty(), qPrintable(boxes->texts().join(u'|')));
    }

    void loadingLeavesTheWindowIdle()
    {
        useDrive(QStringLiteral("JN1-a"));
        // The value -2 stands for no motor from the list. It is put in beforehand and must come
        // through the loading unchanged.
        ParSetupFrmOpt::state().SMSelectedMotor = -2;
        ParSetupFrmOpt &w = open();
        QCOMPARE(w.SMSelectedMotor, qint16(-2));
        // Item 3 is the motor parameters view, the one the page opens with. The item number, the
        // frame pointer and the visible frame are checked together, as they have to agree.
        QCOMPARE(w.SMSelectedItem, quint8(3));
        QCOMPARE(w.SMSelectedFrame.data(), static_cast<QWidget *>(w.MParamFrm));
        QVERIFY(!w.MParamFrm->isHidden());
        QVERIFY(!w.AtuneFrm->isHidden());
        QVERIFY(w.SLAFCtrlParamFrm->isHidden());
        QVERIFY(!w.WizardActivated);
        // Apply is visible but disabled, because nothing has been changed yet.
        QVERIFY(!w.ParSetApplyCmd->isEnabled());
        QVERIFY(!w.ParSetApplyCmd->isHidden());
        QCOMPARE(w.ParSetCancelCmd->text(), QStringLiteral("Cancel"));
        QCOMPARE(w.state().IdMotorfromVar, quint8(2));
        // The limit is checked as a number and in the caption that is built from it, so that the
        // text cannot promise another range.
        QCOMPARE(w.state().MaxPolePairs, 12);
        QCOMPARE(w.MParamGPoleLab->text(), QStringLiteral("Pole pairs (1-12)"));

        // Loading again with a function frame open closes it first.
        w.state().SMSelectedItem = 2;
        w.state().SMSelectedFrame = w.CFLeadFrm;
        w.CFLeadFrm->setVisible(true);
        // Called directly on the window that is already loaded, which is the case under test.
        w.Form_Load();
        QVERIFY(w.CFLeadFrm->isHidden());
        QCOMPARE(w.SMSelectedItem, quint8(3));
    }

    void catalogueMotorOfTheDriveIsSelected()
    {
        // "ID" 4101 hex: identifier 257, the first 230 V motor; the upper bits do not matter.
        useDrive(QStringLiteral("JN1-a"), {{"ID", 0x4101}});
        ParSetupFrmOpt &w = open();
        // With no user motors written, the list holds the catalogue alone, and the count of the
        // next line has to be the same.
        QCOMPARE(w.SMMListCmbL->count(), 72);
        QCOMPARE(w.state().CatalogueListCount, qint16(72));
        const MotorRecord first = [] {
            MotorRecord m;
            readCatalogueMotor(2, &m);
            return m;
        }();
        QCOMPARE(first.Identifier, 257);
        // The entry carries the record number, 2, and not its place in the list. Code that looks
        // up the motor has to use this data.
        QCOMPARE(w.SMMListCmbL->currentData().toInt(), 2);
        QCOMPARE(w.GISMMotorIdLab->text(), w.SMMListCmbL->currentText());
        // The field is compared with the record read from the catalogue, so the test needs no
        // copied value and stays valid if the motor's data change.
        QCOMPARE(w.MListTxt[0]->text(), QString::number(first.MaxSpeed));
        QCOMPARE(w.state().IdMotorfromVar, quint8(2));
        QVERIFY(boxes->boxes.isEmpty());
    }

    void unknownMotorIsReportedOnce()
    {
        // One user motor, 1537, exists, but the drive reports 1545. The number lies in the user
        // range and has no record, which is the case to be reported.
        QVERIFY(writeUserMotor(1, [] {
            UserMotorRecord u;
            u.Identifier = 1536 + 1;
            u.SensorCode = -1;
            return u;
        }()));
        useDrive(QStringLiteral("JN1-a"), {{"ID", 1536 + 9}});
        ParSetupFrmOpt &w = open();
        // The full list of texts is compared, so a second report during the same loading would
        // fail here.
        QCOMPARE(boxes->texts(), QStringList{"Selected motor unknown !"});
        QCOMPARE(boxes->boxes.first().title, QStringLiteral("Tormeda"));
        // After the report the selection is the same -2 as with no motor, and the summary shows a
        // general name in place of a model.
        QCOMPARE(w.SMSelectedMotor, qint16(-2));
        QCOMPARE(w.GISMMotorIdLab->text(), QStringLiteral("User Motor"));
    }

};

// Gives callers a QObject without exposing the class, which is defined in this source file.
// Whoever calls it owns the returned object.
QObject *makeSetupTests() { return new TstSetup; }

#include "tst_setup.moc"
