#include "screen/online_screen/online_categories/online_categories_view.h"

#include "controller/online_controller/online_categories_controller/online_categories_view_controller.h"
#include "core/class/dialog_presenter.h"
#include "core/localization/my_translation.h"
#include "core/services/service_registry.h"
#include "widget/general/custom_online_main_layout.h"
#include "widget/general/custom_table_view_screen.h"
#include "widget/general/handling_data_view.h"
#include "widget/category_printer/category_printer_cell.h"
#include "widget/category_printer/category_printer_sitting.h"

#include <QVBoxLayout>

OnlineCategoriesView::OnlineCategoriesView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("OnlineCategoriesView"));
    m_controller = Services::find<OnlineCategoriesViewControllerImp>();
    QPointer<OnlineCategoriesViewControllerImp> c = m_controller;
    m_list = new CustomTableViewScreen({.onSearch = [c](const QString& q) { if (c) c->search(q); },
                                        .onAdd = [c] { if (c) c->goToAddCategories(); },
                                        .addButtonText = txt("38"),
                                        .showSearch = true,
                                        .showAddButton = true,
                                        .columns = {txt("45"), txt("40"), txt("42"), txt("1513"), txt("32"), txt("34")}});
    m_view = new HandlingDataView(m_list);
    m_view->setRetry([c] {
        if (c) c->getData();
    });
    auto* frame = new CustomOnlineMainLayout(m_view, {.showBackButton = true, .title = QStringLiteral("44")});
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(frame);
    if (c) connect(c, &Controller::changed, this, &OnlineCategoriesView::refresh);
    refresh();
}

void OnlineCategoriesView::refresh() {
    if (!m_controller) return;
    OnlineCategoriesViewControllerImp* c = m_controller;
    m_view->setStatusRequest(c->statusRequest());
    QPointer<OnlineCategoriesViewControllerImp> guard(c);
    const TableAction edit{.id = QStringLiteral("edit"), .icon = AppIcon::Edit, .toolTip = txt("32"),
                           .look = TableAction::Look::Icon,
                           .onTriggered = [guard](const QVariant& key) {
                               if (!guard) return;
                               for (const CategoriesModel& m : guard->filteredCategories())
                                   if (m.id.value_or(QString()) == key.toString()) {
                                       guard->goToEditCategories(m);
                                       return;
                                   }
                           }};
    const TableAction remove{.id = QStringLiteral("delete"), .icon = AppIcon::Delete, .toolTip = txt("34"),
                             .look = TableAction::Look::Icon, .color = QColor(0xC0, 0x39, 0x2B),
                             .onTriggered = [guard](const QVariant& key) {
                                 const QString id = key.toString();
                                 DialogPresenter::confirm(txt("14"), txt("15"), txt("16"), txt("17"),
                                                          [guard, id](bool yes) {
                                                              if (yes && guard) guard->deleteCategories(id);
                                                          },
                                                          QStringLiteral("deleteCategory"));
                             }};
    QPointer<OnlineCategoriesView> self(this);
    const auto printer = [self, guard](const QVariant& key) {
        if (!self || !guard) return;
        for (const CategoriesModel& m : guard->filteredCategories())
            if (m.id.value_or(QString()) == key.toString()) {
                OnlineCategoryPrinterSitting::showFor(m, [guard](const CategoriesModel& saved) {
                    if (guard) guard->savePrinterSettings(saved);
                }, self);
                return;
            }
    };
    QList<TableRow> rows;
    rows.reserve(c->filteredCategories().size());
    for (const CategoriesModel& m : c->filteredCategories()) {
        const QString id = m.id.value_or(QString());
        rows.append(TableRow{id, {id, m.nameAr.value_or(QString()), m.nameEn.value_or(QString()),
                                  CategoryPrinterCell::make(m, printer), edit, remove}});
    }
    m_list->setRows(std::move(rows));
}
