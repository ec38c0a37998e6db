/*
 * Adapts the shared employees page to the online register. The public constructor obtains the
 * controller first and delegates to the private one, which fills a Flavour with routes, the photo
 * address and the branch hooks and passes it to the base class. The hooks share a guarded pointer
 * to the controller, so the column and the filter follow the controller's state and not a copy of
 * it.
 */
#include "screen/online_screen/online_employees/online_employees_view.h"

#include "controller/employees/employees_view_controller.h"
#include "core/constant/app_link.h"
#include "data/data_source/remote/online_employee_data/online_employees_store.h"
#include "widget/branches/branch_filter_widget.h"

#include <QPointer>

// The page argument is ignored, which lets the constructor pass `this` before its base class is
// built.
EmployeesViewControllerImp* OnlineEmployeesView::controllerFor(QWidget*) {
    // A page opened without its binding holds a fresh controller.
    return boundController<EmployeesViewControllerImp, OnlineEmployeesStore>(nullptr);
}

// An employee without an image gets the address with nothing after the slash, not an empty string.
QString OnlineEmployeesView::photoUrl(const EmployeeModel& employee) {
    return AppLink::imageEmployee() + QLatin1Char('/') + employee.image.value_or(QString());
}

OnlineEmployeesView::OnlineEmployeesView(QWidget* parent) : OnlineEmployeesView(controllerFor(this), parent) {}

// The flavour's hooks are called while the local page's constructor runs, when
// this object is not yet an OnlineEmployeesView: they hold the controller
// itself instead of reaching it through this page.
OnlineEmployeesView::OnlineEmployeesView(EmployeesViewControllerImp* controller, QWidget* parent)
    : EmployeesView(controller,
                         [controller] {
                             // Becomes null when the controller is destroyed; the hooks copy it
                             // and test it at each later call.
                             QPointer<EmployeesViewControllerImp> c = controller;
                             // The lambda is invoked on the spot, so the finished Flavour is ready
                             // as an argument of the base constructor.
                             Flavour f;
                             f.objectName = QStringLiteral("OnlineEmployeesView");
                             f.addRoute = QStringLiteral("/onlineEmployeesAdd");
                             f.editRoute = QStringLiteral("/onlineEmployeesEdit");
                             f.online = true;
                             f.photoUrl = &OnlineEmployeesView::photoUrl;
                             f.showBranchColumn = [c] { return c && c->canViewAllBranches(); };
                             // Makes a new filter widget on each call, without a parent, so the
                             // caller has to place it.
                             f.branchFilter = [c]() -> QWidget* {
                                 auto* w = new BranchFilterWidget(
                                     &c->branches(),
                                     {.selectedBranchId = [c]() -> std::optional<QString> {
                                          if (!c) return std::nullopt;
                                          return c->selectedBranchFilter();
                                      },
                                      .onChanged = [c](const QString& id) {
                                          if (c) c->applyBranchFilter(id);
                                      },
                                      .width = BranchFilterWidget::kDefaultWidth});
                                 w->setObjectName(QStringLiteral("employeesBranchFilter"));
                                 // Keeps the filter in step with the controller; with w as context
                                 // the connection ends when the filter is deleted.
                                 connect(c.data(), &Controller::changed, w, [w] { w->refresh(); });
                                 return w;
                             };
                             return f;
                         }(),
                         parent) {
    // A controller with no parent is adopted here and deleted with the page; one that already has
    // a parent keeps its owner.
    if (controller && !controller->parent()) controller->setParent(this);
}

EmployeesViewControllerImp* OnlineEmployeesView::onlineController() const {
    // Null when the base page holds no controller or one of another type.
    return qobject_cast<EmployeesViewControllerImp*>(controller());
}
