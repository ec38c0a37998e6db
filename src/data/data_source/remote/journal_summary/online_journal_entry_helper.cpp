/*
 * Turns invoices, vouchers and salaries into field maps for automatic journal entries and sends
 * each through _post(), which reads the reply and reports failures. The receipt voucher, purchase
 * invoice and payment voucher have their map built by a separate function, so the same body can be
 * had without sending it; the sales invoice and salary build theirs in place. Amounts and optional
 * ids pass through two small formatters, so each entry type writes them alike. Nothing is stored
 * here between calls.
 */
#include "data/data_source/remote/journal_summary/online_journal_entry_helper.h"

#include "data/data_source/remote/sent_once/document_steps.h"
#include "core/class/crud.h"
#include "core/class/crud_outcome.h"
#include "core/services/error_log_service.h"
#include "core/functions/json_read.h"

namespace {

// An unset id becomes an empty string, so its field stays in the map with a blank value. A set id
// of 0 is still written as "0".
QString onlineIdText(std::optional<qint64> id) { return id ? QString::number(*id) : QString(); }

}  // namespace

// The one place amounts become text here; every money field below goes through it, so a change of
// number format reaches all entry types at once.
QString OnlineJournalEntryHelper::amountText(double value) { return JsonRead::realText(value); }

// Common end of every entry type. It makes no check on the amounts, so a summary of zero is sent
// like any other. The map is ordered by key, so the order in which callers list their fields is
// not kept; a body that depends on position cannot be sent this way.
void OnlineJournalEntryHelper::_post(const QVariantMap& fields, QObject* receiver, Done done) {
    // Copied out of the map now, since the callback may run after fields has gone. Both keys must
    // be present, or the log record would not say which document failed.
    const QString kind = fields.value(QStringLiteral("entry_type")).toString();
    const QString reference = fields.value(QStringLiteral("reference_id")).toString();
    // Single exit for every reply: a failure is printed and logged before the caller hears of it,
    // and a success passes silently. An empty done is allowed.
    auto finish = [kind, reference, done](const Outcome& outcome) {
        if (!outcome.ok) {
            JsonRead::console(QStringLiteral("⚠️ فشل إنشاء القيد التلقائي: ") + outcome.error);
            // Filling all three places in one arg() call keeps a percent sign in the server's
            // message from being taken for a placeholder.
            ErrorLogService::logError(QStringLiteral("OnlineJournalEntryHelper"),
                                      QStringLiteral("%1 #%2: %3").arg(kind, reference, outcome.error));
        }
        if (done) done(outcome);
    };
    // Sent once: a summary whose reply was lost is looked for on the
    // entries' list before it is sent again, and kept until it is found.
    DocumentSteps::sendSummary(Crud::fieldsOf(fields), receiver, [finish](const CrudResult& r) {
        // No usable answer came back, so the caller gets a fixed connection text; r.error is not
        // passed on.
        if (!r.isSuccess()) {
            finish({false, QStringLiteral("فشل الاتصال بالسيرفر")});
            return;
        }
        if (CrudOutcome::succeeded(r.data)) {
            finish({true, {}});
            return;
        }
        // The server answered but refused. Its own message is preferred as it is the more exact; a
        // missing, empty or non-text one gives way to a general text, so error is never blank on
        // failure.
        const QString message = r.data.value(QStringLiteral("message")).toString();
        finish({false, message.isEmpty() ? QStringLiteral("فشل إنشاء القيد") : message});
    });
}

// The total is sent twice, as total_amount and as amount. For net 100, tax 15 and total 115 the
// body holds net_amount 100, tax_amount 15 and 115 in both the others. The three figures are taken
// as given and not checked against each other, so the caller must pass a matching set.
void OnlineJournalEntryHelper::createSalesInvoiceEntry(const QString& branchId, std::optional<qint64> costCenterId,
                                                       std::optional<qint64> customerId, const QString& invoiceId,
                                                       const QString& paymentMethod, const QString& userId,
                                                       double netSales, double tax, double finalTotal,
                                                       QObject* receiver, Done done, double exchangeAmount) {
    _post({{QStringLiteral("entry_type"), QStringLiteral("sales_invoice")},
           {QStringLiteral("reference_id"), invoiceId},
           {QStringLiteral("total_amount"), amountText(finalTotal)},
           {QStringLiteral("tax_amount"), amountText(tax)},
           {QStringLiteral("net_amount"), amountText(netSales)},
           {QStringLiteral("amount"), amountText(finalTotal)},
           {QStringLiteral("payment_method"), paymentMethod},
           {QStringLiteral("customer_id"), onlineIdText(customerId)},
           {QStringLiteral("user_id"), userId},
           {QStringLiteral("branch_id"), branchId},
           {QStringLiteral("cost_center_id"), onlineIdText(costCenterId)},
           {QStringLiteral("exchange_amount"), amountText(exchangeAmount)}},
          receiver, std::move(done));
}

