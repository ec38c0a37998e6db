#pragma once

#include "data/services/cost_center_service.h"

#include <QPointer>
#include <QWidget>

class CustomTextForm;
class DateField;
class DropdownField;
class FixedAssetFormController;
class QLabel;
class QPushButton;

// The fixed-asset form of both systems, in its system's frame: basic,
// financial, depreciation, accounting, additional and payment cards, the
// automatic-journal switch on add pages, and the save button. Every control
// writes straight to the controller; the form follows its changed().
class FixedAssetFormPage : public QWidget {
    Q_OBJECT
public:
    struct Options {
        bool online = false;
        // Online pages: the server's centers; empty: the local active centers.
        CostCenterService::Loader costCenterLoader{};
        // Online pages, administrators: the branch picker.
        QWidget* branchPicker = nullptr;
    };

    explicit FixedAssetFormPage(FixedAssetFormController* controller, Options options, QWidget* parent = nullptr);

    DropdownField* categoryField() const { return m_category; }
    DropdownField* methodField() const { return m_method; }
    DropdownField* assetAccountField() const { return m_assetAccount; }
    DropdownField* expenseAccountField() const { return m_expenseAccount; }
    DropdownField* accumulatedAccountField() const { return m_accumulatedAccount; }
    DropdownField* paymentField() const { return m_payment; }
    DropdownField* supplierField() const { return m_supplier; }
    DropdownField* treasuryField() const { return m_treasury; }
    DropdownField* bankField() const { return m_bank; }
    CustomTextForm* rateField() const { return m_rate; }
    CustomTextForm* costField() const { return m_cost; }
    CustomTextForm* nameArField() const { return m_nameAr; }
    QLabel* balanceRow() const { return m_balance; }
    QPushButton* saveButton() const { return m_save; }

private:
    void follow();

    QPointer<FixedAssetFormController> m_c;
    CustomTextForm* m_nameAr = nullptr;
    CustomTextForm* m_cost = nullptr;
    CustomTextForm* m_rate = nullptr;
    DateField* m_date = nullptr;
    DropdownField* m_category = nullptr;
    DropdownField* m_method = nullptr;
    DropdownField* m_assetAccount = nullptr;
    DropdownField* m_expenseAccount = nullptr;
    DropdownField* m_accumulatedAccount = nullptr;
    DropdownField* m_payment = nullptr;
    DropdownField* m_supplier = nullptr;
    DropdownField* m_treasury = nullptr;
    DropdownField* m_bank = nullptr;
    QLabel* m_balance = nullptr;
    QPushButton* m_save = nullptr;
};
