// Every window of the program as its user opens it, in each situation it has: connected to a
// drive of family 0, 1 or 2 (the simulator's profiles, and a family-2 application drive),
// offline, and without a drive. Each
// window is shown at its opening size and looked at page by page: nothing cut, squeezed or
// overlapping (tests/support/LayoutCheck.h), and the window no smaller than it opens at.
//
// A window joins with one row of kForms: its name, how the user opens it, the situations it
// has, and, for a window whose open page locks the other tabs, how the user leaves a page.
// A picture drawn on a page joins with one row of pictures(): its name, its window, the
// situation and the page it shows on, and the words it shows.
#include "application/PagePicture.h"
#include "application/PositionerApplication.h"
#include "files/ParameterFile.h"
#include "link/DriveConnection.h"
#include "link/DriveState.h"
#include "application/ApplicationSetup.h"
#include "main/Frm_Feedback.h"
#include "main/HardOptionFrm.h"
#include "main/InitialFrame.h"
#include "main/MainFrame.h"
#include "main/P55.h"
#include "main/ParSetupFrmOpt.h"
#include "main/PcCtrlPositionner.h"
#include "main/PcCtrlVarSpeed.h"
#include "main/TerminalFrame.h"
#include "main/frmAbout.h"
#include "main/frmImport.h"
#include "motors/UserMotorFile.h"
#include "motors/UserMotorRecord.h"
#include "scope/Frm_Channel.h"
#include "scope/Frm_Copy.h"
#include "scope/Frm_Cursor.h"
#include "scope/Frm_Display.h"
#include "scope/Frm_Principale.h"
#include "scope/Frm_SamplePeriod.h"
#include "scope/Frm_TriggerMode.h"
#include "sequences/SeqSetupFrame.h"
#include "setup/UMListShow.h"
#include "sim/DriveProfile.h"
#include "support/LayoutCheck.h"
#include "support/MainWindowFixture.h"
#include "support/UserMotorSample.h"

#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QApplication>
#include <QTabWidget>
#include <QAccessible>
#include <QtTest>

#include <functional>

using namespace quorra;
using quorra::sim::DriveProfile;

