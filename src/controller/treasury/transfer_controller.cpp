/*
 * Moves money between two accounts, each a cash box or a bank, by gathering the form's choices,
 * checking them and handing a draft to the store. Each side has a type and two optional ids; the
 * type decides which id counts, and the other is kept for a switch back. Loading fills the lists
 * first, then takeHolders picks default accounts from them. doTransfer goes through checkedAmount,
 * holds isLoading while the store works, and ends in afterTransfer, which loads the holders again,
 * or in failTransfer.
 */
#include "controller/treasury/transfer_controller.h"

#include "core/functions/latin_digits.h"
#include "core/functions/app_clock.h"

#include "core/constant/settings_keys.h"
#include "core/class/custom_default_dialogs.h"
#include "core/functions/money.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/functions/json_read.h"

#include <QDebug>
#include <QPointer>

TransferControllerImp::TransferControllerImp(std::unique_ptr<TransferStore> store, QObject* parent)
    : Controller(parent), transferDate(AppClock::now()), m_store(std::move(store)) {}

void TransferControllerImp::onInit() {
    if (!m_store->branches()) return _loadData();
    QPointer<TransferControllerImp> guard(this);
    m_branches.ensureBranchesInitialized([guard] {
        if (!guard) return;
        // The holders are read for the selected branch, so the first branch is chosen before the
        // load when none is selected. An earlier selection is kept.
        if (!guard->selectedBranchId() && !guard->m_branches.branches().isEmpty())
            guard->m_branches.setSelectedBranchId(guard->m_branches.branches().first().id);
        guard->_loadData();
    });
}

void TransferControllerImp::loadData(std::function<void()> done) {
    Q_EMIT changed();
    m_store->holders(selectedBranchId(), {this, [this, done](StoreAnswer<TransferHolders> a) {
                         // The lists and choices are in place and changed() is out before done
                         // runs, so done can rely on the new balances. It runs even if a list
                         // could not be read.
                         takeHolders(a.value);
                         Q_EMIT changed();
                         if (done) done();
                     }});
}

namespace {

template <class M>
bool transferHas(const QList<M>& rows, const std::optional<QString>& id) {
    // An unset id is not in the list. Without this return it would equal the id of a row that has
    // none, as two empty optionals compare equal.
    if (!id) return false;
    for (const M& m : rows)
        if (m.id == id) return true;
    return false;
}

}  // namespace

void TransferControllerImp::takeHolders(const TransferHolders& h) {
    // A list that was not read keeps its earlier rows, so one failed read does not empty the other
    // picker or its own.
    if (h.treasuriesRead) treasuries = h.treasuries;
    if (h.banksRead) banks = h.banks;
    // The source is the first box, the destination the second (a branch's
    // lists: as they were read).
    if (h.treasuriesRead || !m_store->branches()) {
        // With boxes A, B and C the source becomes A and the destination B, replacing what was
        // chosen before the reload. With a single box only the source is set here.
        if (!treasuries.isEmpty()) fromTreasuryId = treasuries.first().id;
        if (treasuries.size() >= 2) toTreasuryId = treasuries.at(1).id;
    }
    if (!m_store->branches()) {
        // With fewer than two boxes the destination is the first bank.
        if (treasuries.size() < 2 && !banks.isEmpty()) {
            toType = TransferSource::bank;
            toBankId = banks.first().id;
        }
        return;
    }
    // A branch's lists set both bank sides afresh, and a choice of an
    // earlier branch that these lists lack is no choice.
    if (h.banksRead && !banks.isEmpty()) fromBankId = toBankId = banks.first().id;
    // The single box is already the source, so the destination turns to a bank. With box A and
    // banks X and Y, the transfer is set up from A to X.
    if (treasuries.size() == 1 && !banks.isEmpty()) {
        toType = TransferSource::bank;
        toBankId = banks.first().id;
    }
    // Runs after the defaults and checks against the lists now held, whether or not they were just
    // read. A cleared id counts as no choice, which checkedAmount refuses for the side's current
    // type.
    for (auto* id : {&fromTreasuryId, &toTreasuryId})
        if (!transferHas(treasuries, *id)) id->reset();
    for (auto* id : {&fromBankId, &toBankId})
        if (!transferHas(banks, *id)) id->reset();
}

void TransferControllerImp::onBranchChanged(const std::optional<QString>& branchId) {
    // Stored before the load, because the store is asked for the holders of the selected branch.
    m_branches.setSelectedBranchId(branchId);
    _loadData();
    Q_EMIT changed();
}

bool TransferControllerImp::isSameAccount() const {
    // A box and a bank can carry the same id text and still be different accounts, so the types
    // are compared before the ids.
    if (fromType != toType) return false;
    const std::optional<QString>& from = fromType == TransferSource::treasury ? fromTreasuryId : fromBankId;
    const std::optional<QString>& to = toType == TransferSource::treasury ? toTreasuryId : toBankId;
    // Two unset ids are equal as optionals but name no account. has_value() keeps them from
    // counting as the same one.
    return from.has_value() && from == to;
}

