// The feedback-sensor dialog in the running program, opened from the main window's menu
// against the in-process drive simulator: its loading by the drive's firmware, the option
// rules, OK with the drive's feedback programming and what follows it, and Cancel.
#include "link/DriveState.h"
#include "main/ApplicationSetup.h"
#include "main/Frm_Feedback.h"
#include "main/MainFrame.h"
#include "main/P55.h"
#include "main/ParSetupFrmOpt.h"
#include "main/PcCtrlPositionner.h"
#include "main/PcCtrlVarSpeed.h"
#include "main/PositionerApplication.h"
#include "main/TerminalFrame.h"
#include "platform/MessageBox.h"
#include "sim/DriveProfile.h"
#include "sim/DriveSimulator.h"
#include "support/MainWindowFixture.h"

#include <QAction>
#include <QRadioButton>
#include <QtTest>

#include <functional>

using namespace quorra;
using quorra::sim::DriveProfile;
using quorra::sim::ProcedureBehaviour;
using Words = QHash<QString, qint64>;

namespace {

// A click on an option's indicator or on a button, as the user makes it.
void click(QAbstractButton *b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2)); }

} // namespace

class TstFeedback : public QObject, public quorra::test::MainWindowFixture {
    Q_OBJECT

    // The program connected to this drive kind, the status poll held; a clean wire.
    P55 &startWith(const QString &kind, const Words &words = {})
    {
        sim->setProfile(*DriveProfile::named(kind));
        for (auto it = words.cbegin(); it != words.cend(); ++it) {
            if (!sim->setValue(it.key(), it.value()))
                qFatal("no word %s", qPrintable(it.key()));
        }
        return startConnected(Poll::Held);
    }

    // The dialog from the main window's menu; `user` acts on it while it is open.
    void openDialog(const std::function<void(Frm_Feedback &)> &user)
    {
        QuorraForm::setModalResponder([user](QuorraForm &f) { user(static_cast<Frm_Feedback &>(f)); });
        QAction *menu = P55::instance().mnuSetupFeedback;
        QVERIFY(menu->isEnabled() && menu->isVisible());
        menu->trigger();
    }

private slots:
    void initTestCase() { setUpTestCase(); }

    void init()
    {
        setUp();
        ParSetupFrmOpt::state() = ParSetupFrmOpt::State();
    }

    void cleanup()
    {
        Frm_Feedback::unload();
        ParSetupFrmOpt::unload();
        ApplicationSetup::unload();
        PositionerApplication::unload();
        PcCtrlVarSpeed::unload();
        PcCtrlPositionner::unload();
        TerminalFrame::unload();
        tearDown();
        ParSetupFrmOpt::state() = ParSetupFrmOpt::State();
    }

    void probe()
    {
        startWith(QStringLiteral("WY1-a"));
        qDebug() << "feedback loaded" << Frm_Feedback::isLoaded() << "setup" << ParSetupFrmOpt::isLoaded();
        openDialog([](Frm_Feedback &d) {
            click(d.Opt_EncoderSelect);
            click(d.Opt_TTLIncr120HES);
            click(d.OKButton);
        });
        qDebug() << sim->commands();
        qDebug() << boxes->texts();
    }
};

QTEST_MAIN(TstFeedback)
#include "tst_feedback.moc"