namespace {

enum Situation : unsigned {
    Family0 = 1,
    Family1 = 2,
    Family2 = 4,
    Offline = 8,
    NoDrive = 16,
    Family2Application = 32,
    // Positioner drives of each family, and the family-2 positioner with DeviceNet.
    Positioner0 = 64,
    Positioner1 = 128,
    Positioner2 = 256,
    Positioner2DeviceNet = 512,
};
constexpr unsigned kPositioners = Positioner0 | Positioner1 | Positioner2 | Positioner2DeviceNet;
constexpr unsigned kConnected = Family0 | Family1 | Family2 | Family2Application | Offline;
constexpr unsigned kAll = kConnected | NoDrive;
constexpr unsigned kOnLine = Family0 | Family1 | Family2 | Family2Application;

const char *situationName(unsigned s)
{
    switch (s) {
    case Family0: return "family 0";
    case Family1: return "family 1";
    case Family2: return "family 2";
    case Family2Application: return "family 2 application drive";
    case Offline: return "offline";
    case Positioner0: return "family 0 positioner";
    case Positioner1: return "family 1 positioner";
    case Positioner2: return "family 2 Profibus positioner";
    case Positioner2DeviceNet: return "family 2 DeviceNet positioner";
    default: return "no drive";
    }
}

// Opens a window as the user does and answers it (the main window is up).
using Opener = std::function<QuorraForm *(P55 &)>;

template <class T>
QuorraForm *shown(P55 &)
{
    T &w = T::instance();
    w.show();
    return &w;
}

// The sequence editor with one sequence on its first row, so that the edit panel opens in
// that sequence's layout.
Opener sequenceShown(const QStringList &cells)
{
    return [cells](P55 &w) -> QuorraForm * {
        SeqSetupFrame::resetState();
        SequenceCells row;
        for (int c = 0; c < kSequenceColumns; ++c)
            row[c] = SequenceCell::text(cells.value(c));
        SeqSetupFrame::state().SequenceDisplay.setRow(0, row);
        return shown<SeqSetupFrame>(w);
    };
}

// Leaves the page the window shows for the one it opened on, as the user does (its Cancel).
using PageLeaver = std::function<void(QuorraForm *)>;

struct FormRow {
    const char *name;
    unsigned situations;
    Opener open;
    PageLeaver leavePage = {};
};

const QList<FormRow> &forms()
{
    static const QList<FormRow> rows = {
        // The main window with the status window in it.
        {"P55", kAll, [](P55 &) -> QuorraForm * { return &MainFrame::instance(); }},
        {"MainFrame with troubleshooting texts", NoDrive,
         [](P55 &) -> QuorraForm * {
             MainFrame &m = MainFrame::instance();
             m.TBSOpenCmd->click();
             return &m;
         }},
        {"ParSetupFrmOpt", kAll,
         [](P55 &w) -> QuorraForm * {
             w.Toolbar1_ButtonClick(3);
             return &ParSetupFrmOpt::instance();
         },
         // Cancel on a page refreshes it from the drive and returns to "General Info.".
         [](QuorraForm *f) { static_cast<ParSetupFrmOpt *>(f)->ParSetCancelCmd->click(); }},
        {"UMListShow", kAll,
         [](P55 &) -> QuorraForm * {
             using quorra::test::userMotor;
             const QList<UserMotorRecord> motors = {userMotor(3, "UMid", "M-3", -1),
                                                    userMotor(100, "UAlphaMaker", "Alpha-100-XL", -1),
                                                    userMotor(12, "UZeta", "Z-12", -1)};
             for (int i = 0; i < motors.size(); ++i)
                 writeUserMotor(i + 1, motors[i]);
             UMListShow &l = UMListShow::instance();
             l.UMListShowInit();
             return &l;
         }},
        {"TerminalFrame", kAll, shown<TerminalFrame>},
        {"PcCtrlVarSpeed", kConnected,
         [](P55 &) -> QuorraForm * {
             PcCtrlVarSpeed &p = PcCtrlVarSpeed::instance();
             p.InfoMvtCtrlVSpeed();
             p.show();
             return &p;
         }},
        {"PcCtrlPositionner", kConnected, shown<PcCtrlPositionner>},
        {"HardOptionFrm", kConnected,
         [](P55 &w) -> QuorraForm * {
             w.mnuHardware_Click();
             return &HardOptionFrm::instance();
         }},
        {"frmAbout", kAll,
         [](P55 &w) -> QuorraForm * {
             w.mnuHelpAbout_Click();
             return &frmAbout::instance();
         }},
        {"frmImport", NoDrive, shown<frmImport>},
        {"InitialFrame", NoDrive, shown<InitialFrame>},
        {"Frm_Feedback", kConnected, shown<Frm_Feedback>},
        {"Frm_Principale", kAll,
         [](P55 &w) -> QuorraForm * {
             w.mnuUtilOscillo_Click();
             return &Frm_Principale::instance();
         }},
        {"Frm_Channel", kAll, shown<Frm_Channel>},
        // The acquisition dialogs open only with a drive on line.
        {"Frm_SamplePeriod", kOnLine, shown<Frm_SamplePeriod>},
        {"Frm_TriggerMode", kOnLine, shown<Frm_TriggerMode>},
        {"Frm_Display", kAll, shown<Frm_Display>},
        {"Frm_Copy", kAll, shown<Frm_Copy>},
        {"Frm_Cursor", kAll, shown<Frm_Cursor>},
        {"ApplicationSetup", kConnected, shown<ApplicationSetup>,
         [](QuorraForm *f) { static_cast<ApplicationSetup *>(f)->Cmd_DAS_Cancel->click(); }},
        {"PositionerApplication", kPositioners, shown<PositionerApplication>,
         [](QuorraForm *f) { static_cast<PositionerApplication *>(f)->Cmd_PAS_Cancel->click(); }},
        {"SeqSetupFrame", kAll, shown<SeqSetupFrame>},
        {"SeqSetupFrame with a home move", NoDrive,
         sequenceShown({"Home", "-2147483.648", "3000", "100", "200", "16000", "T10.T10.", "+YNNY", "127", "", "", "",
                        "01.01.01", ""})},
        {"SeqSetupFrame with a speed move", NoDrive,
         sequenceShown({"Speed", "", "-2999.5", "100", "200", "16383", "........", "Begin", "1", "32767", "127", "",
                        "........", "Y"})},
        {"SeqSetupFrame with a torque move", NoDrive,
         sequenceShown({"Torque", "99.99", "100", "100", "200", "300", "........", "Hold", "", "", "", "", "........",
                        "N"})},
        {"SeqSetupFrame with an absolute move", kAll,
         sequenceShown({"Absol.", "-2147483.648", "3000", "16000", "16000", "16000", "11111111", "Pos", "127",
                        "32767", "127", "-2500.5", "11111111", ""})},
        {"SeqSetupFrame with a reverse gearing move", NoDrive,
         sequenceShown({"Gear.(R)", "1000", "100.00", "100", "200", "300", "........", "Speed", "", "", "", "",
                        "........", "Y"})},
    };
    return rows;
}

struct PictureRow {
    const char *picture;
    const char *form;   // the name of its row of forms()
    unsigned situation;
    int tab;            // the page, by its tab
    QStringList words;
};

const QList<PictureRow> &pictures()
{
    static const QList<PictureRow> rows = {
        {"Pic_PASGP_Brake", "PositionerApplication", Positioner2, 8,
         {"Enable command", "Motor enabled", "Brake control output", "Shaft locked", "Shaft free", "Brake OFF delay",
          "Brake ON delay"}},
        {"Pic_PASIO_CAM", "PositionerApplication", Positioner2, 3, {"OUT 1", "Pos 1", "Pos 2"}},
        {"Pic_PASGP_Trapez", "PositionerApplication", Positioner2, 5, {"Trapezoidal"}},
        {"Pic_PASGP_Curve", "PositionerApplication", Positioner2, 5, {"S-Curve"}},
        {"Pic_PASGP_CstTime", "PositionerApplication", Positioner2, 5, {"Constant time"}},
        {"Pic_PASGP_CstSlope", "PositionerApplication", Positioner2, 5, {"Constant slope"}},
        {"Pic_PASSP_Modulo", "PositionerApplication", Positioner2, 7, {"Forward On", "Forward Off"}},
        {"Pic_Displacement", "PositionerApplication", Positioner2, 4, {"Motor", "1 motor revolution", "Load"}},
        {"Pic_SecondSensor", "PositionerApplication", Positioner2, 9, {"Motor", "Load", "Second sensor"}},
        {"Pic_SecondSensor", "ApplicationSetup", Family2Application, 4, {"Motor", "Load", "Second sensor"}},
    };
    return rows;
}

const FormRow &formNamed(const char *name)
{
    for (const FormRow &row : forms()) {
        if (qstrcmp(row.name, name) == 0)
            return row;
    }
    qFatal("no form %s", name);
}

// The frame of a window: its sub-window in the MDI area, or the window itself.
QWidget *frameOf(QuorraForm *form) { return form->frame(); }

} // namespace

