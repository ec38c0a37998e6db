/*
 * Builds the budgets page once in the constructor and refills it from the controller afterwards.
 * The constructor lays out the year bar, the table and the add button, wires them to controller
 * calls and ends with a first follow(). From then on control runs in a circle: a click calls the
 * controller, the controller signals changed, and follow() copies its years, load status and
 * budgets back into the widgets. The callbacks hold a QPointer to the controller and test it
 * before use, so a click after the controller is destroyed does nothing.
 */
#include "widget/budgets/budgets_list_page.h"

#include "controller/budgets/budgets_view_controller.h"
#include "core/localization/my_translation.h"
#include "widget/branches/branch_filter_widget.h"
#include "widget/general/app_icons.h"
#include "widget/general/custom_data_table.h"
#include "widget/general/handling_data_view.h"
#include "widget/general/kit_button.h"
#include "widget/general/padded_box.h"
#include "widget/general/system_main_layout.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include "core/constant/kit_palette.h"

BudgetsListPage::BudgetsListPage(BudgetsViewController* controller, QWidget* parent) : QWidget(parent), m_c(controller) {
    setObjectName(QStringLiteral("BudgetsListPage"));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    // Without a controller the page stays an empty layout: the member widgets remain null and
    // changed is not connected, so callers of the accessors get null pointers in that case.
    if (!controller) return;
    BudgetsViewController* c = controller;
    QPointer<BudgetsViewController> guard(c);
    const bool online = c->isOnline();

    auto* body = new QWidget;
    QVBoxLayout* col = paddedColumn(body, 12, 10);

    auto* bar = new QWidget;
    bar->setObjectName(QStringLiteral("budgetYearBar"));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    // The filter is made only if the controller has branches at construction. Otherwise m_branch
    // stays null, which is why follow() tests it before refreshing.
    if (c->hasBranches()) {
        QPointer<BudgetsViewController> og(c);
        m_branch = new BranchFilterWidget(&c->branches(),
                                          {.selectedBranchId = [og]() -> std::optional<QString> {
                                               if (!og) return std::nullopt;
                                               const auto& id = og->branches().selectedBranchId();
                                               // A missing or empty id is reported as "all", while
                                               // an id such as "7" passes through unchanged.
                                               // nullopt is kept for a controller that is gone.
                                               return id && !id->isEmpty() ? id : std::optional<QString>(QStringLiteral("all"));
                                           },
                                           .onChanged = [og](const QString& id) {
                                               if (og) og->filterByBranch(id);
                                           }});
        m_branch->setObjectName(QStringLiteral("budgetBranchFilter"));
        row->addWidget(m_branch);
        auto* sep = new QFrame;
        sep->setFrameShape(QFrame::VLine);
        sep->setStyleSheet(KitPalette::textSheet(KitPalette::mistLine));
        row->addWidget(sep);
    }
    row->addWidget(AppIcons::label(AppIcon::Calendar, KitPalette::navy, 18));
    row->addWidget(new QLabel(translateDatabase("السنة المالية:", "Fiscal Year:")));
    m_year = new QComboBox;
    m_year->setObjectName(QStringLiteral("budgetYear"));
    row->addWidget(m_year);
    row->addStretch(1);
    m_refresh = new QPushButton(AppIcons::icon(AppIcon::Refresh, KitPalette::navy, 18), translateDatabase("تحديث", "Refresh"));
    m_refresh->setObjectName(QStringLiteral("budgetRefresh"));
    m_refresh->setFlat(true);
    row->addWidget(m_refresh);
    col->addWidget(bar);
    // activated fires for a choice made by the user, not for setCurrentIndex(), so the refill in
    // follow() cannot loop back into changeYear(). The year is read from the item's data, not
    // parsed from its label.
    connect(m_year, qOverload<int>(&QComboBox::activated), this, [this, guard](int i) {
        if (guard && i >= 0) guard->changeYear(m_year->itemData(i).toInt());
    });
    connect(m_refresh, &QPushButton::clicked, this, [guard] {
        if (guard) guard->getData();
    });

    // Four headings, four weights below and four cells per row in follow() have to stay in step
    // with the Column enum. The last heading is empty because that column holds the action
    // buttons.
    m_table = new CustomDataTable({translateDatabase("الموازنة", "Budget"), translateDatabase("الفترة", "Period"),
                                   translateDatabase("الحالة", "Status"), QString()});
    m_table->setObjectName(QStringLiteral("budgetsTable"));
    m_table->setColumnWeights({2.5, 2.5, 1, 4});
    m_view = new HandlingDataView(m_table);
    col->addWidget(m_view, 1);

    auto* add = new KitButton(translateDatabase("إنشاء موازنة", "Create Budget"), AppIcon::Plus);
    add->setFill(KitPalette::navy);
    m_add = add;
    m_add->setObjectName(QStringLiteral("budgetAdd"));
    // The queued connection runs goToAddBudget() from the event loop, after the button has
    // finished handling its click. If the navigation destroys this page, the button is then not in
    // the middle of its own event.
    connect(m_add, &QPushButton::clicked, this, [guard] {
        if (guard) guard->goToAddBudget();
    }, Qt::QueuedConnection);

    const QString title = online ? translateDatabase("الموازنات التقديرية", "Budgets")
                                 : translateDatabase("الموازنات التقديرية", "Estimated Budgets");
    MainLayoutArgs args{.showBackButton = true, .title = title, .actions = m_add};
    root->addWidget(systemMainLayout(online ? AppSystem::Online : AppSystem::Local, body, args));
    connect(c, &Controller::changed, this, &BudgetsListPage::follow);
    // The first fill is done by hand, since the controller may already hold its data and send no
    // further signal.
    follow();
}

