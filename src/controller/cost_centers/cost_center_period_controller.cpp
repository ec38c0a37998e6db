/*
 * Holds the dates, load status and print flag for the screens built on it, and starts their first
 * load. The fields carry what is being typed while the loaded dates are kept apart, so editing a
 * field does not relabel the figures already held.
 */
#include "controller/cost_centers/cost_center_period_controller.h"

#include "core/functions/app_clock.h"
#include "core/functions/console_print.h"

#include <QPointer>

CostCenterPeriodController::CostCenterPeriodController(std::unique_ptr<CostCentersStore> store, QObject* parent)
    : Controller(parent),
      m_store(std::move(store)),
      m_branches(m_store->branches() ? std::make_unique<BranchesMixin>(this) : nullptr) {}

QString CostCenterPeriodController::firstOfMonth(const QDate& today) {
    return QDate(today.year(), today.month(), 1).toString(QStringLiteral("yyyy-MM-dd"));
}

void CostCenterPeriodController::openOnThisMonth() {
    // Read once, so both fields come from the same day: 15 March 2024 gives 2024-03-01 through
    // 2024-03-15.
    const QDate today = AppClock::today();
    startDateCtrl.setText(firstOfMonth(today));
    endDateCtrl.setText(today.toString(QStringLiteral("yyyy-MM-dd")));
    m_loadedStart = startDate();
    m_loadedEnd = endDate();
    if (!m_branches) {
        firstLoad();
        return;
    }
    // The branches may become known after this controller is gone; the guarded pointer is null by
    // then and the load is skipped.
    QPointer<CostCenterPeriodController> self(this);
    m_branches->ensureBranchesInitialized([self] {
        if (self) self->firstLoad();
    });
}

void CostCenterPeriodController::setStatus(StatusRequest status) {
    m_status = status;
    Q_EMIT changed();
}

void CostCenterPeriodController::setLoadedPeriod(const QString& start, const QString& end) {
    m_loadedStart = start;
    m_loadedEnd = end;
}

void CostCenterPeriodController::failLoad(quint64 token, const QString& consoleLine) {
    // A failure of an older load must not replace the status of the newer one.
    if (!m_loads.isNewest(token)) return;
    Console::print(consoleLine);
    setStatus(StatusRequest::failure);
}

void CostCenterPeriodController::setPickedDate(bool start, const QDate& date) {
    if (!date.isValid()) return;
    (start ? startDateCtrl : endDateCtrl).setText(date.toString(QStringLiteral("yyyy-MM-dd")));
    Q_EMIT changed();
}

QDate CostCenterPeriodController::pickerDate(bool start) const {
    // Text that is not a full date, such as "2024-03", parses as invalid and opens the picker on
    // today.
    const QDate d = QDate::fromString(start ? startDate() : endDate(), QStringLiteral("yyyy-MM-dd"));
    return d.isValid() ? d : AppClock::today();
}

void CostCenterPeriodController::setPrinting(bool on) {
    m_printing = on;
    Q_EMIT changed();
}
