#include "controller/online_controller/online_categories_controller/online_category_form_controller.h"

#include "controller/online_controller/online_categories_controller/online_categories_view_controller.h"
#include "core/class/navigator.h"
#include "data/data_source/remote/crud_access.h"

OnlineCategoryFormController::OnlineCategoryFormController(QObject* parent)
    : Controller(parent), m_data(sharedCrudOr(this)) {}

void OnlineCategoryFormController::setStatus(StatusRequest s) {
    m_status = s;
    Q_EMIT changed();
}

bool OnlineCategoryFormController::acceptReply(const CrudResult& r) {
    if (!r.isSuccess()) {
        setStatus(r.status);
        return false;
    }
    if (r.data.value(QStringLiteral("status")).toString() != QLatin1String("success")) {
        setStatus(StatusRequest::failure);
        return false;
    }
    setStatus(StatusRequest::success);
    return true;
}

void OnlineCategoryFormController::showReloadedList(std::function<void()> then) {
    if (Navigator* nav = Navigator::get())
        nav->offAllNamed(QString::fromLatin1(OnlineCategoriesViewControllerImp::kRoute));
    OnlineCategoriesViewControllerImp::reloadRegistered(std::move(then));
}
