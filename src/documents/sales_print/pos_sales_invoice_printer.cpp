/*
 * Turns a sale into a queue of print steps and starts it, for A4 paper or for the roll. print()
 * gathers the data and passes it to printData(), which reads the settings and the font once and
 * picks the layout. The steps share one state object, because they may run after the call has
 * returned and the caller's sale is gone. A step hands control back to the run with go() or
 * fail(), mostly through stepDone(). The run stays in m_run after it ends, until the next print
 * replaces it.
 */
#include "documents/sales_print/pos_sales_invoice_printer.h"

#include "core/constant/settings_keys.h"
#include "core/class/custom_default_dialogs.h"
#include "core/functions/console_print.h"
#include "core/localization/my_translation.h"
#include "core/services/bluetooth/local_bluetooth_printer_service.h"
#include "core/services/error_log_service.h"
#include "core/services/my_services.h"
#include "core/services/preferences.h"
#include "data/data_source/local/categories/local_categories_data.h"
#include "data/data_source/local/sales/sale_paper_reads.h"
#include "data/model/categories_model.h"
#include "documents/print/print_route.h"
#include "documents/print/print_helper.h"
#include "documents/sales_print/pos_a4_invoice.h"
#include "documents/sales_print/pos_thermal_receipt.h"
#include "documents/sales_print/pos_print_run.h"
#include "documents/sales_print/sale_paper.h"

#include <QHash>

#include <exception>
#include <memory>

namespace {

// Shown whatever the interface language, unlike the no-printer texts of print() and printData().
const QString kNoPrinters = QStringLiteral("لا توجد طابعات متاحة.");

bool posArabic() { return MyTranslation::currentLanguage() == QLatin1String("ar"); }

// Remembers that the print dialog has come up once. A later print whose settings carry the flag
// goes straight to the printer; the run that sets it keeps the settings it started with.
void markPrinterConfigured() { prefs().setBool(SettingsKeys::printerConfigured, true); }

// The callback that ends a step: an ok outcome moves the run on, any other stops it with the
// output's error. A cancel is noted first and does not decide by itself which way the run goes.
// The output may answer late, when a new print has already replaced the run, so the run is held by
// a QPointer and a dead one is ignored.
PrintOutput::Done stepDone(PosPrintRun& run) {
    QPointer<PosPrintRun> guard(&run);
    return [guard](const PrintOutcome& o) {
        if (!guard) return;
        if (o.cancelled) guard->noteCancelled();
        if (!o.ok)
            guard->fail(o.error);
        else
            guard->go();
    };
}

// The document straight to the default printer; the run stops without one.
void printStraight(PosPrintRun& run, PrintOutput& out, const Print::PrintDocument& doc) {
    printOnDefaultPrinter(out, doc, PrintOutcome::failure(kNoPrinters), stepDone(run));
}

// The lines that go on one category's kitchen copy.
struct KitchenGroup {
    QString categoryId;
    QList<PosPrintLine> lines;
};

// Groups the lines by category, in the order each category first appears. Lines of categories A,
// B, A give two groups: A with the first and third line, then B with the second. The hash keeps
// positions in the list, not pointers, since appending a group can move the others in memory.
QList<KitchenGroup> kitchenGroupsOf(const QList<PosPrintLine>& lines) {
    QList<KitchenGroup> groups;
    QHash<QString, qsizetype> at;
    for (const PosPrintLine& l : lines) {
        // A line without a category belongs to no kitchen; it still shows on the customer and
        // cashier copies.
        if (l.categoryId.isEmpty()) continue;
        auto it = at.constFind(l.categoryId);
        if (it == at.cend()) {
            at.insert(l.categoryId, groups.size());
            groups.append({l.categoryId, {l}});
        } else {
            groups[*it].lines.append(l);
        }
    }
    return groups;
}

// The categories of this machine by id. Rows without an id are dropped, and of two rows with the
// same id the later one stays.
QHash<QString, CategoriesModel> storedCategories() {
    QHash<QString, CategoriesModel> out;
    for (const QVariant& row : LocalCategoriesData().getData()) {
        const CategoriesModel c = CategoriesModel::fromJson(row.toMap());
        if (c.id) out.insert(*c.id, c);
    }
    return out;
}

// What one run shares between its steps.
struct PosRunState {
    // Held by value: the steps read these after printA4() or printRoll() has returned.
    PosSalePrintData sale;
    PosPrintSettings settings;
    Print::PrintFont font;
    // Filled by the kitchen steps and read when the run finishes, to name the kitchens in one
    // warning.
    QStringList failedKitchens;
};

}  // namespace

