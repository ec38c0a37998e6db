#pragma once

#include "controller/invoice_register/invoice_register_actions.h"
#include "controller/invoice_register/invoice_register_controller.h"
#include "core/class/crud.h"
#include "core/class/crud_outcome.h"
#include "core/services/my_services.h"
#include "controller/branches/branches_mixin.h"
#include "data/data_source/remote/company_info/company_info_remote.h"
#include "data/data_source/remote/sales_invoice_data/online_sales_invoice_data.h"
#include "data/model/company_info_model.h"

#include <QDebug>
#include <QPointer>

// A register of the invoices the company server keeps (sales or purchases):
// the list in the server's order with the branch among the filters, the
// company record the printouts head with, only the last invoice asked for
// shown, and a line change shown only as the server re-reads it. Data: the
// register's data source.
template <class Invoice, class Data>
class OnlineInvoiceRegister : public InvoiceRegister<OnlineInvoiceRow, Invoice, &OnlineInvoiceRow::number> {
    using Base = InvoiceRegister<OnlineInvoiceRow, Invoice, &OnlineInvoiceRow::number>;

public:
    // A refusal is no failure here: anything but "success" shows the empty state.
    static constexpr CrudOutcome::ListReading kReplyReading = CrudOutcome::ListReading::emptyUnlessSuccess;

    Data data{nullptr};
    std::optional<CompanyInfoModel> companyInfo;
    QString branchFilter = QStringLiteral("all");

    BranchesMixin& branches() { return m_branches; }
    const BranchesMixin& branches() const { return m_branches; }

    // The user and branches, then the list and the company record.
    void onInit() override {
        QPointer<OnlineInvoiceRegister> self(this);
        m_branches.ensureBranchesInitialized([self] {
            if (!self) return;
            self->getData();
            self->loadCompanyInfo();
            self->afterBranchesReady();
        });
    }

    void getData() override {
        this->statusRequest = StatusRequest::loading;
        Q_EMIT this->changed();
        QPointer<OnlineInvoiceRegister> self(this);
        (data.*m_askList)(listFields(), this, [self](const CrudResult& r) {
            if (self) self->takeListReply(r);
        });
    }

    // The fields of the list request: "user_type", then the chosen branch's
    // "branch_id" where the list keeps to one branch.
    Crud::FormFields listFields() const {
        const QString userType = prefs().getString(QStringLiteral("userType"));
        Crud::FormFields fields{{QStringLiteral("user_type"), userType.isEmpty() ? QStringLiteral("user") : userType}};
        const std::optional<QString>& branch = branches().selectedBranchId();
        if (listKeptToBranch() && branch && !branch->isEmpty()) fields.append({QStringLiteral("branch_id"), *branch});
        return fields;
    }

    void loadCompanyInfo() {
        QPointer<OnlineInvoiceRegister> self(this);
        const auto take = [self](const std::optional<CompanyInfoModel>& info, const QString& error) {
            if (!self) return;
            if (info) self->companyInfo = info;
            else qDebug().noquote() << QStringLiteral("Company information not loaded: ") + error;
        };
        CompanyInfoRemote::viewCompanyInfo(this, take);
    }

    void applyBranchFilter(const QString& branch) {
        branchFilter = branch.isEmpty() ? QStringLiteral("all") : branch;
        this->applyFilters();
    }

    // The branch is emptied with the other filters.
    void clearAllFilters() override {
        branchFilter = QStringLiteral("all");
        InvoiceRegisterController::clearAllFilters();
    }

    // The loaded rows filtered by the dates, the party, the payment and the
    // branch, highest number first.
    void runFilterPass() override {
        const InvoiceRegisterRules::Filters f{this->fromDate, this->toDate, this->partyFilter, this->paymentFilter,
                                              branchFilter};
        this->hasActiveFilters = f.anySet();
        this->takeFilterResult(InvoiceRegisterActions::filterOnlineRows(this->invoices, f));
    }

    // A list reply as Crud::postListData hands it over.
    void takeListReply(const CrudResult& r) {
        if (!r.isSuccess()) {
            this->statusRequest = r.status;
            Q_EMIT this->changed();
            Q_EMIT this->listLoaded();
            return;
        }
        CrudListReader::Outcome outcome;
        qsizetype unreadable = 0;
        QList<OnlineInvoiceRow> rows = readRows(r.body, &outcome, &unreadable);
        if (!outcome.ok) {
            // Bytes that are no reply at all: a failed load, never "no data".
            qWarning().noquote() << QStringLiteral("❌ Unreadable invoice list: ") + outcome.error;
            this->statusRequest = StatusRequest::serverException;
        } else if (CrudOutcome::ofListReply(outcome.envelope, kReplyReading) != StatusRequest::success) {
            this->statusRequest = CrudOutcome::ofListReply(outcome.envelope, kReplyReading);
        } else if (unreadable > 0) {
            // Records the invoice model cannot take: the register shows
            // nothing rather than invoices it half read.
            qWarning().noquote() << QStringLiteral("❌ %1 unreadable invoices in the list").arg(unreadable);
            this->statusRequest = StatusRequest::empty;
            this->invoices.clear();
            this->filteredInvoices.clear();
            this->currentInvoice.reset();
            this->isInvoiceLocked = false;
            this->currentIndex = 0;
        } else {
            this->statusRequest = StatusRequest::success;
            this->takeRows(std::move(rows));
        }
        Q_EMIT this->changed();
        Q_EMIT this->listLoaded();
    }

protected:
    // A request of the data source for the invoice list.
    using ListRequest = void (Data::*)(const Crud::FormFields& fields, QObject* receiver, Crud::Callback done) const;

