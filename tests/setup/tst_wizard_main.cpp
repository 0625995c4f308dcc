// One executable for "Next >": the wizard's steps, the new-motor entry and the user-motor
// entry, step by step and in whole runs, and the wizard losing its drive in the running program.
#include <QApplication>
#include <QScopedPointer>
#include <QtTest>

QObject *makeWizardStepTests();
QObject *makeWizardRunTests();
QObject *makeWizardLinkTests();

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    int failed = 0;
    for (QObject *(*make)() : {makeWizardStepTests, makeWizardRunTests, makeWizardLinkTests}) {
        QScopedPointer<QObject> tests(make());
        failed += QTest::qExec(tests.data(), argc, argv);
    }
    return failed == 0 ? 0 : 1;
}
