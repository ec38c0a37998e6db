/*
 * Holds the permission checks and the messages shared by invoice register screens. The two checks
 * run before an action, and the message functions report how it ended; they keep no state.
 */
#include "controller/invoice_register/invoice_register_actions.h"

#include "core/class/custom_default_dialogs.h"
#include "core/class/navigator.h"
#include "core/localization/my_translation.h"
#include "core/services/permission_service.h"
#include "documents/print/print_format.h"

namespace InvoiceRegisterActions {

void goToAdd(const QString& route) {
    // Asked first, so a refused user never reaches the navigator.
    if (!PermissionService::guard(PermissionService::canEditInvoice())) return;
    if (Navigator* nav = Navigator::get()) nav->to(route);
}

bool lineEditAllowed(bool locked, const QString& permission) {
    // Ends before guard() is called, so a lock outweighs any permission.
    if (locked) return false;
    return PermissionService::guard(PermissionService::can(permission));
}

void reportPrintFailure(const QString& message) { CustomDefaultDialogs::error(txt("105"), message); }

QString invoicePrintFailed() {
    return Print::arEn(QStringLiteral("خطأ في طباعة الفاتورة"), QStringLiteral("Invoice print error"));
}

QString listPrintFailed() { return txt("1012"); }

void lineAdded() { CustomDefaultDialogs::success(txt("24"), txt("237")); }

// Kept apart from lineNotAdded(): without an answer the line may already be stored, and adding it
// again could double it.
void noAnswerToAdd() {
    CustomDefaultDialogs::error(txt("105"), Print::arEn(QStringLiteral("لم يصل رد الخادم؛ راجع الأصناف قبل الإضافة مجدداً"),
                                                        QStringLiteral("The server did not answer; check the lines before adding again")));
}

void lineNotAdded() { CustomDefaultDialogs::error(txt("105"), txt("238")); }

// An empty message falls back to a general text, so the dialog is never blank.
void lineNotChanged(const QString& message) {
    CustomDefaultDialogs::error(txt("105"), message.isEmpty() ? Print::arEn(QStringLiteral("تعذّر تعديل الصنف"),
                                                                             QStringLiteral("The line could not be changed"))
                                                              : message);
}

}  // namespace InvoiceRegisterActions
