/*
 * Serves the company form from the local table: records lists the rows with passwords still
 * sealed, opened reveals the password of the one record being edited, and save writes the form
 * back. A save settles the logo first and then the row.
 */
#include "data/data_source/local/company_info/local_company_info_store.h"

#include "core/services/image_service.h"
#include "core/services/sqlite/sql_runner.h"
#include "data/data_source/local/company_info/company_email_password.h"
#include "data/data_source/local/company_info/local_company_info_data.h"

CompanyInfoModel LocalCompanyInfoStore::opened(CompanyInfoModel record) const {
    if (record.emailPassword) record.emailPassword = CompanyEmailPassword::reveal(*record.emailPassword);
    return record;
}

void LocalCompanyInfoStore::records(StoreReply<QList<CompanyInfoModel>> reply) {
    QList<QVariantMap> rows;
    try {
        rows = LocalCompanyInfoData().getData();
    } catch (const std::exception& e) {
        // Takes the database error's own message() when the exception is one, and the general
        // what() otherwise.
        const auto* sql = dynamic_cast<const SqlRunner::Error*>(&e);
        reply(StoreAnswer<QList<CompanyInfoModel>>::refused(sql ? sql->message() : QString::fromUtf8(e.what())));
        return;
    }
    QList<CompanyInfoModel> out;
    for (const QVariantMap& row : rows) out.append(CompanyInfoModel::fromJson(row));
    reply(StoreAnswer<QList<CompanyInfoModel>>::done(std::move(out)));
}

void LocalCompanyInfoStore::save(const CompanyInfoSave& record, StoreReply<> reply) {
    // Without a newly picked file the old path is written back, so the logo stays. A picked file
    // is copied before the database is touched, and a failed copy leaves the row as it was.
    QString logo = record.oldLogo;
    if (record.file) {
        QString why;
        logo = ImageService().saveImageToLocal(*record.file, &why);
        if (logo.isEmpty()) {
            reply(StoreAnswer<>::refused(why));
            return;
        }
    }
    QVariantMap row = record.columns;
    const bool adding = record.adding;
    if (!adding) row.insert(QStringLiteral("id"), record.id);
    // Inserted after the form's columns were copied, so these two values replace whatever the form
    // sent under the same keys.
    row.insert(QStringLiteral("email_smtp"), QStringLiteral("gmail"));
    row.insert(QStringLiteral("logo"), logo);
    qint64 written = 0;
    try {
        written = adding ? LocalCompanyInfoData().addData(row) : LocalCompanyInfoData().editData(row);
    } catch (const SqlRunner::Error& e) {
        reply(StoreAnswer<>::refused(e.message()));
        return;
    }
    // Holds the new row's id after an add and the number of changed rows after an edit; in both
    // cases a value below 1 means that no row was written.
    reply(written < 1 ? StoreAnswer<>::refused(QString()) : StoreAnswer<>::done());
}
