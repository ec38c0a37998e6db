/*
 * Loads the account chart from the server for the parent choice, gathers the form's values for a
 * save and handles the server's answer to it. A readable chart goes through setChart() and then
 * the chartLoaded() hook; a failed or unreadable one clears the chart, and both paths end in
 * changed(). After a successful save the form is replaced by the accounts tree, which is reloaded
 * before the success text appears. That last part outlives this controller, so it works on
 * captured copies only.
 */
#include "controller/online_controller/accounts/online_account_form_controller.h"

#include "controller/online_controller/accounts/online_accounts_view_controller.h"
#include "core/class/crud_outcome.h"
#include "core/class/custom_default_dialogs.h"
#include "core/class/navigator.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"

#include <QDebug>
#include <QJsonArray>
#include <QPointer>
#include <QTimer>

#include <exception>
#include <memory>

void OnlineAccountFormController::loadParentAccounts() {
    const QVariantMap fields{
        {QStringLiteral("user_type"), prefs().getString(QStringLiteral("userType"), QStringLiteral("admin"))}};
    OnlineAccountsData().getData(fields, this, [this](const CrudResult& r) {
        if (CrudOutcome::accepted(r)) {
            // Filled separately and handed over only when complete, so an exception halfway
            // through the rows never leaves a partial chart in the form.
            QList<AccountModel> chart;
            try {
                const QJsonArray data = r.data.value(QStringLiteral("data")).toArray();
                for (const QJsonValue& v : data) chart.append(AccountModel::fromJson(v.toObject().toVariantMap()));
            } catch (const std::exception& e) {
                qWarning().noquote() << "account form: unreadable chart:" << QString::fromUtf8(e.what());
                clearChart();
                Q_EMIT changed();
                return;
            }
            setChart(chart);
            if (isEdit() && parentId()) {
                bool found = false;
                for (const AccountModel& a : parentAccounts()) found = found || a.id == parentId();
                // Only logged: the form keeps the stored parent id even when the loaded candidates
                // do not include it.
                if (!found) qDebug().noquote() << "account edit: stored parent" << *parentId() << "is not a candidate";
            }
            // Must follow setChart(), since an override works with the candidates, and comes
            // before changed(), so one repaint shows both.
            chartLoaded();
        } else {
            // An answer can arrive and still not be accepted; only a failed request is logged
            // here, but both clear the chart.
            if (!r.isSuccess()) qWarning().noquote() << "account form: chart not loaded:" << r.error;
            clearChart();
        }
        Q_EMIT changed();
    });
}

OnlineAccountsData::AccountFields OnlineAccountFormController::accountFields() const {
    OnlineAccountsData::AccountFields f;
    f.code = code.text();
    f.nameAr = nameAr.text();
    f.nameEn = nameEn.text();
    f.parentId = parentId();
    f.level = level();
    // An unset type or nature is sent as an empty text, while parentId above is passed on as it
    // is.
    f.accountType = accountType().value_or(QString());
    f.accountNature = accountNature().value_or(QString());
    f.isParent = isParent();
    f.isActive = isActive();
    f.description = description.text();
    return f;
}

void OnlineAccountFormController::finishSave(const OnlineAccountsData::Outcome& outcome, const QString& successText) {
    if (!outcome.ok) {
        setStatus(StatusRequest::none);
        CustomDefaultDialogs::warning(warningTitle(), outcome.message);
        return;
    }
    setStatus(StatusRequest::success);
    // Read now, while the controller still exists; the timer's callback must not touch this.
    const QString route = treeRoute();
    const auto done = [successText] {
        CustomDefaultDialogs::success(translateDatabase("نجاح", "Success"), successText);
    };
    Navigator* nav = Navigator::get();
    // With no navigator there is no tree to open, so the success text is shown at once.
    if (!nav) {
        done();
        return;
    }
    // The route change deletes this controller: it runs from the navigator's
    // own timer, after the reply that got here has been handled.
    QPointer<Navigator> guard(nav);
    QTimer::singleShot(0, nav, [guard, route, done] {
        if (!guard) return;
        guard->offAllNamed(route);
        // Looked up only after the route change, so that the tree belonging to the new page can be
        // found.
        auto* tree = Services::find<OnlineAccountsViewControllerImp>();
        if (!tree) {
            done();
            return;
        }
        tree->getData();
        // If the load has already ended inside getData(), waiting for another changed() could hold
        // the success text back indefinitely.
        if (!tree->isLoading()) {
            done();
            return;
        }
        // The success text follows the tree's reload.
        auto conn = std::make_shared<QMetaObject::Connection>();
        *conn = QObject::connect(tree, &Controller::changed, tree, [tree, conn, done] {
            // changed() is a general repaint signal and can fire during the load, so the text
            // waits until loading is over.
            if (tree->isLoading()) return;
            // Makes this a one-time listener; otherwise each later repaint of the tree would show
            // the success text again. The shared pointer lets the lambda reach its own connection,
            // which exists only once connect() has returned.
            QObject::disconnect(*conn);
            done();
        });
    });
}
