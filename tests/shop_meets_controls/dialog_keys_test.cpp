/*
 * Drives two dialogs with the keyboard and checks where the keys end up. The first test opens the
 * customers list, lets the helper walk from the row's e-mail action through the history to the
 * send dialog, and then answers the resulting error card with Escape or Enter. The second opens
 * the items list, asks for labels of one item and types the number without clicking the field,
 * with a recorder registered as the print output. The helper reports no failure of its own, so the
 * first test relies on finding the error card afterwards.
 */
#include "shop_meets_fixture.h"

#include "routes/items_routes.h"
#include "routes/parties_routes.h"
#include "screen/local_screen/items/local_items_view.h"
#include "support/recording_print_output.h"
#include "widget/items/barcode_copies_dialog.h"
#include "widget/general/custom_data_table.h"
#include "widget/general/custom_table_view_screen.h"
#include "widget/parties/party_list_page.h"
#include "support/window_input.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// The customers list with one customer who has an e-mail address, and the
// e-mail error a send without the company's mail settings meets: the send
// dialog closes, the waiting layer ends, the error card shows.
void sendWithoutMailSettings(MyApp* app, const std::function<QDialog*(const QString&)>& named) {
    auto* page = app->pages()->findChild<PartyListPage*>();
    // Here and below, a step that finds nothing simply returns. The caller then sees no message
    // card and fails at its own assertion.
    if (!page) return;
    CustomDataTable* table = page->list()->table();
    // Row 0 is clicked next, so there must be exactly one customer; the caller empties the table
    // and adds one before each run.
    if (table->model()->rowCount() != 1) return;
    // A position in the table, so it has to change if a column is added or removed before it.
    constexpr int kEmailColumn = 7;
    WindowInput::clickAction(table, 0, kEmailColumn);
    RealScreens::settle();
    QDialog* history = named(QStringLiteral("partyEmailHistory"));
    if (!history) return;
    WindowInput::click(history->findChild<QPushButton*>(QStringLiteral("partyNewMessage")));
    RealScreens::settle();
    QDialog* send = named(QStringLiteral("partySendEmail"));
    if (!send) return;
    WindowInput::typeInto(send->findChild<QLineEdit*>(QStringLiteral("partyEmailSubject")), QStringLiteral("Offer"));
    // The text below is typed at the dialog and not at this box, so the click has to give the box
    // the keyboard first.
    WindowInput::click(send->findChild<QPlainTextEdit*>(QStringLiteral("partyEmailMessage")));
    WindowInput::type(send, QStringLiteral("Hello"));
    WindowInput::click(send->findChild<QPushButton*>(QStringLiteral("partyEmailSend")));
    RealScreens::settle(10);
}

}  // namespace

// The e-mail error card takes Escape and Enter, in both languages; Enter
// never reaches the customers list behind it (where it opened the e-mail
// history again over the error).
TEST_F(WhatTheShopMeets, TheEmailErrorCardTakesEscapeAndEnterAndNothingReachesThePageBehind) {
    for (const char* lang : {"ar", "en"}) {
        for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
            SCOPED_TRACE(std::string(lang) + (key == Qt::Key_Escape ? " Escape" : " Enter"));
            setLanguage(QString::fromLatin1(lang));
            // Every round adds its own customer, and a leftover one would make the helper stop at
            // its row count.
            run("DELETE FROM customers");
            const qint64 id = addCustomerNamed(QStringLiteral("Salem"), 0, 0);
            run("UPDATE customers SET email = 'salem@shop.test' WHERE id = ?", {id});
            openOn({PartiesRoutes::localCustomersView(), RealScreens::standIn("/localHome")}, "/localCustomersView");
            // The helper is a free function, so the fixture's dialog lookup is handed to it as a
            // lambda.
            sendWithoutMailSettings(app.get(), [this](const QString& n) { return shownDialogNamed<QDialog>(n); });
            QDialog* error = messageCard();
            ASSERT_NE(error, nullptr) << "the send error shows";
            EXPECT_TRUE(error->findChild<QLabel*>(QStringLiteral("dialogMessage"))->text().contains(
                translateDatabase(QStringLiteral("Gmail"), QStringLiteral("Gmail"))));
            // Exactly one open dialog means that the history and send dialogs are gone. That is
            // what lets the empty list after the key prove that nothing new was opened.
            ASSERT_EQ(openDialogs().size(), 1);
            // A real Return key carries the text "\r", while Escape is sent with none.
            keyIntoWindow(key, key == Qt::Key_Return ? QStringLiteral("\r") : QString());
            EXPECT_EQ(messageCard(), nullptr) << "the key closed the error card";
            EXPECT_TRUE(openDialogs().isEmpty()) << "nothing opened behind it";
            closeDialogs();
            app.reset();
            RealScreens::settle();
        }
    }
}

// The label copies dialog has the keyboard when it opens: the number is
// typed straight away and Enter prints that many labels.
TEST_F(WhatTheShopMeets, TheLabelCopiesDialogTakesTheKeyboardWhenItOpens) {
    // Registered before the page opens, so that printing reaches the recorder. The test keeps the
    // pointer to read the result at the end.
    auto* output = new RecordingPrintOutput;
    Services::putNamed(Services::nameOf<PrintOutput>(), output, true);
    openOn({ItemsRoutes::localItemsView(), RealScreens::standIn("/localHome")}, "/localItemsView");
    auto* view = page<LocalItemsView>();
    ASSERT_NE(view, nullptr);
    CustomDataTable* table = view->table();
    // The search below reads the table only once, so the rows have to be there before it starts.
    ASSERT_TRUE(waitFor([&] { return table->rowCount() > 0; }, 2000));
    // Stays -1 when no row matches, which the assertion after the loop catches. If several names
    // contain the text, the last one is used.
    int riceRow = -1;
    for (int r = 0; r < table->rowCount(); ++r)
        if (table->model()->index(r, 1).data().toString().contains(QStringLiteral("أرز"))) riceRow = r;
    ASSERT_GE(riceRow, 0);
    // The column is looked up by its translated heading, so this click survives a change in the
    // column order.
    WindowInput::clickAction(table, riceRow, int(table->columns().indexOf(txt("166"))));
    RealScreens::settle();
    auto* copies = shownDialogNamed<BarcodeCopiesDialog>(QStringLiteral("BarcodeCopiesDialog"));
    ASSERT_NE(copies, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), copies->countField()) << "the number field has the keyboard";
    // No click comes before this key. The text must then be exactly "3", so Backspace has to empty
    // the field; had the old number stayed, the 3 would stand beside it.
    keyIntoWindow(Qt::Key_Backspace);
    keyIntoWindow(Qt::Key_3, QStringLiteral("3"));
    EXPECT_EQ(copies->countField()->text(), QStringLiteral("3"));
    keyIntoWindow(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(shownDialogNamed<BarcodeCopiesDialog>(QStringLiteral("BarcodeCopiesDialog")), nullptr) << "Enter printed";
    // Three labels asked for still reach the output as one share.
    ASSERT_EQ(output->shares.size(), 1);
}
