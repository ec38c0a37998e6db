#include "widget/items/quick_item_dialog.h"

#include "core/localization/my_translation.h"
#include "core/functions/json_read.h"
#include "widget/general/app_icons.h"
#include "widget/general/custom_text_form.h"
#include "widget/general/kit_palette.h"
#include "widget/items/item_rows_section.h"
#include "widget/items/item_section_card.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include "widget/general/fitting_scroll_area.h"
#include "widget/general/rounded_button_sheet.h"
#include "core/functions/latin_digits.h"
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

namespace {

CustomTextForm* quickItemField(TextEditingController* text, const char* label, const char* hint, int lines) {
    return new CustomTextForm({.hintText = txt(hint), .labelText = txt(label), .controller = text, .maxLines = lines});
}

}  // namespace

QuickItemDialog::QuickItemDialog(ItemAddController* form, QWidget* parent)
    : ItemPanelDialog(AppIcon::Plus, txt("145"), 600, parent), m_form(form) {
    build(form);
    // The save succeeded: its success message shows over the screen.
    if (form) connect(form, &ItemAddController::itemAdded, this, &QDialog::accept);
}

void QuickItemDialog::build(Controller* form) {
    // The card grows with the sections up to the window; only the rest scrolls.
    m_scroll = new FittingScrollArea;
    m_scroll->setLeastHeight(240);
    body()->addWidget(m_scroll, 1);

    auto* footer = new QHBoxLayout;
    m_cancel = new QPushButton(AppIcons::icon(AppIcon::Close, KitPalette::navy, 18), txt("141"));
    m_cancel->setObjectName(QStringLiteral("quickItemCancel"));
    m_cancel->setMinimumHeight(40);
    m_cancel->setStyleSheet(RoundedButtonSheet::outlined(KitPalette::navy));
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    m_add = new QPushButton(AppIcons::icon(AppIcon::Plus, Qt::white, 18), txt("30"));
    m_add->setObjectName(QStringLiteral("quickItemAdd"));
    m_add->setMinimumHeight(40);
    m_add->setStyleSheet(RoundedButtonSheet::filled(KitPalette::navy, QStringLiteral("8px"), KitPalette::grey));
    connect(m_add, &QPushButton::clicked, this, [this] { save(); });
    footer->addWidget(m_cancel, 1);
    footer->addWidget(m_add, 1);
    body()->addLayout(footer);

    if (form) connect(form, &Controller::changed, this, &QuickItemDialog::refresh);
    refresh();
}

void QuickItemDialog::setSections(QWidget* sections) {
    m_sections = sections;
    m_scroll->setWidget(sections);
}

QWidget* QuickItemDialog::basicInformationCard(ItemFormController* form) {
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

namespace {

// The whole text must be one number, as the stored price is: "12,5" is not.
bool quickItemPriceIsNumber(const QString& text) { return typedNumber(text).has_value(); }

}  // namespace

QList<CustomTextForm*> QuickItemDialog::priceFields() const {
    QList<CustomTextForm*> out;
    for (ItemRowsSection* section : sections()->findChildren<ItemRowsSection*>()) {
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

bool QuickItemDialog::pricesAreNumbers() {
    CustomTextForm* firstRefused = nullptr;
    for (CustomTextForm* field : priceFields()) {
        const bool ok = (m_emptyPriceAllowed && field->text().trimmed().isEmpty()) ||
                        quickItemPriceIsNumber(field->text());
        field->setErrorText(ok ? QString() : txt("632"));
        if (!ok && !firstRefused) firstRefused = field;
    }
    if (firstRefused) m_scroll->ensureWidgetVisible(firstRefused);
    return !firstRefused;
}

bool QuickItemDialog::formSaving() const { return m_form && m_form->isSaving(); }

void QuickItemDialog::save() {
    if (!m_form || formSaving()) return;
    if (!pricesAreNumbers()) return;
    m_form->addItems(false);
}

void QuickItemDialog::refresh() {
    if (!m_form) return;
    const bool saving = formSaving();
    m_add->setEnabled(!saving);
    m_add->setIcon(AppIcons::icon(saving ? AppIcon::Refresh : AppIcon::Plus, Qt::white, 18));
}
