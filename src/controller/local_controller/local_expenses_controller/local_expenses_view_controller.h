#pragma once

#include "controller/local_controller/local_expenses_controller/expenses_list_controller.h"

// The local expenses list "/localExpensesView": the whole table loaded once,
// searched and filtered in memory; deleting, the report and the way to the forms.
class LocalViewExpensesControllerImp : public ExpensesListController {
    Q_OBJECT
public:
    explicit LocalViewExpensesControllerImp(QObject* parent = nullptr)
        : ExpensesListController(QStringLiteral("/localExpensesAdd"), QStringLiteral("/localExpensesEdit"), parent) {}

    void onInit() override { getData(); }
    void onRevisit() override { getData(); }

    // Reads every expense; a failed read shows "105" with why and the failure state.
    void getData();
    // The permission, the one-commit delete, then the image (only inside
    // NavoImages) and the list. True when deleted.
    bool deleteExpense(const QString& id, const QString& invoicePath);
    void printExpensesReport();

    // Whether path names a file inside the images folder (links and ".." resolved).
    static bool isInsideImagesFolder(const QString& path);
};
using LocalViewExpensesController = LocalViewExpensesControllerImp;
