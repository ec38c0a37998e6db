/*
 * Turns the user's actions on accounting periods into requests to the store, and the store's
 * answers into a list, a status and dialogs. A change passes the rights check, then a confirmation
 * or a reason where one is needed, then the store; when it succeeds, getPeriods reads the list
 * again before the success message appears. The selected year, the selected branch and the loaded
 * list are shared by these paths, and the list is replaced only through getPeriods. Answers come
 * back through callbacks, so code that may run late holds a guarded pointer to the controller. The
 * read-only views go out as signals.
 */
#include "controller/period_closing/period_closing_controller.h"

#include "core/functions/app_clock.h"

#include "core/class/custom_default_dialogs.h"
#include "core/class/dialog_presenter.h"
#include "core/functions/money.h"
#include "core/localization/bidi_text.h"
#include "core/localization/my_translation.h"
#include "core/services/permission_service.h"
#include "core/functions/json_read.h"
#include "documents/report_docs/local_advanced_print_helper.h"
#include "documents/report_docs/online_advanced_print_helper.h"

#include <QDate>
#include <QPointer>

using PeriodClosingLook::tr2;

// m_store has to stay declared before m_branches: the branch test reads m_store, because the store
// parameter has already been moved from by then. m_branches stays null for a store without
// branches, and the other methods use that null as their test.
PeriodClosingControllerImp::PeriodClosingControllerImp(std::unique_ptr<PeriodsStore> store, QObject* parent)
    : Controller(parent),
      m_store(std::move(store)),
      m_branches(m_store->branches() ? std::make_unique<BranchesMixin>(this) : nullptr),
      m_year(AppClock::today().year()) {}

// Without branches the list can be read at once. With them, the first load waits until the
// branches are initialised, so that its request can carry the selected branch.
void PeriodClosingControllerImp::onInit() {
    if (!m_branches) {
        getPeriods();
        return;
    }
    // The branches may become ready after the screen is gone; the QPointer is null by then and the
    // load is skipped.
    QPointer<PeriodClosingControllerImp> self(this);
    m_branches->ensureBranchesInitialized([self] {
        if (self) self->getPeriods();
    });
}

QString PeriodClosingControllerImp::branchIdForRequests() const {
    return m_branches ? m_branches->selectedBranchId().value_or(QString()) : QString();
}

// The new selection has to reach m_branches before the reload, because getPeriods takes the branch
// from there through branchIdForRequests. Without branches the call does nothing.
void PeriodClosingControllerImp::filterByBranch(const QString& branchId) {
    if (!m_branches) return;
    m_branches->onBranchChanged(branchId);
    getPeriods();
}

// The old list is dropped before the request, so rows of another year or branch do not stay
// visible while loading. Loading is also set and announced before the store is called; a store
// that answers at once would otherwise have its final status overwritten by it.
void PeriodClosingControllerImp::getPeriods(std::function<void()> done) {
    m_periods.clear();
    setStatus(StatusRequest::loading);
    Q_EMIT changed();
    // Each load takes its own number before asking. If 2024 is chosen and then 2025, and the 2024
    // answer arrives last, it fails the isNewest test and the 2025 list stays.
    const quint64 load = m_loads.start();
    m_store->periods(m_year, branchIdForRequests(), {this, [this, load, done](StoreAnswer<QList<AccountingPeriodModel>> a) {
                         // Only the newest load fills the list.
                         if (m_loads.isNewest(load)) {
                             // A failed answer leaves the list empty, as it was cleared above;
                             // only the status tells a failure from a year without periods.
                             if (a.ok()) m_periods = std::move(a.value);
                             setStatus(a.status());
                             Q_EMIT changed();
                         }
                         // This sits outside the newest-load test on purpose of its callers: a
                         // success message that waits for the reload still appears when a later
                         // load has overtaken it, or when the reload failed.
                         if (done) done();
                     }});
}

