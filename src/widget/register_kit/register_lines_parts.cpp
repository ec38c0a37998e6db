/*
 * Builds the widgets that the line sections have in common and leaves the behaviour to the caller:
 * buildLinesFrame hands back an unconnected button and an empty table, and showDeleteQuestion
 * reports a yes through its callback. Nothing is kept between calls. Each object name starts with
 * the caller's prefix, so the same parts can be told apart in different registers.
 */
#include "widget/register_kit/register_lines_parts.h"

#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"
#include "widget/general/app_icons.h"
#include "widget/general/custom_data_table.h"
#include "widget/general/kit_palette.h"
#include "widget/items/item_panel_dialog.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace RegisterLinesParts {

// `section` must not have a layout yet, since Qt refuses a second one. The layouts make the new
// widgets children of `section`, so the returned pointers are valid only while it lives.
LinesFrame buildLinesFrame(QWidget* section, const QString& prefix) {
    LinesFrame f;
    section->setObjectName(prefix + QStringLiteral("Lines"));
    auto* col = new QVBoxLayout(section);
    col->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QFrame;
    const QString barName = prefix + QStringLiteral("LinesBar");
    bar->setObjectName(barName);
    // The rule is tied to the bar's object name so that its background and radius don't reach the
    // labels and the button inside.
    bar->setStyleSheet(QStringLiteral("#%1 { background: %2; border-radius: 8px; }").arg(barName, KitPalette::css(KitPalette::navy)));
    auto* head = new QHBoxLayout(bar);
    auto* icon = new QLabel;
    icon->setPixmap(AppIcons::pixmap(AppIcon::Clipboard, Qt::white, 20));
    head->addWidget(icon);
    auto* title = new QLabel(txt("214"));
    title->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
    // The stretch gives the title the spare width and pushes the button to the trailing edge.
    head->addWidget(title, 1);
    f.add = new QPushButton(AppIcons::icon(AppIcon::Plus, KitPalette::navy, 16), txt("48"));
    f.add->setObjectName(prefix + QStringLiteral("AddItem"));
    f.add->setStyleSheet(QStringLiteral("background: white; color: %1; border-radius: 6px; padding: 4px 10px;").arg(KitPalette::css(KitPalette::navy)));
    head->addWidget(f.add);
    col->addWidget(bar);
    f.table = new CustomDataTable;
    f.table->setObjectName(prefix + QStringLiteral("LinesTable"));
    f.table->setMinimumHeight(220);
    col->addWidget(f.table);
    return f;
}

// onConfirm must hold a callable, because it is called without a check. It doesn't run on cancel,
// which only rejects the dialog.
ItemPanelDialog* showDeleteQuestion(const QString& prefix, const QString& productName, QWidget* over,
                                    std::function<void()> onConfirm) {
    auto* d = new ItemPanelDialog(AppIcon::Delete, txt("125"), 360);
    d->setObjectName(prefix + QStringLiteral("DeleteDialog"));
    auto* bin = new QLabel;
    bin->setPixmap(AppIcons::pixmap(AppIcon::Delete, KitPalette::red, 40));
    bin->setAlignment(Qt::AlignCenter);
    d->body()->addWidget(bin);
    auto* question = new QLabel(txt("246") + QStringLiteral("\"") + productName + QStringLiteral("\"؟"));
    question->setObjectName(prefix + QStringLiteral("DeleteQuestion"));
    question->setAlignment(Qt::AlignCenter);
    question->setWordWrap(true);
    d->body()->addWidget(question);
    auto* buttons = new QHBoxLayout;
    auto* cancel = new QPushButton(txt("141"));
    cancel->setObjectName(prefix + QStringLiteral("DeleteCancel"));
    auto* confirm = new QPushButton(AppIcons::icon(AppIcon::Delete, Qt::white, 16), txt("34"));
    confirm->setObjectName(prefix + QStringLiteral("DeleteConfirm"));
    confirm->setStyleSheet(QStringLiteral("background: %1; color: white; border-radius: 8px; padding: 8px;").arg(KitPalette::css(KitPalette::red)));
    buttons->addWidget(cancel, 1);
    buttons->addWidget(confirm, 1);
    d->body()->addLayout(buttons);
    QObject::connect(cancel, &QPushButton::clicked, d, &QDialog::reject);
    // The callback is moved into the connection, so it outlives this function. The dialog is
    // accepted first, so anything onConfirm opens doesn't come up behind the question.
    QObject::connect(confirm, &QPushButton::clicked, d, [d, onConfirm = std::move(onConfirm)] {
        d->accept();
        onConfirm();
    });
    d->openOver(over);
    return d;
}

void closedInvoiceWarning(const QString& why) {
    CustomDefaultDialogs::warning(txt("123"), why.isEmpty() ? txt("244") : why);
}

}  // namespace RegisterLinesParts
