#pragma once

#include "core/class/newest_load.h"
#include "core/class/controller.h"
#include "core/class/status_request.h"
#include "data/model/categories_model.h"
#include "data/store/categories_store.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

// The category list of either system: every category as its store gives
// them, and the part of it the table shows, searched in memory, with each
// category's department printer. The online till's printer reads
// categoriesList for its department copies.
class CategoriesViewController : public Controller {
    Q_OBJECT
public:
    explicit CategoriesViewController(std::unique_ptr<CategoriesStore> store, QObject* parent = nullptr);
    // The registered list loads once (the load it has out already, when its
    // route has just made it) and then() runs when that load has been
    // answered; with no list registered (no page shows it) then() runs at once.
    static void reloadRegistered(std::function<void()> then);

    void onInit() override { getData(); }

    CategoriesStore& store() const { return *m_store; }

    // An installation the store refuses ("105" and its words) asks nothing.
    void getData(std::function<void()> done = {});
    void search(const QString& text);
    void goToAddCategories();
    void goToEditCategories(const CategoriesModel& category);
    // Asks "Are you sure?" and deletes on Yes.
    void confirmDelete(const QString& id);
    // The row leaves only when the store has deleted it; a refusal says why.
    void deleteCategories(const QString& id);
    // done(true) when the store saved the printer fields; the list then
    // holds the record as saved.
    void updateCategoryPrinter(const CategoriesModel& category, std::function<void(bool)> done);
    // The printer dialog's save: the update, then "1514" or "1515".
    void savePrinterSettings(const CategoriesModel& category);

    const QList<CategoriesModel>& categoriesList() const { return m_categoriesList; }
    const QList<CategoriesModel>& filteredCategories() const { return m_filteredCategories; }
    StatusRequest statusRequest() const { return m_statusRequest; }

private:
    // Shows the store's refusal of this installation; false when it refuses.
    bool branchGuard();

    std::unique_ptr<CategoriesStore> m_store;
    QList<CategoriesModel> m_categoriesList;
    QList<CategoriesModel> m_filteredCategories;
    StatusRequest m_statusRequest = StatusRequest::none;
    NewestLoad m_loads;
};
