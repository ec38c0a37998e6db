// Texts and lists that 1366x768 cut short, each looked at through the
// window in both languages.
#include "one_look/one_look_fixture.h"
#include "core/functions/app_clock.h"

#include "support/purchase_carts.h"
#include "data/data_source/remote/sent_once/sent_once_kind.h"
#include "core/localization/my_translation.h"
#include "controller/purchases/purchases_invoice_add_controller.h"
#include "data/model/items_model.h"
#include "support/company_server_session.h"
#include "support/window_input.h"
#include "widget/fixed_assets/fixed_asset_disposal_dialog.h"
#include "widget/general/custom_data_table.h"
#include "widget/general/custom_text_form.h"
#include "widget/general/date_field.h"
#include "widget/general/field_frame.h"
#include "widget/quote_register/quote_convert_dialog.h"
#include "widget/general/table_cell_delegate.h"

#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QTextLayout>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionButton>

namespace {

// The purchase cart's line tile keeps its two text lines whole ("Unit :
// Piece", the quantity and the price) beside the total and its buttons.
TEST_F(OneLookTwoLanguages, PurchaseCartTileShowsItsWholeUnitQuantityAndPrice) {
    for (const QString& lang : kLanguages) {
        SCOPED_TRACE(lang.toStdString());
        openWindow(lang, QStringLiteral("/localPurchasesInvoiceAdd"));
        PurchasesCartController* cart = PurchasesInvoiceAddControllerImp::cart();
        ASSERT_NE(cart, nullptr);
        ItemsModel tea;
        tea.itemsId = QStringLiteral("1");
        tea.itemsNameAr = QStringLiteral("شاي أخضر");
        tea.itemsNameEn = QStringLiteral("Green Tea");
        cart->addToCart(tea, QStringLiteral("Piece"), 12, 1250.5);
        RealWindow::settle(10);
        window->shot(QStringLiteral("one_look_purchase_tile_") + lang);
        auto* table = window->page()->findChild<CustomDataTable*>(QStringLiteral("purchaseCartLines"));
        ASSERT_NE(table, nullptr);
        ASSERT_TRUE(table->isVisible());
        EXPECT_FALSE(table->horizontalScrollBar()->isVisible());
        const QFontMetrics fm(TableCellDelegate::cellFont(table->font()));
        const QStringList lines = table->cellText(0, 1).split(QLatin1Char('\n'));
        ASSERT_EQ(lines.size(), 2);
        EXPECT_TRUE(lines.at(0).contains(QStringLiteral("Piece"))) << lines.at(0).toStdString();
        for (const QString& line : lines)
            EXPECT_LE(fm.horizontalAdvance(line) + 2 * TableCellDelegate::kPadX, table->columnWidth(1)) << line.toStdString();
        // The total and both buttons stay inside the list, at the tile's end.
        const QModelIndex end = table->model()->index(0, table->model()->columnCount() - 1);
        for (int a = 0; a < 2; ++a) {
            const QRect r = table->actionRect(end, a);
            ASSERT_TRUE(r.isValid());
            EXPECT_TRUE(table->viewport()->rect().contains(r)) << "action " << a;
        }
    }
}

// The item screens' card dialogs are as wide as they may be: sized to
// their content they cut a field's label ("Amount Received (0 for
// scrapping…") and pressed the convert dialog's payment choices against the
// card's edge.
TEST_F(OneLookTwoLanguages, CardDialogsGiveTheirFieldsAndChoicesTheCardsWidth) {
    for (const QString& lang : kLanguages) {
        SCOPED_TRACE(lang.toStdString());
        openWindow(lang, QStringLiteral("/localHome"));
        FixedAssetModel asset;
        asset.nameAr = QStringLiteral("سيارة");
        asset.nameEn = QStringLiteral("Car");
        QPointer<QDialog> disposal =
            FixedAssetDisposalDialog::openFor(window->page(), asset, {}, {}, {.online = true}, {});
        RealWindow::settle();
        window->shot(QStringLiteral("one_look_disposal_") + lang);
        ASSERT_TRUE(disposal && disposal->isVisible());
        auto* amount = disposal->findChild<CustomTextForm*>(QStringLiteral("disposalAmountField"));
        ASSERT_NE(amount, nullptr);
        const QString label = amount->frame()->floatingLabel();
        QFont labelFont = amount->frame()->font();
        labelFont.setPixelSize(11);
        labelFont.setWeight(QFont::DemiBold);
        // The frame draws its label 14 px in from each side, with 4 px of air.
        EXPECT_LE(QFontMetrics(labelFont).horizontalAdvance(label) + 8, amount->frame()->width() - 28)
            << label.toStdString() << " in " << amount->frame()->width();
        disposal->reject();
        RealWindow::settle();

        QuoteInvoiceModel quote;
        quote.id = 7;
        quote.finalAmount = 1150;
        QPointer<QDialog> convert = QuoteConvertDialog::open(window->page(), nullptr, quote);
        RealWindow::settle();
        window->shot(QStringLiteral("one_look_convert_") + lang);
        ASSERT_TRUE(convert && convert->isVisible());
        QWidget* card = convert->findChild<QWidget*>(QStringLiteral("itemPanel"));
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->width(), 420);
        const QRect inside = window->inWindow(card);
        for (QPushButton* option : convert->findChildren<QPushButton*>()) {
            if (!option->isVisible() || !option->objectName().startsWith(QLatin1String("option_"))) continue;
            EXPECT_TRUE(inside.contains(window->inWindow(option))) << option->objectName().toStdString();
            const int needed = option->fontMetrics().horizontalAdvance(option->text()) + option->iconSize().width();
            EXPECT_GE(option->contentsRect().width(), needed) << option->objectName().toStdString();
        }
        convert->reject();
        RealWindow::settle();
    }
}

