/*
 * Builds one form for both adding and editing an item, the presence of an edited item choosing
 * titles, hints and which save runs. The name fields write each keystroke into the controller's
 * text objects, while the chosen department is held here and handed over on save. The controller
 * does the saving and signals when the dialog may close. The name texts have to be in the
 * controller before construction, because the fields read them only then.
 */
#include "widget/warehouse/warehouse_item_dialog.h"

#include "controller/warehouse/warehouse_controller.h"
#include "core/class/text_editing_controller.h"
#include "core/localization/my_translation.h"
#include "widget/general/kit_palette.h"
#include "widget/warehouse/warehouse_icon_font.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLabel* itemCaption(const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setStyleSheet(QStringLiteral("color: %1; font-weight: 600;").arg(KitPalette::darkNavy.name()));
    return l;
}

// The department's badge: its colour (default #2196F3) with the prefix in small bold white.
QPixmap departmentBadge(const WarehouseCategoryModel& c) {
    bool ok = false;
    // The stored text becomes an opaque ARGB number: "#2196F3" turns into "0xFF2196F3", which base
    // 16 parsing accepts with its prefix. Text that does not parse leaves ok false, and the
    // default blue is painted. value_or returns a copy, so the model's own string is not altered
    // by the replace.
    const uint argb = c.color.value_or(KitPalette::hex(KitPalette::Material::blue500)).replace(QStringLiteral("#"), QStringLiteral("0xFF")).toUInt(&ok, 16);
    QPixmap pm(40, 25);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(ok ? QColor::fromRgba(argb) : KitPalette::Material::blue500);
    p.drawRoundedRect(QRectF(0, 0, 40, 25), 5, 5);
    QFont f = p.font();
    f.setPixelSize(10);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, 40, 25), Qt::AlignCenter, c.prefix);
    return pm;
}

// The link runs one way: the field takes the controller's text at creation and afterwards only
// sends its edits back. A later change made to the controller's text would not show in the field.
QLineEdit* itemField(const QString& name, const QString& hint, TextEditingController* text, QWidget* parent) {
    auto* edit = new QLineEdit(text->text(), parent);
    edit->setObjectName(name);
    edit->setPlaceholderText(hint);
    edit->setMinimumHeight(38);
    QObject::connect(edit, &QLineEdit::textChanged, text, &TextEditingController::setText);
    return edit;
}

}  // namespace

// The base class is built before the members, so its arguments still see edited intact; m_edited
// takes it over afterwards. The constructor body therefore has to test m_edited, since edited has
// been moved from by then.
WarehouseItemDialog::WarehouseItemDialog(WarehouseController* controller, std::optional<WarehouseItemModel> edited,
                                         QWidget* from)
    : WarehouseDialogShell(edited ? QStringLiteral("edit") : QStringLiteral("add_box"), txt(edited ? "112" : "218"),
                           txt(edited ? "227" : "104"), from),
      m_c(controller),
      m_edited(std::move(edited)) {
    setObjectName(QStringLiteral("warehouseItemDialog"));
    if (m_edited) {
        // Starting from the item's own department means that a save without touching the picker
        // passes the same id back.
        m_categoryId = m_edited->categoryId;
        auto* code = new QLabel(txt("1566") + QStringLiteral(" : ") + m_edited->code, this);
        code->setObjectName(QStringLiteral("warehouseItemCode"));
        auto* row = new QHBoxLayout;
        auto* icon = new QLabel(this);
        icon->setPixmap(WarehouseIconFont::pixmap(QStringLiteral("code"), KitPalette::navy, 18));
        row->addWidget(icon);
        row->addWidget(code, 1);
        body()->addLayout(row);
    }
    body()->addWidget(itemCaption(txt("805"), this));
    m_picker = new QComboBox(this);
    m_picker->setObjectName(QStringLiteral("warehouseItemDepartment"));
    m_picker->setIconSize(QSize(40, 25));
    m_picker->setPlaceholderText(txt("805"));
    m_picker->setMinimumHeight(40);
    for (const WarehouseCategoryModel& c : m_c->categories())
        m_picker->addItem(QIcon(departmentBadge(c)), c.displayName(), c.id.value_or(QString()));
    // The item's own department when it is listed; otherwise no choice shows
    // and the item keeps its department until another is picked.
    m_picker->setCurrentIndex(m_categoryId ? m_picker->findData(*m_categoryId) : -1);
    // activated fires on a user's choice and not on setCurrentIndex, so selecting an entry from
    // code would leave m_categoryId as it was.
    connect(m_picker, &QComboBox::activated, this, [this](int index) {
        m_categoryId = m_picker->itemData(index).toString();
        showCodeNote();
    });
    body()->addWidget(m_picker);
    m_note = new QLabel(this);
    m_note->setObjectName(QStringLiteral("warehouseCodeNote"));
    m_note->setStyleSheet(QStringLiteral("color: %1; background: %2; border-radius: 8px; padding: 8px;")
                              .arg(KitPalette::navy.name(), KitPalette::cream.name()));
    // The note stays hidden until a department is picked, as the prefix it shows comes from that
    // choice.
    m_note->setVisible(false);
    body()->addWidget(m_note);

    body()->addWidget(itemCaption(txt("1560"), this));
    body()->addWidget(itemField(QStringLiteral("warehouseItemNameAr"), m_edited ? QString() : txt("1561"),
                                &m_c->itemNameArController, this));
    body()->addWidget(itemCaption(txt("1562"), this));
    body()->addWidget(itemField(QStringLiteral("warehouseItemNameEn"), m_edited ? QString() : txt("1563"),
                                &m_c->itemNameEnController, this));
    body()->addStretch(1);

    connect(saveButton(), &QPushButton::clicked, this, [this] {
        // m_categoryId may still be empty here if nothing was picked; it is passed on as it is,
        // without a check in this dialog.
        if (m_edited) m_c->saveEditItemDialog(*m_edited, m_categoryId);
        else m_c->saveAddItemDialog(m_categoryId);
    });
    // The save click itself does not close the dialog. It stays open with its input until the
    // controller emits this signal.
    connect(m_c, &WarehouseController::dialogCloseRequested, this, &QDialog::accept);
}

void WarehouseItemDialog::showCodeNote() {
    // An edited item shows its fixed code instead, so the note is for the add form alone.
    if (m_edited || !m_categoryId) return;
    const auto c = m_c->categoryById(*m_categoryId);
    // For a prefix of "AB" the text ends in "AB-XXXX"; a department the controller cannot find
    // leaves just "-XXXX".
    m_note->setText(txt("1559") + QStringLiteral(" : ") + (c ? c->prefix : QString()) + QStringLiteral("-XXXX"));
    m_note->setVisible(true);
}
