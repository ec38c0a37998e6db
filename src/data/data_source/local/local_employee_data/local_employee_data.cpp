/*
 * Reads employees with their allowances and salaries from the SQLite file, and writes employees
 * with their allowances. getData() builds variant maps, while getRecords() builds typed records
 * without salaries; both note each employee's position by id and then attach the child rows to it.
 * Adding and editing check the caller's keys against the table's columns, write the employee row,
 * then its allowances, and commit last, passing named KillPoints between the steps. getData() and
 * the writing methods report an SQL error as a failure map, whereas getRecords() and
 * employeeCodeTaken() let it reach the caller.
 */
#include "data/data_source/local/local_employee_data/local_employee_data.h"

#include "core/functions/kill_points.h"
#include "core/services/sqlite/local_clock.h"
#include "core/services/sqlite/bound_query.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite/statement_cache.h"
#include "core/services/sqlite/unit_of_work.h"
#include "core/services/sqlite_service.h"
#include "core/functions/json_read.h"

#include <QDateTime>
#include <cmath>
#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>

#include <array>
#include <exception>

namespace {

void employeePoint(const char* name) {
    KillPoints::pass(KillPoints::Store::Employees, name);
}

// The prefixes are plain char literals holding Arabic, so they must be decoded as UTF-8.
QVariantMap employeeFailure(const char* prefix, const QString& why) {
    return {{QStringLiteral("status"), QStringLiteral("failure")},
            {QStringLiteral("message"), QString::fromUtf8(prefix) + why}};
}

// The columns of a table, read once per connection generation.
const QStringList& employeeColumns(const QSqlDatabase& db) {
    static QStringList columns;
    static quint64 generation = ~quint64(0);
    const quint64 now = SqliteService::connectionGeneration();
    // A new connection may open a file with other columns, so the list is read again when the
    // generation changes. An empty list is not trusted either: it is read again on the next call.
    if (generation != now || columns.isEmpty()) {
        columns = SqlRunner::tableColumns(db, QStringLiteral("employees"));
        generation = now;
    }
    return columns;
}

// A text value goes in as typed; an empty field is empty text, not NULL.
QVariant employeeBound(const QVariant& v) {
    // Qt binds a null QString as SQL NULL, hence the replacement by an empty literal. A variant
    // holding no value is not of type QString and passes through, so it is still written as NULL.
    if (v.typeId() == QMetaType::QString && v.toString().isNull()) return QVariant(QStringLiteral(""));
    return v;
}

// Column names come from the caller's map: only names of the table are
// written, and they are quoted from the table's own list.
QStringList employeeCheckedKeys(const QSqlDatabase& db, const QVariantMap& employee) {
    // The keys come back in the map's own sorted order, and the callers build both the column list
    // and the bound values from this one list, which keeps them aligned. One unknown key throws
    // before any statement is run.
    const QStringList& columns = employeeColumns(db);
    QStringList keys;
    for (auto it = employee.cbegin(); it != employee.cend(); ++it) {
        const int at = int(columns.indexOf(it.key()));
        if (at < 0) throw SqlRunner::Error(QStringLiteral("table employees has no column named ") + it.key());
        keys.append(columns[at]);
    }
    return keys;
}

// One cache for the whole process, so the allowance insert, which has the same text for every row,
// can reuse its prepared statement.
SqlStatementCache& employeeStatements() {
    static SqlStatementCache cache;
    return cache;
}

// Opens no unit of work of its own: it must run inside the caller's, after the employee row
// exists, so that both tables are committed together.
void insertEmployeeAllowances(const QSqlDatabase& db, qint64 employeeId, const QVariantList& allowances) {
    static const QString sql = QStringLiteral("INSERT INTO employee_allowances_data (employee_id, allowance_id, "
                                              "allowance_amount, allowance_type, is_active, created_at) "
                                              "VALUES (?, ?, ?, ?, 1, ?)");
    // Taken once, so all allowances of one save carry the same creation time.
    const QString now = LocalClock::nowText() + QStringLiteral("000");
    for (const QVariant& element : allowances) {
        const QVariantMap a = element.toMap();
        const QVariant kind = a.value(QStringLiteral("allowance_id"));
        const QVariant amount = a.value(QStringLiteral("allowance_amount"));
        // An allowance without a kind or an amount is left out silently and does not fail the
        // save.
        if (JsonRead::isNull(kind) || JsonRead::isNull(amount)) continue;
        const std::optional<double> value = JsonRead::safeDoubleOrNull(amount);
        // Written as a negated comparison so that NaN is skipped too, along with 0 and negative
        // amounts; a plain test for <= 0 would let NaN through.
        if (!value || !(*value > 0)) continue;
        const QVariant type = a.value(QStringLiteral("allowance_type"));
        // The amount is bound as the caller gave it; the parsed double only decides whether the
        // row is kept. A missing type becomes "fixed".
        employeeStatements().run(db, sql,
                                 {employeeId, kind, amount, JsonRead::isNull(type) ? QVariant(QStringLiteral("fixed")) : type, now});
    }
}

// Columns named in these lists stay integers in the maps of getData(); numbers in other columns
// become text in convertValue(). A new integer column has to be added here to keep its type.
const QStringList& employeeIntegerKeys() {
    static const QStringList k{QStringLiteral("id"), QStringLiteral("department_id"), QStringLiteral("position_id"),
                               QStringLiteral("is_active")};
    return k;
}
const QStringList& allowanceIntegerKeys() {
    static const QStringList k{QStringLiteral("id"), QStringLiteral("allowance_id"), QStringLiteral("employee_id"),
                               QStringLiteral("is_active")};
    return k;
}
const QStringList& salaryIntegerKeys() {
    static const QStringList k{QStringLiteral("id"), QStringLiteral("employee_id"), QStringLiteral("salary_month"),
                               QStringLiteral("salary_year"), QStringLiteral("auto_generated")};
    return k;
}

// Columns from skipFrom onwards are left out, and a negative value keeps them all. getData() uses
// this to drop the rank column that its salary query adds.
QVariantMap convertedRow(const QSqlQuery& q, const QSqlRecord& rec, const QStringList& integerKeys, int skipFrom = -1) {
    QVariantMap out;
    const int n = skipFrom < 0 ? rec.count() : skipFrom;
    for (int i = 0; i < n; ++i) {
        const QString name = rec.fieldName(i);
        out.insert(name, LocalEmployeeData::convertValue(name, q.value(i), integerKeys));
    }
    return out;
}

// A REAL's decimal text: whole amounts (nearly every salary) take the short
// way, the rest the record reader's shortest form.
QString employeeRealText(double v) {
    // For example 5000 gives "5000.0", while 5000.5 goes to realText(). Below 1e15 a whole double
    // converts to qint64 exactly; infinity fails that bound and NaN fails the first comparison.
    // Negative zero is kept out because the integer would lose its sign.
    if (v == std::floor(v) && std::fabs(v) < 1e15 && !(v == 0 && std::signbit(v)))
        return QString::number(qint64(v)) + QStringLiteral(".0");
    return JsonRead::realText(v);
}

std::optional<QString> employeeTextAt(const QSqlQuery& q, int i) {
    // A negative index means the table has no such column, which reads the same as NULL.
    if (i < 0) return std::nullopt;
    const QVariant v = q.value(i);
    if (v.isNull()) return std::nullopt;
    switch (v.typeId()) {
    case QMetaType::QString:
        return v.toString();
    case QMetaType::Double:
        return employeeRealText(JsonRead::safeDouble(v));
    default:
        return JsonRead::textOf(v);
    }
}

// Departments, positions, statuses, dates and the allowance columns repeat
// over thousands of rows: a text equal to one of its column's last few is
// the kept one shared, so the register holds (and later frees) one string
// per distinct text rather than one per cell.
class RepeatedTexts {
public:
    // Empty texts and columns past the first 32 are returned as read, without being kept. The
    // cell's text is always made first, so the gain is in what the records hold on to, not in the
    // conversion.
    std::optional<QString> at(const QSqlQuery& q, int i) {
        std::optional<QString> t = employeeTextAt(q, i);
        if (!t || t->isEmpty() || i < 0 || i >= kColumns) return t;
        Recent& r = m_recent[size_t(i)];
        for (const QString& kept : r.texts)
            if (!kept.isNull() && kept == *t) return kept;
        // The six slots are filled in turn, so a seventh distinct text replaces the oldest one
        // stored, even if that one was matched a moment ago.
        r.texts[size_t(r.next)] = *t;
        r.next = (r.next + 1) % int(r.texts.size());
        return t;
    }

private:
    static constexpr int kColumns = 32;
    struct Recent {
        std::array<QString, 6> texts;
        int next = 0;
    };
    std::array<Recent, kColumns> m_recent;
};

}  // namespace

