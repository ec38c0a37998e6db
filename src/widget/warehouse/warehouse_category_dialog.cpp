/*
 * Collects the names, prefix, colour and icon of a new department and has the warehouse controller
 * save them. The text fields push their changes into the controller's text holders and the icon
 * choice is kept there too, while the colour stays in the dialog until the save click passes it
 * on. Picking a colour repaints the swatches and then the icon tiles, as the chosen tile is filled
 * with that colour. A save click does not close the dialog by itself; the controller's close
 * request does.
 */
#include "widget/warehouse/warehouse_category_dialog.h"

#include "controller/warehouse/warehouse_controller.h"
#include "core/class/text_editing_controller.h"
#include "core/localization/my_translation.h"
#include "widget/general/kit_palette.h"
#include "widget/warehouse/warehouse_icon_font.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QLabel* categoryCaption(const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setStyleSheet(QStringLiteral("color: %1; font-weight: 600;").arg(KitPalette::darkNavy.name()));
    return l;
}

// "#RRGGBB" drawn opaque, as the department pickers draw it.
QColor opaqueColor(const QString& text) {
    bool ok = false;
    // "#2196F3" becomes "0xFF2196F3", which base 16 parsing accepts with its 0x, so the top byte
    // gives full alpha. Text that does not parse falls back to blue500.
    const uint argb = QString(text).replace(QStringLiteral("#"), QStringLiteral("0xFF")).toUInt(&ok, 16);
    return ok ? QColor::fromRgba(argb) : KitPalette::Material::blue500;
}

}  // namespace

WarehouseCategoryDialog::WarehouseCategoryDialog(WarehouseController* controller, QWidget* from)
    : WarehouseDialogShell(QStringLiteral("create_new_folder"), txt("1550"), txt("104"), from), m_c(controller) {
    setObjectName(QStringLiteral("warehouseCategoryDialog"));
    boundField(QStringLiteral("warehouseCategoryNameAr"), txt("65"), txt("1551"), &m_c->categoryNameArController);
    boundField(QStringLiteral("warehouseCategoryNameEn"), txt("66"), txt("1552"), &m_c->categoryNameEnController);
    QLineEdit* prefix = boundField(QStringLiteral("warehousePrefixField"), txt("1553"), txt("1555"), &m_c->prefixController);
    // The counter text below repeats this limit as "/3", so the two have to change together.
    prefix->setMaxLength(3);
    auto* note = new QLabel(txt("1554"), this);
    note->setStyleSheet(QStringLiteral("color: grey; font-size: 11px;"));
    m_counter = new QLabel(this);
    m_counter->setObjectName(QStringLiteral("warehousePrefixCounter"));
    m_counter->setStyleSheet(QStringLiteral("color: grey; font-size: 11px;"));
    auto* noteRow = new QHBoxLayout;
    noteRow->addWidget(note, 1);
    noteRow->addWidget(m_counter);
    body()->addLayout(noteRow);
    const auto showCount = [this, prefix] { m_counter->setText(QStringLiteral("%1/3").arg(prefix->text().size())); };
    connect(prefix, &QLineEdit::textEdited, this, [prefix, showCount](const QString& text) {
        // Upper-cased as typed; nothing else is filtered.
        const QString upper = text.toUpper();
        // setText emits textChanged but not textEdited, so this handler does not call itself.
        if (upper != text) prefix->setText(upper);
        prefix->setCursorPosition(int(prefix->text().size()));
        showCount();
    });
    connect(prefix, &QLineEdit::textChanged, this, showCount);
    // The field got its text before these connections were made, so the first count has to be
    // shown by hand.
    showCount();

    body()->addWidget(categoryCaption(txt("1556"), this));
    auto* swatches = new QGridLayout;
    swatches->setSpacing(8);
    const QStringList& palette = WarehouseController::colorPalette();
    // Swatches are appended in palette order because selectColor pairs m_swatches[i] with
    // palette[i]. Eight go in a row, so index 9 would land in row 1, column 1.
    for (int i = 0; i < palette.size(); ++i) {
        auto* b = new QToolButton(this);
        b->setObjectName(QStringLiteral("warehouseColor_") + palette[i]);
        b->setFixedSize(34, 34);
        b->setCursor(Qt::PointingHandCursor);
        const QString color = palette[i];
        connect(b, &QToolButton::clicked, this, [this, color] { selectColor(color); });
        swatches->addWidget(b, i / 8, i % 8);
        m_swatches.append(b);
    }
    body()->addLayout(swatches);

    body()->addWidget(categoryCaption(txt("1557"), this));
    auto* box = new QWidget(this);
    box->setFixedHeight(200);
    auto* grid = new QGridLayout(box);
    grid->setSpacing(8);
    const QStringList& icons = WarehouseController::iconNames();
    for (int i = 0; i < icons.size(); ++i) {
        auto* t = new QToolButton(box);
        t->setObjectName(QStringLiteral("warehouseIcon_") + icons[i]);
        t->setFixedSize(56, 56);
        t->setFont(WarehouseIconFont::font(26));
        // The glyph is set as text rather than as a pixmap, so refreshTiles can recolour it
        // through the style sheet.
        t->setText(WarehouseIconFont::glyph(icons[i]));
        t->setCursor(Qt::PointingHandCursor);
        const QString name = icons[i];
        connect(t, &QToolButton::clicked, this, [this, name] {
            m_c->iconController.setText(name);
            refreshTiles();
        });
        grid->addWidget(t, i / 6, i % 6);
        m_tiles.append(t);
    }
    body()->addWidget(box);
    body()->addStretch(1);

    // Only the colour is passed, because the texts and the icon name already sit in the
    // controller.
    connect(saveButton(), &QPushButton::clicked, this, [this] { m_c->saveCategoryDialog(m_color); });
    connect(m_c, &WarehouseController::dialogCloseRequested, this, &QDialog::accept);
    // Comes last because it styles both swatches and tiles, so the two lists have to be filled
    // first.
    selectColor(m_color);
}

