#pragma once

#include <QDialog>
#include <QPointer>
#include <QPushButton>

#include <functional>

// One bound of the login log's date range: its date "yyyy-MM-dd", or the
// placeholder. A click opens the date picker (1 January 2020 to today,
// today selected); a picked date goes to onPicked, a closed picker changes
// nothing.
class LoginLogDateButton : public QPushButton {
    Q_OBJECT
public:
    LoginLogDateButton(std::function<void(const QString&)> onPicked, QWidget* parent = nullptr);
    void setDate(const QString& date);
    QDialog* openPicker();
    QDialog* picker() const { return m_picker; }

private:
    std::function<void(const QString&)> m_onPicked;
    QPointer<QDialog> m_picker;
};
