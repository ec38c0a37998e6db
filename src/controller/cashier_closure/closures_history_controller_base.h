#pragma once

#include "core/class/newest_load.h"
#include "core/class/controller.h"
#include "core/class/status_request.h"
#include "core/class/text_editing_controller.h"
#include "core/table/sql_paged_rows.h"

#include <QDate>
#include <QList>
#include <QVariantMap>

#include <optional>

struct ClosuresHistoryReportInput;

// What both closures histories share: the four filters, the listed closure
// records with their totals, the filter operations, the details of one
// closure and the print of one closure by id from that list.
//
// Every filter change (applyFilters) starts a load at once, and only the
// newest load's answer is kept. The local history lists every closure when
// it opens and when its filters are cleared, so a closure that exists is a
// row the page shows; it reads the rows as the page shows them, while the
// company server's answer is held as it came.
class ClosuresHistoryControllerBase : public Controller {
    Q_OBJECT
public:
    explicit ClosuresHistoryControllerBase(QObject* parent = nullptr) : Controller(parent) {}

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

    void onInit() override;
    void onClose() override;
    // Opened again from the menu while it lies beneath: the closures made
    // meanwhile (a shift closed on the page above) are read in.
    void onRevisit() override { getData(); }

    // Loads the history with the current filters.
    virtual void getData() = 0;
    // Recomputes filtersApplied, then loads (also when nothing is set).
    virtual void applyFilters();
    // Back to the opened state without a load (the last status stays).
    virtual void clearFilters();
    // Whether the page offers the cashier and number searches.
    virtual bool showsSearchFields() const = 0;

    // Shows the loaded closures (and their totals) as the filters selected them.
    void setLoaded(const QList<QVariantMap>& list, bool applied);
    // Changes whenever closures is given another list.
    quint64 listVersion() const { return m_listVersion; }
    // Prints the loaded closure of that id; "698" when the list holds none.
    void printClosure(qint64 closureId);
    bool isPrinting() const { return m_printing; }
    // The details of one closure: detailsReady with its record, or an error.
    virtual void viewClosureDetails(qint64 closureId) = 0;
    // The printed history of the loaded closures; "1473" when there are none.
    void printClosuresHistory();
    virtual bool isOnline() const = 0;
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

protected:
    bool anyFilterSet() const;
    // Fetches the company for the printout and hands it on.
    virtual void printWithCompany(const QVariantMap& record, const QString& id, std::function<void()> done) = 0;
    // Builds and hands out the printed history; done when it has ended.
    virtual void printHistory(std::function<void()> done) = 0;
    // The loaded closures, their totals and the filters, as the printed
    // history takes them.
    ClosuresHistoryReportInput reportInput() const;
    void takeReply(const QVariantMap& reply);
    // Lists these closures (a new list for the page).
    void showClosures(SqlPagedRows<QVariantMap> rows);
    // Only the newest load's answer is taken.
    NewestLoad m_loads;

private:
    bool m_printing = false;
    quint64 m_listVersion = 0;
};
