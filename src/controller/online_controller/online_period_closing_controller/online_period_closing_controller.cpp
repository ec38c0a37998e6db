/*
 * Lists a year's accounting periods from the server, generates them, and supplies the online side
 * of closing, reopening, locking, printing and the summaries. The selected branch in m_branches
 * and m_year feed the requests, so both must be set before a load starts. Answers come back
 * asynchronously: callbacks hold a QPointer and stop when the controller is gone, and m_loads
 * keeps an overtaken period load from filling the list. Generating passes through a lookup of
 * existing periods, a confirmation and the request itself, then reloads the list. Summaries are
 * turned into view structs and handed over by signals.
 */
#include "controller/online_controller/online_period_closing_controller/online_period_closing_controller.h"

#include "core/class/crud_outcome.h"
#include "core/class/custom_default_dialogs.h"
#include "core/class/dialog_presenter.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "core/functions/json_read.h"
#include "data/domain/period_closing/online_period_closing_helper.h"
#include "documents/report_docs/online_advanced_print_helper.h"
#include "core/functions/money.h"

#include <QJsonArray>
#include <QPointer>

using PeriodClosingLook::tr2;

namespace {

// Gives an empty string when the services object is not registered, so a request can still be
// built without it.
QString preference(const char* key) {
    MyServices* s = Services::find<MyServices>();
    return s ? s->sharedPreferences().getString(QLatin1String(key)) : QString();
}

bool replySucceeded(const CrudResult& r) {
    return CrudOutcome::accepted(r);
}

// Prefers the request's own error text and falls back to the general text of its status when there
// is none.
QString transportText(const CrudResult& r) {
    return r.error.isEmpty() ? statusRequestText(r.status) : r.error;
}

}  // namespace

OnlinePeriodClosingControllerImp::OnlinePeriodClosingControllerImp(QObject* parent)
    : PeriodClosingController(true, parent), m_data(Crud::get()) {}

// No selected branch becomes an empty branch_id, which is still sent.
QString OnlinePeriodClosingControllerImp::branchIdForRequests() const {
    return m_branches.selectedBranchId().value_or(QString());
}

void OnlinePeriodClosingControllerImp::onInit() {
    QPointer<OnlinePeriodClosingControllerImp> self(this);
    // The first load waits for the branch state, because getPeriods reads the selected branch
    // while building its request. The QPointer covers a controller destroyed before the branches
    // arrive.
    m_branches.ensureBranchesInitialized([self] {
        if (self) self->getPeriods();
    });
}

void OnlinePeriodClosingControllerImp::filterByBranch(const QString& branchId) {
    // The branch must change before the reload: getPeriods reads it at once, and the other order
    // would request the previous branch's periods.
    m_branches.onBranchChanged(branchId);
    getPeriods();
}

// Empties the list and shows loading before asking, so rows of the previous year or branch are not
// shown as the new ones. done runs after the newest-load check and outside it, so it is called for
// a refused, unreadable or overtaken answer too; it is skipped only when the controller is gone. A
// caller must not take done as proof that the periods were loaded.
void OnlinePeriodClosingControllerImp::getPeriods(std::function<void()> done) {
    m_periods.clear();
    setStatus(StatusRequest::loading);
    Q_EMIT changed();
    // Numbers this request. If the year is switched from 2024 to 2025 before the first answer, the
    // 2024 answer is no longer the newest when it arrives and changes neither the list nor the
    // status.
    const quint64 load = m_loads.start();
    QPointer<OnlinePeriodClosingControllerImp> self(this);
    m_data = OnlinePeriodsData(Crud::get());
    m_data.getPeriodsByYear(m_year,
                            {{QStringLiteral("user_type"), preference("userType")},
                             {QStringLiteral("branch_id"), branchIdForRequests()}},
                            this, [self, load, done](const CrudResult& r) {
                                if (!self) return;
                                // Only the newest load fills the list.
                                if (self->m_loads.isNewest(load)) {
                                    // An answer that is not accepted is shown as an empty list
                                    // without a dialog; the failure state is kept for records that
                                    // cannot be read.
                                    if (!replySucceeded(r)) {
                                        self->setStatus(StatusRequest::empty);
                                    } else {
                                        try {
                                            QList<AccountingPeriodModel> list;
                                            const QVariantMap reply = r.data.toVariantMap();
                                            const auto read = JsonRead::listOf<AccountingPeriodModel>(
                                                reply, QStringLiteral("data"), &AccountingPeriodModel::fromJson,
                                                QList<AccountingPeriodModel>());
                                            // When listOf gives no value, the empty local list is
                                            // used, which clears the periods instead of keeping
                                            // old ones.
                                            self->setPeriods(read.value_or(list));
                                            self->setStatus(StatusRequest::success);
                                        } catch (const JsonRead::RecordReadError& e) {
                                            // The list was cleared when the load began, so an
                                            // unreadable record leaves it empty; the reason goes
                                            // to the console only.
                                            JsonRead::console(QStringLiteral("❌ periods: ") + e.message());
                                            self->setStatus(StatusRequest::failure);
                                        }
                                    }
                                    Q_EMIT self->changed();
                                }
                                if (done) done();
                            });
}

