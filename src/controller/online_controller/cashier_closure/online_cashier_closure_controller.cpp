/*
 * Loads the cashier's summary from the company server, sends the shift's closing and hands its
 * result to the report page. A closing is refused until isSummaryLoaded is set, which a successful
 * summary reply does here. The closing's outcome goes straight to closed(), or through readFound()
 * first when it was matched with an earlier one, so both ways end in the same status, dialog and
 * navigation. Progress is kept in summaryStatus and closeStatus, and refresh() follows their
 * changes.
 */
#include "controller/online_controller/cashier_closure/online_cashier_closure_controller.h"

#include "data/data_source/remote/sent_once/sent_once_kind.h"
#include "core/functions/app_clock.h"

#include "core/class/crud_outcome.h"
#include "data/services/branch_manager.h"
#include "core/class/custom_default_dialogs.h"
#include "core/class/navigator.h"
#include "core/functions/money.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "controller/branches/no_branch_warning.h"
#include "data/data_source/remote/crud_access.h"
#include "data/domain/cashier_closure/closure_figures.h"
#include "core/functions/json_read.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QTimer>

OnlineCashierClosureControllerImp::OnlineCashierClosureControllerImp(QObject* parent)
    : CashierClosureControllerBase(parent), m_data(sharedCrudOr(this)) {
    setObjectName(QStringLiteral("OnlineCashierClosureControllerImp"));
}

// The summary is asked for even after the missing branch warning; getCashierSummary checks the
// branch itself and stops there.
void OnlineCashierClosureControllerImp::onInit() {
    checkBranchAvailability();
    if (prefs().contains(QStringLiteral("name"))) cashierNameController.setText(prefs().getString(QStringLiteral("name")));
    getCashierSummary();
}

void OnlineCashierClosureControllerImp::checkBranchAvailability() {
    NoBranchWarning::showIfMissing(QStringLiteral("cashierClosureNoBranch"));
}

// Falls back to "1" when no branch is selected, so the id alone cannot tell a real choice of
// branch 1 from no choice. branchMissing() makes that distinction.
QString OnlineCashierClosureControllerImp::getCurrentBranchId() {
    return BranchManager::getSelectedBranchId().value_or(QStringLiteral("1"));
}

QString OnlineCashierClosureControllerImp::getCurrentBranchName() {
    return BranchManager::getSelectedBranchName().value_or(txt("1354"));
}

// Trims the stored text before parsing: " 12 " gives 12, while empty or non-numeric text gives no
// value, which the closing request sends as an empty string.
std::optional<qint64> OnlineCashierClosureControllerImp::_getDefaultSalesCostCenter() {
    bool ok = false;
    const qint64 id = prefs().getString(QStringLiteral("default_sales_cost_center")).trimmed().toLongLong(&ok);
    if (!ok) return std::nullopt;
    return id;
}

// With branch 1 really selected, the id is "1" but hasSelectedBranch() is true, so nothing is
// missing. With no selection the id is the fallback "1" and the result is true.
bool OnlineCashierClosureControllerImp::branchMissing() const {
    return getCurrentBranchId() == QLatin1String("1") && !BranchManager::hasSelectedBranch();
}

double OnlineCashierClosureControllerImp::returnsForExpectedCash() const {
    return figure(QStringLiteral("total_returns"));
}

// Text equal to what the controller holds is not set again; the refresh happens either way.
void OnlineCashierClosureControllerImp::updateNotes(const QString& text) {
    if (notesController.text() != text) notesController.setText(text);
    refresh();
}