// Counts the year's periods before anything is created. The steps are rights, count, then either a
// question or the generation itself, depending on what the store asks for.
void PeriodClosingControllerImp::generateFiscalYear(int year) {
    if (!mayChangePeriods()) return;
    // The server's look takes a moment: the screen shows it waits.
    const bool waits = m_store->asksBeforeGenerate();
    if (waits) {
        setStatus(StatusRequest::loading);
        Q_EMIT changed();
    }
    m_store->periodCount(year, branchIdForRequests(), {this, [this, year, waits](const StoreAnswer<int>& a) {
                             // The waiting state ends before the answer is looked at, so the
                             // error, the notice and the question all appear over a screen that no
                             // longer loads, and a cancelled question has nothing to undo.
                             if (waits) {
                                 setStatus(StatusRequest::none);
                                 Q_EMIT changed();
                             }
                             if (!a.ok()) return showError(a.message);
                             // One existing period is enough to refuse the whole year: a year with
                             // 3 of its 12 months gets the notice with the number 3, and the
                             // missing 9 are not added.
                             if (a.value > 0) {
                                 const QString y = QString::number(year);
                                 const QString n = QString::number(a.value);
                                 const bool ar = PeriodClosingLook::arabic();
                                 const QString periods = isOnline() ? (ar ? QStringLiteral(" فترة مالية") : QStringLiteral(" fiscal period(s)"))
                                                                    : (ar ? QStringLiteral(" فترة") : QStringLiteral(" period(s)"));
                                 CustomDefaultDialogs::warning(tr2("Notice", "تنبيه"),
                                                               ar ? QStringLiteral("السنة ") + y + QStringLiteral(" تحتوي بالفعل على ") + n + periods
                                                                  : QStringLiteral("Year ") + y + QStringLiteral(" already has ") + n + periods);
                                 return;
                             }
                             if (m_store->asksBeforeGenerate())
                                 confirmGenerate(year);
                             else
                                 generate(year);
                         }});
}

// Nothing is generated without an explicit yes; when there is no presenter to ask through, the
// request ends here.
void PeriodClosingControllerImp::confirmGenerate(int year) {
    DialogPresenter* presenter = DialogPresenter::get();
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
    QPointer<PeriodClosingControllerImp> self(this);
    presenter->show(q, [self, year](bool yes) {
        if (yes && self) self->generate(year);
    });
}

// Runs once the year is known to have no periods and, where the store wants it, the user has
// agreed. The reload afterwards reads the selected m_year, which need not be the year generated
// here.
void PeriodClosingControllerImp::generate(int year) {
    // Where the store is asked first, the screen waits and then shows the
    // list again; the local file answers at once and leaves the status be.
    const bool waits = m_store->asksBeforeGenerate();
    if (waits) {
        setStatus(StatusRequest::loading);
        Q_EMIT changed();
    }
    m_store->generate(year, branchIdForRequests(), {this, [this, year, waits](const StoreAnswer<>& a) {
                          // Handled apart from the other refusals because the status must remain
                          // failure; the finish step below would turn it into success.
                          if (a.outcome == StoreOutcome::unreachable) {
                              setStatus(StatusRequest::failure);
                              showError(a.message);
                              Q_EMIT changed();
                              return;
                          }
                          QPointer<PeriodClosingControllerImp> self(this);
                          // Ends the waiting state, and does nothing for a store where none was
                          // begun. It checks the pointer itself because it can also run after the
                          // reload and the success dialog.
                          const auto finish = [self, waits] {
                              if (!self || !waits) return;
                              self->setStatus(StatusRequest::success);
                              Q_EMIT self->changed();
                          };
                          if (!a.ok()) {
                              // Only the store that is asked first gets a fallback text for an
                              // empty message; the other store's message is shown exactly as it
                              // came.
                              if (waits)
                                  showError(a.message.isEmpty() ? tr2("Failed to generate periods", "فشل توليد الفترات") : a.message);
                              else
                                  showError(a.message);
                              finish();
                              return;
                          }
                          const QString y = QString::number(year);
                          const QString text =
                              waits ? tr2("Fiscal year periods generated successfully", "تم توليد فترات السنة المالية بنجاح")
                              : PeriodClosingLook::arabic()
                                  ? QStringLiteral("تم توليد فترات السنة المالية ") + y + QStringLiteral(" بنجاح")
                                  : QStringLiteral("Fiscal year ") + y + QStringLiteral(" periods generated successfully");
                          // The text is built beforehand and passed in by value, because the
                          // dialog opens only after the reload has answered, when this callback
                          // has already returned.
                          getPeriods([text, finish] {
                              CustomDefaultDialogs::success(tr2("Success", "نجاح"), text);
                              finish();
                          });
                      }});
}

