#pragma once

#include "controller/warehouse/warehouse_controller.h"
#include "data/domain/warehouse_vouchers/warehouse_voucher_form.h"
#include "core/class/status_request.h"
#include "data/model/branches_model.h"
#include "documents/warehouse_vouchers/warehouse_voucher_printer.h"

#include <QList>
#include <QObject>

#include <optional>

// What the store-room page needs of the voucher side, whichever system it
// runs: the add dialog's state and checks, save, delete and print, and (online)
// the branch choices. The page talks to this and never to a data source.
class WarehouseVouchersBase : public QObject {
    Q_OBJECT
public:
    explicit WarehouseVouchersBase(WarehouseController& screen, QObject* parent = nullptr);

    virtual void showAddTransactionDialog(const QString& type);
    QString _generateNextInvoiceNumber(const QString& type) const;
    // false: a refusal was shown and the dialog stays open.
    virtual bool addTransaction(const QString& type) = 0;
    // Asks first; deletes on confirmation.
    virtual void deleteTransaction(const QString& id) = 0;

    // With auto_print on the print dialog opens; otherwise the PDF is shared.
    void printTransactionInvoice(const WarehouseTransactionModel& voucher);
    bool isPrinting() const { return m_printer.printing(); }

    WarehouseController& screen() const { return m_screen; }
    StatusRequest statusRequest() const { return m_status; }

    // Online only: the dialog's store-room picker, the tabs' branch filter and column.
    virtual bool picksBranch() const { return false; }
    virtual QList<BranchesModel> branches() const { return {}; }
    virtual std::optional<QString> pickedBranchId() const { return std::nullopt; }
    virtual void pickBranch(const QString&) {}
    virtual bool canFilterBranches() const { return false; }
    virtual bool showsBranchColumn() const { return false; }
    virtual std::optional<QString> selectedBranchFilter() const { return std::nullopt; }
    virtual void filterByBranch(const std::optional<QString>&) {}
    // The voucher's branch as documents and details name it: its own, else
    // the first listed, else "غير محدد" / "Unknown".
    BranchesModel branchOf(const WarehouseTransactionModel& voucher) const;

    WarehouseVoucherForm form;

Q_SIGNALS:
    void addTransactionDialogRequested(const QString& type);
    void dialogCloseRequested();
    void changed();
    void printingChanged(bool printing);

protected:
    void setStatus(StatusRequest status);
    // The checks shared by both systems; true when the voucher may go.
    bool acceptForm(const QString& type);
    virtual WarehouseVoucherDocument::Options printOptions(const WarehouseTransactionModel& voucher) const;

private:
    WarehouseController& m_screen;
    WarehouseVoucherPrinter m_printer;
    StatusRequest m_status = StatusRequest::none;
};
