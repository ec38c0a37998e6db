/*
 * Fetches what a printed quotation needs beyond its own lines: the company's information, which
 * can fail, and the logo, whose absence still lets the paper through.
 */
#include "data/data_source/remote/online_quote_invoice_data/online_quote_paper.h"

#include "core/functions/console_print.h"
#include "data/data_source/remote/company_info/company_info_remote.h"

namespace OnlineQuotePaper {

// kept is written when the answer arrives, which can be after this call has returned, so it has to
// outlive the request. A failed read leaves its earlier value in place.
void company(std::optional<CompanyInfoModel>* kept, StoreReply<CompanyInfoModel> reply) {
    CompanyInfoRemote::viewCompanyInfo(reply.receiver(), [kept, reply](const std::optional<CompanyInfoModel>& info,
                                                                       const QString& error) {
        if (!reply.receiver()) return;
        if (!info) {
            Console::print(QStringLiteral("⚠️ company information not loaded: ") + error);
            reply(StoreAnswer<CompanyInfoModel>::unreachable(StatusRequest::serverFailure, error));
            return;
        }
        *kept = info;
        reply(StoreAnswer<CompanyInfoModel>::done(*info));
    });
}

void withLogo(const QuoteToPrint& paper, StoreReply<QuoteToPrint> reply) {
    const QString logo = paper.company ? paper.company->logo.value_or(QString()) : QString();
    if (logo.isEmpty()) {
        reply(StoreAnswer<QuoteToPrint>::done(paper));
        return;
    }
    // The loader's error text is ignored on purpose of the result: empty bytes leave the logo
    // unset and the paper is still answered as done.
    CompanyInfoRemote::loadLogo(logo, reply.receiver(), [paper, reply](const QByteArray& bytes, const QString&) {
        QuoteToPrint withBytes = paper;
        if (!bytes.isEmpty()) withBytes.logo = bytes;
        reply(StoreAnswer<QuoteToPrint>::done(withBytes));
    });
}

}  // namespace OnlineQuotePaper
