/*
 * Fills the manual journal entry form from the local database and saves it as an unposted entry.
 * onInit() fetches the number, the accounts and the cost centers one after the other, each
 * signalling its own change. addEntry() turns the form's lines into rows, stores them with the
 * header, then leaves for the register and refreshes it.
 */
#include "controller/local_controller/journal/local_journal_entries_add_controller.h"

#include "controller/local_controller/journal/local_journal_entries_view_controller.h"
#include "core/class/custom_default_dialogs.h"
#include "core/class/navigator.h"
#include "core/functions/console_print.h"
#include "core/localization/my_translation.h"
#include "data/services/cost_center_service.h"
#include "core/services/service_registry.h"
#include "data/data_source/local/accounts/account_refusal.h"

#include <exception>

void LocalJournalEntriesAddControllerImp::onInit() {
    generateEntryNumber();
    loadFinalAccounts();
    loadCostCenters();
}

void LocalJournalEntriesAddControllerImp::generateEntryNumber() {
    try {
        // On failure the number keeps its former value; if there was none, addEntry() sends an
        // empty string.
        entryNumber = m_data.generateEntryNumber();
    } catch (const std::exception& e) {
        Console::print(QStringLiteral("❌ خطأ في توليد رقم القيد: ") + QString::fromUtf8(e.what()));
    }
    Q_EMIT changed();
}

void LocalJournalEntriesAddControllerImp::loadFinalAccounts() {
    try {
        // Collected aside and assigned at the end, so an error halfway keeps the accounts already
        // offered instead of a shortened list.
        QList<AccountModel> loaded;
        for (const QVariant& row : m_data.getFinalAccounts()) loaded.append(AccountModel::fromJson(row.toMap()));
        accounts = loaded;
    } catch (const std::exception& e) {
        Console::print(QStringLiteral("❌ خطأ في جلب الحسابات: ") + QString::fromUtf8(e.what()));
    }
    Q_EMIT changed();
}

void LocalJournalEntriesAddControllerImp::loadCostCenters() {
    costCenters = CostCenterService::getLocalActiveCostCenters();
    Q_EMIT changed();
}

void LocalJournalEntriesAddControllerImp::addEntry() {
    // A second press during a save stops at isSaving(), before the checks run. The loop below
    // dereferences accountId without testing it, so it depends on checkBeforeSave() refusing a
    // line that has no account.
    if (isSaving() || !checkBeforeSave()) return;
    setSaving(true);
    QVariantList rows;
    // A missing description or cost center travels as an invalid QVariant, which keeps "none"
    // apart from an empty text; a missing line number becomes 0.
    for (const JournalEntryLineModel& l : lines)
        rows.append(QVariantMap{{QStringLiteral("account_id"), *l.accountId},
                                {QStringLiteral("debit"), l.debit},
                                {QStringLiteral("credit"), l.credit},
                                {QStringLiteral("description"), l.description ? QVariant(*l.description) : QVariant()},
                                {QStringLiteral("line_number"), l.lineNumber.value_or(0)},
                                {QStringLiteral("cost_center_id"),
                                 l.costCenterId ? QVariant(*l.costCenterId) : QVariant()}});
    try {
        // The totals are the form's own and are not summed again from the rows here, so they must
        // be up to date with the lines by this point.
        m_data.addJournalEntry({{QStringLiteral("entry_number"), entryNumber.value_or(QString())},
                                {QStringLiteral("entry_date"), entryDate.text()},
                                {QStringLiteral("description"), description.text()},
                                {QStringLiteral("reference_type"), QStringLiteral("manual")},
                                {QStringLiteral("total_debit"), totalDebit},
                                {QStringLiteral("total_credit"), totalCredit},
                                {QStringLiteral("is_posted"), 0}},
                               rows);
    } catch (const std::exception& e) {
        // Released before the message, and without navigating, so the typed entry stays on the
        // form and can be saved again.
        setSaving(false);
        CustomDefaultDialogs::error(translateDatabase("خطأ", "Error"), QString::fromUtf8(e.what()));
        return;
    }
    setSaving(false);
    // The register becomes the only screen; this controller goes with the
    // form's route, so nothing of it is touched after the navigation.
    if (Navigator* nav = Navigator::get()) nav->offAllNamed(QStringLiteral("/localJournalEntriesView"));
    // Looked up through the registry after the navigation, with no member used. The reload makes a
    // register that was already loaded read the new entry.
    if (auto* view = Services::find<LocalJournalEntriesViewControllerImp>()) view->getData();
    CustomDefaultDialogs::success(translateDatabase("نجاح", "Success"),
                                  translateDatabase("تم إضافة القيد بنجاح", "Entry added successfully"));
}
