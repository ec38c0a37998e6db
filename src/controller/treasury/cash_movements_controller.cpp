/*
 * Reads the movements and totals of the one cash box or bank passed as a navigation argument,
 * reads them again when the date range changes, and turns them into a printed statement. Rows come
 * in one of two ways: a store that reads as shown serves the count and rows itself, otherwise the
 * answer's rows are held in m_rows, and each method that hands out rows must tell the two apart.
 * onInit sets the record before getData, which takes the id from it. Printing goes through a
 * pause, collecting, the logo and the output, and m_printing blocks a second run meanwhile.
 */
#include "controller/treasury/cash_movements_controller.h"

#include "data/domain/treasury/cash_texts.h"
#include "core/class/custom_default_dialogs.h"
#include "core/class/navigator.h"
#include "core/localization/my_translation.h"
#include "documents/treasury/cash_statement_print.h"

#include <QImage>
#include <QPointer>
#include <QTimer>

// m_rows starts as an empty list rather than a null pointer, because shownCount and shownAt
// dereference it before any answer has come.
CashMovementsController::CashMovementsController(CashKind kind, std::unique_ptr<CashStore> store, QObject* parent)
    : Controller(parent), m_kind(kind), m_store(std::move(store)), m_rows(std::make_shared<const CashMovementRows>()) {}

void CashMovementsController::onInit() {
    Navigator* nav = Navigator::get();
    const QVariantMap args = nav ? nav->arguments().toMap() : QVariantMap();
    // Without a navigator or a matching argument the record is an empty map, and the movements are
    // then asked for with an empty id.
    setRecord(args.value(kind() == CashKind::Treasury ? QStringLiteral("treasuryModel") : QStringLiteral("bankModel")).toMap());
    loadCompanyInfo();
    getData();
}

qsizetype CashMovementsController::shownCount() const {
    return m_store->readsAsShown() ? m_store->shownCount() : m_rows->size();
}

CashMovementRow CashMovementsController::shownAt(qsizetype row) const {
    if (m_store->readsAsShown()) return m_store->shownAt(row);
    // A held list answers a row out of range with a blank movement instead of reading past its
    // end.
    return row >= 0 && row < m_rows->size() ? m_rows->at(row) : CashMovementRow{};
}

void CashMovementsController::loadCompanyInfo() {
    m_store->company({this, [this](StoreAnswer<std::optional<CompanyInfoModel>> a) {
                          // An answer without a value keeps the company record already held, if
                          // there is one.
                          if (a.value) m_company = std::move(a.value);
                      }});
}

void CashMovementsController::getData() {
    m_status = StatusRequest::loading;
    Q_EMIT changed();
    const CashMovementsAsked asked{m_record.value(QStringLiteral("id")).toString(), m_from, m_to};
    m_store->movements(kind(), asked, {this, [this](StoreAnswer<CashMovementsRead> a) {
                           m_status = a.status();
                           if (a.outcome == StoreOutcome::done) {
                               // Null rows leave the held list in place, which keeps m_rows
                               // non-null. Replacing the pointer does not disturb a table that
                               // still shares the old list.
                               if (a.value.rows) m_rows = std::move(a.value.rows);
                               if (a.value.statistics) m_statistics = a.value.statistics;
                           } else if (a.outcome == StoreOutcome::empty) {
                               m_rows = std::make_shared<const CashMovementRows>();
                               // An empty answer is a real result, so the totals become a
                               // default-built value. A reset optional means instead that the
                               // totals are not known.
                               m_statistics = CashMovementStatistics{};
                           } else if (m_store->readsAsShown()) {
                               // A read that failed is not an empty box: no rows, no stale totals.
                               m_statistics.reset();
                           }
                           // Otherwise the table keeps what it showed; the failure layer covers it.
                           Q_EMIT changed();
                       }});
}

void CashMovementsController::applyDateFilter(std::optional<QDate> from, std::optional<QDate> to) {
    m_from = from;
    m_to = to;
    if (from) fromDateController.setText(from->toString(QStringLiteral("yyyy-MM-dd")));
    if (to) toDateController.setText(to->toString(QStringLiteral("yyyy-MM-dd")));
    // Must follow the assignments above, because getData copies m_from and m_to into its request.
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
    // A call made while a statement is under way is dropped, and its done callback is not run.
    if (m_printing) return;
    setPrinting(true);
    QPointer<CashMovementsController> guard(this);
    // A pause first, so the spinner is drawn before the work starts.
    QTimer::singleShot(kPrintPauseMs, this, [guard, done] {
        if (!guard) return;
        guard->prepareStatement(guard->collectStatement(), [guard, done](CashStatementData data) {
            const auto fail = [guard, done](const QString& error) {
                // The output can report back after the controller is gone. Its kind cannot be read
                // then, so the cash box message is used.
                const bool treasury = !guard || guard->kind() == CashKind::Treasury;
                CustomDefaultDialogs::error(txt("105"), txt(treasury ? "2062" : "1992") + QLatin1Char(' ') + error);
                if (guard) guard->setPrinting(false);
                if (done) done(false);
            };
            if (!guard) return;
            // The store judges the rows against the chosen paper. A non-empty reason ends the
            // print through fail, which shows it and releases the printing flag.
            if (const QString why = guard->m_store->unprintable(data.rows, data.thermal); !why.isEmpty()) return fail(why);
            CashStatementPrint::output(data, [guard, done, fail](bool ok, const QString& error) {
                if (!ok) return fail(error);
                if (guard) guard->setPrinting(false);
                if (done) done(true);
            });
        });
    });
}

void CashMovementsController::prepareStatement(CashStatementData data, std::function<void(CashStatementData)> next) {
    const QString logo = m_company ? m_company->logo.value_or(QString()) : QString();
    // Without a logo next runs before this method returns; with one it runs from the store's
    // answer. Callers must work with both.
    if (logo.isEmpty()) return next(std::move(data));
    // A logo that cannot be fetched leaves the statement without one.
    m_store->logo(logo, {this, [data, next](StoreAnswer<QByteArray> a) mutable {
                             if (!a.value.isEmpty()) data.logo = QImage::fromData(a.value);
                             next(std::move(data));
                         }});
}

CashStatementData CashMovementsController::collectStatement() const {
    // The paper needs the whole list, so a store that serves single rows to the table is asked for
    // all of them here.
    const QVector<CashMovementRow> shown = m_store->readsAsShown() ? m_store->shownAll() : m_rows->toVector();
    // A store that keeps the company's record apart hands it to the paper;
    // else the paper reads the file's.
    const bool online = m_store->online();
    // Totals may be unknown after a failed read; value_or then passes default-built ones.
    CashStatementData d = CashStatementPrint::collect(kind(), holder(), shown, statistics().value_or(CashMovementStatistics{}),
                                                      fromDate(), toDate(), !online);
    d.referenceNumbers = m_store->referenceNumbers();
    d.online = online;
    // Filled in after collect, so the name and phone from the store's record are the ones the
    // statement carries.
    if (m_company) {
        d.companyName = m_company->paperName();
        d.companyPhone = m_company->phone.value_or(QString());
    }
    return d;
}
