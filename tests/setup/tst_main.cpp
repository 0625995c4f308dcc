// One executable for the setup folder: the loading and layout tests, the refresh tests, the
// motor page, the motor/amplifier checks, Ok and the user-motor maintenance.
#include <QApplication>
#include <QScopedPointer>
#include <QtTest>

QObject *makeSetupTests();
QObject *makeRefreshTests();
QObject *makeMotorPageTests();
QObject *makeMotorLimitsTests();
QObject *makeApplyTests();
QObject *makeUserMotorTests();
QObject *makePageTests();
QObject *makeNewMotorTests();

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    int failed = 0;
    for (QObject *(*make)() : {makeSetupTests, makeRefreshTests, makeMotorPageTests, makeMotorLimitsTests,
                                   makeApplyTests, makeUserMotorTests, makePageTests, makeNewMotorTests}) {
        QScopedPointer<QObject> tests(make());
        failed += QTest::qExec(tests.data(), argc, argv);
    }
    return failed == 0 ? 0 : 1;
}
