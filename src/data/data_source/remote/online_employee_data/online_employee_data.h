#pragma once

#include "data/data_source/remote/online_endpoints.h"
#include "data/data_source/remote/crud_list_reader.h"
#include "data/model/employee_model.h"
#include "data/model/employee_salary_model.h"

#include <QJsonObject>

#include <QList>
#include <functional>

#include <QString>

#include <optional>

// The company server's employee register (list, add, edit, delete) and its
// payroll (the month's salary rows, deductions, the salary download and
// payments). Each operation is one form POST, fields in the order given; an
// add or edit with a picked photo is one multipart POST whose file part is
// "files". Nothing is checked here: the controllers build the fields.
class OnlineEmployeeData : public OnlineEndpoints {
public:
    using OnlineEndpoints::OnlineEndpoints;

    // The employee list read straight from the reply's bytes: the failure
    // of the request (status), or the reply's "status" with its records
    // (only for "success"). A record of the wrong shape fails the whole
    // list as serverException.
    struct ListResult {
        StatusRequest status = StatusRequest::serverException;
        QString replyStatus;
        QList<EmployeeModel> employees;
        QString error;
    };
    // An empty form: the server decides which employees come back.
    void getData(QObject* receiver, std::function<void(const ListResult&)> done) const;
    // The reply's bytes into records (the list's reader; benchmarks too).
    static ListResult readList(QByteArrayView body);
    // One record of the list; throws JsonRead::RecordReadError like EmployeeModel::fromJson.
    static EmployeeModel employeeFromRow(const CrudListReader::Row& row);
    void addData(const Crud::FormFields& fields, const std::optional<QString>& image, QObject* receiver,
                 Crud::Callback done) const;
    void editData(const Crud::FormFields& fields, const std::optional<QString>& image, QObject* receiver,
                  Crud::Callback done) const;
    void deleteData(const QString& employeeId, QObject* receiver, Crud::Callback done) const;

    // --- payroll ---
    // The salary rows read straight from the reply's bytes: the failure of the
    // request, or the reply's "status" and "message" with its rows (only for
    // "success").
    struct SalaryListResult {
        StatusRequest status = StatusRequest::serverException;
        QString replyStatus;
        QString message;
        QList<EmployeeSalaryModel> rows;
        QString error;
    };
    // action "get_salaries_list" alone: the server decides which rows come.
    void getSalariesList(QObject* receiver, std::function<void(const SalaryListResult&)> done) const;
    static SalaryListResult readSalaries(QByteArrayView body);
    // One salary row into a new record: every value as text (numbers in
    // their shortest form). Filled in place: a record is large.
    static void readSalaryRow(const CrudListReader::Row& row, EmployeeSalaryModel& into);

    void getDeductionTypes(QObject* receiver, Crud::Callback done) const;
    // The update form; fields begin with their "action". A deduction is
    // added through its SentOnceKind.
    void updateEmployeeDeduction(const Crud::FormFields& fields, QObject* receiver, Crud::Callback done) const;
    void deleteEmployeeDeduction(const QString& deductionId, QObject* receiver, Crud::Callback done) const;
    void checkDownloadPermission(QObject* receiver, Crud::Callback done) const;
    void downloadSalaries(int month, int year, bool sendEmails, QObject* receiver, Crud::Callback done) const;

    // The deduction list: a plain form POST of its own (no connectivity
    // check, any HTTP status read), the reply cut from its first "{" to its
    // last "}". error holds "743" and the body when there is no brace, or
    // why the request or the decoding failed.
    struct DeductionsReply {
        bool ok = false;
        QJsonObject reply;
        QString error;
    };
    static void getEmployeeDeductions(const QString& employeeId, QObject* receiver,
                                      std::function<void(const DeductionsReply&)> done, int timeoutMs = 30000);
    // The body of a deduction-list reply decoded (tests, the request above).
    static DeductionsReply readDeductionsBody(const QByteArray& body);

private:
    void send(const QString& address, const Crud::FormFields& fields, const std::optional<QString>& image,
              QObject* receiver, Crud::Callback done, Crud::Sending sending = Crud::Sending::MayRepeat) const;
};
