/*
 * Fills a drop-down with the form's categories and keeps its selection equal to the form's. A
 * user's choice goes to the form as the entry's id, and the form's changed signal leads back to
 * refresh, which rebuilds the entries when its key differs.
 */
#include "widget/items/item_category_picker.h"

#include "controller/items/item_form_controller.h"
#include "core/localization/my_translation.h"
#include "widget/general/app_icons.h"
#include "widget/general/kit_palette.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

ItemCategoryPicker::ItemCategoryPicker(ItemFormController* form, QWidget* parent) : QWidget(parent), m_form(form) {
    setObjectName(QStringLiteral("itemCategoryPicker"));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    auto* head = new QHBoxLayout;
    head->addWidget(AppIcons::label(AppIcon::Category, KitPalette::navy, 20));
    auto* title = new QLabel(txt("93"));
    title->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    head->addWidget(title, 1);
    col->addLayout(head);
    m_combo = new QComboBox;
    m_combo->setObjectName(QStringLiteral("categoryCombo"));
    m_combo->setMinimumHeight(42);
    col->addWidget(m_combo);
    connect(m_combo, &QComboBox::activated, this, [this](int index) {
        if (m_form && index >= 0) m_form->setSelectedCategoryId(m_combo->itemData(index).toString());
    });
    if (form) connect(form, &Controller::changed, this, &ItemCategoryPicker::refresh);
    refresh();
}

void ItemCategoryPicker::refresh() {
    if (!m_form) return;
    const QList<CategoriesModel>& list = m_form->categoriesList();
    const QString chosen = m_form->selectedCategoryId().value_or(QString());
    // With 3 categories and chosen id 7 the key is "3|7"; choosing 9 makes it "3|9" and the
    // entries are rebuilt.
    const QString key = QString::number(list.size()) + QLatin1Char('|') + chosen;
    if (key == m_shownKey) return;
    m_shownKey = key;
    const QSignalBlocker block(m_combo);
    m_combo->clear();
    int index = -1;
    for (const CategoriesModel& c : list) {
        const QString id = c.id.value_or(QString());
        // The row is the count before the entry is added: 2 for the third one. The has-value test
        // keeps a category without an id from matching when nothing is chosen, as both read as an
        // empty string.
        if (id == chosen && m_form->selectedCategoryId()) index = m_combo->count();
        m_combo->addItem(translateDatabase(c.nameAr.value_or(QString()), c.nameEn.value_or(QString())), id);
    }
    m_combo->setPlaceholderText(list.isEmpty() ? txt("93") : translateDatabase(QStringLiteral("اختيار"), QStringLiteral("Select")));
    // Adding the first entry to an empty combo box selects it, so the index is set last; -1 clears
    // it and lets the placeholder show.
    m_combo->setCurrentIndex(index);
}
