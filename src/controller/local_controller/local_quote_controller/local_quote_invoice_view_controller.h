#pragma once

#include "controller/quote_register/quote_register_controller.h"
#include "data/data_source/local/local_quote_invoice_data/local_quote_invoice_data.h"

#include <QVariantList>

struct ZatcaSendInput;

// The local quotation register: the list and its search read from SQL as
// they are shown, one
// quotation read in full on selection, reprint, delete, and the conversion
// into a sales invoice in one commit with the quotation's mark.
class LocalQuoteInvoiceViewControllerImp : public QuoteRegisterController {
    Q_OBJECT
public:
    explicit LocalQuoteInvoiceViewControllerImp(QObject* parent = nullptr);

    void onInit() override;
    void onRevisit() override { getData(); }

    bool isOnline() const override { return false; }
    void getData() override;
    // The search in SQL: the list is read as it is shown.
    void filterByInvoiceNumber(const QString& text) override;
    void selectQuote(int position) override;
    void loadQuoteDetails(qint64 id) override;
    void reprintQuote(const QuoteInvoiceModel& quote) override;
    void deleteQuote(qint64 id) override;
    void convertToSalesInvoice(std::function<void()> closeDialog, const QuoteInvoiceModel& quote,
                               const QString& paymentType, const QString& paymentMethod) override;

    // What a converted quotation hands to e-invoicing: "standard" with a
    // customer, "simplified" without; the net is the final amount less tax.
    static ZatcaSendInput eInvoiceOf(const QString& invoiceId, const QVariantList& lines, const QuoteInvoiceModel& quote);

    struct Conversion {
        bool converted = false;
        QString invoiceId;
        QString error;                // why nothing was written
        bool alreadyConverted = false;
        bool notFound = false;
        std::optional<qint64> salesInvoiceId;  // of an earlier conversion
        QVariantList lines;
        QuoteInvoiceModel quote;      // as re-read inside the write
    };
    // The writes of a conversion, in one unit of work: the quotation read
    // again, the sale (invoice, stock, balance, entry) and the mark. Nothing
    // is written unless all of it is.
    static Conversion convertInOneCommit(qint64 quoteId, const QString& paymentType, const QString& paymentMethod,
                                         const QString& userId, std::optional<qint64> costCenterId);

private:
    // rows: the register's query for the search (every quotation for "").
    static void setRows(SqlPagedRows<QuoteRegisterRow>& rows, const QString& search);
    void _sendConvertedInvoiceToZatca(const QString& invoiceId, const QVariantList& lines, const QuoteInvoiceModel& quote);

    LocalQuoteInvoiceData m_store;
};

using LocalQuoteInvoiceViewController = LocalQuoteInvoiceViewControllerImp;
