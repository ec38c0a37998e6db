#pragma once

#include <QColor>
#include <QFrame>
#include <QVariantMap>

// The risk analysis of an aging map: the level (high red, medium gold, any
// other green) as a pill, the overdue and over-120 shares, and the advice.
class RiskBadgeWidget : public QFrame {
    Q_OBJECT
public:
    explicit RiskBadgeWidget(const QVariantMap& risk, QWidget* parent = nullptr);
    static QColor levelColour(const QString& level);
    static QString levelText(const QString& level);
};
