#pragma once

#include "controller/parties/party_form_controller.h"

// The local customer and supplier forms: an add writes the row and, when the
// automatic journal allows it, the opening balance's entry; an edit writes
// the changed row. Both end on the list, reloaded.
class LocalPartyFormController : public PartyFormController {
    Q_OBJECT
public:
    LocalPartyFormController(PartyKind kind, bool edit, QObject* parent = nullptr)
        : PartyFormController(kind, edit, false, parent) {}

    void submit() override { isEdit() ? saveEdit() : saveAdd(); }
    void saveAdd();
    void saveEdit();

    // The row an add writes: texts as typed (the tax number trimmed), amounts as numbers.
    QVariantMap addValues() const;
    QVariantMap editValues() const;

private:
    void postOpeningEntry(qint64 id, double amount);
    static void reloadList(PartyKind kind);
};
