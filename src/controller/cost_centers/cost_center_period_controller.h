#pragma once

#include "controller/newest_load.h"
#include "core/class/controller.h"
#include "core/class/status_request.h"
#include "core/class/text_editing_controller.h"

#include <QDate>
#include <QString>

class BranchesMixin;

// What the cost-center report and the centers' performance screens share:
// the From and To fields and the period the held figures are for, the load
// state, whether a print runs, and the tokens that keep only the newest load
// started (an earlier answer that arrives later is dropped).
class CostCenterPeriodController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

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

    virtual bool isOnline() const { return false; }
    virtual BranchesMixin* branchesMixin() { return nullptr; }

    // The first day of today's month, "yyyy-MM-dd".
    static QString firstOfMonth(const QDate& today);

protected:
    // The period fields set to the first of this month through today, the
    // figures held counted as theirs, then the first load.
    void openOnThisMonth();
    virtual void startFirstLoad() = 0;
    void setStatus(StatusRequest status);
    void setLoadedPeriod(const QString& start, const QString& end);
    // A current load failed: the line to the console, the failure shown.
    void failLoad(quint64 token, const QString& consoleLine);
    void setPrinting(bool on);

    // Only the newest load started may change the figures.
    NewestLoad m_loads;

private:
    StatusRequest m_status = StatusRequest::none;
    QString m_loadedStart;
    QString m_loadedEnd;
    bool m_printing = false;
};
