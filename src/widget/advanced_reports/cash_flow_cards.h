#pragma once

#include "core/constant/app_icon.h"

#include <QColor>
#include <QFrame>
#include <QVariant>
#include <QVariantMap>

// The net income of the period, green with a rising trend for a profit (0
// included), red with a falling one for a loss, and the period when known.
class NetIncomeCard : public QFrame {
    Q_OBJECT
public:
    NetIncomeCard(const QVariant& netIncome, const QVariantMap& period, QWidget* parent = nullptr);
};

// One section of the statement: its lines in their producer's order (each
// green or red by its own sign) and its "total" as the net flow.
class CashFlowSectionCard : public QFrame {
    Q_OBJECT
public:
    CashFlowSectionCard(const QString& title, AppIcon icon, const QColor& colour, const QVariantMap& section,
                        QWidget* parent = nullptr);
    // A line key's name in the interface language; an unknown key as itself.
    static QString _label(const QString& key);
};

// The net change in cash (green from 0 up, red below), the beginning and
// ending cash, and the reconciliation line when the gap exceeds 0.01.
class CashFlowSummaryCard : public QFrame {
    Q_OBJECT
public:
    explicit CashFlowSummaryCard(const QVariantMap& summary, QWidget* parent = nullptr);
};
