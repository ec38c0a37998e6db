#pragma once

#include "widget/items/item_panel_dialog.h"

#include <QString>

#include <functional>

class QEvent;
class QLabel;
class QLineEdit;

// The frame shared by the small dialogs that change a saved line's quantity
// and unit price: two captioned fields with their error labels, cancel/save
// buttons, Enter moving from quantity to price and then saving, and a focused
// field selecting its whole value. How the numbers are checked and what
// happens on save stays with each kind of line.
class QuantityPriceDialogBase : public ItemPanelDialog {
    Q_OBJECT
public:
    // Gets the two checked numbers when the dialog saves.
    using SaveAction = std::function<void(double quantity, double unitPrice)>;

    // Object names of the parts, kept per kind of line so that each page's
    // lookups stay as they are.
    struct Names {
        QString quantity;
        QString price;
        QString cancel;
        QString save;
        bool clearButtons = false;
    };

    QLineEdit* quantityField() const { return m_quantity; }
    QLineEdit* priceField() const { return m_price; }
    QLabel* quantityError() const { return m_quantityError; }
    QLabel* priceError() const { return m_priceError; }

protected:
    QuantityPriceDialogBase(int width, const Names& names, SaveAction onSave, QWidget* parent);


    // Called by Enter on the price field and by the save button.
    virtual void submitFields() = 0;

    // Shows each problem under its field; true when both are empty.
    bool showProblems(const QString& quantityProblem, const QString& priceProblem);

    bool eventFilter(QObject* watched, QEvent* event) override;

    QLineEdit* m_quantity = nullptr;
    QLineEdit* m_price = nullptr;
    QLabel* m_quantityError = nullptr;
    QLabel* m_priceError = nullptr;
    SaveAction m_onSave;

private:
    QLineEdit* captionedField(const QString& label, const QString& hint, const QString& name, bool clearButton,
                              QLabel** error);
};

// One kind of line's dialog, opened for a saved line of type Line.
template <class Self, class Line>
class QuantityPriceDialogFor : public QuantityPriceDialogBase {
public:
    // Shows the dialog over the window `from` belongs to, the quantity
    // focused, and returns at once.
    static Self* showFor(const Line& line, SaveAction onSave, QWidget* from) {
        Self* dialog = new Self(line, std::move(onSave), from);
        dialog->openOver(from);
        dialog->m_quantity->setFocus();
        return dialog;
    }

protected:
    using QuantityPriceDialogBase::QuantityPriceDialogBase;
};
