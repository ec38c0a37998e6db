#pragma once

#include "core/class/controller.h"

// The zoom factor by which every page is scaled: 0.5 to 2.0 in steps of 0.1,
// kept in "zoom_level".
class ZoomController : public Controller {
    Q_OBJECT
    Q_PROPERTY(double zoomFactor READ zoomFactor NOTIFY zoomChanged)
public:
    explicit ZoomController(QObject* parent = nullptr) : Controller(parent) {}
    void onInit() override;

    double zoomFactor() const { return m_factor; }
    void zoomIn();
    void zoomOut();
    void resetZoom();
    QString zoomPercentage() const;

Q_SIGNALS:
    void zoomChanged(double factor);

private:
    void setFactor(double f);
    double m_factor = 1.0;
};
