#pragma once

#include "controller/branches/branches_mixin.h"
#include "core/class/controller.h"
#include "core/class/status_request.h"
#include "core/class/text_editing_controller.h"
#include "data/model/depreciation_entry_model.h"
#include "data/store/depreciation_store.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

// The monthly depreciation screen of either system over its store: the
// month, the calculated records with their total, the print flag, the
// screen's status and a posting's progress. Calculate and Post are refused
// while either runs (isRunning).
class DepreciationCalculateControllerImp : public Controller {
    Q_OBJECT
public:
    explicit DepreciationCalculateControllerImp(std::unique_ptr<DepreciationStore> store, QObject* parent = nullptr);

    TextEditingController periodDate;
    QList<DepreciationEntryModel> entries;
    double totalDepreciation = 0;
    bool isPrinting = false;
    StatusRequest statusRequest = StatusRequest::none;
    // A posting's progress: records done of postingTotal (0: none running).
    int postingDone = 0;
    int postingTotal = 0;

    // The month set to this one; the active assets read (where the store lists them).
    void onInit() override;
    void loadActiveAssets();
    void calculateDepreciation();
    void postDepreciationEntries();
    // Builds the printed rows and waits for the system's print call.
    void printReport();
    void onClose() override { periodDate.clear(); }

    bool isRunning() const { return m_running; }
    bool isOnline() const { return m_store->online(); }
    // The store's assets belong to branches: the screen offers a branch.
    bool hasBranches() const { return m_store->branches(); }
    // With a store that has branches only.
    BranchesMixin& branches() { return *m_branches; }
    void onBranchChanged(const std::optional<QString>& branchId) {
        if (m_branches) m_branches->onBranchChanged(branchId);
    }
    // The selected branch id, empty when none.
    QString branchId() const;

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

private:
    // The warning of an action refused while another runs.
    bool refuseWhileRunning();
    // The checks before Post: nothing running, records calculated and the
    // automatic journal entries switched on; a refusal is said in a warning.
    bool readyToPost();
    // A calculation that failed leaves no records and says why.
    void calculationFailed(const QString& message);
    // Asks to post the records; confirmed runs on "Post".
    void askToPost(std::function<void()> confirmed);
    void startPosting();
    void finishPosting(const StoreAnswer<DepreciationRun>& answer);

    std::unique_ptr<DepreciationStore> m_store;
    std::unique_ptr<BranchesMixin> m_branches;
    bool m_running = false;
};

using DepreciationCalculateController = DepreciationCalculateControllerImp;
