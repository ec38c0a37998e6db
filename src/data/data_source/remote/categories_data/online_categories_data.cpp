/*
 * Sends each category operation as a single post to its own endpoint, with the reply going to the
 * caller's callback; m_crud is used without a check, so the object must be built with a Crud.
 */
#include "data/data_source/remote/categories_data/online_categories_data.h"

#include "core/constant/app_link.h"

void OnlineCategoriesData::getData(const QVariantMap& f, QObject* r, Done d) const {
    m_crud->postData(AppLink::categoriesView(), f, r, std::move(d));
}
// An add carries no id that would tie a repeat to the first one, so it goes through postDataOnce.
void OnlineCategoriesData::addData(const QVariantMap& f, QObject* r, Done d) const {
    m_crud->postDataOnce(AppLink::categoriesAdd(), f, r, std::move(d));
}
void OnlineCategoriesData::editData(const QVariantMap& f, QObject* r, Done d) const {
    m_crud->postData(AppLink::categoriesEdit(), f, r, std::move(d));
}
void OnlineCategoriesData::deleteData(const QVariantMap& f, QObject* r, Done d) const {
    m_crud->postData(AppLink::categoriesDelete(), f, r, std::move(d));
}
void OnlineCategoriesData::updatePrinterSettings(const QVariantMap& f, QObject* r, Done d) const {
    m_crud->postData(AppLink::categoriesUpdatePrinter(), f, r, std::move(d));
}
