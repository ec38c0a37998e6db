#pragma once

#include "controller/expenses/expenses_list_controller.h"
#include "data/data_source/local/local_expenses_data/expenses_list_rows.h"

// The local expenses list "/localExpensesView": read as it is shown (a
// count and total, the page of rows on screen), its search and filters run
// in SQL, so years of expenses open as quickly as a month's; deleting, the
// report and the way to the forms.
class LocalViewExpensesControllerImp : public ExpensesListController {
    Q_OBJECT
public:
    explicit LocalViewExpensesControllerImp(QObject* parent = nullptr)
        : ExpensesListController(QStringLiteral("/localExpensesAdd"), QStringLiteral("/localExpensesEdit"), parent) {}

    void onInit() override { getData(); }
    void onRevisit() override { getData(); }

    // Reads the count, the total and the categories; a failed read shows
    // "105" with why and the failure state.
    void getData();
    // The permission, the one-commit delete, then the image (only inside
    // NavoImages) and the list. True when deleted.
    bool deleteExpense(const QString& id, const QString& invoicePath);
    void printExpensesReport();

    // Every shown expense, read for the printout.
    QList<ExpensesModel> filteredExpenses() const override;
    qsizetype shownCount() const override { return m_rows.size(); }
    ExpensesModel shownAt(qsizetype row) const override { return m_rows.at(row); }
    double getTotalAmount() const override { return m_totals.amount; }
    QStringList getAvailableCategories() const override { return m_categories; }

    // Whether path names a file inside the images folder (links and ".." resolved).
    static bool isInsideImagesFolder(const QString& path);

protected:
    void applyAll() override;

private:
    // Reads what the list shows again: the categories, then the rows and totals.
    void readShown();

    SqlPagedRows<ExpensesModel> m_rows;
    ExpensesListRows::Totals m_totals;
    QStringList m_categories;
};
using LocalViewExpensesController = LocalViewExpensesControllerImp;
