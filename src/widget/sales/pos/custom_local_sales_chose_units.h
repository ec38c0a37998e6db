#pragma once

#include <QComboBox>

#include <functional>

class LocalAddItemsControllerImp;

// The unit drop-down of the cart dialogs: one entry per unit of the item in
// the dialog, named in the interface language, showing the controller's
// chosen unit. A chosen unit that is none of the entries is dropped before
// drawing, so the drop-down never shows a value it does not list.
class CustomLocalSalesChoseUnits : public QComboBox {
    Q_OBJECT
public:
    using Chosen = std::function<void(const QString& unitName)>;

    CustomLocalSalesChoseUnits(LocalAddItemsControllerImp* units, Chosen onChosen, QWidget* parent = nullptr);

    // Reads the units and the chosen unit again.
    void rebuild();

private:
    LocalAddItemsControllerImp* m_units;
    Chosen m_onChosen;
    bool m_rebuilding = false;
};
