#pragma once

#include "controller/branches/branches_mixin.h"
#include "controller/sales/paused_search.h"
#include "controller/sales/pos_barcode_index.h"
#include "data/data_source/remote/items_data/online_item_lists.h"
#include "data/model/items_model.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

class Controller;

// What an online item browser (the till's, the purchase entry's) holds of
// the server's item lists: the user's branch scope its requests name, and
// the last "All" reply's items, held as the server sent them (it sends them
// whole): their folded names and barcodes made once per reply, a typed
// search over them on a worker, a scan one hash look-up. The requests and
// the reading of their replies are OnlineItemLists'. Held by the controller
// as a member.
class OnlineHeldItems : public OnlineItemLists {
public:
    explicit OnlineHeldItems(Controller* host) : m_branches(host) {}

    BranchesMixin& branches() { return m_branches; }
    const BranchesMixin& branches() const { return m_branches; }

    // The requests' scope: "user_type" and, for a user who may not see every
    // branch, "branch_id".
    Crud::FormFields requestFields() const {
        return OnlineItemLists::requestFields(m_branches.canViewAllBranches(), m_branches.selectedBranchId());
    }

    void hold(QList<ItemsModel> items);
    const QList<ItemsModel>& held() const { return m_held; }
    void searchHeld(QObject* receiver, const PausedSearch::Gate& gate, const QString& text,
                    std::function<void(QList<ItemsModel> found)> done) const {
        PausedSearch::heldItems(receiver, m_held, m_keys, m_keyStarts, gate, text, std::move(done));
    }
    std::optional<ItemsModel> heldWithBarcode(const QString& code);

private:
    BranchesMixin m_branches;
    QList<ItemsModel> m_held;
    // PosItemCatalogue::buildKeys of m_held.
    QString m_keys;
    QList<qsizetype> m_keyStarts;
    PosBarcodeIndex m_barcodes;
};
