#pragma once

#include "controller/branches/branches_mixin.h"
#include "controller/invoice_register/invoice_register_actions.h"
#include "controller/invoice_register/invoice_register_controller.h"
#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"
#include "core/table/sql_paged_rows.h"
#include "data/store/store_answer.h"

#include <QString>

#include <memory>
#include <optional>

// What the sales and the purchase registers over a store hold and do alike:
// every invoice newest first and the working list (a paged query of the
// SQLite file, or the company server's rows held as they came), the shown
// invoice, the branch filter where invoices belong to branches, the number
// search and the filter pass asked of the store, and the detail load that
// counts its askings so that only the last one is shown. Store: the
// register's store (online(), branches(), companyKnown(), byNumber(),
// filtered()).
template <class Row, class Invoice, class Store>
class StoreInvoiceRegister : public InvoiceRegisterController {
public:
    using Rows = SqlPagedRows<Row>;

    Rows invoices;
    Rows filteredInvoices;
    std::optional<Invoice> currentInvoice;
    // The branch filter ("all": every branch) and the branches it offers,
    // where invoices belong to branches.
    QString branchFilter = QStringLiteral("all");

    Store& store() { return *m_store; }
    bool online() const { return m_store->online(); }
    BranchesMixin& branches() { return *m_branches; }
    // Whether the papers' company record is known.
    bool companyKnown() const { return m_store->companyKnown(); }

    qsizetype workingCount() const override { return filteredInvoices.size(); }

    void filterByInvoiceNumber(const QString& text) override {
        filteredInvoices = m_store->byNumber(text);
        showFirstOf();
    }

    void runFilterPass() override {
        const InvoiceRegisterRules::Filters f{fromDate, toDate, partyFilter, paymentFilter, branchFilter};
        hasActiveFilters = f.anySet();
        filteredInvoices = m_store->filtered(f);
        showFirstOf();
        endFilterPass();
    }

    void applyBranchFilter(const QString& branch) {
        branchFilter = branch.isEmpty() ? QStringLiteral("all") : branch;
        applyFilters();
    }

    // The branch is emptied with the other filters.
    void clearAllFilters() override {
        branchFilter = QStringLiteral("all");
        InvoiceRegisterController::clearAllFilters();
    }

protected:
    // addRoute: the entry page of the store's system.
    StoreInvoiceRegister(const QString& addRoute, std::unique_ptr<Store>&& store, QObject* parent)
        : InvoiceRegisterController(addRoute, store->online(), parent),
          m_store(std::move(store)),
          m_branches(m_store->branches() ? std::make_unique<BranchesMixin>(this) : nullptr) {}

    qint64 workingNumber(int index) const override { return filteredInvoices.at(index).id; }

    // The store's answer to a list load: done (every row in the working
    // list, the first shown); empty (what came cannot be shown: nothing is,
    // rather than half of it); refused (the lists cannot be read: none is
    // walked); unreachable (what was shown stays).
    void takeList(StoreAnswer<Rows> answer) {
        statusRequest = answer.status();
        if (answer.outcome == StoreOutcome::done) {
            invoices = answer.value;
            filteredInvoices = std::move(answer.value);
            if (!filteredInvoices.isEmpty()) {
                currentIndex = 0;
                loadInvoiceDetails(filteredInvoices.first().id);
            }
        } else if (answer.outcome == StoreOutcome::empty) {
            invoices = {};
            filteredInvoices = {};
            currentInvoice.reset();
            isInvoiceLocked = false;
            currentIndex = 0;
        } else if (answer.outcome == StoreOutcome::refused) {
            invoices = {};
            filteredInvoices = {};
        }
        Q_EMIT changed();
        Q_EMIT listLoaded();
    }

    // A detail load asked for now: the number its answer must still hold to be shown.
    quint64 askDetails() { return ++m_detailLoad; }
    bool latestDetails(quint64 load) const { return load == m_detailLoad; }

    // The first of the working list shown; nothing without one.
    void showFirstOf() {
        showFirstNumber(filteredInvoices.isEmpty() ? std::nullopt : std::optional<qint64>(filteredInvoices.first().id), [this] {
            // An answer still on its way must show nothing.
            ++m_detailLoad;
            currentInvoice.reset();
        });
    }

    void reloadCurrent() {
        if (currentInvoice && currentInvoice->id) loadInvoiceDetails(*currentInvoice->id);
    }

    // The store's answer to a changed line: the invoice read again once it
    // took it; otherwise the line keeps what the store holds and the user is
    // told why.
    void takeChangedLine(const StoreAnswer<>& a) {
        if (a.ok()) reloadCurrent();
        else InvoiceRegisterActions::lineNotChanged(a.message);
        Q_EMIT lineAnswered();
    }

    // The store's answer to an added line: the invoice is read again
    // whenever the line may be there, and the user told how it went.
    void takeAddedLine(qint64 invoiceId, const StoreAnswer<>& a) {
        if (a.ok()) {
            loadInvoiceDetails(invoiceId);
            InvoiceRegisterActions::lineAdded();
        } else if (a.outcome == StoreOutcome::unsure) {
            loadInvoiceDetails(invoiceId);
            InvoiceRegisterActions::noAnswerToAdd();
        } else if (a.message.isEmpty()) {
            InvoiceRegisterActions::lineNotAdded();
        } else {
            CustomDefaultDialogs::error(txt("105"), a.message);
        }
        Q_EMIT lineAnswered();
    }

    std::unique_ptr<Store> m_store;
    std::unique_ptr<BranchesMixin> m_branches;

private:
    quint64 m_detailLoad = 0;
};
