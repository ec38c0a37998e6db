#pragma once

#include "data/model/cart_items_model.h"
#include "data/model/company_info_model.h"
#include "data/model/customers_model.h"
#include "data/model/document_amounts.h"
#include "data/model/saved_sale.h"
#include "data/store/store_answer.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

// A sale as the till's cart holds it when it is saved: the six amounts (the
// tax rate as typed), the two percents' texts as typed, the lines, the
// customer, how it is paid and the cash the cashier took.
struct SaleDraft : DocumentAmounts {
    QString taxPercentText;       // as typed
    QString discountPercentText;  // as typed
    QList<CartItemsModel> items;  // the cart's lines as rung up
    QList<SaleLine> lines;        // as sold, in cart order
    QList<SaleLine> linesWithCategory;  // the same with each line's category (department copies)
    std::optional<CustomersModel> customer;
    QString paymentMethod;  // "cash" or "deferred"
    QString paymentKind;    // "cash_payment", "network_payment", "exchange_payment"
    QString deliveryNumber;
    double exchangeAmount = 0;
    QString exchangeInvoiceId;
    bool taxEnabled = true;
    bool taxInclusive = false;
    std::optional<qint64> costCenterId;
    double receivedAmount = 0;
    double changeAmount = 0;
    // The company record the cart knows (a store that fetches it).
    std::optional<CompanyInfoModel> company;
    // The stored cart's mark, recorded with the invoice (a store that keeps
    // cart marks); empty otherwise.
    QString cartMark;
    // The save prints after it.
    bool printing = false;
};

// How a refusal is shown: its dialog's title and key (empty: none).
struct SaleNotice {
    QString title;
    QString key;
};

// What a sale meets before it is sent: done (perhaps past its customer's
// credit limit, with the balance and limit the question names), or refused
// with the notice its dialog is shown with.
struct SaleAdmitted {
    SaleNotice notice;
    bool overLimit = false;
    double balance = 0;
    double limit = 0;
};

// A saved sale (the record printing and the success dialog read), or for a
// refusal how it is shown, or that the person cancelled it (nothing shown).
struct SaleAdded {
    SavedSale sale;
    SaleNotice notice;
    bool cancelled = false;
};

// The credit of a sales return, as its field shows it; for a refusal the key
// its dialog is shown under.
struct ReturnCredit {
    QString amountText;
    QString key;
};

// The sales of the till of one system: the local SQLite file (the sale and
// its journal entry in one transaction) or the company server (one POST on
// the send-once road, the journal summary after it). Every answer a dialog
// shows comes in the interface's language.
class SalesCartStore {
public:
    virtual ~SalesCartStore() = default;

    // The company server's store (its start screen, its printer).
    virtual bool online() const = 0;
    // Sales belong to a branch: the till warns when none is chosen.
    virtual bool branches() const = 0;
    // The store records the stored cart's mark with the invoice, so that a
    // restart finds a cart that was sold already (SaleDraft::cartMark).
    virtual bool keepsCartMark() const = 0;
    // The stock a line may take is read from the item's rows as they came
    // (the server's), not asked of the store.
    virtual bool stockOnItemRows() const = 0;
    // The empty cart's warning is shown under its key.
    virtual bool keysEmptyCart() const = 0;
    // The typed percents are checked before every other check; otherwise
    // after the questions, as the sale is written.
    virtual bool percentsFirst() const = 0;
    // A sale needs the signed-in user's id before it is written.
    virtual bool needsUser() const = 0;
    // The stored cart goes as soon as the sale is saved, before it prints
    // (building the paper takes a while); otherwise with the emptied cart.
    virtual bool dropsKeptCartFirst() const = 0;
    // A failed print is told as it fails, before the success dialog;
    // otherwise after it.
    virtual bool tellsPrintFailureFirst() const = 0;
    // A saved sale's e-invoice is signed and submitted by the company
    // server; otherwise by this device's own e-invoicing service.
    virtual bool signsOnServer() const = 0;
    // The start screen the success dialog's "Home" leads to.
    virtual QString homeRoute() const = 0;

    // The company record the sale and its papers name; a store that has
    // nothing to fetch answers nothing.
    virtual void companyInfo(StoreReply<CompanyInfoModel> reply) = 0;
    // The company as the customer display shows it: "name_ar", "name_en"
    // and "logo" (empty when unknown); loaded is what companyInfo answered.
    virtual QVariantMap companyShown(const std::optional<CompanyInfoModel>& loaded) = 0;

    // The credit of the sales return with that number.
    virtual void returnCredit(const QString& returnNumber, StoreReply<ReturnCredit> reply) = 0;

    // What the sale meets before the cash and credit questions.
    virtual void checkBeforeSave(const SaleDraft& draft, StoreReply<SaleAdmitted> reply) = 0;
    // Saves the sale checked last. done with its record; refused with why
    // (or SaleAdded::cancelled); unsure: no reply could be read and the sale
    // may already be saved (the words say so).
    virtual void add(const SaleDraft& draft, StoreReply<SaleAdded> reply) = 0;
    // After a sale saved: its journal summary, where the store sends it apart
    // (once per invoice this device holds). refused with the words to show
    // when it was not recorded; a store that books the entry with the invoice
    // answers nothing.
    virtual void bookJournal(const SavedSale& sale, StoreReply<> reply) = 0;
    // The saved sale's cart was emptied: what the store kept to send it once
    // goes with it.
    virtual void forgetSent() = 0;
    // A step of the save was reached (the stop points the crash tests use).
    virtual void reached(const QString& step) const { (void)step; }
};
