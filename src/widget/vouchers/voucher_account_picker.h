#pragma once

#include <QVariantList>
#include <QWidget>

#include <functional>
#include <optional>

class DropdownField;

// The accounting account of a voucher that is not for a party: the payment
// form shows it for expenses and other payees, the receipt form for other
// payers. With no account to offer it shows a loading note and no field, so
// nothing is required then.
class VoucherAccountPicker : public QWidget {
    Q_OBJECT
public:
    using Changed = std::function<void(qint64 id)>;
    // isRequired: asked at validation time (the picker only counts while shown).
    VoucherAccountPicker(const QVariantList& accounts, std::optional<qint64> selectedId, Changed onChanged,
                         std::function<bool()> isRequired, QWidget* parent = nullptr);

    DropdownField* field() const { return m_field; }
    // An account's text: code, " - " and its name in the interface language (the name alone without a code).
    static QString accountText(const QVariantMap& account);

private:
    DropdownField* m_field = nullptr;
};
