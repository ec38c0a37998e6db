#pragma once

#include <QListView>

// The compact item list of the point of sale (the setting "show_images"
// off): one painted row per item, a tap opens the item's cart choice.
class ModernTableView : public QListView {
    Q_OBJECT
public:
    explicit ModernTableView(QWidget* parent = nullptr);

Q_SIGNALS:
    void itemTapped(int row);
};
