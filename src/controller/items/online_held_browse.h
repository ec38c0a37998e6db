#pragma once

#include "controller/items/item_browse.h"
#include "controller/items/online_held_items.h"
#include "controller/sales/pos_item_browser.h"
#include "core/class/crud.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <memory>
#include <utility>

// The reader of the company server's item lists behind an online item
// browser (the till's, the purchase entry's, over Data's requests): the
// categories and the items of the user's branch (an administrator's
// requests name no branch and list every branch's), one category's items on
// demand. The server answers every item at once: they are held
// (OnlineHeldItems), and a typed search passes over them on a worker once
// typing pauses. "All" reads its rows straight from the reply's bytes.
//
// Each category load empties the list when it starts; a reply that comes
// after another choice was made is dropped, so the list shown always
// belongs to the last choice. An "All" reply that comes while a category
// is shown is held for the search and the scanner, the category stays.
template <class Data>
class OnlineHeldBrowse : public ItemBrowse {
public:
    // `unreadable`: the state of an "All" reply whose bytes are no reply.
    explicit OnlineHeldBrowse(StatusRequest unreadable) : m_data(Crud::get()), m_unreadable(unreadable) {}

    void attach(PosItemBrowser* host) override {
        ItemBrowse::attach(host);
        m_lists = std::make_unique<OnlineHeldItems>(host);
    }
    void start(std::function<void()> ready) override {
        m_lists->branches().ensureBranchesInitialized(std::move(ready));
    }
    void readCategories(Categories done) override {
        m_data.getCategoriesData(requestFields(), host(), [done = std::move(done)](const CrudResult& r) {
            QList<QVariantMap> rows;
            const StatusRequest status = OnlineItemLists::readCategories(r, rows);
            done(status, std::move(rows));
        });
    }
    void showAll() override {
        // The items read before stay shown, searched, until the new ones come.
        m_showingCategory = false;
        showHeld();
        setStatus(StatusRequest::loading);
        changed();
        m_lists->requestAll(m_data, requestFields(), host(), [this](const CrudResult& r) { takeAllItemsReply(r); });
    }
    void showCategory(const QString& categoryId) override {
        dropSearch();
        m_showingCategory = true;
        setShownSearch(QString());
        rows().setRows({});
        setStatus(StatusRequest::loading);
        changed();
        m_lists->requestCategory(m_data, requestFields(), categoryId, host(), [this](const CrudResult& r) {
            OnlineItemLists::Read read = OnlineItemLists::readCategoryItems(r);
            setStatus(read.status);
            if (read.items) {
                // A search waiting or running never replaces the category's items.
                dropSearch();
                setShownSearch(QString());
                rows().setRows(std::move(*read.items));
            }
            changed();
        });
    }
    void search(const QString& text, quint64 token) override {
        if (text.isEmpty()) {
            m_showingCategory = false;
            setShownSearch(QString());
            rows().setRows(m_lists->held());
            changed();
            return;
        }
        // A reply taken meanwhile replaces the lists here and leaves the worker's as they were.
        m_lists->searchHeld(host(), searchGate(), text, [this, token, text](QList<ItemsModel> found) {
            if (!isNewestSearch(token)) return;
            m_showingCategory = false;
            setShownSearch(text);
            rows().setRows(std::move(found));
            changed();
        });
    }
    std::optional<ItemsModel> withBarcode(const QString& code) override { return m_lists->heldWithBarcode(code); }
    const QList<ItemsModel>& held() const override { return m_lists->held(); }
    bool online() const override { return true; }

    // An "All" reply as Crud::postListData hands it over: its rows read from
    // the bytes into every item, the search applied.
    void takeAllItemsReply(const CrudResult& r) {
        OnlineItemLists::Read read = OnlineItemLists::readAllItems(r, m_unreadable);
        setStatus(read.status);
        if (read.items) {
            m_lists->hold(std::move(*read.items));
            // A category chosen meanwhile stays shown, and the scanner and
            // the search find every item all the same.
            if (!m_showingCategory) showHeld();
        }
        changed();
    }
    // "user_type" and, for a user who may not see every branch, "branch_id".
    Crud::FormFields requestFields() const { return m_lists->requestFields(); }
    BranchesMixin& branches() { return m_lists->branches(); }
    Data& data() { return m_data; }

private:
    // Every held item, or the typed text searched over them.
    void showHeld() {
        if (!typed().isEmpty()) return searchNow();
        dropSearch();
        setShownSearch(QString());
        rows().setRows(m_lists->held());
    }

    Data m_data;
    StatusRequest m_unreadable;
    bool m_showingCategory = false;
    std::unique_ptr<OnlineHeldItems> m_lists;
};
