/*
 * Adds and deletes vouchers in the local database. Both paths set the loading status, write
 * through a guard that turns an exception into a failure answer, and end in finish(), which shows
 * the outcome. The controller's lists are reloaded only after a success.
 */
#include "controller/local_controller/warehouse_vouchers/local_warehouse_vouchers.h"

#include "core/functions/app_clock.h"

#include "core/class/crud_outcome.h"
#include "core/class/custom_default_dialogs.h"
#include "core/class/dialog_presenter.h"
#include "core/localization/my_translation.h"
#include "core/services/error_log_service.h"
#include "core/services/sqlite/sql_runner.h"

#include <exception>
#include <functional>

namespace {
const QString kVoucherLogSource = QStringLiteral("LocalWarehouseVouchers");

// A database error raised below still gives an answer, so loading ends.
QVariantMap guardedVoucherWrite(const std::function<QVariantMap()>& write) {
    try {
        return write();
    } catch (const std::exception& e) {
        ErrorLogService::logError(kVoucherLogSource, QString::fromUtf8(e.what()));
        // A refused write says why (a closed period names itself).
        QVariantMap failed{{QStringLiteral("status"), QStringLiteral("failure")}};
        // The message key is added only when there are words for the refusal; without it finish()
        // shows the operation's general text.
        if (const QString why = SqlRunner::refusalWords(e); !why.isEmpty()) failed.insert(QStringLiteral("message"), why);
        return failed;
    }
}
}  // namespace

bool LocalWarehouseVouchers::addTransaction(const QString& type) {
    // False means the form was not accepted and the dialog was not asked to close. True means only
    // that the write was attempted; its outcome is told by finish().
    if (!acceptForm(type)) return false;
    emit dialogCloseRequested();
    // Read after the close signal, so a directly connected slot must leave the form's values in
    // place.
    const QVariantMap voucher = form.voucher(type, AppClock::now(), m_controller.items());
    setStatus(StatusRequest::loading);
    const QVariantMap answer = guardedVoucherWrite([&] { return m_data.addTransaction(voucher); });
    finish(answer, QStringLiteral("139"), QStringLiteral("149"));
    return true;
}

void LocalWarehouseVouchers::deleteTransaction(const QString& id) {
    DialogPresenter::confirm(txt("125"), txt("1580"), txt("34"), txt("141"),
                             [this, id](bool yes) {
                                 // Declining leaves the status and the data untouched.
                                 if (!yes) return;
                                 setStatus(StatusRequest::loading);
                                 const QVariantMap answer = guardedVoucherWrite(
                                     [&] { return m_data.deleteTransaction(id); });
                                 finish(answer, QStringLiteral("1581"), QStringLiteral("1582"));
                             },
                             QStringLiteral("warehouseDeleteTransaction"));
}

void LocalWarehouseVouchers::finish(const QVariantMap& answer, const QString& successKey,
                                    const QString& fallbackKey) {
    if (CrudOutcome::succeeded(answer)) {
        CustomDefaultDialogs::success(txt("24"), txt(successKey));
        m_controller.loadAllData();
    } else {
        // A missing key reads as an empty string, which selects the fallback text.
        const QString message = answer.value(QStringLiteral("message")).toString();
        CustomDefaultDialogs::error(txt("105"), message.isEmpty() ? txt(fallbackKey) : message);
    }
    // Reached on success and failure alike, so the loading status set by the caller always ends
    // here.
    setStatus(StatusRequest::none);
}
