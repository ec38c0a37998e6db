#pragma once

#include "core/constant/app_icon.h"

#include <QColor>
#include <QList>
#include <QWidget>

class AmountLabel;
class QuoteCartController;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;

// The bar under the quotation cart screen: the tax and discount percents as
// typed (any text; the amounts follow each keystroke), the tax-inclusive tag,
// the amount boxes (subtotal, tax above 0 %, a discount above 0, net) and
// the two save buttons, disabled with a progress mark while a save runs.
class QuoteCartBottomBar : public QWidget {
    Q_OBJECT
public:
    QuoteCartBottomBar(QuoteCartController* cart, bool online, QWidget* parent = nullptr);

    void refresh();

    QLineEdit* taxField() const { return m_tax; }
    QLineEdit* discountField() const { return m_discount; }
    QLabel* taxInclusiveTag() const { return m_tag; }
    QPushButton* saveButton() const { return m_save; }
    QPushButton* savePrintButton() const { return m_savePrint; }
    // The amount boxes as shown: their labels and amounts, in order.
    QStringList shownBoxes() const;
    QWidget* subtotalBox() const { return m_boxes[0]; }
    QWidget* taxBox() const { return m_boxes[1]; }
    QWidget* discountBox() const { return m_boxes[2]; }
    QWidget* netBox() const { return m_boxes[3]; }

    // One amount box: the icon in the colour, the label in small grey text,
    // the amount with two decimals; the main box is tinted with the colour.
    static QWidget* buildAmountBox(const QColor& color, AppIcon icon, const QString& label, AmountLabel** amount,
                                   bool isMain = false, QWidget* parent = nullptr);

private:
    QWidget* _buildOptionsRow();
    QWidget* _buildAmountsAndActions();

    QuoteCartController* m_cart;
    bool m_online;
    QLineEdit* m_tax = nullptr;
    QLineEdit* m_discount = nullptr;
    QLabel* m_tag = nullptr;
    QWidget* m_boxes[4] = {};
    AmountLabel* m_amounts[4] = {};
    QString m_labels[4];
    // What the boxes show: a typed percent formats only the amounts that
    // changed; only boxes whose state changed are shown or hidden.
    double m_values[4] = {};
    bool m_boxShown[4] = {true, true, true, true};
    bool m_tagShown = true;
    // The lines' entered totals, read again unless a percent was typed.
    QList<double> m_lineAmounts;
    bool m_lineAmountsKnown = false;
    QPushButton* m_save = nullptr;
    QPushButton* m_savePrint = nullptr;
    bool m_shownSaving = false;
};

class LocalCustomQuoteInvoiceBottomBar : public QuoteCartBottomBar {
    Q_OBJECT
public:
    explicit LocalCustomQuoteInvoiceBottomBar(QuoteCartController* cart, QWidget* parent = nullptr)
        : QuoteCartBottomBar(cart, false, parent) {}
};

class OnlineCustomQuoteInvoiceBottomBar : public QuoteCartBottomBar {
    Q_OBJECT
public:
    explicit OnlineCustomQuoteInvoiceBottomBar(QuoteCartController* cart, QWidget* parent = nullptr)
        : QuoteCartBottomBar(cart, true, parent) {}
};
