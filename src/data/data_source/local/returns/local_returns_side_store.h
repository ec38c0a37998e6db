#pragma once

#include "data/data_source/local/returns/local_returns_store.h"
#include "data/store/returns_store.h"

// One side's returns in the local file: the return, its stock and its
// journal entry in one commit; the register read as it is shown (its
// filters and figures in SQL); the stored choices' fixed Arabic values.
class LocalReturnsSideStore : public ReturnsStore {
public:
    explicit LocalReturnsSideStore(ReturnSide side) : m_side(side), m_store(side) {}

    ReturnSide side() const override { return m_side; }
    bool online() const override { return false; }
    void companyInfo(StoreReply<CompanyInfoModel> reply) override { reply(StoreAnswer<CompanyInfoModel>::empty()); }

    // Sales: the fixed Arabic lists in both interface languages (the shift
    // closure matches the stored labels); purchases the same reasons and
    // the purchases' refund methods.
    QStringList reasons() const override;
    QStringList refundMethods() const override;
    QString reasonName(const QString& value) const override;
    QString refundMethodName(const QString& value) const override;
    bool recordsUser() const override { return m_side == ReturnSide::Sales; }
    bool totalWithTax() const override { return true; }
    void searchInvoice(const QString& code, QObject* receiver, Reply done) override;
    void processReturn(const ReturnRequest& request, const ReturnAmounts& amounts, QObject* receiver,
                       Reply done) override;

    bool branches() const override { return false; }
    void load(const std::optional<QString>& branchOnly, QObject* receiver, Loaded done) override;
    void details(const QString& returnId, QObject* receiver, Details done) override;
    std::optional<ReturnsRegisterLoad> filtered(const ReturnRegisterFilters& f) override;
    bool matchesRefund(const QString& stored, const QString& chosen) const override {
        return refundMatches(stored, chosen);
    }
    // The same method as ReturnSettlement reads them, or the same text
    // where it knows neither.
    static bool refundMatches(const QString& stored, const QString& chosen);
    QString refundText(const QVariant& stored) const override;
    // The local file's record of the details' return.
    SavedReturnRead savedReturn(const QVariantMap& details) const override;

private:
    ReturnSide m_side;
    LocalReturnsStore m_store;
};
