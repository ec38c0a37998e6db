/*
 * Fetches an item's units and then its add-ons, and hands both to the caller in one call. Each
 * load takes a new ticket, and a reply whose ticket is no longer current is dropped without
 * calling done.
 */
#include "widget/online_items/online_item_choices.h"
#include "data/data_source/remote/items_data/online_items_store.h"

#include "controller/items/item_add_controller.h"
#include "widget/general/quick_loader.h"

#include <QApplication>
#include <QWidget>

OnlineItemChoices::OnlineItemChoices(QWidget* page)
    : QObject(page), m_page(page), m_units(new ItemAddController(std::make_unique<OnlineItemsStore>(), this)) {}

OnlineItemChoices::~OnlineItemChoices() { setLoading(false); }

void OnlineItemChoices::load(const QString& itemId, std::function<void(const CartLineChoices&)> done) {
    const quint64 ticket = ++m_ticket;
    setLoading(true);
    QPointer<OnlineItemChoices> self(this);
    // If item A takes ticket 1 and item B ticket 2, A's reply finds 1 against 2 and stops. The
    // QPointer is tested first, as the reply may come after this object is gone.
    m_units->getUnitsForItem(itemId, [self, ticket, itemId, done] {
        if (!self || ticket != self->m_ticket) return;
        // Copied now, because a later load works on the same controller.
        const QList<ItemUnit> units = self->m_units->itemUnits();
        self->m_units->getAddonsForItem(itemId, [self, ticket, units, done] {
            if (!self || ticket != self->m_ticket) return;
            self->setLoading(false);
            done(CartLineChoices{units, self->m_units->itemAddons(), std::nullopt});
        });
    });
}

void OnlineItemChoices::cancel() {
    ++m_ticket;
    setLoading(false);
}

void OnlineItemChoices::setLoading(bool on) {
    // Override cursors stack, so this check keeps each set paired with one restore, even when
    // loads overlap or cancel() follows a finished load.
    if (on == m_loading) return;
    m_loading = on;
    if (on) {
        QApplication::setOverrideCursor(Qt::BusyCursor);
        m_loader = QuickLoader::showOver(m_page);
    } else {
        QApplication::restoreOverrideCursor();
        // The card goes before the dialog it stood for opens.
        if (m_loader) m_loader->finish();
        m_loader.clear();
    }
}
