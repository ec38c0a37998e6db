#pragma once

#include "data/model/account_model.h"

#include <QList>
#include <QString>

// One choice of the type or nature drop-downs.
struct AccountChoice {
    QString value;
    QString labelAr;
    QString labelEn;
    QString label() const;  // by the interface language
};

// What the four account forms show: the type and nature choices and the
// parent items. The chart rules themselves (code proposal, level, cycles)
// are AccountRules beside the data source.
class AccountFormRules {
public:
    static const QList<AccountChoice>& accountTypes();
    static const QList<AccountChoice>& accountNatures();
    static const AccountModel* findById(const QList<AccountModel>& all, std::optional<qint64> id);
    // "code - name" by the interface language (no fall-back to the other name).
    static QString parentLabel(const AccountModel& a);
    static QString noParentLabel();
};
