/*
 * Keeps the VAT report's date range, loads its figures and prints them. Changing the range or the
 * branch ends in loadReport(), which numbers the load so that finishLoad() can drop an answer
 * overtaken by a newer one. Printing copies the held figures, fetches the company block when
 * online, and only then calls the printer. The printing flag stays up through both steps.
 */
#include "controller/advanced_reports/tax_report_controller.h"

#include "core/functions/app_clock.h"

#include "core/class/custom_default_dialogs.h"
#include "documents/report_docs/online_advanced_print_helper.h"
#include "documents/tax_report_printer/tax_report_printer.h"

#include <QPointer>

TaxReportController::TaxReportController(std::unique_ptr<AdvancedReportsStore> store, QObject* parent)
    : Controller(parent), m_now([] { return AppClock::now(); }), m_store(std::move(store)) {
    if (m_store->online()) m_branches = std::make_unique<BranchesMixin>(this);
    // The starting range is the first of this month up to now, matching the default "month"
    // period. It is set directly because setPeriod() would also start a load, which is left to
    // onInit().
    const QDateTime now = m_now();
    m_from = QDateTime(QDate(now.date().year(), now.date().month(), 1), QTime(0, 0));
    m_to = now;
}

void TaxReportController::setPeriod(const QString& period) {
    m_period = period;
    const QDateTime now = m_now();
    const QDate today = now.date();
    std::optional<QDate> start;
    // Integer division finds the quarter's first month: for August, (8 - 1) / 3 = 2 and 2 * 3 + 1
    // = 7, so the range starts on 1 July.
    if (period == QLatin1String("month")) start = QDate(today.year(), today.month(), 1);
    else if (period == QLatin1String("quarter")) start = QDate(today.year(), ((today.month() - 1) / 3) * 3 + 1, 1);
    else if (period == QLatin1String("year")) start = QDate(today.year(), 1, 1);
    // An unknown period leaves start empty and both dates as they were, yet the report is still
    // loaded again.
    if (start) {
        m_from = QDateTime(*start, QTime(0, 0));
        m_to = now;
    }
    loadReport();
    Q_EMIT changed();
}

void TaxReportController::setCustomRange(const QDateTime& from, const QDateTime& to) {
    m_period = QStringLiteral("custom");
    m_from = from;
    m_to = to;
    loadReport();
    Q_EMIT changed();
}

void TaxReportController::changeTab(int index) {
    m_tab = index;
    Q_EMIT changed();
}

quint64 TaxReportController::startLoad() {
    m_status = StatusRequest::loading;
    Q_EMIT changed();
    return m_loads.start();
}

void TaxReportController::finishLoad(quint64 load, StatusRequest status, const TaxReportFigures* f) {
    if (!isCurrent(load)) return;
    m_status = status;
    // A null pointer stands for a load without figures and resets everything to the defaults,
    // lists included.
    m_figures = f ? *f : TaxReportFigures{};
    Q_EMIT changed();
}

void TaxReportController::setPrinting(bool on) {
    m_printing = on;
    Q_EMIT changed();
}

void TaxReportController::printReport() {
    if (m_printing) return;
    setPrinting(true);
    // The callbacks carry this copy, so a range or load that changes while the company is being
    // fetched does not alter the paper.
    const TaxReportPrintData data{m_figures, m_from.date(), m_to.date()};
    QPointer<TaxReportController> self(this);
    withCompany([self, data](std::optional<CompanyInfoModel> company) {
        if (!self) return;
        TaxReportPrinter::print(data, company, [self](const QString& error) {
            // The error is shown even if the controller has gone meanwhile; only lowering the flag
            // needs it alive.
            if (!error.isEmpty()) CustomDefaultDialogs::error(QStringLiteral("خطأ"), error);
            if (self) self->setPrinting(false);
        });
    });
}

void TaxReportController::onInit() {
    if (!m_branches) return loadReport();
    QPointer<TaxReportController> self(this);
    m_branches->ensureBranchesInitialized([self] {
        if (self) self->loadReport();
    });
}

void TaxReportController::onBranchPicked(const QString& value) {
    if (!m_branches) return;
    // "all" becomes no selection, which loadReport() then sends as an empty branch text.
    m_branches->onBranchChanged(value == BranchesMixin::kAll ? std::nullopt : std::optional<QString>(value));
    loadReport();
}

void TaxReportController::loadReport() {
    const quint64 load = startLoad();
    const QString branch = m_branches ? m_branches->selectedBranchId().value_or(QString()) : QString();
    // The range goes out as yyyy-MM-dd text, so the times of day in both ends are not sent.
    m_store->tax(fromText(), toText(), branch, StoreReply<TaxRead>(this, [this, load](StoreAnswer<TaxRead> a) {
        if (!isCurrent(load)) return;
        finishLoad(load, a.value.status, a.value.figures ? &*a.value.figures : nullptr);
    }));
}

void TaxReportController::withCompany(std::function<void(std::optional<CompanyInfoModel>)> next) {
    // For the local store, next runs before this method returns.
    if (!isOnline()) return next(std::nullopt);
    OnlineAdvancedPrintHelper::loadCompanyInfo([next] {
        // When no company information is held, a blank company is used, so the print still goes
        // ahead.
        CompanyInfoModel company = OnlineAdvancedPrintHelper::heldCompanyInfo().value_or(CompanyInfoModel{});
        // The header names the server's company by its Arabic name, blank
        // when it has none, and never by the local database's.
        company.nameAr = company.nameAr.value_or(QString());
        next(company);
    });
}
