/*
 * Exercises the payment and receipt voucher registers from the table model through to the printed
 * page. Vouchers are saved or inserted first, then getData() fills the model, and the tests read
 * its rows or start a print from them. Printing first asks for a paper size through a callback and
 * then hands the document to the PrintOutput service, which is replaced by a recorder so that the
 * text of the PDF can be searched. The replacement has to be registered before a print is started.
 */
#include "support/voucher_controllers.h"
#include "core/functions/money.h"
#include "core/localization/my_translation.h"
#include "core/services/service_registry.h"
#include "documents/print/print_output.h"
#include "support/pdf_text.h"
#include "voucher_registers_fixture.h"

#include <QSet>

namespace {

// Keeps what the print step was handed; the dialog answers "printed".
class RegisterPrintRecorder : public PrintOutput {
public:
    void share(const QByteArray&, const QString&, Done done) override { done(PrintOutcome{}); }
    void printWithDialog(const Print::PrintDocument& document, Done done) override {
        // Rendered to PDF during the call, so nothing has to hold on to the document, which is
        // only passed by reference. Answering done at once means a print has finished by the time
        // the call that started it returns, and the tests can check the result on the next line.
        pdfs.append(document.toPdf());
        done(PrintOutcome{});
    }
    QList<Printer> printers() override { return {}; }
    void printDirect(const Print::PrintDocument& document, const QString&, Done done) override {
        pdfs.append(document.toPdf());
        done(PrintOutcome{});
    }
    QList<QByteArray> pdfs;
};

class VoucherRegisterControllerTest : public VoucherRegistersTest {};

TEST_F(VoucherRegisterControllerTest, DatesShowAsDaysAndOtherTextUnchanged) {
    // A time after the day is cut off, whether it follows a "T" or a space and with or without
    // milliseconds. Text in another form, such as 05/03/2024, is shown as stored, and an empty
    // date becomes a dash.
    const struct {
        QString stored, shown;
    } cases[] = {{"2024-03-05T10:20:00", "2024-03-05"}, {"2024-03-05T10:20:00.123", "2024-03-05"}, {"2024-03-05", "2024-03-05"},
                 {"2024-03-05 10:20:00", "2024-03-05"}, {"05/03/2024", "05/03/2024"}, {"", "-"}};
    for (const auto& c : cases) EXPECT_EQ(VoucherRegisterController::fmtDate(c.stored), c.shown) << c.stored.toStdString();
}

TEST_F(VoucherRegisterControllerTest, ReprintAsksThePaperAndPrintsTheSavedVoucher) {
    // The pointer is kept after being handed to the registry, because the recorded PDFs are read
    // through it.
    auto* printer = new RegisterPrintRecorder;
    Services::replaceNamed(QStringLiteral("PrintOutput"), printer);
    const qint64 box = addCash(CashKind::Treasury, QStringLiteral("الرئيسية"), 1000);
    const qint64 supplier = addSupplier(0);
    payment(QStringLiteral("000123"), 300, CashKind::Treasury, box, supplier);
    struct Case {
        const char* name;
        std::optional<QString> paper;
        int prints;
    };
    // No paper means the question was skipped: nothing may be printed, and the voucher must not
    // stay marked as printing.
    const QList<Case> cases{{"skipped", std::nullopt, 0}, {"A4", QStringLiteral("A4"), 1}, {"A5", QStringLiteral("A5"), 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LocalPaymentVoucherRegister ctl;
        ctl.getData();
        ASSERT_EQ(ctl.model()->rowCount(), 1);
        QString asked;
        // The lambda answers immediately, within printVoucherFromModel(), so the captured locals
        // are still alive when it runs.
        ctl.setPaperAsker([&](const QString& number, VoucherRegisterController::PaperAnswer answer) {
            asked = number;
            answer(c.paper);
        });
        printer->pdfs.clear();
        ctl.printVoucherFromModel(*ctl.model()->voucherAt(0));
        EXPECT_EQ(asked, QStringLiteral("000123"));
        // An ASSERT because first() below needs a PDF in the list.
        ASSERT_EQ(printer->pdfs.size(), c.prints);
        EXPECT_TRUE(ctl.printingVoucherId().isEmpty());
        if (c.prints) {
            const QString text = PdfText::text(printer->pdfs.first());
            EXPECT_TRUE(text.contains(QStringLiteral("000123"))) << text.toStdString();
            EXPECT_TRUE(text.contains(QStringLiteral("300"))) << text.toStdString();
        }
    }
}

// A row reads only the columns its cells show: every cell of both registers
// still shows its voucher, and the row's print still prints the whole
// voucher (its box and description are not among the row's columns).
TEST_F(VoucherRegisterControllerTest, RowsShowTheirCellsAndPrintTheWholeVoucher) {
    auto* printer = new RegisterPrintRecorder;
    Services::replaceNamed(QStringLiteral("PrintOutput"), printer);
    const qint64 box = addCash(CashKind::Treasury, QStringLiteral("Main Box"), 1000);
    const qint64 bank = addCash(CashKind::Bank, QStringLiteral("City Bank"), 1000);
    // Inserted directly instead of through the fixture's payment(), to set the payee, expense type
    // and description that the cells and the print are checked for.
    run(QStringLiteral("INSERT INTO payment_vouchers (voucher_number, voucher_date, amount, payment_method, treasury_id, "
                       "payment_to, payee_name, expense_type, description, created_at) VALUES ('000007', "
                       "'2024-03-05T10:20:00', 1234.5, 'cash', ?, 'expense', 'Landlord', 'Rent', 'March lease', "
                       "'2024-03-05T10:20:00')"),
        {box});
    run(QStringLiteral("INSERT INTO receipt_vouchers (voucher_number, voucher_date, amount, payment_method, bank_id, "
                       "payment_from, payer_name, description) VALUES ('RV-000009', '2024-04-01', 75, 'bank', ?, 'other', "
                       "'Walk-in', 'Deposit back')"),
        {bank});
    LocalPaymentVoucherRegister payments;
    LocalReceiptVoucherRegister receipts;
    // Expected cells are built with Money::text() and txt() where the register formats or
    // translates, so they hold in whatever language the fixture runs. The printed list also names
    // the box or bank and the description, which proves that the print reads the voucher again and
    // not just the row.
    const struct {
        const char* name;
        VoucherRegisterController* c;
        QStringList cells;
        QStringList printed;
    } cases[] = {
        {"payment for an expense", &payments,
         {"000007", "2024-03-05", Money::text(1234.5), txt("2116"), txt("1051") + " Rent", "Landlord"},
         {"000007", "Main Box", "March lease", "Landlord"}},
        {"receipt from another party", &receipts,
         {"RV-000009", "2024-04-01", Money::text(75), txt("2117"), txt("2113"), "Walk-in"},
         {"RV-000009", "City Bank", "Deposit back", "Walk-in"}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        k.c->getData();
        ASSERT_EQ(k.c->model()->rowCount(), 1);
        const TableRow* row = k.c->model()->rowAt(0);
        ASSERT_TRUE(row);
        ASSERT_EQ(row->cells.size(), 8);
        QStringList shown;
        // Compares the first six of the eight cells. The one at index 6 holds the row's actions
        // instead of text and is used below.
        for (int i = 0; i < k.cells.size(); ++i) shown << row->cells.at(i).text;
        EXPECT_EQ(shown, k.cells);

        k.c->setPaperAsker([](const QString&, VoucherRegisterController::PaperAnswer answer) { answer(QStringLiteral("A4")); });
        printer->pdfs.clear();
        ASSERT_FALSE(row->cells.at(6).actions.isEmpty());
        // Runs the row's first action with the row's key, as a click on it would, so the path from
        // key to full voucher is tested too.
        row->cells.at(6).actions.first().onTriggered(row->key);
        ASSERT_EQ(printer->pdfs.size(), 1);
        const QString text = PdfText::text(printer->pdfs.first());
        for (const QString& part : k.printed) EXPECT_TRUE(text.contains(part)) << part.toStdString() << " in " << text.toStdString();
    }
}

TEST_F(VoucherRegisterControllerTest, FiltersNarrowInSqlAndPagesFollowTheLastRow) {
    const qint64 box = addCash(CashKind::Treasury, QStringLiteral("خزينة"), 0);
    const qint64 bank = addCash(CashKind::Bank, QStringLiteral("بنك"), 0);
    const qint64 customer = addCustomer(0);
    // 450 receipts over three dates: more than two pages.
    for (int i = 0; i < 450; ++i)
        run(QStringLiteral("INSERT INTO receipt_vouchers (voucher_number, voucher_date, amount, payment_method, treasury_id, bank_id, "
                           "payment_from, payer_id, payer_name) VALUES (?, ?, 1, ?, ?, ?, ?, ?, 'x')"),
            {QStringLiteral("RV-%1").arg(i + 1, 6, 10, QLatin1Char('0')), QStringLiteral("2024-01-0%1").arg(1 + i % 3),
             i % 2 ? "bank" : "cash", i % 2 ? QVariant() : QVariant(box), i % 2 ? QVariant(bank) : QVariant(),
             i % 5 ? "customer" : "other", i % 5 ? QVariant(customer) : QVariant()});
    struct Case {
        const char* name;
        QString method, party;
        int rows;
    };
    // The counts follow from the insert loop over i = 0 to 449. Odd i is a bank receipt, giving
    // 225; every fifth is 'other', giving 90; cash and 'other' together need a multiple of ten,
    // giving 45.
    const QList<Case> cases{{"all", "all", "all", 450}, {"bank", "bank", "all", 225}, {"other", "all", "other", 90}, {"cash other", "cash", "other", 45}};
    LocalReceiptVoucherRegister ctl;
    ctl.getData();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both filters are set in each round, since the register is shared and would otherwise
        // keep the party of the round before.
        ctl.applyPaymentMethodFilter(c.method);
        ctl.applyPaymentFromFilter(c.party);
        // Pages are fetched until the model has no more, so the walk below covers the whole result
        // and crosses the page borders.
        VoucherRegisterModel* m = ctl.model();
        while (m->canFetchMore({})) m->fetchMore({});
        ASSERT_EQ(m->rowCount(), c.rows);
        QSet<QString> ids;
        // Dates are compared as text, which works for yyyy-MM-dd. "9999" sorts after any of them,
        // so the first row passes. Equal dates are fine, as 150 receipts share each day.
        QString previous = QStringLiteral("9999");
        for (int r = 0; r < m->rowCount(); ++r) {
            const QVariantMap& v = *m->voucherAt(r);
            ids.insert(v.value(QStringLiteral("id")).toString());
            EXPECT_LE(v.value(QStringLiteral("voucher_date")).toString(), previous) << "voucher date newest first";
            previous = v.value(QStringLiteral("voucher_date")).toString();
            if (c.method != QLatin1String("all")) {
                EXPECT_EQ(v.value(QStringLiteral("payment_method")).toString(), c.method);
            }
            if (c.party != QLatin1String("all")) {
                EXPECT_EQ(v.value(QStringLiteral("payment_from")).toString(), c.party);
            }
        }
        // The set drops repeated ids, so a row read on two pages would make it smaller than the
        // row count.
        EXPECT_EQ(ids.size(), c.rows) << "no row read twice across pages";
    }
    // The last round left cash and 'other' set. A return to 450 rows shows that both were cleared:
    // with 'other' still in force there would be 90.
    ctl.clearFilters();
    EXPECT_EQ(ctl.paymentMethodFilter(), QStringLiteral("all"));
    EXPECT_EQ(ctl.model()->rowCount(), 450) << "every voucher counted again, its rows read as they are shown";
}

}  // namespace
