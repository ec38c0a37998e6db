#pragma once

#include "core/constant/app_icon.h"

#include <QColor>
#include <QFrame>

class QLabel;

// One figure of the stock screens: an icon in a tinted box, the value in the
// card's colour and its label under it. Compact: icon beside the texts.
class StockStatCard : public QFrame {
    Q_OBJECT
public:
    StockStatCard(AppIcon icon, const QColor& color, const QString& label, bool compact = false,
                  QWidget* parent = nullptr);

    void setValue(int value);
    QString valueText() const;
    QString labelText() const;

private:
    QLabel* m_value = nullptr;
    QLabel* m_label = nullptr;
};
