#pragma once

#include "data/model/company_info_model.h"

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

// What the online stock report takes from the company server before it is
// drawn: the company's record and its logo. Both are plain GETs over the
// program's trusted transport with a waiting limit, so a silent server ends
// in the fallbacks instead of holding the report open.
class OnlineStockReportSource {
public:
    static constexpr int kTimeoutMs = 15000;

    // One GET; done gets the HTTP status (0 when there was no answer) and the
    // body. Dropped when receiver is gone.
    static void get(const QString& address, QObject* receiver, std::function<void(int status, const QByteArray& body)> done,
                    int timeoutMs = kTimeoutMs);

    // The first company record of "/company_info/viewcompanyinfo.php", or
    // nullopt after any failure.
    static void loadCompanyInfo(QObject* receiver, std::function<void(std::optional<CompanyInfoModel>)> done,
                                int timeoutMs = kTimeoutMs);
    // The company's logo from the server's upload folder, or the shipped logo.
    static void loadCompanyLogo(const std::optional<CompanyInfoModel>& info, QObject* receiver,
                                std::function<void(QImage)> done, int timeoutMs = kTimeoutMs);

    static QImage assetLogo();
    // The company name by interface language, with the fallback names.
    static QString companyName(const std::optional<CompanyInfoModel>& info);
};
