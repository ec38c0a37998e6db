#include "one_look/one_look_fixture.h"

#include "core/class/dialog_presenter.h"
#include "core/localization/locale_controller.h"
#include "core/services/service_registry.h"
#include "core/services/session_manager.h"
#include "support/navo_test.h"
#include "support/real_window.h"
#include "widget/general/widget_dialog_presenter.h"
#include "widget/general/widget_file_picker.h"
#include "widget/general/date_field.h"
#include "widget/general/field_label.h"
#include "widget/statement/statement_dialogs.h"
#include "widget/items/item_panel_dialog.h"
#include "widget/zatca/zatca_cleared_invoice.h"
#include "widget/zatca/zatca_list_kit.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>
#include <QTextLayout>
#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// Dialogs laid straight on their QDialog (a viewer, a form, a date picker)
// get the card and the dim layer the window draws for every dialog.
TEST_F(OneLookTwoLanguages, DialogsWithoutACardOfTheirOwnAreFramedOverTheDimmedWindow) {
    for (const QString& lang : kLanguages) {
        SCOPED_TRACE(lang.toStdString());
        openWindow(lang, QStringLiteral("/localTransferView"));
        const QImage before = windowImage();

        ZatcaInvoice invoice;
        invoice.invoiceId = QStringLiteral("INV-7");
        invoice.clearedInvoice = QString::fromLatin1(QByteArray("<Invoice><ID>INV-7</ID></Invoice>").toBase64());
        // The e-invoices' XML viewer and their custom range picker.
        const QList<std::pair<QString, std::function<void()>>> bare{
            {QStringLiteral("zatcaXmlDialog"), [&] { ZatcaClearedInvoice::viewClearedInvoice(invoice, window->page()); }},
            {QStringLiteral("zatcaRangeDialog"),
             [&] { ZatcaListKit::pickRange(window->page(), QDate(2026, 1, 1), std::nullopt, std::nullopt, {}, {}); }},
        };
        for (const auto& [name, open] : bare) {
            SCOPED_TRACE(name.toStdString());
            open();
            RealWindow::settle();
            window->shot(QStringLiteral("one_look_%1_%2").arg(name, lang));
            QPointer<QDialog> dialog = shownDialog(name);
            expectFramed(dialog, before, lang);
            if (!dialog) continue;
            dialog->reject();
            RealWindow::settle();
            EXPECT_FALSE(dialog && dialog->isVisible());
            // Closed, nothing of it darkens the page any more.
            EXPECT_EQ(windowImage().pixel(4, 4), before.pixel(4, 4));
        }

        // A date field's calendar, opened by a click through the window.
        QWidget* box = nullptr;
        for (QWidget* w : window->page()->findChildren<QWidget*>(QStringLiteral("dateBox")))
            if (w->isVisible()) box = w;
        ASSERT_NE(box, nullptr);
        for (QWidget* p = box->parentWidget(); p; p = p->parentWidget())
            if (auto* area = qobject_cast<QScrollArea*>(p)) area->ensureWidgetVisible(box, 10, 10);
        RealWindow::settle();
        const QImage beforePicker = windowImage();
        ASSERT_TRUE(window->click(box));
        window->shot(QStringLiteral("one_look_calendar_") + lang);
        QDialog* picker = shownDialog(QStringLiteral("datePickerDialog"));
        expectFramed(picker, beforePicker, lang);
        if (picker) picker->reject();
        RealWindow::settle();
    }
}

