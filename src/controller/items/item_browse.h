#pragma once

#include "controller/sales/paused_search.h"
#include "core/class/status_request.h"
#include "core/table/sql_paged_rows.h"
#include "data/model/items_model.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

class PosItemBrowser;

// Where an item browser's rows come from, and how a choice fills the grid:
// the local catalogue read a page at a time (LocalItemPages), or the
// server's whole answer held in memory (OnlineHeldBrowse). The browser
// (PosItemBrowser) owns one and hands it every choice; the reader writes
// the shown rows, the status and the search shown through the helpers
// below, so the browser itself never asks which system it runs on.
class ItemBrowse {
public:
    using Categories = std::function<void(StatusRequest status, QList<QVariantMap> rows)>;

    virtual ~ItemBrowse() = default;

    // The browser this reader fills (set once, by the browser's constructor).
    virtual void attach(PosItemBrowser* host) { m_host = host; }
    // `ready` runs once the reads may start (online: the user's branch scope
    // known first).
    virtual void start(std::function<void()> ready) { ready(); }
    // The category rows with the state to show.
    virtual void readCategories(Categories done) = 0;
    // "All" (the category already cleared by the browser).
    virtual void showAll() = 0;
    // One category's items.
    virtual void showCategory(const QString& categoryId) = 0;
    // The typed text searched (off the interface thread); the answer is
    // shown only while `token` is the newest search.
    virtual void search(const QString& text, quint64 token) = 0;
    virtual std::optional<ItemsModel> withBarcode(const QString& code) = 0;
    // Every item of the last whole answer held in memory; none where the
    // items are read a page at a time.
    virtual const QList<ItemsModel>& held() const;
    // The company server's items (its routes and colours follow).
    virtual bool online() const { return false; }

protected:
    PosItemBrowser* host() const { return m_host; }
    SqlPagedRows<ItemsModel>& rows() const;
    void setShownSearch(const QString& text) const;
    void setStatus(StatusRequest status) const;
    void changed() const;
    void dropSearch() const;
    void searchNow() const;
    bool isNewestSearch(quint64 token) const;
    const PausedSearch::Gate& searchGate() const;
    const QString& typed() const;

private:
    PosItemBrowser* m_host = nullptr;
};
