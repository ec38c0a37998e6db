#pragma once

#include "documents/sales_print/online_sales_invoice_printer.h"
#include "documents/sales_print/pos_sale_print_data.h"
#include "documents/sales_print/pos_sales_invoice_printer.h"
#include "data/model/categories_model.h"
#include "data/model/company_info_model.h"

#include <QList>

#include <functional>
#include <memory>

// The online point of sale's printer: the same documents and print run as
// the till's, gathered from the record of the sale the cart kept, the company
// server's company record and logo and, for department copies, the
// categories of the list open on screen (openCategories, asked at each
// print), else the server's. Gathering goes over the network, so print() answers at once
// and a failure met later is shown as a warning; the sale stands either way.
class OnlinePosSalesInvoicePrinter : public OnlineSalesInvoicePrinter {
    Q_OBJECT
public:
    // The categories already loaded on screen; empty when none are.
    using OpenCategories = std::function<QList<CategoriesModel>()>;

    explicit OnlinePosSalesInvoicePrinter(QObject* parent = nullptr, OpenCategories openCategories = {});
    ~OnlinePosSalesInvoicePrinter() override;

    QString print(const SavedSale& sale) override;
    bool underWay() const override { return m_underWay; }

    // The till printer's waits; tests shorten them.
    void setWaitsForTesting(int cashierWaitMs, int copyWaitMs);
    PosSalesInvoicePrinter& runner() { return *m_pos; }

    // The sale's printed form: names and time as kept, the company's record,
    // the plain QR text and the online date text ("2025-03-07 9:5").
    static PosSalePrintData gather(const SavedSale& sale, const CompanyInfoModel& company, const QImage& logo);

Q_SIGNALS:
    // A run has ended; failure is empty when every step went through.
    void finished(const QString& failure);

private:
    void withCompany(const SavedSale& sale);
    void withCategories(const PosSalePrintData& data);
    void run(const PosSalePrintData& data, const PosSalesInvoicePrinter::Categories* categories);
    void fail(const QString& invoiceId, const QString& why);

    void end(bool printed);

    std::unique_ptr<PosSalesInvoicePrinter> m_pos;
    OpenCategories m_openCategories;
    bool m_underWay = false;
};