// The kit's own card dialogs darken the window around their card, whether
// they ask for the dim layer before they become a layer of the window (the
// till's customer picker) or after (the statements' write-off).
TEST_F(OneLookTwoLanguages, CardDialogsDimTheWindowAroundTheirCard) {
    const QList<std::pair<const char*, std::function<QDialog*(QWidget*, bool)>>> openers{
        {"item panel",
         [](QWidget* from, bool ar) {
             auto* panel = new ItemPanelDialog(AppIcon::People, ar ? QStringLiteral("اختيار العميل") : QStringLiteral("Choose Customer"), 420);
             panel->openOver(from);
             return static_cast<QDialog*>(panel);
         }},
        {"write-off",
         [](QWidget* from, bool ar) {
             return static_cast<QDialog*>(showWriteOffDialog(from, ar, QStringLiteral("Ali"), 1100, {}));
         }},
    };
    for (const QString& lang : kLanguages) {
        openWindow(lang, QStringLiteral("/localTransferView"));
        for (const auto& [name, open] : openers) {
            SCOPED_TRACE((lang + QLatin1Char(' ') + QLatin1String(name)).toStdString());
            const QImage before = windowImage();
            QPointer<QDialog> dialog = open(window->page(), lang == QLatin1String("ar"));
            RealWindow::settle();
            ASSERT_TRUE(dialog && dialog->isVisible());
            window->shot(QStringLiteral("one_look_card_%1_%2").arg(lang, QString::fromLatin1(name)));
            const QImage after = windowImage();
            for (const QPoint corner : {QPoint(4, 4), QPoint(1361, 763)})
                EXPECT_LT(qGray(after.pixel(corner)), qGray(before.pixel(corner)) * 0.8) << corner.x() << "," << corner.y();
            dialog->reject();
            RealWindow::settle();
        }
    }
}

// A message without a button text of its own answers in the interface's
// language, and keeps the kit's card over the dimmed window.
TEST_F(OneLookTwoLanguages, MessageDialogsNameTheirButtonInTheInterfaceLanguage) {
    const QHash<QString, QString> expected{{QStringLiteral("ar"), QStringLiteral("حسناً")}, {QStringLiteral("en"), QStringLiteral("OK")}};
    for (const QString& lang : kLanguages) {
        SCOPED_TRACE(lang.toStdString());
        openWindow(lang, QStringLiteral("/localTransferView"));
        WidgetDialogPresenter* presenter = realPresenter();
        const QImage before = windowImage();
        DialogPresenter::Request r;
        r.kind = DialogPresenter::Kind::Info;
        r.title = lang == QLatin1String("ar") ? QStringLiteral("تنبيه") : QStringLiteral("Notice");
        r.message = lang == QLatin1String("ar") ? QStringLiteral("تم الحفظ") : QStringLiteral("Saved");
        presenter->show(r);
        RealWindow::settle();
        QDialog* shown = presenter->current();
        ASSERT_NE(shown, nullptr);
        auto* ok = shown->findChild<QPushButton*>(QStringLiteral("dialogAccept"));
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->text(), expected.value(lang));
        expectFramed(shown, before, lang);
        ASSERT_TRUE(window->click(ok));
        EXPECT_EQ(presenter->current(), nullptr);
    }
}

// An Arabic button with an icon draws its icon and label together in the
// middle, as the English one does (Qt pushed the label to the left edge).
TEST_F(OneLookTwoLanguages, IconButtonsCentreIconAndLabelInBothDirections) {
    for (const QString& lang : kLanguages) {
        SCOPED_TRACE(lang.toStdString());
        openWindow(lang, QStringLiteral("/localItemsAdd"));
        auto* button = window->page()->findChild<QPushButton*>(QStringLiteral("chooseImageButton"));
        ASSERT_NE(button, nullptr);
        for (QWidget* p = button->parentWidget(); p; p = p->parentWidget())
            if (auto* area = qobject_cast<QScrollArea*>(p)) area->ensureWidgetVisible(button, 10, 10);
        RealWindow::settle();
        window->shot(QStringLiteral("one_look_button_") + lang);
        const QRect at = window->inWindow(button);
        ASSERT_TRUE(window->app()->rect().contains(at));
        const QImage image = windowImage().copy(at);
        // The button's fill, halfway up near its start edge.
        const QRgb fill = image.pixel(6, image.height() / 2);
        int first = -1, last = -1;
        for (int x = 4; x < image.width() - 4; ++x) {
            for (int y = 4; y < image.height() - 4; ++y) {
                const QRgb c = image.pixel(x, y);
                if (qAbs(qGray(c) - qGray(fill)) > 60) {
                    if (first < 0) first = x;
                    last = x;
                    break;
                }
            }
        }
        ASSERT_GE(first, 0);
        const int before = first, after = image.width() - 1 - last;
        EXPECT_LE(qAbs(before - after), 8) << "free space " << before << " before, " << after << " after, width " << image.width();
        EXPECT_GT(qMin(before, after), 20);
    }
}

