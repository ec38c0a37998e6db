#pragma once

#include "core/localization/my_translation.h"
#include "data/model/categories_model.h"
#include "widget/category_printer/category_printer_cell.h"
#include "widget/category_printer/category_printer_sitting.h"
#include "widget/general/custom_table_view_screen.h"
#include "widget/general/handling_data_view.h"

#include <QPointer>
#include <QVBoxLayout>
#include <QWidget>
#include "core/constant/kit_palette.h"

// The category list over its controller C, local or online alike: search,
// add, and one row per shown category with its printer cell, edit and
// delete. A subclass puts the list in its frame and says what delete does.
template <class C>
class CategoriesListPage : public QWidget {
public:
    CustomTableViewScreen* list() const { return m_list; }
    HandlingDataView* statusView() const { return m_view; }

    // Columns of the table.
    enum Column { NumberColumn, NameArColumn, NameEnColumn, PrinterColumn, EditColumn, DeleteColumn };

protected:
    CategoriesListPage(C* controller, QWidget* parent) : QWidget(parent), m_controller(controller) {
        QPointer<C> c = m_controller;
        m_list = new CustomTableViewScreen({.onSearch = [c](const QString& q) { if (c) c->search(q); },
                                            .onAdd = [c] { if (c) c->goToAddCategories(); },
                                            .addButtonText = txt("38"),
                                            .showSearch = true,
                                            .showAddButton = true,
                                            .columns = {txt("45"), txt("40"), txt("42"), txt("1513"), txt("32"), txt("34")}});
        m_view = new HandlingDataView(m_list);
    }

    // Puts the frame on the page and draws it from the controller from now on.
    void place(QWidget* frame) {
        auto* root = new QVBoxLayout(this);
        root->setContentsMargins(0, 0, 0, 0);
        root->addWidget(frame);
        if (m_controller) QObject::connect(m_controller, &Controller::changed, this, [this] { refresh(); });
        refresh();
    }

    // The delete button of the category with that id.
    virtual void remove(const QString& id) = 0;

    QPointer<C> m_controller;

private:
    // The shown category with that id, or nothing.
    static const CategoriesModel* shown(const QPointer<C>& c, const QVariant& key) {
        if (!c) return nullptr;
        for (const CategoriesModel& m : c->filteredCategories())
            if (m.id.value_or(QString()) == key.toString()) return &m;
        return nullptr;
    }

    void refresh() {
        if (!m_controller) return;
        C* c = m_controller;
        m_view->setStatusRequest(c->statusRequest());
        QPointer<C> guard(c);
        QPointer<CategoriesListPage> self(this);
        const TableAction edit{.id = QStringLiteral("edit"), .icon = AppIcon::Edit, .toolTip = txt("32"),
                               .look = TableAction::Look::Icon,
                               .onTriggered = [guard](const QVariant& key) {
                                   if (const CategoriesModel* m = shown(guard, key)) guard->goToEditCategories(*m);
                               }};
        const TableAction remove{.id = QStringLiteral("delete"), .icon = AppIcon::Delete, .toolTip = txt("34"),
                                 .look = TableAction::Look::Icon, .color = KitPalette::red,
                                 .onTriggered = [self](const QVariant& key) {
                                     if (self) self->remove(key.toString());
                                 }};
        const auto printer = [self, guard](const QVariant& key) {
            if (!self) return;
            if (const CategoriesModel* m = shown(guard, key))
                CategoryPrinterSitting::showFor(*m, [guard](const CategoriesModel& saved) {
                    if (guard) guard->savePrinterSettings(saved);
                }, self);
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

    CustomTableViewScreen* m_list = nullptr;
    HandlingDataView* m_view = nullptr;
};
