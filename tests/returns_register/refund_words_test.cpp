/*
 * Compares the refund method texts of the two entry lists, the register's pills and the filter
 * dialog with one table of expected words, in Arabic and in English. Row i of the table is matched
 * with position i of each list and with item i + 1 of the filter's combo box, so the order of the
 * rows is checked along with the words.
 */
#include "register_fixture.h"

#include "data/data_source/remote/returns/online_return_choices.h"
#include "core/services/sqlite/return_settlement.h"
#include "data/model/returns/return_choices.h"
#include "widget/returns_register/refund_method_look.h"
#include "widget/returns_register/returns_filter_dialog.h"

#include <QComboBox>

namespace {

// The words of each refund method, as each place shows it: the entries'
// lists (the local one's English, the online one's), the registers' pills
// and their filter (its own texts). Every place reads them from the one
// table of refund methods.
struct Words {
    // The Arabic word kept in the database. It is also what both entry lists and the pill show in
    // Arabic, so only the filter needs an Arabic column of its own.
    const char* stored;
    const char* localEnglish;
    // Differs from the local entry's word for the exchange alone: "Replacement" against
    // "Exchange".
    const char* onlineEnglish;
    // The pill capitalises both words, "Bank Transfer", where the entry lists have "Bank
    // transfer"; the comparison is case-sensitive.
    const char* pillEnglish;
    const char* filterArabic;
    const char* filterEnglish;
};
const Words kWords[] = {
    {"نقدي", "Cash", "Cash", "Cash", "كاش", "Cash"},
    {"تحويل بنكي", "Bank transfer", "Bank transfer", "Bank Transfer", "تحويل بنكي", "Bank Transfer"},
    {"رصيد عميل", "Customer credit", "Customer credit", "Customer Credit", "رصيد للعميل", "Customer Credit"},
    {"إستبدال", "Exchange", "Replacement", "Exchange", "إستبدال", "Exchange"},
};

class RefundWordsFamily : public ReturnsRegisterTest {};

}  // namespace

TEST_F(RefundWordsFamily, EveryPlaceShowsEachRefundMethodByTheTablesWords) {
    const qsizetype n = qsizetype(std::size(kWords));
    // A method added to refundForms without a row here fails at this line instead of going
    // unchecked.
    ASSERT_EQ(ReturnSettlement::refundForms().size(), n);
    ReturnsSalesInvoiceViewControllerImp controller{std::make_unique<LocalReturnsSideStore>(ReturnSide::Sales)};
    for (const bool arabic : {true, false}) {
        setLanguage(arabic ? QStringLiteral("ar") : QStringLiteral("en"));
        const QStringList local = ReturnChoices::refundMethods(arabic);
        const QStringList online = OnlineReturnChoices::refundMethods(arabic);
        // The dialog is given no language, so a new one is built after each setLanguage.
        ReturnsFilterDialog filter(&controller);
        const auto* methods = filter.findChild<QComboBox*>(QStringLiteral("returnsFilterMethod"));
        ASSERT_TRUE(methods);
        // The size checks are fatal because the loop below indexes the lists up to n - 1.
        ASSERT_EQ(local.size(), n);
        ASSERT_EQ(online.size(), n);
        ASSERT_EQ(methods->count(), n + 1);  // "All Methods" first
        for (qsizetype i = 0; i < n; ++i) {
            const Words& w = kWords[i];
            SCOPED_TRACE(testing::Message() << w.stored << (arabic ? ", Arabic" : ", English"));
            const QString stored = QString::fromUtf8(w.stored);
            EXPECT_EQ(local.at(i), arabic ? stored : QString::fromUtf8(w.localEnglish)) << "the local entry's list";
            EXPECT_EQ(online.at(i), arabic ? stored : QString::fromUtf8(w.onlineEnglish)) << "the online entry's list";
            // The shown text must lead back to the stored word in either language: "Bank transfer"
            // gives "تحويل بنكي".
            EXPECT_EQ(ReturnChoices::refundMethodValue(local.at(i)), stored) << "the local entry stores";
            for (const ReturnSide side : {ReturnSide::Sales, ReturnSide::Purchases})
                EXPECT_EQ(RefundMethodLook::of(side, stored, arabic).text, arabic ? stored : QString::fromUtf8(w.pillEnglish))
                    << "the register's pill";
            // The item's data is what the filter passes on, not its text: the Arabic item reads
            // "كاش" but carries "نقدي".
            EXPECT_EQ(methods->itemData(int(i) + 1).toString(), stored) << "the register's filter chooses";
            EXPECT_EQ(methods->itemText(int(i) + 1), QString::fromUtf8(arabic ? w.filterArabic : w.filterEnglish))
                << "the register's filter shows";
        }
    }
}