// Does not announce the change. Callers emit changed() themselves once the fields that belong
// together are set, so the page does not redraw from a half-updated state.
void PeriodClosingControllerImp::setStatus(StatusRequest s) {
    m_status = s;
}

// The year has to be stored first, since getPeriods reads m_year and not a parameter.
void PeriodClosingControllerImp::changeYear(int year) {
    m_year = year;
    getPeriods();
}

// The comparison is exact, including case. A refusal opens a dialog, so this belongs at the start
// of a user's action and not in code that merely decides what to draw.
bool PeriodClosingControllerImp::mayChangePeriods() {
    const QString type = PermissionService::userType();
    if (type == QLatin1String("admin") || type == QLatin1String("accountant")) return true;
    CustomDefaultDialogs::permissionDenied();
    return false;
}

// Gives an empty text for an unknown status. The yearly summary uses it for its rows too, so a new
// status value needs a case here to get a name in that view.
QString PeriodClosingControllerImp::getStatusName(const QString& status) const {
    if (status == QLatin1String("open")) return tr2("Open", "مفتوحة");
    if (status == QLatin1String("closed")) return tr2("Closed", "مقفلة");
    if (status == QLatin1String("locked")) return isOnline() ? tr2("Finally Locked", "مقفلة نهائياً") : tr2("Locked", "مقفلة نهائياً");
    return {};
}

namespace {
// A refused change's words, or the screen's own.
QString wordsOr(const QString& message, const QString& fallback) { return message.isEmpty() ? fallback : message; }
}  // namespace

// Being static, it can be called from callbacks that hold only the guarded pointer and do not
// capture this.
void PeriodClosingControllerImp::showError(const QString& message) {
    CustomDefaultDialogs::error(tr2("Error", "خطأ"), message);
}

// What the close does: its entry, the move to retained earnings and, in the
// local file, the refusal of everything dated inside the period.
QString PeriodClosingControllerImp::closeQuestion() const {
    // The wording follows what the store enforces, not whether it is online, so the refusal of
    // documents is promised only where closing really brings it. The same test decides whether
    // unendedDaysNote adds anything.
    if (!m_store->closeGuardsDocuments())
        return tr2("Do you want to close this period?\n\nThis will:\n• Close revenue and expense accounts\n• Transfer net income to retained earnings",
                   "هل تريد إقفال هذه الفترة؟\n\nسيتم:\n• إقفال حسابات الإيرادات والمصروفات\n• ترحيل صافي الدخل للأرباح المحتجزة");
    return tr2("Close this period?\n\nThis will:\n• Close revenue and expense accounts\n• Post net income to retained earnings\n"
               "• Refuse every document, entry, edit or delete dated inside the period until it is reopened",
               "هل تريد إقفال هذه الفترة؟\n\nسيتم:\n• إقفال حسابات الإيرادات والمصروفات\n• ترحيل صافي الدخل للأرباح المحتجزة\n"
               "• رفض كل مستند أو قيد أو تعديل أو حذف بتاريخ داخل الفترة حتى يُعاد فتحها");
}