PosSalesInvoicePrinter::PosSalesInvoicePrinter(QObject* parent) : SalesInvoicePrinter(parent) {}

// Defined here, where PosPrintRun is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
PosSalesInvoicePrinter::~PosSalesInvoicePrinter() = default;

// The waits are read while printRoll() fills the queue, so new values count from the next print
// on.
void PosSalesInvoicePrinter::setWaitsForTesting(int cashierWaitMs, int copyWaitMs) {
    m_cashierWaitMs = cashierWaitMs;
    m_copyWaitMs = copyWaitMs;
}

bool PosSalesInvoicePrinter::busy() const { return m_run && m_run->isRunning(); }

// Still answers after the run has ended, until the next print; false before the first one.
bool PosSalesInvoicePrinter::lastRunCancelled() const { return m_run && m_run->cancelled(); }

QString PosSalesInvoicePrinter::print(const SavedSale& savedSale) {
    if (!PrintOutput::get())
        return posArabic() ? QStringLiteral("لا توجد طابعة") : QStringLiteral("No printer available");
    try {
        // Gathering the data may throw; the text of a std::exception then becomes the returned
        // failure.
        return printData(PosSalePrintData::fromSavedSale(SalePaperReads::asStoredNow(savedSale)));
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
}

// Also an entry of its own, so it checks for an output again. The categories matter only on the
// roll; the A4 branch does not take them.
QString PosSalesInvoicePrinter::printData(const PosSalePrintData& sale, const Categories* categories) {
    if (!PrintOutput::get())
        return posArabic() ? QStringLiteral("لا توجد طابعة") : QStringLiteral("No printer available");
    try {
        const PosPrintSettings settings = PosPrintSettings::read();
        const Print::PrintFont font = PrintHelper::loadArabicFont();
        return settings.thermal ? printRoll(sale, settings, font, categories) : printA4(sale, settings, font);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
}

// A run of one step with three ways out: straight to the default printer, through the dialog, or
// as a shared PDF when autoPrint is off.
QString PosSalesInvoicePrinter::printA4(const PosSalePrintData& sale, const PosPrintSettings& settings,
                                        const Print::PrintFont& font) {
    auto state = std::make_shared<PosRunState>(PosRunState{sale, settings, font, {}});
    m_run = std::make_unique<PosPrintRun>();
    m_run->addStep([state](PosPrintRun& run) {
        PrintOutput* out = PrintOutput::get();
        const Print::PrintDocument doc = PosA4Invoice::build(state->sale, state->settings, state->font);
        if (state->settings.autoPrint && state->settings.printerConfigured) return printStraight(run, *out, doc);
        if (state->settings.autoPrint) {
            QPointer<PosPrintRun> guard(&run);
            return out->printWithDialog(doc, [guard](const PrintOutcome& o) {
                // Marked before the guard is checked and whatever the outcome, so it holds even
                // when the run is gone.
                markPrinterConfigured();
                if (!guard) return;
                stepDone(*guard)(o);
            });
        }
        const QByteArray pdf = doc.toPdf();
        // No bytes means the PDF could not be made, so nothing is shared.
        if (pdf.isEmpty()) return run.fail(QStringLiteral("the invoice could not be written"));
        out->share(pdf, SalePaper::fileName(state->sale), stepDone(run));
    });
    // Connected before start(), since a run can end inside start() and its signal would be missed.
    connect(m_run.get(), &PosPrintRun::finished, this, &PosSalesInvoicePrinter::finished);
    m_run->start();
    // Once the run has left the caller its result is not known here, so an empty text means only
    // that nothing has failed so far.
    return m_run->leftTheCaller() ? QString() : m_run->failure();
}

// Fills the whole queue first, then starts it. With two copies, cashier copies and the default
// waits, the kitchen setting gives customer, 1000 ms, cashier, 500 ms, customer, 1000 ms, cashier,
// and a step with a 500 ms pause for each printing category.
QString PosSalesInvoicePrinter::printRoll(const PosSalePrintData& sale, const PosPrintSettings& settings,
                                          const Print::PrintFont& font, const Categories* given) {
    auto state = std::make_shared<PosRunState>(PosRunState{sale, settings, font, {}});
    m_run = std::make_unique<PosPrintRun>();
    PosPrintRun& run = *m_run;
    // A saved count of 0 or less still prints one copy.
    const int copies = std::max(1, settings.rollCopies);
    // The first step may set the preference, but the later copies of this run go on using the
    // dialog.
    const bool configured = settings.printerConfigured;  // read once per run
    // Written by the customer step and read by the cashier step behind it, so their order matters.
    auto printerName = std::make_shared<QString>();

    // Captures by reference, which holds because it is called only inside this function; the steps
    // it queues capture by value.
    auto customerCopies = [&, state, configured, printerName] {
        for (int copy = 1; copy <= copies; ++copy) {
            if (!settings.kitchen) {
                // The plain run.
                if (!settings.autoPrint) {
                    // With autoPrint off the shared PDF already holds the cashier copy, so no
                    // cashier step follows.
                    run.addStep([state](PosPrintRun& r) {
                        const QByteArray pdf =
                            PosThermalReceipt::sharedCopyDocument(state->sale, state->settings, state->font).toPdf();
                        if (pdf.isEmpty()) return r.fail(QStringLiteral("the receipt could not be written"));
                        PrintOutput::get()->share(pdf, SalePaper::fileName(state->sale),
                                                  stepDone(r));
                    });
                    continue;
                }
                run.addStep([state, configured, printerName](PosPrintRun& r) {
                    PrintOutput& out = *PrintOutput::get();
                    const Print::PrintDocument doc =
                        PosThermalReceipt::customerDocument(state->sale, state->settings, state->font);
                    if (configured) {
                        *printerName = defaultPrinterName(out.printers());
                        if (printerName->isEmpty()) return out.offerPdfInstead(doc, stepDone(r));
                        return out.printDirect(doc, *printerName, stepDone(r));
                    }
                    markPrinterConfigured();
                    out.printWithDialog(doc, stepDone(r));
                });
                if (!settings.cashierCopy) continue;
                run.addWait(m_cashierWaitMs);
                run.addStep([state, configured, printerName](PosPrintRun& r) {
                    PrintOutput& out = *PrintOutput::get();
                    const Print::PrintDocument doc =
                        PosThermalReceipt::cashierDocument(state->sale, state->settings, state->font);
                    if (configured) return out.printDirect(doc, *printerName, stepDone(r));
                    out.printWithDialog(doc, stepDone(r));
                });
                continue;
            }
            // Beside the kitchen copies.
            run.addStep([state, configured](PosPrintRun& r) {
                PrintOutput& out = *PrintOutput::get();
                const Print::PrintDocument doc =
                    PosThermalReceipt::customerDocument(state->sale, state->settings, state->font);
                // Here each straight print looks up the default printer itself, and with autoPrint
                // off the dialog opens instead of a shared PDF.
                if (state->settings.autoPrint && configured) return printStraight(r, out, doc);
                if (state->settings.autoPrint) markPrinterConfigured();
                out.printWithDialog(doc, stepDone(r));
            });
            if (settings.cashierCopy) {
                run.addWait(m_cashierWaitMs);
                run.addStep([state](PosPrintRun& r) {
                    PrintOutput& out = *PrintOutput::get();
                    const Print::PrintDocument doc =
                        PosThermalReceipt::cashierDocument(state->sale, state->settings, state->font);
                    // The customer step before this one has either found a configured printer or
                    // opened the dialog, so autoPrint alone decides.
                    if (state->settings.autoPrint) return printStraight(r, out, doc);
                    out.printWithDialog(doc, stepDone(r));
                });
            }
            // Only between copies: three copies get two of these pauses.
            if (copy < copies) run.addWait(m_copyWaitMs);
        }
    };

    auto departmentCopies = [&, state] {
        const QList<KitchenGroup> groups = kitchenGroupsOf(state->sale.lines);
        if (groups.isEmpty()) return;
        // The given map is read only while the queue is filled, so it need not outlive the call.
        const QHash<QString, CategoriesModel> categories = given ? *given : storedCategories();
        for (const KitchenGroup& group : groups) {
            const auto found = categories.constFind(group.categoryId);
            // A category that is not found, or whose enablePrinting is unset, gets no copy.
            if (found == categories.cend() || !found->enablePrinting.value_or(false)) continue;
            // Copied for the step, which may run when the local map is gone.
            const CategoriesModel category = *found;
            const int pause = m_copyWaitMs;
            run.addStep([state, group, category, pause](PosPrintRun& r) {
                const QString name =
                    translateDatabase(category.nameAr.value_or(QString()), category.nameEn.value_or(QString()));
                QPointer<PosPrintRun> guard(&r);
                // A kitchen copy that fails is noted and the run goes on.
                auto failed = [state, name, guard](const QString& line, bool skipPause) {
                    Console::print(line);
                    ErrorLogService::logError(QStringLiteral("pos_print"), line);
                    state->failedKitchens.append(name);
                    if (!guard) return;
                    // Drops the pause queued behind this step. Failures of the dialog path and
                    // exceptions skip it; a failed Bluetooth connection keeps it.
                    if (skipPause) guard->skipNextWait();
                    guard->go();
                };
                try {
                    // A missing or empty type counts as network.
                    const QString type = category.printerType.value_or(QString()).isEmpty() ? QStringLiteral("network")
                                                                                            : *category.printerType;
                    const QString mac = category.printerMacAddress.value_or(QString());
                    if (type == QLatin1String("bluetooth") && !mac.isEmpty()) {
                        // Made before connecting, so the callback needs only the finished text.
                        const QStringList lines =
                            PosThermalReceipt::departmentBluetoothLines(group.lines, name, state->sale);
                        LocalBluetoothPrinterService().connectToPrinter(mac, [guard, lines, failed, name](bool ok) {
                            if (!ok) return failed(QStringLiteral("فشل الاتصال بطابعة البلوتوث: ") + name, false);
                            const LocalBluetoothPrinterService bt;
                            for (const QString& l : lines) bt.printText(l + QLatin1Char('\n'));
                            bt.paperCut();
                            bt.disconnect();
                            if (guard) guard->go();
                        });
                        return;
                    }
                    // Also reached by a Bluetooth category without an address: the step prints
                    // nothing and the run goes on.
                    if (type != QLatin1String("network")) return r.go();
                    const QString ip = category.printerIp.value_or(QString());
                    const QString printerName = category.printerName.value_or(QString());
                    // The address only helps choose the job title: without one it is "Document",
                    // with one it is the printer's name, or "Department Printer" when that is
                    // empty.
                    const QString job = ip.isEmpty()            ? QStringLiteral("Document")
                                        : printerName.isEmpty() ? QStringLiteral("Department Printer")
                                                                : printerName;
                    const Print::PrintDocument doc = PosThermalReceipt::departmentDocument(
                        group.lines, name, job, state->sale, state->settings, state->font);
                    PrintOutput::get()->printWithDialog(doc, [guard, failed, name](const PrintOutcome& o) {
                        if (!o.ok)
                            return failed(QStringLiteral("خطأ في طباعة القسم ") + name + QStringLiteral(": ") + o.error,
                                          true);
                        if (guard) guard->go();
                    });
                } catch (const std::exception& e) {
                    failed(QStringLiteral("خطأ في طباعة القسم ") + name + QStringLiteral(": ") +
                               QString::fromUtf8(e.what()),
                           true);
                }
            });
            run.addWait(pause);
        }
    };

    // customerFirst matters only when kitchen copies are on.
    if (!settings.kitchen || settings.customerFirst) {
        customerCopies();
        if (settings.kitchen) departmentCopies();
    } else {
        departmentCopies();
        customerCopies();
    }

    connect(&run, &PosPrintRun::finished, this, [this, state](const QString& failure) {
        // Failed kitchens do not stop the run, so this warning can come up while failure is empty.
        if (!state->failedKitchens.isEmpty()) {
            const QString names = state->failedKitchens.join(posArabic() ? QStringLiteral("، ") : QStringLiteral(", "));
            // The cashier has to tell those kitchens by hand: say which.
            CustomDefaultDialogs::warning(
                posArabic() ? QStringLiteral("تعذّرت طباعة نسخ الأقسام") : QStringLiteral("Kitchen copies not printed"),
                posArabic() ? QStringLiteral("لم تصل نسخة الطلب إلى: %1").arg(names)
                            : QStringLiteral("The order did not reach: %1").arg(names));
        }
        // A failure after the first wait has no caller left to tell.
        if (!failure.isEmpty() && m_run && m_run->leftTheCaller()) CustomDefaultDialogs::error(txt("105"), failure);
        // Sent at every end of the run; the failed kitchens are not part of its text.
        Q_EMIT finished(failure);
    });
    run.start();
    return run.leftTheCaller() ? QString() : run.failure();
}
