#include "motors/MotorTables.h"

#include "motors/MotorFiles.h"

#include <cstddef>
#include <iterator>

namespace quorra {

namespace {

// One motor's own values.
struct MotorRow {
    qint32 identifier;
    const char *model;
    qint32 maxSpeed;       // rpm
    qint32 ratedSpeed;     // rpm
    float peakCurrent;     // A
    float stallCurrent;    // A
    float torqueConstant;  // Nm/A
    float inertia;         // g·m²
    float inductance;      // mH
    qint32 polePairs;
    qint16 thermalSensor;  // 4096 CTP, 0 CTN
};

// The "TK" servo motors, the "HYN" and the "WO-" series for 230 V supplies. The smallest
// TK motor is wound for 110 V.
const MotorRow table230[] = {
    {257, "TK 1/110V", 13200, 10000, 2.77f, 0.69f, 0.12f, 0.0023f, 1.0f, 2, 0},
    {258, "TK 2/230V", 21800, 10000, 3.2f, 0.8f, 0.15f, 0.0041f, 1.0f, 2, 0},
    {259, "TK 3/230V", 17200, 8000, 3.37f, 0.84f, 0.19f, 0.0078f, 1.1f, 2, 4096},
    {260, "TK 5/230V", 13600, 8000, 3.0f, 0.75f, 0.24f, 0.012f, 1.6f, 2, 4096},
    {261, "TK 8/230V", 10500, 6000, 4.13f, 1.03f, 0.31f, 0.025f, 2.1f, 2, 4096},
    {262, "TK 12/230V", 8600, 6000, 5.79f, 1.45f, 0.38f, 0.047f, 2.6f, 4, 4096},
    {263, "TK 16/230V", 7400, 5000, 7.73f, 1.93f, 0.44f, 0.082f, 2.9f, 4, 4096},
    {264, "HYN 56 A/230V", 9100, 6000, 5.0f, 1.25f, 0.36f, 0.028f, 2.5f, 4, 4096},
    {265, "HYN 56 B/230V", 5900, 4500, 3.27f, 0.82f, 0.55f, 0.028f, 5.8f, 4, 4096},
    {267, "HYN 56.2/230V", 6800, 5800, 6.67f, 1.67f, 0.48f, 0.046f, 3.5f, 4, 4096},
    {268, "HYN 71 A/230V", 6300, 5400, 8.46f, 2.12f, 0.52f, 0.11f, 3.6f, 4, 4096},
    {269, "HYN 71 C/230V", 4000, 3400, 5.37f, 1.34f, 0.82f, 0.11f, 9.1f, 4, 4096},
    {270, "HYN 71.2/230V", 4800, 4100, 11.76f, 2.94f, 0.68f, 0.19f, 4.9f, 4, 4096},
    {271, "HYN 71.3/230V", 4400, 3700, 15.14f, 3.78f, 0.74f, 0.27f, 5.1f, 4, 4096},
    {272, "HYN 90 A/230V", 5300, 4500, 15.48f, 3.87f, 0.62f, 0.42f, 3.8f, 4, 4096},
    {273, "HYN 90 C/230V", 3400, 2900, 10.11f, 2.53f, 0.95f, 0.42f, 8.9f, 4, 4096},
    {274, "HYN 90.2/230V", 3700, 3100, 17.1f, 4.89f, 0.88f, 0.75f, 6.0f, 4, 4096},
    {276, "HYN 90.3/230V", 3200, 2700, 20.59f, 5.88f, 1.02f, 1.08f, 7.1f, 4, 4096},
    {277, "HYN 100 A/230V", 3600, 3100, 21.39f, 6.11f, 0.9f, 1.6f, 5.7f, 4, 4096},
    {278, "HYN 100 C/230V", 2500, 2100, 14.81f, 4.23f, 1.3f, 1.6f, 12.0f, 4, 4096},
    {279, "HYN 100.2/230V", 2800, 2400, 24.96f, 7.13f, 1.15f, 2.6f, 8.0f, 4, 0},
    {280, "HYN 115 A/230V", 3100, 2600, 30.0f, 8.57f, 1.05f, 4.1f, 6.4f, 4, 4096},
    {281, "HYN 115 C/230V", 2000, 1700, 19.69f, 5.62f, 1.6f, 4.1f, 14.9f, 4, 4096},
    {282, "HYN 115.2/230V", 2300, 2000, 33.75f, 9.64f, 1.4f, 6.3f, 9.7f, 4, 4096},
    {284, "HYN 142 A/230V", 2600, 2200, 36.0f, 12.0f, 1.25f, 10.8f, 7.4f, 4, 4096},
    {285, "HYN 142.2/230V", 2200, 1900, 44.0f, 14.67f, 1.5f, 16.5f, 9.1f, 4, 0},
    {286, "HYN 142.3/230V", 1900, 1600, 49.41f, 16.47f, 1.7f, 21.0f, 10.7f, 4, 4096},
    {287, "WO-1020 230V", 14800, 10000, 3.64f, 0.91f, 0.22f, 0.009f, 1.3f, 2, 4096},
    {288, "WO-1040 230V", 11700, 8000, 5.43f, 1.36f, 0.28f, 0.016f, 1.6f, 2, 4096},
    {289, "WO-2030 230V", 9600, 6000, 8.24f, 2.06f, 0.34f, 0.052f, 1.9f, 2, 4096},
    {291, "WO-2060 230V", 7800, 6000, 12.38f, 3.1f, 0.42f, 0.094f, 2.2f, 2, 4096},
    {292, "WO-3040 230V", 5600, 4800, 13.1f, 3.28f, 0.58f, 0.21f, 3.6f, 4, 4096},
    {293, "WO-3080 230V", 4600, 3900, 17.25f, 4.93f, 0.71f, 0.38f, 4.3f, 4, 4096},
    {294, "WO-4050 230V", 4100, 3500, 21.0f, 6.0f, 0.8f, 0.86f, 4.8f, 4, 4096},
    {295, "WO-4100 230V", 3300, 2800, 30.36f, 8.67f, 0.98f, 1.55f, 5.7f, 4, 0},
    {297, "WO-5060 230V", 3000, 2600, 33.41f, 9.55f, 1.1f, 3.4f, 6.6f, 4, 4096},
    {298, "WO-5120 230V", 2400, 2000, 37.78f, 12.59f, 1.35f, 6.2f, 8.2f, 4, 4096},
    {299, "WO-6080 230V", 2300, 2000, 41.38f, 13.79f, 1.45f, 11.5f, 8.9f, 4, 4096},
    {300, "WO-6160 230V", 2000, 1700, 59.26f, 19.75f, 1.62f, 20.8f, 9.2f, 4, 4096},
    {301, "WO-7200 230V", 1900, 1600, 75.0f, 25.0f, 1.68f, 33.5f, 8.9f, 4, 4096},
};

// The "HYN" and "WO-" series wound for 400 V supplies.
const MotorRow table400[] = {
    {1281, "HYN 71 2/400V", 6000, 5100, 4.63f, 1.16f, 0.95f, 0.11f, 12.2f, 4, 4096},
    {1282, "HYN 71 D/400V", 4700, 4000, 6.67f, 1.67f, 1.2f, 0.19f, 15.3f, 4, 4096},
    {1283, "HYN 90 2/400V", 5200, 4400, 8.73f, 2.18f, 1.1f, 0.42f, 11.9f, 4, 4096},
    {1284, "HYN 90 D/400V", 3900, 3300, 10.38f, 2.97f, 1.45f, 0.75f, 16.4f, 4, 4096},
    {1285, "HYN 90 3/400V", 3300, 2800, 12.35f, 3.53f, 1.7f, 1.08f, 19.8f, 4, 4096},
    {1286, "HYN 100 2/400V", 3800, 3200, 12.83f, 3.67f, 1.5f, 1.6f, 15.9f, 4, 4096},
    {1287, "HYN 100 D/400V", 3000, 2600, 15.11f, 4.32f, 1.9f, 2.6f, 21.8f, 4, 4096},
    {1288, "HYN 100 3/400V", 2600, 2200, 17.5f, 5.0f, 2.2f, 3.5f, 26.0f, 4, 0},
    {1289, "HYN 115 2/400V", 3200, 2700, 17.5f, 5.0f, 1.8f, 4.1f, 18.8f, 4, 4096},
    {1290, "HYN 115 D/400V", 2500, 2100, 21.0f, 6.0f, 2.25f, 6.3f, 25.0f, 6, 4096},
    {1291, "HYN 115 3/400V", 2200, 1900, 20.77f, 6.92f, 2.6f, 8.4f, 29.8f, 6, 4096},
    {1292, "HYN 142 2/400V", 2700, 2300, 21.43f, 7.14f, 2.1f, 10.8f, 20.9f, 6, 4096},
    {1293, "HYN 142 D/400V", 2200, 1900, 25.88f, 8.63f, 2.55f, 16.5f, 26.4f, 6, 4096},
    {1294, "HYN 142 3/400V", 2000, 1700, 28.97f, 9.66f, 2.9f, 21.0f, 31.0f, 6, 4096},
    {1295, "HYN 190 2/400V", 1900, 1600, 43.55f, 14.52f, 3.1f, 29.5f, 29.3f, 6, 4096},
    {1296, "HYN 190 D/400V", 1900, 1500, 51.14f, 17.05f, 3.52f, 37.7f, 33.7f, 6, 4096},
    {1297, "WO-1030 400V", 12600, 8000, 3.02f, 0.76f, 0.45f, 0.012f, 4.4f, 2, 4096},
    {1298, "WO-1060 400V", 9500, 6000, 3.67f, 0.92f, 0.6f, 0.021f, 6.4f, 2, 4096},
    {1299, "WO-2040 400V", 7900, 6000, 5.0f, 1.25f, 0.72f, 0.066f, 7.6f, 2, 4096},
    {1300, "WO-2080 400V", 6300, 5000, 7.56f, 1.89f, 0.9f, 0.12f, 9.2f, 2, 4096},
    {1301, "WO-3050 400V", 5400, 4600, 9.52f, 2.38f, 1.05f, 0.27f, 10.7f, 4, 4096},
    {1302, "WO-3100 400V", 4400, 3700, 12.38f, 3.54f, 1.3f, 0.49f, 12.9f, 4, 4096},
    {1303, "WO-4060 400V", 3900, 3300, 14.97f, 4.28f, 1.45f, 1.1f, 14.2f, 4, 4096},
    {1304, "WO-4120 400V", 3200, 2700, 23.0f, 6.57f, 1.75f, 2.0f, 16.1f, 4, 0},
    {1305, "WO-5080 400V", 2900, 2500, 25.13f, 7.18f, 1.95f, 4.3f, 18.5f, 4, 4096},
    {1306, "WO-5160 400V", 2500, 2100, 31.3f, 10.43f, 2.3f, 8.0f, 20.8f, 6, 4096},
    {1307, "WO-6100 400V", 2300, 2000, 33.06f, 11.02f, 2.45f, 14.2f, 22.5f, 6, 4096},
    {1308, "WO-6200 400V", 2000, 1700, 48.42f, 16.14f, 2.85f, 26.4f, 24.6f, 6, 4096},
    {1309, "WO-7160 400V", 1900, 1600, 50.0f, 16.67f, 3.0f, 30.1f, 26.4f, 6, 4096},
    {1310, "WO-7250 400V", 1900, 1600, 58.12f, 19.38f, 3.2f, 34.0f, 27.5f, 6, 4096},
    {1311, "WO-8200 400V", 1900, 1600, 62.69f, 20.9f, 3.35f, 36.2f, 28.7f, 6, 0},
    {1312, "WO-8300 400V", 1900, 1600, 73.91f, 24.64f, 3.45f, 37.1f, 28.2f, 6, 4096},
};

template <std::size_t N>
QList<MotorRecord> buildTable(const MotorRow (&rows)[N], qint16 voltageClass)
{
    // The settings all motors of a table share come first, then each motor's own values.
    QList<MotorRecord> table(static_cast<qsizetype>(N));
    for (MotorRecord &m : table) {
        m.VoltageClass = voltageClass;
        m.SensorCode = kBuiltInSensorCode;
        m.KZ1Factor = kBuiltInKZFactor;
        m.KZ2Factor = kBuiltInKZFactor;
        m.KY1Factor = kBuiltInKYFactor;
        m.KY2Factor = kBuiltInKYFactor;
    }
    for (std::size_t i = 0; i < N; ++i) {
        const MotorRow &row = rows[i];
        MotorRecord &m = table[static_cast<qsizetype>(i)];
        m.Identifier = row.identifier;
        m.Maker = fixedWidthText(kCatalogueMaker, MotorRecord::MakerWidth);
        m.Model = fixedWidthText(QString::fromLatin1(row.model), MotorRecord::ModelWidth);
        m.MaxSpeed = row.maxSpeed;
        m.RatedSpeed = row.ratedSpeed;
        m.PeakCurrent = row.peakCurrent;
        m.StallCurrent = row.stallCurrent;
        m.TorqueConstant = row.torqueConstant;
        m.Inertia = row.inertia;
        m.Inductance = row.inductance;
        m.PolePairs = row.polePairs;
        m.ThermalSensor = row.thermalSensor;
        m.PhaseOrder = kBuiltInPhaseOrder;
        m.SensorOffset = kBuiltInSensorOffset;
    }
    return table;
}

static_assert(std::size(table230) == kMotorTable230Count);
static_assert(std::size(table400) == kMotorTable400Count);

} // namespace

QList<MotorRecord> Fill230VMotorTable() { return buildTable(table230, 1); }

QList<MotorRecord> Fill400VMotorTable() { return buildTable(table400, 2); }

} // namespace quorra
