#pragma once

#include "controller/local_controller/cashier_closure/closures_history_controller_base.h"

// The local closures history: the table, its totals and one closure's print.
class LocalClosuresHistoryControllerImp : public ClosuresHistoryControllerBase {
    Q_OBJECT
public:
    explicit LocalClosuresHistoryControllerImp(QObject* parent = nullptr);
    bool isOnline() const override { return false; }

protected:
    void printWithCompany(const QVariantMap& record, const QString& id, std::function<void()> done) override;
};

using LocalClosuresHistoryController = LocalClosuresHistoryControllerImp;
