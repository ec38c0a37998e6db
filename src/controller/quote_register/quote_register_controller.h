#pragma once

#include "core/class/controller.h"
#include "core/class/status_request.h"
#include "core/class/text_editing_controller.h"
#include "core/table/sql_paged_rows.h"
#include "data/data_source/local/local_quote_invoice_data/quote_register_row.h"
#include "data/model/quote_invoice_model.h"
#include "documents/print/document_print_data.h"

#include <QList>
#include <QString>
#include <QVariantList>

#include <functional>
#include <optional>

// What the two quotation registers share: the loaded list and the shown
// one, the selection, the search, the reprint and conversion flags, the
// checks before a conversion and the messages after one. Each system adds
// its loading, details, delete, reprint and conversion.
class QuoteRegisterController : public Controller {
    Q_OBJECT
public:
    explicit QuoteRegisterController(QObject* parent = nullptr);

    // The local file's quotations are read as they are shown; the company
    // server's answer is held as it came.
    SqlPagedRows<QuoteRegisterRow> allQuotes;
    SqlPagedRows<QuoteRegisterRow> filteredQuotes;
    std::optional<QuoteInvoiceModel> selectedQuote;
    int selectedIndex = 0;
    bool isLoading = false;     // a reprint runs
    bool isConverting = false;  // a conversion runs
    TextEditingController searchController;
    std::optional<qint64> defaultCostCenterId;
    // The first load's state, for the page's loading look.
    StatusRequest statusRequest = StatusRequest::none;

    virtual bool isOnline() const = 0;
    virtual void getData() = 0;
    virtual void selectQuote(int position) = 0;
    virtual void loadQuoteDetails(qint64 id) = 0;
    virtual void reprintQuote(const QuoteInvoiceModel& quote) = 0;
    virtual void deleteQuote(qint64 id) = 0;
    // closeDialog closes the conversion dialog that asked, if it is still
    // open; it is called once, after a conversion that succeeded.
    virtual void convertToSalesInvoice(std::function<void()> closeDialog, const QuoteInvoiceModel& quote,
                                       const QString& paymentType, const QString& paymentMethod) = 0;

    // Every quotation whose number contains text, or whose customer's name
    // contains it whatever the letter case; all of them for an empty text.
    // The selection stays as it was.
    virtual void filterByInvoiceNumber(const QString& text);
    // The quotation cart's route of this system.
    QString addRoute() const;
    // The lines a quotation's sale keeps, as the till keeps a sale's: with
    // prices entered with their tax (the quotation's flag), each unit price
    // as entered and each amount the line's entered amount, together the
    // quotation's subtotal and tax, so that the sale is kept with its flag
    // and every later reader (its return, its paper) reads its stored
    // amounts instead of working the divided prices out again; otherwise
    // the quotation's lines as stored.
    static QList<QuoteInvoiceDetailModel> soldLines(const QuoteInvoiceModel& quote,
                                                    const QList<QuoteInvoiceDetailModel>& lines);
    // The sale keeps the quotation's prices with their tax.
    static bool soldWithTaxIncluded(const QuoteInvoiceModel& quote);
    // The invoice lines of a conversion: the quotation's lines with their
    // add-on totals and no add-on rows.
    static QVariantList invoiceLines(const QList<QuoteInvoiceDetailModel>& lines);
    static QString arEn(const char* ar, const char* en);

protected:
    // The permission to approve invoices and the "already converted"
    // warning; false when the conversion stops here.
    bool mayConvert(const QuoteInvoiceModel& quote) const;
    static void warnConverted(std::optional<qint64> salesInvoiceId);
    static void showConverted(qint64 quoteId, const QString& invoiceId);
    void setConverting(bool on);
    // Replaces the lists after a load; an empty list clears the selection.
    // Returns whether the list has rows (the caller then selects the first).
    bool takeRows(QList<QuoteRegisterRow> rows);
    // The same once allQuotes holds the load (rows in hand or a query).
    bool takeLists();
    // Prints the document through the system print dialog, with the loading
    // layer up meanwhile; a failure says why ("105").
    void printQuoteDocument(const DocumentPrintData& data);

private:
};
