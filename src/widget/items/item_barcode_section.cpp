/*
 * Builds the barcode card and keeps it in step with the form controller. The switch only tells the
 * form; the form's changed signal then brings control to refresh, which reads the state and
 * updates note, switch and field. Changes made elsewhere take the same route, so the form stays
 * the one source of the state.
 */
#include "widget/items/item_barcode_section.h"

#include "controller/items/item_form_controller.h"
#include "core/localization/bidi_text.h"
#include "core/localization/my_translation.h"
#include "widget/barcode_cart/next_scan.h"
#include "widget/general/custom_text_form.h"
#include "widget/general/kit_palette.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

ItemBarcodeSection::ItemBarcodeSection(ItemFormController* form, QWidget* parent)
    : ItemSectionCard(AppIcon::Qr, txt("166"), parent), m_form(form) {
    setObjectName(QStringLiteral("barcodeSection"));
    // A barcode scanned here is the item's, not a sale's.
    setProperty(kTakesScans, true);
    auto* row = new QHBoxLayout;
    m_fieldHolder = new QWidget;
    auto* holderCol = new QVBoxLayout(m_fieldHolder);
    holderCol->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_fieldHolder, 1);
    auto* switchCol = new QVBoxLayout;
    switchCol->addWidget(new QLabel(txt("170")));
    m_switch = new QCheckBox;
    m_switch->setObjectName(QStringLiteral("autoGenerateSwitch"));
    switchCol->addWidget(m_switch);
    row->addLayout(switchCol);
    content()->addLayout(row);
    m_note = new QLabel;
    m_note->setObjectName(QStringLiteral("generatedNote"));
    m_note->setStyleSheet(QStringLiteral("color: %1; font-weight: bold;").arg(KitPalette::css(KitPalette::green)));
    m_note->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    content()->addWidget(m_note);
    connect(m_switch, &QCheckBox::toggled, this, [this](bool on) {
        if (m_form) m_form->toggleAutoGenerate(on);
    });
    if (form) connect(form, &Controller::changed, this, &ItemBarcodeSection::refresh);
    // The signal reports only later changes, so the first field is built here. Without a form,
    // refresh returns at once and field() stays null.
    refresh();
}

void ItemBarcodeSection::refresh() {
    if (!m_form) return;
    const bool on = m_form->autoGenerateBarcode();
    m_note->setVisible(on);
    // The note is updated before the early return below, so a new generated code shows even when
    // the switch has not moved.
    m_note->setText(txt("171") + ltrIsolate(m_form->generatedBarcode().value_or(QString())));
    // m_shownAuto is -1 at first, which matches neither 0 nor 1, so the first call with a form
    // builds a field.
    if (int(on) == m_shownAuto) return;
    m_shownAuto = int(on);
    {
        // Without the blocker, setChecked would emit toggled and send the form's own state back to
        // it.
        const QSignalBlocker block(m_switch);
        m_switch->setChecked(on);
    }
    // The field is made again when the switch flips: read-only is part of its look.
    if (m_field) m_field->deleteLater();
    m_field = new CustomTextForm({.hintText = txt(on ? "167" : "168"),
                                  .labelText = txt("166"),
                                  .controller = &m_form->barcodeController,
                                  .isNumber = true,
                                  .readOnly = on});
    m_field->setObjectName(QStringLiteral("barcodeField"));
    m_fieldHolder->layout()->addWidget(m_field);
}
