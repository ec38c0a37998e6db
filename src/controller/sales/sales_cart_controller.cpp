#include "controller/sales/sales_cart_controller.h"

#include "controller/branches/no_branch_warning.h"
#include "controller/sales/sale_stock.h"
#include "controller/sales/sales_cart_json.h"
#include "data/data_source/local/cart_marks/stored_cart_mark.h"
#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"

#include <QPointer>
#include <QTimer>

SalesCartController::SalesCartController(std::unique_ptr<SalesCartStore> store, QObject* parent)
    : SalesCartBase(parent), m_store(std::move(store)) {
    if (m_store->keepsCartMark())
        m_cartMark = std::make_unique<StoredCartMark>(kCartKey, kCartMarkKey, CartMarks::Document::Sale);
}

SalesCartController::~SalesCartController() = default;

void SalesCartController::onInit() {
    loadCompanyInfo();
    if (m_store->branches()) checkBranchAvailability();
    const std::optional<QString> sold = m_cartMark ? m_cartMark->takeStored() : std::nullopt;
    // A cart that became an invoice already takes its customer with it.
    if (sold) SalesCartJson::dropKeys({kCustomerKey, kTermsKey}, QStringLiteral("السلة"));
    SalesCartBase::onInit();
    if (sold) StoredCartMark::tellSavedAlready(CartMarks::Document::Sale, *sold);
}

void SalesCartController::checkBranchAvailability() {
    QTimer::singleShot(0, this, [] { NoBranchWarning::showIfMissing(QStringLiteral("salesCartNoBranch")); });
}

void SalesCartController::loadCompanyInfo() {
    QPointer<SalesCartController> self(this);
    m_store->companyInfo({this, [self](const StoreAnswer<CompanyInfoModel>& a) {
                              if (!self || !a.ok()) return;
                              self->companyInfo = a.value;
                              // The display may be showing the idle screen without a name.
                              self->_notifyDisplay();
                              Q_EMIT self->changed();
                          }});
}

void SalesCartController::_storeCart() const {
    if (!m_cartMark) {
        SalesCartBase::_storeCart();
        return;
    }
    SalesCartJson::store(kCartKey, cartItems, QStringLiteral("السلة"), m_cartMark->alongside() + _storedFields());
}

void SalesCartController::_dropStoredCart() const {
    if (m_cartMark) {
        // The next cart is another document: it gets a mark of its own.
        m_cartMark->dropStored(QStringLiteral("خطأ في مسح السلة"));
        SalesCartJson::dropKeys({kCustomerKey, kTermsKey}, QStringLiteral("السلة"));
    } else {
        SalesCartBase::_dropStoredCart();
    }
    // After an accepted sale what the store kept to send it once goes with
    // the stored lines: the cart first, so a stop in between leaves a mark
    // without its cart (the next sale then only asks the server first),
    // never a cart without its mark, which a retry could sell twice.
    if (m_dropMarkWithCart) m_store->forgetSent();
}

std::optional<double> SalesCartController::stockToSell(const ItemsModel& item, const std::optional<QString>& unit,
                                                       const QList<ItemUnit>& units) const {
    if (m_store->stockOnItemRows())
        return SaleStock::online(units.isEmpty() ? item.units.value_or(QList<ItemUnit>()) : units, unit);
    return SaleStock::local(item.itemsId.value_or(QString()), unit);
}

void SalesCartController::fetchExchangeInvoiceAmount(const QString& returnNumber) {
    QPointer<SalesCartController> self(this);
    m_store->returnCredit(returnNumber, {this, [self](const StoreAnswer<ReturnCredit>& a) {
                                             if (!self) return;
                                             if (!a.ok()) {
                                                 CustomDefaultDialogs::error(txt("105"), a.message, a.value.key);
                                                 return;
                                             }
                                             self->exchangeAmountController.setText(a.value.amountText);
                                             Q_EMIT self->changed();
                                         }});
}
