#pragma once

// The cash-flow statement as the local calculation and the company server
// write it ("net_income", "period", the three activity sections and
// "summary"), read once for the paper.

#include "data/model/report_figures.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

struct CashFlowSection {
    // The lines in print order, the total left out.
    QList<KeyedFigure> lines;
    // "total", else "net_cash", else 0.
    double total = 0;
};

struct CashFlowStatement {
    double netIncome = 0;
    // The period's ends as written; both empty without a period.
    QString periodStart;
    QString periodEnd;
    // None for an absent or empty section.
    std::optional<CashFlowSection> operating;
    std::optional<CashFlowSection> investing;
    std::optional<CashFlowSection> financing;
    QList<KeyedFigure> summary;

    // Amounts that are not numbers count 0. A section or summary that is
    // present but not a keyed record throws JsonRead::RecordReadError
    // ("\"<key>\" is not a keyed record").
    static CashFlowStatement fromJson(const QVariantMap& data);
};
