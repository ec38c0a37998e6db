#include "controller/period_closing/period_closing_controller.h"

#include "core/functions/app_clock.h"

#include "core/class/custom_default_dialogs.h"
#include "core/class/dialog_presenter.h"
#include "core/functions/money.h"
#include "core/localization/bidi_text.h"
#include "core/localization/my_translation.h"
#include "core/services/permission_service.h"
#include "core/functions/json_read.h"

#include <QDate>
#include <QPointer>

namespace PeriodClosingLook {

QColor statusColor(const QString& status) {
    if (status == QLatin1String("open")) return kOpen;
    if (status == QLatin1String("closed")) return kClosed;
    if (status == QLatin1String("locked")) return kLocked;
    return kOther;
}

bool arabic() {
    return MyTranslation::currentLanguage() == QLatin1String("ar");
}

QString tr2(const char* english, const char* arabicText) {
    return arabic() ? QString::fromUtf8(arabicText) : QString::fromUtf8(english);
}

}  // namespace PeriodClosingLook

using PeriodClosingLook::tr2;

PeriodClosingController::PeriodClosingController(bool online, QObject* parent)
    : Controller(parent), m_online(online), m_year(AppClock::today().year()) {}

void PeriodClosingController::onInit() {
    getPeriods();
}

void PeriodClosingController::setStatus(StatusRequest s) {
    m_status = s;
}

void PeriodClosingController::changeYear(int year) {
    m_year = year;
    getPeriods();
}

bool PeriodClosingController::mayChangePeriods() {
    const QString type = PermissionService::userType();
    if (type == QLatin1String("admin") || type == QLatin1String("accountant")) return true;
    CustomDefaultDialogs::permissionDenied();
    return false;
}

QString PeriodClosingController::getStatusName(const QString& status) const {
    if (status == QLatin1String("open")) return tr2("Open", "مفتوحة");
    if (status == QLatin1String("closed")) return tr2("Closed", "مقفلة");
    if (status == QLatin1String("locked")) return m_online ? tr2("Finally Locked", "مقفلة نهائياً") : tr2("Locked", "مقفلة نهائياً");
    return {};
}

QString PeriodClosingController::messageOr(const QVariantMap& result, const QString& fallback) {
    const QString m = result.value(QStringLiteral("message")).toString();
    return m.isEmpty() ? fallback : m;
}

void PeriodClosingController::showError(const QString& message) {
    CustomDefaultDialogs::error(tr2("Error", "خطأ"), message);
}

// What the close does: its entry, the move to retained earnings and, in the
// local file, the refusal of everything dated inside the period.
QString PeriodClosingController::closeQuestion() const {
    if (m_online)
        return tr2("Close this period?\n\nThis will:\n• Close revenue and expense accounts\n• Post net income to retained earnings",
                   "هل تريد إقفال هذه الفترة؟\n\nسيتم:\n• إقفال حسابات الإيرادات والمصروفات\n• ترحيل صافي الدخل للأرباح المحتجزة");
    return tr2("Close this period?\n\nThis will:\n• Close revenue and expense accounts\n• Post net income to retained earnings\n"
               "• Refuse every document, entry, edit or delete dated inside the period until it is reopened",
               "هل تريد إقفال هذه الفترة؟\n\nسيتم:\n• إقفال حسابات الإيرادات والمصروفات\n• ترحيل صافي الدخل للأرباح المحتجزة\n"
               "• رفض كل مستند أو قيد أو تعديل أو حذف بتاريخ داخل الفترة حتى يُعاد فتحها");
}

QString PeriodClosingController::unendedDaysNote(qint64 periodId) const {
    if (m_online) return {};
    for (const AccountingPeriodModel& p : m_periods) {
        if (p.id != periodId || !p.endDate) continue;
        const QDate last = QDate::fromString(p.endDate->left(10), Qt::ISODate);
        const QDate today = AppClock::today();
        if (!last.isValid() || last < today) return {};
        const QString from = ltrIsolate(today.toString(Qt::ISODate));
        const QString to = ltrIsolate(last.toString(Qt::ISODate));
        return QStringLiteral("\n\n") +
               translateDatabase(QStringLiteral("⚠️ آخر يوم في الفترة (%2) لم ينتهِ بعد: كل مستند بتاريخ من اليوم (%1) "
                                                "إلى %2 سيُرفض ما دامت الفترة مقفلة. هل تريد الإقفال الآن؟"),
                                 QStringLiteral("⚠️ The period's last day (%2) has not ended yet: every document dated "
                                                "from today (%1) to %2 will be refused while the period is closed. "
                                                "Close it now?"))
                   .arg(from, to);
    }
    return {};
}

