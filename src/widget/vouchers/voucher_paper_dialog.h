#pragma once

#include "widget/items/item_panel_dialog.h"

#include <functional>
#include <optional>

// Asks which paper a voucher goes on: "A4", "A5" or the thermal roll
// ("حراري"); "Skip" answers nothing. A tap outside does not close it.
class VoucherPaperDialog : public ItemPanelDialog {
    Q_OBJECT
public:
    using Answer = std::function<void(const std::optional<QString>& paper)>;
    VoucherPaperDialog(const QString& title, const QString& voucherNumber, QWidget* parent = nullptr);

    // Opens the dialog over from's window without waiting; answer runs once it closed.
    static VoucherPaperDialog* ask(QWidget* from, const QString& titleKey, const QString& voucherNumber, Answer answer);

    std::optional<QString> chosen() const { return m_chosen; }

private:
    std::optional<QString> m_chosen;
};
