#pragma once

#include "controller/branches/branches_mixin.h"
#include "core/class/newest_load.h"
#include "core/class/controller.h"
#include "core/class/status_request.h"
#include "core/class/text_editing_controller.h"
#include "core/table/sql_paged_rows.h"
#include "data/model/company_info_model.h"
#include "data/store/cashier_closure_store.h"

#include <QDate>
#include <QList>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

struct ClosuresHistoryReportInput;

// The closures history of either system, over its store: the four filters
// (and, where closures belong to branches, the branch filter for
// administrators), the listed closure records with their totals, the filter
// operations, the details of one closure, the print of one closure by id
// from that list and the printed history.
//
// Every filter change (applyFilters) starts a load at once, and only the
// newest load's answer is kept. The local history lists every closure when
// it opens and when its filters are cleared, so a closure that exists is a
// row the page shows; it reads the rows as the page shows them, while the
// company server's answer is held as it came.
class ClosuresHistoryController : public Controller {
    Q_OBJECT
public:
    explicit ClosuresHistoryController(std::unique_ptr<CashierClosureStore> store, QObject* parent = nullptr);
    ~ClosuresHistoryController() override;

    StatusRequest status = StatusRequest::none;
    // The listed closures in the page's order; only the interface thread
    // reads them.
    SqlPagedRows<QVariantMap> closures;
    QVariantMap totals;
    bool filtersApplied = false;
    // A load's list is in closures (filtered or not); cleared with the list.
    bool listLoaded = false;
    std::optional<QDate> fromDate;
    std::optional<QDate> toDate;
    // Made at start, disposed at close.
    TextEditingController* cashierFilterController = nullptr;
    TextEditingController* closuresIdFilterController = nullptr;
    TextEditingController* fromDateController = nullptr;
    TextEditingController* toDateController = nullptr;
    // "all" or a branch id.
    QString selectedBranchFilter = BranchesMixin::kAll;
    std::optional<CompanyInfoModel> companyInfo;

    CashierClosureStore& store() const { return *m_store; }
    // The branches of a store whose closures belong to them; none otherwise.
    BranchesMixin* branches() const { return m_branches.get(); }
    void loadCompanyInfo();
    void applyBranchFilter(const QString& value);
    // Whether the newest load is still being read.
    bool isLoadPending() const { return m_store->isLoadPending(); }

    void onInit() override;
    void onClose() override;
    // Opened again from the menu while it lies beneath: the closures made
    // meanwhile (a shift closed on the page above) are read in.
    void onRevisit() override { getData(); }

    // Loads the history with the current filters.
    void getData();
    // Recomputes filtersApplied, then loads (also when nothing is set).
    void applyFilters();
    // Back to the opened state (the last status stays); the local history
    // then lists every closure again.
    void clearFilters();
    // Whether the page offers the cashier and number searches.
    bool showsSearchFields() const;

    // Shows the loaded closures (and their totals) as the filters selected them.
    void setLoaded(const QList<QVariantMap>& list, bool applied);
    // Changes whenever closures is given another list.
    quint64 listVersion() const { return m_listVersion; }
    // Prints the loaded closure of that id; "698" when the list holds none.
    void printClosure(qint64 closureId);
    bool isPrinting() const { return m_printing; }
    // The details of one closure: detailsReady with its record, or an error.
    void viewClosureDetails(qint64 closureId);
    // The printed history of the loaded closures; "1473" when there are none.
    void printClosuresHistory();
    bool isOnline() const { return m_store->online(); }
    // Money as the printed history writes it (ClosuresHistoryReport::_formatMoney).
    static QString _formatMoney(const QVariant& value, bool grouped = false);
    // A closure record's number, as the row actions give it.
    static qint64 closureKey(const QVariantMap& record);
    // "yyyy-MM-dd HH:mm"; "-" for nothing; a text that is no date as it is.
    static QString _formatDateTime(const QVariant& value);
    // The filter texts as the request sends them.
    QString cashierFilterText() const { return cashierFilterController ? cashierFilterController->text() : QString(); }
    QString closureIdFilterText() const {
        return closuresIdFilterController ? closuresIdFilterController->text() : QString();
    }

Q_SIGNALS:
    void detailsReady(const QVariantMap& closure);

private:
    bool anyFilterSet() const;
    bool isAdmin() const;
    // Fetches the company for the printout and hands it on.
    void printWithCompany(const QVariantMap& record, const QString& id, std::function<void()> done);
    // Builds and hands out the printed history; done when it has ended.
    void printHistory(std::function<void()> done);
    // The loaded closures, their totals and the filters, as the printed
    // history takes them.
    ClosuresHistoryReportInput reportInput() const;
    // Lists these closures (a new list for the page).
    void showClosures(SqlPagedRows<QVariantMap> rows);
    // Only the newest load's answer is taken.
    NewestLoad m_loads;

    std::unique_ptr<CashierClosureStore> m_store;
    std::unique_ptr<BranchesMixin> m_branches;
    bool m_loadStarted = false;  // the opening load or a filter's
    bool m_printing = false;
    quint64 m_listVersion = 0;
};
