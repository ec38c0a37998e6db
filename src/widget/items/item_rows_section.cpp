/*
 * Shows the rows held by an ItemFormController as a column of cards and passes the user's edits
 * back to it. The controller owns the data; a card knows its row only by the index it was built
 * with. Add and remove clicks call the controller, whose rowsChanged signal runs rebuild, which
 * drops the cards and builds new ones from the current rows. Typed text goes straight to the
 * controller under a row index and a field key. Those indexes hold only while the rows keep their
 * places, so a change in the number or order of rows has to be followed by rebuild.
 */
#include "widget/items/item_rows_section.h"

#include "controller/items/item_form_controller.h"
#include "core/class/text_editing_controller.h"
#include "core/localization/my_translation.h"
#include "widget/general/app_icons.h"
#include "widget/general/custom_text_form.h"
#include "widget/general/kit_palette.h"
#include "widget/general/padded_box.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLayoutItem>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A row field: a text controller of the card's own, started with the row's
// value, writing every change into the row.
CustomTextForm* rowField(QWidget* card, const QString& label, const QString& text, bool number,
                         std::function<void(const QString&)> write) {
    auto* holder = new TextEditingController(text, card);
    return new CustomTextForm({.hintText = label,
                               .labelText = label,
                               .controller = holder,
                               .isNumber = number,
                               .onChanged = std::move(write)});
}

}  // namespace

ItemRowsSection::ItemRowsSection(ItemFormController* form, Kind kind, QWidget* parent)
    : ItemSectionCard(kind == Kind::Units ? AppIcon::Layers : AppIcon::Plus,
                      txt(kind == Kind::Units ? "150" : "445"), parent),
      m_form(form),
      m_kind(kind) {
    setObjectName(kind == Kind::Units ? QStringLiteral("unitsSection") : QStringLiteral("addonsSection"));
    m_cards = new QWidget;
    // This gives m_cards its layout, which cardCount and rebuild use without a null check, so it
    // has to come before the first rebuild.
    paddedColumn(m_cards, 0, 10);
    content()->addWidget(m_cards);
    m_add = new QPushButton(AppIcons::icon(AppIcon::Plus, KitPalette::navy, 18),
                            txt(kind == Kind::Units ? "157" : "446"));
    m_add->setObjectName(kind == Kind::Units ? QStringLiteral("addUnitButton") : QStringLiteral("addAddonButton"));
    m_add->setMinimumHeight(40);
    m_add->setCursor(Qt::PointingHandCursor);
    content()->addWidget(m_add);
    connect(m_add, &QPushButton::clicked, this, [this] {
        // m_form is a QPointer: it is null when no form was given and turns null once the form is
        // destroyed. The click then does nothing.
        if (!m_form) return;
        m_kind == Kind::Units ? m_form->addUnit() : m_form->addAddons();
    });
    if (form) connect(form, &ItemFormController::rowsChanged, this, &ItemRowsSection::rebuild);
    // Shows the rows the form already has; without this call the section would stay empty until
    // the next rowsChanged.
    rebuild();
}

// Cards waiting for deleteLater are not counted, because rebuild has already taken them out of the
// layout.
int ItemRowsSection::cardCount() const { return m_cards->layout()->count(); }

void ItemRowsSection::rebuild() {
    QLayout* col = m_cards->layout();
    while (QLayoutItem* it = col->takeAt(0)) {
        // The card may hold the very delete button whose click led here, so it must outlive the
        // running signal; deleteLater frees it once control is back in the event loop.
        if (QWidget* w = it->widget()) w->deleteLater();
        // takeAt hands the layout item to the caller, and deleting the item does not delete its
        // widget, so both are released separately.
        delete it;
    }
    if (!m_form) return;
    const int n = int(m_kind == Kind::Units ? m_form->unitRows().size() : m_form->addons().size());
    // With three rows the badge reads "3 " and the kind's text. With none it starts with "0 " and
    // still shows, since the text is not empty.
    setBadge(QString::number(n) + QLatin1Char(' ') + txt(m_kind == Kind::Units ? "378" : "446"));
    for (int i = 0; i < n; ++i) col->addWidget(buildCard(i));
}

