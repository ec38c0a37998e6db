#pragma once

#include "core/excel/items_excel_rows.h"

#include <QList>
#include <QString>

#include <functional>

// Where an items import writes: the local database or the company server.
// The import run calls begin(), then addItem() once per item in file order,
// one at a time, then finish() (or abandon() when it stops early).
class ItemsImportSink {
public:
    struct Result {
        bool added = false;
        QString error;   // why the item was not added
        QString column = {};  // the key of the value refused, when one value was the reason
    };
    using Written = std::function<void(const Result&)>;

    virtual ~ItemsImportSink() = default;
    // Throws ItemsImportError when the import cannot start.
    virtual void begin() = 0;
    // May answer before it returns or later; answers exactly once. A target
    // that knows its items refuses a barcode another item already carries:
    // a barcode names one item.
    virtual void addItem(const ItemsExcelItemRow& item, const QList<const ItemsExcelUnitRow*>& units, Written done) = 0;
    // Keeps what was added; throws ItemsImportError when it cannot.
    virtual void finish() = 0;
    // Undoes what can be undone; never throws.
    virtual void abandon() = 0;
    // Whether the target keeps the units sheet's quantities; one that does
    // not has each quantity the sheet gives noted as not imported.
    virtual bool keepsQuantities() const { return true; }
    // The image reference the target keeps for an item; empty with a reason
    // when it is dropped.
    virtual QString keptImage(const QString& image, QString* reason) const {
        (void)reason;
        return image;
    }
};

struct ItemsImportError {
    QString message;
};