// First of three steps: looks for periods the year already has, then confirmGenerate asks the user
// and generate sends the request. The right to change periods is tested only here, so a new caller
// should enter through this method and not through the later steps. The year is carried along as a
// value, apart from m_year, which may show another year.
void OnlinePeriodClosingControllerImp::generateFiscalYear(int year) {
    if (!mayChangePeriods()) return;
    setStatus(StatusRequest::loading);
    Q_EMIT changed();
    QPointer<OnlinePeriodClosingControllerImp> self(this);
    m_data = OnlinePeriodsData(Crud::get());
    m_data.getPeriodsByYear(year, {{QStringLiteral("branch_id"), branchIdForRequests()}}, this,
                            [self, year](const CrudResult& r) {
                                if (!self) return;
                                // Loading ends before any dialog opens. Cancelling the question
                                // sets no status of its own, so the page would otherwise stay in
                                // the loading state.
                                self->setStatus(StatusRequest::none);
                                Q_EMIT self->changed();
                                // toArray gives an empty array when "data" is missing or is no
                                // array. An accepted reply with 12 periods for 2025 stops at the
                                // warning that names 2025 and 12; an accepted empty one goes on to
                                // the question.
                                const QJsonArray existing = r.data.value(QStringLiteral("data")).toArray();
                                if (replySucceeded(r) && !existing.isEmpty()) {
                                    const QString y = QString::number(year);
                                    const QString n = QString::number(existing.size());
                                    CustomDefaultDialogs::warning(
                                        tr2("Notice", "تنبيه"),
                                        PeriodClosingLook::arabic()
                                            ? QStringLiteral("السنة ") + y + QStringLiteral(" تحتوي بالفعل على ") + n + QStringLiteral(" فترة مالية")
                                            : QStringLiteral("Year ") + y + QStringLiteral(" already has ") + n + QStringLiteral(" fiscal period(s)"));
                                    return;
                                }
                                self->confirmGenerate(year);
                            });
}

void OnlinePeriodClosingControllerImp::confirmGenerate(int year) {
    DialogPresenter* presenter = DialogPresenter::get();
    // Without a presenter nobody can confirm, so nothing is generated.
    if (!presenter) return;
    DialogPresenter::Request q;
    q.kind = DialogPresenter::Kind::Confirm;
    q.title = tr2("Generate Fiscal Year Periods", "توليد فترات السنة المالية");
    const QString y = QString::number(year);
    q.message = PeriodClosingLook::arabic() ? QStringLiteral("هل تريد توليد 12 فترة شهرية للسنة ") + y + QStringLiteral("؟")
                                            : QStringLiteral("Do you want to generate 12 monthly periods for year ") + y + QStringLiteral("?");
    q.confirmText = tr2("Generate", "توليد");
    q.cancelText = tr2("Cancel", "إلغاء");
    q.id = QStringLiteral("confirmGenerateYear");
    QPointer<OnlinePeriodClosingControllerImp> self(this);
    presenter->show(q, [self, year](bool yes) {
        // The dialog can outlive the controller, hence the test of self beside the answer.
        if (yes && self) self->generate(year);
    });
}

