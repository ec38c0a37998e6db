#pragma once

#include "core/class/status_request.h"
#include "core/localization/my_translation.h"
#include "core/table/counted_rows_table_model.h"
#include "widget/general/custom_data_table.h"
#include "widget/general/handling_data_view.h"
#include "widget/items/items_list_parts.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>
#include <utility>

// The items list page over its list controller C, local or online alike:
// the toolbar's search and add, the category drop-down, the table of rows
// keyed by position and filtered by the controller's shown positions, and
// the rows' units, add-ons and picture dialogs. A subclass adds its own
// controls to the two cards, puts the list in its frame and says what edit,
// delete and the picture do.
template <class C>
class ItemsListPage : public QWidget {
public:
    CustomDataTable* table() const { return m_table; }
    QLineEdit* searchField() const { return m_search; }
    QComboBox* categoryFilter() const { return m_filter; }
    QPushButton* addButton() const { return m_add; }
    HandlingDataView* statusView() const { return m_view; }

protected:
    struct Hooks {
        void (C::*add)();
        void (C::*chooseCategory)(const QString&);
        // Whether an item without add-ons is warned about rather than noted.
        bool emptyAddonsWarns;
    };

    ItemsListPage(C* controller, Hooks hooks, QWidget* parent)
        : QWidget(parent), m_controller(controller), m_hooks(hooks) {}

    // The toolbar card (search, then add); row takes the page's own buttons.
    QFrame* buildToolbar(const QString& cardName, QHBoxLayout*& row) {
        QFrame* card = ItemsListParts::card(cardName);
        row = new QHBoxLayout(card);
        row->setContentsMargins(12, 10, 12, 10);
        m_search = ItemsListParts::searchField();
        // A page built again over a searched list (another language) shows its text.
        if (m_controller) m_search->setText(m_controller->shownSearch());
        row->addWidget(m_search, 5);
        m_add = ItemsListParts::addButton();
        row->addWidget(m_add, 2);
        QPointer<C> c = m_controller;
        QObject::connect(m_search, &QLineEdit::textChanged, this, [c](const QString& text) {
            if (c) c->search(text);
        });
        QObject::connect(m_add, &QPushButton::clicked, this, [c, add = m_hooks.add] {
            if (c) (c.data()->*add)();
        });
        return card;
    }

    // The filter card with the category drop-down; row takes the page's own filters.
    QFrame* buildFilterCard(const QString& cardName, QHBoxLayout*& row) {
        QFrame* card = ItemsListParts::card(cardName);
        row = new QHBoxLayout(card);
        row->setContentsMargins(12, 8, 12, 8);
        m_filter = ItemsListParts::addCategoryFilter(row);
        QPointer<C> c = m_controller;
        QObject::connect(m_filter, &QComboBox::activated, this, [this, c, choose = m_hooks.chooseCategory](int index) {
            const QString value = m_filter->itemData(index).toString();
            // The drop-down keeps no value: it shows its hint again.
            const QSignalBlocker block(m_filter);
            m_filter->setCurrentIndex(-1);
            if (c) (c.data()->*choose)(value);
        });
        return card;
    }

    // The table under the two cards, in the status view the frame shows.
    HandlingDataView* buildList(QWidget* toolbar, QWidget* filters) {
        m_table = new CustomDataTable;
        m_table->setObjectName(QStringLiteral("itemsTable"));
        m_view = new HandlingDataView(ItemsListParts::listContent(toolbar, filters, m_table));
        return m_view;
    }

    void setFrame(QWidget* frame) {
        auto* root = new QVBoxLayout(this);
        root->setContentsMargins(0, 0, 0, 0);
        root->addWidget(frame);
    }

    // The category choices as (value, text), the drop-down left on its hint.
    void fillCategories(const QList<std::pair<QString, QString>>& entries) {
        const QSignalBlocker block(m_filter);
        m_filter->clear();
        for (const auto& [value, text] : entries) m_filter->addItem(text, value);
        m_filter->setCurrentIndex(-1);
    }

    // Every loaded item as a row; edit and remove get the row's position.
    void fillRows(const ItemsListParts::Columns& columns, std::function<void(int)> edit,
                  std::function<void(int)> remove) {
        C* c = m_controller;
        m_table->setColumns(columns.headers());
        m_table->setRows(ItemsListParts::rows(c->items(), columns, rowActions(std::move(edit), std::move(remove))));
    }

    // What a row's buttons do, given the row's key.
    ItemsListParts::RowActions rowActions(std::function<void(int)> edit, std::function<void(int)> remove) {
        QPointer<ItemsListPage> self(this);
        return {.showImage = [self](int p) { if (const ItemsModel* m = self ? self->at(p) : nullptr) self->showImage(*m); },
                .showUnits = [self](int p) {
                    if (const ItemsModel* m = self ? self->at(p) : nullptr) ItemsListParts::showUnits(*m, self);
                },
                .showAddons = [self](int p) {
                    if (const ItemsModel* m = self ? self->at(p) : nullptr)
                        ItemsListParts::showAddons(*m, self->m_hooks.emptyAddonsWarns, self);
                },
                .edit = std::move(edit),
                .remove = std::move(remove),
                .printBarcode = ItemsListParts::printBarcodeAction(m_controller.data())};
    }

    // The controller's shown rows (shownCount, shownRow), built as the table
    // paints them: a catalogue of any size builds a screenful. Edit and
    // remove get the shown row.
    void fillCountedRows(const ItemsListParts::Columns& columns, std::function<void(int)> edit,
                         std::function<void(int)> remove) {
        m_table->setColumns(columns.headers());
        if (!m_counted) {
            m_counted = new CountedRowsTableModel(m_table);
            m_table->showModel(m_counted);
        }
        m_build = std::make_shared<const ItemsListParts::RowBuilder>(columns, rowActions(std::move(edit), std::move(remove)));
        showCountedRows();
    }

    // The controller's shown rows again, after a search or a filter.
    void showCountedRows() {
        C* c = m_controller;
        if (!c || !m_counted || !m_build) return;
        // No row: the kit's empty state, as every list shows it.
        m_table->setNoResultsText(txt(c->itemCount() == 0 ? "46" : "6002"));
        QPointer<C> guard(c);
        m_counted->setRows(int(c->shownCount()), [guard, build = m_build](int i) {
            if (!guard || i < 0 || i >= guard->shownCount()) return TableRow{i, {}};
            return build->row(guard->shownRow(i), i);
        });
    }

    // Shows the controller's shown positions; no filter while every row is.
    void applyFilter() {
        C* c = m_controller;
        if (!c) return;
        // No row: the kit's empty state, as every list shows it.
        m_table->setNoResultsText(txt(c->items().isEmpty() ? "46" : "6002"));
        if (c->filteredPositions().size() == c->items().size()) {
            m_table->rowsModel()->setFilter({});
            return;
        }
        QPointer<C> guard(c);
        m_table->rowsModel()->setFilter([guard](const TableRow& row) { return guard && guard->isShown(row.key.toInt()); });
    }

    // The loaded item at position, or nothing.
    const ItemsModel* at(int position) const { return ItemsListParts::itemAt(m_controller, position); }

    virtual void showImage(const ItemsModel& item) = 0;

    QPointer<C> m_controller;

private:
    Hooks m_hooks;
    HandlingDataView* m_view = nullptr;
    CustomDataTable* m_table = nullptr;
    QLineEdit* m_search = nullptr;
    QComboBox* m_filter = nullptr;
    QPushButton* m_add = nullptr;
    CountedRowsTableModel* m_counted = nullptr;
    std::shared_ptr<const ItemsListParts::RowBuilder> m_build;
};
