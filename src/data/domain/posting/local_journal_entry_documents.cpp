// Sales and purchase invoices: the entry and the money it moves.
#include "data/domain/posting/local_journal_entry_helper.h"
#include "core/localization/my_translation.h"

#include "core/services/sqlite/unit_of_work.h"
#include "data/domain/posting/posting_error.h"
#include "data/domain/posting/posting_sql.h"
#include "core/services/sqlite/seed_code.h"

#include <cmath>

namespace {

const QString kDocumentsLogSource = QStringLiteral("LocalJournalEntryHelper");

}  // namespace

// Works from the figures it is given and reads nothing from the invoice itself. Net 100, tax 15,
// discount 10, final 105 and 40 paid from a return give debits of 65, 40 and 10 against credits of
// 100 and 15, so 115 on both sides. netSales is therefore the amount before the discount, and
// finalTotal the one after discount and tax.
void LocalJournalEntryHelper::createSalesInvoiceEntry(std::optional<qint64> costCenterId,
                                                      std::optional<qint64> customerId, const QString& invoiceNumber,
                                                      const QString& paymentMethod, const QString& userId,
                                                      double discount, double netSales, double tax, double finalTotal,
                                                      double exchangeAmount) {
    PostingSql::logged(kDocumentsLogSource, QStringLiteral("sales_invoice"), invoiceNumber, [&] {
        const QVariant creator = PostingSql::creatorValue(userId);
        const QSqlDatabase db = PostingSql::db();
        // Opened before the entry number is drawn, so that the lines and the money movement are
        // kept or dropped together; a throw leaves the lambda before the commit at its end.
        UnitOfWork work(db);
        if (!work.isOpen()) throw PostingError(work.lastError());

        const auto revenue = PostingSql::accountIdByCode(SeedCode::salesRevenue());
        if (!revenue) throw PostingError(translateDatabase(QStringLiteral("حساب إيرادات المبيعات (4100) غير موجود"), QStringLiteral("The sales revenue account (4100) does not exist")));
        const QString number = _generateEntryNumber();
        const double collected = finalTotal - exchangeAmount;

        Lines lines;
        if (paymentMethod == QLatin1String("cash")) {
            const auto cash = _getDefaultLiquidAccountId(QStringLiteral("cash"));
            if (!cash) throw PostingError(translateDatabase(QStringLiteral("لا توجد خزينة نشطة"), QStringLiteral("There is no active cash box")));
            lines.append(PostingSql::line(*cash, collected, 0, std::nullopt,
                                          QStringLiteral("مبيعات نقدية - فاتورة ") + invoiceNumber, 1));
        } else if (paymentMethod == QLatin1String("bank")) {
            const auto bank = _getDefaultLiquidAccountId(QStringLiteral("bank"));
            if (!bank) throw PostingError(translateDatabase(QStringLiteral("لا يوجد بنك نشط"), QStringLiteral("There is no active bank")));
            lines.append(PostingSql::line(*bank, collected, 0, std::nullopt,
                                          QStringLiteral("مبيعات بنكية - فاتورة ") + invoiceNumber, 1));
        } else {
            // Any method other than cash or bank is credit, an empty text included. customerId
            // goes only into the description; the account is the same for every customer.
            const auto customers = PostingSql::accountIdByCode(SeedCode::receivables());
            if (!customers) throw PostingError(translateDatabase(QStringLiteral("حساب العملاء (1120) غير موجود"), QStringLiteral("The customers account (1120) does not exist")));
            // On credit the part paid from a return's balance is debited on its
            // own line below, so line 1 carries only what stays owed.
            lines.append(PostingSql::line(*customers, collected, 0, std::nullopt,
                                          QStringLiteral("مبيعات آجلة - عميل: ") +
                                              (customerId ? QString::number(*customerId) : QString()),
                                          1));
        }
        // Credited before the discount, which has its own debit below. Numbers 1 to 3 can be fixed
        // because the first two lines are always there; later lines count from lines.size(), so
        // without a VAT line the next one is 3.
        lines.append(PostingSql::line(*revenue, 0, netSales, costCenterId, QStringLiteral("إيرادات مبيعات"), 2));
        // Without a VAT account the line is left out, but rounding below still counts the tax, so
        // the credits stay short by it and the gap is not booked as rounding.
        if (tax > 0)
            if (const auto vat = PostingSql::accountIdByCode(SeedCode::vat()))
                lines.append(PostingSql::line(*vat, 0, tax, std::nullopt, QStringLiteral("ضريبة القيمة المضافة 15%"), 3));
        // Goes to the customers account whatever the payment method; a credit sale then has two
        // debits on that account.
        if (exchangeAmount > 0.005) {
            if (const auto customers = PostingSql::accountIdByCode(SeedCode::receivables()))
                lines.append(PostingSql::line(*customers, exchangeAmount, 0, std::nullopt,
                                              QStringLiteral("سداد برصيد مرتجع (استبدال) - فاتورة ") + invoiceNumber,
                                              int(lines.size()) + 1));
        }
        // A negative discount counts as 0 and its effect ends up in rounding: net 100, tax 15,
        // discount -1 and final 116 leave -1, which is credited on the rounding line.
        const double allowed = discount > 0 ? discount : 0;
        if (allowed >= 0.005) {
            if (const auto account = PostingSql::accountIdOr(SeedCode::salesDiscounts(), SeedCode::otherRevenue()))
                lines.append(PostingSql::line(*account, allowed, 0, std::nullopt,
                                              QStringLiteral("خصم مبيعات مسموح به - فاتورة ") + invoiceNumber,
                                              int(lines.size()) + 1));
        }
        // Credits less debits, so a positive remainder needs a debit: net 100.01, tax 15 and final
        // 115 leave 0.01. exchangeAmount is absent because it only splits finalTotal between two
        // debits.
        const double rounding = netSales + tax - finalTotal - allowed;
        if (std::fabs(rounding) >= 0.005) {
            if (const auto account = PostingSql::accountIdOr(SeedCode::rounding(), SeedCode::otherRevenue()))
                lines.append(PostingSql::line(*account, rounding > 0 ? rounding : 0, rounding < 0 ? -rounding : 0,
                                              std::nullopt, QStringLiteral("فروق تقريب - فاتورة ") + invoiceNumber,
                                              int(lines.size()) + 1));
        }

        // The invoice number comes as text; the header and the money movement share this one
        // integer, so both point to the same document.
        const qint64 reference = PostingSql::wholeOr0(invoiceNumber);
        _writeJournalEntry(db, PostingSql::header(number, QStringLiteral("فاتورة مبيعات رقم: ") + invoiceNumber,
                                        QStringLiteral("sales_invoice"), reference, finalTotal, creator),
                         lines);
        const QString movement = QStringLiteral("فاتورة مبيعات: ") + invoiceNumber;
        // A credit sale brings in no money yet and takes neither branch.
        if (paymentMethod == QLatin1String("cash"))
            _updateDefaultTreasury(db, QStringLiteral("in"), reference, QStringLiteral("receipt_voucher"), movement,
                                   collected);
        else if (paymentMethod == QLatin1String("bank"))
            _updateDefaultBank(db, QStringLiteral("in"), reference, QStringLiteral("receipt_voucher"), movement,
                               collected);
        // Comes after the movement so that it is covered too. A failed commit is thrown like the
        // earlier errors and leaves the lambda the same way.
        if (!work.commit()) throw PostingError(work.lastError());
    });
}

