#pragma once
// "Next >" against the simulated drives: the wizard started as the user starts it (software
// control, ENABLE active), procedures that end at once, and the texts of the boxes the steps
// show.
#include "SetupTestSupport.h"

#include <QStandardPaths>

namespace quorra::test {

inline const QString kBr = QStringLiteral("\r\n");
inline const QString kWizardTitle = QStringLiteral("Velastro  -  Wizard Procedure");
inline const QString kAutophasingTitle = QStringLiteral("Velastro  -  Auto-phasing Procedure");
inline const QString kRunAutophasing = QStringLiteral("Run Auto-phasing procedure ?");
inline const QString kSafety = QStringLiteral("Check that the motor is uncoupled from the load.\r\n"
                                              "Check that the motor shaft is free.\r\n"
                                              "Check that the motor movement is not dangerous for the operator.");
inline const QString kSuccess = QStringLiteral("Procedure successfully executed.");
inline const QString kContinueSetup = QStringLiteral("Do you want to continue setup procedure ?");
inline const QString kContinueMotorSetup = QStringLiteral("Do you want to continue motor setup procedure ?");
inline const QString kAutophasingError = QStringLiteral("Auto-phasing procedure error.");
inline const QString kAddLater = QStringLiteral("You can add the new motor to the user motors list later,\r\n"
                                                "in the menu Advanced Functions or off-line");

class WizardFixture : public SetupFixture {
protected:
    // A drive under software control with ENABLE active, its procedures ending at once.
    ParSetupFrmOpt &openReady(const QString &kind, const Words &extra = {})
    {
        Words words = extra;
        words.insert(QStringLiteral("MS"), 0x40);
        useDrive(kind, words);
        sim->setEnableInput(true);
        sim->procedures().setAllDurationsMs(0);
        ParSetupFrmOpt &w = open();
        sim->clearReceived();
        boxes->clear();
        return w;
    }

    // "Start Wizard" pressed on that drive: the wizard shows the motor page.
    ParSetupFrmOpt &startWizard(const QString &kind, const Words &extra = {})
    {
        ParSetupFrmOpt &w = openReady(kind, extra);
        w.StartWzrdcmd->click();
        if (!w.state().WizardActivated)
            qWarning("the wizard did not start: %s", qPrintable(boxes->texts().join(u'|')));
        sim->clearReceived();
        boxes->clear();
        return w;
    }

    // "New Motor" pressed on that drive.
    ParSetupFrmOpt &startNewMotor(const QString &kind, const Words &extra = {})
    {
        ParSetupFrmOpt &w = openReady(kind, extra);
        w.ParSetupSSTab->setCurrentIndex(1);
        w.SMNewMotorCmd->click();
        sim->clearReceived();
        boxes->clear();
        return w;
    }

    // One press of "Next >"; the drive's record starts afresh.
    void next(ParSetupFrmOpt &w)
    {
        sim->clearReceived();
        w.ParSetNextCmd->click();
    }

    // The page shown and the motor step.
    static QString where(const ParSetupFrmOpt &w)
    {
        return QStringLiteral("page %1 step %2").arg(w.ParSetupSSTab->currentIndex()).arg(w.state().WizardStep);
    }

    // The writes, without the reads of the refreshes around them.
    QStringList writes() { return writesOf(sim->commands()); }

    // "Next >" with the boxes answered in turn; the texts of the boxes it showed.
    QStringList press(ParSetupFrmOpt &w, const QList<int> &answers = {})
    {
        boxes->clear();
        boxes->answers = answers;
        next(w);
        return boxes->texts();
    }

    // Started with no motor chosen: the first "Next >" has the motor described by hand.
    ParSetupFrmOpt &describeByHand(const QString &kind, const Words &extra = {})
    {
        ParSetupFrmOpt &w = startWizard(kind, extra);
        press(w);
        return w;
    }

    // The T° sensor and current-loop frame of a family-2 drive, filled.
    static void fillCurrentLoop(ParSetupFrmOpt &w, const QString &error = QStringLiteral("4.8"),
                                const QString &warning = QStringLiteral("2"), bool ctp = true)
    {
        w.SMCLInductTxt->setText(QStringLiteral("5"));
        (ctp ? w.SMCTPBtn : w.SMCTNBtn)->setChecked(true);
        w.SMErrTxt->setText(error);
        w.SMWarTxt->setText(warning);
    }

    static void fillFeedback(ParSetupFrmOpt &w, const QString &resolution, const QString &zeroMark = QStringLiteral("0"))
    {
        w.SMFBResolTxt->setText(resolution);
        w.SMFBZeroMarkPTxt->setText(zeroMark);
    }

    // The phase-lead inputs of a motor with 4 pole pairs, Kt 0.81, L 10 mH, 5 A, 4500 rpm.
    static void fillPhaseLead(ParSetupFrmOpt &w)
    {
        w.CFLeadPoleTxt->setText(QStringLiteral("4"));
        w.CFLeadTorqCstTxt->setText(QStringLiteral("0.81"));
        w.CFLeadInductTxt->setText(QStringLiteral("10"));
        w.CFLeadStallCTxt->setText(QStringLiteral("5"));
        w.CFLeadMaxSpTxt->setText(QStringLiteral("4500"));
    }

    // A family-0 drive's range chosen on the current limit page.
    static void chooseRange(ParSetupFrmOpt &w)
    {
        w.CLimURatdCmb->setCurrentIndex(0);
        w.CLimIMaxCmb->setCurrentIndex(0);
    }

    static void uncheckBoth(QRadioButton *a, QRadioButton *b)
    {
        for (QRadioButton *r : {a, b}) {
            r->setAutoExclusive(false);
            r->setChecked(false);
            r->setAutoExclusive(true);
        }
    }

    // The window back in free mode on its first page.
    void checkFreeMode(ParSetupFrmOpt &w)
    {
        QVERIFY(!w.state().WizardActivated);
        QVERIFY(!w.state().NewMotorActivated);
        QCOMPARE(w.ParSetupSSTab->currentIndex(), 0);
        QCOMPARE(w.state().WizardStep, qint16(0));
        QVERIFY(w.ParSetNextCmd->isHidden());
        QVERIFY(!w.StartWzrdcmd->isHidden());
        QCOMPARE(w.ParSetCancelCmd->text(), QStringLiteral("Cancel"));
        for (int i = 0; i < w.ParSetupSSTab->count(); ++i)
            QVERIFY(w.ParSetupSSTab->isTabEnabled(i));
    }
};

} // namespace quorra::test
