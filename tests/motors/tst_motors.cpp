// Runs every test class of the motor files in one executable.
#include <QCoreApplication>
#include <QStandardPaths>

int runMotorRecordTests(int argc, char **argv);
int runMotorCatalogueTests(int argc, char **argv);
int runUserMotorFileTests(int argc, char **argv);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    int status = 0;
    status |= runMotorRecordTests(argc, argv);
    status |= runMotorCatalogueTests(argc, argv);
    status |= runUserMotorFileTests(argc, argv);
    return status;
}
