#include "widget/barcode_cart/barcode_cart_mode_base.h"

#include "core/functions/money.h"
#include "core/localization/my_translation.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>

void BarcodeCartModeBase::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    focusCodeSoon();
}

void BarcodeCartModeBase::showCartParts(bool hasLines, double total, bool keypadShown) {
    m_tableStack->setCurrentIndex(hasLines ? 0 : 1);
    m_total->setText(txt("189") + QStringLiteral(": ") + Money::text(total));
    m_deleteAll->setEnabled(hasLines);
    m_keypadToggle->setText(keypadShown ? QStringLiteral("⌨✕") : QStringLiteral("⌨"));
}

void BarcodeCartModeBase::makeLinesTable(const QString& name, QAbstractItemModel* model) {
    m_table = new QTableView;
    m_table->setObjectName(name);
    m_table->setModel(model);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    m_table->setFocusPolicy(Qt::StrongFocus);
    m_table->installEventFilter(this);
}

QStackedWidget* BarcodeCartModeBase::stackTableOver(QWidget* emptyCart) {
    m_tableStack = new QStackedWidget;
    m_tableStack->addWidget(m_table);
    m_tableStack->addWidget(emptyCart);
    return m_tableStack;
}

bool BarcodeCartModeBase::onLeadingHalf(const QModelIndex& index, const QPoint& at) const {
    const QRect cell = m_table->visualRect(index);
    return layoutDirection() == Qt::RightToLeft ? at.x() > cell.center().x() : at.x() < cell.center().x();
}
