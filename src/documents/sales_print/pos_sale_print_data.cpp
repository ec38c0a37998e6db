#include "documents/sales_print/pos_sale_print_data.h"

#include "core/functions/app_clock.h"

#include "core/constant/settings_keys.h"
#include "core/functions/console_print.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/services/preferences.h"
#include "core/services/sqlite/bound_query.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite/statement_cache.h"
#include "core/services/sqlite_service.h"
#include "dynamic_currency_image/load_dynamic_currency_image.h"
#include "documents/report_docs/local_advanced_print_helper.h"
#include "zatca_settings/services/zatca_invoice_service.h"
#include "zatca_settings/services/zatca_tlv.h"

#include <QSqlQuery>

#include <algorithm>
#include <exception>

namespace {

QDateTime savedTimeOf(const QString& invoiceId) {
    std::optional<QSqlQuery> q = SqlRunner::tryForwardQuery(
        SqliteService::db(), QStringLiteral("SELECT created_at FROM sales_invoices WHERE id = ?"), {invoiceId});
    if (q && q->next()) {
        const QString text = q->value(0).toString().trimmed();
        for (Qt::DateFormat f : {Qt::ISODateWithMs, Qt::ISODate}) {
            QDateTime at = QDateTime::fromString(text, f);
            if (at.isValid()) return at.timeSpec() == Qt::LocalTime ? at : at.toLocalTime();
        }
        const QDateTime plain = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (plain.isValid()) return plain;
    }
    // A sale that cannot be read back prints with the moment of printing.
    return AppClock::now();
}

// Names by both languages and the category of the sold items, by item id.
struct PosItemFacts {
    QString nameAr, nameEn, categoryId;
};

QHash<QString, PosItemFacts> itemFactsOf(const QVariantList& details) {
    QHash<QString, PosItemFacts> out;
    // Prepared once, run for each sold item.
    static SqlStatementCache statements;
    for (const QVariant& d : details) {
        const QString id = d.toMap().value(QStringLiteral("product_id")).toString();
        if (id.isEmpty() || out.contains(id)) continue;
        try {
            QSqlQuery& q = statements.run(SqliteService::db(),
                                          QStringLiteral("SELECT name_ar, name_en, categories_id FROM items WHERE id = ?"), {id});
            if (q.next()) {
                const QVariant category = q.value(2);
                out.insert(id, {q.value(0).toString(), q.value(1).toString(),
                                category.isNull() ? QString() : category.toString().trimmed()});
            }
            q.finish();
        } catch (const SqlRunner::Error&) {
            // An item that cannot be read prints without its names.
        }
    }
    return out;
}

QString companyText(const QVariantMap& row, const char* key) { return row.value(QString::fromUtf8(key)).toString(); }

}  // namespace

PosPrintSettings PosPrintSettings::read() {
    namespace K = SettingsKeys;
    const Preferences& p = prefs();
    PosPrintSettings s;
    s.thermal = p.getString(K::paperSize, QStringLiteral("A4")) == QStringLiteral("حراري");
    s.wideRoll = p.getString(K::thermalPaperSize, QStringLiteral("58mm")) == QLatin1String("80mm");
    s.detailed = p.getString(K::invoiceTemplateType, QStringLiteral("standard")) == QLatin1String("detailed");
    s.autoPrint = p.getBool(K::autoPrint, false);
    s.printerConfigured = p.getBool(K::printerConfigured, false);
    s.a4Copies = std::max(1, p.getInt(K::numberOfA4Copies, 1));
    s.rollCopies = std::max(1, p.getInt(K::numberOfCopies, 1));
    s.cashierCopy = p.getBool(K::printCashierCopy, true);
    s.customerFirst = p.getBool(K::printCustomerCopyFirst, true);
    s.kitchen = s.thermal && p.getBool(K::enableDepartmentPrinting, false);
    s.barcode = p.getBool(K::useInvoiceBarcode, true);
    s.stamp = p.getBool(K::useStamp, true);
    s.additions = p.getBool(K::useAdditions, true);
    s.returnPolicy = p.getBool(K::printReturnPolicy, true);
    return s;
}

