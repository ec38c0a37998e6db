#include "controller/local_controller/sales/sale_completion.h"

#include "core/class/crud_outcome.h"
#include "core/functions/kill_points.h"
#include "core/functions/console_print.h"
#include "data/data_source/local/cart_marks/cart_marks.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite/unit_of_work.h"
#include "core/services/sqlite_service.h"
#include "data/data_source/local/sales/local_sales_invoice_data.h"
#include "helper/posting/local_journal_entry_helper.h"
#include "helper/posting/posting_error.h"

#include <exception>

namespace {

void salePoint(const char* name) {
    KillPoints::pass(KillPoints::Store::SaleCompletion, name);
}

}  // namespace

SaleCommitResult SaleCompletion::commit(const SaleToCommit& sale) {
    SaleCommitResult out;
    const QSqlDatabase db = SqliteService::db();
    // Nothing of a sale is kept unless all of it is: the store's and the
    // entry's own units join this one.
    UnitOfWork work(db, UnitOfWork::AllOrNothing{});
    if (!work.isOpen()) {
        out.message = work.lastError();
        return out;
    }
    const LocalSalesInvoiceData store;
    const QVariantMap reply = store.createSalesInvoice(
        sale.customerId, sale.deliveryNumber, sale.details, QStringLiteral(""), sale.paymentKind, sale.discountAmount,
        sale.discountPercent, sale.finalAmount, sale.taxAmount, sale.taxPercent, sale.totalAmount,
        sale.paymentMethod, sale.userId, sale.exchangeAmount, sale.exchangeInvoiceId, sale.taxInclusive);
    if (!CrudOutcome::succeeded(reply)) {
        out.message = reply.value(QStringLiteral("message")).toString();
        return out;
    }
    const QString invoiceId = reply.value(QStringLiteral("invoice_id")).toString();
    if (!sale.cartMark.isEmpty()) {
        try {
            CartMarks::record(db, CartMarks::Document::Sale, sale.cartMark, invoiceId.toLongLong());
        } catch (const SqlRunner::Error& e) {
            out.message = e.message();
            return out;
        }
    }

    if (sale.post) {
        // The store's own write is part of this work: a failed entry takes
        // the invoice with it, and a return's credit spent on it comes back
        // untouched.
        QString why;
        bool failed = false;
        try {
            // The posting core debits the bank account 1112 when no bank is
            // active, with no bank to move: the card money would reach no
            // balance anyone counts. A card sale then waits for a bank.
            if (sale.postingMethod == QLatin1String("bank") && !LocalJournalEntryHelper::_getDefaultBank())
                throw PostingError(QStringLiteral("لا يوجد بنك نشط"));
            LocalJournalEntryHelper::createSalesInvoiceEntry(
                sale.costCenterId, sale.postingCustomerId, invoiceId, sale.postingMethod, sale.userId,
                sale.discountAmount, sale.totalAmount, sale.taxAmount, sale.finalAmount, sale.postingExchangeAmount);
            salePoint("entry_written");
            bool whole = false;
            const qint64 id = invoiceId.toLongLong(&whole);
            const QVariantMap mark = store.markJournalPosted(whole ? id : 0);
            // An entry without its mark would be posted a second time by the
            // cashier's closure, so the mark belongs to the same all-or-nothing.
            if (!CrudOutcome::succeeded(mark)) {
                failed = true;
                why = mark.value(QStringLiteral("message")).toString();
            } else {
                salePoint("posted_mark");
            }
        } catch (const PostingError& e) {
            failed = true;
            why = e.message();
        } catch (const std::exception& e) {
            failed = true;
            why = QString::fromUtf8(e.what());
        }
        if (failed) {
            Console::print(QStringLiteral("⚠️ فشل إنشاء القيد التلقائي: ") + why);
            work.rollback();
            out.entryFailed = true;
            out.message = why;
            return out;
        }
        Console::print(QStringLiteral("✅ تم إنشاء قيد المبيعات تلقائياً"));
    }
    if (!work.commit()) {
        out.message = work.lastError();
        return out;
    }
    salePoint("committed");
    out.saved = true;
    out.invoiceId = invoiceId;
    return out;
}
