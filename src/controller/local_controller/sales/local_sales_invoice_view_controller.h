#pragma once

#include "controller/invoice_register/paged_invoice_register.h"
#include "controller/invoice_register/sales_register_of.h"
#include "data/data_source/local/sales/local_sales_invoice_data.h"
#include "data/data_source/local/sales/sales_register_rows.h"
#include "data/model/sales_invoice_model.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <optional>

// The register of the local sales invoices: every invoice newest first, a
// working list narrowed by number or by date, customer and payment method
// (paged queries: a shop's history is read a screen at a time),
// the invoice shown with its lines and add-ons, its 24-hour edit window, the
// line edits through the store and the two printouts (one invoice, the
// working list).
//
// After any line change the shown invoice is read again from the store: its
// stored totals are the only right ones (tax-inclusive prices, a discount
// taken on total plus tax), and a reprint must print what was saved.
using LocalSalesRegister = PagedInvoiceRegister<SalesRegisterRow, SalesInvoiceModel, &SalesRegisterRow::id>;

class LocalSalesInvoiceViewControllerImp : public SalesRegisterOf<LocalSalesRegister> {
    Q_OBJECT
public:
    explicit LocalSalesInvoiceViewControllerImp(QObject* parent = nullptr);
    ~LocalSalesInvoiceViewControllerImp() override;

    void onInit() override;

    LocalSalesInvoiceData invoiceData;

    void getData() override;
    void loadInvoiceDetails(qint64 invoiceId) override;
    void runFilterPass() override;
    void deleteInvoiceDetail(qint64 lineId) override;
    void printInvoice(std::function<void()> done = {}) override;
    void printFilteredInvoices(std::function<void()> done = {}) override;

    // Whole minutes from created_at to now; none when created_at is empty or unreadable.
    static std::optional<qint64> minutesSince(const QString& createdAt, const QDateTime& now);
    // created_at read as a local date-time (UTC marks converted); invalid when unreadable.
    static QDateTime readCreatedAt(const QString& createdAt);

protected:
    SqlRowsQuery numberQuery(const QString& text) const override;
    QSqlDatabase database() const override;
    SalesRegisterRow readRow(const QSqlQuery& q) const override;
    void sendLineUpdate(qint64 lineId, double quantity, double unitPrice) override;
    void sendNewLine(const QVariantList& addons, qint64 invoiceId, qint64 itemId, const QString& itemName,
                     const QString& unit, double addonsTotal, double quantity, double lineTotal,
                     double unitPrice) override;

private:
    void reportFailure(const QVariantMap& reply);
};

using LocalSalesInvoiceViewController = LocalSalesInvoiceViewControllerImp;
