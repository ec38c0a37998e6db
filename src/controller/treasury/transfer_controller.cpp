#include "controller/treasury/transfer_controller.h"

#include "core/functions/latin_digits.h"
#include "core/functions/app_clock.h"

#include "core/constant/settings_keys.h"
#include "core/class/custom_default_dialogs.h"
#include "core/functions/money.h"
#include "core/localization/my_translation.h"
#include "core/services/features_helper.h"
#include "core/services/my_services.h"
#include "data/data_source/local/treasury/cash_transfer.h"
#include "data/data_source/local/treasury/local_cash_data.h"
#include "core/functions/json_read.h"
#include "data/domain/posting/local_journal_entry_helper.h"

#include <QDebug>

#include <exception>

TransferControllerImp::TransferControllerImp(QObject* parent)
    : Controller(parent), transferDate(AppClock::now()) {}

void TransferControllerImp::_loadData() {
    Q_EMIT changed();
    try {
        QList<TreasuryModel> boxes;
        for (const QVariant& row : LocalCashData(CashKind::Treasury).activeRows()) boxes.append(TreasuryModel::fromJson(row.toMap()));
        treasuries = boxes;
        QList<BankModel> accounts;
        for (const QVariant& row : LocalCashData(CashKind::Bank).activeRows()) accounts.append(BankModel::fromJson(row.toMap()));
        banks = accounts;
    } catch (const std::exception& e) {
        qWarning().noquote() << QStringLiteral("⚠️ خطأ في تحميل البيانات: ") + QString::fromUtf8(e.what());
    }
    if (!treasuries.isEmpty()) fromTreasuryId = treasuries.first().id;
    if (treasuries.size() >= 2) {
        toTreasuryId = treasuries.at(1).id;
    } else if (!banks.isEmpty()) {
        toType = TransferSource::bank;
        toBankId = banks.first().id;
    }
    Q_EMIT changed();
}

bool TransferControllerImp::isSameAccount() const {
    if (fromType != toType) return false;
    const std::optional<QString>& from = fromType == TransferSource::treasury ? fromTreasuryId : fromBankId;
    const std::optional<QString>& to = toType == TransferSource::treasury ? toTreasuryId : toBankId;
    return from.has_value() && from == to;
}

Money::BalanceHint TransferControllerImp::balanceHint() const {
    return Money::balanceHint(fromType == TransferSource::bank ? Money::Source::Bank : Money::Source::CashBox,
                              availableBalance(), Money::round(typedNumberOr0(amountController.text())));
}

double TransferControllerImp::availableBalance() const {
    std::optional<QString> balance;
    if (fromType == TransferSource::treasury) {
        if (!fromTreasuryId) return 0;
        for (const TreasuryModel& t : treasuries)
            if (t.id == fromTreasuryId) balance = t.currentBalance;
    } else {
        if (!fromBankId) return 0;
        for (const BankModel& b : banks)
            if (b.id == fromBankId) balance = b.currentBalance;
    }
    return JsonRead::safeDouble(balance.value_or(QString()));
}

void TransferControllerImp::onFromTypeChanged(TransferSource type) {
    fromType = type;
    if (type == TransferSource::treasury && !fromTreasuryId && !treasuries.isEmpty()) fromTreasuryId = treasuries.first().id;
    if (type == TransferSource::bank && !fromBankId && !banks.isEmpty()) fromBankId = banks.first().id;
    _validateNotSame();
    Q_EMIT changed();
}

void TransferControllerImp::onToTypeChanged(TransferSource type) {
    toType = type;
    if (type == TransferSource::treasury && !toTreasuryId && !treasuries.isEmpty()) toTreasuryId = treasuries.first().id;
    if (type == TransferSource::bank && !toBankId && !banks.isEmpty()) toBankId = banks.first().id;
    _validateNotSame();
    Q_EMIT changed();
}

void TransferControllerImp::chooseFrom(TransferSource type, const QString& id) {
    fromType = type;
    (type == TransferSource::treasury ? fromTreasuryId : fromBankId) = id;
    Q_EMIT changed();
}

void TransferControllerImp::chooseTo(TransferSource type, const QString& id) {
    toType = type;
    (type == TransferSource::treasury ? toTreasuryId : toBankId) = id;
    Q_EMIT changed();
}

void TransferControllerImp::setTransferDate(const QDateTime& when) {
    if (!when.isValid()) return;
    transferDate = when;
    Q_EMIT changed();
}

void TransferControllerImp::_validateNotSame() {
    if (!isSameAccount()) return;
    if (toType == TransferSource::treasury) {
        toTreasuryId.reset();
        for (const TreasuryModel& t : treasuries)
            if (t.id != fromTreasuryId) {
                toTreasuryId = t.id;
                break;
            }
    } else {
        toBankId.reset();
        for (const BankModel& b : banks)
            if (b.id != fromBankId) {
                toBankId = b.id;
                break;
            }
    }
}

