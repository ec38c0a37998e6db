/*
 * Shows a busy card that the user cannot dismiss. showOver() opens it or gives nullptr, so callers
 * must check the result, and only finish() lets the closing through.
 */
#include "widget/general/quick_loader.h"

#include "core/localization/my_translation.h"
#include "widget/general/app_icons.h"

#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

QuickLoader::QuickLoader(QWidget* parent) : ItemPanelDialog(AppIcon::Refresh, txt("258"), 220, parent) {
    setObjectName(QStringLiteral("quickLoader"));
    setClosesOnOutsideTap(false);
    closeIcon()->hide();
    auto* busy = new QProgressBar;
    // An empty range makes the bar run as a busy indicator without a percentage.
    busy->setRange(0, 0);
    busy->setTextVisible(false);
    busy->setFixedHeight(8);
    body()->addWidget(busy);
}

QuickLoader* QuickLoader::showOver(QWidget* from) {
    if (!from) return nullptr;
    // The search is recursive, so dialogs owned by nested pages count too; hidden ones do not.
    for (QDialog* d : from->window()->findChildren<QDialog*>())
        if (d->isVisible()) return nullptr;
    auto* loader = new QuickLoader;
    loader->openOver(from);
    return loader;
}

void QuickLoader::finish() {
    m_finishing = true;
    QDialog::reject();
}

void QuickLoader::reject() {
    // Escape and the back action leave it open: the load decides.
    if (m_finishing) QDialog::reject();
}
