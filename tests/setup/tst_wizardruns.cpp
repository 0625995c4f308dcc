// Whole runs of the wizard, the new-motor entry and the user-motor entry against the
// simulated drives, boxes answered by script: the drive's words and the window at the end.
#include "WizardTestSupport.h"

using namespace quorra;
using namespace quorra::test;

class TstWizardRuns : public WizardFixture {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { setUpRun(); }
    void cleanup() { tearDownRun(); }

    void explore_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("WY1-a") << "WY1-a";
        QTest::newRow("WY1-k") << "WY1-k";
        QTest::newRow("JN2-a") << "JN2-a";
        QTest::newRow("JN1-a") << "JN1-a";
    }
    void explore()
    {
        QFETCH(QString, kind);
        ParSetupFrmOpt &w = startWizard(kind);
        w.SMCLInductTxt->setText("5");
        w.SMCTPBtn->setChecked(true);
        w.SMErrTxt->setText("4.8");
        w.SMWarTxt->setText("2");
        w.SMFBResolTxt->setText("2048");
        w.SMFBZeroMarkPTxt->setText("0");
        w.CLimURatdCmb->setCurrentIndex(0);
        w.CLimIMaxCmb->setCurrentIndex(0);
        sim->clearReceived();
        qWarning() << where(w);
        for (int i = 0; i < 9; ++i) {
            if (w.ParSetupSSTab->currentIndex() == 2 && w.CLimURatdCmb->currentIndex() < 0) {
                w.CLimURatdCmb->setCurrentIndex(0);
                w.CLimIMaxCmb->setCurrentIndex(0);
            }
            if (w.CFLeadFrm->isVisible()) {
                w.CFLeadPoleTxt->setText("4"); w.CFLeadTorqCstTxt->setText("0.81"); w.CFLeadInductTxt->setText("10");
                w.CFLeadStallCTxt->setText("5"); w.CFLeadMaxSpTxt->setText("4500");
            }
            boxes->answers = {MsgOk, MsgOk, MsgOk, MsgOk, MsgOk, MsgOk, MsgOk,MsgOk};
            next(w);
            boxes->answers.clear();
            qWarning() << where(w) << writes() << sim->procedures().started() << boxes->texts();
            boxes->clear();
            if (w.ParSetupSSTab->currentIndex() == 0) break;
        }
    }
};

QObject *makeWizardRunTests() { return new TstWizardRuns; }

#include "tst_wizardruns.moc"