QString TransferControllerImp::nameOf(TransferSource type, const std::optional<QString>& treasuryId,
                                           const std::optional<QString>& bankId) const {
    // The stored Arabic name whatever the interface language: the rows read
    // the same for every user of the file.
    if (type == TransferSource::treasury) {
        for (const TreasuryModel& t : treasuries)
            if (treasuryId && t.id == treasuryId && t.nameAr && !t.nameAr->isEmpty()) return *t.nameAr;
        return translateDatabase(QStringLiteral("خزينة"), QStringLiteral("Treasury"));
    }
    for (const BankModel& b : banks)
        if (bankId && b.id == bankId && b.bankNameAr && !b.bankNameAr->isEmpty()) return *b.bankNameAr;
    return translateDatabase(QStringLiteral("بنك"), QStringLiteral("Bank"));
}

QString TransferControllerImp::_buildDefaultDescription() const {
    const QString from = nameOf(fromType, fromTreasuryId, fromBankId);
    const QString to = nameOf(toType, toTreasuryId, toBankId);
    return translateDatabase(QStringLiteral("تحويل من ") + from + QStringLiteral(" إلى ") + to,
                             QStringLiteral("Transfer from ") + from + QStringLiteral(" to ") + to);
}

QString TransferControllerImp::amountError(const QString& text) {
    if (text.isEmpty()) return translateDatabase(QStringLiteral("أدخل المبلغ"), QStringLiteral("Enter amount"));
    const std::optional<double> v = typedNumber(text);
    if (!v || !(*v > 0))
        return translateDatabase(QStringLiteral("يجب أن يكون أكبر من صفر"), QStringLiteral("Must be greater than zero"));
    return {};
}

std::optional<double> TransferControllerImp::checkedAmount() const {
    // The transfer moves whole halalas, as both accounts keep them.
    const double amount = Money::round(typedNumberOr0(amountController.text()));
    const auto fail = [](const QString& ar, const QString& en) -> std::optional<double> {
        CustomDefaultDialogs::error(txt("8"), translateDatabase(ar, en));
        return std::nullopt;
    };
    if (!(amount > 0))
        return fail(QStringLiteral("المبلغ يجب أن يكون أكبر من صفر"), QStringLiteral("Amount must be greater than zero"));
    if (isSameAccount())
        return fail(QStringLiteral("لا يمكن التحويل لنفس الحساب"), QStringLiteral("Cannot transfer to the same account"));
    if (!prefs().getBool(SettingsKeys::allowNegativeBalance, false) && amount > availableBalance()) {
        const QString available = Money::text(availableBalance());
        CustomDefaultDialogs::error(txt("105"),
                                    translateDatabase(QStringLiteral("الرصيد غير كافٍ، المتوفر: ") + available,
                                                      QStringLiteral("Insufficient balance, available: ") + available));
        return std::nullopt;
    }
    const bool fromBox = fromType == TransferSource::treasury;
    const bool toBox = toType == TransferSource::treasury;
    if (fromBox && !fromTreasuryId) return fail(QStringLiteral("اختر خزينة المصدر"), QStringLiteral("Select source treasury"));
    if (!fromBox && !fromBankId) return fail(QStringLiteral("اختر بنك المصدر"), QStringLiteral("Select source bank"));
    if (toBox && !toTreasuryId) return fail(QStringLiteral("اختر خزينة الوجهة"), QStringLiteral("Select destination treasury"));
    if (!toBox && !toBankId) return fail(QStringLiteral("اختر بنك الوجهة"), QStringLiteral("Select destination bank"));
    return amount;
}

void TransferControllerImp::doTransfer() {
    if (isLoading) return;
    const std::optional<double> checked = checkedAmount();
    if (!checked) return;
    const double amount = *checked;
    const bool fromBox = fromType == TransferSource::treasury;
    const bool toBox = toType == TransferSource::treasury;

    isLoading = true;
    Q_EMIT changed();
    CashTransferRequest r;
    r.from = {fromBox ? CashKind::Treasury : CashKind::Bank, (fromBox ? *fromTreasuryId : *fromBankId).toLongLong()};
    r.to = {toBox ? CashKind::Treasury : CashKind::Bank, (toBox ? *toTreasuryId : *toBankId).toLongLong()};
    r.amount = amount;
    r.description = descriptionController.text().isEmpty() ? _buildDefaultDescription() : descriptionController.text();
    r.withEntry = FeaturesHelper::journalAutoTransfer();
    r.entryDate = transferDate.date().toString(QStringLiteral("yyyy-MM-dd"));
    r.createdBy = LocalJournalEntryHelper::_getUserId();
    try {
        CashTransfer::run(r);
    } catch (const CashTransfer::Failure& e) {
        isLoading = false;
        Q_EMIT changed();
        qWarning().noquote() << QStringLiteral("❌ خطأ في التحويل: ") + e.message();
        CustomDefaultDialogs::error(txt("105"), translateDatabase(QStringLiteral("فشل التحويل: "), QStringLiteral("Transfer failed: ")) + e.message());
        return;
    }
    isLoading = false;
    _loadData();
    CustomDefaultDialogs::success(txt("24"), translateDatabase(QStringLiteral("تم التحويل بنجاح"), QStringLiteral("Transfer completed successfully")));
    amountController.setText(QString());
    descriptionController.setText(QString());
    Q_EMIT changed();
}