class TstLayout : public QObject, public quorra::test::MainWindowFixture {
    Q_OBJECT

    void copyOfflineSets()
    {
        const QDir source(QStringLiteral(QUORRA_DATA_DIR));
        for (const OfflineParameterSet &set : offlineParameterSets()) {
            const QString name = QString::fromLatin1(set.fileName);
            QVERIFY2(QFile::copy(source.filePath(name), dataFolder() + name), qPrintable(name));
        }
    }

    // The program started in the situation, status poll held, no boxes left.
    P55 &startIn(unsigned situation)
    {
        switch (situation) {
        case Family0:
        case Family1:
        case Family2:
            sim->setProfile(*DriveProfile::forFamily(situation == Family0 ? 0 : situation == Family1 ? 1 : 2));
            return startConnected(Poll::Held);
        case Family2Application:
            sim->setProfile(*DriveProfile::named(QStringLiteral("WY1-k")));
            return startConnected(Poll::Held);
        case Positioner0:
        case Positioner1:
        case Positioner2:
        case Positioner2DeviceNet: {
            const char *kind = situation == Positioner0   ? "JN1-m"
                               : situation == Positioner1 ? "JN2-p"
                               : situation == Positioner2 ? "WY1-pm"
                                                          : "WY1-dn";
            sim->setProfile(*DriveProfile::named(QLatin1String(kind)));
            return startConnected(Poll::Held);
        }
        default:
            break;
        }
        copyOfflineSets();
        useDrive(nullptr);
        P55 &w = start();
        takeNoDriveBox();
        if (situation == Offline) {
            w.mnuExtrasTypeVarSimul[0]->trigger();
            w.Timer1->stop();
            [&] { QVERIFY(drive().OfflineMode); }();
        }
        return w;
    }

