#include "parties_fixture.h"
#include "support/recording_dialogs.h"
#include "widget/parties/party_email_dialogs.h"

#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

class PartyEmailDialogTest : public PartiesTest {
protected:
    void TearDown() override {
        PartyEmailDialogs::setFilesPicker({});
        PartiesTest::TearDown();
    }
};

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
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(d->findChildren<QToolButton*>(QStringLiteral("partyEmailChip")).isEmpty());

    d->findChild<QPlainTextEdit*>(QStringLiteral("partyEmailMessage"))->setPlainText(QStringLiteral("body"));
    d->findChild<QLineEdit*>(QStringLiteral("partyEmailSubject"))->setText(QStringLiteral("  "));
    QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("partyEmailSend")), Qt::LeftButton);
    EXPECT_EQ(dialogs->lastRequest().message, QStringLiteral("الموضوع والرسالة مطلوبان"));
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->isVisible());
    d->close();
}

}  // namespace
