/*
 * Prepares the start-up's surroundings through the current DataFolder pointer, a record file on
 * disk and the QUORRA_COM environment variables.
 */
#include "common/BenchProgram.h"

#include "platform/RecordFile.h"

#include <QFile>

#include <algorithm>
#include <iterator>

namespace quorra {

BenchDataFolder::BenchDataFolder()
{
    QFile marker(tmp_.path() + QStringLiteral("/DebugMode.txt"));
    ok_ = tmp_.isValid() && marker.open(QIODevice::WriteOnly);
    DataFolder::setCurrent(this);
}

// The body runs before tmp_ is destroyed, so the pointer is cleared while the folder still exists.
BenchDataFolder::~BenchDataFolder() { DataFolder::setCurrent(nullptr); }

bool writeBenchCommSettings(const QString &folder, int baud)
{
    const int rates[] = {1200, 2400, 4800, 9600, 19200};
    // The position in the list is what gets stored: 1200 gives 0, 19200 gives 4. An unlisted rate
    // would give 5.
    const qint32 index = qint32(std::find(std::begin(rates), std::end(rates), baud) - std::begin(rates));
    RecordWriter w;
    w.putI16(1);
    w.putI32(index);
    QFile f(folder + QStringLiteral("/Config.dat"));
    return f.open(QIODevice::WriteOnly) && f.write(w.bytes()) == w.size();
}

void mapOtherPortsAway()
{
    for (int n = 2; n <= 8; ++n)
        qputenv(QStringLiteral("QUORRA_COM%1").arg(n).toLatin1().constData(),
                QByteArrayLiteral("/nonexistent/quorra-bench-com") + QByteArray::number(n));
}

} // namespace quorra