    // The layouts' requests run through, as the event loop runs them.
    static void settle()
    {
        for (int i = 0; i < 8; ++i)
            QCoreApplication::sendPostedEvents();
    }

    // The faults of the form on each page the user can turn to (every enabled tab of its
    // tab controls; where an open page locks the others, the last page is left first, as the
    // user leaves it), and of a frame smaller than the window opens at.
    QStringList faultsOf(QuorraForm *form, const QWidget *whole, bool screenHasRoom = true,
                         const PageLeaver &leavePage = {})
    {
        QStringList faults;
        QWidget *frame = frameOf(form);
        // On a screen with room for it, a child window lies inside the MDI area (no scrolling).
        if (QMdiSubWindow *sub = form->mdiFrame(); sub && screenHasRoom) {
            if (!sub->mdiArea()->viewport()->rect().contains(sub->geometry()))
                faults << QStringLiteral("%1: %2x%3 at (%4, %5) reaches outside the MDI area of %6x%7")
                              .arg(form->objectName())
                              .arg(sub->width())
                              .arg(sub->height())
                              .arg(sub->x())
                              .arg(sub->y())
                              .arg(sub->mdiArea()->viewport()->width())
                              .arg(sub->mdiArea()->viewport()->height());
        }
        const QSize opening = form->openingFrameSize();
        QSize room = frame->screen()->availableGeometry().size();
        if (QMdiSubWindow *sub = form->mdiFrame())
            room = sub->mdiArea()->viewport()->size();
        const QSize expected = opening.boundedTo(room).expandedTo(form->minimumFrameSize());
        if (frame->width() < expected.width() || frame->height() < expected.height())
            faults << QStringLiteral("%1: opens at %2x%3, not at %4x%5")
                          .arg(form->objectName())
                          .arg(frame->width())
                          .arg(frame->height())
                          .arg(expected.width())
                          .arg(expected.height());

        const QList<QTabWidget *> tabs = form->findChildren<QTabWidget *>();
        if (tabs.isEmpty()) {
            faults << quorra::test::layoutFaults(whole);
            return faults;
        }
        for (QTabWidget *t : tabs) {
            const int shownBefore = t->currentIndex();
            QStringList open, visited;
            for (int i = 0; i < t->count(); ++i) {
                if (t->isTabVisible(i) && t->isTabEnabled(i))
                    open << t->tabText(i);
            }
            for (int i = 0; i < t->count(); ++i) {
                if (!t->isTabVisible(i))
                    continue;
                // Only a page the user could open at the start is worth leaving the last one for.
                if (!t->isTabEnabled(i) && leavePage && open.contains(t->tabText(i))) {
                    leavePage(form);
                    settle();
                    if (!boxes->boxes.isEmpty())
                        faults << QStringLiteral("leaving [%1] asks: %2")
                                      .arg(t->tabText(t->currentIndex()), boxes->texts().join(u'|'));
                }
                if (!t->isTabEnabled(i))
                    continue;
                t->setCurrentIndex(i);
                settle();
                visited << t->tabText(i);
                for (const QString &f : quorra::test::layoutFaults(whole))
                    faults << QStringLiteral("[%1] %2").arg(t->tabText(i), f);
            }
            // Every page the user could open at the start has been looked at.
            if (leavePage && visited != open)
                faults << QStringLiteral("%1: pages %2 reached of %3")
                              .arg(t->objectName(), visited.join(u','), open.join(u','));
            if (leavePage && !t->isTabEnabled(shownBefore)) {
                leavePage(form);
                settle();
            }
            t->setCurrentIndex(shownBefore);
        }
        return faults;
    }

private slots:
    void initTestCase() { setUpTestCase(); }
    void init() { setUp(); }
    void cleanup()
    {
        UMListShow::unload();
        tearDown();
    }