// A date field that a filter bar names itself (no label of its own) shows
// its box alone: no empty label row with a third calendar badge above the
// box's icons.
TEST_F(OneLookTwoLanguages, UnlabelledDateFieldsDrawNoEmptyLabelRow) {
    for (const QString& lang : kLanguages) {
        SCOPED_TRACE(lang.toStdString());
        openWindow(lang, QStringLiteral("/localExpensesView"));
        int fields = 0;
        for (DateField* field : window->page()->findChildren<DateField*>()) {
            if (!field->isVisible()) continue;
            ++fields;
            for (FieldLabel* label : field->findChildren<FieldLabel*>())
                EXPECT_FALSE(label->isVisible() && label->text().isEmpty()) << field->objectName().toStdString();
            // The box starts at the field's top: nothing is drawn above it.
            EXPECT_EQ(window->inWindow(field->box()).top(), window->inWindow(field).top());
        }
        EXPECT_GE(fields, 2);
    }
}

// The expenses' filter dates and the employee form's dates are boxes with
// one calendar icon before the date (the form kit's date item adds an
// outlined one at its end; these boxes do not).
TEST_F(OneLookTwoLanguages, FilterAndEmployeeDateBoxesShowOneCalendarIcon) {
    for (const QString& lang : kLanguages) {
        for (const char* route : {"/localExpensesView", "/localEmployeesAdd"}) {
            SCOPED_TRACE((lang + QLatin1Char(' ') + QLatin1String(route)).toStdString());
            openWindow(lang, QString::fromLatin1(route));
            int fields = 0;
            for (DateField* field : window->page()->findChildren<DateField*>()) {
                if (!field->isVisible()) continue;
                ++fields;
                int icons = 0;
                for (QLabel* l : field->box()->findChildren<QLabel*>())
                    if (l->isVisible() && !l->pixmap().isNull()) ++icons;
                EXPECT_EQ(icons, 1) << field->objectName().toStdString();
            }
            EXPECT_GE(fields, 2);
        }
    }
}

// A page's columns scroll down only: at 1366x768 the closure report shows
// no sideways scroll bar (its left column's own vertical bar took the room
// of its content).
TEST_F(OneLookTwoLanguages, ClosureReportColumnsHaveNoSidewaysScrollBar) {
    for (const QString& lang : kLanguages) {
        SCOPED_TRACE(lang.toStdString());
        openWindow(lang, QStringLiteral("/localCashierClosureReport"));
        for (QScrollBar* bar : window->page()->findChildren<QScrollBar*>())
            EXPECT_FALSE(bar->orientation() == Qt::Horizontal && bar->isVisible() && bar->maximum() > 0)
                << bar->parentWidget()->parentWidget()->objectName().toStdString();
    }
}

// A name with an ampersand is shown as written in a menu, not as a
// shortcut letter ("PL" with the L underlined).
TEST_F(OneLookTwoLanguages, PrintMenuShowsAmpersandsAsWritten) {
    openWindow(QStringLiteral("en"), QStringLiteral("/localFinancialReportsView"));
    auto* menu = window->page()->findChild<QMenu*>(QStringLiteral("printMenu"));
    ASSERT_NE(menu, nullptr);
    QStringList shown;
    for (QAction* a : menu->actions()) {
        if (!a->data().isValid()) continue;
        // What a menu draws of its text: "&&" is an ampersand, a lone "&"
        // marks the next letter and is not drawn.
        QString t = a->text();
        t.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
        t.remove(QLatin1Char('&'));
        t.replace(QLatin1Char('\x01'), QLatin1Char('&'));
        shown << t;
    }
    EXPECT_TRUE(shown.contains(QStringLiteral("P&L"))) << shown.join(" | ").toStdString();
}

