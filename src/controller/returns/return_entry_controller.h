#pragma once

#include "data/domain/returns/return_amounts.h"
#include "data/domain/returns/return_invoice_view.h"
#include "core/class/controller.h"
#include "controller/returns/return_entry_store.h"
#include "data/model/returns/return_invoice_item_model.h"
#include "documents/print/print_output.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

// What both return entry pages hold and do: find the invoice by its number,
// pick lines and quantities, choose reason, refund method and notes, confirm,
// store the return with its journal entry in one commit, offer the print and
// clear the form. Dialogs go through the presenter; the page redraws on
// changed() and follows scan mode through barcodeListeningChanged().
class ReturnEntryController : public Controller {
    Q_OBJECT
public:
    enum class PrintAnswer { Yes, No, Dismissed };
    // Prints the return invoice of that return number; done once it has finished.
    using PrintStep = std::function<void(const QString& returnId, PrintOutput::Done done)>;
    // Shows the print question; the answer comes back through answerPrintQuestion().
    using PrintAsker = std::function<void(const QString& returnId)>;

    void onInit() override;
    void onClose() override;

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
    virtual QStringList returnReasons() const = 0;
    virtual QStringList returnRefundMethod() const = 0;
    // A choice's name in the interface language.
    virtual QString reasonName(const QString& value) const;
    virtual QString refundMethodName(const QString& value) const;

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
    // what the return books (the lines with the invoice's tax).
    virtual double shownTotal() const { return returnAmounts().finalAmount; }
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

    ReturnEntryController(ReturnSide side, QObject* parent);
    // The same form over another store (the company's server).
    ReturnEntryController(ReturnSide side, std::unique_ptr<ReturnEntryStore> store, QObject* parent);

    ReturnSide side() const { return m_side; }
    // Whether the found invoice's prices hold its tax.
    bool invoicePricesIncludeTax() const { return m_invoice && m_invoice->pricesIncludeTax(m_lines); }
    // Prints the return invoice of that return number (the saved return,
    // read back from the file, unless a print step is set).
    virtual void printReturnInvoice(const QString& returnId, PrintOutput::Done done);

    // The signed-in user's id for the stored return (sales only).
    virtual QString storedUserId() const = 0;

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
    std::unique_ptr<ReturnEntryStore> m_store;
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
