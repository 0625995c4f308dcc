// The positioner application window's frame against the simulated positioners: its opening
// on every kind, the variants of the load, the tab rule, Ok and Cancel on the overview and
// the refresh's reads.
#include "PositionerFixture.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace quorra;
using namespace quorra::test;

namespace {

// The position in this list is the tab index. Entry 2 holds only for drives that are not
// DeviceNet, whose tab reads "DeviceNet" instead.
const QStringList kTabCaptions = {"Positioner", "Manual movement", "Profibus", "Inputs-Outputs", "Scaling",
                                  "Profile", "Safety", "Modulo", "Brake", "Second Sensor"};

// Writes tab indexes in the string form that enabledTabs() is compared with, so tabs({0, 4}) gives
// "0", "4". The comparison is by order too, so list the indexes in ascending order.
QStringList tabs(std::initializer_list<int> list)
{
    QStringList out;
    for (int t : list)
        out << QString::number(t);
    return out;
}

} // namespace

class TstPositioner : public PositionerFixture {
    Q_OBJECT

private slots:
    // QtTest calls init() and cleanup() around each data row, not just around each test function,
    // so a row starts from a newly set up run and not from the window of the row before.
    void init() { setUpRun(); }
    void cleanup() { tearDownRun(); }

    // ---- opening and the tab rule on every positioner ------------------------------------

