// One executable for the application folder: the positioner window's frame, its pages, and
// the window inside the running program, and the pages' pictures.
#include <QApplication>
#include <QScopedPointer>
#include <QtTest>

QObject *makePositionerTests();
QObject *makePositionerPageTests();
QObject *makePositionerProgramTests();
QObject *makeTstPositionerSafety();
QObject *makeApplicationSetupTests();
QObject *makePagePictureTests();

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    int failed = 0;
    for (QObject *(*make)() : {makePositionerTests, makePositionerPageTests, makePositionerProgramTests,
                                    makeTstPositionerSafety, makeApplicationSetupTests, makePagePictureTests}) {
        QScopedPointer<QObject> tests(make());
        failed += QTest::qExec(tests.data(), argc, argv);
    }
    return failed == 0 ? 0 : 1;
}
