#pragma once

#include "controller/items/item_browse.h"
#include "controller/sales/paused_search.h"
#include "core/class/status_request.h"
#include "core/table/sql_paged_rows.h"
#include "data/model/items_model.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

// The reads behind a local item browser (till, quotation, purchase entry):
// every item or one category's as a count and the page on screen, a typed
// search's count and first page read on a worker over its own read-only
// connection (names and barcode, LocalItemsData::listRows), and a scanned
// code as one read of the trimmed barcode's index.
namespace LocalItemRows {

using Rows = SqlPagedRows<ItemsModel>;

// Every item (no category) or the category's, counted and read here; none
// when the read fails (the reason goes to the console).
std::optional<Rows> read(const std::optional<QString>& categoryId);
// The items whose names or barcode hold `text`, their count and first page
// read on a worker (after `gate`); `done` gets them on receiver's thread
// (none when the read failed), the rows past the first page read as they
// are asked for.
void search(QObject* receiver, const QString& text, const PausedSearch::Gate& gate,
            std::function<void(std::optional<Rows> found)> done);
// The first item whose trimmed barcode is exactly the trimmed code; none for
// a blank code, none found or a failed read.
std::optional<ItemsModel> withBarcode(const QString& code);

}  // namespace LocalItemRows

// The reader of the local catalogue behind any item browser (till,
// quotation, purchase entry): "All" and a category read their count and
// first page at once; a typed search reads its count and first page on a
// worker, and only the newest search's answer is shown; a scan is one
// indexed read, whatever search is pending.
class LocalItemPages : public ItemBrowse {
public:
    void readCategories(Categories done) override;
    // "All": every item, the search text applied. A failing read keeps the
    // items shown before.
    void showAll() override;
    // The category's items; an id that is no number fails without a read.
    void showCategory(const QString& categoryId) override;
    void search(const QString& text, quint64 token) override;
    std::optional<ItemsModel> withBarcode(const QString& code) override { return LocalItemRows::withBarcode(code); }

private:
    // Every item shown now (a count and the first page, no pass over the
    // names), with the status of the read.
    void showEveryItem();
};
