#include "controller/local_controller/items/local_view_items_controller.h"

#include "controller/local_controller/items/local_add_items_controller.h"
#include "core/class/custom_default_dialogs.h"
#include "core/class/dialog_presenter.h"
#include "core/class/navigator.h"
#include "core/localization/my_translation.h"
#include "core/services/error_log_service.h"
#include "core/services/my_services.h"
#include "core/services/permission_service.h"
#include "core/services/service_registry.h"
#include "core/services/sqlite/sql_runner.h"
#include "helper/barcode/barcode_label_printer.h"

#include <QPointer>
#include <QSet>

#include <exception>

LocalViewItemsControllerImp::LocalViewItemsControllerImp(QObject* parent)
    : Controller(parent), m_labels(new BarcodeLabelPrinter(this)) {}

LocalViewItemsControllerImp::~LocalViewItemsControllerImp() = default;

void LocalViewItemsControllerImp::getData() {
    m_items.clear();
    m_status = StatusRequest::loading;
    Q_EMIT changed();
    QList<ItemsModel> loaded;
    try {
        loaded = m_data.getItems();
    } catch (const std::exception& e) {
        // The list knows loading and success only: a failed read lists nothing.
        SqlRunner::console(QStringLiteral("❌ items: ") + QString::fromUtf8(e.what()));
    }
    m_items = std::move(loaded);
    m_keyAr.clear();
    m_keyEn.clear();
    m_keyId.clear();
    m_category.clear();
    const qsizetype n = m_items.size();
    m_keyAr.reserve(n);
    m_keyEn.reserve(n);
    m_keyId.reserve(n);
    m_category.reserve(n);
    for (const ItemsModel& m : std::as_const(m_items)) {
        m_keyAr.append(m.itemsNameAr.value_or(QString()).toLower());
        m_keyEn.append(m.itemsNameEn.value_or(QString()).toLower());
        m_keyId.append(m.itemsId.value_or(QString()).toLower());
        m_category.append(m.categoriesId.value_or(m.itemsCategoriesId.value_or(QString())));
    }
    m_status = StatusRequest::success;
    showAll();
    Q_EMIT changed();
}

void LocalViewItemsControllerImp::showAll() {
    m_shown.clear();
    m_shown.reserve(m_items.size());
    for (int i = 0; i < m_items.size(); ++i) m_shown.append(i);
    m_mask = QVector<bool>(m_items.size(), true);
}

void LocalViewItemsControllerImp::setShown(const std::function<bool(int)>& keep) {
    m_shown.clear();
    m_mask = QVector<bool>(m_items.size(), false);
    for (int i = 0; i < m_items.size(); ++i)
        if (keep(i)) {
            m_shown.append(i);
            m_mask[i] = true;
        }
    Q_EMIT filterChanged();
}

bool LocalViewItemsControllerImp::matchesCategory(int position) const {
    return !m_categoryId || m_category.at(position) == *m_categoryId;
}

QList<ItemsModel> LocalViewItemsControllerImp::filteredItems() const {
    QList<ItemsModel> out;
    out.reserve(m_shown.size());
    for (int i : m_shown) out.append(m_items.at(i));
    return out;
}

void LocalViewItemsControllerImp::search(const QString& text) {
    if (text.isEmpty()) {
        setShown([this](int i) { return matchesCategory(i); });
        return;
    }
    const QString q = text.toLower();
    setShown([this, &q](int i) {
        return (m_keyAr.at(i).contains(q) || m_keyEn.at(i).contains(q) || m_keyId.at(i).contains(q)) &&
               matchesCategory(i);
    });
}

void LocalViewItemsControllerImp::chooseCategory(const QString& value) {
    if (value.isEmpty() || value == QLatin1String("all"))
        m_categoryId.reset();
    else
        m_categoryId = value;
    filter();
}

void LocalViewItemsControllerImp::filter() {
    setShown([this](int i) { return matchesCategory(i); });
}

