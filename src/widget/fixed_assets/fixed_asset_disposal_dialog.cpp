/*
 * Collects how an asset leaves the register and hands the result back as one DisposalChoice. The
 * constructor first fills the gaps in the starting choice, then builds the fields from it, and the
 * date, type, method, treasury and bank callbacks write back into the same m_choice. The amount
 * takes another path: it stays in its own text controller until the confirm click copies it over.
 * follow() shows only the money fields that fit the current type and method, so it must run after
 * each change of either. openFor() is the entry that creates, opens and later frees the dialog.
 */
#include "widget/fixed_assets/fixed_asset_disposal_dialog.h"

#include "core/functions/app_clock.h"

#include "core/localization/my_translation.h"
#include "widget/general/custom_text_form.h"
#include "widget/general/date_field.h"
#include "widget/general/dropdown_field.h"
#include "widget/journal/journal_auto_toggle.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include "core/constant/kit_palette.h"

namespace {

// The stored values, in the order of the type dropdown's rows. The row index is the only link
// between a label and its value, so a new type must enter through this list, from which the labels
// are built too.
const QStringList& disposalTypeValues() {
    static const QStringList list = {QStringLiteral("sold"), QStringLiteral("scrapped"), QStringLiteral("donated")};
    return list;
}

}  // namespace

FixedAssetDisposalDialog::FixedAssetDisposalDialog(const FixedAssetModel& asset, const QList<TreasuryModel>& treasuries,
                                                   const QList<BankModel>& banks, Options options,
                                                   std::function<void(const DisposalChoice&)> onConfirm, QWidget* parent)
    : ItemPanelDialog(AppIcon::Delete, translateDatabase("استبعاد أصل", "Dispose Asset"), 460, parent),
      m_choice(options.start),
      m_treasuries(treasuries),
      m_banks(banks) {
    setObjectName(QStringLiteral("FixedAssetDisposalDialog"));
    // These defaults come before any field is built, because the fields take their first value
    // from m_choice. The date is kept as ISO text, the format the date field below parses it back
    // from.
    if (m_choice.date.isEmpty()) m_choice.date = AppClock::today().toString(Qt::ISODate);
    // An id passed in by the caller wins over the first row. With an empty list the id stays
    // unset.
    if (!m_choice.treasuryId && !treasuries.isEmpty()) m_choice.treasuryId = treasuries.first().id;
    if (!m_choice.bankId && !banks.isEmpty()) m_choice.bankId = banks.first().id;
    const bool online = options.online;

    auto* name = new QLabel(translateDatabase("الأصل", "Asset") + QStringLiteral(": ") +
                              translateName(asset.nameAr.value_or(QString()), asset.nameEn.value_or(QString())));
    name->setObjectName(QStringLiteral("disposalAssetName"));
    QFont bold = name->font();
    bold.setBold(true);
    name->setFont(bold);
    body()->addWidget(name);

    m_date = new DateField(translateDatabase("تاريخ الاستبعاد", "Disposal Date"), QString(),
                           QDate::fromString(m_choice.date, Qt::ISODate),
                           [this](const QDate& d) { m_choice.date = d.toString(Qt::ISODate); }, {}, false);
    m_date->setObjectName(QStringLiteral("disposalDateField"));
    body()->addWidget(m_date);

    const QString amountLabel = translateDatabase("المبلغ المحصّل (0 للتخريد/التبرع)",
                                                  online ? "Amount Received (0 for scrapping/donation)"
                                                         : "Proceeds Amount (0 for Scrap/Donation)");
    // The field edits m_amount directly, so there is no callback here and m_choice.amountText is
    // not updated while the user types.
    m_amountField = new CustomTextForm(
        {.hintText = amountLabel, .labelText = amountLabel, .icon = AppIcon::Money, .controller = &m_amount, .isNumber = true});
    m_amountField->setObjectName(QStringLiteral("disposalAmountField"));
    body()->addWidget(m_amountField);

    // One label per stored value, in the same order, so that row i can be turned back into
    // disposalTypeValues()[i]. Only the sale has wording that differs between the registers; the
    // other labels come from the shared vocabulary.
    QStringList typeTexts;
    for (const QString& t : disposalTypeValues()) {
        if (t == QLatin1String("sold")) typeTexts.append(translateDatabase("بيع", online ? "Sale" : "Sold"));
        else typeTexts.append(FixedAssetVocab::label(FixedAssetVocab::disposalTypes(), t));
    }
    // indexOf turns the stored type into a row: "scrapped" gives 1, and a type outside the list
    // gives -1.
    m_type = new DropdownField(translateDatabase("نوع الاستبعاد", "Disposal Type"), QString(), AppIcon::Category, typeTexts,
                               int(disposalTypeValues().indexOf(m_choice.type)),
                               [this](int i) {
                                   // An index of -1 means no row, and the last choice is then
                                   // kept.
                                   if (i < 0 || i >= disposalTypeValues().size()) return;
                                   m_choice.type = disposalTypeValues()[i];
                                   follow();
                               },
                               {});
    m_type->setObjectName(QStringLiteral("disposalTypeField"));
    body()->addWidget(m_type);

    const QString methodLabel = translateDatabase("طريقة استلام المبلغ", online ? "Payment Method" : "Payment Receiving Method");
    m_method = new DropdownField(methodLabel, QString(), AppIcon::Payments,
                                 {translateDatabase("نقدي (خزينة)", "Cash (Treasury)"), translateDatabase("بنك", "Bank")},
                                 m_choice.method == QLatin1String("bank") ? 1 : 0,
                                 [this](int i) {
                                     // Row 1 is the bank and row 0 the treasury, the same order as
                                     // the two texts above.
                                     m_choice.method = i == 1 ? QStringLiteral("bank") : QStringLiteral("cash");
                                     follow();
                                 },
                                 {});
    m_method->setObjectName(QStringLiteral("disposalMethodField"));
    body()->addWidget(m_method);

    QStringList boxTexts;
    // Stays -1 when the starting id matches no row; the id itself remains in m_choice until the
    // user picks another.
    int boxIndex = -1;
    for (int i = 0; i < treasuries.size(); ++i) {
        boxTexts.append(translateDatabase(treasuries[i].nameAr.value_or(QString()), treasuries[i].nameEn.value_or(QString())));
        if (treasuries[i].id == m_choice.treasuryId) boxIndex = i;
    }
    m_treasury = new DropdownField(translateDatabase("الخزينة", "Treasury"), QString(), AppIcon::Safe, boxTexts, boxIndex,
                                   [this](int i) {
                                       // Reads the member copy, not the constructor's parameter:
                                       // the callback runs long after the reference passed to the
                                       // constructor may have ended. The rows were built from the
                                       // same list, so the indexes agree.
                                       if (i >= 0 && i < m_treasuries.size()) m_choice.treasuryId = m_treasuries[i].id;
                                   },
                                   {});
    m_treasury->setObjectName(QStringLiteral("disposalTreasuryField"));
    body()->addWidget(m_treasury);
    // Local bank rows carry their names as bank_name_ar / bank_name_en.
    QStringList bankTexts;
    int bankIndex = -1;
    for (int i = 0; i < banks.size(); ++i) {
        bankTexts.append(translateDatabase(banks[i].bankNameAr.value_or(QString()), banks[i].bankNameEn.value_or(QString())));
        if (banks[i].id == m_choice.bankId) bankIndex = i;
    }
    m_bank = new DropdownField(translateDatabase("البنك", "Bank"), QString(), AppIcon::Bank, bankTexts, bankIndex,
                               [this](int i) {
                                   if (i >= 0 && i < m_banks.size()) m_choice.bankId = m_banks[i].id;
                               },
                               {});
    m_bank->setObjectName(QStringLiteral("disposalBankField"));
    body()->addWidget(m_bank);

    // The switch gets only its key; its state is not part of the choice handed to onConfirm.
    auto* toggle = new JournalAutoToggle(QStringLiteral("journal_auto_assets"));
    body()->addWidget(toggle, 0, Qt::AlignLeading);

    // Cancel stands before the accepting button in reading order.
    m_cancel = addFooterButton(translateDatabase("إلغاء", "Cancel"), [this] { close(); }, false);
    m_cancel->setObjectName(QStringLiteral("disposalCancel"));
    m_confirm = addFooterButton(translateDatabase("استبعاد", "Dispose"), [this, onConfirm] {
        // The amount goes out as the text typed, without parsing or checking here; the receiver
        // has to interpret it.
        m_choice.amountText = m_amount.text();
        // Copied before close(), so the callback works on a value of its own and not on a member
        // of a dialog that is going away.
        const DisposalChoice chosen = m_choice;
        close();
        if (onConfirm) onConfirm(chosen);
    });
    m_confirm->setObjectName(QStringLiteral("disposalConfirm"));
    m_confirm->setStyleSheet(QStringLiteral("QPushButton { background: ") + KitPalette::css(KitPalette::red) + QStringLiteral("; color: white; border-radius: 10px; }"));
    // Last, since it uses the method, treasury and bank fields, which must all exist. It also sets
    // their first visibility.
    follow();
}