// Looks the period up in the loaded list, so it has to be called while that list is filled. For a
// period ending 2025-03-31 the note appears on 30 March and still on the 31st, because that day is
// not over; from 1 April it is empty.
QString PeriodClosingControllerImp::unendedDaysNote(qint64 periodId) const {
    if (!m_store->closeGuardsDocuments()) return {};
    for (const AccountingPeriodModel& p : m_periods) {
        if (p.id != periodId || !p.endDate) continue;
        // Only the first ten characters are parsed, so an end date with a time, such as
        // 2025-03-31T00:00:00, is read as 2025-03-31. A text that is no valid date gives no note.
        const QDate last = QDate::fromString(p.endDate->left(10), Qt::ISODate);
        const QDate today = AppClock::today();
        if (!last.isValid() || last < today) return {};
        const QString from = ltrIsolate(today.toString(Qt::ISODate));
        const QString to = ltrIsolate(last.toString(Qt::ISODate));
        // translateDatabase takes the Arabic text first, the reverse of tr2. The arguments are
        // matched by number, not by position: %1 is today and %2 the last day, although %2 comes
        // first in the sentence.
        return QStringLiteral("\n\n") +
               translateDatabase(QStringLiteral("⚠️ آخر يوم في الفترة (%2) لم ينتهِ بعد: كل مستند بتاريخ من اليوم (%1) "
                                                "إلى %2 سيُرفض ما دامت الفترة مقفلة. هل تريد الإقفال الآن؟"),
                                 QStringLiteral("⚠️ The period's last day (%2) has not ended yet: every document dated "
                                                "from today (%1) to %2 will be refused while the period is closed. "
                                                "Close it now?"))
                   .arg(from, to);
    }
    // Reached when the period is not in the list or has no end date; the closing question then
    // stands without a note.
    return {};
}

// The server answers the net income alone; the local engine its three sums.
QString PeriodClosingControllerImp::closeSuccessText(const PeriodCloseFigures& f) const {
    // The net income is shown as the store gave it and is not worked out here from revenue and
    // expenses.
    if (isOnline()) return tr2("Net income: ", "صافي الدخل: ") + Money::text(f.netIncome);
    return tr2("Revenue: ", "إيرادات: ") + Money::text(f.totalRevenue) + QLatin1Char('\n') + tr2("Expenses: ", "مصروفات: ") +
           Money::text(f.totalExpense) + QLatin1Char('\n') + tr2("Net Income: ", "صافي الدخل: ") + Money::text(f.netIncome);
}

QString PeriodClosingControllerImp::lockQuestion() const {
    if (isOnline())
        return tr2("Final lock of this period cannot be undone!\n\nAre you sure?",
                   "القفل النهائي للفترة لا يمكن التراجع عنه!\n\nهل أنت متأكد؟");
    return tr2("Final lock cannot be undone!\n\nAre you sure?", "القفل النهائي للفترة لا يمكن التراجع عنه!\n\nهل أنت متأكد؟");
}

// Nothing changes before the user agrees: the loading state starts inside the answer to the
// question, so a cancel leaves status and list as they were.
void PeriodClosingControllerImp::closePeriod(qint64 periodId) {
    if (!mayChangePeriods()) return;
    DialogPresenter* presenter = DialogPresenter::get();
    if (!presenter) return;
    DialogPresenter::Request q;
    q.kind = DialogPresenter::Kind::Confirm;
    q.title = tr2("Confirm Closing", "تأكيد الإقفال");
    q.message = closeQuestion() + unendedDaysNote(periodId);
    q.confirmText = tr2("Close", "إقفال");
    q.cancelText = tr2("Cancel", "إلغاء");
    q.id = QStringLiteral("confirmPeriodClose");
    QPointer<PeriodClosingControllerImp> self(this);
    presenter->show(q, [self, periodId](bool yes) {
        if (!yes || !self) return;
        self->setStatus(StatusRequest::loading);
        Q_EMIT self->changed();
        self->m_store->close(periodId, self->branchIdForRequests(), {self, [self](const StoreAnswer<PeriodCloseFigures>& a) {
            if (!self) return;
            // Used on both outcomes. A refused close has not touched m_periods, so returning to
            // success lifts the loading state and shows the same list again.
            const auto finish = [self] {
                self->setStatus(StatusRequest::success);
                Q_EMIT self->changed();
            };
            if (a.ok()) {
                const QString text = self->closeSuccessText(a.value);
                // The list is read again before the message, so the period already has its new
                // status behind the dialog. The pointer is tested once more because the reload is
                // another wait.
                self->getPeriods([self, text, finish] {
                    if (!self) return;
                    CustomDefaultDialogs::success(tr2("Period Closed Successfully", "تم الإقفال بنجاح"), text);
                    finish();
                });
                return;
            }
            showError(wordsOr(a.message, tr2("Closing failed", "فشل الإقفال")));
            finish();
        }});
    });
}

