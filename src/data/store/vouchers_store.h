#pragma once

#include "core/table/table_row.h"
#include "data/data_source/remote/vouchers/voucher_rows.h"
#include "data/services/cost_center_service.h"
#include "data/store/store_answer.h"

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <optional>

class VoucherRegisterModel;

// A voucher as its form holds it when the user saves it.
struct VoucherDraft {
    QString number;
    QDateTime date;
    QString amountText;  // the amount as the voucher keeps it (Money::typed)
    double amount = 0;   // the rounded amount its entry posts
    QString method;      // "cash" or "bank"
    std::optional<QString> treasuryId, bankId;
    QString partyKind;   // what payment_to / payment_from stores
    bool party = false;  // a party picked from the list, who owes invoices
    std::optional<QString> partyId;
    QString partyName, description, notes;
    QString expenseType;  // the field as typed, whatever the kind
    std::optional<QString> invoiceId;  // set when paid against an invoice
    bool underAccount = false;
    std::optional<QString> branch;
    std::optional<qint64> costCenterId;
    std::optional<qint64> accountId;  // the picked account, where the kind shows the picker
};

// A stored voucher: the id and number it got, and why its automatic entry
// failed when the voucher stands without it.
struct VoucherSaved {
    QString id;
    QString number;
    QString entryError;
};

// The company's logo on a paper: a file of this machine or the bytes the
// server sent.
struct VoucherLogo {
    std::optional<QString> path;
    std::optional<QByteArray> bytes;
};

// The payment or the receipt vouchers of one system: the local SQLite file
// (read at once, a save and its entry under one commit, the register read as
// it is shown) or the company server (every read and save a request of the
// user's branch, the save on the send-once road, the whole list per opening).
class VouchersStore {
public:
    virtual ~VouchersStore() = default;

    // The company server's vouchers (the screens' route names).
    virtual bool online() const = 0;
    // Vouchers belong to branches: the form offers a branch, the register
    // shows it to administrators.
    virtual bool branches() const = 0;
    // A save that was refused leaves the form usable for another try; else
    // it keeps its failure state.
    virtual bool retriesAfterRefusal() const = 0;

    // --- the form. branch: the form's branch (ignored without branches()).
    // The next voucher number: done with it; refused: none is given
    // (the field stays as it is); unreachable: no answer.
    virtual void nextNumber(const std::optional<QString>& branch, StoreReply<QString> reply) = 0;
    // The cash boxes (banks) with their balances: done with the rows; refused:
    // the list stays as it was; unreachable: no answer.
    virtual void treasuries(const std::optional<QString>& branch, StoreReply<QVariantList> reply) = 0;
    virtual void banks(const std::optional<QString>& branch, StoreReply<QVariantList> reply) = 0;
    // The customers (receipts) or suppliers (payments).
    virtual void parties(const std::optional<QString>& branch, StoreReply<QVariantList> reply) = 0;
    // What a party still owes: its invoices with their "remaining".
    virtual void unpaidInvoices(const QString& partyId, StoreReply<QVariantList> reply) = 0;
    // The accounts the picker offers: every active one (receipts) or the
    // expense accounts (payments).
    virtual void accounts(const std::optional<QString>& branch, StoreReply<QVariantList> reply) = 0;
    // The company's record (name_ar, name_en, phone, address, tax_number, logo).
    virtual void company(StoreReply<QVariantMap> reply) = 0;
    // The logo a paper shows for the company's "logo" field.
    virtual void logo(const QString& logoField, StoreReply<VoucherLogo> reply) = 0;
    // Where the cost center picker reads the active cost centers.
    virtual CostCenterService::Loader costCenterLoader(const std::optional<QString>& branch) const = 0;
    // Why paying amount out of the chosen cash box (bank) row is refused,
    // in the words this system shows; nullopt: the balance holds it. The
    // caller lets it pass where negative balances are allowed.
    virtual std::optional<QString> shortBalance(const std::optional<QVariantMap>& row, bool bank, double amount) const = 0;
    // Saves the voucher and, with the switch on, its automatic entry. done
    // with what was stored; refused with why; unreachable: no answer came
    // (message: what the user is told); empty: the user let it go at a
    // question before anything was sent.
    virtual void save(const VoucherDraft& draft, StoreReply<VoucherSaved> reply) = 0;

    // --- the register
    // The register is read as it is shown (paged and filtered in SQL); else
    // load gives the whole list and the controller narrows it.
    virtual bool readsAsShown() const = 0;
    // A register read as shown: its model, rows built by build.
    using RowBuilder = std::function<TableRow(const QVariantMap& voucher)>;
    virtual VoucherRegisterModel* shownRegister(RowBuilder build, QObject* parent) {
        (void)build, (void)parent;
        return nullptr;
    }
    // A reprint names the cash box, bank and company from the voucher form's
    // loaded lists (the listed rows carry ids only); else from the stored voucher.
    virtual bool reprintsThroughForm() const = 0;
    // The whole list of the branch (empty: every branch the user may see).
    virtual void load(const std::optional<QString>& branch, StoreReply<VoucherRows> reply) {
        (void)branch;
        reply(StoreAnswer<VoucherRows>::empty());
    }
    // Removes the voucher and what it moved; refused with why (empty: no
    // reason given); unreachable.
    virtual void remove(const QString& id, StoreReply<> reply) = 0;
};
