/*
 * Builds the account drop-down of a voucher, or a loading note when the account list is empty. The
 * list is read once, in the constructor, so a new list needs a new picker. Positions in the
 * drop-down are turned back into account ids before the caller's callback hears of them.
 */
#include "widget/vouchers/voucher_account_picker.h"

#include "core/localization/my_translation.h"
#include "widget/general/dropdown_field.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

QString VoucherAccountPicker::accountText(const QVariantMap& a) {
    const QString code = a.value(QStringLiteral("code")).toString();
    const QString name = translateDatabase(a.value(QStringLiteral("name_ar")).toString(),
                                           a.value(QStringLiteral("name_en")).toString());
    return code.isEmpty() ? name : code + QStringLiteral(" - ") + name;
}

VoucherAccountPicker::VoucherAccountPicker(const QVariantList& accounts, std::optional<qint64> selectedId,
                                           Changed onChanged, std::function<bool()> isRequired, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("voucherAccountPicker"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Returning early leaves m_field null, so field() must be checked before use.
    if (accounts.isEmpty()) {
        auto* note = new QWidget;
        auto* row = new QHBoxLayout(note);
        auto* text = new QLabel(QStringLiteral("ℹ ") + translateDatabase(QStringLiteral("جاري تحميل الحسابات..."),
                                                                        QStringLiteral("Loading accounts...")));
        text->setObjectName(QStringLiteral("voucherAccountsLoading"));
        auto* ring = new QProgressBar;
        // An equal minimum and maximum of 0 makes QProgressBar show a busy indicator without a
        // percentage.
        ring->setRange(0, 0);
        ring->setMaximumWidth(60);
        ring->setTextVisible(false);
        row->addWidget(text);
        row->addWidget(ring);
        row->addStretch(1);
        layout->addWidget(note);
        return;
    }
    QStringList texts;
    QList<qint64> ids;
    int index = -1;
    for (const QVariant& v : accounts) {
        const QVariantMap a = v.toMap();
        const qint64 id = a.value(QStringLiteral("id")).toLongLong();
        // ids and texts grow together, so a position fits both: with ids 11, 12, 15 and 12
        // selected, index is 1. An id that is not in the list leaves -1, no selection.
        if (selectedId && *selectedId == id) index = ids.size();
        ids.append(id);
        texts.append(accountText(a));
    }
    const QString label = translateDatabase(QStringLiteral("الحساب المحاسبي"), QStringLiteral("Accounting Account"));
    m_field = new DropdownField(
        label, label, AppIcon::AccountTree, texts, index,
        [ids, onChanged](int i) {
            // The range check also drops -1, the index of an empty selection.
            if (onChanged && i >= 0 && i < ids.size()) onChanged(ids[i]);
        },
        [isRequired](int i) -> std::optional<QString> {
            // Any selection passes. With none, the error shows unless isRequired says no; a picker
            // given no isRequired counts as required.
            if (i >= 0 || (isRequired && !isRequired())) return std::nullopt;
            return translateDatabase(QStringLiteral("يرجى اختيار الحساب المحاسبي"),
                                     QStringLiteral("Please select an accounting account"));
        });
    m_field->setObjectName(QStringLiteral("voucherAccountField"));
    layout->addWidget(m_field);
}
