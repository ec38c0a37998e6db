#pragma once

#include "data/data_source/remote/online_endpoints.h"
#include "data/model/account_model.h"
#include "data/store/accounts_store.h"

#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <optional>

// The company server's chart of accounts and ledger. Every operation is one
// form post through Crud; the raw ones hand the answer back unchanged (the
// caller reads "status" and "data"), the account writes read it by one rule:
// only "status" "success" is a success.
class OnlineAccountsData : public OnlineEndpoints {
public:
    // What an add, update or delete came to: ok only for "status" "success";
    // otherwise the reply's "message", or the given fallback text when it has
    // none (a transport failure too). `status` is the transport's state.
    struct Outcome {
        bool ok = false;
        QString message;
        StatusRequest status = StatusRequest::none;
        QJsonObject reply;
    };
    using OutcomeCallback = std::function<void(const Outcome&)>;

    // The values of an add or update, as the forms hold them (the opening
    // balance and the branch go separately).
    using AccountFields = AccountDraft;

    // Without a client of its own it uses the registered one at each request.
    // A line of a manual entry as the server takes it: every value text.
    struct JournalLineFields {
        QString accountId;
        double debit = 0;
        double credit = 0;
        QString description;
        qint64 lineNumber = 0;
        QString costCenterId;  // empty for none
    };
    // A manual entry, saved unposted.
    struct JournalEntryFields {
        QString branchId;
        QString entryNumber;
        QString entryDate;
        QString description;
        double totalDebit = 0;
        double totalCredit = 0;
        QString createdBy;  // the signed-in user's id
        QList<JournalLineFields> lines;
    };

    using OnlineEndpoints::OnlineEndpoints;

    // --- raw requests: the answer unchanged ------------------------------
    void getData(const QVariantMap& fields, QObject* receiver, Crud::Callback done) const;           // /accounts/view.php
    void getFinalAccounts(const QVariantMap& fields, QObject* receiver, Crud::Callback done) const;  // /accounts/view_final.php
    void getTrialBalance(const QVariantMap& fields, QObject* receiver, Crud::Callback done) const;   // /reports/trial_balance.php
    void getJournalEntries(const QVariantMap& fields, QObject* receiver, Crud::Callback done) const; // /journal_entries/view.php
    void addData(const Crud::FormFields& fields, QObject* receiver, Crud::Callback done) const;       // /accounts/add.php
    void deleteData(const QVariantMap& fields, QObject* receiver, Crud::Callback done) const;        // /accounts/delete.php

    // The server's next manual entry number; "JE-000001" on any failure.
    void generateEntryNumber(const QString& branchId, QObject* receiver,
                             std::function<void(const QString&)> done) const;
    // The expense accounts as maps; empty on any failure.
    void getExpenseAccounts(const QString& branchId, QObject* receiver,
                            std::function<void(const QVariantList&)> done) const;

    // --- account writes, read by the one rule -----------------------------
    // A new account. openingBalanceText goes as typed ("0" when empty) in
    // opening_balance and current_balance; journalAuto is whether the
    // automatic opening-balance entry is on (master and opening switch).
    // Fallback message "فشل إضافة الحساب" / "Failed to add account".
    void addAccount(const AccountFields& account, const QString& openingBalanceText, const QString& branchId,
                    const QString& userId, bool journalAuto, QObject* receiver, OutcomeCallback done) const;
    // An update, sent to the add endpoint with the account's id and no
    // balance, branch, user or journal field. Fallback "فشل تعديل الحساب" /
    // "Failed to update account".
    void updateAccount(qint64 id, const AccountFields& account, QObject* receiver, OutcomeCallback done) const;
    // A delete by id. Fallback "فشل حذف الحساب" / "Failed to delete account".
    void deleteAccount(const QString& id, QObject* receiver, OutcomeCallback done) const;

    // The bodies above, in the order the server reads them.
    static Crud::FormFields addFields(const AccountFields& account, const QString& openingBalanceText,
                                      const QString& branchId, const QString& userId, bool journalAuto);
    static Crud::FormFields updateFields(qint64 id, const AccountFields& account);
    // A reply read by the one rule.
    static Outcome readOutcome(const CrudResult& result, const QString& fallback);
    // The form's values of a loaded record.
    static AccountFields fieldsOf(const AccountModel& account);

    // The fallbacks in the interface language.
    static QString addFailedText();
    static QString updateFailedText();
    static QString deleteFailedText();

    // --- manual journal entries (/journal_entries/...) ----------------------
    // post.php and reverse.php. An entry is added through its send-once kind
    // (SentOnceKinds::manualJournalEntry) with journalEntryFields below.
    void postJournalEntry(qint64 entryId, QObject* receiver, Crud::Callback done) const;  // post.php: entry_id
    void reverseJournalEntry(qint64 entryId, const QString& userId, QObject* receiver,
                             Crud::Callback done) const;  // reverse.php: entry_id, user_id
    // /reports/account_statement.php; the reply comes back unchanged.
    void getAccountStatement(const QVariantMap& fields, QObject* receiver, Crud::Callback done) const;
    // add.php's fields: the entry's fields in the server's order, "lines" a
    // JSON array of six string members per line (amounts like "250.0"), both
    // written by hand, as Qt's JSON objects sort their members.
    static Crud::FormFields journalEntryFields(const JournalEntryFields& entry);
    static QString journalLinesJson(const QList<JournalLineFields>& lines);
};
