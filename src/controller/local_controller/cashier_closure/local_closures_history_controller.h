#pragma once

#include "controller/cashier_closure/closures_history_controller_base.h"
#include "data/data_source/local/cashier_closure/local_closures_history_data.h"

// The local closures history: the filtered closures of the database, their
// totals, the details of one closure and the prints.
//
// An administrator's load lists every user's closures (the page offers the
// administrator the cashier search); anybody else sees their own.
class LocalClosuresHistoryControllerImp : public ClosuresHistoryControllerBase {
    Q_OBJECT
public:
    explicit LocalClosuresHistoryControllerImp(QObject* parent = nullptr);
    bool isOnline() const override { return false; }
    // Creates the filter fields and loads every closure of the user.
    void onInit() override;

    void getData() override;
    bool showsSearchFields() const override;
    void viewClosureDetails(qint64 closureId) override;

    // A load's count and totals are read on a worker thread, so a keystroke
    // in a search never waits for them; on for tests that check a load at once.
    void setReadHereForTesting(bool here) { m_readHere = here; }
    // Whether the newest load is still being read.
    bool isLoadPending() const { return m_pending; }
    void clearFilters() override;

protected:
    void printWithCompany(const QVariantMap& record, const QString& id, std::function<void()> done) override;
    void printHistory(std::function<void()> done) override;

private:
    // Lists the closures the filter keeps, with the figures read for it.
    void finishLoad(const QVariantMap& reply, const ClosuresHistoryFilter& filter);

    LocalClosuresHistoryData m_data;
    bool m_readHere = false;
    bool m_pending = false;
};

using LocalClosuresHistoryController = LocalClosuresHistoryControllerImp;
