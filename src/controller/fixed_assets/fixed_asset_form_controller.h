#pragma once

#include "core/class/controller.h"
#include "core/class/text_editing_controller.h"
#include "core/functions/money.h"
#include "data/model/account_model.h"
#include "data/model/bank_model.h"
#include "data/model/fixed_asset_model.h"
#include "data/model/supplier_model.h"
#include "data/model/treasury_model.h"

#include <QList>
#include <QVariantMap>

#include <optional>

// What the asset forms of both systems hold: the twelve text fields, the
// choices, the lists the dropdowns offer and the rules that do not depend on
// where the asset is stored. A system's add and edit controllers load the
// lists and save (addAsset / editAsset through save()).
class FixedAssetFormController : public Controller {
    Q_OBJECT
public:
    explicit FixedAssetFormController(bool editing, QObject* parent = nullptr);

    TextEditingController assetNumber;
    TextEditingController nameAr;
    TextEditingController nameEn;
    TextEditingController acquisitionDate;
    TextEditingController purchaseCost{QStringLiteral("0")};
    TextEditingController salvageValue{QStringLiteral("0")};
    TextEditingController usefulLifeYears{QStringLiteral("5")};
    TextEditingController usefulLifeMonths{QStringLiteral("0")};
    TextEditingController depreciationRate{QStringLiteral("0")};
    TextEditingController location;
    TextEditingController serialNumber;
    TextEditingController notes;

    std::optional<QString> assetCategory;
    QString depreciationMethod = QStringLiteral("straight_line");
    std::optional<qint64> assetAccountId;
    std::optional<qint64> depreciationExpenseAccountId;
    std::optional<qint64> accumulatedDepreciationAccountId;
    std::optional<qint64> costCenterId;
    QString paymentMethod = QStringLiteral("cash");
    std::optional<QString> selectedTreasuryId;
    std::optional<QString> selectedBankId;
    std::optional<QString> selectedSupplierId;

    QList<AccountModel> assetAccounts;
    QList<AccountModel> expenseAccounts;
    QList<AccountModel> accumulatedAccounts;
    QList<TreasuryModel> treasuries;
    QList<BankModel> banks;
    QList<SupplierModel> suppliers;
    // The edit form's asset (the route argument "asset").
    std::optional<FixedAssetModel> asset;

    bool isEditing() const { return m_editing; }
    bool isSaving() const { return m_saving; }

    // value/label maps in the interface language at the moment of reading.
    QList<QVariantMap> categories() const;
    QList<QVariantMap> depreciationMethods() const;

    // Add forms preset the accounts of a category (the expense account is
    // always 5700); edit forms record it only.
    void onCategoryChanged(const QString& value);
    void onDepreciationMethodChanged(const QString& value);
    void onPaymentMethodChanged(const std::optional<QString>& value);
    void onTreasuryChanged(const std::optional<QString>& id);
    void onBankChanged(const std::optional<QString>& id);
    void onSupplierChanged(const std::optional<QString>& id);
    void setAssetAccountId(std::optional<qint64> id);
    void setDepreciationExpenseAccountId(std::optional<qint64> id);
    void setAccumulatedDepreciationAccountId(std::optional<qint64> id);
    void setCostCenterId(std::optional<qint64> id);
    void setAcquisitionDate(const QDate& date);

    // The save button: addAsset or editAsset; a press while a save runs does nothing.
    void save();

    // The balance under the cash-box or bank dropdown: the chosen record's
    // current_balance read as a number, 0 when missing or unreadable.
    double selectedBalance() const;
    // The line under it for paying the purchase cost (Money::balanceHint).
    Money::BalanceHint balanceHint() const;


    // Fills the fields from an asset (edit forms).
    void fillFrom(const FixedAssetModel& a);
    // Fills the three account lists from the chart. The server's chart names
    // its accumulated-depreciation accounts without a code rule.
    void splitAccounts(const QList<AccountModel>& chart, bool accumulatedNeedsCode = true);

protected:
    virtual void runSave() = 0;
    // An add's first checks: a category and its three accounts chosen; a
    // refusal is a warning under title.
    bool hasCategoryAndAccounts(const QString& title) const;
    // A field's text read strictly as a number / whole number; throws
    // FieldNumberError naming the field.
    double strictNumber(const TextEditingController& field, const QString& ar, const QString& en) const;
    // strictNumber of an amount, kept in halalas.
    double strictAmount(const TextEditingController& field, const QString& ar, const QString& en) const;
    qint64 strictWhole(const TextEditingController& field, const QString& ar, const QString& en) const;

    bool m_editing;
    bool m_saving = false;

private:
    // Stores a choice of the form and redraws.
    template <class T>
    void choose(T& field, const T& value) {
        field = value;
        emit changed();
    }
};

// A form field whose text is not the number the save needs.
class FieldNumberError : public std::runtime_error {
public:
    explicit FieldNumberError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};
