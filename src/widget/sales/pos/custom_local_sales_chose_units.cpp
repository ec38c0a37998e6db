/*
 * Keeps a combo box and a controller's chosen unit in step. A pick by the user is stored in the
 * controller, reported to the callback and announced through changed(), and that signal leads back
 * to rebuild(), which lists the units afresh and selects the stored one.
 */
#include "widget/sales/pos/custom_local_sales_chose_units.h"

#include "controller/items/item_add_controller.h"
#include "core/localization/my_translation.h"

CustomLocalSalesChoseUnits::CustomLocalSalesChoseUnits(ItemAddController* units, Chosen onChosen,
                                                       QWidget* parent)
    : CustomLocalSalesChoseUnits(Units::of(units), std::move(onChosen), parent) {}

CustomLocalSalesChoseUnits::CustomLocalSalesChoseUnits(Units units, Chosen onChosen, QWidget* parent)
    : QComboBox(parent), m_units(std::move(units)), m_onChosen(std::move(onChosen)) {
    setObjectName(QStringLiteral("unitChooser"));
    setPlaceholderText(txt("216"));
    setMinimumHeight(40);
    if (m_units.owner) connect(m_units.owner, &Controller::changed, this, &CustomLocalSalesChoseUnits::rebuild);
    // activated fires for user picks only, so the setCurrentIndex in rebuild() does not come back
    // here.
    connect(this, &QComboBox::activated, this, [this](int index) {
        const QString value = itemText(index);
        m_units.setSelected(value);
        if (m_onChosen) m_onChosen(value);
        if (m_units.owner) emit m_units.owner->changed();
    });
    rebuild();
}

void CustomLocalSalesChoseUnits::rebuild() {
    // If setSelected below makes the owner emit changed(), this guard stops a second rebuild from
    // starting inside the first.
    if (m_rebuilding) return;
    m_rebuilding = true;
    clear();
    for (const ItemUnit& unit : m_units.units()) addItem(translateDatabase(unit.unitNameAr, unit.unitNameEn));
    const std::optional<QString> chosen = m_units.selected();
    const int at = chosen ? findText(*chosen, Qt::MatchExactly) : -1;
    if (chosen && at < 0) m_units.setSelected(std::nullopt);
    setCurrentIndex(at);
    m_rebuilding = false;
}
