#include "data/domain/sales/sale_completion.h"
#include "core/localization/my_translation.h"

#include "core/class/crud_outcome.h"
#include "core/functions/kill_points.h"
#include "core/functions/console_print.h"
#include "data/data_source/local/cart_marks/cart_marks.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite/unit_of_work.h"
#include "core/services/sqlite_service.h"
#include "data/data_source/local/company_info/local_company_info_data.h"
#include "data/data_source/local/sales/local_sales_invoice_data.h"
#include "data/domain/posting/derived_balance_helper.h"
#include "data/domain/posting/local_journal_entry_helper.h"
#include "data/domain/posting/posting_error.h"

#include <exception>

namespace {

void salePoint(const char* name) {
    KillPoints::pass(KillPoints::Store::SaleCompletion, name);
}

// The posting core debits the bank account 1112 when no bank is active,
// with no bank to move: the card money would reach no balance anyone
// counts. A card sale then waits for a bank.
bool noBankForCard(bool post, const QString& postingMethod) {
    return post && postingMethod == QLatin1String("bank") && !LocalJournalEntryHelper::_getDefaultBank();
}

SaleCommitResult refused(SaleRefusal why, const QString& message) {
    SaleCommitResult out;
    out.refusal = why;
    out.message = message;
    return out;
}

SavedSale keptSale(const SaleToCommit& sale, const SaleStored& stored, const std::optional<CompanyInfoModel>& company) {
    SavedSale out;
    out.takeAmounts(sale);
    out.invoiceId = stored.invoiceId;
    out.createdAt = stored.createdAt;
    out.lines = sale.lines;
    out.paymentMethod = sale.paymentMethod;
    out.paymentKind = sale.paymentKind;
    out.deliveryNumber = sale.deliveryNumber.toString();
    out.taxInclusive = sale.taxInclusive;
    out.exchangeAmount = sale.exchangeAmount;
    out.company = company;
    return out;
}

SaleCommitResult write(const SaleToCommit& sale, LocalSalesInvoiceData::CompanyRow company, bool bankChecked,
                       const std::optional<CompanyInfoModel>& companyRow) {
    const QSqlDatabase db = SqliteService::db();
    // Nothing of a sale is kept unless all of it is: the store's and the
    // entry's own units join this one.
    UnitOfWork work(db, UnitOfWork::AllOrNothing{});
    if (!work.isOpen()) return refused(SaleRefusal::Store, work.lastError());
    const LocalSalesInvoiceData store;
    const SaleStored stored = store.saveSale(sale, company);
    if (!stored.saved()) return refused(SaleRefusal::Store, stored.message);
    const qint64 invoiceId = stored.invoiceId;
    if (!sale.cartMark.isEmpty()) {
        try {
            CartMarks::record(db, CartMarks::Document::Sale, sale.cartMark, invoiceId);
        } catch (const SqlRunner::Error& e) {
            return refused(SaleRefusal::Store, e.message());
        }
    }

    if (sale.post) {
        // The store's own write is part of this work: a failed entry takes
        // the invoice with it, and a return's credit spent on it comes back
        // untouched.
        QString why;
        bool failed = false;
        try {
            if (!bankChecked && noBankForCard(sale.post, sale.postingMethod))
                throw PostingError(translateDatabase(QStringLiteral("لا يوجد بنك نشط"), QStringLiteral("There is no active bank")));
            LocalJournalEntryHelper::createSalesInvoiceEntry(
                sale.costCenterId, sale.postingCustomerId, QString::number(invoiceId), sale.postingMethod,
                sale.userId, sale.discountAmount, sale.totalAmount, sale.taxAmount, sale.finalAmount,
                sale.postingExchangeAmount);
            salePoint("entry_written");
            const QVariantMap mark = store.markJournalPosted(invoiceId);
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
            return refused(SaleRefusal::EntryFailed, why);
        }
        Console::print(QStringLiteral("✅ تم إنشاء قيد المبيعات تلقائياً"));
    }
    if (!work.commit()) return refused(SaleRefusal::Store, work.lastError());
    salePoint("committed");
    SaleCommitResult out;
    out.invoiceId = invoiceId;
    out.sale = keptSale(sale, stored, companyRow);
    return out;
}

}  // namespace

SaleAdmission SaleCompletion::admit(bool post, const QString& postingMethod,
                                    const std::optional<SaleCredit>& credit) {
    SaleAdmission out;
    const QVariantMap row = LocalCompanyInfoData::readableCompanyRow();
    if (!LocalCompanyInfoData::completeForInvoices(row)) {
        out.refusal = SaleRefusal::CompanyIncomplete;
        return out;
    }
    out.company = LocalCompanyInfoData::paperRecordOf(row);
    if (noBankForCard(post, postingMethod)) {
        out.refusal = SaleRefusal::NoActiveBank;
        return out;
    }
    out.bankChecked = post && postingMethod == QLatin1String("bank");
    if (credit && credit->limit > 0) {
        out.creditLimit = credit->limit;
        out.saleAmount = credit->finalAmount;
        out.customerBalance = DerivedBalanceHelper::customerBalance(SqliteService::db(), credit->customerId);
    }
    return out;
}

SaleCommitResult SaleCompletion::commit(const SaleAdmission& admitted, const SaleToCommit& sale) {
    if (!admitted.admitted()) return refused(admitted.refusal, QString());
    // A card sale admitted as another kind still meets the bank here.
    return write(sale, LocalSalesInvoiceData::CompanyRow::CheckedByCaller, admitted.bankChecked, admitted.company);
}

SaleCommitResult SaleCompletion::commit(const SaleToCommit& sale) {
    return write(sale, LocalSalesInvoiceData::CompanyRow::Check, false, std::nullopt);
}