// Builds the card for one row from a copy of that row's values. The index counts from zero and
// must be below the current row count, because at() does not accept one outside the list. The card
// is made without a parent and gets one when rebuild adds it to the layout.
QWidget* ItemRowsSection::buildCard(int index) {
    const bool units = m_kind == Kind::Units;
    const QVariantMap row = units ? m_form->unitRows().at(index) : m_form->addons().at(index);
    const QString prefix = units ? QStringLiteral("unit") : QStringLiteral("addons");
    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("itemRowCard"));
    // The selector names the card because QLabel is a QFrame too; a plain QFrame rule would also
    // paint the labels inside.
    card->setStyleSheet(QStringLiteral("QFrame#itemRowCard { background: %1; border-radius: 10px; }")
                            .arg(KitPalette::css(KitPalette::cream)));
    auto* col = new QVBoxLayout(card);
    col->setContentsMargins(10, 8, 10, 10);
    auto* head = new QHBoxLayout;
    auto* number = new QLabel(QString::number(index + 1));
    number->setAlignment(Qt::AlignCenter);
    number->setFixedSize(26, 26);
    // The radius is half of the fixed 26 pixels, which makes the badge a circle.
    number->setStyleSheet(QStringLiteral("background: %1; color: white; border-radius: 13px; font-weight: bold;")
                              .arg(KitPalette::css(KitPalette::navy)));
    head->addWidget(number);
    // "Unit " carries its own blank; the add-on title runs straight into its number.
    auto* title = new QLabel(txt(units ? "379" : "445") + QString::number(index + 1));
    title->setObjectName(QStringLiteral("rowCardTitle"));
    title->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    head->addWidget(title, 1);
    auto* remove = new QPushButton(AppIcons::icon(AppIcon::Delete, KitPalette::red, 18), QString());
    remove->setObjectName(QStringLiteral("removeRowButton"));
    remove->setFlat(true);
    remove->setCursor(Qt::PointingHandCursor);
    QPointer<ItemFormController> form = m_form;
    const Kind kind = m_kind;
    // The index is fixed when the card is built: after row 0 is removed, the old row 2 is row 1,
    // and only a rebuilt card knows that.
    connect(remove, &QPushButton::clicked, this, [form, kind, index] {
        if (!form) return;
        kind == Kind::Units ? form->removeUnit(index) : form->removeAddons(index);
    });
    head->addWidget(remove);
    col->addLayout(head);

    // Makes the change handler for one field. For the second unit, write("unit_name_ar") returns a
    // function that calls setUnitField(1, "unit_name_ar", text) on each change.
    const auto write = [form, kind, index](const QString& key) {
        return [form, kind, index, key](const QString& text) {
            if (!form) return;
            kind == Kind::Units ? form->setUnitField(index, key, text) : form->setAddonField(index, key, text);
        };
    };
    auto* names = new QHBoxLayout;
    const QString arKey = prefix + QStringLiteral("_name_ar");
    const QString enKey = prefix + QStringLiteral("_name_en");
    const QString priceKey = prefix + QStringLiteral("_price");
    names->addWidget(rowField(card, txt(units ? "154" : "447"), row.value(arKey).toString(), false, write(arKey)));
    names->addWidget(rowField(card, txt(units ? "155" : "448"), row.value(enKey).toString(), false, write(enKey)));
    col->addLayout(names);
    // Add-ons always get a price field, units only while the switch is on. The switch is read as
    // the card is built, so a later change shows at the next rebuild. Without the field, this card
    // leaves the row's price as it is.
    if (!units || ItemFormController::switchOn(QStringLiteral("use_fixed_price")))
        col->addWidget(rowField(card, txt(units ? "156" : "449"), ItemFormController::priceText(row.value(priceKey)),
                                true, write(priceKey)));
    return card;
}
