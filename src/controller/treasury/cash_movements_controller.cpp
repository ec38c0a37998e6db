#include "controller/treasury/cash_movements_controller.h"

#include "data/domain/treasury/cash_texts.h"
#include "core/class/custom_default_dialogs.h"
#include "core/class/navigator.h"
#include "core/localization/my_translation.h"
#include "core/services/error_log_service.h"
#include "core/services/sqlite/open_local_database.h"
#include "core/services/sqlite/sql_runner.h"
#include "documents/treasury/cash_statement_print.h"

#include <QPointer>
#include <QTimer>

CashMovementsController::CashMovementsController(CashKind kind, QObject* parent)
    : Controller(parent), m_data(kind), m_rows(std::make_shared<const CashMovementRows>()) {}

void CashMovementsController::onInit() {
    Navigator* nav = Navigator::get();
    const QVariantMap args = nav ? nav->arguments().toMap() : QVariantMap();
    setRecord(args.value(kind() == CashKind::Treasury ? QStringLiteral("treasuryModel") : QStringLiteral("bankModel")).toMap());
    getData();
}

void CashMovementsController::getData() {
    m_paged.clear();
    m_status = StatusRequest::loading;
    Q_EMIT changed();
    const QString from = m_from ? m_from->toString(QStringLiteral("yyyy-MM-dd")) : QString();
    const QString to = m_to ? m_to->toString(QStringLiteral("yyyy-MM-dd")) : QString();
    const QString id = m_record.value(QStringLiteral("id")).toString();
    try {
        m_paged.setQuery(openLocalDatabase(), m_data.movementRows(id, from, to), &LocalCashData::movementRow,
                         [](const CashMovementRow& r) { return r.id.toLongLong(); });
        const qsizetype count = m_paged.size();
        if (!m_paged.lastError().isEmpty()) throw SqlRunner::Error(m_paged.lastError());
        m_statistics = count ? m_data.movementStatistics(id, from, to) : CashMovementStatistics{};
        m_status = count ? StatusRequest::success : StatusRequest::empty;
    } catch (const std::exception& e) {
        // A read that failed is not an empty box: no rows, no stale totals.
        m_paged.clear();
        ErrorLogService::logError(QStringLiteral("CashMovementsController.getData"), QString::fromUtf8(e.what()));
        m_status = StatusRequest::failure;
        m_statistics.reset();
    }
    Q_EMIT changed();
}

void CashMovementsController::applyDateFilter(std::optional<QDate> from, std::optional<QDate> to) {
    m_from = from;
    m_to = to;
    if (from) fromDateController.setText(from->toString(QStringLiteral("yyyy-MM-dd")));
    if (to) toDateController.setText(to->toString(QStringLiteral("yyyy-MM-dd")));
    getData();
}

void CashMovementsController::clearFilters() {
    m_from.reset();
    m_to.reset();
    fromDateController.clear();
    toDateController.clear();
    getData();
}

void CashMovementsController::setPrinting(bool on) {
    m_printing = on;
    Q_EMIT printingChanged(on);
}

void CashMovementsController::printTransactions(std::function<void(bool)> done) {
    if (m_printing) return;
    setPrinting(true);
    QPointer<CashMovementsController> guard(this);
    // A pause first, so the spinner is drawn before the work starts.
    QTimer::singleShot(kPrintPauseMs, this, [guard, done] {
        if (!guard) return;
        guard->prepareStatement(guard->collectStatement(), [guard, done](CashStatementData data) {
            const auto fail = [guard, done](const QString& error) {
                const bool treasury = !guard || guard->kind() == CashKind::Treasury;
                CustomDefaultDialogs::error(txt("105"), txt(treasury ? "2062" : "1992") + QLatin1Char(' ') + error);
                if (guard) guard->setPrinting(false);
                if (done) done(false);
            };
            if (!guard) return;
            if (const QString why = guard->statementError(data); !why.isEmpty()) return fail(why);
            CashStatementPrint::output(data, [guard, done, fail](bool ok, const QString& error) {
                if (!ok) return fail(error);
                if (guard) guard->setPrinting(false);
                if (done) done(true);
            });
        });
    });
}

void CashMovementsController::prepareStatement(CashStatementData data, std::function<void(CashStatementData)> next) {
    next(std::move(data));
}

CashStatementData CashMovementsController::collectStatement() const {
    return CashStatementPrint::collect(kind(), holder(), m_paged.all(), statistics().value_or(CashMovementStatistics{}),
                                       fromDate(), toDate());
}
