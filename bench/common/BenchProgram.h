#pragma once
// The program as the benchmarks that start it run it: a temporary data folder of its own (the
// program folder holding "DebugMode.txt", so that the start-up takes it and offers no import),
// "Config.dat" naming COM1 at a rate, so that the search finds the drive at once, and the
// other seven ports mapped to devices that do not exist.
#include "main/DataFolder.h"

#include <QString>
#include <QTemporaryDir>

namespace quorra {

class BenchDataFolder : public DataFolder {
public:
    // Creates the folder and makes it the program's data folder.
    BenchDataFolder();
    ~BenchDataFolder() override;
    BenchDataFolder(const BenchDataFolder &) = delete;
    BenchDataFolder &operator=(const BenchDataFolder &) = delete;

    bool ok() const { return ok_; }
    // The folder, without a trailing separator.
    QString path() const { return tmp_.path(); }

    QString programFolder() const override { return tmp_.path(); }
    QString commonAppData() const override { return tmp_.path() + QStringLiteral("/common"); }
    QString environmentVariable(const QString &) const override { return QString(); }

private:
    QTemporaryDir tmp_;
    bool ok_ = false;
};

// "Config.dat" in `folder`: COM1 at `baud` (one of 1200 ... 19200).
bool writeBenchCommSettings(const QString &folder, int baud);

// QUORRA_COM2 to QUORRA_COM8 name devices that do not exist.
void mapOtherPortsAway();

} // namespace quorra