void LocalEmployeeData::writePoint(const char* name) { employeePoint(name); }

// A department_id stored as the text "7" becomes the integer 7, while text that does not parse
// stays as it is. Outside the integer keys a number becomes text and any other value passes
// unchanged. NULL is returned as an invalid variant whatever the key.
QVariant LocalEmployeeData::convertValue(const QString& key, const QVariant& value, const QStringList& integerKeys) {
    if (value.isNull()) return QVariant();
    if (integerKeys.contains(key)) {
        if (value.typeId() == QMetaType::QString) {
            bool ok = false;
            const qint64 n = value.toString().toLongLong(&ok);
            return ok ? QVariant(n) : value;
        }
        return value;
    }
    if (JsonRead::isNumber(value)) return JsonRead::textOf(value);
    return value;
}

QVariantMap LocalEmployeeData::getData() const {
    try {
        QSqlDatabase db = SqliteService::db();
        QSqlQuery employees(db);
        if (!employees.exec(QStringLiteral("SELECT * FROM employees ORDER BY id DESC")))
            throw SqlRunner::Error(SqlRunner::describe(employees.lastError()));
        QList<QVariantMap> rows;
        // Maps an employee id to its position in rows. A position stays valid while the list
        // grows, where a pointer to a row would not.
        QHash<qint64, int> at;
        const QSqlRecord rec = employees.record();
        while (employees.next()) {
            QVariantMap row = convertedRow(employees, rec, employeeIntegerKeys());
            row.insert(QStringLiteral("allowances"), QVariantList{});
            row.insert(QStringLiteral("salaries"), QVariantList{});
            at.insert(row.value(QStringLiteral("id")).toLongLong(), int(rows.size()));
            rows.append(row);
        }
        // One query per table: each employee's rows land on it by id.
        QSqlQuery allowances(db);
        if (!allowances.exec(QStringLiteral("SELECT * FROM employee_allowances_data ORDER BY id")))
            throw SqlRunner::Error(SqlRunner::describe(allowances.lastError()));
        const QSqlRecord arec = allowances.record();
        const int aEmployee = arec.indexOf(QStringLiteral("employee_id"));
        QHash<int, QVariantList> byEmployee;
        while (allowances.next()) {
            const auto it = at.constFind(allowances.value(aEmployee).toLongLong());
            // An allowance whose employee is not among the rows read has nowhere to go and is
            // dropped.
            if (it == at.constEnd()) continue;
            byEmployee[*it].append(convertedRow(allowances, arec, allowanceIntegerKeys()));
        }
        QSqlQuery salaries(db);
        // Ranks each employee's salaries from the newest month back and keeps twelve: of 15 rows,
        // ranks 1 to 12 stay and the three oldest are left out. The outer order then delivers each
        // employee's rows newest first.
        if (!salaries.exec(QStringLiteral(
                "SELECT * FROM (SELECT s.*, ROW_NUMBER() OVER (PARTITION BY employee_id ORDER BY salary_year DESC, "
                "salary_month DESC) AS ext_rank FROM employee_salaries s) WHERE ext_rank <= 12 "
                "ORDER BY employee_id, ext_rank")))
            throw SqlRunner::Error(SqlRunner::describe(salaries.lastError()));
        const QSqlRecord srec = salaries.record();
        const int sEmployee = srec.indexOf(QStringLiteral("employee_id"));
        QHash<int, QVariantList> salariesOf;
        while (salaries.next()) {
            const auto it = at.constFind(salaries.value(sEmployee).toLongLong());
            if (it == at.constEnd()) continue;
            // ext_rank follows s.* and is therefore the last column, so stopping one short of the
            // count keeps it out of the result.
            salariesOf[*it].append(convertedRow(salaries, srec, salaryIntegerKeys(), srec.count() - 1));
        }
        QVariantList data;
        data.reserve(rows.size());
        for (int i = 0; i < rows.size(); ++i) {
            QVariantMap& row = rows[i];
            // value() gives an empty list for an employee without child rows, so both keys are
            // present in every map.
            row.insert(QStringLiteral("allowances"), byEmployee.value(i));
            row.insert(QStringLiteral("salaries"), salariesOf.value(i));
            data.append(row);
        }
        return {{QStringLiteral("status"), QStringLiteral("success")}, {QStringLiteral("data"), data}};
    } catch (const SqlRunner::Error& e) {
        return employeeFailure("خطأ أثناء جلب البيانات: ", e.message());
    }
}

