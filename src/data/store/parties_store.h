#pragma once

#include "data/domain/parties/party_balance.h"
#include "data/model/company_info_model.h"
#include "data/model/party_model.h"
#include "data/store/store_answer.h"

#include <QImage>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariantMap>

#include <optional>

// What a customer or supplier list shows: the name and balance filters
// ("all", "negative", "positive", "zero"), the branch one where parties are
// a branch's, or the pickers' search (name or number, ignoring the three).
struct PartyListFilter {
    QString name;
    QString balance = QStringLiteral("all");
    QString branch = QStringLiteral("all");
    std::optional<QString> search;
};

// A customer or supplier form as typed: the texts (amounts as typed too),
// the national address's columns in the order both systems store them, the
// record an edit starts from, and the branch it is saved to.
struct PartyDraft {
    QString name;
    QString address;
    QString phone;
    QString taxNumber;  // trimmed
    QString email;
    QList<QPair<QString, QString>> nationalAddress;
    std::optional<QString> creditLimit;  // customers only
    double creditLimitValue = 0;         // the typed limit as a number (blank: 0)
    QString openingBalance;              // adds only
    double openingBalanceValue = 0;
    QVariant id;                         // edits only
    QString branchId;
};

// A saved add: the party as stored, and a warning to show when its opening
// entry could not be written (the party stays saved).
struct PartySaved {
    QVariantMap party;
    std::optional<QString> warning;
};

// The company at the head of a printed list.
struct PartyPaperCompany {
    std::optional<CompanyInfoModel> company;
    QImage logo;
};

// Where one kind's customers or suppliers are listed, added and edited. A
// store keeps the rows its list shows; a new answer to show() replaces them.
class PartiesStore {
public:
    virtual ~PartiesStore() = default;

    virtual PartyKind kind() const = 0;
    // The company server's parties: a branch's, with the branch column, the
    // branch chosen on an edit, a printed list that shows its progress.
    virtual bool online() const = 0;

    // Reads the list again (branchId: the branch asked for, online) and
    // shows every row; done, empty or how it failed.
    virtual void reload(const QString& branchId, StoreReply<> reply) = 0;
    // Shows the rows the filter keeps of the list last read.
    virtual void show(const PartyListFilter& filter, StoreReply<> reply) = 0;
    virtual int count() const = 0;
    // The shown row's record (a CustomersModel or SupplierModel as the kind is).
    virtual const PartyModel& at(int row) const = 0;
    virtual QVariantMap recordJson(int row) const = 0;

    // The company record kept for the printed list (the server's is read
    // when the list opens).
    virtual void loadCompany() {}
    // Whether that record has come (the local one is read at print time).
    virtual bool companyKept() const { return true; }
    virtual void paperCompany(StoreReply<PartyPaperCompany> reply) = 0;

    // Refused with why, for the error log (the form shows its failure).
    virtual void add(const PartyDraft& draft, StoreReply<PartySaved> reply) = 0;
    virtual void edit(const PartyDraft& draft, StoreReply<> reply) = 0;
};
