// One executable for the limit pages: the current limit, the speed limit and the encoder
// output.
#include <QApplication>
#include <QScopedPointer>
#include <QtTest>

QObject *makeCurrentLimitTests();
QObject *makeSpeedEncoderTests();

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    int failed = 0;
    for (QObject *(*make)() : {makeCurrentLimitTests, makeSpeedEncoderTests}) {
        QScopedPointer<QObject> tests(make());
        failed += QTest::qExec(tests.data(), argc, argv);
    }
    return failed == 0 ? 0 : 1;
}
