#pragma once

#include "controller/fixed_assets/fixed_assets_view_controller.h"
#include "core/class/text_editing_controller.h"
#include "widget/items/item_panel_dialog.h"

#include <functional>

class DateField;
class DropdownField;
class CustomTextForm;

// The disposal dialog of both registers: date, amount, type and, for a sale,
// where the money goes; the automatic-journal switch. Confirming closes it
// first and then hands the choice over; cancelling changes nothing.
class FixedAssetDisposalDialog : public ItemPanelDialog {
    Q_OBJECT
public:
    struct Options {
        bool online = false;       // the online register's English wording
        DisposalChoice start{};    // date, method and box/bank to start from
    };

    FixedAssetDisposalDialog(const FixedAssetModel& asset, const QList<TreasuryModel>& treasuries,
                             const QList<BankModel>& banks, Options options,
                             std::function<void(const DisposalChoice&)> onConfirm, QWidget* parent = nullptr);

    // Opens one over the window that `from` belongs to.
    static FixedAssetDisposalDialog* openFor(QWidget* from, const FixedAssetModel& asset,
                                             const QList<TreasuryModel>& treasuries, const QList<BankModel>& banks,
                                             Options options, std::function<void(const DisposalChoice&)> onConfirm);

    DisposalChoice choice() const { return m_choice; }
    DateField* dateField() const { return m_date; }
    CustomTextForm* amountField() const { return m_amountField; }
    DropdownField* typeField() const { return m_type; }
    DropdownField* methodField() const { return m_method; }
    DropdownField* treasuryField() const { return m_treasury; }
    DropdownField* bankField() const { return m_bank; }
    QPushButton* confirmButton() const { return m_confirm; }
    QPushButton* cancelButton() const { return m_cancel; }

private:
    void follow();

    DisposalChoice m_choice;
    QList<TreasuryModel> m_treasuries;
    QList<BankModel> m_banks;
    TextEditingController m_amount{QStringLiteral("0")};
    DateField* m_date = nullptr;
    CustomTextForm* m_amountField = nullptr;
    DropdownField* m_type = nullptr;
    DropdownField* m_method = nullptr;
    DropdownField* m_treasury = nullptr;
    DropdownField* m_bank = nullptr;
    QPushButton* m_confirm = nullptr;
    QPushButton* m_cancel = nullptr;
};
