#pragma once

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

// A browser of the local catalogue over any item browser (Base derives from
// PosItemBrowser): "All" and a category read their count and first page at
// once; a typed search reads its count and first page on a worker, and only
// the newest search's answer is shown; a scan is one indexed read, whatever
// search is pending.
template <class Base>
class LocalItemPages : public Base {
public:
    explicit LocalItemPages(QObject* parent = nullptr) : Base(parent) {}

    // "All": no category, every item, the search text applied. A failing
    // read keeps the items shown before.
    void showAllItems() override {
        this->m_categoryIndex.reset();
        this->m_categoryId.reset();
        if (!this->searchQuery().isEmpty()) {
            // The typed text applies to every item: searched as typing is.
            this->searchNow();
            Q_EMIT this->changed();
            return;
        }
        this->dropSearch();
        this->setStatus(StatusRequest::loading);
        Q_EMIT this->changed();
        showEveryItem();
    }
    // The category's items; an id that is no number fails without a read.
    void getItems(const QString& categoryId) override {
        this->dropSearch();
        this->m_shownSearch.clear();
        this->m_rows.clear();
        this->setStatus(StatusRequest::loading);
        Q_EMIT this->changed();
        bool ok = false;
        categoryId.toLongLong(&ok);
        if (!ok) {
            this->setStatus(StatusRequest::serverFailure);
        } else if (std::optional<LocalItemRows::Rows> rows = LocalItemRows::read(categoryId)) {
            this->m_rows = std::move(*rows);
            this->setStatus(StatusRequest::success);
        } else {
            this->setStatus(StatusRequest::failure);
        }
        Q_EMIT this->changed();
    }
    std::optional<ItemsModel> itemWithBarcode(const QString& code) override { return LocalItemRows::withBarcode(code); }

protected:
    void runSearch(const QString& text, quint64 token) override {
        if (text.isEmpty()) {
            showEveryItem();
            return;
        }
        LocalItemRows::search(this, text, this->searchGate(), [this, token, text](std::optional<LocalItemRows::Rows> found) {
            if (!this->isNewestSearch(token)) return;
            if (found) {
                this->m_rows = std::move(*found);
                this->m_shownSearch = text;
                this->setStatus(StatusRequest::success);
            } else {
                // The items shown before stay.
                this->setStatus(StatusRequest::failure);
            }
            Q_EMIT this->changed();
        });
    }

private:
    // Every item shown now (a count and the first page, no pass over the
    // names), with the status of the read.
    void showEveryItem() {
        if (std::optional<LocalItemRows::Rows> rows = LocalItemRows::read(std::nullopt)) {
            this->m_rows = std::move(*rows);
            this->m_shownSearch.clear();
            this->setStatus(StatusRequest::success);
        } else {
            // The read failed: the items shown before stay.
            this->setStatus(StatusRequest::failure);
        }
        Q_EMIT this->changed();
    }
};