// The online e-invoices' own period, once picked, reads from its start:
// the start date first in reading order (at the right in Arabic), the arrow
// pointing on to the end date.
TEST_F(OneLookTwoLanguages, CustomInvoicePeriodReadsFromItsStartInBothDirections) {
    ASSERT_TRUE(startCompanyServer(server, prefs(), 3000));
    FakeCompanyServer::Reply empty;
    empty.body = QJsonDocument(QJsonObject{{"status", "success"}, {"data", QJsonArray{}}}).toJson(QJsonDocument::Compact);
    server->setDefaultReply(empty);
    const QDate from = AppClock::today().addDays(-30), to = AppClock::today().addDays(-2);
    const QString fromText = from.toString(QStringLiteral("yyyy-MM-dd")), toText = to.toString(QStringLiteral("yyyy-MM-dd"));
    for (const QString& lang : kLanguages) {
        SCOPED_TRACE(lang.toStdString());
        openWindow(lang, QStringLiteral("/onlineZatcaInvoices"), QStringLiteral("online"));
        auto* chip = window->page()->findChild<QPushButton*>(QStringLiteral("zatcaDate_custom"));
        ASSERT_NE(chip, nullptr);
        ASSERT_TRUE(window->click(chip));
        QDialog* picker = shownDialog(QStringLiteral("zatcaRangeDialog"));
        ASSERT_NE(picker, nullptr);
        ASSERT_TRUE(WindowInput::pickDate(picker->findChild<DateField*>(QStringLiteral("zatcaRangeFrom")), from));
        ASSERT_TRUE(WindowInput::pickDate(picker->findChild<DateField*>(QStringLiteral("zatcaRangeTo")), to));
        QPushButton* ok = picker->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        ASSERT_TRUE(window->click(ok));
        RealWindow::settle();
        window->shot(QStringLiteral("one_look_zatca_period_") + lang);

        const QString shown = chip->text();
        QTextLayout layout(shown, chip->font());
        QTextOption option;
        option.setTextDirection(chip->layoutDirection());
        layout.setTextOption(option);
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        const int start = int(shown.indexOf(fromText)), end = int(shown.indexOf(toText));
        ASSERT_GE(start, 0) << shown.toStdString();
        ASSERT_GE(end, 0) << shown.toStdString();
        // Inside each date's run: a cursor at a run's edge may stand at either side.
        const qreal startX = line.cursorToX(start + 1), endX = line.cursorToX(end + 1);
        if (lang == QLatin1String("ar")) {
            EXPECT_GT(startX, endX) << shown.toStdString();
            EXPECT_TRUE(shown.contains(QChar(0x2190))) << shown.toStdString();
        } else {
            EXPECT_LT(startX, endX) << shown.toStdString();
            EXPECT_TRUE(shown.contains(QChar(0x2192))) << shown.toStdString();
        }
        // Each date reads left to right as written.
        EXPECT_LT(line.cursorToX(start + 1), line.cursorToX(start + 4)) << shown.toStdString();
    }
}

// The data transfer's upload question (a message of two paragraphs and a
// note) shows every line of its texts: each label as tall as its text needs
// at its width, inside the card.
TEST_F(OneLookTwoLanguages, UploadConfirmationShowsItsWholeMessage) {
    for (const QString& lang : kLanguages) {
        SCOPED_TRACE(lang.toStdString());
        openWindow(lang, QStringLiteral("/localHome"));
        WidgetDialogPresenter* presenter = realPresenter();
        DialogPresenter::Request r;
        r.kind = DialogPresenter::Kind::Confirm;
        r.title = txt("2198");
        r.message = txt("2207") + QStringLiteral("\n\n") + txt("2199");
        r.note = QStringLiteral("⚠ ") + txt("2212");
        r.confirmText = txt("2200");
        r.cancelText = txt("2197");
        r.answerRequired = true;
        presenter->show(r, [](bool) {});
        RealWindow::settle();
        window->shot(QStringLiteral("one_look_upload_question_") + lang);
        QDialog* shown = presenter->current();
        ASSERT_NE(shown, nullptr);
        const QRect window = this->window->app()->rect();
        int labels = 0;
        for (QLabel* l : shown->findChildren<QLabel*>()) {
            if (!l->isVisible() || l->text().isEmpty() || !l->wordWrap()) continue;
            ++labels;
            EXPECT_GE(l->height(), l->heightForWidth(l->width())) << l->objectName().toStdString();
            EXPECT_TRUE(window.contains(this->window->inWindow(l))) << l->objectName().toStdString();
        }
        EXPECT_GE(labels, 2);
        presenter->closeTop();
        RealWindow::settle();
    }
}