// Only builds the map. The treasury and bank ids are both always present, and the one that does
// not apply is simply whatever the caller passed, usually told apart by payment_method. The payer,
// income account and cost center come from extras.
QVariantMap OnlineJournalEntryHelper::receiptVoucherEntryFields(const QString& bankId, const QString& branchId,
                                                             const QString& paymentSource, const QString& paymentMethod,
                                                             const QString& treasuryId, const QString& userId,
                                                             double amount, const QString& voucherId,
                                                             const ReceiptVoucherExtras& extras) {
    // The server reads the payer under the name payee_id.
    return {{QStringLiteral("entry_type"), QStringLiteral("receipt_voucher")},
            {QStringLiteral("reference_id"), voucherId},
            {QStringLiteral("amount"), amountText(amount)},
            {QStringLiteral("payment_method"), paymentMethod},
            {QStringLiteral("payment_from"), paymentSource},
            {QStringLiteral("payee_id"), extras.payerId},
            {QStringLiteral("treasury_id"), treasuryId},
            {QStringLiteral("bank_id"), bankId},
            {QStringLiteral("income_account_id"), extras.incomeAccountId},
            {QStringLiteral("user_id"), userId},
            {QStringLiteral("branch_id"), branchId},
            {QStringLiteral("cost_center_id"), onlineIdText(extras.costCenterId)}};
}

// Most parameters are strings of the same type, so a wrong order compiles without a warning; check
// each call against the names. extras comes after done, apart from the voucher's other values.
void OnlineJournalEntryHelper::createReceiptVoucherEntry(const QString& bankId, const QString& branchId,
                                                         const QString& paymentSource, const QString& paymentMethod,
                                                         const QString& treasuryId, const QString& userId,
                                                         double amount, const QString& voucherId, QObject* receiver,
                                                         Done done, const ReceiptVoucherExtras& extras) {
    _post(receiptVoucherEntryFields(bankId, branchId, paymentSource, paymentMethod, treasuryId, userId, amount, voucherId,
                                    extras),
          receiver, std::move(done));
}

// Mirrors the sales invoice with a supplier in place of the customer and without an exchange
// amount. finalAmount fills both total_amount and amount, so the two cannot differ.
QVariantMap OnlineJournalEntryHelper::purchaseInvoiceEntryFields(const QString& branchId, std::optional<qint64> costCenterId,
                                                              const QString& invoiceId, const QString& paymentMethod,
                                                              std::optional<qint64> supplierId, const QString& userId,
                                                              double netAmount, double taxAmount, double finalAmount) {
    return {{QStringLiteral("entry_type"), QStringLiteral("purchase_invoice")},
            {QStringLiteral("reference_id"), invoiceId},
            {QStringLiteral("total_amount"), amountText(finalAmount)},
            {QStringLiteral("tax_amount"), amountText(taxAmount)},
            {QStringLiteral("net_amount"), amountText(netAmount)},
            {QStringLiteral("amount"), amountText(finalAmount)},
            {QStringLiteral("payment_method"), paymentMethod},
            {QStringLiteral("supplier_id"), onlineIdText(supplierId)},
            {QStringLiteral("user_id"), userId},
            {QStringLiteral("branch_id"), branchId},
            {QStringLiteral("cost_center_id"), onlineIdText(costCenterId)}};
}

