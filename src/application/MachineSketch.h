#pragma once
// The machine that the scaling and second-sensor pictures show: a motor (with its own
// position sensor at its back, when asked for) whose shaft turns a screw that moves the load.
#include <QPointF>
#include <QRectF>
#include <QString>

namespace quorra {

class PictureCanvas;

namespace sketch {

inline const QString kMotor = QStringLiteral("Motor");
inline const QString kLoad = QStringLiteral("Load");
inline const QString kRevolution = QStringLiteral("1 motor revolution");

// Where the parts of a drawn machine lie.
struct Machine {
    QRectF sensor;   // the motor's sensor (empty without one)
    QRectF motor;
    QRectF load;
    QPointF turn;    // the top of the shaft's turning arrow
    qreal right = 0; // the machine's right end
};

struct MachineParts {
    bool motorSensor = false;
    bool turning = false;  // the arrow of the turning shaft
};

// Draws the machine with the motor's top left corner (its sensor's, with one) at `topLeft`.
Machine drawMachine(PictureCanvas &canvas, const QPointF &topLeft, MachineParts parts);

} // namespace sketch
} // namespace quorra