// The typed amount is rounded just as in checkedAmount, so the hint and the check at transfer time
// work from the same figure.
Money::BalanceHint TransferControllerImp::balanceHint() const {
    return Money::balanceHint(fromType == TransferSource::bank ? Money::Source::Bank : Money::Source::CashBox,
                              availableBalance(), Money::round(typedNumberOr0(amountController.text())));
}

// The balance comes from the rows of the last load, not from a new request. An unset choice gives
// 0 at once; an id without a matching row, or a row without a balance, goes to safeDouble as empty
// text.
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
    // A side switched to a type with no choice yet takes the first account of that type; an
    // earlier choice is kept. If both sides then meet, _validateNotSame moves the destination and
    // leaves the source.
    if (type == TransferSource::treasury && !fromTreasuryId && !treasuries.isEmpty()) fromTreasuryId = treasuries.first().id;
    if (type == TransferSource::bank && !fromBankId && !banks.isEmpty()) fromBankId = banks.first().id;
    _validateNotSame();
    Q_EMIT changed();
}

void TransferControllerImp::onToTypeChanged(TransferSource type) {
    toType = type;
    if (type == TransferSource::treasury && !toTreasuryId && !treasuries.isEmpty()) toTreasuryId = treasuries.first().id;
    if (type == TransferSource::bank && !toBankId && !banks.isEmpty()) toBankId = banks.first().id;
    // The destination gives way here as well. With box A as the source and boxes A and B listed,
    // an unset destination switched to boxes first takes A and is then moved to B.
    _validateNotSame();
    Q_EMIT changed();
}

// An explicit choice is taken as it is, even when it equals the other side. The clash is refused
// later in checkedAmount, not corrected here as after a type switch.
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
    // An invalid time, such as one from an empty picker, leaves the earlier date in place.
    if (!when.isValid()) return;
    transferDate = when;
    Q_EMIT changed();
}

