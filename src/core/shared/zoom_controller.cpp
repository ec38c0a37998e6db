#include "core/shared/zoom_controller.h"

#include "core/services/my_services.h"

#include <cmath>

namespace {
// Written with one decimal and read back, so 1.1 + 0.1 is exactly 1.2.
double oneDecimal(double v) { return QString::number(v, 'f', 1).toDouble(); }
const QString kKey = QStringLiteral("zoom_level");
}  // namespace

void ZoomController::onInit() { m_factor = prefs().getDouble(kKey, 1.0); Q_EMIT zoomChanged(m_factor); }

void ZoomController::zoomIn() {
    if (m_factor < 2.0) setFactor(oneDecimal(m_factor + 0.1));
}

void ZoomController::zoomOut() {
    if (m_factor > 0.5) setFactor(oneDecimal(m_factor - 0.1));
}

void ZoomController::resetZoom() { setFactor(1.0); }

QString ZoomController::zoomPercentage() const {
    // Rounded to a whole percent first so that 1.1 shows 110%, not 110.00000001 cut to 110.
    return QString::number(static_cast<int>(std::floor(m_factor * 100 + 1e-9))) + QLatin1Char('%');
}

void ZoomController::setFactor(double f) {
    m_factor = f;
    // Written as the step shows it ("1.6"), not as the nearest double
    // spelled out to seventeen digits.
    prefs().setString(kKey, QString::number(f, 'f', 1));
    Q_EMIT zoomChanged(f);
    Q_EMIT changed();
}
