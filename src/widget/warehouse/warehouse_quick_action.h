#pragma once

#include <QColor>
#include <QPushButton>

// A filled dashboard button: glyph and label in white on its colour. While
// busy a spinner takes the glyph's place and the button cannot be pressed.
class WarehouseQuickAction : public QPushButton {
    Q_OBJECT
public:
    WarehouseQuickAction(const QString& label, const QString& glyphName, const QColor& color, QWidget* parent = nullptr);
    void setBusy(bool busy);
    bool isBusy() const { return m_busy; }

private:
    QString m_glyph;
    QColor m_color;
    bool m_busy = false;
};
