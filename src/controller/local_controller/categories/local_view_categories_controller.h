#pragma once

#include "core/class/controller.h"
#include "core/class/status_request.h"
#include "data/data_source/local/categories/local_categories_data.h"
#include "data/model/categories_model.h"

#include <QList>

// The local category list: every category as loaded, and the part of it the
// table shows, searched in memory on the names and the number.
class LocalViewCategoriesControllerImp : public Controller {
    Q_OBJECT
public:
    static inline const QString kRoute = QStringLiteral("/localCategoriesView");
    static inline const QString kAddRoute = QStringLiteral("/localCategoriesAdd");
    static inline const QString kEditRoute = QStringLiteral("/localCategoriesEdit");

    explicit LocalViewCategoriesControllerImp(QObject* parent = nullptr) : Controller(parent) {}

    void onInit() override { getData(); }

    StatusRequest statusRequest() const { return m_status; }
    const QList<CategoriesModel>& categoriesList() const { return m_all; }
    const QList<CategoriesModel>& filteredCategories() const { return m_shown; }

    void getData();
    void search(const QString& query);
    void goToAddCategories();
    void goToEditCategories(const CategoriesModel& category);
    // Asks "Are you sure?" and deletes on Yes.
    void confirmDelete(const QString& id);
    // Deletes the category with its items; a delete the database refuses
    // keeps everything and tells the user why. True when it was deleted.
    bool deleteCategories(const QString& id);

    // Stores the department printer as the printer dialog saved it; the
    // list then holds that record. False when nothing was stored.
    bool updateCategoryPrinter(const CategoriesModel& category);
    // The printer dialog's save: the update, then "1514" or "1515".
    void savePrinterSettings(const CategoriesModel& category);

private:
    LocalCategoriesData m_data;
    StatusRequest m_status = StatusRequest::none;
    QList<CategoriesModel> m_all;
    QList<CategoriesModel> m_shown;
};

using LocalViewCategoriesController = LocalViewCategoriesControllerImp;
