/*
 * Holds what the add and edit forms share: the text fields, the unit and add-on rows, the picked
 * image, the category and the barcode. Rows are maps with text keys, and loading and comparing a
 * stored item go through the same conversion. draft gathers the state into one value for the
 * store, and the derived forms add what only they know. Adding or removing a row emits rowsChanged
 * and then changed, while an edit inside one emits neither. Whether the store is online decides
 * the list route and whether m_branches exists.
 */
#include "controller/items/item_form_controller.h"

#include "controller/branches/branches_mixin.h"
#include "controller/items/items_view_controller.h"
#include "data/services/branch_manager.h"

#include "core/class/controller_field.h"
#include "core/class/custom_default_dialogs.h"
#include "core/class/navigator.h"
#include "core/functions/file_upload_gallery.h"
#include "core/functions/money.h"
#include "core/functions/item_field_rules.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "core/functions/json_read.h"
#include "documents/barcode/ean13_code.h"
#include "core/functions/latin_digits.h"

#include <QPointer>
#include <QTimer>

#include <cmath>
#include <exception>

namespace {

// The name columns refuse NULL: an untouched field is the empty text.
QString nonNullText(const QString& s) { return s.isNull() ? QStringLiteral("") : s; }

}  // namespace

namespace {

// Gives the stored units the shape of the form's rows. loadItemFields and sameItemFields both use
// it, so units just loaded compare as unchanged.
QList<QVariantMap> itemFormRowsOf(const QList<ItemUnit>& units) {
    QList<QVariantMap> out;
    for (const ItemUnit& u : units)
        out.append({{QStringLiteral("unit_name_ar"), u.unitNameAr},
                    {QStringLiteral("unit_name_en"), u.unitNameEn},
                    {QStringLiteral("unit_price"), ItemFormController::priceOf(u.unitPrice)}});
    return out;
}

QList<QVariantMap> itemFormRowsOf(const QList<ItemAddons>& addons) {
    QList<QVariantMap> out;
    for (const ItemAddons& a : addons)
        out.append({{QStringLiteral("addons_name_ar"), a.addonsNameAr},
                    {QStringLiteral("addons_name_en"), a.addonsNameEn},
                    {QStringLiteral("addons_price"), ItemFormController::priceOf(a.addonsPrice)}});
    return out;
}

// Compares by position, so the same rows in another order count as a change. The prefix builds the
// keys: "unit" gives unit_name_ar, unit_name_en and unit_price. Other keys, such as the default
// unit's quantity, are not compared. Prices are compared as numbers, not as text.
bool sameItemFormRows(const QList<QVariantMap>& now, const QList<QVariantMap>& before, const QString& prefix) {
    if (now.size() != before.size()) return false;
    const QString ar = prefix + QStringLiteral("_name_ar");
    const QString en = prefix + QStringLiteral("_name_en");
    const QString price = prefix + QStringLiteral("_price");
    for (int i = 0; i < now.size(); ++i) {
        if (now[i].value(ar).toString() != before[i].value(ar).toString() ||
            now[i].value(en).toString() != before[i].value(en).toString() ||
            JsonRead::safeDouble(now[i].value(price)) != JsonRead::safeDouble(before[i].value(price)))
            return false;
    }
    return true;
}

}  // namespace

// The store must not be null, as online() is asked at once. m_branches is built from m_store, so
// m_store has to be declared before it in the class. Offline m_branches stays null, and its users
// test for that.
ItemFormController::ItemFormController(std::unique_ptr<ItemsStore> store, QObject* parent)
    : Controller(parent), m_store(std::move(store)),
      m_branches(m_store->online() ? std::make_unique<BranchesMixin>(this) : nullptr) {}

QString ItemFormController::listRoute() const {
    return m_store->online() ? QStringLiteral("/onlineItemsView") : QStringLiteral("/localItemsView");
}

// The barcode is a parameter because the forms differ: adding passes barcodeToSave(), editing the
// text in the field. The rows are copied, so later changes do not reach this draft. Branch, id and
// stored image are left to the caller.
ItemDraft ItemFormController::draft(const QString& barcode) const {
    ItemDraft d;
    d.nameAr = nameAr.text();
    d.nameEn = nameEn.text();
    d.descriptionAr = descriptionAr.text();
    d.descriptionEn = descriptionEn.text();
    d.barcode = barcode;
    d.categoryId = m_categoryId.value_or(QString());
    d.units = m_units;
    d.addons = m_addons;
    d.pickedImage = m_pickedImage;
    return d;
}

