#pragma once

#include "core/class/controller.h"
#include "core/class/status_request.h"

#include <QString>
#include <QVariantMap>

#include <optional>

class BranchesMixin;

// The state of the cash-flow screens: the statement last loaded, its load
// state, the picked dates (none until picked) and whether a print runs. The
// newest load started is the one kept.
class CashFlowController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    StatusRequest statusRequest() const { return m_status; }
    const QVariantMap& cashFlowData() const { return m_data; }
    const std::optional<QString>& startDate() const { return m_start; }
    const std::optional<QString>& endDate() const { return m_end; }
    bool isPrinting() const { return m_printing; }

    // The menu opened the screen again over an older page of it: load again,
    // as a fresh opening would.
    void onRevisit() override { onInit(); }
    virtual void getCashFlow() = 0;
    virtual void printReport() = 0;
    // Stores both; the screen reloads with Show.
    void setDateRange(const std::optional<QString>& start, const std::optional<QString>& end);

    virtual bool isOnline() const { return false; }
    virtual BranchesMixin* branchesMixin() { return nullptr; }
    virtual QString selectedBranch() const { return QStringLiteral("all"); }
    virtual void filterByBranch(const QString&) {}

    // The dates a print names: the picked ones, else the statement's own period.
    std::pair<std::optional<QString>, std::optional<QString>> printedPeriod() const;

protected:
    quint64 startLoad();
    bool isCurrent(quint64 load) const { return load == m_load; }
    void finishLoad(quint64 load, StatusRequest status, const QVariantMap& data = {});
    void setPrinting(bool on);

private:
    StatusRequest m_status = StatusRequest::none;
    QVariantMap m_data;
    std::optional<QString> m_start;
    std::optional<QString> m_end;
    bool m_printing = false;
    quint64 m_load = 0;
};

class LocalCashFlowControllerImp : public CashFlowController {
    Q_OBJECT
public:
    explicit LocalCashFlowControllerImp(QObject* parent = nullptr) : CashFlowController(parent) {}
    void onInit() override { getCashFlow(); }
    // Without picked dates: the 365 days up to today.
    void getCashFlow() override;
    void printReport() override;
};

using LocalCashFlowController = LocalCashFlowControllerImp;
