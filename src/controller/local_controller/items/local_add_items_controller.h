#pragma once

#include "controller/items/item_add_form.h"
#include "controller/items/item_form_controller.h"
#include "core/class/status_request.h"

#include <QList>
#include <QPointer>
#include <QVariant>

#include <functional>
#include <optional>

// What reloads the list of the screen that opened a quick add, with the new item's id.
using LocalQuickAddDone = std::function<void(qint64 newItemId)>;

// The local item add form, and what the other local screens use of it while
// it is registered: the quick-add dialogs of the sales and purchase screens
// (clearAddItemsForm, then addItems with shouldNavigate false), the carts'
// unit and add-on loaders, and the Excel state of the items list.
class LocalAddItemsControllerImp : public ItemAddForm<ItemFormController, LocalQuickAddDone> {
    Q_OBJECT
public:
    static inline const QString kRoute = QStringLiteral("/localItemsAdd");

    explicit LocalAddItemsControllerImp(QObject* parent = nullptr);

    void onInit() override;

    // --- the form ---------------------------------------------------------
    bool isSaving() const { return m_isSaving; }

    // Twelve random digits and their EAN-13 check digit.
    static QString generateRandomBarcode();
    // The save checks in order (category, barcode, image), then the copy of
    // the image and the write. shouldNavigate: back to the list afterwards;
    // false for the quick-add dialogs, whose opener is told the new id.
    void addItems(bool shouldNavigate = true);
    // Resets the form for a quick-add dialog. opener: the screen that opens
    // it; after a quick add, reloadOpener gets the new id while opener lives.
    void clearAddItemsForm(QObject* opener = nullptr, QuickAddDone reloadOpener = {});
    // Every category, in order; an error gives an empty list.
    QList<CategoriesModel> fetchAllCategories() const;

    // --- loaders for the carts ------------------------------------------------
    // Loads the item's units (resp. add-ons) in stored order. An unknown id
    // or any error of the database or of a row gives an empty list and the
    // failure state; nothing is shown to the user.
    void getUnitsForItemLocal(const QVariant& itemId);
    void getAddonsForItemLocal(const QVariant& itemId);
    // Both lists as a cart dialog opens, one read each and one change signal;
    // an unknown id gives two empty lists.
    void getUnitsAndAddonsForItemLocal(const QVariant& itemId);

Q_SIGNALS:
    void excelStateChanged();
    // A save wrote the item (page or quick add).
    void itemAdded(qint64 id);

protected:
    void excelStateNotice() override { Q_EMIT excelStateChanged(); }

private:
    void setSaving(bool on);

    bool m_isSaving = false;
};

using LocalAddItemsController = LocalAddItemsControllerImp;
