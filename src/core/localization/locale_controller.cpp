/*
 * Keeps the interface language in step across the places that hold it: this controller, the keyed
 * texts, MyServices, Qt's translator and the layout direction. onInit, which reads the stored
 * choice, and changLanguage, which stores a new one, both go through apply. Only changLanguage
 * signals, and only after apply has finished, so listeners already read the new language.
 */
#include "core/localization/locale_controller.h"

#include "core/class/dialog_presenter.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace {
// Qt's own texts (the file and print dialogs' buttons, labels and columns)
// in the interface language: Debian's qt6-translations-l10n. English needs
// none: it is Qt's own language.
QTranslator*& qtTranslator() {
    static QTranslator* t = nullptr;
    return t;
}
QString& qtTranslatorLanguage() {
    static QString code;
    return code;
}
}  // namespace

// Keeps at most one translator installed. The old one is removed and deleted before the new one is
// loaded, so a failed load leaves Qt's own texts in English.
bool LocaleController::loadQtTranslations(const QString& code) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return false;
    QTranslator*& current = qtTranslator();
    // The stored code alone is not enough: after Arabic and then English it still says "ar" while
    // current is null, and going back to Arabic must load again.
    if (current && qtTranslatorLanguage() == code) return true;
    if (current) {
        QCoreApplication::removeTranslator(current);
        delete current;
        current = nullptr;
    }
    if (code == QLatin1String("en")) return true;
    auto* t = new QTranslator(app);
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!t->load(QStringLiteral("qtbase_") + code, folder)) {
        delete t;
        return false;
    }
    QCoreApplication::installTranslator(t);
    current = t;
    qtTranslatorLanguage() = code;
    return true;
}

// Cairo is not packaged for Debian; Noto Sans Arabic is its closest match.
LocaleController::Theme LocaleController::themeArabic() { return {QStringLiteral("Noto Sans Arabic"), true}; }
LocaleController::Theme LocaleController::themeEnglish() { return {QString(), true}; }

LocaleController::LocaleController(QObject* parent) : Controller(parent), m_theme(themeArabic()) {}

// Any stored value other than "en", an empty one included, starts the interface in Arabic.
void LocaleController::onInit() {
    const QString stored = prefs().getString(QStringLiteral("lang"));
    if (stored == QLatin1String("en"))
        apply(QStringLiteral("en"), themeEnglish());
    else
        apply(QStringLiteral("ar"), themeArabic());
}

void LocaleController::apply(const QString& code, const Theme& theme) {
    m_locale = code;
    m_theme = theme;
    MyTranslation::setCurrentLanguage(code);
    if (MyServices* s = MyServices::instance()) s->lang = code;
    loadQtTranslations(code);
    // qGuiApp is null without a GUI application, and then there is no layout direction to set.
    if (qGuiApp)
        QGuiApplication::setLayoutDirection(code == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight);
}

// The question is asked in the language shown now, and the other language is named in its own
// script so that its readers recognise it.
void LocaleController::confirmAndToggle() {
    const bool arabicNow = m_locale == QLatin1String("ar");
    const QString title = arabicNow ? QStringLiteral("تغيير اللغة") : QStringLiteral("Change Language");
    const QString question = arabicNow
        ? QStringLiteral("هل تريد تغيير اللغة إلى ") + QStringLiteral("English") + QStringLiteral("؟")
        : QStringLiteral("Do you want to change the language to ") + QStringLiteral("العربية") + QStringLiteral("?");
    const QString cancel = arabicNow ? QStringLiteral("إلغاء") : QStringLiteral("Cancel");
    const QString change = arabicNow ? QStringLiteral("تغيير") : QStringLiteral("Change");
    // The answer may come after the controller is gone. The guarded pointer is then null and a yes
    // changes nothing.
    QPointer<LocaleController> self(this);
    DialogPresenter::confirm(title, question, change, cancel, [self, arabicNow](bool yes) {
        if (yes && self) self->changLanguage(arabicNow ? QStringLiteral("en") : QStringLiteral("ar"));
    }, QStringLiteral("change_language"));
}

// The choice is stored first, for the next onInit to find. The theme differs from the one at
// start: full is false, and English takes Roboto instead of the empty family.
void LocaleController::changLanguage(const QString& code) {
    prefs().setString(QStringLiteral("lang"), code);
    apply(code, Theme{code == QLatin1String("ar") ? themeArabic().fontFamily : QStringLiteral("Roboto"), false});
    Q_EMIT languageChanged(code);
    Q_EMIT changed();
}

bool isArabicUi() { return MyTranslation::currentLanguage() == QLatin1String("ar"); }
