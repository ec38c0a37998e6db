#pragma once

#include "controller/items/item_form_controller.h"
#include "core/class/crud.h"
#include "controller/branches/branches_mixin.h"
#include "data/data_source/remote/categories_data/online_categories_data.h"
#include "data/data_source/remote/items_data/online_items_data.h"

#include <QList>
#include <QString>
#include <QVariantMap>

// What the online item add and edit forms share on top of the local form
// state (fields, rows, category, picked image), so that the local sections
// and widgets serve both systems: the company server's item and category
// requests, the controller's own branch state, and the JSON texts of the
// unit and add-on rows.
class OnlineItemFormController : public ItemFormController {
    Q_OBJECT
public:
    static inline const QString kListRoute = QStringLiteral("/onlineItemsView");

    explicit OnlineItemFormController(QObject* parent = nullptr);

    BranchesMixin& branches() { return m_branches; }
    const BranchesMixin& branches() const { return m_branches; }

    // The installation's selected branch, "1" when none is stored.
    static QString installationBranchId();

    // Appends the installation branch's categories from the server. Without a
    // selected branch: the error "105" / "1351" and no request.
    void getCategorise();
    // The online forms name the picker's action so; it is the local one.
    void choseImage() { chooseImage(); }

    // Rows as the server reads them. Qt's JSON writer prints 0.0 as 0 and
    // 12.0 as 12; the server is given prices with their decimal point, so the
    // text is written here: keys in row order, texts escaped, numbers as
    // numbers ("quantity" whole, prices with a fraction).
    static QString unitsJson(const QList<QVariantMap>& rows);
    static QString addonsJson(const QList<QVariantMap>& rows);

protected:
    // The state after a save request: the transport failure, failure for a
    // reply whose "status" is not "success", success otherwise (the caller
    // refreshes). True when the server saved.
    bool takeSaveReply(const CrudResult& r);
    // A field's text as typed; an untouched field goes as the empty text.
    static QString typed(const TextEditingController& field);

    BranchesMixin m_branches{this};
    OnlineItemsData m_onlineItems;
    OnlineCategoriesData m_onlineCategories;

private:
    static QString rowsJson(const QList<QVariantMap>& rows, const QStringList& keys);
};
