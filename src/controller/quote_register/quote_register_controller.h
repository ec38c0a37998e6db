#pragma once

#include "controller/branches/branches_mixin.h"
#include "core/class/controller.h"
#include "core/class/status_request.h"
#include "core/class/text_editing_controller.h"
#include "core/table/sql_paged_rows.h"
#include "data/data_source/local/local_quote_invoice_data/quote_register_row.h"
#include "data/model/company_info_model.h"
#include "data/model/quote_invoice_model.h"
#include "data/store/quote_register_store.h"
#include "documents/print/document_print_data.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QTimer>

#include <QVariantList>

#include <functional>
#include <memory>
#include <optional>

// The quotation register of either system, over its store: the loaded list
// and the shown one, the selection, the search, the branch filter (a store
// whose list belongs to branches), the reprint and conversion flags, the
// checks before a conversion, the new invoice's e-invoice and the messages
// after one.
struct ZatcaSendInput;

class QuoteRegisterController : public Controller {
    Q_OBJECT
public:
    static constexpr int kBranchFilterDelayMs = 500;

    explicit QuoteRegisterController(std::unique_ptr<QuoteRegisterStore> store, QObject* parent = nullptr);
    ~QuoteRegisterController() override;

    void onInit() override;
    // While the branches load, the start's own load is still to come.
    void onRevisit() override;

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
    QString branchFilter = BranchesMixin::kAll;
    std::optional<CompanyInfoModel> companyInfo;

    bool isOnline() const { return m_store->online(); }
    QuoteRegisterStore& store() const { return *m_store; }
    // The branches of a store whose list belongs to them; none otherwise.
    BranchesMixin* branches() const { return m_branches.get(); }

    void getData();
    void selectQuote(int position);
    void loadQuoteDetails(qint64 id);
    void reprintQuote(const QuoteInvoiceModel& quote);
    void deleteQuote(qint64 id);
    // closeDialog closes the conversion dialog that asked, if it is still
    // open; it is called once, after a conversion that succeeded.
    void convertToSalesInvoice(std::function<void()> closeDialog, const QuoteInvoiceModel& quote,
                               const QString& paymentType, const QString& paymentMethod);

    // Every quotation whose number contains text, or whose customer's name
    // contains it whatever the letter case; all of them for an empty text
    // (a store that reads as shown searches in SQL). The selection stays as
    // it was.
    void filterByInvoiceNumber(const QString& text);
    void applyBranchFilter(const QString& value);
    void applyFilters();
    // The quotation cart's route of this system.
    QString addRoute() const;
    static QString arEn(const char* ar, const char* en);
    // What a locally converted quotation hands to e-invoicing: "standard"
    // with a customer, "simplified" without; the net is the final amount
    // less tax.
    static ZatcaSendInput eInvoiceOf(const QString& invoiceId, const QVariantList& lines, const QuoteInvoiceModel& quote);

private:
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
    void _loadCompanyInfo();
    // The converted invoice's e-invoice: the local one through the linked
    // e-invoicing service (it records and retries a failed sending), the
    // online one signed and submitted by the server when it is active there.
    void _sendConvertedInvoiceToZatca(const QuoteConversion& c);
    void _sendLocalEInvoice(const QuoteConversion& c);
    void _sendOnlineEInvoice(const QuoteConversion& c);
    // Prints the document through the system print dialog, with the loading
    // layer up meanwhile; a failure says why ("105").
    void printQuoteDocument(const DocumentPrintData& data);

    std::unique_ptr<QuoteRegisterStore> m_store;
    std::unique_ptr<BranchesMixin> m_branches;
    // A list held as it came: its quotations by number.
    QHash<qint64, QuoteInvoiceModel> m_records;
    QTimer m_filterTimer;
};

