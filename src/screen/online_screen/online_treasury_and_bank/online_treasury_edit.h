#pragma once

#include <QWidget>

class FormScreen;

class OnlineTreasuryEdit : public QWidget {
    Q_OBJECT
public:
    explicit OnlineTreasuryEdit(QWidget* parent = nullptr);
    FormScreen* form() const { return m_form; }

private:
    FormScreen* m_form = nullptr;
};
