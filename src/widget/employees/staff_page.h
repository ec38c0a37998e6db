#pragma once

#include "core/constant/app_icon.h"
#include "core/services/service_registry.h"

#include <QColor>
#include <QString>
#include <QWidget>

#include <array>
#include <memory>

class CustomDataTable;
class HandlingDataView;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;

// What the employees and the salaries pages have in common: the four
// statistic cards over the search, the clear and print buttons, the status
// filter and the table under the load status, in the frame with its printing
// layer. Each page builds and follows its own controller; the widgets live here.
class StaffPage : public QWidget {
    Q_OBJECT
public:
    CustomDataTable* table() const { return m_table; }
    HandlingDataView* statusView() const { return m_view; }
    QLineEdit* searchField() const { return m_search; }
    QComboBox* statusFilter() const { return m_status; }
    QPushButton* clearButton() const { return m_clear; }
    QPushButton* printButton() const { return m_print; }
    // The value label of card 0 to 3, in the order the page lays them out.
    QLabel* cardValue(int i) const { return m_cards[i]; }

protected:
    explicit StaffPage(QWidget* parent) : QWidget(parent) {}

    // The controller the route bound, or else a fresh one over the page's
    // system's Store, started, whose parent is owner (none: the page takes
    // it once it is built).
    template <class Controller, class Store>
    static Controller* boundController(QObject* owner) {
        if (auto* bound = Services::find<Controller>()) return bound;
        auto* own = new Controller(std::make_unique<Store>(), owner);
        own->onInit();
        return own;
    }

    // One statistic card: its caption, icon and colour, and the currency
    // symbol's size after the value (0: none).
    struct Card {
        QString labelKey;
        AppIcon icon;
        QColor colour;
        int currencySize = 0;
    };
    // The row of the four cards, named objectName; their values go to m_cards.
    QHBoxLayout* statCards(const QString& objectName, const std::array<Card, 4>& cards);

    CustomDataTable* m_table = nullptr;
    HandlingDataView* m_view = nullptr;
    QLineEdit* m_search = nullptr;
    QComboBox* m_status = nullptr;
    QPushButton* m_clear = nullptr;
    QPushButton* m_print = nullptr;
    QLabel* m_cards[4] = {};
    QWidget* m_overlay = nullptr;
};
