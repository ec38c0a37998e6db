/*
 * Defines the tables for local users, permissions and role grants, and the logs of sign-ins,
 * changes, approvals and e-mail. All the text is fixed, and the list is built on the first call
 * and shared afterwards. The only foreign key runs from a role's grant to its permission. The logs
 * keep plain ids instead, so their rows outlast the users and records they name, and a reader must
 * cope with an id that no longer leads anywhere.
 */
#include "core/services/sqlite/local_schema.h"

// Users of the local system, the permission catalogue with its role grants, and the four logs (sign-ins, changes, approvals, sent e-mail).

namespace LocalSchema {

const QList<TableDef>& usersAndLogsTables() {
    // A user inserted with only the required fields is an active 'cashier' with each can_ flag at
    // 0, so rights have to be given explicitly. A new user_type must be added to its CHECK, but an
    // existing table keeps the list it was created with. A role has one row per permission,
    // holding all six flags: a second insert for role 2 and permission 5 fails, so a changed grant
    // is an update. login_log requires the typed username but not user_id, which lets a failed
    // sign-in with an unknown name be recorded. email_log defaults to 'sent', so any other outcome
    // must be written out.
    static const QList<TableDef> tables = {
        {"myadmin", R"(
            id INTEGER PRIMARY KEY AUTOINCREMENT,
            user_name TEXT NOT NULL UNIQUE,
            name TEXT NOT NULL,
            password TEXT NOT NULL,
            user_type TEXT NOT NULL DEFAULT 'cashier' CHECK(user_type IN ('admin', 'cashier', 'accountant', 'warehouse', 'stock')),
            can_update_stock BOOLEAN NOT NULL DEFAULT 0,
            can_add_items BOOLEAN NOT NULL DEFAULT 0,
            can_delete_items BOOLEAN NOT NULL DEFAULT 0,
            is_active BOOLEAN NOT NULL DEFAULT 1,
            can_view_reports BOOLEAN NOT NULL DEFAULT 0,
            can_edit_invoice BOOLEAN NOT NULL DEFAULT 0,
            can_delete_invoice BOOLEAN NOT NULL DEFAULT 0,
            can_approve_invoice BOOLEAN NOT NULL DEFAULT 0,
            can_manage_customers BOOLEAN NOT NULL DEFAULT 0,
            can_manage_suppliers BOOLEAN NOT NULL DEFAULT 0,
            can_view_prices BOOLEAN NOT NULL DEFAULT 0,
            can_apply_discount BOOLEAN NOT NULL DEFAULT 0,
            can_export_data BOOLEAN NOT NULL DEFAULT 0,
            can_override_credit_limit BOOLEAN NOT NULL DEFAULT 0,
            created_at TIMESTAMP DEFAULT CURRENT_TIMESTAMP,
            updated_at TIMESTAMP DEFAULT CURRENT_TIMESTAMP
        )"},
        {"login_log", R"(
            id INTEGER PRIMARY KEY AUTOINCREMENT,
            user_id INTEGER,
            username TEXT NOT NULL,
            login_status TEXT NOT NULL CHECK(login_status IN ('success', 'failed', 'locked', 'logout')),
            ip_address TEXT,
            user_agent TEXT,
            session_id TEXT,
            login_date TIMESTAMP DEFAULT CURRENT_TIMESTAMP,
            logout_date TIMESTAMP,
            failure_reason TEXT
        )"},
        {"permissions", R"(
            id INTEGER PRIMARY KEY AUTOINCREMENT,
            permission_code TEXT NOT NULL UNIQUE,
            permission_name_ar TEXT NOT NULL,
            permission_name_en TEXT NOT NULL,
            module TEXT NOT NULL,
            description TEXT,
            created_at TIMESTAMP DEFAULT CURRENT_TIMESTAMP
        )"},
        {"role_permissions", R"(
            id INTEGER PRIMARY KEY AUTOINCREMENT,
            role_id INTEGER NOT NULL,
            permission_id INTEGER NOT NULL,
            can_create INTEGER DEFAULT 0,
            can_read INTEGER DEFAULT 0,
            can_update INTEGER DEFAULT 0,
            can_delete INTEGER DEFAULT 0,
            can_approve INTEGER DEFAULT 0,
            can_post INTEGER DEFAULT 0,
            created_at TIMESTAMP DEFAULT CURRENT_TIMESTAMP,
            FOREIGN KEY (permission_id) REFERENCES permissions(id) ON DELETE CASCADE,
            UNIQUE(role_id, permission_id)
        )"},
        {"audit_log", R"(
            id INTEGER PRIMARY KEY AUTOINCREMENT,
            table_name TEXT NOT NULL,
            record_id INTEGER NOT NULL,
            action TEXT NOT NULL CHECK(action IN ('insert', 'update', 'delete', 'approve', 'reject', 'post', 'reverse', 'close', 'reopen')),
            old_values TEXT,
            new_values TEXT,
            changed_fields TEXT,
            user_id INTEGER NOT NULL,
            user_name TEXT,
            ip_address TEXT,
            user_agent TEXT,
            session_id TEXT,
            action_date TIMESTAMP DEFAULT CURRENT_TIMESTAMP,
            notes TEXT
        )"},
        {"approval_log", R"(
            id INTEGER PRIMARY KEY AUTOINCREMENT,
            table_name TEXT NOT NULL,
            record_id INTEGER NOT NULL,
            approval_type TEXT NOT NULL CHECK(approval_type IN ('pending', 'approved', 'rejected')),
            requested_by INTEGER NOT NULL,
            requested_date TIMESTAMP DEFAULT CURRENT_TIMESTAMP,
            approved_by INTEGER,
            approved_date TIMESTAMP,
            rejection_reason TEXT,
            notes TEXT
        )"},
        {"email_log", R"(
            id INTEGER PRIMARY KEY AUTOINCREMENT,
            to_email TEXT NOT NULL,
            subject TEXT NOT NULL,
            status TEXT DEFAULT 'sent',
            attachments_count INTEGER DEFAULT 0,
            user_id INTEGER,
            sent_at TEXT DEFAULT CURRENT_TIMESTAMP
        )"},
    };
    return tables;
}

}  // namespace LocalSchema
