/*
 * Holds the category list in two copies: m_all is what the database returned, m_shown is the part
 * the table draws. getData() refills both, search() derives m_shown from m_all without a query,
 * and a delete or printer update changes the database first and the lists only once that
 * succeeded. Those two and a reload set m_shown back to the whole of m_all, which drops a running
 * search. Each change ends in changed(), the signal that the lists or the status moved.
 */
#include "controller/local_controller/categories/local_view_categories_controller.h"

#include "core/class/crud_outcome.h"
#include "core/class/custom_default_dialogs.h"
#include "core/class/dialog_presenter.h"
#include "core/class/navigator.h"
#include "core/localization/my_translation.h"
#include "core/services/sqlite/sql_runner.h"
#include "data/data_source/local/categories/local_category_printer_update.h"

#include <QPointer>

namespace {

// A refused delete names its reason in the user's language: the usual one is
// an item of the category on a purchase-order line.
QString refusedCategoryDeleteText(const QString& databaseMessage) {
    // SQLite reports a refused reference as "FOREIGN KEY constraint failed", so the cause is
    // recognised from the message text; other errors fall through to the general sentence with the
    // database's own words appended.
    if (databaseMessage.contains(QLatin1String("FOREIGN KEY"), Qt::CaseInsensitive))
        return translateDatabase(
            QStringLiteral("لا يمكن حذف هذا التصنيف: أحد أصنافه مذكور في أمر شراء. لم يُحذف شيء."),
            QStringLiteral("This category cannot be deleted: one of its items is on a purchase order. Nothing was "
                           "deleted."));
    return translateDatabase(QStringLiteral("تعذّر حذف التصنيف، ولم يُحذف شيء: "),
                             QStringLiteral("The category could not be deleted; nothing was deleted: ")) +
           databaseMessage;
}

}  // namespace

void LocalViewCategoriesControllerImp::getData() {
    // Only m_all is emptied here; m_shown keeps the previous rows during the load and is replaced
    // at the end, on success and on failure alike.
    m_all.clear();
    m_status = StatusRequest::loading;
    Q_EMIT changed();
    try {
        for (const QVariant& row : m_data.getData()) m_all.append(CategoriesModel::fromJson(row.toMap()));
        m_status = StatusRequest::success;
    } catch (const std::exception& e) {
        SqlRunner::console(QStringLiteral("❌ categories: ") + QString::fromUtf8(e.what()));
        // A row that fails to convert may leave earlier ones already appended; clearing makes a
        // failed load show no rows instead of a partial list.
        m_all.clear();
        m_status = StatusRequest::failure;
    }
    m_shown = m_all;
    Q_EMIT changed();
}

void LocalViewCategoriesControllerImp::search(const QString& query) {
    if (query.isEmpty()) {
        m_shown = m_all;
    } else {
        // Both sides are lowered, so letter case is ignored. The match is a substring one on the
        // number too: "1" finds the ids 1, 10 and 21.
        const QString q = query.toLower();
        m_shown.clear();
        for (const CategoriesModel& c : std::as_const(m_all)) {
            // A missing name or id becomes empty text, which cannot contain the non-empty query,
            // so it never matches.
            if (c.nameAr.value_or(QString()).toLower().contains(q) || c.nameEn.value_or(QString()).toLower().contains(q) ||
                c.id.value_or(QString()).toLower().contains(q))
                m_shown.append(c);
        }
    }
    Q_EMIT changed();
}

void LocalViewCategoriesControllerImp::goToAddCategories() {
    if (Navigator* nav = Navigator::get()) nav->to(kAddRoute);
}

// Sends the whole record as a map under "categoriesModel", the key the edit form's onInit() reads;
// the two have to stay the same.
void LocalViewCategoriesControllerImp::goToEditCategories(const CategoriesModel& category) {
    if (Navigator* nav = Navigator::get())
        nav->to(kEditRoute, QVariantMap{{QStringLiteral("categoriesModel"), category.toJson()}});
}

void LocalViewCategoriesControllerImp::confirmDelete(const QString& id) {
    // The answer arrives through a callback, by which time this controller may be gone; the
    // guarded pointer then turns a late Yes into nothing.
    QPointer<LocalViewCategoriesControllerImp> self(this);
    DialogPresenter::confirm(txt("14"), txt("15"), txt("16"), txt("17"),
                             [self, id](bool yes) {
                                 // Only success is announced here, since deleteCategories() shows
                                 // its own error when the database refuses.
                                 if (yes && self && self->deleteCategories(id))
                                     CustomDefaultDialogs::success(txt("24"), txt("25"));
                             },
                             QStringLiteral("deleteCategory"));
}

bool LocalViewCategoriesControllerImp::deleteCategories(const QString& id) {
    try {
        m_data.deleteData(id);
    } catch (const SqlRunner::Error& e) {
        CustomDefaultDialogs::error(txt("105"), refusedCategoryDeleteText(e.message()));
        return false;
    }
    // Reached only when deleteData() did not throw, so a refused delete leaves both lists as they
    // were.
    m_all.erase(std::remove_if(m_all.begin(), m_all.end(),
                               [&id](const CategoriesModel& c) { return c.id.value_or(QString()) == id; }),
                m_all.end());
    m_shown = m_all;
    Q_EMIT changed();
    return true;
}

bool LocalViewCategoriesControllerImp::updateCategoryPrinter(const CategoriesModel& category) {
    // Unset fields are sent as printing off, empty texts and the type "network".
    const QVariantMap r = LocalCategoryPrinterUpdate::updatePrinterSettings(
        category.enablePrinting.value_or(false), category.id.value_or(QString()), category.printerIp.value_or(QString()),
        category.printerMacAddress.value_or(QString()), category.printerName.value_or(QString()),
        category.printerType.value_or(QStringLiteral("network")));
    if (!CrudOutcome::succeeded(r)) {
        SqlRunner::console(QStringLiteral("❌ فشل التحديث: ") + r.value(QStringLiteral("message")).toString());
        return false;
    }
    for (CategoriesModel& m : m_all) {
        if (m.id != category.id) continue;
        // The whole record is replaced, not just its printer fields, so the caller has to pass a
        // complete category. An id that is not in the list changes nothing here, and the result is
        // still true because the update was stored.
        m = category;
        m_shown = m_all;
        Q_EMIT changed();
        break;
    }
    return true;
}

void LocalViewCategoriesControllerImp::savePrinterSettings(const CategoriesModel& category) {
    if (updateCategoryPrinter(category))
        CustomDefaultDialogs::success(txt("24"), txt("1514"));
    else
        CustomDefaultDialogs::error(txt("105"), txt("1515"));
}