    OnlineInvoiceRegister(const QString& addRoute, ListRequest askList, QObject* parent)
        : Base(addRoute, true, parent), m_askList(askList) {}

    // What onInit does once the branches are known, after the list and the company record.
    virtual void afterBranchesReady() {}
    // Whether the list request names the chosen branch (as soon as there is one).
    virtual bool listKeptToBranch() const { return true; }
    // The rows of a list reply's bytes; unreadable: the records the invoice
    // model would refuse.
    virtual QList<OnlineInvoiceRow> readRows(const QByteArray& body, CrudListReader::Outcome* outcome,
                                             qsizetype* unreadable) const = 0;
    // The row's party (and what else the invoice alone tells) from a read invoice.
    virtual void takeParty(OnlineInvoiceRow& row, const Invoice& invoice) const = 0;

    // A detail load asked for now, and what hands its answer to take: only
    // the last one asked for is shown (an earlier answer only says it came),
    // so that a search typed digit by digit never ends on the answer for its
    // first digit.
    template <class Reply>
    std::function<void(const Reply&)> latestDetailLoad(std::function<void(const Reply&)> take) {
        const quint64 load = ++m_detailLoad;
        QPointer<OnlineInvoiceRegister> self(this);
        return [self, load, take = std::move(take)](const Reply& reply) {
            if (!self) return;
            if (load != self->m_detailLoad) {
                Q_EMIT self->detailsLoaded();
                return;
            }
            take(reply);
        };
    }
    void forgetShown() override { ++m_detailLoad; }

    // A read invoice shown. Its row at `index` of the working list holds the
    // read record from now on; a late answer for another invoice never
    // overwrites the row shown there.
    void showRead(Invoice invoice, qint64 invoiceId, int index) {
        if (index >= 0 && index < this->filteredInvoices.size() &&
            this->filteredInvoices.at(index).number == invoice.id.value_or(invoiceId)) {
            OnlineInvoiceRow& row = this->filteredInvoices[index];
            takeParty(row, invoice);
            row.paymentMethod = invoice.selectedPaymentMethod.value_or(QString());
            row.createdAtText = invoice.createdAt.value_or(QString());
            row.stamp = InvoiceRegisterRules::wallMs(row.createdAtText);
            row.totalAmount = invoice.totalAmount.value_or(0);
            row.taxAmount = invoice.taxAmount.value_or(0);
            row.finalAmount = invoice.finalAmount.value_or(0);
            if (invoice.branchId && *invoice.branchId != QLatin1String("null")) row.branchId = *invoice.branchId;
        }
        this->isInvoiceLocked =
            InvoiceRegisterRules::pastEditWindow(invoice.createdAt.value_or(QString()), this->now());
        this->currentInvoice = std::move(invoice);
    }

    // The server's answer to a changed line: the invoice read again after a
    // "success"; otherwise the line keeps what the server holds and the user
    // is told why.
    void takeLineChange(const CrudResult& r) {
        if (CrudOutcome::accepted(r))
            this->reloadCurrent();
        else InvoiceRegisterActions::lineNotChanged(r);
        Q_EMIT this->lineAnswered();
    }

    // The server's answer to an added line: the invoice is read again
    // whenever the line may be there, and the user told how it went.
    void takeAddAnswer(qint64 invoiceId, const CrudResult& r) {
        if (CrudOutcome::accepted(r)) {
            this->loadInvoiceDetails(invoiceId);
            InvoiceRegisterActions::lineAdded();
        } else if (r.status == StatusRequest::serverException) {
            // Sent, but no readable answer: the line may be there already.
            this->loadInvoiceDetails(invoiceId);
            InvoiceRegisterActions::noAnswerToAdd();
        } else {
            InvoiceRegisterActions::lineNotAdded();
        }
        Q_EMIT this->lineAnswered();
    }

private:
    ListRequest m_askList;
    BranchesMixin m_branches{this};
    quint64 m_detailLoad = 0;
};