// Only asks for the reason; the store is not called until submitReopenReason receives it.
void PeriodClosingControllerImp::reopenPeriod(qint64 periodId) {
    if (!mayChangePeriods()) return;
    Q_EMIT reopenReasonRequested(periodId);
}

// The trimmed reason is both tested and sent: three blanks count as empty and are refused, and "
// wrong entry " reaches the store as "wrong entry". The warning comes before any status change, so
// the dialog can simply be tried again.
bool PeriodClosingControllerImp::submitReopenReason(qint64 periodId, const QString& reason) {
    const QString trimmed = reason.trimmed();
    if (trimmed.isEmpty()) {
        CustomDefaultDialogs::warning(isOnline() ? tr2("Warning", "تنبيه") : tr2("Notice", "تنبيه"),
                                      tr2("Please enter a reason for reopening", "يرجى إدخال سبب إعادة الفتح"));
        return false;
    }
    setStatus(StatusRequest::loading);
    Q_EMIT changed();
    QPointer<PeriodClosingControllerImp> self(this);
    const QString fallback = isOnline() ? tr2("Reopening failed", "فشل إعادة الفتح") : tr2("Reopen failed", "فشل إعادة الفتح");
    m_store->reopen(periodId, trimmed, branchIdForRequests(), {this, [self, fallback](const StoreAnswer<>& a) {
        if (!self) return;
        const auto finish = [self] {
            self->setStatus(StatusRequest::success);
            Q_EMIT self->changed();
        };
        if (a.ok()) {
            self->getPeriods([self, finish] {
                if (!self) return;
                CustomDefaultDialogs::success(tr2("Success", "نجاح"), tr2("Period reopened successfully", "تم إعادة فتح الفترة بنجاح"));
                finish();
            });
            return;
        }
        showError(wordsOr(a.message, fallback));
        finish();
    }});
    // True means that the request was started, not that the period is open again; a refusal
    // arrives later as an error dialog.
    return true;
}

void PeriodClosingControllerImp::lockPeriod(qint64 periodId) {
    if (!mayChangePeriods()) return;
    DialogPresenter* presenter = DialogPresenter::get();
    if (!presenter) return;
    DialogPresenter::Request q;
    // Red card and red accepting button: the lock cannot be undone.
    q.kind = DialogPresenter::Kind::Error;
    q.title = tr2("Warning", "تحذير");
    q.message = lockQuestion();
    q.confirmText = tr2("Final Lock", "قفل نهائي");
    q.cancelText = tr2("Cancel", "إلغاء");
    q.id = QStringLiteral("confirmPeriodLock");
    QPointer<PeriodClosingControllerImp> self(this);
    presenter->show(q, [self, periodId](bool yes) {
        if (!yes || !self) return;
        // The load status stays as it is while a lock runs.
        self->m_store->lock(periodId, self->branchIdForRequests(), {self, [self](const StoreAnswer<>& a) {
            if (!self) return;
            if (a.ok()) {
                // No finishing step is needed here, unlike for close and reopen: the lock sets no
                // loading state of its own, and getPeriods sets and ends the one for the reload.
                self->getPeriods([self] {
                    if (self)
                        CustomDefaultDialogs::success(tr2("Success", "نجاح"), tr2("Period finally locked", "تم القفل النهائي للفترة"));
                });
                return;
            }
            showError(wordsOr(a.message, tr2("Lock failed", "فشل القفل")));
        }});
    });
}