    void opensAndMovesBetweenPagesOnEveryPositioner_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("overviewTabs");
        QTest::newRow("newer Profibus positioner") << "WY1-pm" << tabs({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
        QTest::newRow("newer DeviceNet positioner") << "WY1-dn" << tabs({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
        // The rows differ in two tabs only. Tab 2 is missing on the kinds without a field bus,
        // here and on "JN2-m", and tab 9 is present only on the two newer positioners.
        QTest::newRow("family 0 positioner") << "JN1-m" << tabs({0, 1, 3, 4, 5, 6, 7, 8});
        QTest::newRow("family 0 Profibus positioner") << "JN1-p" << tabs({0, 1, 2, 3, 4, 5, 6, 7, 8});
        QTest::newRow("family 1 positioner") << "JN2-m" << tabs({0, 1, 3, 4, 5, 6, 7, 8});
        QTest::newRow("family 1 Profibus positioner") << "JN2-p" << tabs({0, 1, 2, 3, 4, 5, 6, 7, 8});
    }

    void opensAndMovesBetweenPagesOnEveryPositioner()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, overviewTabs);
        // The drive has to be chosen before open(), because the window takes its captions, tabs
        // and visible controls from the drive it finds when it opens.
        useDrive(kind);
        PositionerApplication &w = open();
        QCOMPARE(w.windowTitle(), QStringLiteral("Positioner Application Setup - Velastro"));
        QCOMPARE(w.PosAppSetupSSTab->count(), 10);
        QCOMPARE(w.PosAppSetupSSTab->currentIndex(), 0);
        QCOMPARE(enabledTabs(w), overviewTabs);
        QVERIFY2(boxes()->boxes.isEmpty(), qPrintable(boxes()->texts().join(u'|')));

        // The order matters: the button at position tab - 1 must open that tab. Cmd_Manual at 0
        // opens tab 1 and Cmd_SecondSensor at 8 opens tab 9.
        const QList<QPushButton *> modify = {w.Cmd_Manual,  w.Cmd_Bus,    w.Cmd_InputsOutputs,
                                             w.Cmd_Scaling, w.Cmd_Profile, w.Cmd_Safety,
                                             w.Cmd_Modulo,  w.Cmd_Brake,   w.Cmd_SecondSensor};
        for (int tab = 1; tab <= 9; ++tab) {
            QCOMPARE(modify[tab - 1]->isEnabled(), overviewTabs.contains(QString::number(tab)));
            if (!overviewTabs.contains(QString::number(tab)))
                continue;
            modify[tab - 1]->click();
            QCOMPARE(w.PosAppSetupSSTab->currentIndex(), tab);
            // While a page is open its own tab is the only one enabled, the overview's included.
            // The page can therefore be left only through the Ok and Cancel buttons, not by
            // clicking another tab.
            QCOMPARE(enabledTabs(w), QStringList{QString::number(tab)});
            // On a page Cancel goes back to the overview and keeps the window loaded, so the same
            // reference serves for the next pass of the loop. On the overview the same button
            // closes the window.
            w.Cmd_PAS_Cancel->click();
            QCOMPARE(w.PosAppSetupSSTab->currentIndex(), 0);
            QCOMPARE(enabledTabs(w), overviewTabs);
        }
        QVERIFY2(boxes()->boxes.isEmpty(), qPrintable(boxes()->texts().join(u'|')));
    }

    void tabCaptionsAndOverviewAreAsDesigned()
    {
        useDrive(QStringLiteral("JN1-m"));
        PositionerApplication &w = open();
        for (int i = 0; i < 10; ++i)
            QCOMPARE(w.PosAppSetupSSTab->tabText(i), kTabCaptions[i]);
        // The numbers in these object names do not follow the tab order: PosSetup_1 is the
        // overview at index 0, while PosSetup_0 is the profile page at index 5.
        QCOMPARE(w.PosAppSetupSSTab->widget(0)->objectName(), QStringLiteral("PosSetup_1"));
        QCOMPARE(w.PosAppSetupSSTab->widget(5)->objectName(), QStringLiteral("PosSetup_0"));
        QCOMPARE(w.Lbl_Bus->text(), QStringLiteral("PROFIBUS communication parameters"));
        QCOMPARE(w.Cmd_PAS_Ok->text(), QStringLiteral("Ok"));
        QCOMPARE(w.Cmd_PAS_Cancel->text(), QStringLiteral("Cancel"));
        for (QPushButton *b : w.PosSetup_1->findChildren<QPushButton *>())
            QCOMPARE(b->text(), QStringLiteral("Modify"));
        // The loop above would pass with no buttons at all, so the count is checked as well: nine,
        // one for each page from tab 1 to tab 9.
        QCOMPARE(w.PosSetup_1->findChildren<QPushButton *>().size(), 9);
    }

    // Clicking a page's tab and its Modify button lock the same tabs; running the rule again
    // changes nothing.
    void tabClickAndModifyLockTheSameTabs()
    {
        useDrive(QStringLiteral("WY1-pm"));
        PositionerApplication &w = open();
        // Changing the index directly stands in for a click on the tab itself: the lock must
        // follow from the tab change, without the Modify button's handler.
        w.PosAppSetupSSTab->setCurrentIndex(PositionerApplication::Scaling);
        const QStringList byTab = enabledTabs(w);
        w.PosAppSetupSSTab_Click();
        QCOMPARE(enabledTabs(w), byTab);
        // The other tabs are locked now, so the second way in has to start again from the
        // overview.
        w.Cmd_PAS_Cancel->click();
        w.Cmd_Scaling->click();
        QCOMPARE(enabledTabs(w), byTab);
        // The earlier comparisons only show that both ways agree. This one pins the result, so
        // that two equally wrong locks would still fail.
        QCOMPARE(byTab, tabs({4}));
    }

    // ---- load variants ---------------------------------------------------------------------

    void busPageNeedsAFieldBus_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<Words>("words");
        QTest::addColumn<bool>("available");
        QTest::newRow("Profibus with an address") << "JN1-p" << Words{{"AX", 5}} << true;
        // Address 127 makes the bus page unavailable on a Profibus drive. The DeviceNet row uses
        // the same value and still expects the page, so the address test must not be applied to
        // that kind.
        QTest::newRow("Profibus without address") << "JN1-p" << Words{{"AX", 127}} << false;
        QTest::newRow("no bus option") << "JN2-m" << Words{} << false;
        QTest::newRow("DeviceNet") << "WY1-dn" << Words{{"AX", 127}} << true;
    }

