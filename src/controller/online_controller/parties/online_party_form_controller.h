#pragma once

#include "controller/branches/branches_mixin.h"
#include "controller/parties/party_form_controller.h"
#include "data/data_source/remote/parties/online_party_data.h"

// The online customer and supplier forms: the server stores the party and
// posts its opening entry; the form sends the fields in the server's order,
// the installation's branch on add and the chosen branch on edit.
class OnlinePartyFormController : public PartyFormController {
    Q_OBJECT
public:
    OnlinePartyFormController(PartyKind kind, bool edit, QObject* parent = nullptr);

    void onInit() override;
    // Opened again while an earlier visit lies in the stack: an add form guards again.
    void onRevisit() override {
        if (!isEdit()) checkBranchAvailability();
    }
    void submit() override { isEdit() ? saveEdit() : saveAdd(); }
    void saveAdd();
    void saveEdit();

    // The dialog of an installation without a default branch.
    void checkBranchAvailability();
    // The installation's branch, "1" while none is selected.
    static QString getCurrentBranchId();

    OnlinePartyData::Fields addFields() const;
    OnlinePartyData::Fields editFields() const;
    BranchesMixin* branchesMixin() override { return isEdit() ? &m_branches : nullptr; }

private:
    QString amountField(const TextEditingController& f) const;
    static void reloadList(PartyKind kind);

    BranchesMixin m_branches;
    OnlinePartyData m_data;
};