PosSalePrintData PosSalePrintData::fromSaleValues(const QVariantMap& sale) {
    PosSalePrintData d;
    d.invoiceNumber = sale.value(QStringLiteral("invoice_id")).toString();
    for (const QVariant& v : sale.value(QStringLiteral("details")).toList()) {
        const QVariantMap m = v.toMap();
        PosPrintLine line;
        line.name = m.value(QStringLiteral("product_name")).toString();
        line.categoryId = m.value(QStringLiteral("category_id")).toString().trimmed();
        line.unit = m.value(QStringLiteral("unit")).toString();
        line.quantity = m.value(QStringLiteral("quantity")).toDouble();
        line.price = m.value(QStringLiteral("unit_price")).toDouble();
        line.addonsTotal = m.value(QStringLiteral("addons_price")).toDouble();
        for (const QVariant& a : m.value(QStringLiteral("addons")).toList()) {
            const QVariantMap am = a.toMap();
            line.addons.append({am.value(QStringLiteral("addons_name")).toString(),
                                am.value(QStringLiteral("addons_price")).toDouble(),
                                am.value(QStringLiteral("addons_quantity")).toDouble()});
        }
        d.lines.append(line);
    }
    const QVariantMap customer = sale.value(QStringLiteral("customer")).toMap();
    d.customerName = customer.value(QStringLiteral("name")).toString();
    d.customerTaxNumber = customer.value(QStringLiteral("tax_number")).toString();
    d.paymentMethod = sale.value(QStringLiteral("payment_method")).toString();
    d.paymentKind = sale.value(QStringLiteral("payment_kind")).toString();
    d.deliveryNumber = sale.value(QStringLiteral("delivery_number")).toString();
    d.taxRate = sale.value(QStringLiteral("tax_percent")).toDouble();
    d.taxEnabled = sale.value(QStringLiteral("tax_enabled"), true).toBool();
    d.taxInclusive = sale.value(QStringLiteral("tax_inclusive")).toBool();
    d.totalAmount = sale.value(QStringLiteral("total_amount")).toDouble();
    d.taxAmount = sale.value(QStringLiteral("tax_amount")).toDouble();
    d.discountAmount = sale.value(QStringLiteral("discount_amount")).toDouble();
    d.finalAmount = sale.value(QStringLiteral("final_amount")).toDouble();
    d.currency = QImage::fromData(loadDynamicCurrencyImage());
    d.userName = prefs().getString(QStringLiteral("name"));
    return d;
}

PosSalePrintData PosSalePrintData::fromSavedSale(const QVariantMap& sale) {
    PosSalePrintData d = fromSaleValues(sale);
    d.createdAt = savedTimeOf(d.invoiceNumber);
    const QVariantList details = sale.value(QStringLiteral("details")).toList();
    const QHash<QString, PosItemFacts> facts = itemFactsOf(details);
    for (qsizetype i = 0; i < details.size() && i < d.lines.size(); ++i) {
        const QString id = details.at(i).toMap().value(QStringLiteral("product_id")).toString();
        const auto fact = facts.constFind(id);
        if (fact == facts.cend()) continue;
        d.lines[i].name = translateDatabase(fact->nameAr, fact->nameEn);
        d.lines[i].categoryId = fact->categoryId;
    }

    const QVariantMap company = LocalAdvancedPrintHelper::_loadCompanyInfo().value_or(QVariantMap());
    d.companyName = translateDatabase(companyText(company, "name_ar"), companyText(company, "name_en"));
    d.companyPhone = companyText(company, "phone");
    d.companyTaxNumber = companyText(company, "tax_number");
    d.companyAddress = companyText(company, "address");
    d.returnDays = companyText(company, "return_date").trimmed();
    d.logo = LocalAdvancedPrintHelper::_loadLogo(company);
    d.qrText = qrFor(d.companyName, d.companyTaxNumber, d.createdAt, d.finalAmount, d.taxAmount);
    return d;
}

QString PosSalePrintData::qrFor(const QString& seller, const QString& companyTaxNumber, const QDateTime& createdAt,
                                double finalAmount, double taxAmount) {
    if (!companyTaxNumber.trimmed().isEmpty()) {
        try {
            return ZatcaInvoiceService().getQRCode(taxAmount, finalAmount, createdAt);
        } catch (const std::exception& e) {
            Console::print(QStringLiteral("❌ خطأ في ZATCA: ") + QString::fromUtf8(e.what()) +
                           QStringLiteral(" - استخدام التوليد المحلي"));
        }
    } else {
        Console::print(QStringLiteral(
            "⚠️ الرقم الضريبي غير موجود - استخدام التوليد المحلي"));
    }
    return ZatcaTlv::qrText(seller, companyTaxNumber, createdAt, finalAmount, taxAmount);
}

double PosSalePrintData::effectiveUnitPrice(const PosPrintLine& line) const {
    return dividesTax() ? line.price / (1.0 + taxRate / 100.0) : line.price;
}

double PosSalePrintData::effectiveTotal(const PosPrintLine& line) const {
    return dividesTax() ? line.enteredTotal() / (1.0 + taxRate / 100.0) : line.enteredTotal();
}

QString PosSalePrintData::paymentText() const {
    if (paymentMethod == QLatin1String("deferred")) return txt("143");
    return paymentKind == QLatin1String("cash_payment") ? txt("292") : txt("442");
}