    void busPageNeedsAFieldBus()
    {
        QFETCH(QString, kind);
        QFETCH(Words, words);
        QFETCH(bool, available);
        useDrive(kind, words);
        PositionerApplication &w = open();
        QCOMPARE(w.PosAppSetupSSTab->isTabEnabled(PositionerApplication::Bus), available);
        QCOMPARE(w.Cmd_Bus->isEnabled(), available);
        QCOMPARE(w.Lbl_Bus->isEnabled(), available);
        QCOMPARE(w.Frm_PASPP->isEnabled(), available);
        // A click on a disabled button does nothing in Qt, so without a bus the window stays on
        // tab 0; with one it moves to tab 2.
        w.Cmd_Bus->click();
        QCOMPARE(w.PosAppSetupSSTab->currentIndex(), available ? 2 : 0);
        // Opening another page leaves the bus tab alone when there is no bus.
        w.Cmd_PAS_Cancel->click();
        w.Cmd_Manual->click();
        w.Cmd_PAS_Cancel->click();
        QCOMPARE(w.PosAppSetupSSTab->isTabEnabled(PositionerApplication::Bus), available);
        if (kind != QLatin1String("WY1-dn"))
            QCOMPARE(w.PosAppSetupSSTab->tabText(PositionerApplication::Bus), QStringLiteral("Profibus"));
    }

    void deviceNetDriveShowsItsOwnTexts_data()
    {
        QTest::addColumn<qint64>("version");
        QTest::addColumn<bool>("inputsFromBusOnly");
        // The two versions are one apart and differ only in their low 16 bits, 0x29C7 and 0x29C8.
        // A comparison that is off by one, or that includes the boundary on the wrong side, fails
        // in one of the rows.
        QTest::newRow("before 0x29C8") << qint64(0x000729C7) << false;
        QTest::newRow("from 0x29C8") << qint64(0x000729C8) << true;
    }

    void deviceNetDriveShowsItsOwnTexts()
    {
        QFETCH(qint64, version);
        QFETCH(bool, inputsFromBusOnly);
        useDrive(QStringLiteral("WY1-dn"), Words{{"VE", version}});
        PositionerApplication &w = open();
        QCOMPARE(w.PosAppSetupSSTab->tabText(PositionerApplication::Bus), QStringLiteral("DeviceNet"));
        QCOMPARE(w.Frm_PASPP->title(), QStringLiteral("DeviceNet parameters"));
        QCOMPARE(w.Lbl_Bus->text(), QStringLiteral("DEVICENET communication parameters"));
        // The bus page is not the current tab, so isVisible() would be false for any of its
        // controls. isHidden() reports only whether the control itself was hidden, which is what
        // has to be checked here and in the other tests of this class.
        for (QWidget *c : std::initializer_list<QWidget *>{w.Lbl_PASPP_OperMode, w.Lbl_PASPP_OperModeVal,
                                                           w.Lbl_PASPP_Config, w.Lbl_PASPP_ConfigVal,
                                                           w.Lbl_PASPP_DPState, w.Lbl_PASPP_DPStateVal,
                                                           w.Lbl_PASPP_WatchDog, w.Lbl_PASPP_WatchDogVal})
            QVERIFY2(c->isHidden(), qPrintable(c->objectName()));
        QVERIFY(!w.Lbl_PASPP_BaudRate->isHidden());
        // The row starts at -1, so a label that is not in the layout fails the comparison below
        // instead of passing by chance.
        int row = -1, column = 0, rs = 0, cs = 0;
        w.frmPasppLayout->getItemPosition(w.frmPasppLayout->indexOf(w.Lbl_PASPP_BaudRateVal), &row, &column, &rs, &cs);
        QCOMPARE(row, 1);   // the first row under the address
        QVERIFY(w.Txt_PASPP_Address->isReadOnly());
        QCOMPARE(w.Opt_PASIO_StopBus->text(), QStringLiteral("DeviceNet"));
        QCOMPARE(w.Opt_PASIO_InBus->text(), QStringLiteral("DeviceNet"));
        QVERIFY(!w.FrameStartStop->isEnabled());
        QVERIFY(!w.Opt_PASIO_StartBus->isEnabled());
        // From the boundary version on, the choice of input source and the sequence control are
        // locked. The start and stop controls above are disabled for both versions, so they do not
        // depend on this column.
        QCOMPARE(w.Opt_PASIO_InBus->isEnabled(), !inputsFromBusOnly);
        QCOMPARE(w.Chk_PASIO_SeqCtrl[8]->isEnabled(), !inputsFromBusOnly);
        QCOMPARE(w.Lbl_PASIO_SeqCtrl->isEnabled(), !inputsFromBusOnly);
    }

