/*
 * Shows the browser's categories as chips and passes clicks back to it. The bar keeps no choice of
 * its own: refresh reads the categories and the chosen index from the browser and sets every chip
 * to match. A click handler here only tells the browser, so refresh has to run afterwards for the
 * chips to show the new choice.
 */
#include "widget/sales/pos/pos_categories_bar.h"

#include "controller/sales/pos_item_browser.h"
#include "core/localization/my_translation.h"
#include "data/model/categories_model.h"
#include "widget/general/padded_box.h"
#include "widget/general/side_scroll_row.h"
#include "widget/sales/pos/local_custom_sales_invoice_categories_list.h"

#include <QHBoxLayout>

PosCategoriesBar::PosCategoriesBar(PosItemBrowser* browser, QWidget* parent)
    : QWidget(parent), m_browser(browser),
      m_all(new LocalCustomSalesInvoiceCategoriesList(translateDatabase("الكل", "All"), -1, this)),
      m_row(new SideScrollRow(this)) {
    setFixedHeight(37);
    auto* row = paddedRow(this, 0, 6);
    row->addWidget(m_all);
    row->addWidget(m_row, 1);
    connect(m_all, &QPushButton::clicked, this, [this] { m_browser->showAllItems(); });
    refresh();
}

void PosCategoriesBar::refresh() {
    const QList<QVariantMap>& categories = m_browser->categories();
    // m_madeFor starts at -1, which no list has as its size, so the first refresh always comes in
    // here.
    if (m_madeFor != categories.size()) {
        m_madeFor = categories.size();
        m_row->clear();
        qDeleteAll(m_chips);
        // qDeleteAll leaves the dead pointers in the list, and the loop at the end of refresh
        // walks it.
        m_chips.clear();
        for (int i = 0; i < categories.size(); ++i) {
            const CategoriesModel category = CategoriesModel::fromJson(categories.at(i));
            auto* chip = new LocalCustomSalesInvoiceCategoriesList(
                translateDatabase(category.nameAr.value_or(QString()),
                                  category.nameEn.value_or(QString())),
                i, m_row);
            const QString id = categories.at(i).value(QStringLiteral("id")).toString();
            // The index and id are captured by value, so the click does not depend on the locals
            // of this loop.
            connect(chip, &QPushButton::clicked, this, [this, i, id] { m_browser->changeCategories(i, id); });
            m_row->addWidget(chip);
            m_chips.append(chip);
        }
    }
    const std::optional<int>& chosen = m_browser->selectedCategoryIndex();
    // Without a choice only "All" is lit; with index 2 it is the chip made at position 2.
    m_all->setChosen(!chosen.has_value());
    for (LocalCustomSalesInvoiceCategoriesList* chip : m_chips)
        chip->setChosen(chosen.has_value() && *chosen == chip->position());
}
