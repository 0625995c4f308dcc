// The wizard in the running program when the drive goes away under it: the main window ends
// the connection from inside the failed command, and the wizard's questions must not keep the
// engineer going round without a drive.
#include "WizardTestSupport.h"

#include "main/P55.h"
#include "sim/DriveProfile.h"
#include "support/MainWindowFixture.h"

using namespace quorra;
using namespace quorra::test;

namespace {

const QString kStandstill = QStringLiteral("Please check that the motor is at standstill and its movement\r\n"
                                           "over one turn not dangerous for operator and machine.");
const QString kAutoTuningError = QStringLiteral("Auto-tuning procedure error.");
const QString kLinkLost = QStringLiteral("Communication error...\ncode: PS");

} // namespace

class TstWizardLink : public QObject, public MainWindowFixture {
    Q_OBJECT

    // The program connected to the drive, under software control with ENABLE active, the
    // motor phased, its procedures ending at once; the wizard started from the setup window.
    ParSetupFrmOpt &startWizard(const QString &kind)
    {
        sim->setProfile(*sim::DriveProfile::named(kind));
        sim->setValue(QStringLiteral("MS"), 0x40);
        sim->setValue(QStringLiteral("LO"), 4);
        sim->setEnableInput(true);
        sim->procedures().setAllDurationsMs(0);
        startConnected(Poll::Held);
        P55::instance().mnuDriveSetup_Click();
        ParSetupFrmOpt &w = ParSetupFrmOpt::instance();
        w.StartWzrdcmd->click();
        [&] { QVERIFY(w.state().WizardActivated); }();
        boxes->clear();
        return w;
    }

    // The drive takes the procedure's command, then falls silent.
    void silentOnceSent(const QString &procedure)
    {
        sim::DriveSimulator *d = sim;
        sim->addCommand(procedure, [d](const QString &) {
            d->faults().silent = true;
            return QByteArray();
        });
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
        ParSetupFrmOpt::unload();
        tearDown();
        ParSetupFrmOpt::state() = ParSetupFrmOpt::State();
    }

    // The procedure loses the link: the lost link, the procedure's error and the continue
    // question are shown; Retry then ends the wizard without another question or command.
    void retryAfterTheLinkWasLostEndsTheWizard_data()
    {
        QTest::addColumn<QString>("procedure");
        QTest::addColumn<QStringList>("before");   // the boxes up to the lost link
        QTest::addColumn<QString>("error");
        QTest::newRow("auto-tuning") << "AT" << QStringList{kStandstill} << kAutoTuningError;
        QTest::newRow("auto-phasing") << "AP" << QStringList{kRunAutophasing, kSafety} << kAutophasingError;
    }

    void retryAfterTheLinkWasLostEndsTheWizard()
    {
        QFETCH(QString, procedure);
        QFETCH(QStringList, before);
        QFETCH(QString, error);
        const bool tuning = procedure == QLatin1String("AT");
        ParSetupFrmOpt &w = startWizard(QStringLiteral("JN1-a"));
        if (tuning) {
            w.ParSetupSSTab->setCurrentIndex(5);
        } else {
            // No motor chosen: the motor is described by hand, and the current limit page
            // leads to the auto-phasing.
            w.ParSetNextCmd->click();
            QCOMPARE(w.ParSetupSSTab->currentIndex(), 2);
            w.CLimURatdCmb->setCurrentIndex(0);
            w.CLimIMaxCmb->setCurrentIndex(0);
        }
        QPointer<ParSetupFrmOpt> wizardWindow = &w;
        silentOnceSent(procedure);
        qsizetype wireAtQuestion = -1;
        boxes->whileOpen = [&](const MsgBoxRecord &r) {
            if (r.text == kContinueSetup)
                wireAtQuestion = sim->commands().size();
        };
        boxes->answers = QList<int>(before.size() + 2, MsgOk) << MsgRetry;
        w.ParSetNextCmd->click();

        const QStringList shown = boxes->texts();
        QCOMPARE(shown.mid(0, before.size()), before);
        QCOMPARE(shown.size(), before.size() + 3);
        QVERIFY2(shown.at(before.size()).startsWith(QLatin1String("Communication error...\n")),
                 qPrintable(shown.join(u'|')));
        QCOMPARE(shown.mid(before.size() + 1), (QStringList{error, kContinueSetup}));
        QCOMPARE(boxes->boxes.last().buttons, MsgButtons::AbortRetryIgnore);
        QCOMPARE(sim->commands().size(), wireAtQuestion);
        QVERIFY(!drive().DriveConnected);

        // The window the engineer now sees is the setup window without a drive, no wizard
        // running, and the connection commands are free again.
        flushDeletes();
        QVERIFY(wizardWindow.isNull());
        ParSetupFrmOpt &now = ParSetupFrmOpt::instance();
        QVERIFY(!now.state().WizardActivated);
        QCOMPARE(now.state().WizardStep, qint16(0));
        QVERIFY(now.ParSetNextCmd->isHidden());
        QCOMPARE(now.ParSetCancelCmd->text(), QStringLiteral("Cancel"));
        QVERIFY(P55::instance().mnuSetupConnect->isEnabled());
        QVERIFY(P55::instance().Toolbar1Button(1)->isEnabled());
    }
};

QObject *makeWizardLinkTests() { return new TstWizardLink; }

#include "tst_wizardlink.moc"