    void profileBoxesFollowTheDrive_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<Words>("words");
        QTest::addColumn<QStringList>("boxesShown");
        QTest::addColumn<bool>("profileLimit");
        // Each row must list its names in the order in which the test walks the boxes: limit,
        // modulation, analog input, reverse. The lists are compared with their order.
        const QString lim = "Chk_PASGP_EnableSpeedLim", mod = "Chk_PASGP_SpeedModul", ana = "Chk_PASGP_EnableAnalogInput",
                      rev = "Chk_PASGP_Reverse";
        QTest::newRow("family 0 Profibus") << "JN1-p" << Words{} << QStringList{lim} << false;
        QTest::newRow("family 0") << "JN1-m" << Words{} << QStringList{lim, rev} << false;
        QTest::newRow("family 1 Profibus") << "JN2-p" << Words{} << QStringList{lim, mod} << false;
        QTest::newRow("family 1") << "JN2-m" << Words{} << QStringList{lim, mod, rev} << false;
        // The two newer rows differ only in bit 0x2 of "HW". With it the analog input and the
        // reverse box both appear; without it both are gone, while the profile limit row stays.
        QTest::newRow("newer, analog input") << "WY1-pm" << Words{{"HW", 0x2}} << QStringList{lim, mod, ana, rev} << true;
        QTest::newRow("newer, no analog input") << "WY1-pm" << Words{} << QStringList{lim, mod} << true;
        // The version alone takes this drive back to one box and no profile limit row, although
        // its kind is the same as in the two rows above.
        QTest::newRow("older family 2") << "WY1-pm" << Words{{"VE", 0x00050F98}} << QStringList{lim} << false;
    }

    void profileBoxesFollowTheDrive()
    {
        QFETCH(QString, kind);
        QFETCH(Words, words);
        QFETCH(QStringList, boxesShown);
        QFETCH(bool, profileLimit);
        useDrive(kind, words);
        PositionerApplication &w = open();
        // The page has to be opened first, so that its layout has run and the y positions below
        // are real ones.
        w.Cmd_Profile->click();
        QStringList shown;
        int lastY = -1;
        for (QCheckBox *b : {w.Chk_PASGP_EnableSpeedLim, w.Chk_PASGP_SpeedModul, w.Chk_PASGP_EnableAnalogInput,
                             w.Chk_PASGP_Reverse}) {
            if (b->isHidden())
                continue;
            shown << b->objectName();
            // The boxes that are shown must run strictly downwards, so two of them can't share a
            // line. Starting from -1 lets the first box stand at y = 0.
            QVERIFY(b->y() > lastY);
            lastY = b->y();
        }
        QCOMPARE(shown, boxesShown);
        QCOMPARE(!w.profileLimitRow->isHidden(), profileLimit);
    }

    void familyCaptionsAndNewerPositionerControls_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<Words>("words");
        QTest::addColumn<QString>("resolutionCaption");
        QTest::addColumn<bool>("brakingDistance");
        QTest::addColumn<bool>("detectionMode");
        QTest::addColumn<bool>("secondSensor");
        QTest::addColumn<bool>("amplifierDisable");
        QTest::addColumn<bool>("pulsesInterpolation");
        QTest::addColumn<bool>("reversedWiring");
        QTest::addColumn<bool>("masks");
        const QString others = "Position resolution (16-65536):";
        QTest::newRow("family 0") << "JN1-m" << Words{} << others << false << false << false << false << false << true
                                  << false;
        // Family 1 is the only row with the braking distance field and with its own resolution
        // caption and range.
        QTest::newRow("family 1") << "JN2-m" << Words{} << "Position resolut. (400-4000000):" << true << false << false
                                  << false << false << true << false;
        // This row and the next differ only in bit 0x8 of "CA", and only the reversed wiring box
        // changes with it. Families 0 and 1 show that box without any word being set.
        QTest::newRow("newer, encoder input, absolute encoder")
            << "WY1-pm" << Words{{"CA", 0x8}, {"FB", 0}} << others << false << true << true << true << true << true << true;
        QTest::newRow("newer, encoder input") << "WY1-pm" << Words{{"CA", 0}, {"FB", 0}} << others << false << true
                                              << true << true << true << false << true;
        // With these two words the second sensor page and the pulses interpolation box go away
        // together. Bit 0x8 is still set in 0x8008, so the reversed wiring box stays.
        QTest::newRow("newer, resolver input, no second sensor")
            << "WY1-pm" << Words{{"CA", 0x8008}, {"FB", 1}} << others << false << true << false << true << false << true
            << true;
        // The older version takes away only the amplifier-disable frame and its current limit. The
        // reversed wiring box is missing here because "CA" is not given its bit 0x8.
        QTest::newRow("newer, before the amplifier-disable version")
            << "WY1-pm" << Words{{"VE", 0x00052958}} << others << false << true << true << false << true << false << true;
    }

    void familyCaptionsAndNewerPositionerControls()
    {
        QFETCH(QString, kind);
        QFETCH(Words, words);
        QFETCH(QString, resolutionCaption);
        QFETCH(bool, brakingDistance);
        QFETCH(bool, detectionMode);
        QFETCH(bool, secondSensor);
        QFETCH(bool, amplifierDisable);
        QFETCH(bool, pulsesInterpolation);
        QFETCH(bool, reversedWiring);
        QFETCH(bool, masks);
        useDrive(kind, words);
        PositionerApplication &w = open();
        QCOMPARE(w.Lbl_PASSP_PosRes->text(), resolutionCaption);
        QCOMPARE(!w.Txt_PASSP_MaxBraking->isHidden(), brakingDistance);
        QCOMPARE(!w.Lbl_PASSP_MaxBraking->isHidden(), brakingDistance);
        QCOMPARE(!w.SpFolDetectModeLab->isHidden(), detectionMode);
        QCOMPARE(!w.SPRelDetectOpt->isHidden(), detectionMode);
        QCOMPARE(w.Cmd_SecondSensor->isEnabled(), secondSensor);
        QCOMPARE(w.Lbl_SecondSensor->isEnabled(), secondSensor);
        QCOMPARE(w.PosAppSetupSSTab->isTabEnabled(PositionerApplication::SecondSensor), secondSensor);
        QCOMPARE(!w.EnableSecondSensorChk->isHidden(), secondSensor);
        QCOMPARE(w.Frm_PASAD->isEnabled(), amplifierDisable);
        QCOMPARE(w.Txt_StopCurLim->isEnabled(), amplifierDisable);
        QCOMPARE(!w.PulsesInterpolChk->isHidden(), pulsesInterpolation);
        QCOMPARE(!w.ReversedWiringChk->isHidden(), reversedWiring);
        QCOMPARE(!w.Shp_Masque1->isHidden(), masks);
        QCOMPARE(!w.Shp_Masque2->isHidden(), masks);
        // Still so after a page and back.
        w.Cmd_Manual->click();
        w.Cmd_PAS_Cancel->click();
        // Going back to the overview unlocks the tabs that the page had locked. That step must ask
        // again whether the drive has a second sensor, or tab 9 would become reachable after the
        // first visit to a page.
        QCOMPARE(w.PosAppSetupSSTab->isTabEnabled(PositionerApplication::SecondSensor), secondSensor);
    }

    void polarityLabelsShowTheirBits()
    {
        // One bit is set in each word, and exactly one label in each row reads "0": input 1 and
        // output 12. A set bit therefore shows as "0" and a clear one as "1".
        useDrive(QStringLiteral("WY1-pm"), Words{{"CE", 0x0100}, {"CS", 0x0001}});
        PositionerApplication &w = open();
        for (int i = 1; i <= 14; ++i)
            QCOMPARE(w.Lbl_PASIO_PolarityIN[i]->text(), i == 1 ? QStringLiteral("0") : QStringLiteral("1"));
        for (int i = 1; i <= 12; ++i)
            QCOMPARE(w.Lbl_PASIO_PolarityOut[i]->text(), i == 12 ? QStringLiteral("0") : QStringLiteral("1"));
        // IN 1 and SEQ stand in their legends' columns.
        auto column = [&](QWidget *c) {
            int row, col, rs, cs;
            // Columns are taken from the grid and not from pixel positions, so the inputs page
            // need not be shown or laid out for the check.
            w.frmPasioLayout->getItemPosition(w.frmPasioLayout->indexOf(c), &row, &col, &rs, &cs);
            return col;
        };
        // Labels and legends are numbered in opposite directions. Input 1 stands under InHead_14
        // and input 14 under InHead_1; in the same way output 12 stands under OutHead_1. Pairing
        // them by equal numbers would mirror the table.
        QCOMPARE(column(w.Lbl_PASIO_PolarityIN[1]), column(w.Lbl_PASIO_InHead_14));
        QCOMPARE(w.Lbl_PASIO_InHead_14->text(), QStringLiteral("1"));
        QCOMPARE(column(w.Lbl_PASIO_PolarityIN[14]), column(w.Lbl_PASIO_InHead_1));
        QCOMPARE(w.Lbl_PASIO_InHead_1->text(), QStringLiteral("START"));
        QCOMPARE(column(w.Lbl_PASIO_PolarityOut[12]), column(w.Lbl_PASIO_OutHead_1));
        QCOMPARE(w.Lbl_PASIO_OutHead_1->text(), QStringLiteral("SEQ"));
        // The check boxes use the numbering of the polarity labels, not that of the legends, so
        // box n belongs in the column of label n. One box of each group is sampled.
        QCOMPARE(column(w.Chk_PASIO_SeqCtrl[1]), column(w.Lbl_PASIO_PolarityIN[1]));
        QCOMPARE(column(w.Chk_PASIO_OutPul[8]), column(w.Lbl_PASIO_PolarityOut[8]));
    }

    // ---- Ok, Cancel and the refresh ----------------------------------------------------------

    void okOnTheOverviewClosesWithoutACommand()
    {
        useDrive(QStringLiteral("WY1-pm"));
        PositionerApplication &w = open();
        w.Cmd_PAS_Ok->click();
        QVERIFY(!PositionerApplication::isLoaded());
        // An empty list shows that Ok on the overview neither rereads the drive nor writes to it,
        // in contrast to Cancel in the next test.
        QCOMPARE(wire(), QStringList());
    }

    void cancelOnTheOverviewRereadsThenCloses()
    {
        useDrive(QStringLiteral("WY1-pm"));
        PositionerApplication &w = open();
        w.Cmd_PAS_Cancel->click();
        QVERIFY(!PositionerApplication::isLoaded());
        // value(0) yields an empty string when nothing was sent, so a missing refresh fails the
        // comparison instead of stopping on an index out of range.
        QCOMPARE(wire().value(0), QStringLiteral("SP"));
        // "HW" is read late in the refresh, after "P2" and "KC". Finding it shows that the refresh
        // was not cut short by the window closing.
        QVERIFY(wire().contains(QStringLiteral("HW")));
        QCOMPARE(boxes()->boxes.size(), 0);
    }

    void cancelOnAPageDropsTheEdits()
    {
        useDrive(QStringLiteral("WY1-pm"), Words{{"JS", 1200}});
        PositionerApplication &w = open();
        w.Cmd_Manual->click();
        type(w.Txt_PASMP_JogSpeed, QStringLiteral("99"));
        w.Cmd_PAS_Cancel->click();
        // The field gets its text back from the drive's 1200, so the typed 99 is lost. The checks
        // below add that nothing was saved to the EEPROM and that the drive is not marked as
        // modified.
        QCOMPARE(w.Txt_PASMP_JogSpeed->text(), QStringLiteral("1200"));
        QCOMPARE(w.PosAppSetupSSTab->currentIndex(), 0);
        QVERIFY(PositionerApplication::isLoaded());
        QCOMPARE(ui->eeprom, QList<bool>());
        QVERIFY(!drive().ParametersModified);
    }

    // The close box unloads the window on any tab, without a refresh or a write; the next
    // opening loads it afresh on the overview.
    void closeBoxUnloadsWithoutACommand()
    {
        useDrive(QStringLiteral("WY1-pm"), Words{{"JS", 1200}});
        PositionerApplication &w = open();
        w.Cmd_Manual->click();
        type(w.Txt_PASMP_JogSpeed, QStringLiteral("99"));
        w.close();
        // Deletion requested with deleteLater() normally waits for the event loop, which does not
        // run here. Sending the deferred deletions by hand completes the unloading; after this
        // line the old reference must not be used.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!PositionerApplication::isLoaded());
        QCOMPARE(wire(), QStringList());
        // The typed 99 never reached the drive's parameters, so the next opening has the old value
        // to show.
        QCOMPARE(drive().ParamJS, 1200);
        PositionerApplication &again = open();
        QCOMPARE(again.PosAppSetupSSTab->currentIndex(), 0);
        QCOMPARE(again.Txt_PASMP_JogSpeed->text(), QStringLiteral("1200"));
        // The window was closed while the manual page had the other tabs locked. An enabled
        // scaling tab shows that this lock did not carry over to the new window.
        QVERIFY(again.PosAppSetupSSTab->isTabEnabled(PositionerApplication::Scaling));
    }

    // The application set in its order, then "HW" with all 32 bits; "IT" and "VI" once.
    void refreshReadsTheApplicationSetThenTheHardwareWord()
    {
        // The value has bits set above the low 16. If the word were cut to 16 bits on the way,
        // ParamHW would end up as 0x0002 and the comparison at the end would fail.
        useDrive(QStringLiteral("WY1-pm"), Words{{"HW", 0x01200002}});
        PositionerApplication &w = open();
        w.RefreshParamsPositioner();
        const QStringList reads = readsOf(wire());
        QCOMPARE(reads.mid(0, 8), QStringList({"SP", "UN", "DY", "CF", "TP", "CE", "CS", "IS"}));
        const int hw = reads.indexOf(QStringLiteral("HW"));
        // indexOf() gives -1 for a word that was not read, so a missing "HW" fails here too, since
        // -1 is not greater than any index.
        QVERIFY(hw > reads.indexOf(QStringLiteral("P2")));
        QVERIFY(hw > reads.indexOf(QStringLiteral("KC")));
        // These two are counted because a second read would leave the order checks above untouched
        // and go unnoticed.
        QCOMPARE(reads.count(QStringLiteral("IT")), 1);
        QCOMPARE(reads.count(QStringLiteral("VI")), 1);
        QCOMPARE(drive().ParamHW, 0x01200002);
        QCOMPARE(boxes()->boxes.size(), 0);
    }

    // A drive whose decimals are 0 ends every refresh with the decimals message.
    void refreshWithoutDecimalsEndsWithTheDecimalsMessage()
    {
        // With this "DY" the number of decimals comes out as 0, below the allowed 1 to 3. "BM" is
        // set so that a field that depends on the decimals can be checked as well.
        useDrive(QStringLiteral("WY1-pm"), Words{{"DY", 0x10}, {"BM", 7}});
        PositionerApplication &w = open();
        // The test never calls the refresh itself: opening the window is enough to bring up the
        // message. Comparing the whole list also proves that it appears once and that no other box
        // comes with it.
        QCOMPARE(boxes()->texts(), QStringList{"Decimal number value is not correct. It must be between 1 and 3"});
        QCOMPARE(w.Txt_PASSP_DecNum->text(), QStringLiteral("0"));
        // The message does not keep the fields from being filled. With 0 decimals the raw 7 is
        // shown undivided, as "7".
        QCOMPARE(w.Txt_PASSP_DeadBand->text(), QStringLiteral("7"));
        QCOMPARE(boxes()->boxes.first().title, QStringLiteral("Tormeda"));
        QCOMPARE(boxes()->boxes.first().icon, MsgIcon::Critical);
    }
};

// The class is visible only in this source file, so the test program gets it through this function
// as a plain QObject. The caller owns the object and deletes it after the run.
QObject *makePositionerTests() { return new TstPositioner; }

#include "tst_positioner.moc"