// Turns the store's raw rows into display rows, keeping their order. No rows give a view with an
// empty list that still carries emptyText.
ClosingLogView PeriodClosingControllerImp::closingLogOf(const QList<QVariantMap>& rows) const {
    ClosingLogView v;
    v.online = isOnline();
    v.title = tr2("Period Closing Log", "سجل إقفالات الفترة");
    v.emptyText = tr2("No closing records for this period", "لا توجد سجلات إقفال لهذه الفترة");
    // Null values become an empty text before any conversion, so a missing reason or date shows as
    // blank.
    const auto text = [](const QVariant& value) { return JsonRead::isNull(value) ? QString() : JsonRead::textOf(value); };
    for (const QVariantMap& r : rows) {
        ClosingLogView::Row row;
        row.action = text(r.value(QStringLiteral("action")));
        if (row.action == QLatin1String("close")) {
            row.title = tr2("Close", "إقفال");
            row.color = PeriodClosingLook::kClosed;
        } else if (row.action == QLatin1String("reopen")) {
            row.title = tr2("Reopen", "إعادة فتح");
            row.color = PeriodClosingLook::kNavy;
        } else if (row.action == QLatin1String("lock")) {
            row.title = tr2("Final Lock", "قفل نهائي");
            row.color = PeriodClosingLook::kLocked;
        } else {
            // An action without a case of its own is shown by its raw text in the neutral colour,
            // so the entry is still listed; a row without an action gets a blank title.
            row.title = row.action;
            row.color = PeriodClosingLook::kOther;
        }
        row.date = text(r.value(QStringLiteral("action_date")));
        row.reason = text(r.value(QStringLiteral("reason")));
        v.rows.append(row);
    }
    return v;
}

// Prints the list as it is loaded now, without asking the store again.
void PeriodClosingControllerImp::printReport() {
    if (!m_branches) {
        LocalAdvancedPrintHelper::printPeriodClosing(m_periods, m_year, std::nullopt);
        return;
    }
    // Three cases reach the printout: no value when no branch is selected, an empty name when the
    // selected id is not among the loaded branches, and otherwise the branch's name in the current
    // language.
    std::optional<QString> branchName;
    const std::optional<QString>& selected = m_branches->selectedBranchId();
    if (selected) {
        branchName = QString();
        for (const BranchesModel& b : m_branches->branches())
            if (b.id && *b.id == *selected) branchName = translateDatabase(b.nameAr.value_or(QString()), b.nameEn.value_or(QString()));
    }
    OnlineAdvancedPrintHelper::printPeriodClosing(m_periods, m_year, branchName);
}

// Read-only, so neither the status nor the list is touched; the page opens its dialog when
// closingLogReady arrives.
void PeriodClosingControllerImp::showClosingDetails(qint64 periodId) {
    m_store->closingLog(periodId, {this, [this](const StoreAnswer<QList<QVariantMap>>& a) {
                            if (a.ok()) Q_EMIT closingLogReady(closingLogOf(a.value));
                        }});
}

void PeriodClosingControllerImp::showPeriodSummary(qint64 periodId) {
    // Stays a default record when the id is not in the list, for example while a reload has
    // emptied it. The store gets the id separately, so the request is made all the same.
    AccountingPeriodModel record;
    for (const AccountingPeriodModel& p : m_periods)
        if (p.id && *p.id == periodId) record = p;
    m_store->periodSummary(periodId, m_year, branchIdForRequests(), record, {this, [this](const StoreAnswer<PeriodSummaryView>& a) {
                               // An empty answer is tested before ok() so that it gets its own
                               // message rather than an empty summary.
                               if (a.outcome == StoreOutcome::empty)
                                   showError(tr2("Period data not found", "لم يتم العثور على بيانات الفترة"));
                               else if (a.ok())
                                   Q_EMIT periodSummaryReady(a.value);
                           }});
}

void PeriodClosingControllerImp::showFiscalYearSummary() {
    // The answer is taken by value because its rows are completed here before they are sent on.
    m_store->fiscalYearSummary(m_year, branchIdForRequests(), {this, [this](StoreAnswer<FiscalYearSummaryView> a) {
                                   if (a.outcome == StoreOutcome::empty) {
                                       CustomDefaultDialogs::warning(isOnline() ? tr2("Warning", "تنبيه") : tr2("Notice", "تنبيه"), a.message);
                                       return;
                                   }
                                   if (!a.ok()) return;
                                   // The rows arrive with a status code only. Name and colour are
                                   // added here, so the summary uses the same words as
                                   // getStatusName gives elsewhere; an unknown code leaves the
                                   // name blank.
                                   for (FiscalYearSummaryView::Row& row : a.value.rows) {
                                       row.statusName = getStatusName(row.status);
                                       row.statusColor = PeriodClosingLook::statusColor(row.status);
                                   }
                                   Q_EMIT fiscalYearSummaryReady(a.value);
                               }});
}