QList<std::pair<QString, QString>> LocalViewItemsControllerImp::categoryEntries() const {
    QList<std::pair<QString, QString>> out{{QStringLiteral("all"), txt("97")}};
    QSet<QString> seen;
    for (int i = 0; i < m_items.size(); ++i) {
        const QString& id = m_category.at(i);
        if (seen.contains(id)) continue;
        seen.insert(id);
        const ItemsModel& m = m_items.at(i);
        out.append({id, translateDatabase(m.categoriesNameAr.value_or(QString()), m.categoriesNameEn.value_or(QString()))});
    }
    return out;
}

void LocalViewItemsControllerImp::goToAddItem() {
    if (!PermissionService::guard(PermissionService::canAddItems())) return;
    if (Navigator* nav = Navigator::get()) nav->to(LocalAddItemsControllerImp::kRoute);
}

void LocalViewItemsControllerImp::goToEditItem(const ItemsModel& item) {
    if (!PermissionService::guard(PermissionService::canAddItems())) return;
    if (Navigator* nav = Navigator::get()) nav->to(kEditRoute, QVariantMap{{QStringLiteral("itemsModel"), item.toJson()}});
}

void LocalViewItemsControllerImp::confirmDelete(const QString& id) {
    QPointer<LocalViewItemsControllerImp> self(this);
    DialogPresenter::confirm(txt("14"), txt("15"), txt("16"), txt("17"),
                             [self, id](bool yes) {
                                 if (yes && self && self->deleteItem(id))
                                     CustomDefaultDialogs::success(txt("24"), txt("25"));
                             },
                             QStringLiteral("deleteItem"));
}

bool LocalViewItemsControllerImp::deleteItem(const QString& id) {
    if (!PermissionService::guard(PermissionService::canDeleteItems())) return false;
    try {
        m_data.deleteData(id);
    } catch (const std::exception& e) {
        // An item on a purchase-order line stays; the reason goes to the log.
        ErrorLogService::logError(QStringLiteral("Uncaught"),
                                  QStringLiteral("item delete %1: %2").arg(id, QString::fromUtf8(e.what())), QString());
        return false;
    }
    QList<ItemsModel> kept;
    kept.reserve(m_items.size());
    QStringList ar, en, ids, cats;
    for (int i = 0; i < m_items.size(); ++i) {
        if (m_items.at(i).itemsId.value_or(QString()) == id) continue;
        kept.append(m_items.at(i));
        ar.append(m_keyAr.at(i));
        en.append(m_keyEn.at(i));
        ids.append(m_keyId.at(i));
        cats.append(m_category.at(i));
    }
    m_items = std::move(kept);
    m_keyAr = std::move(ar);
    m_keyEn = std::move(en);
    m_keyId = std::move(ids);
    m_category = std::move(cats);
    showAll();
    Q_EMIT changed();
    return true;
}

void LocalViewItemsControllerImp::printBarcodeWithOptions(const QString& barcode, const QString& nameAr,
                                                          const QString& nameEn, const QString& id) {
    // The dialog starts with the receipts' count, which it never changes.
    const int start = prefs().getInt(QStringLiteral("number_of_copies"), 1);
    Q_EMIT barcodeCopiesRequested(BarcodeLabel{barcode, nameAr, nameEn, id}, start);
}

void LocalViewItemsControllerImp::printLabels(const BarcodeLabel& label, int copies) {
    m_labels->printBarcode(label, copies);
}

LocalViewItemsControllerImp* LocalViewItemsControllerImp::findOrCreate() {
    if (auto* c = Services::find<LocalViewItemsControllerImp>()) return c;
    if (Services::isRegistered<LocalViewItemsControllerImp>()) Services::remove<LocalViewItemsControllerImp>(true);
    return Services::put<LocalViewItemsControllerImp>(new LocalViewItemsControllerImp);
}
