/*
 * Fills a new employee form with a generated code and sends it as an addition: onInit draws the
 * code before baseInit runs, and save goes through addEmployee.
 */
#include "controller/employees/employees_add_controller.h"

#include "controller/branches/no_branch_warning.h"

#include <QRandomGenerator>

void EmployeesAddControllerImp::onInit() {
    if (m_store->branches()) NoBranchWarning::showIfMissing(QStringLiteral("onlineEmployeesAdd"));
    employeeCodeController.setText(generateEmployeeCode());
    baseInit();
    if (m_store->branches()) m_branches.ensureBranchesInitialized();
}

namespace {

// One draw function is shared by all instances; while it is empty, generateEmployeeCode uses the
// system's random numbers.
std::function<QString()>& employeeCodeDraw() {
    static std::function<QString()> draw;
    return draw;
}

}  // namespace

void EmployeesAddControllerImp::setCodeDrawForTesting(std::function<QString()> draw) {
    employeeCodeDraw() = std::move(draw);
}

QString EmployeesAddControllerImp::generateEmployeeCode() const {
    const auto draw = [] {
        if (employeeCodeDraw()) return employeeCodeDraw()();
        QRandomGenerator gen(QRandomGenerator::system()->generate());
        QString code = QStringLiteral("EMP");
        // bounded(10) gives 0 to 9, so leading zeros stay: EMP004217 is possible.
        for (int i = 0; i < 6; ++i) code.append(QChar(u'0' + gen.bounded(10)));
        return code;
    };
    QString code = draw();
    // The field is read-only: a taken code would be a dead end, so draw again.
    for (int tries = 0; tries < 50; ++tries) {
        // The bound ends the loop even if a replaced draw keeps returning one taken code.
        if (!m_store->codeTaken(code)) break;
        code = draw();
    }
    return code;
}

void EmployeesAddControllerImp::addEmployee() {
    if (m_status == StatusRequest::loading) return;
    if (!passesChoices()) return;
    send(false, std::nullopt, QStringLiteral("720"));
}
