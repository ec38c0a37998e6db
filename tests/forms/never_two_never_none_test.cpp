// The online till's retry question is read whole in the window it opens in.

#include "data/data_source/remote/sent_once/online_sale_guard.h"
#include "core/class/dialog_presenter.h"
#include "core/services/service_registry.h"
#include "support/navo_test.h"
#include "support/window_input.h"
#include "widget/general/dialog_host.h"
#include "widget/general/widget_dialog_presenter.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

namespace {

class NeverTwoNeverNone : public NavoTest {};

// The question after a sale the server may hold, at the window widths a till
// runs at and in both languages: every line of the message is inside its
// label, and the label inside the card.
TEST_F(NeverTwoNeverNone, RetryQuestionShowsItsWholeMessage) {
    const OnlineSaleGuard::Wording& w = OnlineSaleGuard::saleWording();
    struct Case {
        const char* lang;
        int width;
    };
    for (const Case c : {Case{"en", 1280}, Case{"en", 1024}, Case{"ar", 1280}, Case{"en", 700}}) {
        setLanguage(QString::fromLatin1(c.lang));
        QWidget window;
        window.resize(c.width, 760);
        window.show();
        ASSERT_TRUE(WindowInput::ready(&window));
        auto* presenter = new WidgetDialogPresenter(&window);
        Services::replaceNamed(Services::nameOf<DialogPresenter>(), presenter, true);
        const bool ar = QLatin1String(c.lang) == QLatin1String("ar");
        DialogPresenter::Request q;
        q.kind = DialogPresenter::Kind::Confirm;
        q.id = QStringLiteral("sale_retry_match");
        q.title = QString::fromUtf8(ar ? w.titleAr : w.titleEn);
        // The longest question the retry asks: a reply that could not be
        // read, then a fit that another till may have made, with both times.
        OnlineSaleGuard::Mark mark{QDateTime(QDate(2026, 12, 31), QTime(10, 0)), "3", 100, 15, 115, "cash", "Ali"};
        mark.httpStatus = 500;
        const OnlineInvoiceRow row{"1001", "Ali", "cash", mark.at.addSecs(-25), 100, 15, 115};
        q.message = OnlineSaleGuard::questionText(w, mark, row, OnlineSaleGuard::Why::AnyTill, {});
        q.confirmText = QString::fromUtf8(ar ? w.sameAr : w.sameEn).arg(1001);
        q.cancelText = QString::fromUtf8(ar ? w.newAr : w.newEn);
        q.answerRequired = true;
        bool answered = false;
        presenter->show(q, [&answered](bool) { answered = true; });
        QDialog* dlg = presenter->current();
        ASSERT_NE(dlg, nullptr);
        ASSERT_TRUE(waitFor([&] { return dlg->isVisible(); }));
        QApplication::processEvents();
        auto* message = dlg->findChild<QLabel*>(QStringLiteral("dialogMessage"));
        auto* card = dlg->findChild<QWidget*>(QStringLiteral("dialogCard"));
        ASSERT_NE(message, nullptr);
        ASSERT_NE(card, nullptr);
        const std::string where = std::string(c.lang) + " " + std::to_string(c.width);
        EXPECT_GE(message->height(), message->heightForWidth(message->width())) << where;
        EXPECT_TRUE(card->rect().contains(QRect(message->mapTo(card, QPoint(0, 0)), message->size()))) << where;
        for (auto* b : dlg->findChildren<QPushButton*>()) {
            EXPECT_TRUE(card->rect().contains(QRect(b->mapTo(card, QPoint(0, 0)), b->size()))) << where;
            // An answer may say on a second line what it does: each line fits.
            for (const QString& line : b->text().split(QLatin1Char('\n')))
                EXPECT_GE(b->width(), b->fontMetrics().horizontalAdvance(line)) << where << " " << line.toStdString();
        }
        WindowInput::click(dlg->findChild<QPushButton*>(QStringLiteral("dialogReject")));
        ASSERT_TRUE(waitFor([&] { return answered; }));
    }
}

// A dialog laid over its window dims the page around its content whatever it
// already holds when it asks for the dimming: the layer keeper that embedding
// adds, its own layout and labels. Each case is a way the program's dialogs
// are made; the dimming is asked twice, as a dialog reopened over its window
// may, and paints once.
TEST_F(NeverTwoNeverNone, EveryDialogOverTheWindowDimsThePageOnce) {
    QWidget window;
    QPalette white = window.palette();
    white.setColor(QPalette::Window, Qt::white);
    window.setPalette(white);
    window.setAutoFillBackground(true);
    window.resize(600, 400);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QPoint corner(4, 4);
    const int bare = qGray(window.grab().toImage().pixel(corner));
    ASSERT_GT(bare, 240);

    struct Case {
        const char* name;
        bool embedFirst;
        bool contentFirst;
    };
    for (const Case& c : {Case{"dimmed, then embedded", false, false}, Case{"embedded, then dimmed", true, false},
                          Case{"content, embedded, then dimmed", true, true}}) {
        SCOPED_TRACE(c.name);
        QPointer<QDialog> d = new QDialog;
        d->setAttribute(Qt::WA_DeleteOnClose);
        if (c.contentFirst) {
            auto* column = new QVBoxLayout(d);
            column->addWidget(new QLabel(QStringLiteral("content")), 0, Qt::AlignCenter);
        }
        if (c.embedFirst) embedInWindow(d, &window);
        dimBehind(d);
        dimBehind(d);
        if (!c.embedFirst) embedInWindow(d, &window);
        d->open();
        ASSERT_TRUE(QTest::qWaitFor([&] { return d->isVisible(); }, 2000));
        // Black at 40 % over white, painted once: about 153.
        const int dimmed = qGray(window.grab().toImage().pixel(corner));
        EXPECT_NEAR(dimmed, 153, 8) << bare;
        d->close();
        ASSERT_TRUE(QTest::qWaitFor([&] { return d.isNull(); }, 2000));
    }
}

}  // namespace