// Takes its arguments in the same order as purchaseInvoiceEntryFields, with receiver and done
// added at the end; a parameter added to one has to be added to the other.
void OnlineJournalEntryHelper::createPurchaseInvoiceEntry(const QString& branchId,
                                                          std::optional<qint64> costCenterId,
                                                          const QString& invoiceId, const QString& paymentMethod,
                                                          std::optional<qint64> supplierId, const QString& userId,
                                                          double netAmount, double taxAmount, double finalAmount,
                                                          QObject* receiver, Done done) {
    _post(purchaseInvoiceEntryFields(branchId, costCenterId, invoiceId, paymentMethod, supplierId, userId, netAmount,
                                     taxAmount, finalAmount),
          receiver, std::move(done));
}

// net_amount falls back to the full amount when extras has no net. An amount of 115 with tax 15
// and net 100 sends 100; with the net unset it sends 115. A net set to 0 counts as set and is sent
// as zero.
QVariantMap OnlineJournalEntryHelper::paymentVoucherEntryFields(const QString& bankId, const QString& branchId,
                                                             const QString& expenseType, const QString& paymentMethod,
                                                             const QString& paymentTarget, const QString& treasuryId,
                                                             double amount, const QString& userId,
                                                             const QString& voucherId, const PaymentVoucherExtras& extras) {
    return {{QStringLiteral("entry_type"), QStringLiteral("payment_voucher")},
            {QStringLiteral("reference_id"), voucherId},
            {QStringLiteral("amount"), amountText(amount)},
            {QStringLiteral("net_amount"), amountText(extras.netAmount.value_or(amount))},
            {QStringLiteral("tax_amount"), amountText(extras.taxAmount)},
            {QStringLiteral("payment_method"), paymentMethod},
            {QStringLiteral("payment_to"), paymentTarget},
            {QStringLiteral("expense_type"), expenseType},
            {QStringLiteral("expense_account_id"), extras.expenseAccountId},
            {QStringLiteral("user_id"), userId},
            {QStringLiteral("branch_id"), branchId},
            {QStringLiteral("treasury_id"), treasuryId},
            {QStringLiteral("bank_id"), bankId},
            {QStringLiteral("cost_center_id"), onlineIdText(extras.costCenterId)}};
}

// The amount stands between the treasury and the user here, while the receipt voucher has it after
// the user, so the two argument lists cannot be copied from one another.
void OnlineJournalEntryHelper::createPaymentVoucherEntry(const QString& bankId, const QString& branchId,
                                                         const QString& expenseType, const QString& paymentMethod,
                                                         const QString& paymentTarget, const QString& treasuryId,
                                                         double amount, const QString& userId,
                                                         const QString& voucherId, QObject* receiver, Done done,
                                                         const PaymentVoucherExtras& extras) {
    _post(paymentVoucherEntryFields(bankId, branchId, expenseType, paymentMethod, paymentTarget, treasuryId, amount, userId,
                                    voucherId, extras),
          receiver, std::move(done));
}

// The entry refers to the salary's id; the employee's id appears only inside the description text.
// Both are plain integers of the same type, so take care not to exchange them.
void OnlineJournalEntryHelper::createSalaryEntry(const QString& branchId, std::optional<qint64> costCenterId,
                                                 qint64 employeeId, const QString& payingAccountId, qint64 salaryId,
                                                 const QString& userId, double grossAmount, double netAmount,
                                                 QObject* receiver, Done done) {
    // The gross figure fills amount, gross_salary and basic_salary, and allowances and deductions
    // go as zero because no breakdown is passed in. A gross of 5000 with a net of 4500 thus sends
    // 5000 three times and 4500 as net_salary. The paying account travels as liquid_account_id.
    _post({{QStringLiteral("entry_type"), QStringLiteral("salary")},
           {QStringLiteral("reference_id"), QString::number(salaryId)},
           {QStringLiteral("amount"), amountText(grossAmount)},
           {QStringLiteral("gross_salary"), amountText(grossAmount)},
           {QStringLiteral("net_salary"), amountText(netAmount)},
           {QStringLiteral("basic_salary"), amountText(grossAmount)},
           {QStringLiteral("allowances"), amountText(0.0)},
           {QStringLiteral("deductions"), amountText(0.0)},
           {QStringLiteral("description"), QStringLiteral("راتب موظف رقم: ") + QString::number(employeeId)},
           {QStringLiteral("liquid_account_id"), payingAccountId},
           {QStringLiteral("user_id"), userId},
           {QStringLiteral("branch_id"), branchId},
           {QStringLiteral("cost_center_id"), onlineIdText(costCenterId)}},
          receiver, std::move(done));
}