    void everyWindowOpensUncutAndUnsqueezed_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<unsigned>("situation");
        for (int f = 0; f < forms().size(); ++f) {
            for (unsigned s : {Family0, Family1, Family2, Family2Application, Offline, NoDrive, Positioner0, Positioner1,
                               Positioner2, Positioner2DeviceNet}) {
                if (forms()[f].situations & s)
                    QTest::addRow("%s, %s", forms()[f].name, situationName(s)) << f << s;
            }
        }
    }

    void everyWindowOpensUncutAndUnsqueezed()
    {
        QFETCH(int, form);
        QFETCH(unsigned, situation);
        const FormRow &row = forms()[form];

        P55 &w = startIn(situation);
        QuorraForm *opened = row.open(w);
        QVERIFY(opened);
        QVERIFY(opened->isVisible());
        // It shows the program's icon.
        QCOMPARE(frameOf(opened)->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
        // Opening a window asks nothing.
        QVERIFY2(boxes->boxes.isEmpty(), qPrintable(boxes->texts().join(u'|')));
        settle();

        // The main window's row looks at the whole frame; the others at their own window.
        const bool whole = QLatin1String(row.name) == QLatin1String("P55");
        const QStringList faults =
            faultsOf(opened, whole ? static_cast<QWidget *>(&w) : opened, true, row.leavePage);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // The program's icon is the picture installed with the desktop entry: a blue rounded
    // square (transparent at its corners) with a white dial.
    void theProgramsIconIsTheInstalledPicture()
    {
        startIn(NoDrive);
        const QImage icon = QApplication::windowIcon().pixmap(64).toImage();
        QCOMPARE(icon.size(), QSize(64, 64));
        QCOMPARE(icon.pixelColor(1, 1).alpha(), 0);
        QCOMPARE(icon.pixelColor(32, 8), QColor(0x1f, 0x4e, 0x79));
        QCOMPARE(icon.pixelColor(15, 32), QColor(Qt::white));
    }

    // Each picture on its page: shown, at the size its words need, overlapping nothing, and
    // telling its words to a screen reader.
    void everyPictureShowsItsWordsOnItsPage_data()
    {
        QTest::addColumn<int>("picture");
        for (int p = 0; p < pictures().size(); ++p)
            QTest::addRow("%s of %s", pictures()[p].picture, pictures()[p].form) << p;
    }

    void everyPictureShowsItsWordsOnItsPage()
    {
        QFETCH(int, picture);
        const PictureRow &row = pictures()[picture];
        P55 &w = startIn(row.situation);
        QuorraForm *form = formNamed(row.form).open(w);
        QVERIFY(form);
        settle();
        auto *tabs = form->findChild<QTabWidget *>();
        QVERIFY(tabs);
        QVERIFY(tabs->isTabVisible(row.tab) && tabs->isTabEnabled(row.tab));
        tabs->setCurrentIndex(row.tab);
        settle();

        auto *pic = form->findChild<PagePicture *>(QLatin1String(row.picture));
        QVERIFY(pic);
        QVERIFY(pic->isVisible());
        // At least the size it asks for, and more than a line of text.
        QVERIFY(pic->width() >= pic->sizeHint().width() && pic->height() >= pic->sizeHint().height());
        const int line = pic->fontMetrics().height();
        QVERIFY2(pic->width() >= 4 * line && pic->height() >= 2 * line,
                 qPrintable(QStringLiteral("%1x%2").arg(pic->width()).arg(pic->height())));
        QAccessibleInterface *told = QAccessible::queryAccessibleInterface(pic);
        QVERIFY(told);
        QVERIFY(!told->text(QAccessible::Name).isEmpty());
        const QString description = told->text(QAccessible::Description);
        for (const QString &word : row.words)
            QVERIFY2(description.contains(word), qPrintable(word + QStringLiteral(" not in: ") + description));
        const QStringList faults = quorra::test::layoutFaults(form);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // The main window holds the status window and the setup window at their opening sizes
    // when the screen has room for them.
    void mainWindowGrowsToHoldItsChildren()
    {
        P55 &w = startIn(Family1);
        QWidget *status = MainFrame::instance().frame();
        QCOMPARE(status->pos(), QPoint(0, 0));
        const QSize area = w.mdiArea->viewport()->size();
        QVERIFY(area.width() >= status->width() && area.height() >= status->height());

        w.Toolbar1_ButtonClick(3);
        ParSetupFrmOpt &setup = ParSetupFrmOpt::instance();
        settle();
        const QSize opening = setup.openingFrameSize();
        const QSize now = w.mdiArea->viewport()->size();
        QVERIFY2(now.width() >= opening.width() && now.height() >= opening.height(),
                 qPrintable(QStringLiteral("area %1x%2, setup window %3x%4")
                                .arg(now.width())
                                .arg(now.height())
                                .arg(opening.width())
                                .arg(opening.height())));
        QCOMPARE(setup.frame()->size(), opening);
        QVERIFY(w.screen()->availableGeometry().contains(w.geometry()));
    }

    // On a screen too small for it the main window stays on the screen and the MDI area
    // scrolls to the setup window, which keeps its size.
    void smallScreenScrollsTheMdiArea()
    {
        P55 &w = startIn(Family2);
        w.resize(400, 300);
        w.setMaximumSize(600, 450);   // stands for a small screen
        w.Toolbar1_ButtonClick(3);
        ParSetupFrmOpt &setup = ParSetupFrmOpt::instance();
        settle();
        QVERIFY(setup.frame()->width() >= setup.minimumFrameSize().width());
        QVERIFY(setup.frame()->height() >= setup.minimumFrameSize().height());
        QVERIFY(w.mdiArea->verticalScrollBar()->isVisible());
        QVERIFY(w.mdiArea->horizontalScrollBar()->isVisible());
        const QStringList faults = faultsOf(&setup, &setup, false);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }
};

// The windows are meant for a screen of 1280 x 1024: the offscreen platform gets one.
int main(int argc, char **argv)
{
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screen.json"));
    QFile f(config);
    if (!f.open(QIODevice::WriteOnly)
        || f.write(R"({"screens":[{"name":"screen","x":0,"y":0,"width":1280,"height":1024,)"
                   R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})")
               < 0)
        return 2;
    f.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    QApplication app(argc, argv);
    TstLayout test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_layout.moc"
