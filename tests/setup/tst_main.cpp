// One executable for the setup folder: the loading and layout tests, then the refresh tests.
#include <QApplication>
#include <QScopedPointer>
#include <QtTest>

QObject *makeSetupTests();
QObject *makeRefreshTests();

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    int failed = 0;
    for (QObject *(*make)() : {makeSetupTests, makeRefreshTests}) {
        QScopedPointer<QObject> tests(make());
        failed += QTest::qExec(tests.data(), argc, argv);
    }
    return failed == 0 ? 0 : 1;
}