namespace {

// A status pill's ground: a pale tint of its colour, so the word reads in
// every status (the navy of "Approved" stood on a mid blue before).
QColor statusTint(const QColor& colour) {
    return KitPalette::mix(KitPalette::white, colour, 0.14);
}

}  // namespace

// Rewrites the widgets from the controller's present state instead of patching differences. It can
// run repeatedly: the year list is cleared first and the rows are collected in a new list.
void BudgetsListPage::follow() {
    if (!m_c) return;
    BudgetsViewController* c = m_c;
    {
        // Clearing and refilling the combo moves its current index several times. The blocker
        // keeps those steps from reaching listeners and ends with this scope.
        const QSignalBlocker block(m_year);
        const QList<int> years = BudgetsViewController::availableYears();
        m_year->clear();
        for (int y : years) m_year->addItem(QString::number(y), y);
        // With the years 2023, 2024 and 2025 and 2024 selected, the index is 1. A selected year
        // that is not in the list gives -1, which leaves the combo without a selection.
        m_year->setCurrentIndex(years.indexOf(c->selectedYear()));
    }
    if (m_branch) m_branch->refresh();
    m_view->setStatusRequest(c->statusRequest());

    QPointer<BudgetsViewController> guard(c);
    // Turns a row key back into a budget at click time, against the controller's list as it is
    // then. With three budgets the keys 0 to 2 resolve and 3 gives nullopt. The budget is returned
    // as a copy, so it stays valid even if the call that follows replaces the list.
    const auto budgetAt = [guard](const QVariant& key) -> std::optional<BudgetModel> {
        if (!guard) return std::nullopt;
        const int i = key.toInt();
        if (i < 0 || i >= guard->budgets().size()) return std::nullopt;
        return guard->budgets()[i];
    };
    const TableAction approve{.id = QStringLiteral("approve"), .text = translateDatabase("اعتماد", "Approve"),
                              .icon = AppIcon::CheckCircle, .look = TableAction::Look::Filled, .color = KitPalette::green,
                              .onTriggered = [guard, budgetAt](const QVariant& key) {
                                  const auto b = budgetAt(key);
                                  // Approving needs a stored id, so a budget without one is
                                  // ignored here.
                                  if (guard && b && b->id) guard->approveBudget(*b->id);
                              }};
    const TableAction analysis{.id = QStringLiteral("analysis"), .text = translateDatabase("تحليل", "Analysis"),
                               .icon = AppIcon::BarChart, .look = TableAction::Look::Outlined, .color = KitPalette::navy,
                               .onTriggered = [guard, budgetAt](const QVariant& key) {
                                   const auto b = budgetAt(key);
                                   // Analysis and edit hand over the whole budget, so unlike
                                   // approve and delete they do not depend on its id being set.
                                   if (guard && b) guard->goToBudgetAnalysis(*b);
                               }};
    const TableAction edit{.id = QStringLiteral("edit"), .text = translateDatabase("تعديل", "Edit"), .icon = AppIcon::Edit,
                           .look = TableAction::Look::Outlined,
                           .onTriggered = [guard, budgetAt](const QVariant& key) {
                               const auto b = budgetAt(key);
                               if (guard && b) guard->goToEditBudget(*b);
                           }};
    const TableAction remove{.id = QStringLiteral("delete"), .icon = AppIcon::Delete, .toolTip = translateDatabase("حذف", "Delete"),
                             .look = TableAction::Look::Icon, .color = KitPalette::red,
                             .onTriggered = [guard, budgetAt](const QVariant& key) {
                                 const auto b = budgetAt(key);
                                 if (guard && b && b->id) guard->deleteBudget(QString::number(*b->id));
                             }};
    QList<TableRow> rows;
    const QList<BudgetModel>& budgets = c->budgets();
    rows.reserve(budgets.size());
    for (int i = 0; i < budgets.size(); ++i) {
        const BudgetModel& b = budgets[i];
        // A missing date becomes empty text, so a budget with no end date reads "From ... to "
        // with nothing after it.
        const QString dates = translateDatabase("من ", "From ") + b.start_date.value_or(QString()) +
                              translateDatabase(" إلى ", " to ") + b.end_date.value_or(QString());
        const QColor colour = BudgetsViewController::statusColor(b.status);
        TableCell name(b.budget_name.value_or(QString()));
        name.bold = true;
        // The row index i is the key that budgetAt() later receives. A draft gets all four
        // actions; a budget in another state gets analysis alone.
        rows.append(TableRow{i,
                             {name, dates,
                              TableCell::badged(BudgetsViewController::getStatusName(b.status), statusTint(colour), colour),
                              BudgetsViewController::isDraft(b) ? TableCell::withActions({approve, analysis, edit, remove})
                                                                : TableCell(analysis)}});
    }
    m_table->setRows(std::move(rows));
}
