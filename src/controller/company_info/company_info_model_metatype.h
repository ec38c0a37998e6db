#pragma once

#include "data/model/company_info_model.h"

#include <QMetaType>
#include <QVariant>

// The view page hands the chosen record to an edit route as a QVariant.
Q_DECLARE_METATYPE(CompanyInfoModel)

namespace CompanyInfoArgs {

inline constexpr const char* kRecordKey = "companyInfoModel";

// {"companyInfoModel": record}
inline QVariantMap editArguments(const CompanyInfoModel& record) {
    return {{QString::fromLatin1(kRecordKey), QVariant::fromValue(record)}};
}

// The record of the route's argument map; a plain map of columns is read too.
inline CompanyInfoModel recordFrom(const QVariant& args) {
    const QVariant v = args.toMap().value(QString::fromLatin1(kRecordKey));
    if (v.canConvert<CompanyInfoModel>() && v.metaType() == QMetaType::fromType<CompanyInfoModel>())
        return v.value<CompanyInfoModel>();
    return CompanyInfoModel::fromJson(v.toMap());
}

}  // namespace CompanyInfoArgs
