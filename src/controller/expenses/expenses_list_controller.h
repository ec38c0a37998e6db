#pragma once

#include "core/class/controller.h"
#include "core/class/status_request.h"
#include "data/model/expenses_model.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct ExpensesReportInput;

// What the local and online expenses lists share: the loaded expenses, the
// search and filters, the count and total of what is shown. Every control
// shown applies at every change (search text, category, dates, branch), and
// again after a load or a delete.
class ExpensesListController : public Controller {
    Q_OBJECT
public:
    static inline const QString kAllBranches = QStringLiteral("all");

    // addRoute, editRoute: the system's expense forms.
    ExpensesListController(QString addRoute, QString editRoute, QObject* parent = nullptr)
        : Controller(parent), m_addRoute(std::move(addRoute)), m_editRoute(std::move(editRoute)) {}

    StatusRequest statusRequest() const { return m_status; }
    // The rows a list holds (online: the server's answer); a list read as
    // it is shown holds none and answers shownCount and shownAt.
    const QList<ExpensesModel>& allExpenses() const { return m_all; }
    // The shown expenses, in the order of allExpenses (the printout's list).
    virtual QList<ExpensesModel> filteredExpenses() const;
    // What the page's table reads: how many expenses are shown and the one
    // at a row. A list read as it is shown answers these from SQL.
    virtual qsizetype shownCount() const { return m_shown.size(); }
    virtual ExpensesModel shownAt(qsizetype row) const;
    // Positions in allExpenses of the shown expenses.
    const QList<int>& shownPositions() const { return m_shown; }
    bool isShown(int position) const;
    // Changes whenever allExpenses is replaced or shrinks (pages rebuild their rows then).
    int listVersion() const { return m_version; }
    // Changes whenever the shown expenses may have (a search, a filter, a load).
    int shownVersion() const { return m_shownVersion; }

    QString searchText() const { return m_search; }
    std::optional<QString> selectedCategory() const { return m_category; }
    std::optional<QDate> fromDate() const { return m_from; }
    std::optional<QDate> toDate() const { return m_to; }
    QString selectedBranchFilter() const { return m_branch; }
    bool isPrinting() const { return m_printing; }

    void search(const QString& text);
    void filter();
    void setSelectedCategory(const std::optional<QString>& key);
    void setFromDate(const std::optional<QDate>& date);
    void setToDate(const std::optional<QDate>& date);
    void applyBranchFilter(const QString& branch);
    // Clears the category, the dates and the branch; the search text stays and applies.
    void clearFilters();

    virtual double getTotalAmount() const;
    virtual QStringList getAvailableCategories() const;

    // Whether an expense passes the search text alone / every filter.
    bool matchesSearch(int position) const;
    bool passesFilters(int position) const;

    // The forms, for a user allowed to edit invoices; the edit form gets the
    // expense as the route argument "expenseModel".
    void goToAddExpense();
    void goToEditExpense(const ExpensesModel& expense);

protected:
    void setLoaded(QList<ExpensesModel> expenses);
    void removeExpense(const QString& id);
    void setStatus(StatusRequest s);
    void setPrinting(bool on);
    // Shows what passes the search and filters, and notifies.
    virtual void applyAll();
    // Whether the search's needle (lower-cased) and the filters, as set.
    const QString& needle() const { return m_needle; }
    void takeNewVersion() { ++m_version; }
    void takeNewShownVersion() { ++m_shownVersion; }
    // Prints the report of what is shown over in's company heading, with
    // its filters and the currency mark; printing ends when it is done.
    void printReport(ExpensesReportInput in);

    StatusRequest m_status = StatusRequest::none;

private:
    QString m_addRoute;
    QString m_editRoute;
    QList<ExpensesModel> m_all;
    void buildHaystacks() const;

    // Lower-cased title, description and id, made at the first search.
    mutable QList<QString> m_haystacks;
    QList<int> m_days;  // expense_date as yyyymmdd; 0 when unreadable
    QList<int> m_shown;
    QString m_search;
    QString m_needle;
    std::optional<QString> m_category;
    std::optional<QDate> m_from, m_to;
    QString m_branch = kAllBranches;
    bool m_printing = false;
    int m_version = 0;
    int m_shownVersion = 0;
};
