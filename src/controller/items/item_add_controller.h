#pragma once

#include "controller/items/item_form_controller.h"
#include "data/model/branches_model.h"
#include "data/model/item_addons.h"
#include "data/model/item_unit.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

// The item add form of either system, and what the system's other screens
// use of it while it is registered: the quick-add dialogs of the sales and
// purchase screens (clearAddItemsForm, then addItems with shouldNavigate
// false), the carts' unit and add-on loaders, and the Excel state of the
// items list. Where items belong to branches the form sends one (a quick
// add may choose it) and warns when the installation has none.
class ItemAddController : public ItemFormController {
    Q_OBJECT
public:
    // What reloads the list of the screen that opened a quick add, with the
    // new item's id (0 when the store does not say it).
    using QuickAddDone = std::function<void(qint64 newItemId)>;

    explicit ItemAddController(std::unique_ptr<ItemsStore> store, QObject* parent = nullptr);

    // The categories (and the branch state and warning, where items belong
    // to branches) start here; the barcode is generated and the focus asked
    // for the Arabic name.
    void onInit() override;
    // Opened again while an earlier visit lies in the stack: the branch
    // guard again.
    void onRevisit() override;
    // After the first frame, without a selected branch on the installation:
    // the blocking warning that leads home or to the help center.
    void checkBranchAvailability();

    // --- the form ---------------------------------------------------------
    bool isSaving() const { return m_isSaving; }
    // Twelve random digits and their EAN-13 check digit.
    static QString generateRandomBarcode();
    // The save checks in order (category, branch, default unit, barcode,
    // image), then the save. shouldNavigate: back to the list afterwards;
    // false for the quick-add dialogs, whose opener is told the new id.
    void addItems(bool shouldNavigate = true);
    // Resets the form for a quick-add dialog (the category stays). opener:
    // the screen that opens it; after a quick add, reloadOpener runs while
    // opener lives.
    void clearAddItemsForm(QObject* opener = nullptr, QuickAddDone reloadOpener = {});

    // The quick add's branch field lists the mixin's branches and shows its
    // selectedBranchId; that branch is what a quick add sends (the
    // installation's branch when the mixin has none). The page sends the
    // installation's branch.
    const QList<BranchesModel>& branchChoices() const;
    void chooseQuickAddBranch(const std::optional<QString>& branchId);

    // --- loaders for the carts ------------------------------------------------
    const QList<ItemUnit>& itemUnits() const { return m_itemUnits; }
    const QList<ItemAddons>& itemAddons() const { return m_itemAddons; }
    // The unit the calling dialog chose; every unit load clears it.
    const std::optional<QString>& selectedUnit() const { return m_selectedUnit; }
    void setSelectedUnit(const std::optional<QString>& unit) { m_selectedUnit = unit; }
    // The dialog's add-on choice; every add-on load clears it.
    const QVariant& selectedAddons() const { return m_selectedAddons; }
    void setSelectedAddons(const QVariant& choice) { m_selectedAddons = choice; }
    // Loads the item's units (resp. add-ons) in stored order, then `done`.
    // An unknown id or any error gives an empty list and the failure state;
    // nothing is shown to the user.
    void getUnitsForItem(const QVariant& itemId, std::function<void()> done = {});
    void getAddonsForItem(const QVariant& itemId, std::function<void()> done = {});
    // Both lists as a cart dialog opens, one change signal; an unknown id
    // gives two empty lists (the local file).
    void getUnitsAndAddonsForItem(const QVariant& itemId);

    // --- Excel state, driven by the import and export of the items list ------
    bool isImporting() const { return m_isImporting; }
    QString importProgress() const { return m_importProgress; }
    bool isExporting() const { return m_isExporting; }
    QString exportProgress() const { return m_exportProgress; }
    void setImportState(bool running, const QString& progress);
    void setExportState(bool running, const QString& progress);

Q_SIGNALS:
    void excelStateChanged();
    // A save wrote the item (page or quick add).
    void itemAdded(qint64 id);

private:
    // The branch a save sends; nothing (the error "1351") when there is none.
    std::optional<QString> saveBranch(bool quickAdd) const;
    void saved(qint64 id, bool shouldNavigate);

    bool m_isSaving = false;
    QList<ItemUnit> m_itemUnits;
    std::optional<QString> m_selectedUnit;
    QList<ItemAddons> m_itemAddons;
    QVariant m_selectedAddons;
    QPointer<QObject> m_opener;
    QuickAddDone m_reloadOpener;
    bool m_isImporting = false;
    QString m_importProgress;
    bool m_isExporting = false;
    QString m_exportProgress;
};
