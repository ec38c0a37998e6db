#include "data/data_source/local/accounts/local_accounts_store.h"

#include "core/functions/latin_digits.h"
#include "core/localization/my_translation.h"
#include "core/services/error_log_service.h"
#include "core/services/features_helper.h"
#include "data/data_source/local/accounts/account_refusal.h"
#include "data/data_source/local/accounts/local_accounts_data.h"

#include <QDebug>

#include <exception>
#include <stdexcept>

namespace {

// The form as a row of the local chart: code, names, parent, level, type,
// nature, the two flags and the description.
QVariantMap chartRow(const AccountDraft& a) {
    return {{QStringLiteral("code"), a.code},
            {QStringLiteral("name_ar"), a.nameAr},
            {QStringLiteral("name_en"), a.nameEn},
            {QStringLiteral("parent_id"), a.parentId ? QVariant(*a.parentId) : QVariant()},
            {QStringLiteral("level"), a.level},
            {QStringLiteral("account_type"), a.accountType},
            {QStringLiteral("account_nature"), a.accountNature},
            {QStringLiteral("is_parent"), a.isParent ? 1 : 0},
            {QStringLiteral("is_active"), a.isActive ? 1 : 0},
            {QStringLiteral("description"), a.description.isNull() ? QString(QLatin1String("")) : a.description}};
}

QList<AccountModel> modelsOf(const QVariantList& rows) {
    QList<AccountModel> out;
    out.reserve(rows.size());
    for (const QVariant& row : rows) out.append(AccountModel::fromJson(row.toMap()));
    return out;
}

StoreAnswer<> takenCode() {
    return StoreAnswer<>::refused(translateDatabase("رمز الحساب موجود مسبقاً", "Account code already exists"));
}

StoreAnswer<> failed(const QString& why) { return StoreAnswer<>::unreachable(StatusRequest::failure, why); }

}  // namespace

void LocalAccountsStore::chart(StoreReply<QList<AccountModel>> reply) {
    using Answer = StoreAnswer<QList<AccountModel>>;
    Answer answer;
    try {
        const QVariantList rows = LocalAccountsData().getData();
        answer = rows.isEmpty() ? Answer::empty() : Answer::done(modelsOf(rows));
    } catch (const std::exception& e) {
        qWarning().noquote() << "accounts tree load failed:" << QString::fromUtf8(e.what());
        answer = Answer::refused(QString());
    }
    reply(std::move(answer));
}

void LocalAccountsStore::candidates(StoreReply<QList<AccountModel>> reply) {
    using Answer = StoreAnswer<QList<AccountModel>>;
    Answer answer;
    try {
        answer = Answer::done(modelsOf(LocalAccountsData().getData()));
    } catch (const std::exception& e) {
        qWarning().noquote() << "account form: chart not loaded:" << QString::fromUtf8(e.what());
        answer = Answer::refused(QString());
    }
    reply(std::move(answer));
}

void LocalAccountsStore::add(const AccountDraft& account, StoreReply<> reply) {
    StoreAnswer<> answer;
    try {
        double opening = 0;
        const QString openingText = account.openingBalance.trimmed();
        if (!openingText.isEmpty()) {
            const std::optional<double> typed = typedNumber(openingText);
            if (!typed) throw std::invalid_argument(QStringLiteral("FormatException: Invalid double: %1").arg(openingText).toStdString());
            opening = *typed;
        }
        QVariantMap row = chartRow(account);
        row.insert(QStringLiteral("opening_balance"), opening);
        row.insert(QStringLiteral("current_balance"), opening);
        const qint64 id = LocalAccountsData().addData(row);
        if (id == -1) {
            reply(takenCode());
            return;
        }
        if (opening > 0 && !account.isParent && FeaturesHelper::journalAutoOpeningBalance()) {
            // The account stays saved when its entry fails; the user is told why.
            try {
                LocalAccountsData().postOpeningBalanceEntry(id);
            } catch (const std::exception& e) {
                const QString text = QStringLiteral("⚠️ فشل قيد الرصيد الافتتاحي للحساب: ") + QString::fromUtf8(e.what());
                qWarning().noquote() << text;
                ErrorLogService::logError(QStringLiteral("LocalAccountsAdd.openingEntry"), text);
                answer.message = text;
            }
        }
    } catch (const std::exception& e) {
        const QString why = QString::fromUtf8(e.what());
        qWarning().noquote() << "account add failed:" << why;
        answer = failed(why);
    }
    reply(std::move(answer));
}

void LocalAccountsStore::update(qint64 id, const AccountDraft& account, StoreReply<> reply) {
    StoreAnswer<> answer;
    try {
        QVariantMap row = chartRow(account);
        row.insert(QStringLiteral("id"), id);
        if (LocalAccountsData().editData(row) == -1) answer = takenCode();
    } catch (const AccountRefusal& refusal) {
        answer = failed(refusal.displayText());
    } catch (const std::exception& e) {
        answer = failed(QString::fromUtf8(e.what()));
    }
    reply(std::move(answer));
}

void LocalAccountsStore::remove(const QString& id, StoreReply<> reply) {
    StoreAnswer<> answer;
    try {
        LocalAccountsData().deleteData(id);
    } catch (const AccountRefusal& refusal) {
        answer = StoreAnswer<>::refused(refusal.displayText());
    } catch (const std::exception& e) {
        answer = StoreAnswer<>::refused(QString::fromUtf8(e.what()));
    }
    reply(std::move(answer));
}
