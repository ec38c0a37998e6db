/*
 * Checks that each invoice status shows its icon in Arabic and in English. One invoice per status
 * is stored once, then each language gets a new window in which the chips, the status cells of the
 * table and the opened invoice's card are read in turn.
 */
#include "core/functions/app_clock.h"
#include "core/table/kit_table_model.h"
#include "einvoice_screens_fixture.h"
#include "screen/local_screen/zatca/zatca_invoices_screen_local.h"
#include "support/window_input.h"
#include "widget/general/custom_data_table.h"

#include <QAbstractButton>
#include <QLabel>

namespace {

class OneLookTwoLanguages : public EInvoiceScreensTest {};

// Every status says itself with its icon as well as its word: on the
// status chips (all: a list), on each row's status pill and on the opened
// invoice's card, in both languages.
TEST_F(OneLookTwoLanguages, EInvoiceStatusesCarryTheirIconsOnChipsPillsAndTheCard) {
    const QDateTime now = AppClock::now();
    storeInvoice("INV-S", "sent", 100, 15, now.addSecs(-30), now);
    storeInvoice("INV-P", "pending", 20, 3, now.addSecs(-20));
    storeInvoice("INV-F", "failed", 50, 7.5, now.addSecs(-10), std::nullopt, {}, QStringLiteral("refused"));
    // Keyed by invoice id and not by row, so the check holds in whatever order the table lists the
    // three invoices.
    const QHash<QString, AppIcon> icons{{QStringLiteral("INV-S"), AppIcon::CheckCircle},
                                        {QStringLiteral("INV-P"), AppIcon::Clock},
                                        {QStringLiteral("INV-F"), AppIcon::Cancel}};
    for (const QString& lang : {QStringLiteral("ar"), QStringLiteral("en")}) {
        SCOPED_TRACE(lang.toStdString());
        // The old window is destroyed before the next is built. Assigning alone would construct
        // the new one first, and two windows would exist for a moment. Pointers taken from the old
        // window end with it.
        window.reset();
        window = std::make_unique<AppWindow>();
        // The language is set before the page opens, so the page is built in it.
        setLanguage(lang);
        window->open(QStringLiteral("/localZatcaInvoices"));
        auto* s = window->page<ZatcaInvoicesScreenLocal>();
        ASSERT_NE(s, nullptr);
        ASSERT_TRUE(waitFor([s] { return s->loadsFinished() > 0; }));
        for (const char* chip : {"all", "sent", "pending", "failed"})
            EXPECT_FALSE(s->statusChip(QString::fromLatin1(chip))->icon().isNull()) << chip;

        CustomDataTable* t = s->table();
        // The cells are read by index below, so all three rows must be in the model first.
        ASSERT_TRUE(waitFor([t] { return t->model()->rowCount() == 3; }));
        for (int r = 0; r < 3; ++r) {
            // Column 0 holds the id and column 1 the status; the id picks the icon expected beside
            // it.
            const TableCell* id = KitTableModel::cellAt(t->model()->index(r, 0));
            const TableCell* pill = KitTableModel::cellAt(t->model()->index(r, 1));
            ASSERT_TRUE(id && pill);
            SCOPED_TRACE(id->text.toStdString());
            EXPECT_TRUE(pill->badge.isValid());
            EXPECT_EQ(pill->icon, icons.value(id->text));
        }

        // The opened invoice's card: the status icon on its square, the id,
        // the status pill.
        WindowInput::clickInView(t, t->visualRect(t->model()->index(0, 0)).center());
        // Looked up again on each poll, because the label may not exist until the click has opened
        // the card. The lambda captures by reference so that the found label can be used
        // afterwards.
        QLabel* icon = nullptr;
        ASSERT_TRUE(waitFor([&] {
            icon = s->findChild<QLabel*>(QStringLiteral("zatcaDetailIcon"));
            return icon && icon->isVisible();
        }));
        EXPECT_FALSE(icon->pixmap().isNull());
        // Pictures are written only on request, one per language, and no check depends on them.
        // The folder must already exist, since saving does not create it.
        if (qEnvironmentVariableIsSet("NAVO_SHOTS"))
            window->app()->grab().save(QStringLiteral("/tmp/window_shots/einvoices_%1.png").arg(lang));
        auto* status = s->findChild<QLabel*>(QStringLiteral("zatcaDetailStatus"));
        ASSERT_NE(status, nullptr);
        EXPECT_TRUE(status->isVisible());
        // Only required to be non-empty, as the word differs between the languages.
        EXPECT_FALSE(status->text().isEmpty());
    }
}

}  // namespace
