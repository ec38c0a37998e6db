#include "widget/sales/quick_item/sales_quick_item_dialog.h"

#include "controller/local_controller/items/local_add_items_controller.h"
#include "core/localization/my_translation.h"
#include "widget/general/custom_text_form.h"
#include "widget/items/custom_local_add_items_categories.h"
#include "widget/items/item_barcode_section.h"
#include "widget/items/item_form_sections_kit.h"
#include "widget/items/item_rows_section.h"
#include "widget/items/item_section_card.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

namespace {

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
    : QuickItemDialog(form, parent) {
    setObjectName(QStringLiteral("salesQuickItemDialog"));
    QWidget* sections = ItemFormSectionsKit::sections(
        form, {.categoryPicker = new CustomLocalAddItemsCategories, .barcodeCard = new ItemBarcodeSection(form)});
    if (auto* category = sections->findChild<ItemSectionCard*>(QStringLiteral("categorySection")))
        category->titleLabel()->setText(txt("235"));
    if (auto* column = qobject_cast<QVBoxLayout*>(sections->layout()))
        column->insertWidget(1, basicInformationCard(form));
    setSections(sections);
}

QList<CustomTextForm*> SalesQuickItemDialog::priceFields() const {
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

bool SalesQuickItemDialog::pricesAreNumbers() {
    CustomTextForm* firstRefused = nullptr;
    for (CustomTextForm* field : priceFields()) {
        const bool ok = quickItemPriceIsNumber(field->text());
        field->setErrorText(ok ? QString() : txt("632"));
        if (!ok && !firstRefused) firstRefused = field;
    }
    if (firstRefused) scroll()->ensureWidgetVisible(firstRefused);
    return !firstRefused;
}

void SalesQuickItemDialog::save() {
    if (!form() || form()->isSaving()) return;
    if (!pricesAreNumbers()) return;
    QuickItemDialog::save();
}
