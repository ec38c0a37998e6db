#pragma once

#include "data/model/branches_model.h"

#include <QComboBox>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class ReportDateBox;
class ReportFilterCard;
class ReportPrintControl;
class QPushButton;

// What both aging filter cards are given; they keep no state of their own.
struct AgingFilterInputs {
    std::optional<QString> asOfDate;
    std::function<void()> onShow;
    std::function<void(const QString&)> onDateSelected;
    bool isPrinting = false;
    std::function<void()> onPrint;  // empty: no print control
};

// The as-of date box ("As of Date": the date, or "Today (…)" in grey).
ReportDateBox* agingDateBox(const AgingFilterInputs& in);

// The local aging screens' filter: date, Show and Print in one row.
ReportFilterCard* makeAgingDateFilterWidget(const AgingFilterInputs& in);

// The branch drop-down of the online aging filter: "All Branches", then each
// branch id once (its first record), names by language.
class AgingBranchDropdown : public QComboBox {
    Q_OBJECT
public:
    AgingBranchDropdown(const QString& selectedBranch, const QList<BranchesModel>& branches,
                        std::function<void(const QString&)> onBranchSelected, QWidget* parent = nullptr);
};

struct AgingOnlineFilterInputs {
    AgingFilterInputs common;
    bool showBranchFilter = false;
    QString selectedBranch = QStringLiteral("all");
    QList<BranchesModel> branches;
    std::function<void(const QString&)> onBranchSelected;
};

// The online aging screens' filter: branch (administrators), date, Show and
// Print; one row from 600 pixels, stacked below.
ReportFilterCard* makeAgingOnlineFilterCard(const AgingOnlineFilterInputs& in);

// The print control for a card: none without onPrint.
ReportPrintControl* agingPrintControl(const AgingFilterInputs& in);
