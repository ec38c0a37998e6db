/*
 * Declares the treasury edit page, which exposes the form it keeps.
 */
#pragma once

#include <QWidget>

class FormScreen;

class LocalTreasuryEdit : public QWidget {
    Q_OBJECT
public:
    explicit LocalTreasuryEdit(QWidget* parent = nullptr);
    FormScreen* form() const { return m_form; }

private:
    FormScreen* m_form = nullptr;
};
