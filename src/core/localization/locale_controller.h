#pragma once

#include "core/class/controller.h"

#include <QFont>
#include <QString>

// The interface language and the theme that goes with it.
class LocaleController : public Controller {
    Q_OBJECT
public:
    struct Theme {
        QString fontFamily;
        bool full = true;  // false: the plain theme of a run-time switch
    };

    explicit LocaleController(QObject* parent = nullptr);
    void onInit() override;

    QString locale() const { return m_locale; }
    Theme theme() const { return m_theme; }
    bool isRightToLeft() const { return m_locale == QLatin1String("ar"); }

    // Asks, then switches to the other language on yes.
    void confirmAndToggle();
    void changLanguage(const QString& code);

    // Installs Qt's own translations for the language (none for English);
    // false when they are not installed.
    static bool loadQtTranslations(const QString& code);

    static Theme themeArabic();
    static Theme themeEnglish();

Q_SIGNALS:
    void languageChanged(const QString& code);

private:
    void apply(const QString& code, const Theme& theme);
    QString m_locale = QStringLiteral("ar");
    Theme m_theme;
};

// Whether the interface is in Arabic now.
bool isArabicUi();