QList<EmployeeModel> LocalEmployeeData::getRecords() const {
    QSqlDatabase db = SqliteService::db();
    QSqlQuery q = SqlRunner::forwardQuery(db, QStringLiteral("SELECT * FROM employees ORDER BY id DESC"));
    const QSqlRecord rec = q.record();
    // Codes, names and contacts are the employee's own; the rest mostly
    // repeat over the rows and share their texts.
    using Field = std::optional<QString> EmployeeModel::*;
    // Ties each column name to the record's field, so a new text field needs only one more row
    // here. The flag chooses between the shared texts and a plain read.
    static const struct {
        const char* name;
        Field field;
        bool repeats;
    } kColumns[] = {{"employee_code", &EmployeeModel::employeeCode, false},
                    {"name_ar", &EmployeeModel::nameAr, false},
                    {"name_en", &EmployeeModel::nameEn, false},
                    {"email", &EmployeeModel::email, false},
                    {"phone", &EmployeeModel::phone, false},
                    {"address", &EmployeeModel::address, true},
                    {"national_id", &EmployeeModel::nationalId, false},
                    {"image", &EmployeeModel::image, true},
                    {"department_name", &EmployeeModel::departmentName, true},
                    {"position_name", &EmployeeModel::positionName, true},
                    {"basic_salary", &EmployeeModel::basicSalary, true},
                    {"hire_date", &EmployeeModel::hireDate, true},
                    {"contract_type", &EmployeeModel::contractType, true},
                    {"employee_status", &EmployeeModel::employeeStatus, true},
                    {"bank_account", &EmployeeModel::bankAccount, false},
                    {"iban", &EmployeeModel::iban, false},
                    {"emergency_contact", &EmployeeModel::emergencyContact, true},
                    {"emergency_phone", &EmployeeModel::emergencyPhone, true},
                    {"birth_date", &EmployeeModel::birthDate, true},
                    {"gender", &EmployeeModel::gender, true},
                    {"marital_status", &EmployeeModel::maritalStatus, true},
                    {"nationality", &EmployeeModel::nationality, true},
                    {"qualification", &EmployeeModel::qualification, true},
                    {"experience", &EmployeeModel::experience, true},
                    {"notes", &EmployeeModel::notes, true}};
    int index[std::size(kColumns)];
    // Names are resolved once, not per row. A column the table lacks gets -1, and its field stays
    // empty for all rows.
    for (size_t k = 0; k < std::size(kColumns); ++k) index[k] = rec.indexOf(QString::fromLatin1(kColumns[k].name));
    const int cId = rec.indexOf(QStringLiteral("id"));
    QList<EmployeeModel> out;
    QHash<qint64, int> at;
    // Sized once: growing a list of records moves every record again.
    const qint64 expected = SqlRunner::scalar(db, QStringLiteral("SELECT COUNT(*) FROM employees")).toLongLong();
    out.reserve(expected);
    at.reserve(expected);
    // The kept texts are told apart by column index, so one instance serves one query only; the
    // allowance query below has its own.
    RepeatedTexts texts;
    while (q.next()) {
        out.emplace_back();
        EmployeeModel& m = out.back();
        // The id is read as an integer because the hash uses it as its key, and becomes text only
        // for the record.
        const qint64 id = q.value(cId).toLongLong();
        m.id = QString::number(id);
        for (size_t k = 0; k < std::size(kColumns); ++k)
            m.*(kColumns[k].field) = kColumns[k].repeats ? texts.at(q, index[k]) : employeeTextAt(q, index[k]);
        at.insert(id, int(out.size()) - 1);
    }
    // The cells are read by position 0 to 4 below, so the order of this column list matters.
    // Ordering by id gives each employee's allowances in the order of their ids.
    QSqlQuery a = SqlRunner::forwardQuery(db, QStringLiteral("SELECT employee_id, allowance_id, allowance_amount, "
                                                             "allowance_type, is_active "
                                                             "FROM employee_allowances_data ORDER BY id"));
    RepeatedTexts allowanceTexts;
    while (a.next()) {
        const auto it = at.constFind(a.value(0).toLongLong());
        if (it == at.constEnd()) continue;
        EmployeeAllowanceModel row;
        row.allowanceId = allowanceTexts.at(a, 1);
        row.allowanceAmount = allowanceTexts.at(a, 2);
        row.allowanceType = allowanceTexts.at(a, 3);
        // A NULL leaves isActive at the model's default instead of turning it into 0.
        if (!a.value(4).isNull()) row.isActive = a.value(4).toLongLong();
        QList<EmployeeAllowanceModel>& list = out[*it].allowances;
        // An employee mostly has a few allowances: one allocation, not one per growth.
        if (list.isEmpty()) list.reserve(4);
        list.append(std::move(row));
    }
    return out;
}

