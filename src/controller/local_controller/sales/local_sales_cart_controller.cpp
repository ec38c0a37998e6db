#include "controller/local_controller/sales/local_sales_cart_controller.h"

#include "controller/local_controller/sales/sale_completion.h"
#include "controller/local_controller/sales/sales_cart_json.h"
#include "core/class/custom_default_dialogs.h"
#include "core/functions/console_print.h"
#include "core/services/my_services.h"
#include "core/localization/my_translation.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite_service.h"
#include "data/model/json_read.h"

#include <QSqlQuery>
#include <QUuid>

#include <exception>

namespace {

QString newCartMark() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

}  // namespace

LocalSalesCartController::LocalSalesCartController(QObject* parent) : SalesCartBase(parent) {}

LocalSalesCartController::~LocalSalesCartController() = default;

void LocalSalesCartController::onInit() {
    const QString mark = prefs().getString(kCartMarkKey);
    const bool stored = !prefs().getString(kCartKey).isEmpty();
    // A mark without its cart belongs to no sale to come.
    if (!mark.isEmpty() && !stored) prefs().remove(kCartMarkKey);
    const std::optional<QString> sold = stored ? SaleCompletion::invoiceOfMark(mark) : std::nullopt;
    if (sold) _clearCartFromPrefs();
    else if (stored) m_cartMark = mark;
    SalesCartBase::onInit();
    if (!sold) return;
    const bool arabic = MyTranslation::currentLanguage() == QLatin1String("ar");
    CustomDefaultDialogs::warning(
        arabic ? QStringLiteral("السلة محفوظة من قبل") : QStringLiteral("The cart was saved already"),
        arabic ? QStringLiteral("السلة التي بقيت من التشغيل السابق حُفظت من قبل في الفاتورة رقم %1، "
                                "فلم تُسترجع كي لا تُباع مرتين.")
                     .arg(*sold)
               : QStringLiteral("The cart left by the last run was already saved as invoice %1. It was not "
                                "restored, so that it is not sold twice.")
                     .arg(*sold));
}

void LocalSalesCartController::_saveCartToPrefs() const {
    if (m_cartMark.isEmpty()) m_cartMark = newCartMark();
    SalesCartJson::store(kCartKey, cartItems, QStringLiteral("السلة"), {{kCartMarkKey, m_cartMark}});
}

QString LocalSalesCartController::_markForSale() {
    if (m_cartMark.isEmpty()) m_cartMark = newCartMark();
    // A cart that is not stored is not restored either: it needs no stored mark.
    if (!prefs().getString(kCartKey).isEmpty() && prefs().getString(kCartMarkKey) != m_cartMark)
        prefs().setString(kCartMarkKey, m_cartMark);
    return m_cartMark;
}

void LocalSalesCartController::_clearCartFromPrefs() const {
    // The next cart is another sale: it gets a mark of its own.
    m_cartMark.clear();
    try {
        prefs().removeAll({kCartKey, kCartMarkKey});
    } catch (const std::exception& e) {
        Console::print(QStringLiteral("⚠️ خطأ في مسح السلة: ") + QString::fromUtf8(e.what()));
    }
}

QVariantMap LocalSalesCartController::_companyInfo() {
    if (m_companyInfoCache) return *m_companyInfoCache;
    QVariantMap row;
    try {
        QSqlQuery q(SqliteService::db());
        if (q.exec(QStringLiteral("SELECT * FROM company_info LIMIT 1")) && q.next()) row = SqlRunner::row(q);
    } catch (const std::exception&) {
        row.clear();
    }
    m_companyInfoCache = row;
    return row;
}

void LocalSalesCartController::fetchExchangeInvoiceAmount(const QString& returnNumber) {
    QSqlQuery q(SqliteService::db());
    q.prepare(QStringLiteral("SELECT final_return_amount FROM returns_sales_invoices WHERE id = ?"));
    q.addBindValue(returnNumber);
    if (!q.exec()) {
        CustomDefaultDialogs::error(txt("105"), txt("607"));
        return;
    }
    if (!q.next()) {
        CustomDefaultDialogs::error(txt("105"), txt("606"), QStringLiteral("606"));
        return;
    }
    exchangeAmountController.setText(JsonRead::realText(q.value(0).toDouble()));
    Q_EMIT changed();
}
