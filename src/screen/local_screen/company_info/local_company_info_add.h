#pragma once

#include <QWidget>

class FormScreen;
class LogoUploadSection;

// The local add form ("/localCompanyInfoAdd"): saves at once, without asking.
class LocalCompanyInfoAdd : public QWidget {
    Q_OBJECT
public:
    explicit LocalCompanyInfoAdd(QWidget* parent = nullptr);
    FormScreen* form() const { return m_form; }
    LogoUploadSection* logoSection() const { return m_logo; }

private:
    FormScreen* m_form = nullptr;
    LogoUploadSection* m_logo = nullptr;
};
