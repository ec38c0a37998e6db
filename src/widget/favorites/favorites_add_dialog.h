#pragma once

#include "favorites/screen_entry.h"
#include "widget/dynamic_currency_image/panel_dialog.h"

#include <QList>
#include <QStringList>

#include <functional>

class FavoritesDialogModel;
class QLabel;
class QLineEdit;
class QListView;
class QToolButton;

// "Add Screen to Favorites": every screen the user sees, by category, with
// a search over titles. A click on a row adds or removes that screen and
// the dialog stays open, so several can be changed in one visit.
class FavoritesAddDialog : public PanelDialog {
    Q_OBJECT
public:
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 620;

    struct Calls {
        std::function<QStringList()> favorites;        // the ids stored now
        std::function<void(const ScreenEntry&)> toggle;  // adds or removes, then returns
    };

    // Opens at once over the window of `from`.
    static FavoritesAddDialog* open(const QList<ScreenEntry>& registry, Calls calls, QWidget* from);
    using QDialog::open;

    QLineEdit* searchField() const { return m_search; }
    QListView* list() const { return m_list; }
    QLabel* noResultsLabel() const { return m_noResults; }
    QToolButton* closeButton() const { return m_close; }
    FavoritesDialogModel* model() const { return m_model; }

    // Lists again for the search text and the stored favorites.
    void redraw();

private:
    FavoritesAddDialog(const QList<ScreenEntry>& registry, Calls calls, QWidget* from);
    void clickRow(int row);

    QList<ScreenEntry> m_registry;
    Calls m_calls;
    FavoritesDialogModel* m_model;
    QLineEdit* m_search;
    QListView* m_list;
    QLabel* m_noResults;
    QToolButton* m_close;
};
