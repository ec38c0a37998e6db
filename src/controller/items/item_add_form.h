#pragma once

#include "data/model/item_addons.h"
#include "data/model/item_unit.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <optional>
#include <utility>

// What the item add form of either system holds besides its form: the
// carts' unit and add-on lists with the calling dialog's choices, and the
// Excel state of the items list, and the screen that opened a quick add.
// Form is the system's item form controller, Done what reloads the opener's
// list after a quick add; the derived controller declares the signals (moc
// reads no template) and tells of an Excel change in excelStateNotice.
template <class Form, class Done> class ItemAddForm : public Form {
public:
    using Form::Form;
    using QuickAddDone = Done;

    // --- loaders for the carts ------------------------------------------------
    const QList<ItemUnit>& itemUnits() const { return m_itemUnits; }
    const QList<ItemAddons>& itemAddons() const { return m_itemAddons; }
    // The unit the calling dialog chose; every unit load clears it.
    const std::optional<QString>& selectedUnit() const { return m_selectedUnit; }
    void setSelectedUnit(const std::optional<QString>& unit) { m_selectedUnit = unit; }
    // The dialog's add-on choice; every add-on load clears it.
    const QVariant& selectedAddons() const { return m_selectedAddons; }
    void setSelectedAddons(const QVariant& choice) { m_selectedAddons = choice; }

    // --- Excel state, driven by the import and export of the items list ------
    bool isImporting() const { return m_isImporting; }
    QString importProgress() const { return m_importProgress; }
    bool isExporting() const { return m_isExporting; }
    QString exportProgress() const { return m_exportProgress; }
    void setImportState(bool running, const QString& progress) {
        m_isImporting = running;
        m_importProgress = progress;
        excelStateNotice();
    }
    void setExportState(bool running, const QString& progress) {
        m_isExporting = running;
        m_exportProgress = progress;
        excelStateNotice();
    }

protected:
    virtual void excelStateNotice() = 0;

    // The form emptied for the next item (the category stays), with a new
    // barcode drawn; opener (none for the items screen's own form) is the
    // screen whose list reloadOpener reloads once the item is added.
    void clearForNextItem(QObject* opener, QuickAddDone reloadOpener) {
        m_opener = opener;
        m_reloadOpener = std::move(reloadOpener);
        this->nameAr.clear();
        this->nameEn.clear();
        this->descriptionAr.clear();
        this->descriptionEn.clear();
        this->startAutoBarcode();
        this->m_units.clear();
        this->m_addons.clear();
        this->m_pickedImage.reset();
    }

    QList<ItemUnit> m_itemUnits;
    std::optional<QString> m_selectedUnit;
    QList<ItemAddons> m_itemAddons;
    QVariant m_selectedAddons;
    QPointer<QObject> m_opener;
    QuickAddDone m_reloadOpener;

private:
    bool m_isImporting = false;
    QString m_importProgress;
    bool m_isExporting = false;
    QString m_exportProgress;
};
