#pragma once

#include "controller/depreciation/depreciation_calculate_controller.h"
#include "core/class/crud.h"
#include "controller/branches/branches_mixin.h"
#include "core/class/crud_outcome.h"
#include "data/model/fixed_asset_model.h"

#include <QHash>
#include <QJsonObject>
#include <QStringList>

// "/online-depreciation-calculate": the server calculates and posts; after
// a post it accepted, the summary of each record's entry goes to the
// automatic-entry endpoint, one after another, with the asset's own
// accounts read from the branch's asset list. A record whose asset is not
// in that list, or whose summary failed, is named in a warning after the
// success message.
class OnlineDepreciationCalculateControllerImp : public DepreciationCalculateController {
    Q_OBJECT
public:
    // A calculation the server refuses is "nothing to depreciate", never a
    // failure: anything but "success" is the empty state with its warning.
    static constexpr CrudOutcome::ListReading kReplyReading = CrudOutcome::ListReading::emptyUnlessSuccess;

    explicit OnlineDepreciationCalculateControllerImp(QObject* parent = nullptr);

    BranchesMixin& branches() { return m_branches; }
    // The selected branch id, empty when none.
    QString branchId() const;

    void onInit() override;
    void onBranchChanged(const std::optional<QString>& branchId) { m_branches.onBranchChanged(branchId); }
    void calculateDepreciation() override;
    void postDepreciationEntries() override;
    bool isOnline() const override { return true; }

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

protected:
    void printRows(const QList<DepreciationEntryModel>& rows, const QString& period, double total, PrintDone done) override;

private:
    void sendSummaries(QList<DepreciationEntryModel> records, QString branchId, QString month);
    void sendSummary(int index);
    void summariesDone();

    BranchesMixin m_branches{this};
    // The summaries' run.
    QList<DepreciationEntryModel> m_summaryRecords;
    QHash<qint64, FixedAssetModel> m_branchAssets;
    QString m_summaryBranch;
    QString m_summaryMonth;
    QStringList m_summaryProblems;
};

using OnlineDepreciationCalculateController = OnlineDepreciationCalculateControllerImp;
