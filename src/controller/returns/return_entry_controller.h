#pragma once

#include "data/domain/returns/return_amounts.h"
#include "data/domain/returns/return_invoice_view.h"
#include "core/class/controller.h"
#include "data/model/company_info_model.h"
#include "data/store/returns_store.h"
#include "data/model/returns/return_invoice_item_model.h"
#include "documents/print/print_output.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

// What every return entry page holds and does, of either side and either
// system (its store): find the invoice by its number, pick lines and
// quantities, choose reason, refund method and notes, confirm, store the
// return (locally with its journal entry in one commit), offer the print and
// clear the form. Dialogs go through the presenter; the page redraws on
// changed() and follows scan mode through barcodeListeningChanged(). The
// online entry shows the lines' total without tax and prints from the form
// (the server sends back only the number).
class ReturnEntryController : public Controller {
    Q_OBJECT
public:
    enum class PrintAnswer { Yes, No, Dismissed };
    // Prints the return invoice of that return number; done once it has finished.
    using PrintStep = std::function<void(const QString& returnId, PrintOutput::Done done)>;
    // Shows the print question; the answer comes back through answerPrintQuestion().
    using PrintAsker = std::function<void(const QString& returnId)>;

    explicit ReturnEntryController(std::unique_ptr<ReturnsStore> store, QObject* parent = nullptr);

    // The company record (online, not awaited), then the first reason and
    // refund method.
    void onInit() override;
    void onClose() override;

    const std::optional<CompanyInfoModel>& companyInfo() const { return m_companyInfo; }
    void loadCompanyInfo();

    // State the page reads.
    bool isBarcodeListening() const { return m_listening; }
    bool isLoading() const { return m_loading; }
    bool isPrinting() const { return m_printing; }
    const std::optional<ReturnInvoiceView>& invoice() const { return m_invoice; }
    const QList<ReturnInvoiceLine>& invoiceItems() const { return m_lines; }
    // Picked lines in the order they were first picked.
    const QList<ReturnInvoiceItemModel>& returnItems() const { return m_picked; }
    const ReturnInvoiceItemModel* returnItem(qint64 lineId) const;
    // The values a return stores; the page shows each by its name.
    QStringList returnReasons() const { return m_store->reasons(); }
    QStringList returnRefundMethod() const { return m_store->refundMethods(); }
    // A choice's name in the interface language.
    QString reasonName(const QString& value) const { return m_store->reasonName(value); }
    QString refundMethodName(const QString& value) const { return m_store->refundMethodName(value); }

    QString returnReason;
    QString refundMethod;
    QString notes;

    // Operations of the page and the scan field.
    void searchInvoiceByBarcode(const QString& text);
    void toggleBarcodeListener();
    void addToReturn(const ReturnInvoiceLine& line);
    void removeFromReturn(qint64 lineId);
    void increaseReturnQuantity(qint64 lineId);
    void decreaseReturnQuantity(qint64 lineId);
    double calculateReturnTotal() const;
    // What the picked lines come to with the invoice's tax, as the return
    // books them (the page and the confirmation show its final amount).
    ReturnAmounts returnAmounts() const;
    // What the page shows as the return's total and the confirmation names:
    // what the return books (the lines with the invoice's tax), or online
    // the lines' sum.
    double shownTotal() const {
        return m_store->totalWithTax() ? returnAmounts().finalAmount : calculateReturnTotal();
    }
    // Checks, asks for confirmation, then submits; does nothing while a
    // search, a confirmation, a submission, the print question or a print
    // is under way.
    void processReturn();
    void answerPrintQuestion(PrintAnswer answer);

    void setPrintStep(PrintStep step) { m_printStep = std::move(step); }
    void setPrintAsker(PrintAsker asker) { m_printAsker = std::move(asker); }
    // The return the open print question is about (empty when none).
    QString pendingPrintReturnId() const { return m_printReturnId; }

    // Sets scan mode (the page's switch goes through toggleBarcodeListener).
    void setBarcodeListening(bool on);

Q_SIGNALS:
    void barcodeListeningChanged(bool on);

protected:
    // The form as it was confirmed: the form itself is cleared once the
    // return is saved, and its paper is made from this.
    struct Submitted {
        std::optional<ReturnInvoiceView> invoice;
        QList<ReturnInvoiceLine> lines;
        QList<ReturnInvoiceItemModel> picked;
        QString refundMethod, returnReason, notes;
        bool pricesIncludeTax = false;
    };
    const Submitted& submitted() const { return m_submitted; }

    ReturnSide side() const { return m_side; }
    // Whether the found invoice's prices hold its tax.
    bool invoicePricesIncludeTax() const { return m_invoice && m_invoice->pricesIncludeTax(m_lines); }
    // Prints the return invoice of that return number (the saved return,
    // read back from the file, or online the form as it was confirmed,
    // unless a print step is set).
    void printReturnInvoice(const QString& returnId, PrintOutput::Done done);

    // The signed-in user's id for the stored return (where the store records it).
    QString storedUserId() const;

private:
    void _submitReturn();
    void _handleSearchError(const QVariantMap& answer, const QString& number);
    void takeSearchReply(const QVariant& reply, const QString& number);
    void takeSubmitReply(const QVariant& reply);
    void searchFailed(bool malformed);
    void _showPrintDialog(const QString& returnId);
    void _printInvoice(const QString& returnId);
    void _resetReturnForm();

    ReturnSide m_side;
    std::unique_ptr<ReturnsStore> m_store;
    std::optional<CompanyInfoModel> m_companyInfo;
    bool m_listening = false;
    bool m_loading = false;
    bool m_printing = false;
    bool m_confirming = false;
    std::optional<ReturnInvoiceView> m_invoice;
    QList<ReturnInvoiceLine> m_lines;
    QList<ReturnInvoiceItemModel> m_picked;
    PrintStep m_printStep;
    PrintAsker m_printAsker;
    QString m_printReturnId;
    Submitted m_submitted;
};
