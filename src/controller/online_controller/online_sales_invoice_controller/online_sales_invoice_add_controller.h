#pragma once

#include "controller/items/online_held_items.h"
#include "controller/sales/pos_item_browser.h"
#include "data/data_source/remote/sales_invoice_data/online_sales_invoice_data.h"

#include <QString>

// The item browser of the online point of sale: the categories and the
// items of the user's branch from the company server (an administrator's
// requests name no branch and list every branch's), one category's items on
// demand. The server answers every item at once: they are held here, and a
// typed search passes over them on a worker once typing pauses. "All" reads
// its rows straight from the reply's bytes.
//
// Each category load empties the list when it starts; a reply that comes
// after another choice was made is dropped, so the list shown always
// belongs to the last choice.
class OnlineSalesInvoiceAddControllerImp : public PosItemBrowser {
    Q_OBJECT
public:
    explicit OnlineSalesInvoiceAddControllerImp(QObject* parent = nullptr);
    ~OnlineSalesInvoiceAddControllerImp() override;

    // The user and branches first, then the categories and every item.
    void onInit() override;

    // Appends the server's categories to the list.
    void getCategories();
    void showAllItems() override;
    void changeCategories(int index, const QString& categoryId) override;
    void getItems(const QString& categoryId) override;
    // An "All" reply as Crud::postListData hands it over: its rows read from
    // the bytes into every item, the search applied.
    void takeAllItemsReply(const CrudResult& reply);

    // "user_type" and, for a user who may not see every branch, "branch_id".
    Crud::FormFields requestFields() const;
    std::optional<ItemsModel> itemWithBarcode(const QString& code) override;
    // Every item of the last "All" reply.
    const QList<ItemsModel>& allItems() const { return m_lists.held(); }

    BranchesMixin& branches() { return m_lists.branches(); }
    OnlineSalesInvoiceData& data() { return m_data; }

protected:
    void runSearch(const QString& text, quint64 token) override;

private:
    // Every item, then the typed text searched over them.
    void takeAllItems(QList<ItemsModel> items);
    // Every held item, or the typed text searched over them.
    void showHeldItems();

    OnlineSalesInvoiceData m_data;
    bool m_showingCategory = false;
    OnlineHeldItems m_lists{this};
};

using OnlineSalesInvoiceAddController = OnlineSalesInvoiceAddControllerImp;
