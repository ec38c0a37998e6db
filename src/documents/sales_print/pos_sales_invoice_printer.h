#pragma once

#include "documents/print/print_document.h"
#include "documents/print/print_output.h"
#include "documents/sales_print/pos_sale_print_data.h"
#include "documents/sales_print/sales_invoice_printer.h"

#include "data/model/categories_model.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class PosPrintRun;

// The point of sale's printer: the A4 invoice, or on the roll the customer
// copies with their cashier copies and the kitchen copies per category.
// Everything goes out through the registered PrintOutput; the waits between
// roll copies are timers, so the window stays live while a run goes on.
class PosSalesInvoicePrinter : public SalesInvoicePrinter {
    Q_OBJECT
public:
    explicit PosSalesInvoicePrinter(QObject* parent = nullptr);
    ~PosSalesInvoicePrinter() override;

    // Starts the print; a failure met before the first wait (no printer,
    // no font, the output's refusal) is returned, a later one is shown.
    QString print(const SavedSale& sale) override;
    // The same for a sale gathered elsewhere (the online point of sale). The
    // department printers are looked up in categories, by id; without them
    // in the categories stored on this machine.
    using Categories = QHash<QString, CategoriesModel>;
    QString printData(const PosSalePrintData& sale, const Categories* categories = nullptr);

    // The pause before each cashier copy and between copies; tests shorten them.
    void setWaitsForTesting(int cashierWaitMs, int copyWaitMs);
    // Whether a roll run is still going.
    bool busy() const;
    // Whether a dialog of the last run was closed without printing or saving.
    bool lastRunCancelled() const;

Q_SIGNALS:
    // A run has ended; failure is empty when every step went through.
    void finished(const QString& failure);

private:
    QString printA4(const PosSalePrintData& sale, const PosPrintSettings& settings, const Print::PrintFont& font);
    QString printRoll(const PosSalePrintData& sale, const PosPrintSettings& settings, const Print::PrintFont& font,
                      const Categories* categories);

    int m_cashierWaitMs = 1000;
    int m_copyWaitMs = 500;
    std::unique_ptr<PosPrintRun> m_run;
};
