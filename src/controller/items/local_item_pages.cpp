/*
 * Reads the local catalogue's items and categories and turns each outcome into rows, a status and
 * a changed() for the page. read() runs on the calling thread and search() through a worker; both
 * log an error and hand back no rows. The LocalItemPages methods then show every item, one
 * category or a typed search, and drop or ignore an older search so its late answer does not
 * replace newer rows.
 */
#include "controller/items/local_item_pages.h"

#include "controller/sales/pos_item_browser.h"

#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite_service.h"
#include "data/data_source/local/categories/local_categories_data.h"
#include "data/data_source/local/items/local_items_data.h"
#include "data/data_source/local/items/local_items_records.h"
#include "data/data_source/local/items/local_items_store.h"

#include <QVariant>

#include <exception>
#include <memory>

namespace {

void fail(const QString& why) { SqlRunner::console(QStringLiteral("❌ items shown: ") + why); }

}  // namespace

namespace LocalItemRows {

std::optional<Rows> read(const std::optional<QString>& categoryId) {
    try {
        Rows rows;
        rows.setQuery(SqliteService::db(),
                      LocalItemsData().listRows(QString(), categoryId, LocalItemsData::Searched::NamesAndBarcode),
                      &LocalItemsRecords::readRow, &LocalItemsRecords::keyOf);
        // Called for its effect, the count itself being unused: a query that fails is then caught
        // here through lastError(), before the rows are handed out.
        rows.size();
        if (rows.lastError().isEmpty()) return rows;
        fail(rows.lastError());
    } catch (const std::exception& e) {
        fail(QString::fromUtf8(e.what()));
    }
    return std::nullopt;
}

void search(QObject* receiver, const QString& text, const PausedSearch::Gate& gate,
            std::function<void(std::optional<Rows> found)> done) {
    SqlRowsQuery query;
    try {
        query = LocalItemsData().listRows(text, std::nullopt, LocalItemsData::Searched::NamesAndBarcode);
    } catch (const std::exception& e) {
        fail(QString::fromUtf8(e.what()));
    }
    // The search passes over every name and barcode: its count and first
    // page are read on a worker, the rows past them a page at a time as the
    // grid scrolls to them.
    LocalItemsStore::readOnWorker(receiver, query, text, gate, [done = std::move(done)](StoreAnswer<Rows> found) {
        if (!found.ok()) {
            fail(found.message);
            return done(std::nullopt);
        }
        done(std::move(found.value));
    });
}

std::optional<ItemsModel> withBarcode(const QString& code) {
    const QString wanted = code.trimmed();
    // A run of blanks would otherwise pick the first item without a barcode.
    if (wanted.isEmpty()) return std::nullopt;
    try {
        // No item and a failed read both come back as nullopt; only the console line tells them
        // apart.
        return LocalItemsData().itemWithBarcode(wanted);
    } catch (const std::exception& e) {
        fail(QString::fromUtf8(e.what()));
        return std::nullopt;
    }
}

}  // namespace LocalItemRows

void LocalItemPages::readCategories(Categories done) {
    QList<QVariantMap> rows;
    try {
        for (const QVariant& row : LocalCategoriesData().getData()) rows.append(row.toMap());
    } catch (const std::exception& e) {
        fail(QString::fromUtf8(e.what()));
        return done(StatusRequest::serverFailure, {});
    }
    // Outside the try, so an exception from done itself is not reported as a failed read.
    done(StatusRequest::success, std::move(rows));
}

void LocalItemPages::showAll() {
    if (!typed().isEmpty()) {
        // The typed text applies to every item: searched as typing is.
        searchNow();
        changed();
        return;
    }
    dropSearch();
    setStatus(StatusRequest::loading);
    // Signalled before the read, which runs on this thread.
    changed();
    showEveryItem();
}

void LocalItemPages::showCategory(const QString& categoryId) {
    dropSearch();
    setShownSearch(QString());
    // Emptied before the read, so a failed one leaves no rows, unlike showEveryItem(), which keeps
    // the old ones.
    rows().clear();
    setStatus(StatusRequest::loading);
    changed();
    // The id must be a whole number: "12" is read, while "all" or an empty id gives serverFailure
    // without a query.
    bool ok = false;
    categoryId.toLongLong(&ok);
    if (!ok) {
        setStatus(StatusRequest::serverFailure);
    } else if (std::optional<LocalItemRows::Rows> read = LocalItemRows::read(categoryId)) {
        rows() = std::move(*read);
        setStatus(StatusRequest::success);
    } else {
        setStatus(StatusRequest::failure);
    }
    changed();
}

void LocalItemPages::search(const QString& text, quint64 token) {
    if (text.isEmpty()) return showEveryItem();
    LocalItemRows::search(host(), text, searchGate(), [this, token, text](std::optional<LocalItemRows::Rows> found) {
        // A newer search has begun or this one was dropped; the rows and status are no longer its
        // to set.
        if (!isNewestSearch(token)) return;
        if (found) {
            rows() = std::move(*found);
            setShownSearch(text);
            setStatus(StatusRequest::success);
        } else {
            // The items shown before stay.
            setStatus(StatusRequest::failure);
        }
        changed();
    });
}

void LocalItemPages::showEveryItem() {
    if (std::optional<LocalItemRows::Rows> read = LocalItemRows::read(std::nullopt)) {
        rows() = std::move(*read);
        // Set only once the rows are in place, so after a failure the search text still belongs to
        // the rows shown.
        setShownSearch(QString());
        setStatus(StatusRequest::success);
    } else {
        // The read failed: the items shown before stay.
        setStatus(StatusRequest::failure);
    }
    changed();
}
