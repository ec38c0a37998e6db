#include "documents/returns_print/returns_print.h"

#include "core/functions/app_clock.h"

#include "core/localization/my_translation.h"
#include "data/model/returns/return_choices.h"
#include "documents/print/print_format.h"
#include "documents/returns_print/return_details_document.h"
#include "documents/returns_print/return_invoice_document.h"
#include "documents/returns_print/return_print_setup.h"
#include "documents/returns_print/returns_list_document.h"
#include "documents/returns_print/stored_return.h"
#include "documents/sales_register_print/register_print_output.h"

#include <QDateTime>

#include <exception>
#include <memory>

namespace {

// The report names each stored refund method in the paper's language; a
// missing one keeps the document's own fallback.
QString methodName(bool purchases, const QVariant& stored) {
    return ReturnChoices::refundMethodName(stored.toString(), MyTranslation::currentLanguage() == QLatin1String("ar"),
                                           purchases);
}

QVariantList namedMethods(bool purchases, QVariantList rows) {
    for (QVariant& r : rows) {
        QVariantMap m = r.toMap();
        const QVariant method = m.value(QStringLiteral("refund_method"));
        if (method.isNull() || !method.isValid()) continue;
        m.insert(QStringLiteral("refund_method"), methodName(purchases, method));
        r = m;
    }
    return rows;
}

// Builds the document, hands it to the output step, and reports the outcome
// both ways: the error known on return, and every outcome to done.
template <typename Build>
QString runReturnPrint(Build build, PrintOutput::Done done) {
    auto immediate = std::make_shared<QString>();
    auto returned = std::make_shared<bool>(false);
    const auto finish = [immediate, returned, done](const PrintOutcome& o) {
        if (!o.ok && !*returned) *immediate = o.error;
        if (done) done(o);
    };
    try {
        const ReturnPrintSetup setup = ReturnPrintSetup::load();
        QString fileName;
        const Print::PrintDocument doc = build(setup, fileName);
        RegisterPrintOutput::deliver(doc, setup.thermal, fileName, finish);
    } catch (const std::exception& e) {
        finish(PrintOutcome::failure(QString::fromUtf8(e.what())));
    }
    *returned = true;
    return *immediate;
}

}  // namespace

namespace ReturnsPrint {

QString printReturnInvoice(bool purchases, const QString& returnId, PrintOutput::Done done) {
    return runReturnPrint(
        [purchases, returnId](const ReturnPrintSetup& setup, QString& fileName) {
            const std::optional<StoredReturn> r = StoredReturn::load(purchases, returnId);
            if (!r) throw PrintError(Print::arEn(QStringLiteral("المرتجع غير موجود"), QStringLiteral("Return invoice not found")));
            fileName = ReturnInvoiceDocument::fileName(*r);
            return ReturnInvoiceDocument::build(*r, setup);
        },
        std::move(done));
}

QString printReturnDetails(bool purchases, const QVariantMap& details, PrintOutput::Done done) {
    return runReturnPrint(
        [purchases, details](const ReturnPrintSetup& setup, QString& fileName) {
            const ReturnDetailsData d = ReturnDetailsDocument::from(purchases, details);
            fileName = ReturnDetailsDocument::fileName(d);
            return ReturnDetailsDocument::build(d, setup);
        },
        std::move(done));
}

QString printReturnsList(bool purchases, const QVariantList& rows, const QVariantMap& filters, PrintOutput::Done done) {
    return runReturnPrint(
        [purchases, rows, filters](const ReturnPrintSetup& setup, QString& fileName) {
            fileName = ReturnsListDocument::fileName(purchases, AppClock::nowMSecs());
            QVariantMap named = filters;
            const QString method = filters.value(QStringLiteral("refund_method")).toString();
            if (!method.isEmpty() && method != QLatin1String("all"))
                named.insert(QStringLiteral("refund_method"), methodName(purchases, method));
            return ReturnsListDocument::build(purchases, namedMethods(purchases, rows), named, setup);
        },
        std::move(done));
}

}  // namespace ReturnsPrint
