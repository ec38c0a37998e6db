/*
 * Plays one whole shop day through dayOne, from an empty Expected.
 */
#include "shop_days_fixture.h"

TEST_F(BooksAddUp, EveryDocumentOfTheDayKeepsEveryStatementInStepUpToTheClosing) {
    Expected want;
    dayOne(want);
}
