// Runs every test class of the platform layers in one executable.
#include <QCoreApplication>
#include <QStandardPaths>

int runNumbersTests(int argc, char **argv);
int runRecordFileTests(int argc, char **argv);
int runAtomicFileTests(int argc, char **argv);
int runClockTests(int argc, char **argv);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Redirects the standard locations to test folders, so it comes before the first suite runs.
    QStandardPaths::setTestModeEnabled(true);
    int status = 0;
    // Or-ing the results runs each suite even after a failure and keeps a nonzero result nonzero.
    status |= runNumbersTests(argc, argv);
    status |= runRecordFileTests(argc, argv);
    status |= runAtomicFileTests(argc, argv);
    status |= runClockTests(argc, argv);
    return status;
}
