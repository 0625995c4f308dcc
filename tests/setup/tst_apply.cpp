// "Ok" of the setup window against the simulated drives: what each tab and motor-page
// function writes, the boxes it shows and where the window ends; the integer check; the
// current-loop and phase-lead calculations; sending a motor and the motor parameter frame.
#include "SetupTestSupport.h"

#include "motors/UserMotorFile.h"
#include "platform/Numbers.h"

#include <QLineEdit>
#include <QStandardPaths>

using namespace quorra;
using namespace quorra::test;

using Texts = QHash<QString, QString>;
using Flags = QList<int>;

namespace {

// ParamCatalogueEnvoyes / ParamMoteurModifies of the motor-parameter cases.
enum MotorCase { NotSent = 0, SentUnedited = 1, Edited = 2 };

// A text without a line break comes back whole.
QString firstLine(const MsgBoxRecord &r) { return r.text.section(QStringLiteral("\r\n"), 0, 0); }

// One "title|first line" entry for each box, in the order shown. The tables can so check title and
// message together without the explanatory lines, which okMessagesReadInFull() compares.
QStringList boxLines(const MsgBoxRecorder &boxes)
{
    QStringList lines;
    for (const MsgBoxRecord &r : boxes.boxes)
        lines << r.title + u'|' + firstLine(r);
    return lines;
}

// One digit for each tab, left to right: "010000" means that only tab 1 can be reached.
QString enabledTabs(const QTabWidget *tabs)
{
    QString on;
    for (int i = 0; i < tabs->count(); ++i)
        on += tabs->isTabEnabled(i) ? u'1' : u'0';
    return on;
}

// The base record that the sending tests vary. Its identifier is 1536 + 5 = 1541, 605 in hex, so a
// sent motor shows up as "ID605"; the phase order 21845 is 5555 in hex and shows up as "PM5555".
// Tests for encoders change SensorCode and the feedback fields, and zero pole pairs make a record
// that cannot be converted.
UserMotorRecord resolverMotor(qint32 polePairs)
{
    UserMotorRecord u;
    u.Identifier = UserMotorRecord::IdentifierBase + 5;
    u.Maker = QStringLiteral("UAcme");
    u.Model = QStringLiteral("R-90");
    u.PolePairs = polePairs;
    u.PhaseOrder = 21845;   // 240°
    u.SensorOffset = 90.0f;
    u.Inductance = 10.0f;
    u.TorqueConstant = 0.81f;
    u.StallCurrent = 5.0f;
    u.PeakCurrent = 10.0f;
    u.MaxSpeed = 4500;
    u.RatedSpeed = 3000;
    u.ThermalSensor = 0;    // CTN
    u.SensorCode = -1;
    return u;
}

} // namespace

// Most cases follow one path: useDrive() and open(), then showTab() and the function number in the
// window's state, then the inputs, then a clearing of the drive's and boxes' records, then
// pressOk(). What is compared afterwards is thus the work of "Ok" alone. The expected writes are
// in sending order, because the order is part of what is tested.
class TstApply : public SetupFixture {
    Q_OBJECT

    void setTexts(ParSetupFrmOpt &w, const Texts &texts)
    {
        // A QHash has no fixed order, so a table row must not depend on which of its fields is
        // filled first. A name that is not a line edit of the window fails here, which catches a
        // mistyped row.
        for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
            auto *e = w.findChild<QLineEdit *>(it.key());
            QVERIFY2(e, qPrintable(it.key()));
            e->setText(it.value());
        }
    }

    // setChecked() emits toggled but not clicked, so handlers tied to a click do not run. With
    // radio buttons of one exclusive group it also releases the one that was checked before.
    void check(ParSetupFrmOpt &w, const QStringList &names)
    {
        for (const QString &n : names) {
            auto *b = w.findChild<QAbstractButton *>(n);
            QVERIFY2(b, qPrintable(n));
            b->setChecked(true);
        }
    }

    // Shows a tab as the tab handling leaves it: every other tab disabled.
    void showTab(ParSetupFrmOpt &w, int tab)
    {
        // The tab is made current before the others are disabled. QTabWidget leaves a current tab
        // that gets disabled, so the reverse order could end on another page.
        w.ParSetupSSTab->setCurrentIndex(tab);
        for (int i = 0; i < w.ParSetupSSTab->count(); ++i) {
            if (i != tab)
                w.ParSetupSSTab->setTabEnabled(i, false);
        }
    }

    // click() does nothing on a disabled button, and whether "Ok" is enabled depends on earlier
    // edits. Enabling it first makes the press count in each case; the tests of the calculations
    // check the enabling itself.
    void pressOk(ParSetupFrmOpt &w)
    {
        w.ParSetApplyCmd->setEnabled(true);
        w.ParSetApplyCmd->click();
    }

    // Puts the simulated drive into the running state that "Ok" refuses. MS is replaced outright,
    // while 0x80 is added to SS by OR so that the other status bits of that drive kind stay as
    // they are.
    void runDrive()
    {
        sim->setValue(QStringLiteral("MS"), 0x100);
        sim->setValue(QStringLiteral("SS"), sim->value(QStringLiteral("SS")) | 0x80);
    }

    // A data table of every simulated drive kind.
    static void everySimulatedKind()
    {
        QTest::addColumn<QString>("kind");
        for (const QString &kind : sim::DriveProfile::driveTypeNames())
            QTest::newRow(qPrintable(kind)) << kind;
    }

    // The motor list entry of a user motor, chosen by the user.
    int chooseUserMotor(ParSetupFrmOpt &w, const QString &text)
    {
        // findText() gives -1 for a motor that is not listed, and setCurrentIndex(-1) then clears
        // the choice. Callers therefore check that the result is at least 0 before they go on. The
        // index change is what triggers the window's handling of the choice.
        const int index = w.SMMListCmbL->findText(text);
        w.SMMListCmbL->setCurrentIndex(index);
        return index;
    }

