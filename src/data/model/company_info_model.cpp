#include "data/model/company_info_model.h"

#include "core/localization/my_translation.h"

#include "core/functions/json_read.h"

CompanyInfoModel CompanyInfoModel::fromJson(const QVariantMap& json) {
    CompanyInfoModel r;
    r.id = JsonRead::text(json, QStringLiteral("id"));
    r.nameAr = JsonRead::string(json, QStringLiteral("name_ar"));
    r.nameEn = JsonRead::string(json, QStringLiteral("name_en"));
    r.address = JsonRead::string(json, QStringLiteral("address"));
    r.phone = JsonRead::string(json, QStringLiteral("phone"));
    r.returnDate = JsonRead::string(json, QStringLiteral("return_date"));
    r.taxNumber = JsonRead::string(json, QStringLiteral("tax_number"));
    r.email = JsonRead::string(json, QStringLiteral("email"));
    r.gmailEmail = JsonRead::string(json, QStringLiteral("gmail_email"));
    r.emailPassword = JsonRead::string(json, QStringLiteral("email_password"));
    r.emailSmtp = JsonRead::string(json, QStringLiteral("email_smtp")).value_or(QStringLiteral("gmail"));
    r.logo = JsonRead::string(json, QStringLiteral("logo"));
    r.date = JsonRead::text(json, QStringLiteral("date"));
    return r;
}

QVariantMap CompanyInfoModel::toJson() const {
    QVariantMap m;
    m.insert(QStringLiteral("id"), JsonRead::value(id));
    m.insert(QStringLiteral("name_ar"), JsonRead::value(nameAr));
    m.insert(QStringLiteral("name_en"), JsonRead::value(nameEn));
    m.insert(QStringLiteral("address"), JsonRead::value(address));
    m.insert(QStringLiteral("phone"), JsonRead::value(phone));
    m.insert(QStringLiteral("return_date"), JsonRead::value(returnDate));
    m.insert(QStringLiteral("tax_number"), JsonRead::value(taxNumber));
    m.insert(QStringLiteral("email"), JsonRead::value(email));
    m.insert(QStringLiteral("gmail_email"), JsonRead::value(gmailEmail));
    m.insert(QStringLiteral("email_password"), JsonRead::value(emailPassword));
    m.insert(QStringLiteral("email_smtp"), JsonRead::value(emailSmtp));
    m.insert(QStringLiteral("logo"), JsonRead::value(logo));
    m.insert(QStringLiteral("date"), JsonRead::value(date));
    return m;
}

QString CompanyInfoModel::paperName(const QString& nameAr, const QString& nameEn) { return translateDatabase(nameAr, nameEn); }

QString CompanyInfoModel::paperName() const { return paperName(nameAr.value_or(QString()), nameEn.value_or(QString())); }

QString CompanyInfoModel::paperNameOf(const QVariantMap& row) {
    const auto text = [&row](const char* key) {
        const QVariant v = row.value(QLatin1String(key));
        return v.isNull() ? QString() : v.toString();
    };
    return paperName(text("name_ar"), text("name_en"));
}
