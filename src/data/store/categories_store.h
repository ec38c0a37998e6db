#pragma once

#include "data/model/categories_model.h"
#include "data/store/store_answer.h"

#include <QList>
#include <QString>

// How one system's category screens go where the two differ: their routes,
// and the list's search and the forms' state after a save as each system's
// users have them.
struct CategoryScreens {
    QString listRoute;
    QString addRoute;
    QString editRoute;
    // The local list searches the number too and takes the text as typed;
    // the online one trims it and searches the two names.
    bool searchesNumberAsTyped = false;
    // A saved local form stays under its loading layer until the list
    // replaces it (and an unchanged edit leaves from the navigator's own
    // turn); an online form shows its saved state and leaves at once.
    bool formStaysLoadingAfterSave = false;
};

// Where the category list and its forms read and write: the SQLite file or
// the company server (the installation's branch).
class CategoriesStore {
public:
    virtual ~CategoriesStore() = default;

    virtual CategoryScreens screens() const = 0;
    // Why nothing may be read or written from this installation (no branch
    // selected); empty: it may.
    virtual QString branchRefusal() const = 0;

    virtual void list(StoreReply<QList<CategoriesModel>> reply) = 0;
    virtual void add(const QString& nameAr, const QString& nameEn, StoreReply<> reply) = 0;
    virtual void edit(const QString& id, const QString& nameAr, const QString& nameEn, StoreReply<> reply) = 0;
    // refused: the words to show (empty: the general failure's).
    virtual void remove(const QString& id, StoreReply<> reply) = 0;
    // The department printer fields of category.
    virtual void savePrinter(const CategoriesModel& category, StoreReply<> reply) = 0;
};
