/*
 * Builds the dialog in which a user picks the period, refund method and search text of a returns
 * register. The constructor fills the fields from the controller's current values, and from then
 * on the edits live in the widgets alone. How the dialog closes decides what becomes of them:
 * Apply sends them to applyFilterChoices, Clear has the controller clear its filters and ignores
 * the fields, and a rejection hands them to keepFilterChoices. The controller is held through a
 * QPointer, so these handlers first check that it still exists.
 */
#include "widget/returns_register/returns_filter_dialog.h"

#include "controller/returns/returns_register_controller.h"
#include "core/localization/my_translation.h"
#include "widget/general/app_icons.h"
#include "widget/general/kit_palette.h"
#include "core/services/sqlite/return_settlement.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Each entry shows the translated text of its key and carries the stored value as item data, so a
// choice reads back the same in any language. findData gives -1 for a value that is not listed,
// and the first entry is then chosen: with all, today, week, month, the value "month" selects
// index 3 and an unknown one index 0. Callers therefore put "all" first.
void fillChoices(QComboBox* box, const QList<QPair<QString, const char*>>& choices, const QString& current) {
    for (const auto& c : choices) box->addItem(txt(c.second), c.first);
    const int at = box->findData(current);
    box->setCurrentIndex(at < 0 ? 0 : at);
}

QPushButton* filterButton(const QString& name, const QString& text, const QString& style) {
    auto* b = new QPushButton(text);
    b->setObjectName(name);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(style);
    return b;
}

}  // namespace

ReturnsFilterDialog::ReturnsFilterDialog(ReturnsRegisterController* controller, QWidget* parent)
    : ItemPanelDialog(AppIcon::Search, txt("586"), 440, parent), m_c(controller) {
    setObjectName(QStringLiteral("returnsFilterDialog"));
    panel()->setFixedWidth(432);
    const QString field = QStringLiteral("background: %1; border: 1px solid %2; border-radius: 8px; padding: 6px;")
                              .arg(KitPalette::css(KitPalette::cream), KitPalette::css(KitPalette::line));

    body()->addWidget(_buildFilterLabel(txt("587")));
    m_period = new QComboBox;
    m_period->setObjectName(QStringLiteral("returnsFilterPeriod"));
    fillChoices(m_period,
                {{QStringLiteral("all"), "588"}, {QStringLiteral("today"), "567"}, {QStringLiteral("week"), "589"},
                 {QStringLiteral("month"), "590"}},
                controller->selectedDateFilter);
    body()->addWidget(m_period);

    body()->addWidget(_buildFilterLabel(txt("527")));
    m_method = new QComboBox;
    m_method->setObjectName(QStringLiteral("returnsFilterMethod"));
    // Each method by its stored Arabic word, shown by the registers' text.
    QList<QPair<QString, const char*>> methods{{QStringLiteral("all"), "591"}};
    // The stored word becomes the item data, which is what the controller gets back; filterTextKey
    // only picks the shown text. Appending keeps "all" at index 0, where fillChoices falls back.
    for (const ReturnSettlement::RefundForms& f : ReturnSettlement::refundForms()) methods.append({f.arabic, f.filterTextKey});
    fillChoices(m_method, methods, controller->selectedRefundMethod);
    body()->addWidget(m_method);

    body()->addWidget(_buildFilterLabel(txt("536")));
    m_search = new QLineEdit(controller->searchController.text());
    m_search->setObjectName(QStringLiteral("returnsFilterSearch"));
    m_search->setPlaceholderText(txt("490"));
    m_search->addAction(AppIcons::icon(AppIcon::Receipt, KitPalette::grey, 18), QLineEdit::LeadingPosition);
    m_search->setStyleSheet(QStringLiteral("QLineEdit { %1 }").arg(field));
    body()->addWidget(m_search);

    auto* row = new QHBoxLayout;
    auto* cancel = filterButton(QStringLiteral("returnsFilterCancel"), txt("141"),
                                QStringLiteral("QPushButton { color: ") + KitPalette::css(KitPalette::grey) + QStringLiteral("; padding: 8px 14px; border: none; }"));
    auto* clear = filterButton(QStringLiteral("returnsFilterClear"), txt("318"),
                               QStringLiteral("QPushButton { color: ") + KitPalette::css(KitPalette::red) + QStringLiteral("; padding: 8px 14px; border: 1px solid ") + KitPalette::css(KitPalette::red) + QStringLiteral("; border-radius: 8px; }"));
    auto* apply = filterButton(QStringLiteral("returnsFilterApply"), txt("597"),
                               QStringLiteral("QPushButton { background: ") + KitPalette::css(KitPalette::navy) + QStringLiteral("; color: white; font-weight: bold; "
                                              "padding: 8px 18px; border-radius: 8px; }"));
    row->addWidget(cancel);
    row->addStretch(1);
    row->addWidget(clear);
    row->addWidget(apply);
    body()->addLayout(row);

    // Cancel does nothing about the choices itself: reject() emits rejected, and the handler below
    // takes over.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Closed without Apply: the online register keeps the choices for next time.
    connect(this, &QDialog::rejected, this, [this] {
        if (m_c) m_c->keepFilterChoices(m_period->currentData().toString(), m_method->currentData().toString(),
                                        m_search->text());
    });
    // accept() emits accepted and not rejected, so what is still in the fields is not handed to
    // keepFilterChoices after the clearing.
    connect(clear, &QPushButton::clicked, this, [this] {
        if (m_c) m_c->clearFilters();
        accept();
    });
    connect(apply, &QPushButton::clicked, this, [this] {
        if (m_c) m_c->applyFilterChoices(m_period->currentData().toString(), m_method->currentData().toString(),
                                         m_search->text());
        accept();
    });
}

// The label is created without a parent; the layout it is added to gives it one. AlignLeading puts
// the text on the right in a right-to-left layout.
QWidget* ReturnsFilterDialog::_buildFilterLabel(const QString& text) {
    auto* l = new QLabel(text);
    l->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    l->setStyleSheet(QStringLiteral("font-size: 13pt; font-weight: 600; color: ") + KitPalette::css(KitPalette::darkNavy) + QStringLiteral(";"));
    return l;
}

// The controller must not be null, since the constructor reads its filters without a check.
ReturnsFilterDialog* ReturnsFilterDialog::showFor(ReturnsRegisterController* controller, QWidget* from) {
    auto* dialog = new ReturnsFilterDialog(controller);
    dialog->openOver(from);
    return dialog;
}
