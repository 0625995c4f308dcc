// One executable for the application folder: the positioner window's frame, its pages, and
// the window inside the running program.
#include <QApplication>
#include <QScopedPointer>
#include <QtTest>

QObject *makePositionerTests();
QObject *makePositionerPageTests();
QObject *makePositionerProgramTests();

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    int failed = 0;
    for (QObject *(*make)() : {makePositionerTests, makePositionerPageTests, makePositionerProgramTests}) {
        QScopedPointer<QObject> tests(make());
        failed += QTest::qExec(tests.data(), argc, argv);
    }
    return failed == 0 ? 0 : 1;
}
