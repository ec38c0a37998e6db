#pragma once

#include "core/class/controller.h"
#include "core/class/status_request.h"
#include "core/class/text_editing_controller.h"

#include <QDate>
#include <QList>
#include <QVariantMap>

#include <optional>

// What both closures histories share: the four filter fields, the loaded
// closure records with their totals, and the print of one closure by id
// from that list (the closure report of the report screens).
class ClosuresHistoryControllerBase : public Controller {
    Q_OBJECT
public:
    explicit ClosuresHistoryControllerBase(QObject* parent = nullptr) : Controller(parent) {}

    StatusRequest status = StatusRequest::none;
    QList<QVariantMap> closures;
    QVariantMap totals;
    bool filtersApplied = false;
    std::optional<QDate> fromDate;
    std::optional<QDate> toDate;
    // Made at start, disposed at close.
    TextEditingController* cashierFilterController = nullptr;
    TextEditingController* closuresIdFilterController = nullptr;
    TextEditingController* fromDateController = nullptr;
    TextEditingController* toDateController = nullptr;

    void onInit() override;
    void onClose() override;

    // Shows the loaded closures (and their totals) as the filters selected them.
    void setLoaded(const QList<QVariantMap>& list, bool applied);
    // Prints the loaded closure of that id; "698" when the list holds none.
    void printClosure(qint64 closureId);
    bool isPrinting() const { return m_printing; }
    // The row's details; the details dialog answers detailsRequested.
    virtual void viewClosureDetails(qint64 closureId) { Q_EMIT detailsRequested(closureId); }
    virtual bool isOnline() const = 0;

    // The totals map of a list: sums of the shown columns and "count".
    static QVariantMap _calculateTotals(const QList<QVariantMap>& list);

Q_SIGNALS:
    void detailsRequested(qint64 closureId);

protected:
    // Fetches the company for the printout and hands it on.
    virtual void printWithCompany(const QVariantMap& record, const QString& id, std::function<void()> done) = 0;

private:
    bool m_printing = false;
};
