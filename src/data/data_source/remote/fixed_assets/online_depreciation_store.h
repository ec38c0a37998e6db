#pragma once

#include "core/class/crud.h"
#include "core/class/crud_outcome.h"
#include "data/model/fixed_asset_model.h"
#include "data/store/depreciation_store.h"

#include <QByteArrayView>
#include <QHash>
#include <QPointer>
#include <QStringList>

// The company server calculates and posts; after a post it accepted, the
// summary of each record's entry goes to the automatic-entry endpoint, one
// after another, with the asset's own accounts read from the branch's asset
// list. A record whose asset is not in that list, or whose summary failed,
// is named in the answer.
class OnlineDepreciationStore : public DepreciationStore {
public:
    // A calculation the server refuses is "nothing to depreciate", never a
    // failure: anything but "success" is the empty state with its warning.
    static constexpr CrudOutcome::ListReading kReplyReading = CrudOutcome::ListReading::emptyUnlessSuccess;

    bool online() const override { return true; }
    bool branches() const override { return true; }
    bool listsAssets() const override { return false; }
    bool countsPosting() const override { return false; }

    void assets(StoreReply<> reply) override { reply(StoreAnswer<>::done()); }
    void calculate(const QString& month, const QString& branch, StoreReply<DepreciationRun> reply) override;
    void post(const DepreciationRun& run, const QString& month, const QString& branch, std::function<void(int done)> progress,
              StoreReply<DepreciationRun> reply) override;

    // The requests, in the order the server reads them.
    static Crud::FormFields calculateFields(const QString& branchId, const QString& month);
    static Crud::FormFields postFields(const QList<DepreciationEntryModel>& records, const QString& month,
                                       const QString& branchId, const QString& userId);
    // The "entries" field: asset_id, depreciation_amount, accumulated and
    // net_book_value of each record as texts (5 as "5.0").
    static QString entriesJson(const QList<DepreciationEntryModel>& records);
    // A calculate reply read straight from its bytes (no document, no map
    // per record): its status and, under "data", the records and the
    // server's total. A record that cannot be read, or a success without
    // "data", throws JsonRead::RecordReadError.
    struct CalculateReply {
        bool readable = false;  // a JSON object
        QString error;          // why not
        QString status;
        QList<DepreciationEntryModel> entries;
        double total = 0;
    };
    static CalculateReply readCalculateReply(QByteArrayView body);
    // The signed-in user ("id"), "1" when none.
    static QString signedInUser();

private:
    void sendSummaries(QObject* receiver, QList<DepreciationEntryModel> records, QString branchId, QString month,
                       StoreReply<DepreciationRun> reply);
    void sendSummary(int index);

    // The summaries' run.
    QList<DepreciationEntryModel> m_summaryRecords;
    QHash<qint64, FixedAssetModel> m_branchAssets;
    QString m_summaryBranch;
    QString m_summaryMonth;
    QStringList m_summaryProblems;
    QPointer<QObject> m_receiver;
    StoreReply<DepreciationRun> m_reply;
};
