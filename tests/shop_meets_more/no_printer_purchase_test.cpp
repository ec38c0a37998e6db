// Printing a purchase invoice on a computer that has no printer at all.
#include "shop_meets_more_fixture.h"

// Both printing branches (the first print's dialog and the straight print)
// say that no printer is installed and offer the PDF; declining leaves
// nothing printed, accepting saves the invoice as a PDF.
TEST_F(WhatTheShopMeets, APurchaseWithNoPrinterOffersThePdf) {
    struct Case {
        QString language, title, message;
        bool printerSet, save;
    };
    const QList<Case> cases{
        {"en", "No printer", "No printer is installed on this computer.", true, true},
        {"ar", "لا توجد طابعة", "لا توجد طابعة مثبتة على هذا الجهاز.", false, true},
        {"en", "No printer", "No printer is installed on this computer.", false, false},
    };
    prefs().setBool("auto_print", true);
    output->installed.clear();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.language.toStdString() + (k.printerSet ? " printer set" : " no printer set"));
        prefs().setBool("printer_configured", k.printerSet);
        setLanguage(k.language);
        output->jobs.clear();
        dialogs->clear();
        dialogs->setAutoAnswer(k.save);
        saveAndPrint(twoAt115());
        ASSERT_GE(dialogs->count(), 1);
        const auto& asked = dialogs->shown().first().request;
        EXPECT_EQ(asked.id, "no_printer");
        EXPECT_EQ(asked.title, k.title);
        EXPECT_TRUE(asked.message.startsWith(k.message)) << asked.message.toStdString();
        if (!k.save) {
            EXPECT_TRUE(output->jobs.isEmpty());
            continue;
        }
        ASSERT_EQ(output->jobs.size(), 1);
        EXPECT_EQ(output->jobs.first().kind, PurchaseRecordingOutput::Kind::Share);
        EXPECT_TRUE(output->jobs.first().name.endsWith(".pdf"));
        EXPECT_TRUE(hasNumber(textOf(output->jobs.first().pdf), "230.00"));
    }
}

// "Save as PDF" from the no-printer message names the file once, whether or
// not the document's title already ends in ".pdf".
class AfterWeekOne : public WhatTheShopMeets {};

TEST_F(AfterWeekOne, SavingThePdfInsteadNamesTheFileOnce) {
    struct Case {
        QString title, file;
    };
    const QList<Case> cases{{"Purchase Invoice 12.pdf", "Purchase Invoice 12.pdf"},
                            {"Purchase Invoice 12", "Purchase Invoice 12.pdf"},
                            {"statement.PDF", "statement.pdf"},
                            {".pdf", "NAVO.pdf"}};
    dialogs->setAutoAnswer(true);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.title.toStdString());
        Print::PrintDocument doc;
        doc.title = k.title;
        doc.body = {Print::text(QStringLiteral("230.00"))};
        output->jobs.clear();
        bool done = false;
        output->offerPdfInstead(doc, [&done](const PrintOutcome&) { done = true; });
        ASSERT_TRUE(waitFor([&] { return done; }));
        ASSERT_EQ(output->jobs.size(), 1);
        EXPECT_EQ(output->jobs.first().name, k.file);
    }
}
