#include "controller/online_controller/online_managers_controller/online_view_managers_controller.h"

#include "controller/managers/managers_list_rules.h"
#include "controller/managers/managers_model_metatype.h"
#include "controller/managers/managers_texts.h"
#include "core/class/custom_default_dialogs.h"
#include "core/class/navigator.h"
#include "core/localization/my_translation.h"
#include "core/services/permission_service.h"
#include "core/services/service_registry.h"
#include "data/data_source/remote/crud_access.h"
#include "data/model/json_read.h"

#include <QJsonArray>
#include <QPointer>
#include <QTimer>

namespace {
const QString kSuccess = QStringLiteral("success");
}

OnlineViewManagersControllerImp::OnlineViewManagersControllerImp(QObject* parent)
    : Controller(parent), m_dataSource(sharedCrudOr(this)) {}

QList<ManagersModel> OnlineViewManagersControllerImp::usersOf(const QJsonObject& reply) {
    return JsonRead::dataRecordsOf<ManagersModel>(reply);
}

bool OnlineViewManagersControllerImp::hasOtherActiveAdmin(const QList<ManagersModel>& users, const QString& exceptId) {
    for (const ManagersModel& m : users)
        if (m.id.value_or(QString()) != exceptId && m.userType.value_or(QString()) == ManagersModel::kAdmin &&
            m.isActive.value_or(true))
            return true;
    return false;
}

void OnlineViewManagersControllerImp::getData() {
    const quint64 seq = ++m_loadSeq;
    m_data.clear();
    m_status = StatusRequest::loading;
    Q_EMIT changed();
    m_dataSource.getData(this, [this, seq](const CrudResult& r) {
        if (seq != m_loadSeq) return;  // a newer load is under way
        if (!r.isSuccess()) {
            m_status = r.status;
        } else if (r.data.value(QStringLiteral("status")).toString() == kSuccess) {
            try {
                m_data = usersOf(r.data);
                m_shown = m_data;
                m_status = StatusRequest::success;
            } catch (const std::exception&) {
                m_status = StatusRequest::failure;
            }
        } else {
            m_status = StatusRequest::failure;
        }
        Q_EMIT changed();
        Q_EMIT loadFinished();
    });
}

void OnlineViewManagersControllerImp::search(const QString& text) {
    m_shown = ManagersListRules::filter(m_data, text);
    Q_EMIT changed();
}

void OnlineViewManagersControllerImp::requestDelete(const QString& id) {
    ManagersListRules::confirmDelete(this, [this, id] { deleteManagers(id); });
}

void OnlineViewManagersControllerImp::deleteManagers(const QString& id) {
    if (!PermissionService::guardAdmin()) return;
    for (const ManagersModel& m : std::as_const(m_data)) {
        const bool activeAdmin = m.id.value_or(QString()) == id && m.userType.value_or(QString()) == ManagersModel::kAdmin &&
                                 m.isActive.value_or(true);
        if (activeAdmin && !hasOtherActiveAdmin(m_data, id)) {
            CustomDefaultDialogs::error(txt("105"), ManagersTexts::lastAdminMessage());
            return;
        }
    }
    m_dataSource.deleteData({{QStringLiteral("id"), id}}, this, [this, id](const CrudResult& r) {
        if (r.isSuccess() && r.data.value(QStringLiteral("status")).toString() == kSuccess) {
            m_data.erase(std::remove_if(m_data.begin(), m_data.end(),
                                        [&id](const ManagersModel& m) { return m.id.value_or(QString()) == id; }),
                         m_data.end());
            m_shown = m_data;
            Q_EMIT changed();
            CustomDefaultDialogs::success(txt("24"), txt("25"));
            return;
        }
        const QString server = r.isSuccess() ? r.data.value(QStringLiteral("message")).toString() : QString();
        CustomDefaultDialogs::error(txt("105"), server.isEmpty() ? ManagersTexts::deleteFailedMessage()
                                                                 : ManagersTexts::deleteFailedMessage() +
                                                                       QLatin1Char('\n') + server);
    });
}

void OnlineViewManagersControllerImp::goToAddManagers() {
    if (!PermissionService::guardAdmin()) return;
    if (Navigator* nav = Navigator::get()) nav->to(kAddRoute);
}

void OnlineViewManagersControllerImp::goToEditManagers(const ManagersModel& record) {
    if (!PermissionService::guardAdmin()) return;
    if (Navigator* nav = Navigator::get())
        nav->to(kEditRoute, QVariantMap{{QStringLiteral("managersModel"), QVariant::fromValue(record)}});
}

void OnlineViewManagersControllerImp::openListAndThen(std::function<void()> afterLoad) {
    Navigator* nav = Navigator::get();
    if (!nav) {
        if (afterLoad) afterLoad();
        return;
    }
    QPointer<Navigator> guard(nav);
    QTimer::singleShot(0, nav, [guard, afterLoad] {
        if (!guard) return;
        guard->offAllNamed(kRoute);
        auto* list = Services::find<OnlineViewManagersControllerImp>();
        if (!list) {
            if (afterLoad) afterLoad();
            return;
        }
        if (!list->isLoading()) list->getData();
        auto* hook = new QObject(list);
        QObject::connect(list, &OnlineViewManagersControllerImp::loadFinished, hook, [hook, afterLoad] {
            if (hook->property("fired").toBool()) return;
            hook->setProperty("fired", true);
            hook->deleteLater();
            if (afterLoad) afterLoad();
        });
    });
}
