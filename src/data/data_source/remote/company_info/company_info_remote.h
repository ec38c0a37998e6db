#pragma once

// The two GET reads of the company server: the company information
// ("/company_info/viewcompanyinfo.php") and a stored logo
// ("/upload/logo/<name>"). Every screen and printer that needs them reads
// through here: the trusted transport, the time limits of Crud, and a
// result that says what failed so each caller can fall back its own way.

#include "data/model/company_info_model.h"
#include "data/store/store_answer.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

struct CompanyGetResult {
    int status = 0;       // HTTP status; 0 when no answer came
    QByteArray body{};
    QString error{};      // empty when the server answered at all
    bool ok() const { return error.isEmpty() && status == 200; }
};

class CompanyInfoRemote {
public:
    using GetDone = std::function<void(const CompanyGetResult&)>;
    // A GET with no fields and no extra headers. Ends after the registered
    // Crud's idle limit without progress or its overall limit in all (the
    // defaults without one). done runs only while receiver lives.
    static void get(const QString& url, QObject* receiver, GetDone done);

    // The first company record of a "success" answer; nullopt, with why,
    // for any other answer or a failed request.
    using InfoDone = std::function<void(const std::optional<CompanyInfoModel>& info, const QString& error)>;
    static void viewCompanyInfo(QObject* receiver, InfoDone done);
    // The same as a store answers it: done with the record, or unreachable
    // with why (printed on the console).
    static void viewCompanyInfo(StoreReply<CompanyInfoModel> reply);

    // The logo file's bytes (status 200); empty, with why, otherwise. An
    // empty name asks nothing and answers empty at once.
    using LogoDone = std::function<void(const QByteArray& bytes, const QString& error)>;
    static void loadLogo(const QString& logoName, QObject* receiver, LogoDone done);
};
