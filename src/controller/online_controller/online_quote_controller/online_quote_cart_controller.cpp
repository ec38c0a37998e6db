#include "controller/online_controller/online_quote_controller/online_quote_cart_controller.h"

#include "core/class/branch_manager.h"
#include "core/constant/app_link.h"
#include "core/functions/console_print.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "data/data_source/remote/company_info/company_info_remote.h"
#include "helper/print/document_print_helper.h"
#include "helper/quote_print/quote_document.h"

#include <QPointer>

#include <exception>

OnlineQuoteCartController::OnlineQuoteCartController(QObject* parent) : QuoteCartController(parent) {}

void OnlineQuoteCartController::onInit() {
    loadCompanyInfo();
    _loadCartFromPrefs();
    _loadCustomers();
}

QString OnlineQuoteCartController::getCurrentBranchId() {
    return BranchManager::getSelectedBranchId().value_or(QStringLiteral("1"));
}

void OnlineQuoteCartController::loadCompanyInfo() {
    QPointer<OnlineQuoteCartController> self(this);
    CompanyInfoRemote::viewCompanyInfo(this, [self](const std::optional<CompanyInfoModel>& info, const QString& error) {
        if (!self) return;
        if (info) self->companyInfo = info;
        else Console::print(QStringLiteral("⚠️ company information not loaded: ") + error);
    });
}

void OnlineQuoteCartController::_loadCustomers() {
    QPointer<OnlineQuoteCartController> self(this);
    OnlineQuoteInvoiceData::post(
        AppLink::url(QStringLiteral("/customers/view_customers.php")),
        {{QStringLiteral("branch_id"), getCurrentBranchId()}}, this, [self](const QVariantMap& reply) {
            if (!self) return;
            if (reply.value(QStringLiteral("status")).toString() != QLatin1String("success")) {
                Console::print(QStringLiteral("⚠️ quotation customers not loaded: ") +
                               reply.value(QStringLiteral("message")).toString());
                return;
            }
            QList<CustomersModel> read;
            try {
                for (const QVariant& v : reply.value(QStringLiteral("data")).toList())
                    read.append(CustomersModel::fromJson(v.toMap()));
            } catch (const std::exception& e) {
                Console::print(QStringLiteral("⚠️ quotation customers not read: ") + QString::fromUtf8(e.what()));
                return;
            }
            self->customers = std::move(read);
            Q_EMIT self->changed();
        });
}

void OnlineQuoteCartController::_store(const QuoteToStore& quote, std::function<void(const QVariantMap&)> done) {
    OnlineQuoteInvoiceData::NewQuote q;
    q.branchId = getCurrentBranchId();
    q.customerId = quote.customerId;
    q.customerName = quote.customerName;
    q.deliveryNumber = quote.deliveryNumber;
    q.items = itemsOf(quote.lines);
    q.takeAmounts(quote);
    q.userId = prefs().getString(QStringLiteral("id"));
    m_data.createQuoteInvoice(q, this, std::move(done));
}

void OnlineQuoteCartController::_printStored(qint64 id, std::function<void(const PrintOutcome&)> done) {
    QPointer<OnlineQuoteCartController> self(this);
    m_data.getQuoteDetails(id, this, [self, done](const QVariantMap& reply) {
        if (!self) return;
        std::optional<QuoteInvoiceModel> quote;
        if (reply.value(QStringLiteral("status")).toString() == QLatin1String("success")) {
            try {
                quote = QuoteInvoiceModel::fromJson(reply.value(QStringLiteral("data")).toMap());
            } catch (const std::exception& e) {
                Console::print(QStringLiteral("⚠️ unreadable quotation: ") + QString::fromUtf8(e.what()));
            }
        }
        if (!quote) {
            const QString why = reply.value(QStringLiteral("message")).toString();
            done(PrintOutcome::failure(
                why.isEmpty() ? translateDatabase("لم يتم العثور على عرض السعر", "Quotation not found") : why));
            return;
        }
        const QVariantMap company = QuoteDocument::companyMap(self->companyInfo);
        const QString logo = self->companyInfo ? self->companyInfo->logo.value_or(QString()) : QString();
        const QuoteInvoiceModel printed = *quote;
        const auto print = [printed, company, done](const QByteArray& bytes) {
            DocumentPrintHelper::printDocument(
                QuoteDocument::data(printed, company, false, QuoteDocument::onlineDate(printed.createdAt),
                                    bytes.isEmpty() ? std::nullopt : std::optional<QByteArray>(bytes)),
                done);
        };
        if (logo.isEmpty()) {
            print({});
            return;
        }
        CompanyInfoRemote::loadLogo(logo, self, [print](const QByteArray& bytes, const QString&) { print(bytes); });
    });
}

QString OnlineQuoteCartController::_numberLine(const QString& id) const {
    return translateDatabase("عرض السعر رقم: #", "Quote Number: #") + id;
}