// Returns a status map with the new employee_id on success. The employee map is taken by value
// because it is changed before the insert.
QVariantMap LocalEmployeeData::addEmployee(QVariantMap employee, const std::optional<QString>& photoPath,
                                           const QVariantList& allowances) const {
    try {
        QSqlDatabase db = SqliteService::db();
        // A given photo path replaces any image already in the map; without one the map's own
        // value is written.
        if (photoPath) employee.insert(QStringLiteral("image"), *photoPath);
        // The allowances go to their own table; left in the map, the key would be checked as a
        // column of employees.
        employee.remove(QStringLiteral("allowances"));
        UnitOfWork work(db);
        if (!work.isOpen()) throw SqlRunner::Error(work.lastError());
        const QStringList keys = employeeCheckedKeys(db, employee);
        QStringList marks;
        QVariantList values;
        for (const QString& k : keys) {
            marks.append(QStringLiteral("?"));
            values.append(employeeBound(employee.value(k)));
        }
        // Keys basic_salary and name_ar give INSERT INTO employees ("basic_salary", "name_ar")
        // VALUES (?, ?). The text depends on which keys are present, so the cache gains by calls
        // that pass the same set.
        const QString sql = QStringLiteral("INSERT INTO employees (\"%1\") VALUES (%2)")
                                .arg(keys.join(QStringLiteral("\", \"")), marks.join(QStringLiteral(", ")));
        // The id must be taken from this insert before the allowances are written, since SQLite's
        // last row id moves with every insert on the connection.
        const qint64 id = employeeStatements().run(db, sql, values).lastInsertId().toLongLong();
        employeePoint("employee_row");
        insertEmployeeAllowances(db, id, allowances);
        employeePoint("allowance_rows");
        employeePoint("before_commit");
        // Success is reported only after the commit went through; a failed commit takes the same
        // path as a failed statement.
        if (!work.commit()) throw SqlRunner::Error(work.lastError());
        return {{QStringLiteral("status"), QStringLiteral("success")},
                {QStringLiteral("message"), QStringLiteral("تم إضافة الموظف بنجاح")},
                {QStringLiteral("employee_id"), id}};
    } catch (const SqlRunner::Error& e) {
        return employeeFailure("خطأ أثناء إضافة الموظف: ", e.message());
    } catch (const std::exception& e) {
        return employeeFailure("خطأ أثناء إضافة الموظف: ", QString::fromUtf8(e.what()));
    }
}

