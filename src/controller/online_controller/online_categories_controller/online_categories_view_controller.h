#pragma once

#include "controller/newest_load.h"
#include "core/class/controller.h"
#include "core/class/status_request.h"
#include "data/data_source/remote/categories_data/online_categories_data.h"
#include "data/model/categories_model.h"

#include <QList>
#include <QString>

#include <functional>

// The online category list: the categories of the installation's branch on
// the company server, searched in memory, with each category's department
// printer. The online till's printer reads categoriesList for its
// department copies.
class OnlineCategoriesViewControllerImp : public Controller {
    Q_OBJECT
public:
    static constexpr const char* kRoute = "/onlineCategoriesView";
    static constexpr const char* kAddRoute = "/onlineCategoriesAdd";
    static constexpr const char* kEditRoute = "/onlineCategoriesEdit";

    explicit OnlineCategoriesViewControllerImp(QObject* parent = nullptr);
    // The registered list loads once (the load it has out already, when its
    // route has just made it) and then() runs when that load has been
    // answered; with no list registered (no page shows it) then() runs at once.
    static void reloadRegistered(std::function<void()> then);

    void onInit() override { getData(); }

    // The installation's selected branch, or "1" when none is selected.
    static QString currentBranchId();
    // Shows "105"/"1351" and gives false when the installation has no branch.
    static bool branchGuard();

    void getData(std::function<void()> done = {});
    void search(const QString& text);
    void goToAddCategories();
    void goToEditCategories(const CategoriesModel& category);
    // The row leaves only when the server answers "success".
    void deleteCategories(const QString& id);
    // done(true) when the server saved the printer fields; the list then
    // holds the record as saved.
    void updateCategoryPrinter(const CategoriesModel& category, std::function<void(bool)> done);
    // The printer dialog's save: the update, then "1514" or "1515".
    void savePrinterSettings(const CategoriesModel& category);

    const QList<CategoriesModel>& categoriesList() const { return m_categoriesList; }
    const QList<CategoriesModel>& filteredCategories() const { return m_filteredCategories; }
    StatusRequest statusRequest() const { return m_statusRequest; }

private:
    OnlineCategoriesData m_data;
    QList<CategoriesModel> m_categoriesList;
    QList<CategoriesModel> m_filteredCategories;
    StatusRequest m_statusRequest = StatusRequest::none;
    NewestLoad m_loads;
};

using OnlineCategoriesViewController = OnlineCategoriesViewControllerImp;
