#pragma once

#include "dynamic_currency_image/country_currency.h"
#include "widget/dynamic_currency_image/country_picker_dialog.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QLabel;

// The "Default Currency" tile of the settings: the chosen country with its
// currency symbol. A click (or Enter/Space) opens the picker; a pick is
// stored in `selected_country` at once, then onPicked runs with it. While
// nothing readable is stored the tile shows Saudi Arabia without storing it.
class CountryCurrencyDropdown : public QWidget {
    Q_OBJECT
public:
    explicit CountryCurrencyDropdown(std::function<void(const CountryCurrency&)> onPicked, QWidget* parent = nullptr);

    const CountryCurrency& current() const { return m_current; }
    // "Saudi Arabia (ر.س)": the line under the title.
    QString subtitleText() const;
    // The open picker, if any.
    CountryPickerDialog* picker() const { return m_picker; }

    void showPicker();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void loadSaved();
    void store(const CountryCurrency& record);
    void refresh();

    std::function<void(const CountryCurrency&)> m_onPicked;
    CountryCurrency m_current;
    QLabel* m_picture;
    QLabel* m_title;
    QLabel* m_subtitle;
    QPointer<CountryPickerDialog> m_picker;
};
