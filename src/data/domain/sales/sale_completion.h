#pragma once

#include "data/data_source/local/sales/local_sales_invoice_data.h"
#include "data/model/saved_sale.h"

#include <QString>
#include <QVariantMap>

#include <optional>

// Why a sale was not written.
enum class SaleRefusal {
    None,
    CompanyIncomplete,  // the company row has no name or no tax number
    NoActiveBank,       // a card sale that posts its entry, with no active bank
    Store,              // the store refused it (its message)
    EntryFailed,        // the store took it, its entry failed, so it was undone
};

// A credit sale's customer as the till knows it, for the limit check.
struct SaleCredit {
    qint64 customerId = 0;
    double limit = 0;        // 0 or less: no limit
    double finalAmount = 0;  // what this sale adds to the balance
};

// What a sale meets before the till asks the cashier anything else, read
// once per sale: the company row that its papers then name, an active bank
// for a card sale that posts, and a credit customer's balance against the
// limit.
struct SaleAdmission {
    SaleRefusal refusal = SaleRefusal::None;
    // The company row as read, without the mailbox password (none when
    // there is no row).
    std::optional<CompanyInfoModel> company;
    bool bankChecked = false; // a card sale's bank was found active
    // Read only for a credit sale whose customer has a limit.
    std::optional<double> customerBalance;
    double creditLimit = 0;
    double saleAmount = 0;
    bool admitted() const { return refusal == SaleRefusal::None; }
    // The sale would take its customer past the limit: someone allowed to
    // must say so before it is written.
    bool overCreditLimit() const { return customerBalance && saleAmount + *customerBalance > creditLimit; }
};

// Everything a sale writes, in one transaction: the invoice with its lines,
// add-ons, stock moves, unit quantities and customer balance, then (when
// posting is on) its journal entry with the cash box or bank movement and
// the invoice's posted mark. Either all of it reaches the file or none of
// it: a sale whose entry cannot be made is never seen, not even for a
// moment, by anything that reads the file after a crash.
struct SaleToCommit : SaleToStore {
    bool post = false;                    // make the automatic journal entry
    std::optional<qint64> costCenterId;
    std::optional<qint64> postingCustomerId;
    QString postingMethod;                // "cash", "bank" or "deferred"
    double postingExchangeAmount = 0;     // only for an exchange sale
    // The cart's mark, recorded with the invoice (empty: none).
    QString cartMark;
};

struct SaleCommitResult {
    qint64 invoiceId = 0;  // the saved invoice; 0 when nothing was saved
    SaleRefusal refusal = SaleRefusal::None;
    // Why nothing was saved: the store's message, or the posting failure.
    QString message;
    // The sale as it was kept: id, time, lines, amounts, payment and the
    // company row it was admitted with. What only the till knows (the
    // customer's record, the cash received) the till adds.
    SavedSale sale;
    bool saved() const { return invoiceId > 0; }
};

class SaleCompletion {
public:
    // The till's checks, before the cash and credit questions: a company row
    // with a name and a tax number, and, for a card sale that posts, an
    // active bank (the posting core would debit a bank account no balance
    // counts). With credit, a limit above 0 reads the customer's balance.
    static SaleAdmission admit(bool post, const QString& postingMethod,
                               const std::optional<SaleCredit>& credit = std::nullopt);
    // A sale the till admitted: what admit read is not looked at again. A
    // refused admission writes nothing and answers its refusal.
    static SaleCommitResult commit(const SaleAdmission& admitted, const SaleToCommit& sale);
    // A sale from another document (a quotation): the store's own check of
    // the company row, and a card sale with no active bank fails its entry,
    // so it rolls back.
    static SaleCommitResult commit(const SaleToCommit& sale);
};
