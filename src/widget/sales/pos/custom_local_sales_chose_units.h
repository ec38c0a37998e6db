#pragma once

#include "core/class/controller.h"
#include "data/model/item_unit.h"

#include <QComboBox>
#include <QList>

#include <functional>
#include <optional>

class ItemAddController;

// The unit drop-down of the cart dialogs: one entry per unit of the item in
// the dialog, named in the interface language, showing the controller's
// chosen unit. A chosen unit that is none of the entries is dropped before
// drawing, so the drop-down never shows a value it does not list.
class CustomLocalSalesChoseUnits : public QComboBox {
    Q_OBJECT
public:
    using Chosen = std::function<void(const QString& unitName)>;

    // The units and the chosen unit of an item form controller (local or
    // online: both hold them under the same names).
    struct Units {
        Controller* owner = nullptr;  // its changed() redraws the list
        std::function<const QList<ItemUnit>&()> units;
        std::function<std::optional<QString>()> selected;
        std::function<void(const std::optional<QString>&)> setSelected;

        template <class C>
        static Units of(C* c) {
            return {c, [c]() -> const QList<ItemUnit>& { return c->itemUnits(); },
                    [c]() -> std::optional<QString> { return c->selectedUnit(); },
                    [c](const std::optional<QString>& u) { c->setSelectedUnit(u); }};
        }
    };

    CustomLocalSalesChoseUnits(ItemAddController* units, Chosen onChosen, QWidget* parent = nullptr);
    CustomLocalSalesChoseUnits(Units units, Chosen onChosen, QWidget* parent = nullptr);

    // Reads the units and the chosen unit again.
    void rebuild();

private:
    Units m_units;
    Chosen m_onChosen;
    bool m_rebuilding = false;
};
