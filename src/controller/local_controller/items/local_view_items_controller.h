#pragma once

#include "core/class/newest_load.h"
#include "core/class/controller.h"
#include "core/class/status_request.h"
#include "core/table/sql_paged_rows.h"
#include "data/data_source/local/items/local_items_data.h"
#include "data/model/items_model.h"
#include "documents/barcode/barcode_label.h"

#include <QList>
#include <QString>
#include <QVector>

#include <QTimer>

#include <functional>
#include <optional>

class BarcodeLabelPrinter;

// The local items list over a shop's whole catalogue: a count and the rows
// on screen, read as the table asks for them, with the search (the names and
// the number, letter case ignored) and the category filter run in SQL; an
// item's units and add-ons are read when a row's dialog or edit asks.
class LocalViewItemsControllerImp : public Controller {
    Q_OBJECT
public:
    static inline const QString kRoute = QStringLiteral("/localItemsView");
    static inline const QString kEditRoute = QStringLiteral("/localItemsEdit");

    explicit LocalViewItemsControllerImp(QObject* parent = nullptr);
    ~LocalViewItemsControllerImp() override;

    void onInit() override { getData(); }
    void onRevisit() override { getData(); }

    StatusRequest statusRequest() const { return m_status; }
    // How many items the catalogue holds (the last load's count).
    qsizetype itemCount() const { return m_itemCount; }
    // The rows the table shows, in order: the item's own row and category,
    // without its units and add-ons.
    qsizetype shownCount() const { return m_rows.size(); }
    const ItemsModel& shownRow(qsizetype row) const { return m_rows.at(row); }
    // The shown row's whole record, units and add-ons read; nothing past the rows.
    const ItemsModel* itemAt(int row) const;
    // Every shown row, read (without units and add-ons).
    QList<ItemsModel> filteredItems() const { return m_rows.all(); }
    const std::optional<QString>& selectedCategoryId() const { return m_categoryId; }
    // The text the shown rows were searched with; empty once a load or a
    // category shows them without it. A page built again (another language)
    // puts it back in its search field.
    const QString& shownSearch() const { return m_shownSearch; }

    // Every item again; the table shows them all, whatever was chosen or typed.
    void getData();
    // Searches once typing pauses (kSearchPauseMs after the last key), on a
    // worker: the window answers while a catalogue is searched, and only the
    // newest search's rows are shown.
    void search(const QString& text);
    static constexpr int kSearchPauseMs = 250;
    // Runs on the worker before a search reads, with its text (a test holds
    // a search there); the pause after the last key (a benchmark times the
    // search alone).
    using SearchGate = std::function<void(const QString& text)>;
    void setSearchGateForTesting(SearchGate gate) { m_searchGate = std::move(gate); }
    void setSearchPauseForTesting(int ms) { m_searchPause.setInterval(ms); }
    // "all" (or empty) for every category; then the table shows that
    // category without the search text, until the next keystroke.
    void chooseCategory(const QString& value);
    void filter();
    // The drop-down's entries: ("all", "97"'s text), then each category
    // that has items, in the order its first item comes, with its name.
    QList<std::pair<QString, QString>> categoryEntries() const;

    void goToAddItem();
    void goToEditItem(const ItemsModel& item);
    // Asks "Are you sure?" and deletes on Yes.
    void confirmDelete(const QString& id);
    // Deletes under "can_delete_items"; true when the item is gone.
    bool deleteItem(const QString& id);

    // Opens the copies dialog of the labels (the page answers the request).
    void printBarcodeWithOptions(const QString& barcode, const QString& nameAr, const QString& nameEn, const QString& id);
    // The dialog's "Print": the labels in that many copies.
    void printLabels(const BarcodeLabel& label, int copies);
    BarcodeLabelPrinter& labelPrinter() { return *m_labels; }

Q_SIGNALS:
    void barcodeCopiesRequested(const BarcodeLabel& label, int startCount);
    // The shown rows changed, the loaded list did not.
    void filterChanged();

private:
    // Shows the items that hold `text` (all when empty) of the chosen category
    // (every one when `byCategory` is false), read here; a search still
    // running is dropped.
    void show(const QString& text, bool byCategory);
    // The typed search of the chosen category, its count and first page read
    // on a worker over its own read-only connection.
    void runSearch(const QString& text);

    LocalItemsData m_data;
    StatusRequest m_status = StatusRequest::none;
    qsizetype m_itemCount = 0;
    mutable SqlPagedRows<ItemsModel> m_rows;
    // The record itemAt() last handed out, with its units and add-ons.
    mutable std::optional<ItemsModel> m_opened;
    std::optional<QString> m_categoryId;
    QString m_shownSearch;
    // Typing runs the search once it pauses: a catalogue's search reads
    // every name, and a query per key held the window through a typed word.
    QTimer m_searchPause;
    QString m_pendingSearch;
    // Searches overlap when one takes longer than a pause: an older one's
    // rows never replace a newer one's, nor a load or a category shown since.
    NewestLoad m_searchLoad;
    SearchGate m_searchGate;
    BarcodeLabelPrinter* m_labels;
};

using LocalViewItemsController = LocalViewItemsControllerImp;
