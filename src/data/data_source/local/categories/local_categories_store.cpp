/*
 * Answers the category screens from the local SQLite table. Each request runs through m_data, or
 * through the printer update, and hands its outcome to reply before the method returns. Errors of
 * the database end here: they become refused answers, so the screens deal with StoreAnswer and not
 * with SqlRunner::Error. Only remove gives the user a reason in the refusal; the others refuse
 * with an empty text and write a caught error to the console.
 */
#include "data/data_source/local/categories/local_categories_store.h"

#include "core/class/crud_outcome.h"
#include "core/localization/my_translation.h"
#include "core/services/sqlite/sql_runner.h"
#include "data/data_source/local/categories/local_category_printer_update.h"

#include <exception>

namespace {

// A null QString would be bound as SQL NULL, so it is swapped for a non-null empty text; every
// other name passes unchanged, spaces included.
QString columnText(const QString& text) {
    return text.isNull() ? QStringLiteral("") : text;
}

// A refused delete names its reason in the user's language: the usual one is
// an item of the category on a purchase-order line.
QString refusedCategoryDeleteText(const QString& databaseMessage) {
    // SQLite words this violation as "FOREIGN KEY constraint failed", so the kind of error is told
    // from its text. Any other message falls through to the general sentence, with the database's
    // own words appended.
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

CategoryScreens LocalCategoriesStore::screens() const {
    return {QStringLiteral("/localCategoriesView"), QStringLiteral("/localCategoriesAdd"),
            QStringLiteral("/localCategoriesEdit"), true, true};
}

void LocalCategoriesStore::list(StoreReply<QList<CategoriesModel>> reply) {
    StoreAnswer<QList<CategoriesModel>> answer;
    // The list is complete or refused: an exception at any row drops the rows already read, so a
    // partial list is not shown as the whole.
    try {
        QList<CategoriesModel> all;
        for (const QVariant& row : m_data.getData()) all.append(CategoriesModel::fromJson(row.toMap()));
        answer = StoreAnswer<QList<CategoriesModel>>::done(std::move(all));
    } catch (const std::exception& e) {
        SqlRunner::console(QStringLiteral("❌ categories: ") + QString::fromUtf8(e.what()));
        answer = StoreAnswer<QList<CategoriesModel>>::refused({});
    }
    // Called outside the try, so an exception thrown by the callback is not mistaken for a failed
    // read and answered a second time.
    reply(std::move(answer));
}

void LocalCategoriesStore::add(const QString& nameAr, const QString& nameEn, StoreReply<> reply) {
    qint64 id = 0;
    try {
        id = m_data.addData({{QStringLiteral("name_ar"), columnText(nameAr)}, {QStringLiteral("name_en"), columnText(nameEn)}});
    } catch (const SqlRunner::Error& e) {
        SqlRunner::console(QStringLiteral("❌ add category: ") + e.message());
        id = 0;
    }
    // A stored row has an id of 1 or more here; 0 stands for the caught error.
    reply(id < 1 ? StoreAnswer<>::refused({}) : StoreAnswer<>::done());
}

void LocalCategoriesStore::edit(const QString& id, const QString& nameAr, const QString& nameEn, StoreReply<> reply) {
    // Stays 0 when editData throws, so an error and an id that matches no row end in the same
    // refusal; only the error is logged.
    int changedRows = 0;
    try {
        changedRows = m_data.editData({{QStringLiteral("id"), id},
                                       {QStringLiteral("name_ar"), columnText(nameAr)},
                                       {QStringLiteral("name_en"), columnText(nameEn)}});
    } catch (const SqlRunner::Error& e) {
        SqlRunner::console(QStringLiteral("❌ edit category: ") + e.message());
    }
    reply(changedRows < 1 ? StoreAnswer<>::refused({}) : StoreAnswer<>::done());
}

void LocalCategoriesStore::remove(const QString& id, StoreReply<> reply) {
    // Goes out as constructed unless deleteData throws; only then is it replaced by a refusal with
    // its text.
    StoreAnswer<> answer;
    try {
        m_data.deleteData(id);
    } catch (const SqlRunner::Error& e) {
        answer = StoreAnswer<>::refused(refusedCategoryDeleteText(e.message()));
    }
    reply(std::move(answer));
}

void LocalCategoriesStore::savePrinter(const CategoriesModel& category, StoreReply<> reply) {
    // Fields the model leaves unset get plain defaults: printing off, empty texts, type "network".
    // No try is needed, since the update reports its failures in the returned map.
    const QVariantMap r = LocalCategoryPrinterUpdate::updatePrinterSettings(
        category.enablePrinting.value_or(false), category.id.value_or(QString()), category.printerIp.value_or(QString()),
        category.printerMacAddress.value_or(QString()), category.printerName.value_or(QString()),
        category.printerType.value_or(QStringLiteral("network")));
    if (!CrudOutcome::succeeded(r)) {
        SqlRunner::console(QStringLiteral("❌ فشل التحديث: ") + r.value(QStringLiteral("message")).toString());
        reply(StoreAnswer<>::refused({}));
        return;
    }
    reply(StoreAnswer<>::done());
}