// Qt's own file dialog, opened by a screen's picture button: its buttons
// show their whole label, its type list keeps "*.png *.jpg" left to right
// inside the Arabic name, and it opens in the user's own folders rather
// than the program's.
TEST_F(OneLookTwoLanguages, FilePickerShowsWholeButtonsPatternsInOrderAndTheUsersFolder) {
    for (const QString& lang : kLanguages) {
        SCOPED_TRACE(lang.toStdString());
        openWindow(lang, QStringLiteral("/localItemsAdd"));
        // A user's home (the test's own one is made on demand).
        QDir().mkpath(QDir::homePath());
        // Over the program's window, as the running program opens it.
        Services::put<FilePicker>(new WidgetFilePicker(window->app()), true);
        auto* button = window->page()->findChild<QPushButton*>(QStringLiteral("chooseImageButton"));
        ASSERT_NE(button, nullptr);
        for (QWidget* p = button->parentWidget(); p; p = p->parentWidget())
            if (auto* area = qobject_cast<QScrollArea*>(p)) area->ensureWidgetVisible(button, 10, 10);
        RealWindow::settle();
        ASSERT_TRUE(window->click(button));
        RealWindow::settle();
        QPointer<QFileDialog> files;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible()) files = d;
        ASSERT_TRUE(files);
        window->shot(QStringLiteral("one_look_file_dialog_") + lang);

        auto* box = files->findChild<QDialogButtonBox*>();
        ASSERT_NE(box, nullptr);
        for (QAbstractButton* b : box->buttons()) {
            if (!b->isVisible()) continue;
            const int needed = b->fontMetrics().horizontalAdvance(b->text().remove(QLatin1Char('&')));
            EXPECT_GE(b->contentsRect().width(), needed + 8) << b->text().toStdString() << " is " << b->width() << " wide";
        }

        // The patterns as the type list lays them out: "*.png" before
        // "*.jpg" from left to right, each star before its dot.
        auto* types = files->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        ASSERT_NE(types, nullptr);
        const QString shown = types->currentText();
        QTextLayout layout(shown, types->font());
        QTextOption option;
        option.setTextDirection(types->layoutDirection());
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        layout.endLayout();
        auto xOf = [&](const QString& part) {
            const int at = shown.indexOf(part);
            return at < 0 ? -1.0 : line.cursorToX(at);
        };
        const qreal png = xOf(QStringLiteral("*.png")), jpg = xOf(QStringLiteral("*.jpg"));
        ASSERT_GE(png, 0) << shown.toStdString();
        ASSERT_GE(jpg, 0) << shown.toStdString();
        EXPECT_LT(png, jpg) << shown.toStdString();
        if (lang == QLatin1String("ar")) {
            EXPECT_TRUE(hasArabicLetter(shown)) << shown.toStdString();
            // The Arabic name reads first, on the right.
            EXPECT_GT(xOf(QStringLiteral("الصور")), jpg) << shown.toStdString();
        }

        const QString folder = QDir(files->directory()).absolutePath();
        EXPECT_NE(folder, QDir::currentPath());
        EXPECT_TRUE(folder == QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) ||
                    folder == QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) ||
                    folder == QDir::homePath())
            << folder.toStdString();
        files->reject();
        RealWindow::settle();
    }
}

// The expense's invoice upload says PDF, JPG and PNG: its picker offers
// them all.
TEST_F(OneLookTwoLanguages, ExpenseInvoicePickerOffersWhatItSays) {
    for (const QString& lang : kLanguages) {
        SCOPED_TRACE(lang.toStdString());
        openWindow(lang, QStringLiteral("/localExpensesAdd"));
        Services::put<FilePicker>(new WidgetFilePicker(window->app()), true);
        auto* button = window->page()->findChild<QPushButton*>(QStringLiteral("invoiceMainButton"));
        ASSERT_NE(button, nullptr);
        for (QWidget* p = button->parentWidget(); p; p = p->parentWidget())
            if (auto* area = qobject_cast<QScrollArea*>(p)) area->ensureWidgetVisible(button, 10, 10);
        RealWindow::settle();
        ASSERT_TRUE(window->click(button));
        RealWindow::settle();
        QPointer<QFileDialog> files;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible()) files = d;
        ASSERT_TRUE(files);
        const QString filters = files->nameFilters().join(QLatin1Char(' '));
        for (const char* kind : {"*.pdf", "*.jpg", "*.png"}) EXPECT_TRUE(filters.contains(QLatin1String(kind))) << filters.toStdString();
        files->reject();
        RealWindow::settle();
    }
}

}  // namespace

