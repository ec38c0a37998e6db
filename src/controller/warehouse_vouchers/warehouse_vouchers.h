#pragma once

#include "controller/warehouse/warehouse_controller.h"
#include "data/domain/warehouse_vouchers/warehouse_voucher_form.h"
#include "core/class/status_request.h"
#include "data/model/branches_model.h"
#include "documents/warehouse_vouchers/warehouse_voucher_printer.h"

#include <QList>
#include <QObject>

#include <optional>

// The voucher side of the store-room screen, over the screen's store: the
// add dialog's state and checks, save, delete and print, and where the store
// has branches the branch choices (the dialog's store-room picker decides
// which branch a voucher belongs to; it starts where the screen's branch
// filter stands). The page talks to this and never to a data source; each
// saved or deleted voucher reloads the screen's lists.
class WarehouseVouchers : public QObject {
    Q_OBJECT
public:
    explicit WarehouseVouchers(WarehouseController& screen, QObject* parent = nullptr);

    void showAddTransactionDialog(const QString& type);
    QString _generateNextInvoiceNumber(const QString& type) const;
    // false: a refusal was shown and the dialog stays open.
    bool addTransaction(const QString& type);
    // Asks first; deletes on confirmation.
    void deleteTransaction(const QString& id);

    // With auto_print on the print dialog opens; otherwise the PDF is shared.
    void printTransactionInvoice(const WarehouseTransactionModel& voucher);
    bool isPrinting() const { return m_printer.printing(); }

    WarehouseController& screen() const { return m_screen; }
    StatusRequest statusRequest() const { return m_status; }

    // A store with branches only: the dialog's store-room picker, the tabs'
    // branch filter and column.
    bool picksBranch() const;
    QList<BranchesModel> branches() const { return m_screen.branches(); }
    // The picker's branch: the screen's filter, else the first branch, else the device's.
    std::optional<QString> pickedBranchId() const { return m_pickedBranch; }
    void pickBranch(const QString& id) { m_pickedBranch = id; }
    bool canFilterBranches() const;
    bool showsBranchColumn() const;
    std::optional<QString> selectedBranchFilter() const { return m_screen.selectedBranchFilter(); }
    void filterByBranch(const std::optional<QString>& id) { m_screen.filterByBranch(id); }
    // The voucher's branch as documents and details name it: its own, else
    // the first listed, else "غير محدد" / "Unknown".
    BranchesModel branchOf(const WarehouseTransactionModel& voucher) const;

    WarehouseVoucherForm form;

Q_SIGNALS:
    void addTransactionDialogRequested(const QString& type);
    void dialogCloseRequested();
    void changed();
    void printingChanged(bool printing);

private:
    void setStatus(StatusRequest status);
    // The form's checks; true when the voucher may go.
    bool acceptForm(const QString& type);
    WarehouseVoucherDocument::Options printOptions(const WarehouseTransactionModel& voucher) const;
    void finish(const StoreAnswer<>& answer, const QString& successKey, const QString& fallbackKey);

    WarehouseController& m_screen;
    WarehouseVoucherPrinter m_printer;
    StatusRequest m_status = StatusRequest::none;
    std::optional<QString> m_pickedBranch;
};
