#pragma once

#include "data/model/company_info_model.h"
#include "data/store/store_answer.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

// A company record as its form saves it.
struct CompanyInfoSave {
    // The nine fields under their column names, as typed.
    QVariantMap columns;
    // A new record (no id of its own yet).
    bool adding = false;
    // The record's id (empty for a new record).
    QString id;
    // The logo the record has now (empty for a new record).
    QString oldLogo;
    // A logo picked on the form and not saved yet.
    std::optional<QString> file;
};

// Where the company records are kept: the SQLite file or the company server.
class CompanyInfoStore {
public:
    virtual ~CompanyInfoStore() = default;

    virtual bool online() const = 0;
    // Whether a new record is refused without a logo picked on its form.
    virtual bool logoRequired() const = 0;
    // The record as its edit form shows it (a password the store sealed is
    // read back in clear).
    virtual CompanyInfoModel opened(CompanyInfoModel record) const { return record; }

    // Every record, in the store's order.
    virtual void records(StoreReply<QList<CompanyInfoModel>> reply) = 0;
    // Adds the record or writes it over the one with its id. A refusal
    // with no words is a save that changed nothing.
    virtual void save(const CompanyInfoSave& record, StoreReply<> reply) = 0;
};
