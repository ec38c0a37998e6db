#include "widget/sales/quick_item/sales_quick_item_dialog.h"

#include "controller/local_controller/items/local_add_items_controller.h"
#include "core/localization/my_translation.h"
#include "widget/general/app_icons.h"
#include "widget/general/custom_text_form.h"
#include "widget/general/kit_palette.h"
#include "widget/items/custom_local_add_items_categories.h"
#include "widget/items/item_barcode_section.h"
#include "widget/items/item_form_sections_kit.h"
#include "widget/items/item_rows_section.h"
#include "widget/items/item_section_card.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

namespace {

CustomTextForm* quickItemField(TextEditingController* text, const char* label, const char* hint, int lines) {
    return new CustomTextForm({.hintText = txt(hint), .labelText = txt(label), .controller = text, .maxLines = lines});
}

QWidget* basicInformationCard(LocalAddItemsControllerImp* form) {
    auto* card = new ItemSectionCard(AppIcon::Info, txt("236"));
    card->setObjectName(QStringLiteral("basicSection"));
    auto* names = new QHBoxLayout;
    names->addWidget(quickItemField(&form->nameAr, "51", "50", 1));
    names->addWidget(quickItemField(&form->nameEn, "53", "52", 1));
    card->content()->addLayout(names);
    auto* descriptions = new QHBoxLayout;
    descriptions->addWidget(quickItemField(&form->descriptionAr, "55", "54", 2));
    descriptions->addWidget(quickItemField(&form->descriptionEn, "57", "56", 2));
    card->content()->addLayout(descriptions);
    return card;
}

// The whole text must be one number, as the stored price is: "12,5" is not.
bool quickItemPriceIsNumber(const QString& text) {
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(v);
}

}  // namespace

void showAddItemDialog(QWidget* parent, std::function<void()> added) {
    LocalAddItemsControllerImp* form = LocalAddItemsControllerImp::findOrCreate();
    form->clearAddItemsForm(parent, [added = std::move(added)](qint64) {
        if (added) added();
    });
    auto* dialog = new SalesQuickItemDialog(form);
    dialog->openOver(parent);
}

SalesQuickItemDialog::SalesQuickItemDialog(LocalAddItemsControllerImp* form, QWidget* parent)
    : ItemPanelDialog(AppIcon::Plus, txt("145"), 600, parent), m_form(form) {
    setObjectName(QStringLiteral("salesQuickItemDialog"));
    panel()->setMaximumHeight(700);

    m_sections = ItemFormSectionsKit::sections(
        form, {.categoryPicker = new CustomLocalAddItemsCategories, .barcodeCard = new ItemBarcodeSection(form)});
    if (auto* category = m_sections->findChild<ItemSectionCard*>(QStringLiteral("categorySection")))
        category->titleLabel()->setText(txt("235"));
    if (auto* column = qobject_cast<QVBoxLayout*>(m_sections->layout()))
        column->insertWidget(1, basicInformationCard(form));
    m_scroll = new QScrollArea;
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidget(m_sections);
    m_scroll->setMinimumHeight(420);
    body()->addWidget(m_scroll, 1);

    auto* footer = new QHBoxLayout;
    m_cancel = new QPushButton(txt("141"));
    m_cancel->setObjectName(QStringLiteral("quickItemCancel"));
    m_cancel->setMinimumHeight(40);
    m_cancel->setStyleSheet(QStringLiteral("QPushButton { background: white; color: %1; border: 1px solid %1; "
                                           "border-radius: 8px; padding: 8px; }")
                                .arg(KitPalette::css(KitPalette::navy)));
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    m_add = new QPushButton(AppIcons::icon(AppIcon::Plus, Qt::white, 18), txt("30"));
    m_add->setObjectName(QStringLiteral("quickItemAdd"));
    m_add->setMinimumHeight(40);
    m_add->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border-radius: 8px; "
                                        "font-weight: bold; padding: 8px; } QPushButton:disabled { background: %2; }")
                             .arg(KitPalette::css(KitPalette::navy), KitPalette::css(KitPalette::grey)));
    connect(m_add, &QPushButton::clicked, this, &SalesQuickItemDialog::save);
    footer->addWidget(m_cancel, 1);
    footer->addWidget(m_add, 1);
    body()->addLayout(footer);

    if (form) {
        connect(form, &Controller::changed, this, &SalesQuickItemDialog::refresh);
        // The save succeeded: its success message shows over the screen.
        connect(form, &LocalAddItemsControllerImp::itemAdded, this, &QDialog::accept);
    }
    refresh();
}

QList<CustomTextForm*> SalesQuickItemDialog::priceFields() const {
    QList<CustomTextForm*> out;
    for (ItemRowsSection* section : m_sections->findChildren<ItemRowsSection*>()) {
        // A row card's only number field is its price.
        for (CustomTextForm* field : section->findChildren<CustomTextForm*>()) {
            if (!field->lineEdit() || !field->lineEdit()->inputMethodHints().testFlag(Qt::ImhFormattedNumbersOnly))
                continue;
            // Cards of removed rows wait for their deletion outside the layout.
            QWidget* card = field->parentWidget();
            QWidget* holder = card ? card->parentWidget() : nullptr;
            if (holder && holder->layout() && holder->layout()->indexOf(card) >= 0) out.append(field);
        }
    }
    return out;
}

bool SalesQuickItemDialog::pricesAreNumbers() {
    CustomTextForm* firstRefused = nullptr;
    for (CustomTextForm* field : priceFields()) {
        const bool ok = quickItemPriceIsNumber(field->text());
        field->setErrorText(ok ? QString() : txt("632"));
        if (!ok && !firstRefused) firstRefused = field;
    }
    if (firstRefused) m_scroll->ensureWidgetVisible(firstRefused);
    return !firstRefused;
}

void SalesQuickItemDialog::save() {
    if (!m_form || m_form->isSaving()) return;
    if (!pricesAreNumbers()) return;
    m_form->addItems(false);
}

void SalesQuickItemDialog::refresh() {
    if (!m_form) return;
    const bool saving = m_form->isSaving();
    m_add->setEnabled(!saving);
    m_add->setIcon(AppIcons::icon(saving ? AppIcon::Refresh : AppIcon::Plus, Qt::white, 18));
}
