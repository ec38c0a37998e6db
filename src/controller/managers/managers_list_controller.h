#pragma once

#include "controller/managers/managers_list_rules.h"
#include "data/model/managers_model.h"

#include <QList>
#include <QObject>
#include <QString>

#include <utility>

// The user list of either system over its controller base (Controller for
// the local list, OnlineListController for the company server's): the rows,
// the search over them, the question before a delete and the way to the
// forms. Each system loads and deletes in its own way.
template <class Base>
class ManagersListController : public Base {
public:
    ManagersListController(QString addRoute, QString editRoute, QObject* parent)
        : Base(parent), m_addRoute(std::move(addRoute)), m_editRoute(std::move(editRoute)) {}

    void onInit() override { getData(); }
    void onRevisit() override { getData(); }

    const QList<ManagersModel>& data() const { return m_data; }
    const QList<ManagersModel>& shownData() const { return m_shown; }

    virtual void getData() = 0;
    virtual void deleteManagers(const QString& id) = 0;

    void search(const QString& text) {
        m_shown = ManagersListRules::filter(m_data, text);
        Q_EMIT this->changed();
    }
    // Asks "Are you sure?" and deletes on Yes.
    void requestDelete(const QString& id) {
        ManagersListRules::confirmDelete(this, [this, id] { deleteManagers(id); });
    }
    void goToAddManagers() { ManagersListRules::openAddForm(m_addRoute); }
    void goToEditManagers(const ManagersModel& record) { ManagersListRules::openEditForm(m_editRoute, record); }

protected:
    QList<ManagersModel> m_data;
    QList<ManagersModel> m_shown;

private:
    QString m_addRoute;
    QString m_editRoute;
};
