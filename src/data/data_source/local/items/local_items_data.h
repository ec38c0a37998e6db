#pragma once

#include "core/table/sql_paged_rows.h"
#include "data/model/items_model.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

// The local system's items with their category, units and add-ons, on the
// one database handle. It keeps no state, checks nothing and shows nothing:
// a database error (a refused row, a locked file, an id that is no number)
// reaches the caller as SqlRunner::Error.
//
// Each write is one unit of work: a refused unit or add-on leaves the item as
// it was (no item row after a failed add, the former units after a failed
// edit). Called inside a caller's UnitOfWork, it joins that one.
class LocalItemsData {
public:
    // Every item in stored order, as maps with the keys ItemsModel reads:
    // "items_*", the joined category's "categories_*" (null when the
    // category row is missing), and "units" and "addons" holding every column
    // of the item's rows in stored order. Three queries whatever the count.
    QVariantList getData() const;
    // The same list as records.
    QList<ItemsModel> getItems() const;

    // The items list's rows as SqlPagedRows reads them (with
    // LocalItemsRecords::readRow), in stored order: those whose Arabic name,
    // English name or number holds `search` (letter case aside; categories
    // are not searched), of the category `categoryId` when given. The point
    // of sale searches the barcode in place of the number.
    enum class Searched { NamesAndNumber, NamesAndBarcode };
    SqlRowsQuery listRows(const QString& search, const std::optional<QString>& categoryId,
                          Searched searched = Searched::NamesAndNumber) const;
    // The first item, in stored order, whose trimmed barcode is exactly
    // `code` (already trimmed, not empty), as listRows' rows read it; one
    // read through the trimmed barcode's index.
    std::optional<ItemsModel> itemWithBarcode(const QString& code) const;
    // Each category that has items, in the order its first item comes.
    struct ListedCategory {
        QString id;
        QString nameAr;
        QString nameEn;
    };
    QList<ListedCategory> listedCategories() const;

    // item: the columns of `items` ("name_ar", "name_en", "description_ar",
    // "description_en", "image", "categories_id", "barcode"); units:
    // "unit_name_ar", "unit_name_en", "unit_price"; add-ons: "addons_name_ar",
    // "addons_name_en", "addons_price". Other keys are ignored; no quantity is
    // written (new rows start at the column default 0). Returns the new id.
    qint64 addData(const QVariantMap& item, const QVariantList& units, const QVariantList& addons) const;

    // Rewrites the item whose id is item["id"] with its units and add-ons.
    // The quantities that documents keep on the unit and add-on rows survive:
    // a new row whose Arabic name (else English name) matches a former row
    // takes that row's quantity; a new name starts at 0. Returns the id, also
    // when no item has it (then nothing but a reference error can follow).
    qint64 editData(const QVariantMap& item, const QVariantList& units, const QVariantList& addons) const;

    // Deletes the item; its units and add-ons go with it (stock rows and
    // document lines keep their item id). The database refuses an item that a
    // purchase-order line names. Returns the number of deleted item rows.
    int deleteData(const QString& id) const;

    // The item's joined row with "units" (resp. "addons") in stored order;
    // nothing when no item has the id.
    std::optional<QVariantMap> getUnitsForItem(const QVariant& id) const;
    std::optional<QVariantMap> getAddonsForItem(const QVariant& id) const;
    // A cart dialog's two lists at once, each read by one prepared statement
    // without the item's own row: its units and its add-ons in stored order
    // (both empty for an item that has none, or one that is gone).
    struct UnitsAndAddons {
        QVariantList units;
        QVariantList addons;
    };
    UnitsAndAddons getUnitsAndAddonsForItem(const QVariant& id) const;

private:
    std::optional<QVariantMap> itemWithRows(const QVariant& id, bool units) const;
};