namespace {

// The register's chips tell which filter lists the orders: only the chip of
// the filter applied looks chosen ("Sent" looked chosen while every order
// was listed).
TEST_F(OneLookTwoLanguages, PurchaseOrderChipOfTheAppliedFilterIsTheChosenOne) {
    for (const QString& lang : kLanguages) {
        SCOPED_TRACE(lang.toStdString());
        openWindow(lang, QStringLiteral("/local-purchase-orders_view"));
        RealWindow::settle();
        window->shot(QStringLiteral("one_look_po_chips_") + lang);
        auto chosen = [&] {
            QStringList names;
            for (QPushButton* chip : window->page()->findChildren<QPushButton*>()) {
                if (!chip->objectName().startsWith(QLatin1String("chip_"))) continue;
                if (chip->isChecked() || chip->hasFocus()) names << chip->objectName();
            }
            return names;
        };
        EXPECT_EQ(chosen(), QStringList{QStringLiteral("chip_all")});
        auto* sent = window->page()->findChild<QPushButton*>(QStringLiteral("chip_sent"));
        ASSERT_NE(sent, nullptr);
        ASSERT_TRUE(window->click(sent));
        RealWindow::settle();
        EXPECT_EQ(chosen(), QStringList{QStringLiteral("chip_sent")});
        auto* all = window->page()->findChild<QPushButton*>(QStringLiteral("chip_all"));
        ASSERT_TRUE(window->click(all));
        RealWindow::settle();
        EXPECT_EQ(chosen(), QStringList{QStringLiteral("chip_all")});
    }
}

}  // namespace

namespace {

// A title drawn beside its own icon does not repeat it with an emoji: the
// message dialog's error badge and "❌", the cart panel's icon and "🛒".
TEST_F(OneLookTwoLanguages, TitlesBesideAnIconDropTheEmojiThatRepeatsIt) {
    for (const QString& lang : kLanguages) {
        SCOPED_TRACE(lang.toStdString());
        openWindow(lang, QStringLiteral("/localTransferView"));
        const bool ar = lang == QLatin1String("ar");
        WidgetDialogPresenter* presenter = realPresenter();
        DialogPresenter::Request r;
        r.kind = DialogPresenter::Kind::Error;
        r.title = ar ? QStringLiteral("❌ خطأ") : QStringLiteral("❌ Error");
        r.message = ar ? QStringLiteral("تعذر الحفظ") : QStringLiteral("Could not save");
        presenter->show(r);
        RealWindow::settle();
        ASSERT_NE(presenter->current(), nullptr);
        auto* title = presenter->current()->findChild<QLabel*>(QStringLiteral("dialogTitle"));
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->text(), ar ? QStringLiteral("خطأ") : QStringLiteral("Error"));
        presenter->closeTop();
        RealWindow::settle();

        auto* panel = new ItemPanelDialog(AppIcon::ShoppingCart, ar ? QStringLiteral("🛒 إضافة إلى السلة") : QStringLiteral("🛒 Add to Cart"), 420);
        panel->openOver(window->page());
        RealWindow::settle();
        auto* head = panel->findChild<QLabel*>(QStringLiteral("itemPanelTitle"));
        ASSERT_NE(head, nullptr);
        EXPECT_EQ(head->text(), ar ? QStringLiteral("إضافة إلى السلة") : QStringLiteral("Add to Cart"));
        panel->reject();
        RealWindow::settle();
    }
}

}  // namespace
