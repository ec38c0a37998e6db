#include "controller/local_controller/cashier_closure/local_closures_history_controller.h"

#include "core/class/custom_default_dialogs.h"
#include "core/functions/console_print.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/services/worker_threads.h"
#include "helper/closure_print/closure_report_print.h"
#include "helper/closure_print/closures_history_report.h"

#include <QLocale>
#include <QPointer>

#include <memory>

LocalClosuresHistoryControllerImp::LocalClosuresHistoryControllerImp(QObject* parent)
    : ClosuresHistoryControllerBase(parent) {
    setObjectName(QStringLiteral("LocalClosuresHistoryControllerImp"));
}

void LocalClosuresHistoryControllerImp::onInit() {
    ClosuresHistoryControllerBase::onInit();
    // The record opens on the closures there are, newest first (a user who
    // is not signed in hears why when a filter is applied).
    if (!prefs().getString(QStringLiteral("id")).isEmpty()) getData();
}

bool LocalClosuresHistoryControllerImp::showsSearchFields() const {
    return prefs().getString(QStringLiteral("userType")) == QLatin1String("admin");
}

void LocalClosuresHistoryControllerImp::getData() {
    const quint64 load = m_loads.start();
    const QString userId = prefs().getString(QStringLiteral("id"));
    if (userId.isEmpty()) {
        m_pending = false;
        status = StatusRequest::failure;
        CustomDefaultDialogs::error(txt("105"), txt("1489"));
        Q_EMIT changed();
        return;
    }
    const auto optional = [](const QString& s) { return s.isEmpty() ? std::nullopt : std::optional<QString>(s); };
    const auto date = [](const std::optional<QDate>& d) {
        return d ? std::optional<QString>(d->toString(QStringLiteral("yyyy-MM-dd"))) : std::nullopt;
    };
    // Administrators see every user's closures; others their own.
    const QString whose = showsSearchFields() ? QString() : userId;
    const auto cashier = optional(cashierFilterText());
    const auto number = optional(closureIdFilterText());
    const auto from = date(fromDate);
    const auto to = date(toDate);
    if (m_readHere) {
        status = StatusRequest::loading;
        Q_EMIT changed();
        finishLoad(m_data.getClosuresHistory(cashier, number, from, to, whose));
        return;
    }
    // The rows are read on a worker; only the newest load's answer is shown.
    // The page stays as it is meanwhile (no loading layer over the search
    // field being typed in): a read takes a moment, and the rows then change.
    auto reply = std::make_shared<QVariantMap>();
    const LocalClosuresHistoryData data = m_data;
    QPointer<LocalClosuresHistoryControllerImp> self(this);
    m_pending = true;
    WorkerThreads::start([data, cashier, number, from, to, whose, reply] {
        *reply = data.getClosuresHistory(cashier, number, from, to, whose);
    }, this, [self, load, reply] {
        if (self && self->m_loads.isNewest(load)) self->finishLoad(*reply);
    });
}

void LocalClosuresHistoryControllerImp::clearFilters() {
    m_pending = false;  // a read still running is dropped
    ClosuresHistoryControllerBase::clearFilters();
    // Back to the opened look: every closure.
    if (!prefs().getString(QStringLiteral("id")).isEmpty()) getData();
}

void LocalClosuresHistoryControllerImp::finishLoad(const QVariantMap& reply) {
    m_pending = false;
    if (reply.value(QStringLiteral("status")).toString() == QLatin1String("success")) {
        takeReply(reply);
    } else {
        status = StatusRequest::failure;
        const QString message = reply.value(QStringLiteral("message")).toString();
        CustomDefaultDialogs::error(txt("105"), message.isEmpty() ? txt("1490") : message);
    }
    Q_EMIT changed();
}

void LocalClosuresHistoryControllerImp::viewClosureDetails(qint64 closureId) {
    const QVariantMap reply = m_data.getClosureDetails(closureId);
    if (reply.value(QStringLiteral("status")).toString() == QLatin1String("success")) {
        Q_EMIT detailsReady(reply.value(QStringLiteral("closure_info")).toMap());
        return;
    }
    const QString message = reply.value(QStringLiteral("message")).toString();
    CustomDefaultDialogs::error(txt("105"), message.isEmpty() ? txt("1491") : message);
}

QString LocalClosuresHistoryControllerImp::_formatMoney(const QVariant& value) {
    if (!value.isValid() || value.isNull()) return QStringLiteral("0.00");
    double v = 0;
    if (value.typeId() == QMetaType::Double) {
        v = value.toDouble();
    } else {
        bool ok = false;
        v = value.toString().trimmed().toDouble(&ok);
        if (!ok) return QStringLiteral("0.00");
    }
    static const QLocale en(QLocale::English, QLocale::UnitedStates);
    if (qAbs(v) < 0.005) v = 0;  // no "-0.00"
    return en.toString(v, 'f', 2);
}

void LocalClosuresHistoryControllerImp::printWithCompany(const QVariantMap& record, const QString& id,
                                                         std::function<void()> done) {
    ClosureReportPrint::print(record, id, ClosureReportPrint::localCompany(), [done](bool) { done(); }, true);
}

void LocalClosuresHistoryControllerImp::printHistory(std::function<void()> done) {
    // The company's read fails like any other step of the print.
    ClosuresHistoryReport::print(
        *this, [] { return std::optional<ClosureReportPrint::Company>(ClosuresHistoryReport::localCompany()); },
        std::move(done));
}
