/*
 * Declares the page widget that keeps two pointers set on construction, the form and its logo
 * section, and exposes both through accessors.
 */
#pragma once

#include <QWidget>

class FormScreen;
class LogoUploadSection;

// The online edit form ("/onlineCompanyInfoEdit"): asks "15" before saving.
class OnlineCompanyInfoEdit : public QWidget {
    Q_OBJECT
public:
    explicit OnlineCompanyInfoEdit(QWidget* parent = nullptr);
    FormScreen* form() const { return m_form; }
    LogoUploadSection* logoSection() const { return m_logo; }

private:
    FormScreen* m_form = nullptr;
    LogoUploadSection* m_logo = nullptr;
};
