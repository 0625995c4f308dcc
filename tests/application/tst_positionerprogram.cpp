// The positioner application window inside the running program: opened from the Utilities
// menu, its scaling Ok reaching the status window, the positioner panel, the sequence editor
// and the EEPROM menu item.
#include "application/PositionerApplication.h"
#include "link/DriveConnection.h"
#include "main/MainFrame.h"
#include "main/PcCtrlPositionner.h"
#include "sequences/SeqSetupFrame.h"
#include "sim/DriveProfile.h"
#include "support/MainWindowFixture.h"

#include <QAction>
#include <QLabel>

using namespace quorra;
using namespace quorra::test;

// Each test connects afresh through startPositioner and then works on the real main window, so
// every check looks at windows that the program itself made. The other windows are singletons:
// isLoaded tells whether one exists, and instance() reaches it. Commands are counted on the
// simulator's record, which has to be cleared between two countings in the same test.
class TstPositionerProgram : public QObject, public MainWindowFixture {
    Q_OBJECT

    P55 &startPositioner()
    {
        // The profile has to be in the simulator before startConnected runs, since the connection
        // is made to the drive it describes.
        sim->setProfile(*sim::DriveProfile::named(QStringLiteral("WY1-pm")));
        return startConnected(Poll::Held);
    }

private slots:
    void initTestCase() { setUpTestCase(); }
    void init() { setUp(); }
    void cleanup()
    {
        // The window is a singleton that would outlive the test, so it is unloaded here, while the
        // fixture it was opened on is still up. This also covers a test that stopped halfway.
        PositionerApplication::unload();
        tearDown();
    }

    // The first opening refreshes twice: the window's load, then the menu's own call.
    void menuOpensTheWindowAndRefreshesTwice()
    {
        P55 &w = startPositioner();
        QVERIFY(w.mnuUtilApplication->isVisible());
        w.mnuUtilApplication->trigger();
        QVERIFY(PositionerApplication::isLoaded());
        PositionerApplication &p = PositionerApplication::instance();
        QVERIFY(p.isVisible());
        // One "JS" goes out per refresh, so counting it counts the refreshes.
        QCOMPARE(wire().count(QStringLiteral("JS")), 2);
        QCOMPARE(p.PosAppSetupSSTab->currentIndex(), 0);
        QVERIFY2(boxes->boxes.isEmpty(), qPrintable(boxes->texts().join(u'|')));
        // Opened again: one refresh.
        sim->clearReceived();
        // The window is already loaded, so only the menu's own refresh is left.
        w.mnuUtilApplication->trigger();
        QCOMPARE(wire().count(QStringLiteral("JS")), 1);
    }

    void scalingOkReachesTheWindowsAround()
    {
        P55 &w = startPositioner();
        // A QAction holds a visible tick only when it is checkable, so this comes first. Without
        // the tick, the last check on this item would prove nothing.
        w.mnuFileEEPROM->setCheckable(true);
        w.mnuFileEEPROM->setChecked(true);
        // Called for its effect: it loads the sequence editor, so that isLoaded turning false
        // shows that the Ok closed it.
        SeqSetupFrame::instance();
        w.mnuUtilApplication->trigger();
        PositionerApplication &p = PositionerApplication::instance();
        QCOMPARE(MainFrame::instance().MvtPosLab->text(), QStringLiteral("Position (mm)"));
        p.Cmd_Scaling->click();
        p.Txt_PASSP_Unit->setText(QStringLiteral("in"));
        p.Cmd_PAS_Ok->click();
        QVERIFY2(boxes->boxes.isEmpty(), qPrintable(boxes->texts().join(u'|')));
        // The unit's characters are packed low byte first: 'i' is 0x69 and 'n' is 0x6E, giving
        // 0x6E69.
        QCOMPARE(sim->value(QStringLiteral("UN")), qint64(0x6E69));
        QCOMPARE(MainFrame::instance().MvtPosLab->text(), QStringLiteral("Position (in)"));
        QCOMPARE(MainFrame::instance().MvtRefLab->text(), QStringLiteral("Reference (in)"));
        // The test does not open this panel itself. After the Ok it is loaded yet hidden, and its
        // label already carries the new unit.
        QVERIFY(PcCtrlPositionner::isLoaded());
        QVERIFY(PcCtrlPositionner::instance().isHidden());
        QCOMPARE(PcCtrlPositionner::instance().MvtPosLab->text(), QStringLiteral("Position (in)"));
        QVERIFY(!SeqSetupFrame::isLoaded());
        QVERIFY(!w.mnuFileEEPROM->isChecked());
        QVERIFY(drive().ParametersModified);
        QCOMPARE(p.PosAppSetupSSTab->currentIndex(), 0);
    }

    // The disconnection closes the window.
    void disconnectingClosesTheWindow()
    {
        P55 &w = startPositioner();
        w.mnuUtilApplication->trigger();
        QVERIFY(PositionerApplication::isLoaded());
        w.DriveDisconnect();
        QVERIFY(!PositionerApplication::isLoaded());
    }
};

// The object is created without a parent, so the caller takes it over.
QObject *makePositionerProgramTests() { return new TstPositionerProgram; }

#include "tst_positionerprogram.moc"
