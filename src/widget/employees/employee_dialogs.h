#pragma once

#include "data/model/employee_model.h"

#include <QString>

#include <functional>

class ItemPanelDialog;
class QObject;
class QPixmap;
class QWidget;

// The employee register's two read-only dialogs: the details of one
// employee in titled sections, and the employee's photo.
namespace EmployeeDialogs {

// The value tables: the translated text, or empty outside the table.
QString employeeStatusText(const std::optional<QString>& value);
QString contractTypeText(const std::optional<QString>& value);
QString maritalStatusText(const std::optional<QString>& value);
// "794" for "male", "795" for anything else (none included).
QString genderText(const std::optional<QString>& value);
// The photo dialog's title: "849" + the Arabic name, else the English one, else "457".
QString photoTitle(const EmployeeModel& employee);

ItemPanelDialog* showDetails(const EmployeeModel& employee, QWidget* from);
ItemPanelDialog* showImage(const EmployeeModel& employee, QWidget* from);
// The same for a register on the company server: the photo is downloaded
// from url (an employee without "image" asks nothing).
ItemPanelDialog* showDetails(const EmployeeModel& employee, QWidget* from, const QString& url);
ItemPanelDialog* showImage(const EmployeeModel& employee, QWidget* from, const QString& url);
// An employee's photo from the company server (null when none came).
void fetchPhoto(const QString& url, QObject* receiver, std::function<void(const QPixmap&)> done);

}  // namespace EmployeeDialogs