void OnlineCashierClosureControllerImp::getCashierSummary() {
    if (branchMissing()) {
        CustomDefaultDialogs::error(txt("105"), txt("1351"));
        return;
    }
    // An empty user id ends the load before any request goes out.
    const QString userId = beginSummaryLoad();
    if (userId.isEmpty()) return;
    const QVariantMap fields{{QStringLiteral("user_id"), userId}, {QStringLiteral("branch_id"), getCurrentBranchId()}};
    // Three endings: a failed request keeps its own status, a reply that reports success fills the
    // summary, and any other reply is a failure shown with the server's message or a default text.
    // The summary map is replaced only in the second case.
    m_data.getCashierSummaryByUser(fields, this, [this](const CrudResult& r) {
        if (!r.isSuccess()) {
            summaryStatus = r.status;
            CustomDefaultDialogs::error(txt("105"), txt("626"));
            refresh();
            return;
        }
        if (CrudOutcome::succeeded(r.data)) {
            summaryStatus = StatusRequest::success;
            cashierSummary = r.data.value(QStringLiteral("data")).toObject().toVariantMap();
            isSummaryLoaded = true;
            // The last closing's balance becomes the new opening balance. When it is absent or
            // null the field keeps its text, rather than being overwritten with a zero.
            const QVariant last = cashierSummary.value(QStringLiteral("last_closure_balance"));
            if (last.isValid() && !last.isNull())
                openingBalanceController.setText(Money::text(JsonRead::finiteDouble(last)));
        } else {
            summaryStatus = StatusRequest::failure;
            const QString message = r.data.value(QStringLiteral("message")).toString();
            CustomDefaultDialogs::error(txt("105"), message.isEmpty() ? txt("625") : message);
        }
        refresh();
    });
}

void OnlineCashierClosureControllerImp::closeCashierAccount() {
    if (!isSummaryLoaded) {
        CustomDefaultDialogs::error(txt("105"), txt("627"));
        return;
    }
    if (branchMissing()) {
        CustomDefaultDialogs::error(txt("105"), txt("1351"));
        return;
    }
    // Loading is published before the user id is checked, so the empty id branch has to set
    // failure itself or the screen would stay loading.
    closeStatus = StatusRequest::loading;
    refresh();
    const QString userId = prefs().getString(QStringLiteral("id"));
    if (userId.isEmpty()) {
        CustomDefaultDialogs::error(txt("105"), txt("624"));
        closeStatus = StatusRequest::failure;
        refresh();
        return;
    }
    // A missing setting counts as immediate. Only a stored false gives "deferred".
    const bool immediate = !prefs().contains(QStringLiteral("journal_on_invoice")) ||
                           prefs().getBool(QStringLiteral("journal_on_invoice"), true);
    const std::optional<qint64> center = _getDefaultSalesCostCenter();
    const QVariantMap fields{
        {QStringLiteral("cashier_name"), cashierNameController.text()},
        {QStringLiteral("user_id"), userId},
        {QStringLiteral("branch_id"), getCurrentBranchId()},
        // The figures the screen's expected cash and difference are made of.
        {QStringLiteral("opening_balance"), Money::typed(openingBalanceController.text())},
        {QStringLiteral("actual_cash"), Money::typed(actualCashController.text())},
        {QStringLiteral("notes"), notesController.text()},
        {QStringLiteral("journal_mode"), immediate ? QStringLiteral("immediate") : QStringLiteral("deferred")},
        {QStringLiteral("sales_cost_center_id"), center ? QString::number(*center) : QStringLiteral("")},
    };
    // Sent once: a closing whose reply was lost is looked for on the
    // closings' history before it is sent again.
    const SentOnceKind& kind = SentOnceKinds::cashierClosure();
    // The outcome can arrive after the page is gone, so the callback checks this pointer before
    // touching the controller. The kind is captured by reference and must outlive the request.
    QPointer<OnlineCashierClosureControllerImp> self(this);
    kind.send(Crud::fieldsOf(fields), this, [self, &kind](const OnlineSaleGuard::Outcome& o) {
        if (!self) return;
        const CrudResult r = SentOnceKinds::asReply(kind, o);
        // A closing matched with an earlier one lacks the reply's figures, so its row is fetched
        // first. A fresh save, a failure or a dropped question goes directly to closed().
        if (o.kind == OnlineSaleGuard::Outcome::Kind::Saved && o.matchedEarlier) self->readFound(r);
        else self->closed(r);
    });
}

