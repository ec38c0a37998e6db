/*
 * Collects the strings a widget draws by rendering it onto a device whose engine drops shapes and
 * pictures and keeps text items. The device owns the engine and answers for size and resolution;
 * the painter feeds the engine, and the list is read once rendering is over, in drawing order.
 */
#include "support/painted_text.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QWidget>

namespace {

// Takes every feature, so that the painter hands it text as text (never as
// outlines), and keeps the runs of text it is given.
class TextKeepingEngine : public QPaintEngine {
public:
    TextKeepingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    // Qt may split one string into several items, for instance where the font changes, so an entry
    // need not be a whole label.
    void drawTextItem(const QPointF&, const QTextItem& item) override { texts.append(item.text()); }
    Type type() const override { return QPaintEngine::User; }

    QStringList texts;
};

class TextKeepingDevice : public QPaintDevice {
public:
    explicit TextKeepingDevice(QSize size) : m_size(size) {}
    QPaintEngine* paintEngine() const override { return &m_engine; }
    QStringList texts() const { return m_engine.texts; }

protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
        case PdmWidth: return m_size.width();
        case PdmHeight: return m_size.height();
        // Millimetres at 96 dpi in whole numbers (25.4 / 96): 960 pixels give 254.
        case PdmWidthMM: return m_size.width() * 254 / 960;
        case PdmHeightMM: return m_size.height() * 254 / 960;
        case PdmNumColors: return INT_MAX;
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }

private:
    QSize m_size;
    // Mutable because paintEngine() is const but has to hand the painter an engine it can write
    // to.
    mutable TextKeepingEngine m_engine;
};

}  // namespace

namespace PaintedText {

QStringList of(QWidget* w) {
    if (!w) return {};
    TextKeepingDevice device(w->size());
    // The empty region stands for the whole widget.
    w->render(&device, QPoint(), QRegion(), QWidget::DrawChildren);
    return device.texts();
}

}  // namespace PaintedText