// Binds one way: the field starts with the holder's current text and passes its changes on, but a
// later change made in the holder is not shown in the field.
QLineEdit* WarehouseCategoryDialog::boundField(const QString& name, const QString& label, const QString& hint,
                                               TextEditingController* text) {
    body()->addWidget(categoryCaption(label, this));
    auto* edit = new QLineEdit(text->text(), this);
    edit->setObjectName(name);
    edit->setPlaceholderText(hint);
    edit->setMinimumHeight(38);
    connect(edit, &QLineEdit::textChanged, text, &TextEditingController::setText);
    body()->addWidget(edit);
    return edit;
}

// Restyles every swatch, so the earlier choice loses its tick and thick border without having to
// be remembered. The radius of 17 is half the 34 pixel button, which makes it round.
void WarehouseCategoryDialog::selectColor(const QString& color) {
    m_color = color;
    const QStringList& palette = WarehouseController::colorPalette();
    for (int i = 0; i < m_swatches.size(); ++i) {
        const bool selected = palette[i] == m_color;
        m_swatches[i]->setIcon(selected ? QIcon(WarehouseIconFont::pixmap(QStringLiteral("check"), Qt::white, 18)) : QIcon());
        m_swatches[i]->setChecked(selected);
        m_swatches[i]->setStyleSheet(QStringLiteral("QToolButton { background: %1; border-radius: 17px; border: %2px solid %3; }")
                                         .arg(opaqueColor(palette[i]).name(), selected ? "3" : "1",
                                              selected ? KitPalette::darkNavy.name() : KitPalette::line.name()));
    }
    refreshTiles();
}

// Marks the tile whose icon name equals the controller's icon text; when none does, no tile is
// marked. A colour change needs this too, since the marked tile's fill follows m_color.
void WarehouseCategoryDialog::refreshTiles() {
    const QStringList& icons = WarehouseController::iconNames();
    const QColor fill = opaqueColor(m_color);
    for (int i = 0; i < m_tiles.size(); ++i) {
        const bool selected = icons[i] == m_c->iconController.text();
        m_tiles[i]->setStyleSheet(
            selected ? QStringLiteral("QToolButton { background: %1; color: white; border: 2px solid %2; border-radius: 10px; }")
                           .arg(fill.name(), KitPalette::darkNavy.name())
                     : QStringLiteral("QToolButton { background: %1; color: %2; border: 1px solid %3; border-radius: 10px; }")
                           .arg(KitPalette::cream.name(), KitPalette::darkNavy.name(), KitPalette::line.name()));
        m_tiles[i]->setProperty("selected", selected);
    }
}