// Columns missing from the map keep their stored values, but the allowances are replaced as a
// whole: the list passed in must be complete, and an empty list removes them all.
QVariantMap LocalEmployeeData::editEmployee(QVariantMap employee, const std::optional<QString>& photoPath,
                                            const QVariantList& allowances) const {
    // Kept apart because it is needed three more times: for the WHERE clause, for the allowances
    // and in the answer. The id also stays in the map, so the SET list writes the same value back.
    const QVariant idValue = employee.value(QStringLiteral("id"));
    employee.remove(QStringLiteral("allowances"));
    try {
        QSqlDatabase db = SqliteService::db();
        UnitOfWork work(db);
        if (!work.isOpen()) throw SqlRunner::Error(work.lastError());
        if (photoPath) employee.insert(QStringLiteral("image"), *photoPath);
        const QStringList keys = employeeCheckedKeys(db, employee);
        QStringList sets;
        QVariantList values;
        for (const QString& k : keys) {
            sets.append(QStringLiteral("\"%1\" = ?").arg(k));
            values.append(employeeBound(employee.value(k)));
        }
        // Must come last, as it fills the placeholder of the WHERE clause after those of the SET
        // list.
        values.append(idValue);
        SqlRunner::exec(db, QStringLiteral("UPDATE employees SET %1 WHERE id = ?").arg(sets.join(QStringLiteral(", "))),
                        values);
        employeePoint("employee_row");
        // The old rows have to go before the new ones are inserted, or this statement would delete
        // those as well. The surviving allowances therefore come back as new rows with a new
        // creation time.
        SqlRunner::exec(db, QStringLiteral("DELETE FROM employee_allowances_data WHERE employee_id = ?"), {idValue});
        employeePoint("allowances_cleared");
        insertEmployeeAllowances(db, idValue.toLongLong(), allowances);
        employeePoint("allowance_rows");
        employeePoint("before_commit");
        if (!work.commit()) throw SqlRunner::Error(work.lastError());
        return {{QStringLiteral("status"), QStringLiteral("success")},
                {QStringLiteral("message"), QStringLiteral("تم تعديل بيانات الموظف بنجاح")},
                {QStringLiteral("employee_id"), idValue}};
    } catch (const SqlRunner::Error& e) {
        return employeeFailure("خطأ أثناء تعديل الموظف: ", e.message());
    } catch (const std::exception& e) {
        return employeeFailure("خطأ أثناء تعديل الموظف: ", QString::fromUtf8(e.what()));
    }
}

// Selecting the constant 1 makes a valid result mean that a row was found, whatever the row
// contains. Inactive employees count too, and so does the employee being edited, because the query
// excludes nobody.
bool LocalEmployeeData::employeeCodeTaken(const QString& code) const {
    return SqlRunner::scalar(SqliteService::db(), QStringLiteral("SELECT 1 FROM employees WHERE employee_code = ?"), {code})
        .isValid();
}

// The row is kept and only its status changes, so allowances and salaries stay attached. getData()
// and getRecords() do not filter by status and still return the employee.
QVariantMap LocalEmployeeData::deleteEmployee(const QString& id) const {
    try {
        SqlRunner::exec(SqliteService::db(),
                        QStringLiteral("UPDATE employees SET employee_status = 'inactive' WHERE id = ?"), {id});
        return {{QStringLiteral("status"), QStringLiteral("success")},
                {QStringLiteral("message"), QStringLiteral("تم حذف الموظف بنجاح")}};
    } catch (const SqlRunner::Error& e) {
        return employeeFailure("خطأ أثناء حذف الموظف: ", e.message());
    }
}