QString PeriodClosingController::closeSuccessText(const QVariantMap& r) const {
    const auto amount = [&](const char* key) { return Money::text(JsonRead::safeDouble(r.value(QLatin1String(key)))); };
    return tr2("Revenue: ", "إيرادات: ") + amount("totalRevenue") + QLatin1Char('\n') + tr2("Expenses: ", "مصروفات: ") +
           amount("totalExpense") + QLatin1Char('\n') + tr2("Net Income: ", "صافي الدخل: ") + amount("netIncome");
}

QString PeriodClosingController::lockQuestion() const {
    return tr2("Final lock cannot be undone!\n\nAre you sure?", "القفل النهائي للفترة لا يمكن التراجع عنه!\n\nهل أنت متأكد؟");
}

void PeriodClosingController::closePeriod(qint64 periodId) {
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
    QPointer<PeriodClosingController> self(this);
    presenter->show(q, [self, periodId](bool yes) {
        if (!yes || !self) return;
        self->setStatus(StatusRequest::loading);
        Q_EMIT self->changed();
        self->runClose(periodId, [self](const QVariantMap& r) {
            if (!self) return;
            const auto finish = [self] {
                self->setStatus(StatusRequest::success);
                Q_EMIT self->changed();
            };
            if (r.value(QStringLiteral("success")).toBool()) {
                const QString text = self->closeSuccessText(r);
                self->getPeriods([self, text, finish] {
                    if (!self) return;
                    CustomDefaultDialogs::success(tr2("Period Closed Successfully", "تم الإقفال بنجاح"), text);
                    finish();
                });
                return;
            }
            showError(messageOr(r, tr2("Closing failed", "فشل الإقفال")));
            finish();
        });
    });
}

void PeriodClosingController::reopenPeriod(qint64 periodId) {
    if (!mayChangePeriods()) return;
    Q_EMIT reopenReasonRequested(periodId);
}

bool PeriodClosingController::submitReopenReason(qint64 periodId, const QString& reason) {
    const QString trimmed = reason.trimmed();
    if (trimmed.isEmpty()) {
        CustomDefaultDialogs::warning(m_online ? tr2("Warning", "تنبيه") : tr2("Notice", "تنبيه"),
                                      tr2("Please enter a reason for reopening", "يرجى إدخال سبب إعادة الفتح"));
        return false;
    }
    setStatus(StatusRequest::loading);
    Q_EMIT changed();
    QPointer<PeriodClosingController> self(this);
    const QString fallback = m_online ? tr2("Reopening failed", "فشل إعادة الفتح") : tr2("Reopen failed", "فشل إعادة الفتح");
    runReopen(periodId, trimmed, [self, fallback](const QVariantMap& r) {
        if (!self) return;
        const auto finish = [self] {
            self->setStatus(StatusRequest::success);
            Q_EMIT self->changed();
        };
        if (r.value(QStringLiteral("success")).toBool()) {
            self->getPeriods([self, finish] {
                if (!self) return;
                CustomDefaultDialogs::success(tr2("Success", "نجاح"), tr2("Period reopened successfully", "تم إعادة فتح الفترة بنجاح"));
                finish();
            });
            return;
        }
        showError(messageOr(r, fallback));
        finish();
    });
    return true;
}

void PeriodClosingController::lockPeriod(qint64 periodId) {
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
    QPointer<PeriodClosingController> self(this);
    presenter->show(q, [self, periodId](bool yes) {
        if (!yes || !self) return;
        // The load status stays as it is while a lock runs.
        self->runLock(periodId, [self](const QVariantMap& r) {
            if (!self) return;
            if (r.value(QStringLiteral("success")).toBool()) {
                self->getPeriods([self] {
                    if (self)
                        CustomDefaultDialogs::success(tr2("Success", "نجاح"), tr2("Period finally locked", "تم القفل النهائي للفترة"));
                });
                return;
            }
            showError(messageOr(r, tr2("Lock failed", "فشل القفل")));
        });
    });
}

ClosingLogView PeriodClosingController::closingLogOf(const QList<QVariantMap>& rows) const {
    ClosingLogView v;
    v.online = m_online;
    v.title = tr2("Period Closing Log", "سجل إقفالات الفترة");
    v.emptyText = tr2("No closing records for this period", "لا توجد سجلات إقفال لهذه الفترة");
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
            row.title = row.action;
            row.color = PeriodClosingLook::kOther;
        }
        row.date = text(r.value(QStringLiteral("action_date")));
        row.reason = text(r.value(QStringLiteral("reason")));
        v.rows.append(row);
    }
    return v;
}