void ItemFormController::startAutoBarcode() {
    m_autoGenerate = true;
    // Kept apart from the field's text because barcodeToSave reads this value, not the field,
    // while automatic barcodes are on.
    m_generated = Ean13Code::random();
    barcodeController.setText(*m_generated);
}

void ItemFormController::toggleAutoGenerate(bool on) {
    if (on) {
        startAutoBarcode();
    } else {
        m_autoGenerate = false;
        m_generated.reset();
        barcodeController.clear();
    }
    Q_EMIT changed();
}

// Gives an item without units one named after the item. An Arabic name " Tea " with no English
// name makes a unit called "Tea" in both languages, with price 0 and quantity 0. The row stays in
// the form even if a later check stops the save; the next attempt then finds it and adds no second
// one.
void ItemFormController::addDefaultUnitIfNone() {
    if (!m_units.isEmpty()) return;
    const QString typedAr = nameAr.text().trimmed();
    const QString ar = typedAr.isNull() ? QStringLiteral("") : typedAr;
    const QString en = nameEn.text().trimmed();
    m_units.append({{QStringLiteral("unit_name_ar"), ar},
                    {QStringLiteral("unit_name_en"), en.isEmpty() ? ar : en},
                    {QStringLiteral("unit_price"), 0.0},
                    {QStringLiteral("quantity"), 0}});
    Q_EMIT rowsChanged();
    Q_EMIT changed();
}

// Stops at the first failure, so at most one error shows. With use_barcode off an empty barcode
// passes.
bool ItemFormController::passesSwitchChecks(const QString& barcode) const {
    if (switchOn(QStringLiteral("use_barcode")) && barcode.isEmpty()) {
        CustomDefaultDialogs::error(txt("105"), txt("172"));
        return false;
    }
    if (requiresImage() && !m_pickedImage) {
        CustomDefaultDialogs::error(txt("8"), txt("47"), QStringLiteral("47"));
        return false;
    }
    return true;
}

void ItemFormController::loadItemFields(const ItemsModel& item) {
    nameAr.setText(item.itemsNameAr.value_or(QString()));
    nameEn.setText(item.itemsNameEn.value_or(QString()));
    descriptionAr.setText(item.itemsDescriptionAr.value_or(QString()));
    descriptionEn.setText(item.itemsDescriptionEn.value_or(QString()));
    barcodeController.setText(item.itemsBarcode.value_or(QString()));
    // The item's own category id comes first; categoriesId serves only when that is missing.
    // sameItemFields repeats this choice and has to change with it.
    m_categoryId = item.itemsCategoriesId ? item.itemsCategoriesId : item.categoriesId;
    m_units = itemFormRowsOf(item.units.value_or(QList<ItemUnit>{}));
    m_addons = itemFormRowsOf(item.addons.value_or(QList<ItemAddons>{}));
    m_pickedImage.reset();
}

// Mirrors loadItemFields, reading missing values as empty text in the same way. A field added to
// one and not the other could make an untouched item look changed or hide an edit.
bool ItemFormController::sameItemFields(const ItemsModel& m) const {
    return nameAr.text() == m.itemsNameAr.value_or(QString()) && nameEn.text() == m.itemsNameEn.value_or(QString()) &&
           descriptionAr.text() == m.itemsDescriptionAr.value_or(QString()) &&
           descriptionEn.text() == m.itemsDescriptionEn.value_or(QString()) &&
           barcodeController.text() == m.itemsBarcode.value_or(QString()) &&
           m_categoryId == (m.itemsCategoriesId ? m.itemsCategoriesId : m.categoriesId) &&
           sameItemFormRows(m_units, itemFormRowsOf(m.units.value_or(QList<ItemUnit>{})), QStringLiteral("unit")) &&
           sameItemFormRows(m_addons, itemFormRowsOf(m.addons.value_or(QList<ItemAddons>{})), QStringLiteral("addons")) &&
           !m_pickedImage;
}

QString ItemFormController::barcodeToSave() const {
    return m_autoGenerate ? m_generated.value_or(QString()) : barcodeController.text();
}

ItemFormController::~ItemFormController() = default;

void ItemFormController::setStatus(StatusRequest s) { setAndRepaint(*this, m_status, s); }

void ItemFormController::setSelectedCategoryId(const QString& id) { setAndRepaint(*this, m_categoryId, id); }