// Derives visibility from m_choice alone. A sale by bank with two banks shows the method and bank
// fields; changing the type to scrapped hides both. Hiding clears nothing, so the method and the
// ids stay in the choice and return when the type goes back to sold.
void FixedAssetDisposalDialog::follow() {
    const bool sold = m_choice.type == QLatin1String("sold");
    m_method->setVisible(sold);
    // With no treasuries there is nothing to pick, so the field stays hidden even for a cash sale;
    // the bank field follows the same rule.
    m_treasury->setVisible(sold && m_choice.method == QLatin1String("cash") && !m_treasuries.isEmpty());
    m_bank->setVisible(sold && m_choice.method == QLatin1String("bank") && !m_banks.isEmpty());
}

FixedAssetDisposalDialog* FixedAssetDisposalDialog::openFor(QWidget* from, const FixedAssetModel& asset,
                                                            const QList<TreasuryModel>& treasuries,
                                                            const QList<BankModel>& banks, Options options,
                                                            std::function<void(const DisposalChoice&)> onConfirm) {
    auto* dialog = new FixedAssetDisposalDialog(asset, treasuries, banks, std::move(options), std::move(onConfirm));
    // The dialog is created without a parent and frees itself on closing, so the returned pointer
    // must not be used after that.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->openOver(from);
    return dialog;
}
