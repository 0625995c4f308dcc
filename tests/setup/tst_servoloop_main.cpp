// One executable for the servo loop page: hand tuning and auto-tuning, the cogging file and
// the cogging transfers.
#include <QApplication>
#include <QScopedPointer>
#include <QtTest>

QObject *makeServoLoopTests();
QObject *makeCoggingFileTests();
QObject *makeCoggingTests();

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    int failed = 0;
    for (QObject *(*make)() : {makeServoLoopTests, makeCoggingFileTests, makeCoggingTests}) {
        QScopedPointer<QObject> tests(make());
        failed += QTest::qExec(tests.data(), argc, argv);
    }
    return failed == 0 ? 0 : 1;
}