void TransferControllerImp::_validateNotSame() {
    if (!isSameAccount()) return;
    if (toType == TransferSource::treasury) {
        // Cleared before the search, so a list with no other account leaves the destination unset
        // instead of equal to the source.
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
        // An unset id, an id that is not listed and an empty name all end in the general word
        // below, so the description has a name for both sides.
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
    // The same two names go into both texts; the translation changes the words around them.
    return translateDatabase(QStringLiteral("تحويل من ") + from + QStringLiteral(" إلى ") + to,
                             QStringLiteral("Transfer from ") + from + QStringLiteral(" to ") + to);
}

QString TransferControllerImp::amountError(const QString& text) {
    if (text.isEmpty()) return translateDatabase(QStringLiteral("أدخل المبلغ"), QStringLiteral("Enter amount"));
    // The typed value is tested before rounding, so 0.001 passes here and is refused in
    // checkedAmount, where it has become 0.
    const std::optional<double> v = typedNumber(text);
    // Written as a negated comparison so that NaN, which is not greater than zero, is refused too.
    // An empty result further down means the text is accepted.
    if (!v || !(*v > 0))
        return translateDatabase(QStringLiteral("يجب أن يكون أكبر من صفر"), QStringLiteral("Must be greater than zero"));
    return {};
}

std::optional<double> TransferControllerImp::checkedAmount() const {
    // The transfer moves whole halalas, as both accounts keep them.
    const double amount = Money::round(typedNumberOr0(amountController.text()));
    // The failed checks show their own dialog and return nullopt, so doTransfer has nothing left
    // to tell and just stops.
    const auto fail = [](const QString& ar, const QString& en) -> std::optional<double> {
        CustomDefaultDialogs::error(txt("8"), translateDatabase(ar, en));
        return std::nullopt;
    };
    if (!(amount > 0))
        return fail(QStringLiteral("المبلغ يجب أن يكون أكبر من صفر"), QStringLiteral("Amount must be greater than zero"));
    if (isSameAccount())
        return fail(QStringLiteral("لا يمكن التحويل لنفس الحساب"), QStringLiteral("Cannot transfer to the same account"));
    // The rounded amount is what counts. With 100.00 available, 100.004 becomes 100.00 and passes,
    // while 100.01 is refused unless negative balances are allowed.
    if (!prefs().getBool(SettingsKeys::allowNegativeBalance, false) && amount > availableBalance()) {
        const QString available = Money::text(availableBalance());
        CustomDefaultDialogs::error(txt("105"),
                                    translateDatabase(QStringLiteral("الرصيد غير كافٍ، المتوفر: ") + available,
                                                      QStringLiteral("Insufficient balance, available: ") + available));
        return std::nullopt;
    }
    const bool fromBox = fromType == TransferSource::treasury;
    const bool toBox = toType == TransferSource::treasury;
    // An unset source has an available balance of 0, so it gets this far only when negative
    // balances are allowed. An unset destination is caught here under either setting.
    if (fromBox && !fromTreasuryId) return fail(QStringLiteral("اختر خزينة المصدر"), QStringLiteral("Select source treasury"));
    if (!fromBox && !fromBankId) return fail(QStringLiteral("اختر بنك المصدر"), QStringLiteral("Select source bank"));
    if (toBox && !toTreasuryId) return fail(QStringLiteral("اختر خزينة الوجهة"), QStringLiteral("Select destination treasury"));
    if (!toBox && !toBankId) return fail(QStringLiteral("اختر بنك الوجهة"), QStringLiteral("Select destination bank"));
    return amount;
}

void TransferControllerImp::doTransfer() {
    // A second press while the store is still working would otherwise send the same transfer
    // twice.
    if (isLoading) return;
    const std::optional<double> checked = checkedAmount();
    if (!checked) return;
    isLoading = true;
    Q_EMIT changed();
    TransferDraft d;
    d.from = fromType == TransferSource::treasury ? CashKind::Treasury : CashKind::Bank;
    d.to = toType == TransferSource::treasury ? CashKind::Treasury : CashKind::Bank;
    // Both ids of each side go along, including one left over from the other type; d.from and d.to
    // tell which of them applies.
    d.fromTreasuryId = fromTreasuryId;
    d.fromBankId = fromBankId;
    d.toTreasuryId = toTreasuryId;
    d.toBankId = toBankId;
    d.amount = *checked;
    d.description = descriptionController.text().isEmpty() ? _buildDefaultDescription() : descriptionController.text();
    d.date = transferDate.date();
    d.branch = selectedBranchId();
    m_store->transfer(d, {this, [this](StoreAnswer<TransferSaved> a) {
                          if (a.ok()) return afterTransfer(a.value);
                          // An unsure outcome is passed on separately, because the transfer may
                          // have been saved even though the answer is not ok.
                          failTransfer(a.message, a.outcome == StoreOutcome::unsure);
                      }});
}

void TransferControllerImp::failTransfer(const QString& why, bool unanswered) {
    // Released before the early return and the dialogs, so the form can be used again on each
    // path. The typed amount and description stay for another try.
    isLoading = false;
    Q_EMIT changed();
    qWarning().noquote() << QStringLiteral("❌ خطأ في التحويل: ") + why;
    if (why.isEmpty()) return;  // let go at a question: nothing to tell
    // A transfer whose reply was lost may be saved: nothing failed that the
    // user knows of, and the next try looks for it before sending it again.
    if (unanswered)
        return CustomDefaultDialogs::warning(translateDatabase(QStringLiteral("لم يتأكد التحويل"), QStringLiteral("Transfer not confirmed")),
                                             why);
    CustomDefaultDialogs::error(txt("105"), translateDatabase(QStringLiteral("فشل التحويل: "), QStringLiteral("Transfer failed: ")) + why);
}

void TransferControllerImp::afterTransfer(const TransferSaved& saved) {
    isLoading = false;
    Q_EMIT changed();
    // An earlier number means the store completed an older transfer in place of this one. The form
    // keeps its texts, and the reload brings in the balances that the older transfer changed.
    if (saved.earlierNumber) {
        CustomDefaultDialogs::warning(
            txt("483"), translateDatabase(QStringLiteral("اكتمل تحويل سابق انقطع حفظه (سند الصرف %1). التحويل الذي في النموذج لم يُحفظ بعد."),
                                          QStringLiteral("An earlier transfer whose save was cut off is finished (payment voucher %1). "
                                                         "The transfer in the form is not saved yet."))
                            .arg(*saved.earlierNumber));
        return loadData({});
    }
    QPointer<TransferControllerImp> guard(this);
    // Success is told after the reload, so the screen behind the dialog already has the new lists.
    // The warnings are copied because saved belongs to the answer and may be gone when the
    // callback runs.
    loadData([guard, warnings = saved.warnings] {
        if (!guard) return;
        CustomDefaultDialogs::success(txt("24"), translateDatabase(QStringLiteral("تم التحويل بنجاح"),
                                                                   QStringLiteral("Transfer completed successfully")));
        if (!warnings.isEmpty()) CustomDefaultDialogs::warning(txt("483"), warnings.join(QLatin1Char('\n')));
        // Emptied only after the form's own transfer went through, so a further press cannot
        // repeat it. The last changed() lets the screen read the balance hint again without an
        // amount.
        guard->amountController.setText(QString());
        guard->descriptionController.setText(QString());
        Q_EMIT guard->changed();
    });
}
