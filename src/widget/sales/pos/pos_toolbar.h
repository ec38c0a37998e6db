#pragma once

#include "core/constant/app_icon.h"

#include <QWidget>

class PosItemBrowser;
class QAction;
class QLabel;
class QLineEdit;
class QToolButton;

// The point of sale's toolbar in the title bar: the search field, the number
// of items shown, and the grid or list view switch (stored in the settings
// "show_images" and "use_barcode"). Redrawn whenever the browser changes.
class PosToolbar : public QWidget {
    Q_OBJECT
public:
    explicit PosToolbar(PosItemBrowser* browser, QWidget* parent = nullptr);

    void refresh();
    QLineEdit* searchField() const { return m_search; }
    QLabel* countLabel() const { return m_count; }
    QToolButton* gridToggle() const { return m_grid; }
    QToolButton* listToggle() const { return m_list; }

private:
    QToolButton* _toggleBtn(AppIcon icon, const QString& toolTip, bool showImages);

    PosItemBrowser* m_browser;
    QLineEdit* m_search;
    QAction* m_clear;
    QLabel* m_count;
    QToolButton* m_grid;
    QToolButton* m_list;
};
