#pragma once

#include "dynamic_currency_image/country_currency.h"
#include "widget/dynamic_currency_image/panel_dialog.h"

#include <functional>
#include <optional>

class CountryListModel;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;

// The searchable list of the offered countries. It closes with the tapped
// record (accepted, picked() emitted) or without one (Cancel, Escape, a
// click beside it).
class CountryPickerDialog : public PanelDialog {
    Q_OBJECT
public:
    static constexpr int kWidth = 420;
    static constexpr int kHeight = 560;

    // Opens at once over the window of `from`; onPicked runs after it
    // closed with a record.
    static CountryPickerDialog* open(const std::optional<CountryCurrency>& selected, QWidget* from,
                                     std::function<void(const CountryCurrency&)> onPicked);
    using QDialog::open;

    QLineEdit* searchField() const { return m_search; }
    QListView* list() const { return m_list; }
    QLabel* noResultsLabel() const { return m_noResults; }
    QPushButton* cancelButton() const { return m_cancel; }
    // The records listed now, in table order.
    QList<CountryCurrency> shown() const;

Q_SIGNALS:
    void picked(const CountryCurrency& record);

private:
    CountryPickerDialog(const std::optional<CountryCurrency>& selected, QWidget* from);
    void filter(const QString& text);
    void pickRow(int row);

    CountryListModel* m_model;
    QLineEdit* m_search;
    QListView* m_list;
    QLabel* m_noResults;
    QPushButton* m_cancel;
};
