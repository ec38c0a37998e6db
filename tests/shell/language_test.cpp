#include "core/localization/locale_controller.h"
#include "core/localization/my_translation.h"
#include "core/services/service_registry.h"
#include "shell/app_shell_fixture.h"
#include "widget/general/widget_file_picker.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QPushButton>

namespace {

class LanguageTest : public AppShellTest {
protected:
    static QFileDialog* openFileDialog() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible()) return d;
        return nullptr;
    }
    static bool hasArabicLetter(const QString& s) {
        for (const QChar c : s)
            if (c.script() == QChar::Script_Arabic) return true;
        return false;
    }
};

// Qt's own file dialog speaks the interface's language, in its direction,
// and its type list reads "الصور (*.png *.jpg *.jpeg)" with the patterns in
// their own order; a language switch brings Qt's English back.
TEST_F(LanguageTest, FileDialogFollowsTheInterfaceLanguage) {
    MyApp* w = openApp();
    auto* locale = Services::find<LocaleController>();
    ASSERT_NE(locale, nullptr);
    ASSERT_EQ(locale->locale(), QStringLiteral("ar"));
    WidgetFilePicker picker(w);

    struct Case {
        QString lang;
        bool arabic;
        QString filter;
    };
    const QList<Case> cases = {
        {"ar", true, QStringLiteral("الصور (*.png *.jpg *.jpeg)")},
        {"en", false, QStringLiteral("Images (*.png *.jpg *.jpeg)")},
        {"ar", true, QStringLiteral("الصور (*.png *.jpg *.jpeg)")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang.toStdString());
        if (locale->locale() != c.lang) locale->changLanguage(c.lang);
        bool answered = false;
        picker.pickFile({"*.png", "*.PNG", "*.jpg", "*.JPG", "*.jpeg", "*.JPEG"}, [&](const QString&) { answered = true; });
        ASSERT_TRUE(waitFor([] { return openFileDialog() != nullptr; }));
        QFileDialog* d = openFileDialog();
        EXPECT_EQ(d->layoutDirection(), c.arabic ? Qt::RightToLeft : Qt::LeftToRight);
        EXPECT_TRUE(d->testOption(QFileDialog::DontUseNativeDialog));
        EXPECT_EQ(d->nameFilters(), QStringList{c.filter});

        auto* box = d->findChild<QDialogButtonBox*>();
        ASSERT_NE(box, nullptr);
        QPushButton* open = box->button(QDialogButtonBox::Open);
        QPushButton* cancel = box->button(QDialogButtonBox::Cancel);
        ASSERT_NE(open, nullptr);
        ASSERT_NE(cancel, nullptr);
        EXPECT_EQ(hasArabicLetter(open->text()), c.arabic) << open->text().toStdString();
        EXPECT_EQ(hasArabicLetter(cancel->text()), c.arabic) << cancel->text().toStdString();
        if (!c.arabic) EXPECT_EQ(cancel->text(), QStringLiteral("Cancel"));

        // The type list keeps "(*.png *.jpg *.jpeg)" left to right.
        auto* types = d->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        ASSERT_NE(types, nullptr);
        const QString embedded = c.filter.section(' ', 0, 0) + ' ' + QChar(0x202A) + c.filter.section(' ', 1) + QChar(0x202C);
        EXPECT_EQ(types->itemText(0), c.arabic ? QChar(0x202B) + embedded + QChar(0x202C) : embedded);

        if (qEnvironmentVariableIsSet("NAVO_SHOTS")) {
            QDir().mkpath("/tmp/kit_shots");
            d->grab().save(QString("/tmp/kit_shots/file_dialog_%1.png").arg(c.lang));
            d->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))->grab().save(QString("/tmp/kit_shots/file_dialog_types_%1.png").arg(c.lang));
        }
        d->reject();
        ASSERT_TRUE(waitFor([&] { return answered; }));
    }
}

}  // namespace
