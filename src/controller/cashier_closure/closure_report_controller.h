#pragma once

#include "core/class/controller.h"
#include "data/model/company_info_model.h"
#include "data/store/cashier_closure_store.h"

#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

// The closure report of either system, over its store: the closure the
// closing handed over in the route's arguments (locally, without them, the
// last closure of this run), its number, the printing flag, the print with
// the company's paper and the home route.
class ClosureReportController : public Controller {
    Q_OBJECT
public:
    explicit ClosureReportController(std::unique_ptr<CashierClosureStore> store, QObject* parent = nullptr);
    ~ClosureReportController() override;

    QVariantMap closureData;
    QVariant closureId;
    QString branchName;
    std::optional<CompanyInfoModel> companyInfo;

    void onInit() override;
    void loadCompanyInfo();
    // The route's arguments: closure_id, closure_data, branch_name. The
    // online page reads them at each build, so a report pushed over another
    // shows its own.
    void readArguments(const QVariant& args);
    // Keeps the pair as the last closure of the run (a copy).
    static void seed(const QVariant& closureId, const QVariant& record);
    // Tests: forget the last closure.
    static void resetForTesting();

    QVariantMap shownRecord() const { return closureData; }
    // The closure number as text; "" when there is none.
    QString shownClosureId() const;
    QString homeRoute() const { return m_store->homeRoute(); }
    bool isOnline() const { return m_store->online(); }

    bool isPrinting() const { return m_printing; }
    // Prints the shown closure; the flag is on until the print flow ends.
    void printReport();

private:
    void setPrinting(bool on);

    std::unique_ptr<CashierClosureStore> m_store;
    bool m_printing = false;
};