// Tells three endings apart: no usable reply gives the failure state and the transport error, an
// accepted reply reloads the list and reports success, and a refusal shows the server's message.
// On a refusal the list is not reloaded, so the periods shown before remain.
void OnlinePeriodClosingControllerImp::generate(int year) {
    setStatus(StatusRequest::loading);
    Q_EMIT changed();
    QPointer<OnlinePeriodClosingControllerImp> self(this);
    m_data = OnlinePeriodsData(Crud::get());
    m_data.generateFiscalYear({{QStringLiteral("branch_id"), branchIdForRequests()}, {QStringLiteral("fiscal_year"), QString::number(year)}},
                              this, [self](const CrudResult& r) {
                                  if (!self) return;
                                  if (!r.isSuccess()) {
                                      // No reply: the request itself failed.
                                      self->setStatus(StatusRequest::failure);
                                      showError(transportText(r));
                                      Q_EMIT self->changed();
                                      return;
                                  }
                                  // Shared ending of the accepted and refused paths. It captures
                                  // the QPointer by value and tests it again, because on the
                                  // accepted path it runs only after a second request.
                                  const auto finish = [self] {
                                      if (!self) return;
                                      self->setStatus(StatusRequest::success);
                                      Q_EMIT self->changed();
                                  };
                                  if (replySucceeded(r)) {
                                      // The message waits for the reload, so it appears once the
                                      // answer for the list is in. getPeriods sets its own status
                                      // first and finish then replaces it with success.
                                      self->getPeriods([finish] {
                                          CustomDefaultDialogs::success(tr2("Success", "نجاح"),
                                                                        tr2("Fiscal year periods generated successfully",
                                                                            "تم توليد فترات السنة المالية بنجاح"));
                                          finish();
                                      });
                                      return;
                                  }
                                  // A refusal without a message falls back to the general text, so
                                  // the dialog is never blank.
                                  const QString message = r.data.value(QStringLiteral("message")).toString();
                                  showError(message.isEmpty() ? tr2("Failed to generate periods", "فشل توليد الفترات") : message);
                                  finish();
                              });
}

QString OnlinePeriodClosingControllerImp::closeQuestion() const {
    return tr2("Do you want to close this period?\n\nThis will:\n• Close revenue and expense accounts\n• Transfer net income to retained earnings",
               "هل تريد إقفال هذه الفترة؟\n\nسيتم:\n• إقفال حسابات الإيرادات والمصروفات\n• ترحيل صافي الدخل للأرباح المحتجزة");
}

// The close result is read under "netIncome", while the summaries below use "net_income"; the two
// spellings belong to different maps and are not interchangeable.
QString OnlinePeriodClosingControllerImp::closeSuccessText(const QVariantMap& r) const {
    return tr2("Net income: ", "صافي الدخل: ") + Money::text(JsonRead::safeDouble(r.value(QStringLiteral("netIncome"))));
}

QString OnlinePeriodClosingControllerImp::lockQuestion() const {
    return tr2("Final lock of this period cannot be undone!\n\nAre you sure?",
               "القفل النهائي للفترة لا يمكن التراجع عنه!\n\nهل أنت متأكد؟");
}

// This and the next two pass the branch selected at the moment of the call and hand done on to the
// helper, which reports the result through it.
void OnlinePeriodClosingControllerImp::runClose(qint64 periodId, MapDone done) {
    OnlinePeriodClosingHelper::closePeriod(branchIdForRequests(), periodId, this, std::move(done));
}

void OnlinePeriodClosingControllerImp::runReopen(qint64 periodId, const QString& reason, MapDone done) {
    OnlinePeriodClosingHelper::reopenPeriod(branchIdForRequests(), periodId, reason, this, std::move(done));
}

void OnlinePeriodClosingControllerImp::runLock(qint64 periodId, MapDone done) {
    OnlinePeriodClosingHelper::lockPeriod(branchIdForRequests(), periodId, this, std::move(done));
}

// Separates two cases for the report: nullopt when no branch is selected, and an empty name when
// one is selected but is not among the loaded branches.
void OnlinePeriodClosingControllerImp::printReport() {
    std::optional<QString> branchName;
    const std::optional<QString>& selected = m_branches.selectedBranchId();
    if (selected) {
        branchName = QString();
        for (const BranchesModel& b : m_branches.branches())
            if (b.id && *b.id == *selected) branchName = translateDatabase(b.nameAr.value_or(QString()), b.nameEn.value_or(QString()));
    }
    OnlineAdvancedPrintHelper::printPeriodClosing(m_periods, m_year, branchName);
}

void OnlinePeriodClosingControllerImp::showClosingDetails(qint64 periodId) {
    QPointer<OnlinePeriodClosingControllerImp> self(this);
    // The log is asked for by period id alone, without branch or year.
    OnlinePeriodClosingHelper::getClosingLog(periodId, this, [self](const QList<QVariantMap>& rows) {
        if (self) Q_EMIT self->closingLogReady(self->closingLogOf(rows));
    });
}

