#pragma once

#include "widget/sales/cart_dialogs/cart_line_form.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class ItemAddController;
class QuickLoader;
class QWidget;

// What an online cart page fetches before a line dialog opens: the item's
// units, then its add-ons, each list taken as its own reply leaves it. The
// loading card (and the busy pointer) shows meanwhile over the page's
// window; a later pick (a second tap or scan) wins over one still loading.
class OnlineItemChoices : public QObject {
    Q_OBJECT
public:
    // page: where the loading card opens; the fetching controller lives
    // with this object, so the item form's own start never runs.
    explicit OnlineItemChoices(QWidget* page);
    ~OnlineItemChoices() override;

    void load(const QString& itemId, std::function<void(const CartLineChoices&)> done);
    // Drops a load still on its way (its dialog is not wanted any more).
    void cancel();
    bool isLoading() const { return m_loading; }
    ItemAddController* units() const { return m_units; }

private:
    void setLoading(bool on);

    QPointer<QWidget> m_page;
    ItemAddController* m_units = nullptr;
    QPointer<QuickLoader> m_loader;
    quint64 m_ticket = 0;
    bool m_loading = false;
};
