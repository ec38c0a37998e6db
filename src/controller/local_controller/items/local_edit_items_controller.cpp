#include "controller/local_controller/items/local_edit_items_controller.h"

#include "core/class/custom_default_dialogs.h"
#include "core/class/navigator.h"
#include "core/localization/my_translation.h"
#include "core/services/image_service.h"
#include "core/services/sqlite/sql_runner.h"

#include <exception>
#include <stdexcept>

namespace {

constexpr int kEditedItemListDelayMs = 1000;

QList<QVariantMap> editRowsOf(const QList<ItemUnit>& units) {
    QList<QVariantMap> out;
    for (const ItemUnit& u : units)
        out.append({{QStringLiteral("unit_name_ar"), u.unitNameAr},
                    {QStringLiteral("unit_name_en"), u.unitNameEn},
                    {QStringLiteral("unit_price"), LocalItemFormController::priceOf(u.unitPrice)}});
    return out;
}

QList<QVariantMap> editRowsOf(const QList<ItemAddons>& addons) {
    QList<QVariantMap> out;
    for (const ItemAddons& a : addons)
        out.append({{QStringLiteral("addons_name_ar"), a.addonsNameAr},
                    {QStringLiteral("addons_name_en"), a.addonsNameEn},
                    {QStringLiteral("addons_price"), LocalItemFormController::priceOf(a.addonsPrice)}});
    return out;
}

bool sameEditRows(const QList<QVariantMap>& now, const QList<QVariantMap>& before, const QString& prefix) {
    if (now.size() != before.size()) return false;
    const QString ar = prefix + QStringLiteral("_name_ar");
    const QString en = prefix + QStringLiteral("_name_en");
    const QString price = prefix + QStringLiteral("_price");
    for (int i = 0; i < now.size(); ++i) {
        if (now[i].value(ar).toString() != before[i].value(ar).toString() ||
            now[i].value(en).toString() != before[i].value(en).toString() ||
            now[i].value(price).toDouble() != before[i].value(price).toDouble())
            return false;
    }
    return true;
}

QString nonNull(const QString& s) { return s.isNull() ? QStringLiteral("") : s; }

}  // namespace

LocalEditItemsControllerImp::LocalEditItemsControllerImp(QObject* parent) : LocalItemFormController(parent) {}

void LocalEditItemsControllerImp::onInit() {
    Navigator* nav = Navigator::get();
    const QVariantMap args = nav ? nav->arguments().toMap() : QVariantMap();
    getCategorise();
    load(ItemsModel::fromJson(args.value(QStringLiteral("itemsModel")).toMap()));
    initializeFocusNodes();
    requestInitialFocus(focus1());
}

void LocalEditItemsControllerImp::load(const ItemsModel& item) {
    m_item = item;
    nameAr.setText(item.itemsNameAr.value_or(QString()));
    nameEn.setText(item.itemsNameEn.value_or(QString()));
    descriptionAr.setText(item.itemsDescriptionAr.value_or(QString()));
    descriptionEn.setText(item.itemsDescriptionEn.value_or(QString()));
    barcodeController.setText(item.itemsBarcode.value_or(QString()));
    m_categoryId = item.itemsCategoriesId ? item.itemsCategoriesId : item.categoriesId;
    m_units = editRowsOf(item.units.value_or(QList<ItemUnit>{}));
    m_addons = editRowsOf(item.addons.value_or(QList<ItemAddons>{}));
    m_pickedImage.reset();
    Q_EMIT rowsChanged();
    Q_EMIT changed();
}

bool LocalEditItemsControllerImp::isUnchanged() const {
    const ItemsModel& m = m_item;
    return nameAr.text() == m.itemsNameAr.value_or(QString()) && nameEn.text() == m.itemsNameEn.value_or(QString()) &&
           descriptionAr.text() == m.itemsDescriptionAr.value_or(QString()) &&
           descriptionEn.text() == m.itemsDescriptionEn.value_or(QString()) &&
           barcodeController.text() == m.itemsBarcode.value_or(QString()) &&
           m_categoryId == (m.itemsCategoriesId ? m.itemsCategoriesId : m.categoriesId) &&
           sameEditRows(m_units, editRowsOf(m.units.value_or(QList<ItemUnit>{})), QStringLiteral("unit")) &&
           sameEditRows(m_addons, editRowsOf(m.addons.value_or(QList<ItemAddons>{})), QStringLiteral("addons")) &&
           !m_pickedImage;
}

void LocalEditItemsControllerImp::editItems() {
    if (isUnchanged()) {
        if (Navigator* nav = Navigator::get()) nav->off(LocalItemFormController::kListRoute);
        CustomDefaultDialogs::warning(txt("24"), txt("35"));
        return;
    }
    setStatus(StatusRequest::loading);
    qint64 id = 0;
    try {
        QString image = m_item.itemsImage.value_or(QString());
        if (m_pickedImage) {
            QString why;
            image = ImageService().saveImageToLocal(*m_pickedImage, &why);
            if (image.isEmpty()) throw std::runtime_error(why.toStdString());
        }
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
    if (id < 1) {
        setStatus(StatusRequest::failure);
        return;
    }
    CustomDefaultDialogs::success(txt("24"), txt("25"));
    showListAfter(kEditedItemListDelayMs);
    Q_EMIT changed();
}
