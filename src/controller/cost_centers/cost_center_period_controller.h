#pragma once

#include "controller/branches/branches_mixin.h"
#include "core/class/newest_load.h"
#include "core/class/controller.h"
#include "core/class/status_request.h"
#include "core/class/text_editing_controller.h"
#include "data/store/cost_centers_store.h"

#include <QDate>
#include <QString>

#include <memory>

// What the cost-center report and the centers' performance screens share:
// the From and To fields and the period the held figures are for, the load
// state, whether a print runs, and the tokens that keep only the newest load
// started (an earlier answer that arrives later is dropped). With a store
// whose centers belong to branches, the first load waits for the branches
// and the paper names the branch.
class CostCenterPeriodController : public Controller {
    Q_OBJECT
public:
    explicit CostCenterPeriodController(std::unique_ptr<CostCentersStore> store, QObject* parent = nullptr);

    TextEditingController startDateCtrl;
    TextEditingController endDateCtrl;

    QString startDate() const { return startDateCtrl.text(); }
    QString endDate() const { return endDateCtrl.text(); }
    // The period of the figures held: the dates of the last load.
    QString loadedStart() const { return m_loadedStart; }
    QString loadedEnd() const { return m_loadedEnd; }

    StatusRequest statusRequest() const { return m_status; }
    bool isPrinting() const { return m_printing; }

    // The date picker's choice written into the From or To field; no load.
    void setPickedDate(bool start, const QDate& date);
    // Where the picker opens for a field: its date, else today.
    QDate pickerDate(bool start) const;
    virtual void printReport() = 0;

    bool isOnline() const { return m_store->online(); }
    // The branch picker's; none for a store without branches.
    BranchesMixin* branchesMixin() { return m_branches.get(); }

    // The first day of today's month, "yyyy-MM-dd".
    static QString firstOfMonth(const QDate& today);

protected:
    // The period fields set to the first of this month through today, the
    // figures held counted as theirs, then the first load (once the
    // branches are known).
    void openOnThisMonth();
    virtual void firstLoad() = 0;
    void setStatus(StatusRequest status);
    void setLoadedPeriod(const QString& start, const QString& end);
    // A current load failed: the line to the console, the failure shown.
    void failLoad(quint64 token, const QString& consoleLine);
    void setPrinting(bool on);

    // Only the newest load started may change the figures.
    NewestLoad m_loads;
    std::unique_ptr<CostCentersStore> m_store;
    std::unique_ptr<BranchesMixin> m_branches;

private:
    StatusRequest m_status = StatusRequest::none;
    QString m_loadedStart;
    QString m_loadedEnd;
    bool m_printing = false;
};
