#pragma once

#include "widget/items/item_panel_dialog.h"

#include <QPointer>

// The small loading card of the online entry pages, shown while an item's
// units and add-ons come from the server: neither a tap beside it, the close icon nor
// Escape closes it; its caller does once the work is done. It opens only
// when no other dialog is open over the window.
class QuickLoader : public ItemPanelDialog {
    Q_OBJECT
public:
    explicit QuickLoader(QWidget* parent = nullptr);

    // Opens one over the window `from` belongs to, unless a dialog is open there.
    static QuickLoader* showOver(QWidget* from);
    // Closes it (only its caller does).
    void finish();

protected:
    void reject() override;

private:
    bool m_finishing = false;
};