void OnlinePeriodClosingControllerImp::showPeriodSummary(qint64 periodId) {
    // The period is copied before the request, since a reload can clear m_periods before the
    // answer comes. An id not in the list leaves the record blank, and the title and dates then
    // show empty text.
    AccountingPeriodModel record;
    for (const AccountingPeriodModel& p : m_periods)
        if (p.id && *p.id == periodId) record = p;
    QPointer<OnlinePeriodClosingControllerImp> self(this);
    OnlinePeriodClosingHelper::getPeriodSummary(
        branchIdForRequests(), m_year, periodId, this, [self, record](const QVariantMap& s) {
            if (!self) return;
            // An empty map means the period has no data to show; the error replaces the summary
            // and no signal goes out.
            if (s.isEmpty()) {
                showError(tr2("Period data not found", "لم يتم العثور على بيانات الفترة"));
                return;
            }
            PeriodSummaryView v;
            v.online = true;
            v.title = tr2("Summary: ", "ملخص: ") + record.periodName.value_or(QString());
            v.from = record.startDate.value_or(QString());
            v.to = record.endDate.value_or(QString());
            // The count is read as a number like the amounts and then cut to a whole one, so 12.0
            // becomes 12.
            v.entries = qint64(JsonRead::safeDouble(s.value(QStringLiteral("entries_count"))));
            v.totalRevenue = JsonRead::safeDouble(s.value(QStringLiteral("total_revenue")));
            v.totalExpenses = JsonRead::safeDouble(s.value(QStringLiteral("total_expenses")));
            v.netIncome = JsonRead::safeDouble(s.value(QStringLiteral("net_income")));
            Q_EMIT self->periodSummaryReady(v);
        });
}

void OnlinePeriodClosingControllerImp::showFiscalYearSummary() {
    // Kept as a value so the title and warnings name the requested year even if m_year changes
    // before the answer.
    const int year = m_year;
    QPointer<OnlinePeriodClosingControllerImp> self(this);
    OnlinePeriodClosingHelper::getFiscalYearSummary(branchIdForRequests(), year, this, [self, year](const QVariantMap& reply) {
        if (!self) return;
        const QString y = QString::number(year);
        if (reply.isEmpty()) {
            CustomDefaultDialogs::warning(tr2("Warning", "تنبيه"), tr2("No data for year ", "لا توجد بيانات للسنة ") + y);
            return;
        }
        const QVariantList periods = reply.value(QStringLiteral("periods")).toList();
        // A reply can hold something and still list no periods; that case gets its own warning,
        // apart from the empty reply above.
        if (periods.isEmpty()) {
            CustomDefaultDialogs::warning(tr2("Warning", "تنبيه"), tr2("No periods for year ", "لا توجد فترات للسنة ") + y);
            return;
        }
        FiscalYearSummaryView v;
        v.online = true;
        v.title = PeriodClosingLook::arabic() ? QStringLiteral("ملخص السنة المالية ") + y
                                              : QStringLiteral("Fiscal Year ") + y + QStringLiteral(" Summary");
        for (const QVariant& p : periods) {
            const QVariantMap m = p.toMap();
            FiscalYearSummaryView::Row row;
            row.name = JsonRead::isNull(m.value(QStringLiteral("period_name"))) ? QString() : m.value(QStringLiteral("period_name")).toString();
            row.revenue = JsonRead::safeDouble(m.value(QStringLiteral("total_revenue")));
            row.expenses = JsonRead::safeDouble(m.value(QStringLiteral("total_expenses")));
            // A net income sent by the server wins, even when it is 0. Only a missing or null one
            // is worked out: revenue 5000 and expenses 3200 give 1800.
            row.net = m.contains(QStringLiteral("net_income")) && !JsonRead::isNull(m.value(QStringLiteral("net_income")))
                          ? JsonRead::safeDouble(m.value(QStringLiteral("net_income")))
                          : row.revenue - row.expenses;
            // The raw status drives both the name and the colour, so the two always match; a
            // missing one becomes an empty string.
            const QString status = JsonRead::textOrNull(m, QStringLiteral("status")).value_or(QString());
            row.statusName = self->getStatusName(status);
            row.statusColor = PeriodClosingLook::statusColor(status);
            v.rows.append(row);
        }
        // Year totals are taken from the reply and not added up from the rows, so they can differ
        // from the sum of the rows shown.
        const QVariantMap totals = reply.value(QStringLiteral("year_totals")).toMap();
        v.revenue = JsonRead::safeDouble(totals.value(QStringLiteral("total_revenue")));
        v.expenses = JsonRead::safeDouble(totals.value(QStringLiteral("total_expenses")));
        v.net = JsonRead::safeDouble(totals.value(QStringLiteral("net_income")));
        Q_EMIT self->fiscalYearSummaryReady(v);
    });
}
