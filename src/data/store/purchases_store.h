#pragma once

#include "data/model/company_info_model.h"
#include "data/model/document_amounts.h"
#include "data/model/purchase_invoice_snapshot.h"
#include "data/model/supplier_model.h"
#include "data/store/store_answer.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// One line of a purchase as the cart sends it.
struct PurchaseDraftLine {
    QString productId;
    QString productName;  // in the interface language, the other one when it has none
    double quantity = 0;
    double unitPrice = 0;
    double totalPrice = 0;  // rounded as the document keeps it
    QString unit;           // empty: the item has no units
};

// A purchase as its cart holds it when it is saved: the six amounts (the
// tax rate as typed), the percents' texts as typed, the lines, the
// supplier and the payment method.
struct PurchaseDraft : DocumentAmounts {
    QList<PurchaseDraftLine> lines;
    std::optional<SupplierModel> supplier;
    QString paymentMethod;  // "cash" or "deferred"
    bool taxInclusive = false;
    std::optional<qint64> costCenterId;
    QString taxPercentText;       // as typed
    QString discountPercentText;  // as typed
    // The stored cart's mark, recorded with the invoice (a store that keeps
    // cart marks); empty otherwise.
    QString cartMark;
};

// How a refusal is shown: its dialog's title and key (empty: none).
struct PurchaseNotice {
    QString title;
    QString key;
};

// A saved purchase: its number and the moment it was saved where the
// store's acceptance is that moment (invalid otherwise). For a refusal: the
// key its dialog is shown under, or that the person cancelled it (nothing
// is shown).
struct PurchaseSaved {
    QString number;
    QDateTime savedAt;
    QString refusalKey;
    bool cancelled = false;
};

// The purchase invoices of one system: the local SQLite file (the save in
// one commit with its stock moves, entry and cash move) or the company
// server (one POST on the send-once road, the journal summary after it).
class PurchasesStore {
public:
    virtual ~PurchasesStore() = default;

    // The company server's store (its screens' routes, its success dialog).
    virtual bool online() const = 0;
    // Purchases belong to a branch: the cart warns when none is chosen.
    virtual bool branches() const = 0;
    // The store records the stored cart's mark with the invoice, so that a
    // restart finds a cart that was saved already (PurchaseDraft::cartMark).
    virtual bool keepsCartMark() const = 0;

    // The company record the printed copy heads with; a store that has
    // nothing to fetch answers empty.
    virtual void companyInfo(StoreReply<CompanyInfoModel> reply) = 0;

    // What the box a cash purchase is paid from holds, as last known;
    // nullopt when it is not known before the save.
    virtual std::optional<double> payingBoxBalance() const = 0;
    // Reads again what that box holds where it must be asked for; done
    // once it is known. A store that reads it as asked answers nothing.
    virtual void refreshPayingBox(StoreReply<> reply) = 0;

    // What a save needs before the purchase is sent (the company's
    // details, a branch, a cash box holding the final amount of a cash
    // purchase): done, or refused with why and how it is shown. print: the
    // save prints after it.
    virtual void checkBeforeSave(bool print, const QString& paymentMethod, double finalAmount,
                                 StoreReply<PurchaseNotice> reply) = 0;
    // Saves the purchase. done with its number; refused with why (or
    // PurchaseSaved::cancelled); unsure: no reply could be
    // read and the purchase may already be saved (the words say so).
    virtual void add(const PurchaseDraft& draft, StoreReply<PurchaseSaved> reply) = 0;
    // After a purchase saved: its journal summary, where the store sends it
    // apart (once per invoice this device holds). refused with the words
    // to show when it was not recorded; a store that books the entry with
    // the invoice answers nothing.
    virtual void bookJournal(const PurchaseInvoiceSnapshot& saved, std::optional<qint64> costCenterId,
                             StoreReply<> reply) = 0;
    // The saved purchase's cart was emptied: what the store kept to send it
    // once goes with it.
    virtual void forgetSent() = 0;
    // A step of the save was reached (the stop points the crash tests use).
    virtual void reached(const QString& step) const { (void)step; }
};