// The mirror of a sale: goods and input tax are debited, the payment and the discount credited.
// Total 200, tax 30, discount 20 and final 210 give 230 on both sides, so total is the amount
// before discount and tax.
void LocalJournalEntryHelper::createPurchaseInvoiceEntry(std::optional<qint64> costCenterId, qint64 invoiceId,
                                                         const QString& paymentMethod,
                                                         std::optional<qint64> supplierId, const QString& userId,
                                                         double discount, double total, double tax,
                                                         double finalAmount) {
    const QString invoice = QString::number(invoiceId);
    PostingSql::logged(kDocumentsLogSource, QStringLiteral("purchase_invoice"), invoice, [&] {
        const QVariant creator = PostingSql::creatorValue(userId);
        const QSqlDatabase db = PostingSql::db();
        UnitOfWork work(db);
        if (!work.isOpen()) throw PostingError(work.lastError());

        const auto goods = PostingSql::accountIdByCode(SeedCode::costOfGoods());
        if (!goods) throw PostingError(translateDatabase(QStringLiteral("حساب تكلفة البضاعة (5100) غير موجود"), QStringLiteral("The cost of goods sold account (5100) does not exist")));
        // May be empty without ending the posting; the tax line is then left out and the debits
        // stay short by the tax, as rounding still counts it.
        const auto vat = PostingSql::accountIdByCode(SeedCode::vat());
        const QString number = _generateEntryNumber();

        Lines lines;
        lines.append(PostingSql::line(*goods, total, 0, costCenterId, QStringLiteral("تكلفة البضاعة المشتراة"), 1));
        if (tax > 0 && vat)
            lines.append(
                PostingSql::line(*vat, tax, 0, std::nullopt, QStringLiteral("ضريبة القيمة المضافة - مدخلات"), 2));
        // 3 after a VAT line and 2 without one. Set before the branches, as whichever is taken
        // adds exactly one line.
        const int creditNumber = int(lines.size()) + 1;
        if (paymentMethod == QLatin1String("cash")) {
            const auto cash = _getDefaultLiquidAccountId(QStringLiteral("cash"));
            if (!cash) throw PostingError(translateDatabase(QStringLiteral("لا توجد خزينة نشطة"), QStringLiteral("There is no active cash box")));
            lines.append(PostingSql::line(*cash, 0, finalAmount, std::nullopt, QStringLiteral("مشتريات نقدية"),
                                          creditNumber));
        } else if (paymentMethod == QLatin1String("bank")) {
            const auto bank = _getDefaultLiquidAccountId(QStringLiteral("bank"));
            if (!bank) throw PostingError(translateDatabase(QStringLiteral("لا يوجد بنك نشط"), QStringLiteral("There is no active bank")));
            lines.append(PostingSql::line(*bank, 0, finalAmount, std::nullopt, QStringLiteral("مشتريات بنكية"),
                                          creditNumber));
        } else {
            // Credit again means any other text, and supplierId appears only in the description.
            // This debt moves no money below.
            const auto suppliers = PostingSql::accountIdByCode(SeedCode::payables());
            if (!suppliers) throw PostingError(translateDatabase(QStringLiteral("حساب الموردين (2110) غير موجود"), QStringLiteral("The suppliers account (2110) does not exist")));
            lines.append(PostingSql::line(*suppliers, 0, finalAmount, std::nullopt,
                                          QStringLiteral("مشتريات آجلة - مورد: ") +
                                              (supplierId ? QString::number(*supplierId) : QString()),
                                          creditNumber));
        }
        // Credited because the goods line keeps the full total while less is paid. A negative
        // discount counts as 0 here too.
        const double earned = discount > 0 ? discount : 0;
        if (earned >= 0.005) {
            if (const auto account = PostingSql::accountIdOr(SeedCode::purchaseDiscounts(), SeedCode::otherRevenue()))
                lines.append(PostingSql::line(*account, 0, earned, std::nullopt,
                                              QStringLiteral("خصم مشتريات مكتسب - فاتورة ") + invoice,
                                              int(lines.size()) + 1));
        }
        // Debits less credits this time, so the columns are swapped compared with a sale: total
        // 200.01, tax 30 and final 230 leave 0.01, which is credited.
        const double rounding = total + tax - finalAmount - earned;
        if (std::fabs(rounding) >= 0.005) {
            if (const auto account = PostingSql::accountIdOr(SeedCode::rounding(), SeedCode::otherRevenue()))
                lines.append(PostingSql::line(*account, rounding < 0 ? -rounding : 0, rounding > 0 ? rounding : 0,
                                              std::nullopt, QStringLiteral("فروق تقريب - فاتورة ") + invoice,
                                              int(lines.size()) + 1));
        }

        _writeJournalEntry(db, PostingSql::header(number, QStringLiteral("فاتورة مشتريات رقم: ") + invoice,
                                        QStringLiteral("purchase_invoice"), invoiceId, finalAmount, creator),
                         lines);
        // The movement takes finalAmount, the same figure as the credit line, so the box or bank
        // and its account fall together. The id is already an integer and serves as the reference
        // directly.
        const QString movement = QStringLiteral("فاتورة مشتريات: ") + invoice;
        if (paymentMethod == QLatin1String("cash"))
            _updateDefaultTreasury(db, QStringLiteral("out"), invoiceId, QStringLiteral("payment_voucher"), movement,
                                   finalAmount);
        else if (paymentMethod == QLatin1String("bank"))
            _updateDefaultBank(db, QStringLiteral("out"), invoiceId, QStringLiteral("payment_voucher"), movement,
                               finalAmount);
        if (!work.commit()) throw PostingError(work.lastError());
    });
}
