/*
 * Gathers what a printed return starts from and turns stored values into the texts it shows. Two
 * loaders fill the same struct, one from the local company row and one from a record passed in;
 * the second also sets fromServer, which later decides how qrText makes its code. Both take the
 * print time once, and that one moment serves as the printed date and stands in for a return time
 * that does not read.
 */
#include "documents/returns_print/return_print_setup.h"

#include "core/functions/app_clock.h"

#include "data/data_source/local/company_info/local_company_info_data.h"
#include "data/domain/document_time/document_time.h"
#include "documents/print/paper_choice.h"

#include "core/localization/my_translation.h"
#include "data/model/returns/saved_return.h"
#include "core/services/my_services.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite_service.h"
#include "dynamic_currency_image/load_dynamic_currency_image.h"
#include "documents/print/print_format.h"
#include "documents/print/print_helper.h"
#include "documents/sales_register_print/register_invoice_qr.h"
#include "zatca_settings/services/zatca_tlv.h"

namespace {

// A column the row lacks comes back from value() as an invalid QVariant, which text() turns into
// an empty string. An empty company map therefore gives empty fields, not an error.
QString setupText(const QVariantMap& row, const char* key) { return ReturnPrintText::text(row.value(QString::fromLatin1(key))); }

}  // namespace

ReturnPrintSetup ReturnPrintSetup::load() {
    ReturnPrintSetup s;
    s.printTime = AppClock::now();
    s.thermal = Print::thermalChosen();
    s.font = PrintHelper::loadArabicFont();
    QVariantMap company;
    try {
        // Only the company read is inside the try: a database error leaves as PrintError with its
        // message kept, while whatever loadArabicFont throws above passes through unchanged.
        company = LocalCompanyInfoData::companyRow(SqliteService::db());
    } catch (const SqlRunner::Error& e) {
        throw PrintError(e.message());
    }
    s.companyName = CompanyInfoModel::paperName(setupText(company, "name_ar"), setupText(company, "name_en"));
    s.qrSeller = ZatcaTlv::sellerName(setupText(company, "name_ar"), setupText(company, "name_en"));
    s.phone = setupText(company, "phone");
    s.address = setupText(company, "address");
    s.taxNumber = setupText(company, "tax_number");
    const QString logoPath = setupText(company, "logo");
    if (!logoPath.isEmpty()) s.logo = QImage(logoPath);  // unreadable: no logo
    s.currency = QImage::fromData(loadDynamicCurrencyImage());
    return s;
}

ReturnPrintSetup ReturnPrintSetup::fromCompany(const CompanyInfoModel& company, const QByteArray& logo) {
    ReturnPrintSetup s;
    s.printTime = AppClock::now();
    s.thermal = Print::thermalChosen();
    s.font = PrintHelper::loadArabicFont();
    s.companyName = company.paperName();
    // As every code of the shop names it, whatever the paper's language.
    s.qrSeller = ZatcaTlv::sellerName(company.nameAr.value_or(QString()), company.nameEn.value_or(QString()));
    // An absent optional becomes an empty text, the same result load() gives for a null column, so
    // the documents need not know which loader ran.
    s.phone = company.phone.value_or(QString());
    s.address = company.address.value_or(QString());
    s.taxNumber = company.taxNumber.value_or(QString());
    if (!logo.isEmpty()) s.logo = QImage::fromData(logo);  // unreadable: no logo
    s.currency = QImage::fromData(loadDynamicCurrencyImage());
    s.fromServer = true;
    return s;
}

Print::PageFormat ReturnPrintSetup::pageFormat() const {
    return thermal ? Print::chosenRoll() : Print::PageFormat::a4(15);
}

Print::PrintDocument ReturnPrintSetup::document(const QString& title) const {
    Print::PrintDocument doc;
    doc.format = pageFormat();
    doc.font = font;
    doc.title = title;
    return doc;
}

QString ReturnPrintSetup::dateTimeText(const QDateTime& at) { return DocumentTime::text(at); }

namespace ReturnPrintText {

QString text(const QVariant& value) { return value.isNull() || !value.isValid() ? QString() : value.toString(); }

QDateTime storedTime(const QString& raw) { return SavedReturn::timeOf(raw); }

QString returnTimeText(const QString& createdAt, const ReturnPrintSetup& setup) {
    const QDateTime at = storedTime(createdAt);
    return ReturnPrintSetup::dateTimeText(at.isValid() ? at : setup.printTime);
}

QString dateForPrint(const QString& value) {
    const QString t = value;
    if (t.isEmpty()) return txt("457");
    QDateTime at = storedTime(t);
    if (!at.isValid()) {
        // Second attempt, on the first ten characters alone: if storedTime rejects "2025-03-07
        // xx", this still prints 07/03/2025. When that fails too, "soon maybe" is cut to "soon",
        // and a text without a blank is returned whole.
        const QDate d = QDate::fromString(t.left(10), Qt::ISODate);
        if (d.isValid()) return d.toString(QStringLiteral("dd/MM/yyyy"));
        const qsizetype blank = t.indexOf(QLatin1Char(' '));
        return blank < 0 ? t : t.left(blank);
    }
    return at.date().toString(QStringLiteral("dd/MM/yyyy"));
}

QString qrText(const ReturnPrintSetup& setup, const QDateTime& createdAt, double finalAmount, double tax) {
    // Both paths pass the same five values in the same order; only the maker differs, chosen by
    // which loader filled the setup.
    if (setup.fromServer) return RegisterInvoiceQr::local(setup.qrSeller, setup.taxNumber, createdAt, finalAmount, tax);
    return RegisterInvoiceQr::make(setup.qrSeller, setup.taxNumber, createdAt, finalAmount, tax);
}

}  // namespace ReturnPrintText
