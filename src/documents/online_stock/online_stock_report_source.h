#pragma once

#include "data/model/company_info_model.h"
#include "documents/stock/stock_report_print_helper.h"

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

// What the online stock report takes from the company server before it is
// drawn: the company's record and its logo, read through the one company
// GET (CompanyInfoRemote: the trusted transport and Crud's time limits), so
// a silent server ends in the fallbacks instead of holding the report open.
class OnlineStockReportSource {
public:
    // The first company record of "/company_info/viewcompanyinfo.php", or
    // nullopt after any failure.
    static void loadCompanyInfo(QObject* receiver, std::function<void(std::optional<CompanyInfoModel>)> done);
    // The company's logo from the server's upload folder, or the shipped logo.
    static void loadCompanyLogo(const std::optional<CompanyInfoModel>& info, QObject* receiver,
                                std::function<void(QImage)> done);

    static QImage assetLogo();
    // The online report's colours: brighter blues and its own note.
    static StockReportLook look();
    // The company name by interface language, with the fallback names.
    static QString companyName(const std::optional<CompanyInfoModel>& info);
};