// Every question of the road (each kind's wording: the match and the
// unchecked question) shows both its buttons' whole labels at 1366x768 and
// 1280x720 in both languages: each line of a label fits the button's
// content, and the label's words are the question's.
TEST_F(OneLookTwoLanguages, EveryQuestionOfTheRoadShowsItsButtonsWhole) {
    struct Kind {
        QString name;
        const OnlineSaleGuard::Wording* wording;
    };
    // The sale's wording and every kind of the road, as the road lists them.
    QList<Kind> kinds{{QStringLiteral("sale"), &OnlineSaleGuard::saleWording()}};
    for (const SentOnceKind* k : SentOnceKinds::all()) kinds.append({QString::fromUtf8(k->nameEn), &k->wording()});
    const auto words = [](const QString& text) { return text.simplified().split(QLatin1Char(' ')); };
    // A narrow window besides: there the buttons stand one above the other.
    for (const QSize size : {QSize(1366, 768), QSize(1280, 720), QSize(560, 600)})
        for (const QString& lang : kLanguages) {
            openWindow(lang, QStringLiteral("/localHome"), QStringLiteral("local"), size);
            WidgetDialogPresenter* presenter = realPresenter();
            const auto text = [](const char* ar, const char* en) {
                return translateDatabase(QString::fromUtf8(ar), QString::fromUtf8(en));
            };
            for (const Kind& k : kinds) {
                const OnlineSaleGuard::Wording& w = *k.wording;
                // The guard's two questions: a row that may be this
                // document, and a list that could not be read.
                const QList<std::pair<QString, QString>> questions{
                    {text(w.sameAr, w.sameEn).arg(QStringLiteral("128")), text(w.newAr, w.newEn)},
                    {text(w.newAr, w.newEn), text("إلغاء", "Cancel")}};
                for (const auto& [confirm, cancel] : questions) {
                    SCOPED_TRACE(QStringLiteral("%1x%2 %3 %4: %5").arg(size.width()).arg(size.height()).arg(lang,
                                 k.name, confirm).toStdString());
                    DialogPresenter::Request q;
                    q.kind = DialogPresenter::Kind::Confirm;
                    q.id = QStringLiteral("sale_retry_match");
                    q.title = text(w.titleAr, w.titleEn);
                    q.message = text(w.matchAr, w.matchEn);
                    q.confirmText = confirm;
                    q.cancelText = cancel;
                    q.answerRequired = true;
                    q.noDefault = true;
                    presenter->show(q, [](bool) {});
                    ASSERT_TRUE(waitFor([&] {
                        QDialog* d = presenter->current();
                        auto* accept = d ? d->findChild<QPushButton*>(QStringLiteral("dialogAccept")) : nullptr;
                        return accept && accept->isVisible() && accept->width() > 0;
                    }));
                    QDialog* shown = presenter->current();
                    if (k.name == QLatin1String("purchase order's invoice"))
                        window->shot(QStringLiteral("road_question_%1_%2_%3").arg(lang).arg(size.width()).arg(confirm == text(w.newAr, w.newEn)));
                    auto* card = shown->findChild<QFrame*>(QStringLiteral("dialogCard"));
                    ASSERT_NE(card, nullptr);
                    const QRect windowRect = window->app()->rect();
                    for (const char* name : {"dialogAccept", "dialogReject"}) {
                        auto* b = shown->findChild<QPushButton*>(QString::fromLatin1(name));
                        ASSERT_NE(b, nullptr) << name;
                        EXPECT_EQ(words(b->text()), words(QLatin1String(name) == QLatin1String("dialogAccept") ? confirm : cancel))
                            << name;
                        QStyleOptionButton opt;
                        opt.initFrom(b);
                        opt.text = b->text();
                        const QRect content = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
                        const QFontMetrics fm(b->font());
                        const QStringList lines = b->text().split(QLatin1Char('\n'));
                        for (const QString& line : lines)
                            EXPECT_LE(fm.horizontalAdvance(line), content.width())
                                << name << " \"" << line.toStdString() << "\" in " << content.width();
                        EXPECT_LE(fm.lineSpacing() * int(lines.size()) - fm.leading(), content.height()) << name;
                        EXPECT_TRUE(windowRect.contains(window->inWindow(b))) << name;
                        EXPECT_TRUE(card->rect().contains(QRect(b->mapTo(card, QPoint(0, 0)), b->size()))) << name;
                    }
                    presenter->closeTop();
                    ASSERT_TRUE(waitFor([&] { return presenter->current() == nullptr; }));
                }
            }
        }
}

}  // namespace
