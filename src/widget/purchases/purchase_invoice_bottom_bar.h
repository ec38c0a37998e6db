#pragma once

#include "core/class/focus_node.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class JournalAutoToggle;
class PurchaseCartBase;
class PurchaseEntryController;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// The purchase entry page's bottom bar: the tax switch and percent, the
// discount percent, the change-discount switch, the running amounts
// (subtotal, tax, net), the purchases' automatic-entry switch and, while
// the cart has lines, the continue button. Every keystroke in a percent
// field repaints the amounts; a focused percent field pauses the barcode
// input.
class PurchaseInvoiceBottomBar : public QWidget {
    Q_OBJECT
public:
    PurchaseInvoiceBottomBar(PurchaseCartBase* cart, PurchaseEntryController* entry,
                             std::function<void()> onContinue, QWidget* parent = nullptr);

    QToolButton* taxSwitch() const { return m_taxSwitch; }
    QLineEdit* taxField() const { return m_tax; }
    QLineEdit* discountField() const { return m_discount; }
    QToolButton* changeDiscountSwitch() const { return m_changeSwitch; }
    QLabel* subtotalChip() const { return m_subtotal; }
    QLabel* taxChip() const { return m_taxChip; }
    QLabel* netChip() const { return m_net; }
    QPushButton* continueButton() const { return m_continue; }
    JournalAutoToggle* journalToggle() const { return m_journal; }

private:
    void rebuild();

    QPointer<PurchaseCartBase> m_cart;
    FocusNode m_taxFocus;
    FocusNode m_discountFocus;
    QToolButton* m_taxSwitch;
    QLabel* m_taxCaption;
    QLineEdit* m_tax;
    QLineEdit* m_discount;
    QToolButton* m_changeSwitch;
    QLabel* m_subtotal;
    QLabel* m_taxChip;
    QLabel* m_net;
    JournalAutoToggle* m_journal;
    QPushButton* m_continue;
};
