/*
 * Sets up the shared journal entry form for online use. The constructor finds the form controller,
 * wires line removal and a branch picker to it through the options, and hands both to the page.
 */
#include "screen/online_screen/journal/online_journal_entries_add.h"

#include "controller/journal/journal_entry_form.h"
#include "core/services/service_registry.h"
#include "widget/branches/branch_selector_widget.h"
#include "widget/journal_entries/journal_entry_form_page.h"

#include <QPointer>
#include <QVBoxLayout>

OnlineJournalEntriesAdd::OnlineJournalEntriesAdd(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("OnlineJournalEntriesAdd"));
    auto* c = Services::find<JournalEntryForm>();
    JournalEntryFormPage::Options options{.online = true};
    // Without a controller the options keep just the online flag: no removal callback and no
    // branch picker.
    if (c) {
        // The removal and branch change callbacks test this pointer, so they do nothing once the
        // form object has been destroyed.
        QPointer<JournalEntryForm> form(c);
        options.removeLine = [form](int index) {
            if (form) form->removeLine(index);
        };
        BranchesMixin* branches = &c->branches();
        auto* picker = new BranchSelectorWidget(
            branches, {.selectedBranchId = [branches] { return branches->selectedBranchId(); },
                       .onChanged = [form](const std::optional<QString>& id) {
                           if (form) form->onBranchChanged(id);
                       },
                       .label = QStringLiteral("95")});
        picker->setObjectName(QStringLiteral("journalBranchSelector"));
        options.branchPicker = picker;
    }
    // The options are moved into the page, so each of them has to be set before this line.
    m_page = new JournalEntryFormPage(c, std::move(options));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(m_page);
}
