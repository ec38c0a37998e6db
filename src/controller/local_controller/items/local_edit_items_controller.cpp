/*
 * Fills the edit form from a stored item and writes it back with its units and add-ons. onInit
 * loads the categories and then the routed item; editItems compares the form with that item,
 * copies a newly picked image and updates the row. A failed copy or write leaves the failure
 * status and does not open the list.
 */
#include "controller/local_controller/items/local_edit_items_controller.h"

#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"
#include "core/services/image_service.h"
#include "core/services/sqlite/sql_runner.h"

#include <exception>
#include <stdexcept>

namespace {

constexpr int kEditedItemListDelayMs = 1000;

QString nonNull(const QString& s) { return s.isNull() ? QStringLiteral("") : s; }

}  // namespace

LocalEditItemsControllerImp::LocalEditItemsControllerImp(QObject* parent) : ItemEditForm(parent) {}

void LocalEditItemsControllerImp::onInit() {
    getCategorise();
    load(routeItem());
    initializeFocusNodes();
    requestInitialFocus(focus1());
}

// takeItem sets the record that isUnchanged later compares with, so it must run before editItems.
// The signals follow it so that views read the new values.
void LocalEditItemsControllerImp::load(const ItemsModel& item) {
    takeItem(item);
    Q_EMIT rowsChanged();
    Q_EMIT changed();
}

bool LocalEditItemsControllerImp::isUnchanged() const { return sameItemFields(m_item); }

void LocalEditItemsControllerImp::editItems() {
    // Leaves before any status change or image copy when nothing differs.
    if (leaveUnchanged(isUnchanged())) return;
    setStatus(StatusRequest::loading);
    qint64 id = 0;
    try {
        // Starts from the stored image, so saving without a new pick keeps it; a pick replaces it
        // with the result of the copy.
        QString image = m_item.itemsImage.value_or(QString());
        if (m_pickedImage) {
            QString why;
            image = ImageService().saveImageToLocal(*m_pickedImage, &why);
            if (image.isEmpty()) throw std::runtime_error(why.toStdString());
        }
        // Missing optionals become null strings for the id and category, while the text columns go
        // through nonNull to stay empty texts.
        const QVariantMap row{{QStringLiteral("id"), m_item.itemsId.value_or(QString())},
                              {QStringLiteral("name_ar"), nonNull(nameAr.text())},
                              {QStringLiteral("name_en"), nonNull(nameEn.text())},
                              {QStringLiteral("description_ar"), nonNull(descriptionAr.text())},
                              {QStringLiteral("description_en"), nonNull(descriptionEn.text())},
                              {QStringLiteral("barcode"), nonNull(barcodeController.text())},
                              {QStringLiteral("image"), nonNull(image)},
                              {QStringLiteral("categories_id"), m_categoryId.value_or(QString())}};
        id = m_itemsData.editData(row, asList(m_units), asList(m_addons));
    } catch (const std::exception& e) {
        // A refused write or a failed copy leaves the item as it was and the
        // form in its failure state, never under an endless loading overlay.
        SqlRunner::console(QStringLiteral("❌ item edit: ") + QString::fromUtf8(e.what()));
        id = 0;
    }
    // Covers exceptions, which set 0, and an edit that returned no positive id.
    if (id < 1) {
        setStatus(StatusRequest::failure);
        return;
    }
    CustomDefaultDialogs::success(txt("24"), txt("25"));
    showListAfter(kEditedItemListDelayMs);
    Q_EMIT changed();
}