private slots:
    // Points the standard paths at Qt's test locations, so a run does not touch the files of the
    // user who starts it.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { setUpRun(); }
    void cleanup() { tearDownRun(); }

    // ---- Ok by tab and function ------------------------------------------------------------

    void okAppliesTheTabShown_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("function");   // SMSelectedItem on tab 1, SLSelectedItem on tab 5
        QTest::addColumn<int>("motorCase");
        QTest::addColumn<Texts>("texts");
        QTest::addColumn<QStringList>("checks");
        QTest::addColumn<QStringList>("writes");
        QTest::addColumn<QStringList>("expectedBoxes");
        QTest::addColumn<int>("tabAfter");
        QTest::addColumn<QString>("tabsAfter");

        const QString def = QStringLiteral("Tormeda|");
        // Builds the pattern that enabledTabs() gives when the window stays on a tab: only(1) is
        // "010000". Rows that end the function use "111111" instead, since the return to tab 0
        // frees the other tabs again.
        auto only = [](int tab) {
            QString s(6, u'0');
            s[tab] = u'1';
            return s;
        };
        const QString all = QStringLiteral("111111");

        // The lead range 0-3 maps to a 16-bit word, 65535 / 3 = 21845 for each unit. So 1.78 gives
        // 38884.1, sent as 38884 or 97E4 hex; 3 gives FFFF and 0 gives 0. Both ends of the range
        // are accepted.
        QTest::newRow("phase lead 1.78") << "JN1-a" << 1 << 2 << 0 << Texts{{"CFLeadTxt", "1.78"}} << QStringList{}
                                         << QStringList{"AF97E4"} << QStringList{} << 0 << all;
        QTest::newRow("phase lead 3") << "JN1-a" << 1 << 2 << 0 << Texts{{"CFLeadTxt", "3"}} << QStringList{}
                                      << QStringList{"AFFFFF"} << QStringList{} << 0 << all;
        QTest::newRow("phase lead 0") << "JN1-a" << 1 << 2 << 0 << Texts{{"CFLeadTxt", "0"}} << QStringList{}
                                      << QStringList{"AF0"} << QStringList{} << 0 << all;
        // A refused lead still re-reads the drive and returns to tab 0.
        QTest::newRow("phase lead 3.01") << "JN1-a" << 1 << 2 << 0 << Texts{{"CFLeadTxt", "3.01"}} << QStringList{}
                                         << QStringList{}
                                         << QStringList{def + "Current phase lead value is not valid (0-3)."} << 0
                                         << all;
        // Bit 0x1000 of HW carries the sensor kind: 1001 for CTP here, 1 for CTN in a row below.
        // The HW word goes out before the two thresholds, TM1 for error and TM2 for warning.
        QTest::newRow("thresholds 4.8 and 1.2 with CTP")
            << "WY1-a" << 1 << 3 << int(SentUnedited) << Texts{{"SMMPErrTxt", "4.8"}, {"SMMPWarTxt", "1.2"}}
            << QStringList{"SMMPCTPBtn"} << QStringList{"HW1001", "TM1,7FFF", "TM2,4FFF"} << QStringList{} << 0 << all;
        // Equality is allowed, and the comparison is of numbers, not texts: "2.0" and "2" give the
        // same word, 63FF.
        QTest::newRow("thresholds equal pass") << "WY1-a" << 1 << 3 << int(SentUnedited)
                                               << Texts{{"SMMPErrTxt", "2.0"}, {"SMMPWarTxt", "2"}}
                                               << QStringList{"SMMPCTPBtn"}
                                               << QStringList{"HW1001", "TM1,63FF", "TM2,63FF"} << QStringList{} << 0
                                               << all;
        // The sensor kind has already been sent when the order of the thresholds is checked, so a
        // refusal still leaves one write, HW1001, and no TM word. The window stays on tab 1 with
        // the other tabs disabled.
        QTest::newRow("CTP warning above error") << "WY1-a" << 1 << 3 << int(SentUnedited)
                                                 << Texts{{"SMMPErrTxt", "2.0"}, {"SMMPWarTxt", "2.5"}}
                                                 << QStringList{"SMMPCTPBtn"} << QStringList{"HW1001"}
                                                 << QStringList{def + "T° threshold values are not valid."} << 1
                                                 << only(1);
        // The order is reversed for CTN: the warning value must not lie below the error value. The
        // same pair, 2.0 and 1.0, would be in the right order for CTP.
        QTest::newRow("CTN warning below error") << "WY1-a" << 1 << 3 << int(SentUnedited)
                                                 << Texts{{"SMMPErrTxt", "2.0"}, {"SMMPWarTxt", "1.0"}}
                                                 << QStringList{"SMMPCTNBtn"} << QStringList{"HW1"}
                                                 << QStringList{def + "T° threshold values are not valid."} << 1
                                                 << only(1);
        // 4.8 is the highest accepted threshold, as the first threshold row shows; 4.81 is the
        // nearest refused value at two decimals. As with the wrong order, HW1001 is out before the
        // refusal.
        QTest::newRow("error threshold 4.81") << "WY1-a" << 1 << 3 << int(SentUnedited)
                                              << Texts{{"SMMPErrTxt", "4.81"}, {"SMMPWarTxt", "1.0"}}
                                              << QStringList{"SMMPCTPBtn"} << QStringList{"HW1001"}
                                              << QStringList{def + "T° error threshold value is not valid."} << 1
                                              << only(1);
        // A pitch with a fraction is accepted and rounded, a half going to the even neighbour: 2.5
        // is sent as 2, and 3.5 in the next row as 4. Rounding halves up would give 3 here.
        QTest::newRow("zero mark 2.5") << "JN2-a" << 1 << 3 << int(SentUnedited) << Texts{{"MPFBZeroMarkPTxt", "2.5"}}
                                       << QStringList{} << QStringList{"HW4", "IC0", "ZN2"} << QStringList{} << 0
                                       << all;
        QTest::newRow("zero mark 3.5, interpolation")
            << "JN2-a" << 1 << 3 << int(SentUnedited) << Texts{{"MPFBZeroMarkPTxt", "3.5"}}
            << QStringList{"MPFBPulsesInterpChk"} << QStringList{"HW4", "IC1", "ZN4"} << QStringList{} << 0 << all;
        // The pitch must lie within 0 and 15. HW4 and IC0 are sent before it is checked, so 16
        // leaves those two writes and no ZN.
        QTest::newRow("zero mark 16") << "JN2-a" << 1 << 3 << int(SentUnedited) << Texts{{"MPFBZeroMarkPTxt", "16"}}
                                      << QStringList{} << QStringList{"HW4", "IC0"}
                                      << QStringList{def + "Zero mark pitch value is not valid"} << 1 << only(1);
        QTest::newRow("nothing chosen on tab 1") << "JN1-a" << 1 << 0 << 0 << Texts{} << QStringList{} << QStringList{}
                                                 << QStringList{} << 0 << all;
        // The two accepted filter rows fit 65535 × exp(−π × f / 1000): 5 Hz gives 64514, FC02 hex,
        // and 1000 Hz gives 2832, B10 hex. A lower frequency thus means a larger word. Unlike the
        // motor functions, the filter leaves the window on its own tab.
        QTest::newRow("filter 5 Hz is capped") << "JN1-a" << 5 << 1 << 0 << Texts{{"SLCPFCFilterTxt", "5"}}
                                               << QStringList{} << QStringList{"FCFC02"} << QStringList{} << 5
                                               << only(5);
        QTest::newRow("filter 1000 Hz") << "JN1-a" << 5 << 1 << 0 << Texts{{"SLCPFCFilterTxt", "1000"}}
                                        << QStringList{} << QStringList{"FCB10"} << QStringList{} << 5 << only(5);
        QTest::newRow("filter 4 Hz") << "JN1-a" << 5 << 1 << 0 << Texts{{"SLCPFCFilterTxt", "4"}} << QStringList{}
                                     << QStringList{}
                                     << QStringList{"Velastro  -  Parameter validity|Analog input low-pass filter is "
                                                    "not valid (min. 5 or 20 Hz, max 1000 Hz)."}
                                     << 5 << only(5);
        // Nothing is sent for this view and the tab stays, yet the other tabs become available
        // again, unlike after the filter function on the same tab.
        QTest::newRow("cogging view") << "JN1-a" << 5 << 3 << 0 << Texts{} << QStringList{} << QStringList{}
                                      << QStringList{} << 5 << all;
        QTest::newRow("tab 0") << "JN1-a" << 0 << 0 << 0 << Texts{} << QStringList{} << QStringList{} << QStringList{}
                               << 0 << all;
        // A refused maximum: the I²t mode and the rated current go, the window stays.
        QTest::newRow("tab 2, refused limits")
            << "JN1-a" << 2 << 0 << 0 << Texts{{"CLimMaxCTxt", "19"}, {"CLimRatdCTxt", "20"}} << QStringList{}
            << QStringList{"IP1", "IN1999"}
            << QStringList{"Velastro  -  Current Limitation|Maximum current is out of the valid maximum current "
                           "range (20-100%)."}
            << 2 << only(2);
        // Percentages map to 32767 for 100: a maximum of 100 gives IM7FFF, and a rated 20 gives
        // 6553.4, sent as 6553 or 1999 hex. The maximum goes out between the I²t mode and the
        // rated current, which is why the refused row above lacks only the middle write.
        QTest::newRow("tab 2, accepted limits")
            << "JN1-a" << 2 << 0 << 0 << Texts{{"CLimMaxCTxt", "100"}, {"CLimRatdCTxt", "20"}} << QStringList{}
            << QStringList{"IP1", "IM7FFF", "IN1999"} << QStringList{} << 0 << all;
    }

    // Sets the window up as if the user had reached the function, then compares what "Ok" sent,
    // showed and left behind. The state fields are written directly, so the navigation that
    // normally sets them is not part of this test.
    void okAppliesTheTabShown()
    {
        QFETCH(QString, kind);
        QFETCH(int, tab);
        QFETCH(int, function);
        QFETCH(int, motorCase);
        QFETCH(Texts, texts);
        QFETCH(QStringList, checks);
        QFETCH(QStringList, writes);
        QFETCH(QStringList, expectedBoxes);
        QFETCH(int, tabAfter);
        QFETCH(QString, tabsAfter);

        useDrive(kind);
        ParSetupFrmOpt &w = open();
        ParSetupFrmOpt::State &st = w.state();
        showTab(w, tab);
        if (tab == 1)
            st.SMSelectedItem = quint8(function);
        if (tab == 5) {
            st.SLSelectedItem = quint8(function);
            st.SLSelectedFrame = function == 1 ? static_cast<QWidget *>(w.SLAFCtrlParamFrm)
                                               : static_cast<QWidget *>(w.AcoggingFrm);
        }
        // The three motor cases become two flags: NotSent clears both, SentUnedited sets only the
        // first, and Edited sets both. They decide whether "Ok" on the motor page sends the motor,
        // only the page's own settings or the edited frame.
        st.ParamCatalogueEnvoyes = motorCase != NotSent;
        st.ParamMoteurModifies = motorCase == Edited;
        setTexts(w, texts);
        check(w, checks);
        // Loading may have taken the box over from the drive, so it is cleared unless the row asks
        // for it. Otherwise the expected IC0 would depend on the simulated drive's word.
        if (tab == 1 && function == 3 && motorCase == SentUnedited && !checks.contains("MPFBPulsesInterpChk"))
            w.MPFBPulsesInterpChk->setChecked(false);
        sim->clearReceived();
        boxes->clear();

        pressOk(w);

        QStringList sent = writesOf(sim->commands());
        if (tab == 5 && function == 1) {
            // The controller gains follow the filter, refused or not.
            const QStringList filter = sent.filter(QRegularExpression("^FC"));
            // More writes than filter words must be present, and the next check wants the filter
            // word in front. For the refused 4 Hz the filter list is empty and the gains are still
            // required; after that only the FC words are compared with the row.
            QVERIFY2(sent.size() > filter.size(), "no controller gain applied");
            QCOMPARE(sent.mid(0, filter.size()), filter);
            sent = filter;
        }
        QCOMPARE(sent, writes);
        QCOMPARE(boxLines(*boxes), expectedBoxes);
        QCOMPARE(w.ParSetupSSTab->currentIndex(), tabAfter);
        QCOMPARE(enabledTabs(w.ParSetupSSTab), tabsAfter);
        // An accepted lead sends one AF word, and the window's saved value must then match the
        // drive state. The refused row and the row without a function have no write and are left
        // out.
        if (tab == 1 && function == 2 && writes.size() == 1)
            QCOMPARE(w.state().v_AFSV, qint32(drive().ParamAF));
    }

    // Leaving a function takes the "Back to advanced functions" entry away by its key and
    // returns to the motor parameters.
    void leavingAFunctionRemovesTheReturnEntry()
    {
        useDrive("JN1-a");
        ParSetupFrmOpt &w = open();
        const QStringList before = keysOf(w.SMAdvFctImgC);
        // The window state that opening the phase lead function leaves is built by hand: the
        // return entry in the list, the parameter frame hidden, the lead frame shown, and both
        // recorded as selected. "Ok" has to undo each of these.
        w.SMAdvFctImgC->insertItem(0, QStringLiteral("Back to advanced functions"), QStringLiteral("Return"));
        w.SMAdvFctImgC->setCurrentIndex(0);
        w.MParamFrm->setVisible(false);
        w.CFLeadFrm->setVisible(true);
        w.state().SMSelectedFrame = w.CFLeadFrm;
        w.state().SMSelectedItem = 2;
        showTab(w, 1);
        w.CFLeadTxt->setText("1.78");
        pressOk(w);
        QCOMPARE(keysOf(w.SMAdvFctImgC), before);
        // With the entry gone nothing may stay selected, so that choosing a function again is an
        // index change the list reports.
        QCOMPARE(w.SMAdvFctImgC->currentIndex(), -1);
        QVERIFY(w.CFLeadFrm->isHidden());
        QVERIFY(!w.MParamFrm->isHidden());
        QCOMPARE(w.state().SMSelectedFrame.data(), static_cast<QWidget *>(w.MParamFrm));
        QCOMPARE(w.state().SMSelectedItem, quint8(3));
    }

    // The current loop of a 7.2 A, 400 V drive and an 8 mH motor: the four gains, then the
    // drive's motor identifier is erased (its upper bits kept).
    void currentLoopGainsAreSentAndTheMotorReferenceErased()
    {
        // The identifier 0x4605 has 605 in its lower 14 bits, a motor reference, and 0x4000 above
        // them. Erasing clears the lower part only, so ID4000 is expected, not ID0.
        useDrive("WY1-a", {{"ID", 0x4605}});
        ParSetupFrmOpt &w = open();
        QCOMPARE(w.state().IRating, 7.2f);
        QCOMPARE(drive().URating, qint16(2));
        showTab(w, 1);
        w.state().SMSelectedItem = 1;
        w.SMCLInductTxt->setText("8");
        w.CLoopCalcCmd->click();
        sim->clearReceived();
        pressOk(w);
        // The gains in hex: 278 is 632 for both KZ words and 4AD is 1197 for both KY words. They
        // follow from 7.2 A × 8 mH = 57.6, times about 10.97 and 20.78 at 400 V. Only the first
        // five writes are compared, the erasing of the reference coming straight after the gains.
        QCOMPARE(writesOf(sim->commands()).mid(0, 5),
                 QStringList({"KZ1,278", "KZ2,278", "KY1,4AD", "KY2,4AD", "ID4000"}));
        QCOMPARE(sim->value("ID"), 0x4000);
        QCOMPARE(w.state().v_KZ1SV, 632);
        QCOMPARE(w.state().v_KY2SV, 1197);
        QVERIFY(!w.state().MotorChanger);
        QVERIFY(drive().ParametersModified);
        QCOMPARE(ui->eeprom.last(), false);
        QCOMPARE(w.ParSetupSSTab->currentIndex(), 0);
        QVERIFY(boxes->boxes.isEmpty());
    }

    // A running drive refuses aloud: nothing is sent, the window stays on its tab.
    void runningDriveIsRefusedWithAMessage_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("function");
        QTest::newRow("current loop") << 1 << 1;
        QTest::newRow("phase lead") << 1 << 2;
        QTest::newRow("edited motor parameters") << 1 << 3;
        QTest::newRow("speed limit") << 3 << 0;
        QTest::newRow("encoder output") << 4 << 0;
    }

    // The lead text holds a valid 1.5, so the phase lead row is refused because the drive runs and
    // not because of its value. The edited flag is set for function 3 alone, since only an edited
    // frame makes "Ok" send the motor parameters there.
    void runningDriveIsRefusedWithAMessage()
    {
        QFETCH(int, tab);
        QFETCH(int, function);
        useDrive("JN2-a");
        ParSetupFrmOpt &w = open();
        showTab(w, tab);
        w.state().SMSelectedItem = quint8(function);
        w.state().ParamMoteurModifies = function == 3;
        w.CFLeadTxt->setText("1.5");
        runDrive();
        sim->clearReceived();
        boxes->clear();
        pressOk(w);
        QCOMPARE(writesOf(sim->commands()), QStringList());
        QCOMPARE(boxes->texts(), QStringList({"Drive must first be stopped."}));
        QCOMPARE(w.ParSetupSSTab->currentIndex(), tab);
        // showTab() disabled tab 0, and a refusal must not free it: the enabled tabs are as much a
        // sign of the refused "Ok" as the current index is.
        QVERIFY(!w.ParSetupSSTab->isTabEnabled(0));
        QVERIFY(!w.state().MotorChanger);
    }

    // Case C asks before it erases the drive's motor reference.
    void editedParametersAskBeforeErasingTheMotorReference_data()
    {
        // An answer of -1 means that no box is expected. In the last row the identifier is 0x4000,
        // whose lower 14 bits are zero, so there is no motor reference to lose and nothing to ask.
        QTest::addColumn<qint64>("id");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("sent");
        QTest::newRow("motor in the drive, Yes") << qint64(0x4605) << int(MsgYes) << true;
        QTest::newRow("motor in the drive, No") << qint64(0x4605) << int(MsgNo) << false;
        QTest::newRow("no motor, no question") << qint64(0x4000) << -1 << true;
    }

    // The question must come before the first write: after "No" the list of writes has to be
    // empty, not just short of the identifier. After "Yes" the new parameters go out and the
    // reference is erased with them.
    void editedParametersAskBeforeErasingTheMotorReference()
    {
        QFETCH(qint64, id);
        QFETCH(int, answer);
        QFETCH(bool, sent);
        useDrive("JN1-a", {{"ID", id}});
        ParSetupFrmOpt &w = open();
        showTab(w, 1);
        w.state().SMSelectedItem = 3;
        w.MParamGPoleTxt->setText("4");
        w.MParamGFOrder2Opt->setChecked(true);
        w.MPramCFLAFTxt->setText("1.5");
        w.state().ParamMoteurModifies = true;
        sim->clearReceived();
        boxes->clear();
        if (answer >= 0)
            boxes->answers << answer;
        pressOk(w);
        const QStringList writes = writesOf(sim->commands());
        if (answer >= 0) {
            QCOMPARE(boxes->boxes.size(), 1);
            QCOMPARE(boxes->boxes[0].text, QStringLiteral("The application of the new parameters will erase the "
                                                          "reference of the selected motor.\r\nContinue proceeding ?"));
            QCOMPARE(boxes->boxes[0].icon, MsgIcon::Question);
            QCOMPARE(boxes->boxes[0].buttons, MsgButtons::YesNo);
        } else {
            QVERIFY(boxes->boxes.isEmpty());
        }
        if (sent) {
            // The second phase order option stands for 21845, PM5555; the first one gives PMAAAA
            // in other tests. The current limit is taken from the drive state because it was not
            // edited. A lead of 1.5 is 32767.5 on the 16-bit scale and is sent as 32768, AF8000.
            QCOMPARE(writes.mid(0, 3), QStringList({"NP4", "CL" + hexDigits(drive().ParamCL), "PM5555"}));
            QVERIFY(writes.contains("AF8000"));
            QVERIFY(writes.contains("ID4000"));   // the reference erased afterwards
            QCOMPARE(w.ParSetupSSTab->currentIndex(), 0);
        } else {
            QCOMPARE(writes, QStringList());
            QCOMPARE(w.ParSetupSSTab->currentIndex(), 0);   // the result stays true
        }
    }

    // ---- the integer check ---------------------------------------------------------------

    void paramValidIntChecksIntegersAndBounds_data()
    {
        // An invalid QVariant stands for a missing bound. The bounds themselves are allowed
        // values, as 12 in 1-12 shows. "12.0" and "1e3" are whole numbers to a floating-point
        // parser but are refused here, and without bounds the limits are still those of a signed
        // 32-bit integer.
        QTest::addColumn<QString>("value");
        QTest::addColumn<QVariant>("minimum");
        QTest::addColumn<QVariant>("maximum");
        QTest::addColumn<bool>("valid");
        QTest::newRow("12 in 1-12") << "12" << QVariant(1) << QVariant(12) << true;
        QTest::newRow("13 in 1-12") << "13" << QVariant(1) << QVariant(12) << false;
        QTest::newRow("0 in 1-12") << "0" << QVariant(1) << QVariant(12) << false;
        QTest::newRow("12.0") << "12.0" << QVariant(1) << QVariant(12) << false;
        QTest::newRow("+5, lower bound only") << "+5" << QVariant(1) << QVariant() << true;
        QTest::newRow("-5, no bounds") << "-5" << QVariant() << QVariant() << true;
        QTest::newRow("empty") << "" << QVariant() << QVariant() << false;
        QTest::newRow("beyond 32 bits") << "99999999999" << QVariant() << QVariant() << false;
        QTest::newRow("largest 32-bit") << "2147483647" << QVariant() << QVariant() << true;
        QTest::newRow("smallest 32-bit") << "-2147483648" << QVariant() << QVariant() << true;
        QTest::newRow("below 32 bits") << "-2147483649" << QVariant() << QVariant() << false;
        QTest::newRow("letters") << "1e3" << QVariant() << QVariant() << false;
    }

    void paramValidIntChecksIntegersAndBounds()
    {
        QFETCH(QString, value);
        QFETCH(QVariant, minimum);
        QFETCH(QVariant, maximum);
        QFETCH(bool, valid);
        auto bound = [](const QVariant &v) {
            return v.isValid() ? std::optional<double>(v.toDouble()) : std::nullopt;
        };
        QCOMPARE(ParSetupFrmOpt::ParamValidInt(value, bound(minimum), bound(maximum)), valid);
    }

    // ---- current loop --------------------------------------------------------------------

    void currentLoopGainsFollowRatingAndInductance_data()
    {
        // The gains are rating × inductance × a factor for the voltage. For 4.5 A and 8 mH the
        // product is 36: at 230 V, 36 × 19 = 684 and 36 × 36 = 1296; at 400 V the factors are
        // about 10.97 and 20.78, which gives 395 and 748. The D and Q axes get the same values.
        QTest::addColumn<float>("rating");
        QTest::addColumn<int>("voltage");
        QTest::addColumn<QString>("inductance");
        QTest::addColumn<QStringList>("fields");   // IDP, IDI, IQP, IQI
        QTest::newRow("230 V, 4.5 A, 8 mH") << 4.5f << 1 << "8" << QStringList{"684", "1296", "684", "1296"};
        QTest::newRow("400 V, 4.5 A, 8 mH") << 4.5f << 2 << "8" << QStringList{"395", "748", "395", "748"};
        // 19 × 13.5 = 256.5: a half goes to the even neighbour.
        QTest::newRow("2.25 A, 6 mH") << 2.25f << 1 << "6" << QStringList{"256", "486", "256", "486"};
    }

    // The calculation fills three places: the current loop frame, the motor parameter page and the
    // drive state. It also enables "Ok" but sends nothing, since the drive gets the gains only
    // when "Ok" is pressed. Rating and voltage are set directly, so the result does not depend on
    // the simulated drive's own.
    void currentLoopGainsFollowRatingAndInductance()
    {
        QFETCH(float, rating);
        QFETCH(int, voltage);
        QFETCH(QString, inductance);
        QFETCH(QStringList, fields);
        useDrive("WY1-a");
        ParSetupFrmOpt &w = open();
        w.state().IRating = rating;
        drive().URating = qint16(voltage);
        w.ParSetApplyCmd->setEnabled(false);
        sim->clearReceived();
        w.SMCLInductTxt->setText(inductance);
        QVERIFY(w.CLoopCalculate());
        const QStringList shown = {w.SMCLoopIDPTxt->text(), w.SMCLoopIDITxt->text(), w.SMCLoopIQPTxt->text(),
                                   w.SMCLoopIQITxt->text()};
        QCOMPARE(shown, fields);
        const QStringList page = {w.MPCLoopIDPTxt->text(), w.MPCLoopIDITxt->text(), w.MPCLoopIQPTxt->text(),
                                  w.MPCLoopIQITxt->text()};
        QCOMPARE(page, fields);
        QCOMPARE(drive().ParamKZ1, fields[0].toInt());
        QCOMPARE(drive().ParamKY2, fields[3].toInt());
        QVERIFY(w.ParSetApplyCmd->isEnabled());
        QCOMPARE(writesOf(sim->commands()), QStringList());
        QVERIFY(boxes->boxes.isEmpty());
    }

    // Gains that cannot be formed are never stored; the user's own action hears why.
    void currentLoopWithoutUsableGainsStoresNothing_data()
    {
        // fromVar becomes IdMotorfromVar: with 2 the user's own action is at work and the box
        // appears, with 1 the program selected the motor and the same failure stays silent. Zero
        // and -1 both count as an unknown rating.
        QTest::addColumn<float>("rating");
        QTest::addColumn<QString>("inductance");
        QTest::addColumn<int>("fromVar");
        QTest::addColumn<QString>("box");
        QTest::newRow("unknown rating") << 0.0f << "8" << 2
                                        << "Amplifier current rating is unknown.\r\nCurrent loop gains cannot be "
                                           "calculated.";
        QTest::newRow("rating not chosen") << -1.0f << "8" << 2
                                           << "Amplifier current rating is unknown.\r\nCurrent loop gains cannot be "
                                              "calculated.";
        QTest::newRow("unknown rating, program's selection") << 0.0f << "8" << 1 << "";
        // 100 A × 50 mH × 19 = 95000, above the 65535 that a gain word can hold.
        QTest::newRow("gain beyond 65535") << 100.0f << "50" << 2
                                           << "Current loop gains are out of the valid range (0 - 65535).";
        QTest::newRow("not numerical") << 4.5f << "8,5" << 2
                                       << "Motor inductance value is not numerical.\r\nThe value must contain \".\" "
                                          "as decimal symbol but no digit discrimination.\r\n(Ex: 12345.78).";
        QTest::newRow("zero inductance") << 4.5f << "0" << 2 << "Motor inductance value must be higher than 0 mH";
    }

    void currentLoopWithoutUsableGainsStoresNothing()
    {
        QFETCH(float, rating);
        QFETCH(QString, inductance);
        QFETCH(int, fromVar);
        QFETCH(QString, box);
        useDrive("WY1-a");
        ParSetupFrmOpt &w = open();
        w.state().IRating = rating;
        drive().URating = 1;
        w.state().IdMotorfromVar = quint8(fromVar);
        // The earlier gain and its shown text are kept, because a failed calculation must leave
        // both as they were; a partly filled frame could otherwise be sent by "Ok".
        const qint32 before = drive().ParamKZ1;
        const QString shownBefore = w.SMCLoopIDPTxt->text();
        w.SMCLInductTxt->setText(inductance);
        boxes->clear();
        QVERIFY(!w.CLoopCalculate());
        QCOMPARE(drive().ParamKZ1, before);
        QCOMPARE(w.SMCLoopIDPTxt->text(), shownBefore);
        QCOMPARE(boxes->texts(), box.isEmpty() ? QStringList() : QStringList{box});
        if (box.startsWith("Amplifier") || box.startsWith("Current loop")) {
            QCOMPARE(boxes->boxes[0].title, QStringLiteral("Velastro  -  Current Loop Adjustment"));
            QCOMPARE(boxes->boxes[0].icon, MsgIcon::Critical);
        }
    }

    // A user motor on the drive and the user's own choice: a small inductance is questioned.
    void smallInductanceOfAUserMotorIsQuestioned_data()
    {
        // The proportional column is inductance × 4.5 A × the voltage factor, rounded: 0.5 mH at
        // 230 V gives 42.75, shown as 43; 1 mH gives 85.5, shown as 86; 1.5 mH at 400 V gives
        // about 74.04. An answer of -1 means that no question is expected.
        QTest::addColumn<int>("voltage");
        QTest::addColumn<QString>("inductance");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("computed");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("proportional");
        QTest::newRow("230 V, 0.5 mH, Cancel") << 1 << "0.5" << int(MsgCancel) << false
                                               << "Motor inductance must be higher than 1.\r\nContinue proceeding ?"
                                               << "";
        QTest::newRow("230 V, 0.5 mH, OK") << 1 << "0.5" << int(MsgOk) << true
                                           << "Motor inductance must be higher than 1.\r\nContinue proceeding ?"
                                           << "43";
        // Exactly 1 mH is accepted at 230 V without a question. Without a voltage rating, 2 mH is
        // still questioned and 2.5 mH is not, with a text that names the limits of both voltages.
        QTest::newRow("230 V, 1 mH") << 1 << "1" << -1 << true << "" << "86";
        QTest::newRow("400 V, 1.5 mH") << 2 << "1.5" << int(MsgOk) << true
                                       << "Motor inductance must be higher than 2.\r\nContinue proceeding ?" << "74";
        QTest::newRow("no voltage, 2 mH") << -1 << "2" << int(MsgOk) << true
                                          << "Motor inductance must be higher than 1 mH if U rating = 230V\r\nand "
                                             "motor inductance must be higher than 2 mH if U rating = 400V\r\n"
                                             "Continue proceeding ?"
                                          << "171";
        // Without a voltage rating the factors are those of 230 V: 19 × 4.5 × 2.5.
        QTest::newRow("no voltage, 2.5 mH") << -1 << "2.5" << -1 << true << "" << "214";
    }

    void smallInductanceOfAUserMotorIsQuestioned()
    {
        QFETCH(int, voltage);
        QFETCH(QString, inductance);
        QFETCH(int, answer);
        QFETCH(bool, computed);
        QFETCH(QString, question);
        QFETCH(QString, proportional);
        // User motor identifiers start at 1536, so 1536 + 7 marks the motor in the drive as one of
        // the user's. With IdMotorfromVar at 2 this gives the two conditions under which a small
        // inductance is questioned.
        useDrive("WY1-a", {{"ID", 1536 + 7}});
        ParSetupFrmOpt &w = open();
        w.state().IRating = 4.5f;
        drive().URating = qint16(voltage);
        w.state().IdMotorfromVar = 2;
        w.SMCLInductTxt->setText(inductance);
        boxes->clear();
        if (answer >= 0)
            boxes->answers << answer;
        QCOMPARE(w.CLoopCalculate(), computed);
        QCOMPARE(boxes->texts(), question.isEmpty() ? QStringList() : QStringList{question});
        if (!question.isEmpty())
            QCOMPARE(boxes->boxes[0].title, QStringLiteral("Velastro  -  Motor/Amplifier Compatibility"));
        if (computed)
            QCOMPARE(w.SMCLoopIDPTxt->text(), proportional);
    }

    // ---- phase lead ----------------------------------------------------------------------

    void phaseLeadIsCalculatedFromTheFrame_data()
    {
        // The columns follow the order of the input fields in the test below. Pole pairs and speed
        // must be integers while the other values may have decimals, and "+4" counts as 4. An
        // empty box text marks the rows that succeed.
        QTest::addColumn<QStringList>("fields");   // pole pairs, Kt, L, I, N
        QTest::addColumn<QString>("lead");
        QTest::addColumn<QString>("box");
        QTest::newRow("4, 0.81, 10, 5, 4500") << QStringList{"4", "0.81", "10", "5", "4500"} << "0.98" << "";
        QTest::newRow("capped at 45°") << QStringList{"4", "0.81", "1", "1", "6000"} << "3.0" << "";
        QTest::newRow("no inductance") << QStringList{"4", "0.81", "0", "5", "4500"} << "0.0" << "";
        QTest::newRow("+4 pole pairs") << QStringList{"+4", "0.81", "10", "5", "4500"} << "0.98" << "";
        QTest::newRow("pole pairs 2.5") << QStringList{"2.5", "0.81", "10", "5", "4500"} << ""
                                        << "Pole pairs value is not correct. It must be an Integer.";
        QTest::newRow("torque constant 0,81")
            << QStringList{"4", "0,81", "10", "5", "4500"} << ""
            << "Torque constant value is not numerical.\r\nThe value must contain \".\" as decimal symbol but no "
               "digit discrimination.\r\n(Ex: 12345.78).";
        QTest::newRow("speed 4500.5") << QStringList{"4", "0.81", "10", "5", "4500.5"} << ""
                                      << "Maximum speed value is not correct. It must be an Integer.";
    }

    // Both lead fields start with "x", so a failed calculation is seen to leave them alone and a
    // successful one to fill both with the same text. "Ok" starts disabled and may only be enabled
    // by a success. Nothing may reach the drive in either case, not even a read.
    void phaseLeadIsCalculatedFromTheFrame()
    {
        QFETCH(QStringList, fields);
        QFETCH(QString, lead);
        QFETCH(QString, box);
        useDrive("JN1-a");
        ParSetupFrmOpt &w = open();
        QLineEdit *inputs[] = {w.CFLeadPoleTxt, w.CFLeadTorqCstTxt, w.CFLeadInductTxt, w.CFLeadStallCTxt,
                               w.CFLeadMaxSpTxt};
        for (int i = 0; i < 5; ++i)
            inputs[i]->setText(fields[i]);
        w.CFLeadTxt->setText("x");
        w.MPramCFLAFTxt->setText("x");
        w.ParSetApplyCmd->setEnabled(false);
        sim->clearReceived();
        boxes->clear();
        w.CFLeadCalcCmd->click();
        QCOMPARE(boxes->texts(), box.isEmpty() ? QStringList() : QStringList{box});
        QCOMPARE(w.CFLeadTxt->text(), box.isEmpty() ? lead : QStringLiteral("x"));
        QCOMPARE(w.MPramCFLAFTxt->text(), w.CFLeadTxt->text());
        QCOMPARE(w.ParSetApplyCmd->isEnabled(), box.isEmpty());
        QCOMPARE(sim->commands(), QStringList());
    }

    // Here the inputs come from the drive state and not from the frame, and the frame is filled
    // from them. The stored word keeps more than the display: 21427 / 21845 is 0.9809, shown as
    // 0.98, while 0.98 itself would give 21408.
    void phaseLeadOfTheShownMotorGivesItsDriveValue()
    {
        useDrive("JN1-a");
        ParSetupFrmOpt &w = open();
        DriveState &s = drive();
        s.ParamNP = 4;
        s.MotorTorqueConstant = 0.81f;
        s.MotorInductance = 10.0f;
        s.MotorStallCurrent = 5.0f;
        s.MotorMaxSpeed = 4500;
        sim->clearReceived();
        w.CPLead_Init();
        QCOMPARE(s.ParamAF, 21427);
        QCOMPARE(w.CFLeadTxt->text(), QStringLiteral("0.98"));
        QCOMPARE(w.CFLeadPoleTxt->text(), QStringLiteral("4"));
        QCOMPARE(w.MListTxt[4]->text(), QStringLiteral("0.81"));
        QCOMPARE(w.MListTxt[0]->text(), QStringLiteral("4500"));
        QCOMPARE(w.CFLeadInductTxt->text(), QStringLiteral("10.0"));
        QCOMPARE(sim->commands(), QStringList());
    }

    // ---- sending a chosen motor ----------------------------------------------------------

    void userMotorIsSentByOkInTheDrivesOrder()
    {
        QVERIFY(writeUserMotor(1, resolverMotor(4)));
        // The low speed limit keeps the question about the motor's maximum speed away;
        // programsSelectionIsRecordedSoARefusalReturnsToIt() provokes that question with 0x7FFF.
        useDrive("JN1-a", {{"ID", 0}, {"VL", 2400}});
        ParSetupFrmOpt &w = open();
        QVERIFY(chooseUserMotor(w, "UAcme R-90") >= 0);
        QCOMPARE(w.MParamGPoleTxt->text(), QStringLiteral("4"));
        // Outside the wizard the choice only fills the page. The flag stays false until "Ok" has
        // sent the motor, and it is checked again as true at the end.
        QVERIFY(!w.state().ParamCatalogueEnvoyes);
        showTab(w, 1);
        QCOMPARE(w.state().SMSelectedItem, quint8(3));
        sim->clearReceived();
        boxes->clear();
        pressOk(w);
        QCOMPARE(boxLines(*boxes), QStringList());
        // The first HW0 is the page's own sensor setting, the last one belongs to the motor.
        // Between them come the identifier 1541 as 605 and the lead as 53B3, which is 21427, the
        // word that CPLead_Init() also gives for 4 pole pairs, 0.81, 10 mH, 5 A and 4500 rpm.
        QCOMPARE(writesOf(sim->commands()),
                 QStringList({"HW0", "ID605", "NP4", "PM5555", "CL1000", "AF53B3", "HW0"}));
        QVERIFY(w.state().ParamCatalogueEnvoyes);
        QCOMPARE(w.state().SMSelectedMotor, qint16(w.SMMListCmbL->currentIndex()));
        QCOMPARE(w.state().CurrentMotorRecord.Identifier, 1541);
        QVERIFY(drive().ParametersModified);
        QCOMPARE(w.ParSetupSSTab->currentIndex(), 0);
    }

    // The feedback words are resolution, interpolation, zero mark and Hall offset: 2048 is sent as
    // RC800 and 0x155 as CH155. IC0 and ZN3 occur twice because the page sends them for itself
    // before the motor sends its own. The page fields hold the motor's pitch, so both passes
    // agree.
    void encoderMotorSendsItsFeedbackBeforeTheIdentifier()
    {
        UserMotorRecord u = resolverMotor(4);
        u.SensorCode = 1;   // TTL with 60° Hall sensors
        u.Resolution = 2048;
        u.ZeroMarkPitch = 3;
        u.HESOffset = 0x155;
        QVERIFY(writeUserMotor(1, u));
        useDrive("JN2-a", {{"ID", 0}, {"CA", 1}, {"VL", 2400}});
        ParSetupFrmOpt &w = open();
        QVERIFY(chooseUserMotor(w, "UAcme R-90") >= 0);
        showTab(w, 1);
        w.MPFBZeroMarkPTxt->setText("3");
        w.MPFBPulsesInterpChk->setChecked(false);
        sim->clearReceived();
        boxes->clear();
        pressOk(w);
        QCOMPARE(boxLines(*boxes), QStringList());
        const QStringList writes = writesOf(sim->commands());
        // The page's own settings, then the motor.
        QCOMPARE(writes.mid(0, 3), QStringList({"HW4", "IC0", "ZN3"}));
        QCOMPARE(writes.mid(3, 5), QStringList({"RC800", "IC0", "ZN3", "CH155", "ID605"}));
        QCOMPARE(writes.mid(8), QStringList({"NP4", "PM5555", "AF53B3", "HW4"}));
    }

    // Every simulated kind takes a chosen user motor from Ok: the motor's words go out and
    // the drive rejects none of them (a rejection would show the communication box).
    void everyKindTakesAChosenMotor_data()
    {
        everySimulatedKind();
    }

    void everyKindTakesAChosenMotor()
    {
        QFETCH(QString, kind);
        const std::optional<sim::DriveProfile> profile = sim::DriveProfile::named(kind);
        QVERIFY(profile);
        sim->setProfile(*profile);
        // One motor of each feedback kind; the list shows the one that suits the drive. The
        // records are read again on the choice: their currents follow the drive's rating.
        auto writeMotors = [&](float stall) {
            const qint16 driveCode = qint16(sim->value("CA"));
            int record = 0;
            for (qint16 code : {qint16(-1), qint16(-2), driveCode}) {
                UserMotorRecord u = resolverMotor(4);
                u.Identifier = UserMotorRecord::IdentifierBase + record;
                u.Model = fixedWidthText(QStringLiteral("K%1").arg(code), 15);
                u.SensorCode = code;
                u.PeakCurrent = 500.0f;
                u.StallCurrent = stall;
                u.MaxSpeed = 60000;
                u.Resolution = 4096;
                QVERIFY(writeUserMotor(++record, u));
            }
        };
        writeMotors(5.0f);
        useDrive(kind, {{"ID", 0}, {"IN", 0x1000}});
        ParSetupFrmOpt &w = open();
        // The drive's rating is known only once the window has loaded, so the records are first
        // written with 5 A and then again with half the rating. Where the rating is unknown, the
        // first version stays.
        if (w.state().IRating > 0)
            writeMotors(w.state().IRating / 2.0f);
        // User motors follow the catalogue motors in the list, so the catalogue's count is the
        // index of the first user motor.
        const int first = w.state().CatalogueListCount;
        QVERIFY2(w.SMMListCmbL->count() > first, "no user motor listed");
        w.SMMListCmbL->setCurrentIndex(first);
        // The entry's data is the record number, counted from 1, while the identifier was formed
        // from a count that starts at 0. That is why the checks below use base + chosen − 1:
        // record 2 is identifier 1537.
        const int chosen = w.SMMListCmbL->currentData().toInt();
        showTab(w, 1);
        w.MPFBZeroMarkPTxt->setText("1");
        w.SMMPErrTxt->setText("1");   // CTN: the warning value is the higher
        w.SMMPWarTxt->setText("2");
        sim->clearReceived();
        boxes->clear();
        pressOk(w);
        QCOMPARE(boxLines(*boxes).join(" / "), QString());
        const QStringList writes = writesOf(sim->commands());
        QVERIFY2(writes.contains("ID" + hexDigits(qint32(UserMotorRecord::IdentifierBase + chosen - 1))),
                 qPrintable(writes.join(' ')));
        QVERIFY(writes.contains("NP4"));
        QVERIFY(writes.contains("PM5555"));
        QCOMPARE(sim->value("NP"), 4);
        // The mask keeps the lower 14 bits, the motor reference; what a drive kind holds in the
        // bits above does not matter here.
        QCOMPARE(sim->value("ID") & 0x3FFF, UserMotorRecord::IdentifierBase + chosen - 1);
        QVERIFY(w.state().ParamCatalogueEnvoyes);
    }

    // On a family-2 drive the chosen motor's current loop is computed from its inductance
    // and sent after the phase order and offset; in the wizard the choice sends at once.
    void familyTwoMotorSendsItsCurrentLoop_data()
    {
        QTest::addColumn<bool>("wizard");
        QTest::newRow("by Ok") << false;
        QTest::newRow("chosen during the wizard") << true;
    }

    // The record of commands is cleared before the motor is chosen, because in the wizard the
    // choice itself sends and "Ok" is not pressed. By "Ok" the same motor words follow after three
    // writes of the page, which are checked and cut off, so one list serves both rows.
    void familyTwoMotorSendsItsCurrentLoop()
    {
        QFETCH(bool, wizard);
        UserMotorRecord u = resolverMotor(4);
        u.Inductance = 8.0f;
        u.PeakCurrent = 20.0f;
        u.StallCurrent = 3.6f;
        u.MaxSpeed = 60000;
        QVERIFY(writeUserMotor(1, u));
        useDrive("WY1-a", {{"ID", 0}, {"IN", 0x1000}});
        ParSetupFrmOpt &w = open();
        w.state().WizardActivated = wizard;
        showTab(w, 1);
        sim->clearReceived();
        boxes->clear();
        QVERIFY(chooseUserMotor(w, "UAcme R-90") >= 0);
        if (!wizard)
            pressOk(w);
        QCOMPARE(boxLines(*boxes), QStringList());
        QStringList writes = writesOf(sim->commands());
        if (!wizard) {
            // The page's sensor kind and thresholds go first.
            QCOMPARE(writes.mid(0, 3).join(' ').remove(QRegularExpression(",[0-9A-F]+")),
                     QStringLiteral("HW1 TM1 TM2"));
            writes = writes.mid(3);
        }
        // The four gains are those of 7.2 A and 8 mH at 400 V: 632 is 278 hex and 1197 is 4AD hex.
        // They go after the current limit and before the closing HW word with the sensor kind. The
        // motor parameter page must show the same 632.
        QCOMPARE(writes, QStringList({"ID605", "NP4", "PM5555", "CL" + hexDigits(qint32(drive().ParamCL)),
                                      "KZ1,278", "KZ2,278", "KY1,4AD", "KY2,4AD", "HW1"}));
        QCOMPARE(w.MPCLoopIDPTxt->text(), QStringLiteral("632"));
    }

    // Zero mark, interpolation and the T° sensor kind are sent with the motor but do not
    // count as an edit of the frame.
    void zeroMarkInterpolationAndSensorKindDoNotMarkTheFrame()
    {
        useDrive("JN2-a");
        ParSetupFrmOpt &w = open();
        w.state().ParamMoteurModifies = false;
        w.MPFBZeroMarkPTxt->setText("7");
        w.MPFBPulsesInterpChk->setChecked(!w.MPFBPulsesInterpChk->isChecked());
        // One of the two may already be checked, in which case setting it changes nothing. Setting
        // both in turn makes sure that at least one real change reaches the handlers.
        w.SMMPCTPBtn->setChecked(true);
        w.SMMPCTNBtn->setChecked(true);
        QVERIFY(!w.state().ParamMoteurModifies);
        // The counter-check: a pole pair edit does set the flag, so the false result above is not
        // due to handlers that never run.
        w.MParamGPoleTxt->setText("5");
        QVERIFY(w.state().ParamMoteurModifies);
    }

    // The messages of Ok in full: icon, title and lines.
    void okMessagesReadInFull_data()
    {
        // Each row must fail with exactly one box, so the other inputs of the row are valid or
        // come from the loaded page. The texts include the odd trailing blanks before some line
        // breaks, because the comparison is character by character.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("function");
        QTest::addColumn<Texts>("texts");
        QTest::addColumn<QString>("checked");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        const QString br = QStringLiteral("\r\n");
        const QString def = QStringLiteral("Tormeda");
        QTest::newRow("phase lead") << "JN1-a" << 1 << 2 << Texts{{"CFLeadTxt", "1,78"}} << ""
                                    << "Current phase lead value is not valid (0-3)." + br
                                           + "The value must contain \".\" as decimal symbol." + br + "(Ex: 1.78)."
                                    << def;
        QTest::newRow("zero mark") << "JN2-a" << 1 << 3 << Texts{{"MPFBZeroMarkPTxt", "-1"}} << ""
                                   << "Zero mark pitch value is not valid" + br + "The value must be between 0 and 15"
                                   << def;
        QTest::newRow("order, CTP") << "WY1-a" << 1 << 3 << Texts{{"SMMPErrTxt", "1"}, {"SMMPWarTxt", "2"}}
                                    << "SMMPCTPBtn"
                                    << "T° threshold values are not valid." + br
                                           + "Threshold error value must be greater " + br
                                           + "than threshold warning value"
                                    << def;
        QTest::newRow("order, CTN") << "WY1-a" << 1 << 3 << Texts{{"SMMPErrTxt", "2"}, {"SMMPWarTxt", "1"}}
                                    << "SMMPCTNBtn"
                                    << "T° threshold values are not valid." + br
                                           + "Threshold warning value must be greater " + br
                                           + "than threshold error value"
                                    << def;
        // The error threshold is checked before the warning one: "x" is reported although 4 is a
        // valid warning value. The next row has a valid error value and a warning of 5, above 4.8,
        // and so reaches the second message.
        QTest::newRow("error threshold") << "WY1-a" << 1 << 3 << Texts{{"SMMPErrTxt", "x"}, {"SMMPWarTxt", "4"}}
                                         << "SMMPCTNBtn"
                                         << "T° error threshold value is not valid." + br
                                                + "The value must contain \".\" as decimal symbol." + br
                                                + "(Ex: 2.78)." + br + "The maximum value is 4.8"
                                         << def;
        QTest::newRow("warning threshold") << "WY1-a" << 1 << 3 << Texts{{"SMMPErrTxt", "1"}, {"SMMPWarTxt", "5"}}
                                           << "SMMPCTNBtn"
                                           << "T° warning threshold value is not valid." + br
                                                  + "The value must contain \".\" as decimal symbol." + br
                                                  + "(Ex: 2.78)." + br + "The maximum value is 4.8"
                                           << def;
        QTest::newRow("filter") << "JN1-a" << 5 << 1 << Texts{{"SLCPFCFilterTxt", "1001"}} << ""
                                << "Analog input low-pass filter is not valid (min. 5 or 20 Hz, max 1000 Hz)." + br
                                       + "The value must contain \".\" as decimal symbol but no digit "
                                         "discrimination."
                                       + br + "(Ex: 123.78)."
                                << "Velastro  -  Parameter validity";
    }

    void okMessagesReadInFull()
    {
        QFETCH(QString, kind);
        QFETCH(int, tab);
        QFETCH(int, function);
        QFETCH(Texts, texts);
        QFETCH(QString, checked);
        QFETCH(QString, text);
        QFETCH(QString, title);
        useDrive(kind);
        ParSetupFrmOpt &w = open();
        showTab(w, tab);
        // Off tab 1 the motor function is set to 3, its resting value, and off tab 5 the other one
        // to 0, so only the function of the row is active. The two flags below mark the motor as
        // sent and unedited, which limits tab 1 to the page's own settings.
        w.state().SMSelectedItem = quint8(tab == 1 ? function : 3);
        w.state().SLSelectedItem = quint8(tab == 5 ? function : 0);
        w.state().ParamCatalogueEnvoyes = true;
        w.state().ParamMoteurModifies = false;
        setTexts(w, texts);
        if (!checked.isEmpty())
            check(w, {checked});
        boxes->clear();
        pressOk(w);
        QCOMPARE(boxes->boxes.size(), 1);
        QCOMPARE(boxes->boxes[0].text, text);
        QCOMPARE(boxes->boxes[0].title, title);
        QCOMPARE(boxes->boxes[0].icon, MsgIcon::Critical);
        QCOMPARE(boxes->boxes[0].buttons, MsgButtons::Ok);
    }

    // The drive's sensor no longer matches the motor's: refused, and with no motor taken
    // over before, the drive's motor reference is erased.
    void motorOfAnotherSensorIsRefused()
    {
        UserMotorRecord u = resolverMotor(4);
        u.SensorCode = 1;
        QVERIFY(writeUserMotor(1, u));
        useDrive("JN2-a", {{"ID", 0x4000}, {"CA", 1}, {"VL", 2400}});
        ParSetupFrmOpt &w = open();
        QCOMPARE(w.state().SMSelectedMotor, qint16(-1));
        QVERIFY(chooseUserMotor(w, "UAcme R-90") >= 0);
        // The sensor word changes after the motor has been chosen, because the list offers motors
        // that suit the drive. The mismatch can therefore only be met when the motor is sent,
        // which is done here without going through "Ok".
        sim->setValue("CA", 0x10);
        sim->clearReceived();
        boxes->clear();
        w.EnvoieParamMoteur();
        QCOMPARE(boxes->texts(), QStringList({"Selected motor is not compatible with the drive."}));
        QCOMPARE(boxes->boxes[0].title, QStringLiteral("Velastro  -  Motor/Amplifier compatibility"));
        // No earlier motor is recorded (SMSelectedMotor is -1), so there is no choice to fall back
        // on: the reference is erased with ID4000 and the list ends without a selection. None of
        // the motor's own words may go out.
        QCOMPARE(writesOf(sim->commands()), QStringList({"ID4000"}));
        QCOMPARE(w.SMMListCmbL->currentIndex(), -1);
        QVERIFY(w.MListTxt[7]->isHidden());
    }

    // A motor whose offset cannot be converted (no pole pairs) is reported as a file
    // error, and nothing of it is sent.
    void motorThatCannotBeConvertedSendsNothing()
    {
        // Zero pole pairs can be stored and the motor can be chosen; the failure appears only at
        // the conversion for sending. The one write left, HW0, is the page's own setting, which
        // precedes the motor.
        QVERIFY(writeUserMotor(1, resolverMotor(0)));
        useDrive("JN1-a", {{"ID", 0}, {"VL", 2400}});
        ParSetupFrmOpt &w = open();
        QVERIFY(chooseUserMotor(w, "UAcme R-90") >= 0);
        showTab(w, 1);
        sim->clearReceived();
        boxes->clear();
        pressOk(w);
        QCOMPARE(boxes->texts(), QStringList({"Error # 51 : File access failed."}));
        QCOMPARE(writesOf(sim->commands()), QStringList({"HW0"}));
    }

    // The loading's own selection of the drive's motor is recorded, without a send: a
    // refused later choice returns to it instead of erasing the drive's motor.
    void programsSelectionIsRecordedSoARefusalReturnsToIt()
    {
        // "ID" 101 hex: the catalogue motor 257, selected by the loading.
        useDrive("JN1-a", {{"ID", 0x101}, {"VL", 0x7FFF}});
        ParSetupFrmOpt &w = open();
        const int drivesMotor = w.SMMListCmbL->currentIndex();
        QVERIFY(drivesMotor >= 0);
        QCOMPARE(w.state().SMSelectedMotor, qint16(drivesMotor));
        QCOMPARE(w.state().CurrentMotorRecord.Identifier, 257);
        // Nothing may be written while the window loads: recording the motor that the drive
        // already holds must not send it back to the drive.
        QCOMPARE(writesOf(sim->commands()), QStringList());

        // Another motor, refused by the limits check (the drive's speed limit is above the
        // motor's; Cancel): the list returns to the drive's motor, whose reference stays.
        w.SMMListCmbL->setCurrentIndex(drivesMotor == 0 ? 1 : 0);
        // Choosing another entry changes the list but not the recorded motor, which is replaced
        // only when a motor has been sent. This record is what the refusal returns to.
        QVERIFY(w.state().CurrentMotorRecord.Identifier == 257);
        showTab(w, 1);
        sim->clearReceived();
        boxes->clear();
        boxes->answers << MsgCancel;
        pressOk(w);
        QCOMPARE(boxes->boxes.size(), 1);
        QVERIFY(boxes->boxes[0].text.startsWith("Amplifier maximum speed is higher than maximum motor speed"));
        QCOMPARE(w.SMMListCmbL->currentIndex(), drivesMotor);
        QCOMPARE(w.MListTxt[0]->text(), QString::number(w.state().CurrentMotorRecord.MaxSpeed));
        QVERIFY(!writesOf(sim->commands()).join(' ').contains("ID"));
        // The drive's word is checked as well as the traffic: it still holds 0x101, the catalogue
        // motor 257.
        QCOMPARE(sim->value("ID"), 0x101);
    }

    // ---- the motor parameter frame -------------------------------------------------------

    void editedFrameShowsEveryFailureAndSendsNothing()
    {
        useDrive("JN2-a");
        ParSetupFrmOpt &w = open();
        w.MParamFrm->setVisible(true);
        // Pole pairs, offset, lead and resolution are each out of range, and each must be reported
        // in that order. The offset field is made visible so that it takes part. The zero mark of
        // 2.5 adds no box of its own.
        w.MParamGPoleTxt->setText("0");
        w.MPFBResOffsTxt->setVisible(true);
        w.MPFBResOffsTxt->setText("361");
        w.MPramCFLAFTxt->setText("3.5");
        w.MPFBResolTxt->setText("100");
        w.MPFBZeroMarkPTxt->setText("2.5");
        sim->clearReceived();
        boxes->clear();
        QVERIFY(!w.SendMotorParameters());
        QStringList firsts;
        for (const MsgBoxRecord &r : boxes->boxes)
            firsts << firstLine(r);
        QCOMPARE(firsts, QStringList({"Pole pairs value is not valid.", "Offset value is not valid (0-360).",
                                      "Current phase lead value is not valid.", "Resolution value is not valid."}));
        QCOMPARE(boxes->boxes[3].text,
                 QStringLiteral("Resolution value is not valid.\r\nThe value must be an Integer within 500 - 1000000."));
        QCOMPARE(writesOf(sim->commands()), QStringList());
        QVERIFY(!w.state().MotorChanger);

        // The page check stops at the first failure; 100 pulses pass its lower bound of 64.
        boxes->clear();
        // The two checks differ in how they fail: SendMotorParameters() collects a box for each
        // wrong field, ValidateMotorParamPage() shows one. Their lower resolution bounds differ
        // too, which is why the 100 left in the field does not stop the second, corrected pass.
        QVERIFY(!w.ValidateMotorParamPage());
        QCOMPARE(boxes->boxes.size(), 1);
        w.MParamGPoleTxt->setText("4");
        w.MPFBResOffsTxt->setText("90");
        w.MPramCFLAFTxt->setText("1.5");
        w.MPFBZeroMarkPTxt->setText("2");
        w.MParamGFOrder1Opt->setChecked(true);
        boxes->clear();
        w.MPramCFLeadFrm->setVisible(true);
        QVERIFY(w.ValidateMotorParamPage());
        QVERIFY(boxes->boxes.isEmpty());
    }

    void familyTwoFrameSendsGainsInItsOwnOrder()
    {
        useDrive("WY1-a", {{"HW", 0x1}});
        ParSetupFrmOpt &w = open();
        w.MParamGPoleTxt->setText("4");
        w.MParamGFOrder1Opt->setChecked(true);
        w.MPFBResOffsTxt->setVisible(false);
        w.SMMPCTPBtn->setChecked(true);
        w.MPCLoopIDPTxt->setText("10");
        w.MPCLoopIDITxt->setText("11");
        w.MPCLoopIQPTxt->setText("12");
        w.MPCLoopIQITxt->setText("13");
        // The frame takes the thresholds from the drive state, not from the text fields, so they
        // are set there and must go out as TM1,100 and TM2,80.
        drive().ParamTM1 = 0x100;
        drive().ParamTM2 = 0x80;
        sim->clearReceived();
        boxes->clear();
        QVERIFY(w.SendMotorParameters());
        QVERIFY(boxes->boxes.isEmpty());
        QCOMPARE(writesOf(sim->commands()), QStringList({"NP4", "PMAAAA", "HW1001", "KZ1,A", "KY1,B", "KZ2,C",
                                                         "KY2,D", "TM1,100", "TM2,80"}));
        QVERIFY(w.state().MotorChanger);
        QVERIFY(w.state().ParamCatalogueEnvoyes);
    }

    // On a family-2 drive the T° sensor kind is one of the frame's checks: without one
    // nothing is sent.
    void familyTwoFrameWithoutSensorKindSendsNothing()
    {
        useDrive("WY1-a", {{"HW", 0x1}});
        ParSetupFrmOpt &w = open();
        w.MParamGPoleTxt->setText("4");
        w.MParamGFOrder1Opt->setChecked(true);
        w.MPFBResOffsTxt->setVisible(false);
        // Qt does not let the checked button of an exclusive group be unchecked, so the
        // exclusiveness is switched off first. This is the only way to reach a frame without a
        // sensor kind.
        for (QAbstractButton *b : {static_cast<QAbstractButton *>(w.SMMPCTPBtn), static_cast<QAbstractButton *>(w.SMMPCTNBtn)}) {
            b->setAutoExclusive(false);
            b->setChecked(false);
        }
        for (QLineEdit *gain : {w.MPCLoopIDPTxt, w.MPCLoopIDITxt, w.MPCLoopIQPTxt, w.MPCLoopIQITxt})
            gain->setText("10");
        sim->clearReceived();
        boxes->clear();
        QVERIFY(!w.SendMotorParameters());
        QCOMPARE(boxes->texts(), QStringList({"Please select motor T° sensor type."}));
        QCOMPARE(boxes->boxes[0].icon, MsgIcon::Critical);
        QCOMPARE(writesOf(sim->commands()), QStringList());
        // The HW word must keep its 0x1: the missing kind has to stop the sending before the first
        // write, although the pole pairs and the gains are valid.
        QCOMPARE(sim->value("HW"), 0x1);
        QVERIFY(!w.state().MotorChanger);
        QVERIFY(w.state().CTNPClickConfirm);
    }

    // Every simulated kind takes the edited motor parameters from Ok, and then its current
    // loop (family 2) or its phase lead (the other families): no word is rejected (a
    // rejection would show the communication box) and the drive holds what was sent.
    void everyKindTakesEditedParametersAndItsLoop_data()
    {
        everySimulatedKind();
    }

    void everyKindTakesEditedParametersAndItsLoop()
    {
        QFETCH(QString, kind);
        // 0x4000 holds no motor reference, so "Ok" sends without the question about erasing it. HW
        // starts at zero, which gives each kind the same starting point.
        useDrive(kind, {{"ID", 0x4000}, {"HW", 0}});
        ParSetupFrmOpt &w = open();
        const bool familyTwo = drive().ParamFA == 2;
        showTab(w, 1);
        w.state().SMSelectedItem = 3;
        w.MParamFrm->setVisible(true);
        // The values fill the fields of each drive family at once; a kind uses those its frame
        // has. The pole pairs and the first phase order option are common to them and become NP3
        // and PMAAAA.
        w.MParamGPoleTxt->setText("3");
        w.MParamGFOrder1Opt->setChecked(true);
        w.MPFBResOffsTxt->setText("90");
        w.MPFBResolTxt->setText("4096");
        w.MPFBZeroMarkPTxt->setText("1");
        w.MPramCFLAFTxt->setText("1.5");
        w.MPCLoopIDPTxt->setText("10");
        w.MPCLoopIDITxt->setText("11");
        w.MPCLoopIQPTxt->setText("12");
        w.MPCLoopIQITxt->setText("13");
        w.SMMPCTPBtn->setChecked(true);
        w.SMMPErrTxt->setText("2");
        w.SMMPWarTxt->setText("1");
        w.state().ParamMoteurModifies = true;
        sim->clearReceived();
        boxes->clear();
        pressOk(w);
        QCOMPARE(boxLines(*boxes).join(" / "), QString());
        QStringList writes = writesOf(sim->commands());
        QVERIFY2(writes.contains("NP3") && writes.contains("PMAAAA"), qPrintable(writes.join(' ')));
        // One word tells that the right branch ran: family 2 ends its gains with KY2,D from the 13
        // above, the other families send the lead of 1.5 as AF8000.
        QVERIFY2(writes.contains(familyTwo ? "KY2,D" : "AF8000"), qPrintable(writes.join(' ')));
        QCOMPARE(sim->value("NP"), 3);
        QCOMPARE(sim->value("PM") & 0xFFFF, 0xAAAA);
        QCOMPARE(sim->value("ID"), 0x4000);   // the motor reference erased
        QCOMPARE(w.ParSetupSSTab->currentIndex(), 0);

        // "Ok" has returned to tab 0 and freed the tabs, so the motor page is shown again before
        // the second function is set up on the same window and drive.
        showTab(w, 1);
        if (familyTwo) {
            QVERIFY(w.state().IRating > 0);
            w.state().SMSelectedItem = 1;
            w.SMCLInductTxt->setText("8");
            w.CLoopCalcCmd->click();
        } else {
            w.state().SMSelectedItem = 2;
            w.CFLeadTxt->setText("1.78");
        }
        sim->clearReceived();
        boxes->clear();
        pressOk(w);
        QCOMPARE(boxLines(*boxes).join(" / "), QString());
        writes = writesOf(sim->commands());
        if (familyTwo) {
            // The rating differs between the kinds, so the expected gain is formed from the drive
            // state and not given as a constant. The check that it is above zero keeps a
            // calculation that did nothing from passing.
            const QString kz1 = "KZ1," + hexDigits(qint32(drive().ParamKZ1));
            QCOMPARE(writes.mid(0, 1), QStringList{kz1});
            QVERIFY(drive().ParamKZ1 > 0);
        } else {
            QCOMPARE(writes.mid(0, 1), QStringList{"AF97E4"});
            QCOMPARE(sim->value("AF"), 0x97E4);
        }
        QCOMPARE(w.ParSetupSSTab->currentIndex(), 0);
    }

    void lowestEncoderResolutionFollowsTheFirmware_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<Words>("words");
        QTest::addColumn<int>("lowest");
        // The lowest resolution is 500 except on the WY1-a rows from 0x1160 on, where it depends
        // on the sensor word CA: 16 for SinCos and 64 for TTL. The last row only lowers the
        // version word, to 0x1153, and falls back to 500.
        QTest::newRow("family 1") << "JN2-a" << Words{} << 500;
        QTest::newRow("type 12 from 0x1160, SinCos") << "WY1-a" << Words{{"CA", 0x10}, {"FB", 1}} << 16;
        QTest::newRow("type 12 from 0x1160, TTL") << "WY1-a" << Words{{"CA", 0}, {"FB", 1}} << 64;
        QTest::newRow("type 12 before 0x1160") << "WY1-a" << Words{{"VE", 0x1153}, {"FB", 1}} << 500;
    }

    void lowestEncoderResolutionFollowsTheFirmware()
    {
        QFETCH(QString, kind);
        QFETCH(Words, words);
        QFETCH(int, lowest);
        useDrive(kind, words);
        ParSetupFrmOpt &w = open();
        // The state's sensor word is set from the simulator once the window is open, so the result
        // rests on the CA of the row and not on what the loading left there.
        drive().ParamCA = qint32(sim->value("CA"));
        QCOMPARE(w.MinimumEncoderResolution(), lowest);
    }
};

// Lets another source file create the tests, since the class is defined only in this one. The
// caller gets a plain QObject and owns it.
QObject *makeApplyTests() { return new TstApply; }

#include "tst_apply.moc"
