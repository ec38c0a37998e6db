/*
 * Puts a generated code in the form's code field on opening and writes the new employee through
 * the local data class on saving. A save is ignored while one is loading, then has to pass the
 * form's own check; the answer goes to finishSave, which ends the attempt.
 */
#include "controller/local_controller/local_employees_controller/local_employees_add_controller.h"

#include "data/data_source/local/local_employee_data/local_employee_data.h"

#include <QRandomGenerator>

void LocalEmployeesAddControllerImp::onInit() {
    employeeCodeController.setText(generateEmployeeCode());
    baseInit();
}

namespace {

// The function-local static gives the setter and the generator one shared slot, empty until a test
// fills it.
std::function<QString()>& employeeCodeDraw() {
    static std::function<QString()> draw;
    return draw;
}

}  // namespace

void LocalEmployeesAddControllerImp::setCodeDrawForTesting(std::function<QString()> draw) {
    employeeCodeDraw() = std::move(draw);
}

QString LocalEmployeesAddControllerImp::generateEmployeeCode() {
    const auto draw = [] {
        if (employeeCodeDraw()) return employeeCodeDraw()();
        QRandomGenerator gen(QRandomGenerator::system()->generate());
        QString code = QStringLiteral("EMP");
        for (int i = 0; i < 6; ++i) code.append(QChar(u'0' + gen.bounded(10)));
        return code;
    };
    QString code = draw();
    // The field is read-only: a taken code would be a dead end, so draw again.
    for (int tries = 0; tries < 50; ++tries) {
        // The bound ends the loop even when a test's draw keeps returning the same taken code.
        if (!LocalEmployeeData().employeeCodeTaken(code)) break;
        code = draw();
    }
    return code;
}

void LocalEmployeesAddControllerImp::addEmployee() {
    if (m_status == StatusRequest::loading) return;
    if (!passesChoices()) return;
    setStatus(StatusRequest::loading);
    const QVariantMap answer = LocalEmployeeData().addEmployee(employeeMap(), imageFile, allowancesToSave());
    finishSave(answer, QStringLiteral("720"));
}
