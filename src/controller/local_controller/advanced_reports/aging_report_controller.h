#pragma once

#include "core/class/controller.h"
#include "core/class/status_request.h"

#include <QString>
#include <QVariantMap>

#include <optional>

class BranchesMixin;

// The state every aging screen reads: the last loaded aging map, its load
// state, the chosen as-of date and whether a print runs. Loads are not
// queued: each load empties the figures and only the newest one started is
// kept when it ends, so the screen never mixes two as-of dates.
class AgingReportController : public Controller {
    Q_OBJECT
public:
    AgingReportController(bool customers, QObject* parent = nullptr) : Controller(parent), m_customers(customers) {}

    bool isCustomers() const { return m_customers; }
    StatusRequest statusRequest() const { return m_status; }
    const QVariantMap& agingData() const { return m_data; }
    const std::optional<QString>& asOfDate() const { return m_asOfDate; }
    bool isPrinting() const { return m_printing; }

    // The menu opened the screen again over an older page of it: load again,
    // as a fresh opening would.
    void onRevisit() override { onInit(); }
    virtual void getData() = 0;
    virtual void printReport() = 0;
    // Stores the date ("yyyy-MM-dd") and notifies; the screen reloads.
    void setAsOfDate(const QString& date);

    // The online twins' branch filter; none for the local ones.
    virtual BranchesMixin* branchesMixin() { return nullptr; }
    virtual QString selectedBranch() const { return QStringLiteral("all"); }
    virtual void filterByBranch(const QString&) {}

protected:
    // A new load: empties the figures, shows loading; the load's number.
    quint64 startLoad();
    bool isCurrent(quint64 load) const { return load == m_load; }
    void finishLoad(quint64 load, StatusRequest status, const QVariantMap& data = {});
    void setPrinting(bool on);
    QString consoleTag() const;

private:
    bool m_customers;
    StatusRequest m_status = StatusRequest::none;
    QVariantMap m_data;
    std::optional<QString> m_asOfDate;
    bool m_printing = false;
    quint64 m_load = 0;
};

// Computes the aging from the local database on a worker connection.
class LocalAgingController : public AgingReportController {
    Q_OBJECT
public:
    using AgingReportController::AgingReportController;
    void onInit() override { getData(); }
    void getData() override;
    void printReport() override;
};

class LocalCustomersAgingControllerImp : public LocalAgingController {
    Q_OBJECT
public:
    explicit LocalCustomersAgingControllerImp(QObject* parent = nullptr) : LocalAgingController(true, parent) {}
};

class LocalSuppliersAgingControllerImp : public LocalAgingController {
    Q_OBJECT
public:
    explicit LocalSuppliersAgingControllerImp(QObject* parent = nullptr) : LocalAgingController(false, parent) {}
};

using LocalCustomersAgingController = LocalCustomersAgingControllerImp;
using LocalSuppliersAgingController = LocalSuppliersAgingControllerImp;
