#pragma once

#include <QColor>
#include <QFrame>

class QLabel;

// One dashboard figure: a tinted glyph tile, the value in the card's colour
// over its label, and at the far end a warning or critical mark when asked.
class WarehouseStatCard : public QFrame {
    Q_OBJECT
public:
    enum class Mark { None, Warning, Critical };
    WarehouseStatCard(const QString& label, const QString& glyphName, const QColor& color, Mark mark,
                      QWidget* parent = nullptr);
    void setValue(const QString& value);
    QString value() const;
    Mark mark() const { return m_mark; }

private:
    QLabel* m_value = nullptr;
    Mark m_mark;
};
