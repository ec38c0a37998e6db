#include "controller/advanced_reports/tax_report_controller.h"

#include "core/functions/app_clock.h"

#include "core/class/custom_default_dialogs.h"
#include "core/functions/console_print.h"
#include "core/services/report_read/report_read.h"
#include "data/data_source/local/tax_report/local_tax_report_data.h"
#include "documents/tax_report_printer/tax_report_printer.h"

#include <QPointer>

TaxReportController::TaxReportController(QObject* parent)
    : Controller(parent), m_now([] { return AppClock::now(); }) {
    const QDateTime now = m_now();
    m_from = QDateTime(QDate(now.date().year(), now.date().month(), 1), QTime(0, 0));
    m_to = now;
}

void TaxReportController::setPeriod(const QString& period) {
    m_period = period;
    const QDateTime now = m_now();
    const QDate today = now.date();
    std::optional<QDate> start;
    if (period == QLatin1String("month")) start = QDate(today.year(), today.month(), 1);
    else if (period == QLatin1String("quarter")) start = QDate(today.year(), ((today.month() - 1) / 3) * 3 + 1, 1);
    else if (period == QLatin1String("year")) start = QDate(today.year(), 1, 1);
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
    const TaxReportPrintData data{m_figures, m_from.date(), m_to.date()};
    QPointer<TaxReportController> self(this);
    withCompany([self, data](std::optional<CompanyInfoModel> company) {
        if (!self) return;
        TaxReportPrinter::print(data, company, [self](const QString& error) {
            if (!error.isEmpty()) CustomDefaultDialogs::error(QStringLiteral("خطأ"), error);
            if (self) self->setPrinting(false);
        });
    });
}

void LocalTaxReportControllerImp::loadReport() {
    const quint64 load = startLoad();
    const QString from = fromText();
    const QString to = toText();
    ReportRead::run(
        this, [from, to](QSqlDatabase& db) { return LocalTaxReportData::toVariant(LocalTaxReportData::load(db, from, to)); },
        [this, load](const ReportRead::Result& r) {
            if (!isCurrent(load)) return;
            if (!r.ok()) {
                Console::print(QStringLiteral("Tax Report Error: ") + r.error);
                finishLoad(load, StatusRequest::failure, nullptr);
                return;
            }
            const TaxReportFigures f = LocalTaxReportData::fromVariant(r.value);
            finishLoad(load, StatusRequest::success, &f);
        });
}
