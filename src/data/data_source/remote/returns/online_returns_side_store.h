#pragma once

#include "data/data_source/remote/returns/online_returns_data.h"
#include "data/store/returns_store.h"

#include <QObject>

// One side's returns on the company's server: the search and the submit of
// the side's returns endpoint (the submit on the send-once road), the list
// request read row by row from the reply's bytes and the details request.
// The lists of reasons and refund methods are labels of the interface
// language; a refund method is stored as its Arabic word.
class OnlineReturnsSideStore : public ReturnsStore {
public:
    explicit OnlineReturnsSideStore(ReturnSide side) : m_side(side), m_data(side, &m_owner) {}

    ReturnSide side() const override { return m_side; }
    bool online() const override { return true; }
    void companyInfo(StoreReply<CompanyInfoModel> reply) override;

    QStringList reasons() const override;
    QStringList refundMethods() const override;
    // The server's lists are labels of the interface language already.
    QString reasonName(const QString& value) const override { return value; }
    QString refundMethodName(const QString& value) const override;
    bool recordsUser() const override { return true; }
    bool totalWithTax() const override { return false; }
    void searchInvoice(const QString& code, QObject* receiver, Reply done) override;
    void processReturn(const ReturnRequest& request, const ReturnAmounts& amounts, QObject* receiver,
                       Reply done) override;

    bool branches() const override { return true; }
    // Fields user_type, get_returns and, for a user kept to a branch, branch_id.
    void load(const std::optional<QString>& branchOnly, QObject* receiver, Loaded done) override;
    void details(const QString& returnId, QObject* receiver, Details done) override;
    bool matchesRefund(const QString& stored, const QString& chosen) const override { return stored == chosen; }
    // Sales: the method's label in the interface language; purchases as stored.
    QString refundText(const QVariant& stored) const override;
    // The server's details as they were loaded, the sales' refund method
    // named as the details dialog names it.
    SavedReturnRead savedReturn(const QVariantMap& details) const override;

    // The list request's fields.
    static Crud::FormFields listFields(const std::optional<QString>& branchOnly);
    // The stored Arabic word of a refund-method label of either language.
    static QString refundValue(const QString& label);

private:
    QString failureText(const QString& why) const;

    ReturnSide m_side;
    QObject m_owner;  // owns a Crud of its own when none is registered
    OnlineReturnsData m_data;
};