void OnlineCashierClosureControllerImp::readFound(const CrudResult& found) {
    // Found on the history: no reply of the close request to read its figures
    // from. The history's row of that closing holds them.
    const QString id = JsonRead::textOf(found.data.value(QStringLiteral("closure_id")).toVariant());
    const QString userType = prefs().getString(QStringLiteral("userType"));
    const QVariantMap fields{{QStringLiteral("user_id"), prefs().getString(QStringLiteral("id"))},
                             {QStringLiteral("user_type"), userType},
                             {QStringLiteral("branch_id"), getCurrentBranchId()},
                             {QStringLiteral("id"), id}};
    QPointer<OnlineCashierClosureControllerImp> self(this);
    // The id narrows the request to one closing, yet the rows are still compared by id, as text,
    // so a row of another closing is never taken for this one.
    m_data.getClosuresHistory(fields, this, [self, found, id](const CrudResult& r) {
        if (!self) return;
        // The captured reply is const inside the lambda, so the row is added to a copy.
        CrudResult withRow = found;
        if (r.isSuccess() && CrudOutcome::succeeded(r.data))
            for (const QJsonValue& row : r.data.value(QStringLiteral("data")).toArray())
                if (JsonRead::textOf(row.toObject().value(QStringLiteral("id")).toVariant()) == id) {
                    // closed() reads the figures from "data", so the row is stored under that key.
                    // The reply's closure_id stays as it was.
                    withRow.data.insert(QStringLiteral("data"), row.toObject());
                    break;
                }
        // Unread, the closing is still saved: its report opens with what is known.
        self->closed(withRow);
    });
}

// Settles the closing in a fixed order: nothing sent, request failed, server refused, saved. The
// first three return early and leave the typed cash and notes in place for another try.
void OnlineCashierClosureControllerImp::closed(const CrudResult& r) {
    if (r.status == StatusRequest::none) {
        // A question let go: nothing was sent.
        closeStatus = StatusRequest::none;
        refresh();
        return;
    }
    if (!r.isSuccess()) {
        closeStatus = r.status;
        // A lost reply says the closing may already be saved.
        CustomDefaultDialogs::error(txt("105"), r.error.isEmpty() ? txt("626") : r.error);
        refresh();
        return;
    }
    if (!CrudOutcome::succeeded(r.data)) {
        closeStatus = StatusRequest::failure;
        const QString message = r.data.value(QStringLiteral("message")).toString();
        CustomDefaultDialogs::error(txt("105"), message.isEmpty() ? txt("629") : message);
        refresh();
        return;
    }
    closeStatus = StatusRequest::success;
    // A reply without a data object gives an empty map; the report then still gets a creation time
    // from the step below.
    closureResult = r.data.value(QStringLiteral("data")).toObject().toVariantMap();
    // The report shows when the closure was made, not when it is drawn:
    // a reply without its time keeps the moment it came back.
    if (closureResult.value(QStringLiteral("created_at")).toString().isEmpty() &&
        closureResult.value(QStringLiteral("shift_end_date")).toString().isEmpty())
        closureResult.insert(QStringLiteral("created_at"),
                             AppClock::now().toString(Qt::ISODateWithMs));
    CustomDefaultDialogs::success(txt("24"), txt("628"));
    // Cleared only once the closing is saved, because the amounts belong to the closed shift.
    actualCashController.clear();
    notesController.clear();
    const QVariantMap args{{QStringLiteral("closure_id"), r.data.value(QStringLiteral("closure_id")).toVariant()},
                           {QStringLiteral("closure_data"), closureResult},
                           {QStringLiteral("branch_name"), getCurrentBranchName()}};
    refresh();
    // The route change waits for the next turn of the event loop, so this callback finishes first.
    // The arguments are copied into the lambda, and the page's controller need not live until
    // then; if the navigator is destroyed meanwhile, nothing happens.
    if (Navigator* nav = Navigator::get()) {
        QPointer<Navigator> guard(nav);
        QTimer::singleShot(0, nav, [guard, args] {
            if (guard) guard->off(QStringLiteral("/onlineCashierClosureReport"), args);
        });
    }
}
