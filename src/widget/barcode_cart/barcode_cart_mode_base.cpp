#include "widget/barcode_cart/barcode_cart_mode_base.h"

#include "core/functions/money.h"
#include "core/localization/my_translation.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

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
