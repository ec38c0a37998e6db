#pragma once

#include "core/class/controller.h"
#include "core/class/status_request.h"
#include "core/class/text_editing_controller.h"
#include "data/model/cost_center_model.h"
#include "helper/report_docs/cost_center_documents.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

class BranchesMixin;

// The state of a cost-center report screen: the center from the route, the
// period fields, the last load's lists and totals with the period they are
// for, the tab shown and whether a print runs. Only the newest load started
// is kept: an earlier answer that arrives later is dropped.
class CostCenterReportController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    std::optional<CostCenterModel> costCenter;
    TextEditingController startDateCtrl;
    TextEditingController endDateCtrl;

    QString startDate() const { return startDateCtrl.text(); }
    QString endDate() const { return endDateCtrl.text(); }
    // The period of the figures held: the dates of the last load.
    QString loadedStart() const { return m_loadedStart; }
    QString loadedEnd() const { return m_loadedEnd; }

    StatusRequest statusRequest() const { return m_status; }
    const QList<QVariantMap>& revenues() const { return m_figures.revenues; }
    const QList<QVariantMap>& expenses() const { return m_figures.expenses; }
    const QList<QVariantMap>& transactions() const { return m_figures.transactions; }
    double totalRevenue() const { return m_figures.totalRevenue; }
    double totalExpenses() const { return m_figures.totalExpenses; }
    double netIncome() const { return m_figures.netIncome; }
    int selectedTab() const { return m_tab; }
    bool isPrinting() const { return m_printing; }

    // Reads "costCenter" from the route, sets the period to the first of the
    // month through today, then loads (online once its branches are known).
    void onInit() override;
    void onRevisit() override { onInit(); }
    void onClose() override;

    void fetchReport();
    void changeTab(int index);
    // The date picker's choice written into the From or To field; no load.
    void setPickedDate(bool start, const QDate& date);
    // Where the picker opens for a field: its date, else today.
    QDate pickerDate(bool start) const;
    virtual void printReport() = 0;

    // The screen's title: the center's name (the online screen's is Arabic),
    // else "تقرير مركز التكلفة" / "Cost Center Report".
    virtual QString pageTitle() const;
    // The center's name in the interface language; empty without a center.
    QString centerName() const;
    virtual bool isOnline() const { return false; }
    virtual BranchesMixin* branchesMixin() { return nullptr; }

    static QList<QVariantMap> _safeList(const QVariant& value);
    static QString firstOfMonth(const QDate& today);

protected:
    virtual void startFirstLoad() { fetchReport(); }
    // Fetches the report; hands it to finishLoad (or failLoad) with the token.
    virtual void load(quint64 token, qint64 centerId, const QString& start, const QString& end) = 0;
    bool isCurrent(quint64 token) const { return token == m_load; }
    // An empty reply map from the server: empty status, figures kept.
    void finishLoad(quint64 token, const QVariantMap& report, const QString& start, const QString& end);
    void keepFiguresAsEmpty(quint64 token);
    void failLoad(quint64 token, const QString& consoleLine);
    void setPrinting(bool on);
    CostCenterReportFigures figures() const { return m_figures; }

private:
    StatusRequest m_status = StatusRequest::none;
    CostCenterReportFigures m_figures;
    QString m_loadedStart;
    QString m_loadedEnd;
    int m_tab = 0;
    bool m_printing = false;
    quint64 m_load = 0;
};

class LocalCostCenterReportControllerImp : public CostCenterReportController {
    Q_OBJECT
public:
    explicit LocalCostCenterReportControllerImp(QObject* parent = nullptr) : CostCenterReportController(parent) {}
    void printReport() override;

protected:
    void load(quint64 token, qint64 centerId, const QString& start, const QString& end) override;
};

using LocalCostCenterReportController = LocalCostCenterReportControllerImp;
