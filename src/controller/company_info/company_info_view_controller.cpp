/*
 * Loads the company records through the store into one list and one status for the page, and opens
 * the add and edit forms of the store's own system. Each load takes a number first, so when loads
 * overlap only the newest one's answer is written. The page is told to repaint when a load starts
 * and again when its answer is in.
 */
#include "controller/company_info/company_info_view_controller.h"

#include "controller/company_info/company_info_model_metatype.h"
#include "core/class/custom_default_dialogs.h"
#include "core/class/navigator.h"
#include "core/localization/my_translation.h"

CompanyInfoViewControllerImp::CompanyInfoViewControllerImp(std::unique_ptr<CompanyInfoStore> store, QObject* parent)
    : Controller(parent), m_store(std::move(store)) {}

CompanyInfoViewControllerImp::~CompanyInfoViewControllerImp() = default;

QString CompanyInfoViewControllerImp::route(const CompanyInfoStore& store, const char* page) {
    // With a local store, "CompanyInfoAdd" becomes "/localCompanyInfoAdd".
    return (store.online() ? QStringLiteral("/online") : QStringLiteral("/local")) + QString::fromLatin1(page);
}

void CompanyInfoViewControllerImp::getData() {
    m_data.clear();
    m_status = StatusRequest::loading;
    const quint64 generation = m_loads.start();
    Q_EMIT changed();
    m_store->records({this, [this, generation](StoreAnswer<QList<CompanyInfoModel>> a) {
                          // With loads 1 and 2 started, a late answer to 1 stops here, before it
                          // can touch the records or the status.
                          if (!m_loads.isNewest(generation)) return;
                          m_data = std::move(a.value);
                          m_status = a.status();
                          Q_EMIT changed();
                          if (a.outcome == StoreOutcome::refused && !a.message.isEmpty())
                              CustomDefaultDialogs::error(txt("8"), a.message);
                      }});
}

void CompanyInfoViewControllerImp::goToAddCompanyInfo() {
    if (Navigator* nav = Navigator::get()) nav->to(route(*m_store, "CompanyInfoAdd"));
}

void CompanyInfoViewControllerImp::goToEditCompanyInfo(const CompanyInfoModel& record) {
    if (Navigator* nav = Navigator::get())
        nav->to(route(*m_store, "CompanyInfoEdit"), CompanyInfoArgs::editArguments(record));
}
