#pragma once

#include "widget/items/item_panel_dialog.h"

#include <QVariantMap>

#include <functional>

// The details of one closure of the history: who closed it and when the
// shift ran, the sales, the expected against the counted cash with the
// difference band (green from 0, red below), and the counts. money writes
// the amounts as the system's history does; onPrint (online) adds the
// Print button, which closes the dialog before it prints.
class ClosureDetailsDialog : public ItemPanelDialog {
    Q_OBJECT
public:
    ClosureDetailsDialog(const QVariantMap& closure, bool online, std::function<QString(const QVariant&)> money,
                         std::function<void()> onPrint = {}, QWidget* parent = nullptr);

    static constexpr int kWidth = 900;
};
