#pragma once

#include "controller/items/item_edit_form.h"
#include "controller/online_controller/online_items_controller/online_item_form_controller.h"
#include "data/model/items_model.h"

#include <QVariantMap>

// The online item edit form: starts from the server's item and its branch,
// and sends only when something differs from it (the texts as typed, the
// category, the branch, each unit and add-on row by position, or a newly
// picked image).
class OnlineItemsEditControllerImp : public ItemEditForm<OnlineItemFormController> {
    Q_OBJECT
public:
    static inline const QString kRoute = QStringLiteral("/onlineItemsEdit");

    explicit OnlineItemsEditControllerImp(QObject* parent = nullptr);

    // Takes the item from the route's "itemsModel" argument, then loads the
    // categories and the branch state side by side.
    void onInit() override;
    // Fills the form from item (the route argument, or a test's record).
    void load(const ItemsModel& item);

    bool isUnchanged() const;
    // The eleven fields a save sends.
    QVariantMap requestFields() const;
    void editItems();
};

using OnlineItemsEditController = OnlineItemsEditControllerImp;
