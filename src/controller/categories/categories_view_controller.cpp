/*
 * Loads the categories from the store, searches them in memory, deletes one and saves its printer
 * fields. m_categoriesList holds the loaded records and m_filteredCategories the rows to show. A
 * load, a delete and a printer save that finds its record set the second back to the whole first
 * list, so an earlier search has to be run again. A change to the lists is followed by changed(),
 * which reloadRegistered also uses to notice that a running load has been answered.
 */
#include "controller/categories/categories_view_controller.h"

#include "core/class/custom_default_dialogs.h"
#include "core/class/dialog_presenter.h"
#include "core/class/navigator.h"
#include "core/localization/my_translation.h"
#include "core/services/service_registry.h"

#include <QPointer>

CategoriesViewController::CategoriesViewController(std::unique_ptr<CategoriesStore> store, QObject* parent)
    : Controller(parent), m_store(std::move(store)) {}

void CategoriesViewController::reloadRegistered(std::function<void()> then) {
    auto* c = Services::find<CategoriesViewController>();
    if (!c) {
        if (then) then();
        return;
    }
    if (c->m_statusRequest != StatusRequest::loading) {
        c->getData(std::move(then));
        return;
    }
    // The list its route has just made is reading already (its onInit): then
    // waits for that answer rather than a second request.
    auto link = std::make_shared<QMetaObject::Connection>();
    *link = connect(c, &Controller::changed, c, [c, link, then] {
        // A search during the load emits changed() too, so the status decides whether the answer
        // has come.
        if (c->m_statusRequest == StatusRequest::loading) return;
        // Disconnected before then() runs: a changed() that then() itself causes must not run it
        // again.
        disconnect(*link);
        if (then) then();
    });
}

bool CategoriesViewController::branchGuard() {
    const QString why = m_store->branchRefusal();
    if (why.isEmpty()) return true;
    CustomDefaultDialogs::error(txt("105"), why);
    return false;
}

void CategoriesViewController::getData(std::function<void()> done) {
    // A refusal leaves the lists and the status as they were; done still runs, so that a caller
    // waiting for it can go on.
    if (!branchGuard()) {
        if (done) done();
        return;
    }
    // Only the full list is emptied here; m_filteredCategories keeps its old rows until the
    // answer. After a failed load both are empty, since nothing refills this one.
    m_categoriesList.clear();
    m_statusRequest = StatusRequest::loading;
    Q_EMIT changed();
    const quint64 load = m_loads.start();
    m_store->list({this, [this, done, load](StoreAnswer<QList<CategoriesModel>> a) {
                       // A form's reload can overlap the list's own start-up load: only the
                       // newest answer is taken, so no category is listed twice.
                       if (!m_loads.isNewest(load)) {
                           // An overtaken load still reports to its caller, but leaves the status
                           // and the lists to the newer one.
                           if (done) done();
                           return;
                       }
                       m_statusRequest = a.status();
                       if (a.ok()) m_categoriesList = std::move(a.value);
                       m_filteredCategories = m_categoriesList;
                       Q_EMIT changed();
                       if (done) done();
                   }});
}

void CategoriesViewController::search(const QString& text) {
    // As typed, spaces count and the id is searched too: " tea" finds "Green Tea" but not "Tea".
    // Otherwise the text is trimmed to "tea", which finds both, and a text of spaces alone shows
    // the whole list.
    const bool asTyped = m_store->screens().searchesNumberAsTyped;
    const QString needle = asTyped ? text.toLower() : text.trimmed().toLower();
    if (needle.isEmpty()) {
        m_filteredCategories = m_categoriesList;
    } else {
        QList<CategoriesModel> kept;
        for (const CategoriesModel& m : std::as_const(m_categoriesList))
            if (m.nameAr.value_or(QString()).toLower().contains(needle) ||
                m.nameEn.value_or(QString()).toLower().contains(needle) ||
                (asTyped && m.id.value_or(QString()).toLower().contains(needle)))
                kept.append(m);
        m_filteredCategories = std::move(kept);
    }
    Q_EMIT changed();
}

void CategoriesViewController::goToAddCategories() {
    if (Navigator* nav = Navigator::get()) nav->to(m_store->screens().addRoute);
}

void CategoriesViewController::goToEditCategories(const CategoriesModel& category) {
    // The record travels as JSON under the key that CategoriesEditController::onInit reads; both
    // places must use the same key.
    if (Navigator* nav = Navigator::get())
        nav->to(m_store->screens().editRoute, QVariantMap{{QStringLiteral("categoriesModel"), category.toJson()}});
}

void CategoriesViewController::confirmDelete(const QString& id) {
    // The controller can be gone by the time the question is answered, so the callback holds a
    // guarded pointer.
    QPointer<CategoriesViewController> self(this);
    DialogPresenter::confirm(txt("14"), txt("15"), txt("16"), txt("17"),
                             [self, id](bool yes) {
                                 if (yes && self) self->deleteCategories(id);
                             },
                             QStringLiteral("deleteCategory"));
}

void CategoriesViewController::deleteCategories(const QString& id) {
    m_store->remove(id, {this, [this, id](const StoreAnswer<>& a) {
                             if (!a.ok()) {
                                 // The store still has the category, so the row stays.
                                 CustomDefaultDialogs::error(txt("105"), a.message.isEmpty() ? txt("8") : a.message);
                                 return;
                             }
                             m_categoriesList.removeIf(
                                 [&id](const CategoriesModel& m) { return m.id.value_or(QString()) == id; });
                             m_filteredCategories = m_categoriesList;
                             Q_EMIT changed();
                             CustomDefaultDialogs::success(txt("24"), txt("25"));
                         }});
}

// done must hold a function: unlike in getData, it is called without a test for an empty one.
void CategoriesViewController::updateCategoryPrinter(const CategoriesModel& c, std::function<void(bool)> done) {
    if (!branchGuard()) {
        done(false);
        return;
    }
    m_store->savePrinter(c, {this, [this, c, done](const StoreAnswer<>& a) {
                                 if (!a.ok()) {
                                     done(false);
                                     return;
                                 }
                                 // If a reload has dropped the record meanwhile, no row changes,
                                 // and done still gets true because the store has saved it.
                                 // Otherwise the row is replaced first, so done already finds the
                                 // new record in the list.
                                 for (CategoriesModel& m : m_categoriesList) {
                                     if (m.id != c.id) continue;
                                     m = c;
                                     m_filteredCategories = m_categoriesList;
                                     Q_EMIT changed();
                                     break;
                                 }
                                 done(true);
                             }});
}

void CategoriesViewController::savePrinterSettings(const CategoriesModel& category) {
    updateCategoryPrinter(category, [](bool saved) {
        if (saved)
            CustomDefaultDialogs::success(txt("24"), txt("1514"));
        else
            CustomDefaultDialogs::error(txt("105"), txt("1515"));
    });
}
