#include "controller/local_controller/accounts/local_accounts_edit_controller.h"

#include "controller/local_controller/accounts/local_accounts_view_controller.h"
#include "core/class/custom_default_dialogs.h"
#include "core/class/navigator.h"
#include "core/localization/my_translation.h"
#include "core/services/service_registry.h"
#include "data/data_source/local/accounts/account_refusal.h"
#include "data/data_source/local/accounts/local_accounts_data.h"

#include <QDebug>
#include <QPointer>

#include <exception>

void LocalAccountsEditControllerImp::onInit() {
    readRecordArguments();
    loadParentAccounts();
}

void LocalAccountsEditControllerImp::loadParentAccounts() {
    try {
        const QVariantList rows = LocalAccountsData().getData();
        QList<AccountModel> chart;
        chart.reserve(rows.size());
        for (const QVariant& r : rows) chart.append(AccountModel::fromJson(r.toMap()));
        setChart(chart);
    } catch (const std::exception& e) {
        qWarning().noquote() << "account edit form: chart not loaded:" << QString::fromUtf8(e.what());
    }
    Q_EMIT changed();
}

void LocalAccountsEditControllerImp::editAccount() {
    if (statusRequest() == StatusRequest::loading) return;
    if (unchanged()) {
        if (Navigator* nav = Navigator::get()) nav->off(treeRoute());
        CustomDefaultDialogs::warning(warningTitle(), translateDatabase("لا توجد تغييرات", "No changes detected"));
        return;
    }
    if (!checkTypeAndNature()) return;
    setStatus(StatusRequest::loading);
    const auto errorTitle = [] { return translateDatabase("خطأ", "Error"); };
    try {
        const QVariantMap row{{QStringLiteral("id"), m_record.value(QStringLiteral("id"))},
                              {QStringLiteral("code"), code.text()},
                              {QStringLiteral("name_ar"), nameAr.text()},
                              {QStringLiteral("name_en"), nameEn.text()},
                              {QStringLiteral("parent_id"), parentId() ? QVariant(*parentId()) : QVariant()},
                              {QStringLiteral("level"), level()},
                              {QStringLiteral("account_type"), *accountType()},
                              {QStringLiteral("account_nature"), *accountNature()},
                              {QStringLiteral("is_parent"), isParent() ? 1 : 0},
                              {QStringLiteral("is_active"), isActive() ? 1 : 0},
                              {QStringLiteral("description"), description.text().isNull() ? QString(QLatin1String("")) : description.text()}};
        if (LocalAccountsData().editData(row) == -1) {
            setStatus(StatusRequest::none);
            CustomDefaultDialogs::warning(warningTitle(),
                                          translateDatabase("رمز الحساب موجود مسبقاً", "Account code already exists"));
            return;
        }
        QPointer<LocalAccountsEditControllerImp> self(this);
        if (Navigator* nav = Navigator::get()) nav->offAllNamed(treeRoute());
        if (auto* tree = Services::find<LocalAccountsViewControllerImp>()) tree->getData();
        CustomDefaultDialogs::success(translateDatabase("نجاح", "Success"),
                                      translateDatabase("تم تعديل الحساب بنجاح", "Account updated successfully"));
        if (self) setStatus(StatusRequest::success);
    } catch (const AccountRefusal& refusal) {
        setStatus(StatusRequest::failure);
        CustomDefaultDialogs::error(errorTitle(), refusal.displayText());
    } catch (const std::exception& e) {
        setStatus(StatusRequest::failure);
        CustomDefaultDialogs::error(errorTitle(), QString::fromUtf8(e.what()));
    }
}
