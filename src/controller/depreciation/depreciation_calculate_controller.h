#pragma once

#include "core/class/controller.h"
#include "core/class/status_request.h"
#include "core/class/text_editing_controller.h"
#include "data/model/depreciation_entry_model.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <functional>

// The monthly depreciation screen of either system: the month, the
// calculated records with their total, the print flag and the screen's
// status. A system's controller calculates and posts; Calculate and Post
// are refused while either runs (isRunning).
class DepreciationCalculateController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    TextEditingController periodDate;
    QList<DepreciationEntryModel> entries;
    double totalDepreciation = 0;
    bool isPrinting = false;
    StatusRequest statusRequest = StatusRequest::none;
    // A posting's progress: records done of postingTotal (0: none running).
    int postingDone = 0;
    int postingTotal = 0;

    virtual void calculateDepreciation() = 0;
    virtual void postDepreciationEntries() = 0;
    // Builds the printed rows and waits for the system's print call.
    void printReport();
    void onClose() override { periodDate.clear(); }

    bool isRunning() const { return m_running; }
    virtual bool isOnline() const = 0;

    // The first seven characters of today's local date ("yyyy-MM").
    static QString currentMonth();
    // One printed row per record: fixed_asset, depreciation_amount,
    // net_book_value, asset_number.
    // The confirmation's text with the count and the total (two decimals).
    static QString confirmationText(qsizetype count, double total, bool online);

Q_SIGNALS:
    // The print control follows isPrinting on its own.
    void printingChanged();
    // A posting moved on (postingDone).
    void progressChanged();

protected:
    using PrintDone = std::function<void()>;
    virtual void printRows(const QList<DepreciationEntryModel>& rows, const QString& period, double total, PrintDone done) = 0;
    // The warning of an action refused while another runs.
    bool refuseWhileRunning();
    // The checks before Post: nothing running, records calculated and the
    // automatic journal entries switched on; a refusal is said in a warning.
    bool readyToPost();
    // A calculation that failed leaves no records and says why.
    void calculationFailed(const QString& message);
    // Asks to post the records; confirmed runs on "Post".
    void askToPost(std::function<void()> confirmed);

    bool m_running = false;
};
