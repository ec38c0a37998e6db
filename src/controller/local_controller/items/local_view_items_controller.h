#pragma once

#include "core/class/controller.h"
#include "core/class/status_request.h"
#include "data/data_source/local/items/local_items_data.h"
#include "data/model/items_model.h"
#include "helper/barcode/barcode_label.h"

#include <QList>
#include <QString>
#include <QVector>

#include <functional>

#include <optional>

class BarcodeLabelPrinter;

// The local items list: every item as loaded and which of them the table
// shows. Search and the category filter work on the loaded records in
// memory (the names and the number, letter case ignored), so a keystroke
// over a shop's whole catalogue costs one pass over prepared texts.
class LocalViewItemsControllerImp : public Controller {
    Q_OBJECT
public:
    static inline const QString kRoute = QStringLiteral("/localItemsView");
    static inline const QString kEditRoute = QStringLiteral("/localItemsEdit");

    explicit LocalViewItemsControllerImp(QObject* parent = nullptr);
    ~LocalViewItemsControllerImp() override;

    void onInit() override { getData(); }

    StatusRequest statusRequest() const { return m_status; }
    const QList<ItemsModel>& items() const { return m_items; }
    // Positions in items() of the rows shown, in order.
    const QList<int>& filteredPositions() const { return m_shown; }
    bool isShown(int position) const { return position >= 0 && position < m_mask.size() && m_mask[position]; }
    QList<ItemsModel> filteredItems() const;
    const std::optional<QString>& selectedCategoryId() const { return m_categoryId; }

    // Every item again; the table shows them all, whatever was chosen or typed.
    void getData();
    void search(const QString& text);
    // "all" (or empty) for every category; then the table shows that
    // category without the search text, until the next keystroke.
    void chooseCategory(const QString& value);
    void filter();
    // The drop-down's entries: ("all", "97"'s text), then each category id
    // found in the items, in the order of first occurrence, with its name.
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

    static LocalViewItemsControllerImp* findOrCreate();

Q_SIGNALS:
    void barcodeCopiesRequested(const BarcodeLabel& label, int startCount);
    // The shown rows changed, the loaded list did not.
    void filterChanged();

private:
    void showAll();
    void setShown(const std::function<bool(int)>& keep);
    bool matchesCategory(int position) const;

    LocalItemsData m_data;
    StatusRequest m_status = StatusRequest::none;
    QList<ItemsModel> m_items;
    // Lower-cased "name ar", "name en" and id of each item, made once a load.
    QStringList m_keyAr;
    QStringList m_keyEn;
    QStringList m_keyId;
    QStringList m_category;
    QList<int> m_shown;
    QVector<bool> m_mask;
    std::optional<QString> m_categoryId;
    BarcodeLabelPrinter* m_labels;
};

using LocalViewItemsController = LocalViewItemsControllerImp;
