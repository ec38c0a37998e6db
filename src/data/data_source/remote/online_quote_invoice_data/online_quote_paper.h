#pragma once

#include "data/store/quote_cart_store.h"

#include <optional>

// What both online quotation stores print a quotation with: the company's
// information from the server and its logo's bytes.
namespace OnlineQuotePaper {

// Reads the company; kept holds it (until the store goes) when it came.
void company(std::optional<CompanyInfoModel>* kept, StoreReply<CompanyInfoModel> reply);
// The paper with its company's logo loaded (none when there is no logo or
// it did not load).
void withLogo(const QuoteToPrint& paper, StoreReply<QuoteToPrint> reply);

}  // namespace OnlineQuotePaper
