/*
 * Builds the table definitions for customers, suppliers and the money that moves between them, the
 * cash boxes and the banks. Two helpers fill a shared template for the pairs of tables that differ
 * only in their owner; the remaining tables are written out in full. The filled texts are static
 * and are made before the list that points into them. What happens when an owner is deleted varies
 * by table: payments go with their party, vouchers stay and lose the link, and movements hold the
 * owner back. Those rules work only on a connection with SQLite's foreign_keys switched on.
 */
#include "core/services/sqlite/local_schema.h"

// Customers and suppliers, their payments and write-offs, cash boxes and banks with
// their vouchers and movements, and expenses.

namespace LocalSchema {

namespace {

// A cash box's and a bank's movements are one shape of table: only the
// owner's column (owner_id) and the table it refers to differ.
QByteArray movementColumns(const char* owner, const char* ownerTable) {
    // For "treasury" and "treasuries" this yields the column treasury_id and the line FOREIGN KEY
    // (treasury_id) REFERENCES treasuries(id); arg replaces both places of %1. The key has no ON
    // DELETE clause, so a box or bank that still has movements cannot be deleted while keys are
    // enforced. A movement may leave reference_type out, because a CHECK passes on NULL, but any
    // text given must be one of the eight listed. A new kind of movement therefore needs its word
    // in this list, and a table that already exists keeps the old list.
    return QStringLiteral(R"(
            id INTEGER PRIMARY KEY AUTOINCREMENT,
            %1_id INTEGER NOT NULL,
            transaction_type TEXT NOT NULL CHECK(transaction_type IN ('in', 'out')),
            amount REAL NOT NULL,
            reference_type TEXT CHECK(reference_type IN ('receipt_voucher', 'payment_voucher', 'transfer', 'initial', 'adjustment', 'asset_purchase', 'asset_disposal', 'reversal')),
            reference_id INTEGER,
            balance_before REAL,
            balance_after REAL,
            description TEXT,
            created_at TIMESTAMP DEFAULT CURRENT_TIMESTAMP,
            FOREIGN KEY (%1_id) REFERENCES %2(id)
        )")
        .arg(QLatin1String(owner), QLatin1String(ownerTable))
        .toUtf8();
}

// A customer's and a supplier's payments are one shape of table too: the
// party's column (party_id) and its table differ.
QByteArray paymentColumns(const char* party, const char* partyTable) {
    // The table name is its own argument because it cannot be derived from the party: customer_id
    // refers to customers, but supplier_id refers to supplier. A payment need not name an invoice,
    // as invoice_id may be NULL, yet it must give a reference_id. Leaving payment_method out
    // stores 'cash'; any other text than 'cash' or 'bank' is refused. Deleting the party deletes
    // its payments, unlike the movements above, which block the delete.
    return QStringLiteral(R"(
            id INTEGER PRIMARY KEY AUTOINCREMENT,
            %1_id INTEGER NOT NULL,
            invoice_id INTEGER,
            reference_id INTEGER NOT NULL,
            paid_amount REAL NOT NULL,
            payment_date TEXT DEFAULT CURRENT_TIMESTAMP,
            payment_method TEXT DEFAULT 'cash' CHECK(payment_method IN ('cash', 'bank')),
            notes TEXT,
            payment_type TEXT,
            under_account INTEGER NOT NULL DEFAULT 0,
            created_at TIMESTAMP DEFAULT CURRENT_TIMESTAMP,
            FOREIGN KEY (%1_id) REFERENCES %2(id) ON DELETE CASCADE
        )")
        .arg(QLatin1String(party), QLatin1String(partyTable))
        .toUtf8();
}

}  // namespace

const QList<TableDef>& partiesAndMoneyTables() {
    // These four arrays must come before the list, whose entries take their constData() pointers.
    // They are static so that the text lives as long as the list does; as plain locals they would
    // be freed when the first call returned.
    static const QByteArray customerPayments = paymentColumns("customer", "customers");
    // The supplier table's name is singular, so both arguments are the same word here.
    static const QByteArray supplierPayments = paymentColumns("supplier", "supplier");
    // The first argument gives the column treasury_id, the second the plural table name it refers
    // to.
    static const QByteArray treasuryMoves = movementColumns("treasury", "treasuries");
    static const QByteArray bankMoves = movementColumns("bank", "banks");
    // Deleting a cash box or bank sets treasury_id or bank_id to NULL in its vouchers, so the
    // voucher remains, but the delete succeeds only when no movement refers to that owner. Voucher
    // numbers are unique within each table alone: a receipt and a payment may both be number 12.
    // payer_id and payee_id have no foreign key, since payment_from and payment_to allow several
    // kinds of party; the name is required, so a voucher for 'other' still says who it was. No
    // constraint limits is_default to one row, so a writer that moves the default must clear the
    // old one itself.
    static const QList<TableDef> tables = {
        // Unlike supplier, the national-address columns have no default: a customer row
        // must carry all of them.
        {"customers", R"(
            id INTEGER PRIMARY KEY AUTOINCREMENT,
            name TEXT NOT NULL,
            address TEXT NOT NULL,
            phone TEXT NOT NULL,
            tax_number TEXT NOT NULL,
            commercial_register TEXT NOT NULL DEFAULT '',
            building_number TEXT NOT NULL,
            street_name TEXT NOT NULL,
            district TEXT NOT NULL,
            city TEXT NOT NULL,
            postal_code TEXT NOT NULL,
            additional_number TEXT NOT NULL,
            email TEXT NOT NULL,
            balance REAL DEFAULT 0,
            credit_limit REAL DEFAULT 0,
            opening_balance REAL NOT NULL DEFAULT 0,
            date TIMESTAMP DEFAULT CURRENT_TIMESTAMP
        )"},
        {"supplier", R"(
            id INTEGER PRIMARY KEY AUTOINCREMENT,
            name TEXT NOT NULL,
            address TEXT NOT NULL,
            phone TEXT NOT NULL,
            tax_number TEXT NOT NULL,
            commercial_register TEXT NOT NULL DEFAULT '',
            building_number TEXT NOT NULL DEFAULT '',
            street_name TEXT NOT NULL DEFAULT '',
            district TEXT NOT NULL DEFAULT '',
            city TEXT NOT NULL DEFAULT '',
            postal_code TEXT NOT NULL DEFAULT '',
            additional_number TEXT NOT NULL DEFAULT '',
            email TEXT NOT NULL,
            balance REAL NOT NULL DEFAULT 0,
            opening_balance REAL NOT NULL DEFAULT 0,
            date TIMESTAMP DEFAULT CURRENT_TIMESTAMP
        )"},
        {"customers_payments", customerPayments.constData()},
        {"supplier_payments", supplierPayments.constData()},
        // No foreign keys on purpose: a write-off outlives the invoice it names.
        {"customer_write_offs", R"(
            id INTEGER PRIMARY KEY AUTOINCREMENT,
            customer_id INTEGER NOT NULL,
            invoice_id INTEGER,
            amount REAL NOT NULL,
            reason TEXT,
            write_off_date TEXT NOT NULL,
            journal_entry_id INTEGER,
            created_at TEXT DEFAULT CURRENT_TIMESTAMP
        )"},
        {"treasuries", R"(
            id INTEGER PRIMARY KEY AUTOINCREMENT,
            name_ar TEXT NOT NULL,
            name_en TEXT NOT NULL,
            initial_balance REAL DEFAULT 0,
            current_balance REAL DEFAULT 0,
            description TEXT,
            account_id INTEGER,
            is_active INTEGER DEFAULT 1,
            is_default INTEGER DEFAULT 0,
            created_at TEXT DEFAULT CURRENT_TIMESTAMP
        )"},
        {"banks", R"(
            id INTEGER PRIMARY KEY AUTOINCREMENT,
            bank_name_ar TEXT NOT NULL,
            bank_name_en TEXT NOT NULL,
            account_number TEXT NOT NULL UNIQUE,
            iban TEXT,
            swift_code TEXT,
            initial_balance REAL DEFAULT 0,
            current_balance REAL DEFAULT 0,
            branch_name TEXT,
            account_id INTEGER,
            account_type TEXT DEFAULT 'current',
            description TEXT,
            is_active INTEGER DEFAULT 1,
            is_default INTEGER DEFAULT 0,
            created_at TEXT DEFAULT CURRENT_TIMESTAMP
        )"},
        {"receipt_vouchers", R"(
            id INTEGER PRIMARY KEY AUTOINCREMENT,
            voucher_number TEXT NOT NULL UNIQUE,
            voucher_date TEXT NOT NULL,
            amount REAL NOT NULL,
            payment_method TEXT NOT NULL CHECK(payment_method IN ('cash', 'bank')),
            treasury_id INTEGER,
            bank_id INTEGER,
            payment_from TEXT NOT NULL CHECK(payment_from IN ('customer', 'employee', 'other')),
            payer_id INTEGER,
            payer_name TEXT NOT NULL,
            description TEXT,
            notes TEXT,
            invoice_id INTEGER,
            currency TEXT DEFAULT 'SAR',
            exchange_rate REAL DEFAULT 1.0,
            attachment TEXT,
            created_by INTEGER,
            created_at TEXT DEFAULT CURRENT_TIMESTAMP,
            FOREIGN KEY (treasury_id) REFERENCES treasuries(id) ON DELETE SET NULL,
            FOREIGN KEY (bank_id) REFERENCES banks(id) ON DELETE SET NULL
        )"},
        {"payment_vouchers", R"(
            id INTEGER PRIMARY KEY AUTOINCREMENT,
            voucher_number TEXT NOT NULL UNIQUE,
            voucher_date TEXT NOT NULL,
            amount REAL NOT NULL,
            payment_method TEXT NOT NULL CHECK(payment_method IN ('cash', 'bank')),
            treasury_id INTEGER,
            bank_id INTEGER,
            payment_to TEXT NOT NULL CHECK(payment_to IN ('supplier', 'employee', 'expense', 'other')),
            payee_id INTEGER,
            payee_name TEXT NOT NULL,
            expense_type TEXT,
            description TEXT,
            notes TEXT,
            invoice_id INTEGER,
            source TEXT,
            source_id TEXT,
            currency TEXT DEFAULT 'SAR',
            exchange_rate REAL DEFAULT 1.0,
            attachment TEXT,
            created_by INTEGER,
            created_at TEXT DEFAULT CURRENT_TIMESTAMP,
            FOREIGN KEY (treasury_id) REFERENCES treasuries(id) ON DELETE SET NULL,
            FOREIGN KEY (bank_id) REFERENCES banks(id) ON DELETE SET NULL
        )"},
        {"treasury_transactions", treasuryMoves.constData()},
        {"bank_transactions", bankMoves.constData()},
        {"expenses", R"(
            id INTEGER PRIMARY KEY AUTOINCREMENT,
            expense_title TEXT NOT NULL,
            expense_description TEXT NOT NULL,
            expense_amount TEXT NOT NULL,
            expense_category TEXT NOT NULL,
            expense_date TEXT NOT NULL,
            expense_invoice TEXT,
            account_id INTEGER,
            account_name TEXT,
            net_amount REAL NOT NULL DEFAULT 0,
            tax_amount REAL NOT NULL DEFAULT 0,
            tax_percent REAL NOT NULL DEFAULT 0,
            expense_created_at TEXT DEFAULT CURRENT_TIMESTAMP,
            expense_updated_at TEXT DEFAULT CURRENT_TIMESTAMP
        )"},
    };
    return tables;
}

}  // namespace LocalSchema