void ItemFormController::getCategorise() {
    // Online categories are asked for only with a branch selected; without one the list and the
    // status stay as they are.
    if (m_store->online() && !BranchManager::hasSelectedBranch()) {
        CustomDefaultDialogs::error(txt("105"), txt("1351"), QStringLiteral("1351"));
        return;
    }
    setStatus(StatusRequest::loading);
    // A refused read keeps the drop-down as it was: the form stays usable.
    m_store->categories(StoreReply<QList<CategoriesModel>>(this, [this](StoreAnswer<QList<CategoriesModel>> a) {
        // Only an unreachable store leaves a failure state; a refused read ends in success below.
        if (a.outcome == StoreOutcome::unreachable) return setStatus(a.failedAs);
        if (a.ok()) m_categories = std::move(a.value);
        setStatus(StatusRequest::success);
    }));
}

void ItemFormController::addUnit() {
    m_units.append({{QStringLiteral("unit_name_ar"), QStringLiteral("")},
                    {QStringLiteral("unit_name_en"), QStringLiteral("")},
                    {QStringLiteral("unit_price"), 0.0}});
    Q_EMIT rowsChanged();
    Q_EMIT changed();
}

void ItemFormController::removeUnit(int index) {
    if (index < 0 || index >= m_units.size()) return;
    m_units.removeAt(index);
    Q_EMIT rowsChanged();
    Q_EMIT changed();
}

void ItemFormController::addAddons() {
    m_addons.append({{QStringLiteral("addons_name_ar"), QStringLiteral("")},
                     {QStringLiteral("addons_name_en"), QStringLiteral("")},
                     {QStringLiteral("addons_price"), 0.0}});
    Q_EMIT rowsChanged();
    Q_EMIT changed();
}

void ItemFormController::removeAddons(int index) {
    if (index < 0 || index >= m_addons.size()) return;
    m_addons.removeAt(index);
    Q_EMIT rowsChanged();
    Q_EMIT changed();
}

// Writes one typed cell. No signal goes out, so typing does not ask for the rows to be built
// again. The range check comes first because a QList must not be indexed outside its bounds.
void ItemFormController::setUnitField(int index, const QString& key, const QString& text) {
    if (index < 0 || index >= m_units.size()) return;
    m_units[index][key] = key == QLatin1String("unit_price") ? QVariant(priceOf(text)) : QVariant(nonNullText(text));
}

void ItemFormController::setAddonField(int index, const QString& key, const QString& text) {
    if (index < 0 || index >= m_addons.size()) return;
    m_addons[index][key] = key == QLatin1String("addons_price") ? QVariant(priceOf(text)) : QVariant(nonNullText(text));
}

void ItemFormController::chooseImage() {
    QPointer<ItemFormController> self(this);
    fileUploadGallery(this, [self](std::optional<QString> path) {
        if (!self) return;
        // No path or an empty one clears an image picked earlier.
        self->m_pickedImage = path && !path->isEmpty() ? path : std::nullopt;
        Q_EMIT self->changed();
    });
}

// Looks at the first path only: notes.txt dropped ahead of photo.png is refused. A refusal leaves
// an image picked earlier in place.
bool ItemFormController::dropImage(const QStringList& paths) {
    if (paths.isEmpty()) return false;
    const QString& first = paths.first();
    if (!first.endsWith(QLatin1String(".png")) && !first.endsWith(QLatin1String(".jpg")) &&
        !first.endsWith(QLatin1String(".jpeg")))
        return false;
    m_pickedImage = first;
    Q_EMIT changed();
    return true;
}

void ItemFormController::_removeImage() {
    m_pickedImage.reset();
    Q_EMIT changed();
}

// A switch that was never stored counts as on.
bool ItemFormController::switchOn(const QString& key) { return prefs().getBool(key, true); }

std::optional<QString> ItemFormController::validateNameAr(const QString& text) { return ItemFieldRules::nameAr(text); }

std::optional<QString> ItemFormController::validateNameEn(const QString& text) { return ItemFieldRules::nameEn(text); }

double ItemFormController::priceOf(const QString& text) { return typedNumberOr0(text); }

QString ItemFormController::priceText(const QVariant& price) { return Money::text(JsonRead::safeDouble(price)); }

// The route change runs from the navigator's own timer: it releases this
// form's controller, which may still be inside its save.
void ItemFormController::showListAfter(int delayMs) const {
    Navigator* nav = Navigator::get();
    if (!nav) return;
    QPointer<Navigator> guard(nav);
    // The timer belongs to the navigator, so it still fires after this form is gone; the route and
    // the reload flag are worked out now because the callback cannot ask the form.
    QTimer::singleShot(delayMs, nav, [guard, route = listRoute(), reload = !m_store->readsAsShown()] {
        if (!guard) return;
        // A list read as shown opens afresh and reads what was saved; one
        // that holds its load loads again.
        guard->offAllNamed(route);
        if (!reload) return;
        if (auto* list = Services::find<ItemsViewController>()) list->getData();
    });
}
