#pragma once

#include <QWidget>

class FormScreen;

class OnlineTreasuryAdd : public QWidget {
    Q_OBJECT
public:
    explicit OnlineTreasuryAdd(QWidget* parent = nullptr);
    FormScreen* form() const { return m_form; }

private:
    FormScreen* m_form = nullptr;
};
