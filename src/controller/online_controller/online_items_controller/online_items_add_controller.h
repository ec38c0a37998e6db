#pragma once

#include "controller/items/item_add_form.h"
#include "controller/online_controller/online_items_controller/online_item_form_controller.h"
#include "data/model/branches_model.h"

#include <QList>
#include <QPointer>
#include <QVariant>

#include <functional>
#include <optional>

// What reloads the list of the screen that opened a quick add.
using OnlineQuickAddDone = std::function<void()>;

// The online item add form, and what the other online screens use of it
// while it is registered: the quick-add dialogs of the sales and purchase
// screens (clearAddItemsForm, the category and branch fields, then addItems
// with shouldNavigate false), the carts' unit and add-on loaders, and the
// Excel state of the items list.
class OnlineItemsAddControllerImp : public ItemAddForm<OnlineItemFormController, OnlineQuickAddDone> {
    Q_OBJECT
public:
    static inline const QString kRoute = QStringLiteral("/onlineItemsAdd");

    explicit OnlineItemsAddControllerImp(QObject* parent = nullptr);

    // The branch warning, the categories and the branch state start here;
    // the barcode is generated and the focus asked for the Arabic name.
    void onInit() override;
    // Opened again while an earlier visit lies in the stack: the guard again.
    void onRevisit() override { checkBranchAvailability(); }
    // After the first frame, without a selected branch on the installation:
    // the blocking warning that leads home or to the help center.
    void checkBranchAvailability();

    bool isSaving() const { return m_isSaving; }

    // The save checks in order (category, branch, default unit, barcode,
    // image), then one request. shouldNavigate: back to the list afterwards;
    // false for the quick-add dialogs, whose opener reloads its own list.
    void addItems(bool shouldNavigate = true);
    // The fields addItems sends for the barcode and branch given.
    QVariantMap requestFields(const QString& barcode, const QString& branchId) const;
    // Resets the form for a quick-add dialog (the category stays). opener:
    // the screen that opens it; reloadOpener runs after a quick add while
    // the opener lives.
    void clearAddItemsForm(QObject* opener = nullptr, QuickAddDone reloadOpener = {});

    // The quick add's branch field lists the mixin's branches and shows its
    // selectedBranchId; that branch is what a quick add sends (the
    // installation's branch when the mixin has none). The page sends the
    // installation's branch.
    const QList<BranchesModel>& branchChoices() const { return m_branches.branches(); }
    void chooseQuickAddBranch(const std::optional<QString>& branchId) { m_branches.onBranchChanged(branchId); }

    // The categories of any branch, in the server's order; an unreachable
    // server or an unreadable reply answers an empty list, without a dialog.
    void fetchCategoriesForBranch(const QString& branchId, QObject* receiver,
                                  std::function<void(const QList<CategoriesModel>&)> done);

    // --- loaders for the carts ------------------------------------------------
    // Each ends with `done` once its list is set. Any reply but "success"
    // (a transport failure included) gives an empty list and the failure state.
    void getUnitsForItem(const QString& itemId, std::function<void()> done = {});
    void getAddonsForItem(const QString& itemId, std::function<void()> done = {});

Q_SIGNALS:
    void excelStateChanged();
    // The server saved an item (page or quick add).
    void itemAdded();

protected:
    void excelStateNotice() override { Q_EMIT excelStateChanged(); }

private:
    void setSaving(bool on);
    // The branch a save sends; nothing (the error "1351") when there is none.
    std::optional<QString> saveBranch(bool quickAdd) const;

    bool m_isSaving = false;
};

using OnlineItemsAddController = OnlineItemsAddControllerImp;
