/*
 * Drives the party e-mail dialogs as a user would, by clicking named child widgets and reading
 * what is left on screen. The compose test replaces the file picker with a function that answers
 * at once, then follows the attachment chips and the refusal of a blank subject. The history test
 * checks geometry: the dialog is a child laid over the window, with its content inside a card.
 * Both hold the dialog in a QPointer, because closing may delete it.
 */
#include "parties_fixture.h"
#include "support/recording_dialogs.h"
#include "widget/parties/party_email_dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

class PartyEmailDialogTest : public PartiesTest {
protected:
    // The picker is static and outlives a test, so it is put back to empty before the base class
    // tears down; otherwise the next test would still get the stub.
    void TearDown() override {
        PartyEmailDialogs::setFilesPicker({});
        PartiesTest::TearDown();
    }
};

// Both picks return the same name, so two chips stand for two files called "offer.pdf". Removing
// through either chip goes by name and clears both.
TEST_F(PartyEmailDialogTest, ChipsFollowThePickedFilesAndABlankSubjectKeepsTheDialogOpen) {
    QWidget window;
    window.show();
    PartyEmailDialogs::setFilesPicker([](PartyEmailDialogs::FilesPicked done) {
        done({{QStringLiteral("offer.pdf"), QByteArray("%PDF")}});
    });
    QPointer<QDialog> d = PartyEmailDialogs::sendEmailDialog(false, QStringLiteral("p@x.test"), QStringLiteral("P"));
    ASSERT_TRUE(d);
    auto* attach = d->findChild<QPushButton*>(QStringLiteral("partyEmailAttach"));
    ASSERT_TRUE(attach);
    QTest::mouseClick(attach, Qt::LeftButton);
    QTest::mouseClick(attach, Qt::LeftButton);
    QList<QToolButton*> chips = d->findChildren<QToolButton*>(QStringLiteral("partyEmailChip"));
    ASSERT_EQ(chips.size(), 2);
    EXPECT_TRUE(attach->text().contains(QStringLiteral("2")));
    QTest::mouseClick(chips.first(), Qt::LeftButton);
    QCoreApplication::processEvents();
    // processEvents() alone does not carry out a deferred delete posted at this level. Without
    // this call, removed chips could still be found as children.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(d->findChildren<QToolButton*>(QStringLiteral("partyEmailChip")).isEmpty());

    // The message is filled in so that the blank subject is the one thing left to refuse.
    d->findChild<QPlainTextEdit*>(QStringLiteral("partyEmailMessage"))->setPlainText(QStringLiteral("body"));
    d->findChild<QLineEdit*>(QStringLiteral("partyEmailSubject"))->setText(QStringLiteral("  "));
    QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("partyEmailSend")), Qt::LeftButton);
    EXPECT_EQ(dialogs->lastRequest().message, QStringLiteral("الموضوع والرسالة مطلوبان"));
    // The pointer is checked first because it turns null if the dialog was deleted, and the next
    // line would then dereference null.
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->isVisible());
    d->close();
}

}  // namespace

namespace {

TEST_F(PartyEmailDialogTest, HistoryIsALayerOfTheWindowWithItsContentInTheCard) {
    QWidget window;
    window.resize(900, 600);
    window.show();
    // Geometry and mouse delivery through the window handle need a window that is really on
    // screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Thirty entries give the card a long list, so the containment checks below run against plenty
    // of content.
    QList<QVariantMap> entries;
    for (int i = 0; i < 30; ++i)
        entries.append({{"subject", QStringLiteral("Offer %1").arg(i)}, {"sent_at", "2024-03-07T10:00:00"}});
    QPointer<QDialog> d = PartyEmailDialogs::showHistoryContent(false, PartyKind::Customer, QStringLiteral("p@x.test"),
                                                                 QStringLiteral("P"), entries);
    ASSERT_TRUE(d);
    QApplication::processEvents();
    // The dialog must be an ordinary child that covers the window's whole client area, not a
    // top-level window of its own.
    EXPECT_FALSE(d->isWindow());
    EXPECT_EQ(d->parentWidget(), &window);
    EXPECT_EQ(d->geometry(), window.rect());
    auto* card = d->findChild<QWidget*>(QStringLiteral("partyDialogCard"));
    ASSERT_TRUE(card);
    EXPECT_TRUE(d->rect().contains(card->geometry()));
    // Only direct children share the card's coordinate system. A deeper widget's geometry is
    // relative to its own parent and could not be compared with card->rect().
    for (QWidget* w : card->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (w->isVisible()) {
            EXPECT_TRUE(card->rect().contains(w->geometry())) << w->objectName().toStdString();
        }
    // A click beside the card closes it.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, QPoint(4, 4));
    // Closing may finish in a later turn of the event loop and may hide or delete the dialog, so
    // either outcome is accepted.
    EXPECT_TRUE(waitFor([&] { return d.isNull() || !d->isVisible(); }));
}

}  // namespace
