/*
 * Supplies the table definitions for the company's details and for e-invoicing: settings, one
 * record per invoice, a log and a work queue. The list is built on the first call and shared by
 * later ones. No foreign key joins these tables, to each other or to the sales tables, so removing
 * a row in one leaves the others as they are and the caller must match invoiceId itself.
 */
#include "core/services/sqlite/local_schema.h"

// The company's own data and the e-invoicing state. The four e-invoicing tables
// name their columns in lower camel case, unlike the rest of the database.

namespace LocalSchema {

const QList<TableDef>& companyAndEInvoicingTables() {
    // In zatca_invoices invoiceId is unique, so a second insert for the same invoice fails and a
    // further try has to update the row that is there. The queue sets no such limit: two rows may
    // name one invoice. Its maxRetries, 3 by default, is only a stored number; no constraint stops
    // retryCount from passing it. Settings and invoice rows get createdAt by default, but in the
    // log and the queue it stays NULL unless the insert gives it. Rows also start in different
    // states: 'pending' for an invoice, 'queued' in the queue, isActive 0 for settings. Queries
    // must write createdAt here, not created_at.
    static const QList<TableDef> tables = {
        {"company_info", R"(
            id INTEGER PRIMARY KEY AUTOINCREMENT,
            name_ar TEXT NOT NULL,
            name_en TEXT NOT NULL,
            address TEXT NOT NULL,
            phone TEXT NOT NULL,
            return_date TEXT NOT NULL,
            tax_number TEXT NOT NULL,
            email TEXT NOT NULL,
            gmail_email TEXT NOT NULL,
            email_password TEXT,
            email_smtp TEXT DEFAULT 'gmail',
            logo TEXT NOT NULL,
            date TIMESTAMP DEFAULT CURRENT_TIMESTAMP
        )"},
        {"zatca_settings", R"(
            id INTEGER PRIMARY KEY AUTOINCREMENT,
            companyNameAr TEXT,
            companyNameEn TEXT,
            vatNumber TEXT,
            crn TEXT,
            buildingNumber TEXT,
            streetName TEXT,
            district TEXT,
            city TEXT,
            country TEXT DEFAULT 'SA',
            postalCode TEXT,
            additionalNumber TEXT,
            productionCsid TEXT,
            productionSecret TEXT,
            certificatePath TEXT,
            privateKeyPath TEXT,
            privateKeyPem TEXT,
            certificatePem TEXT,
            environment TEXT DEFAULT 'production',
            lastPih TEXT,
            certificateExpiry TEXT,
            isActive INTEGER DEFAULT 0,
            icvCounter INTEGER DEFAULT 0,
            lastSync TEXT,
            createdAt TEXT DEFAULT CURRENT_TIMESTAMP,
            updatedAt TEXT DEFAULT CURRENT_TIMESTAMP
        )"},
        {"zatca_invoices", R"(
            id INTEGER PRIMARY KEY AUTOINCREMENT,
            invoiceId TEXT NOT NULL UNIQUE,
            invoiceType TEXT NOT NULL,
            uuid TEXT NOT NULL,
            icv INTEGER NOT NULL,
            netAmount REAL NOT NULL,
            vatAmount REAL NOT NULL,
            totalAmount REAL NOT NULL,
            invoiceHash TEXT,
            xmlBase64 TEXT,
            jsonRequest TEXT,
            clearedInvoice TEXT,
            zatcaResponse TEXT,
            validationStatus TEXT,
            clearanceStatus TEXT,
            status TEXT DEFAULT 'pending',
            errorMessage TEXT,
            retryCount INTEGER DEFAULT 0,
            createdAt TEXT DEFAULT CURRENT_TIMESTAMP,
            sentAt TEXT,
            clearedAt TEXT
        )"},
        {"zatca_logs", R"(
            id INTEGER PRIMARY KEY AUTOINCREMENT,
            invoiceId TEXT,
            action TEXT,
            status TEXT,
            request TEXT,
            response TEXT,
            errorMessage TEXT,
            createdAt TEXT
        )"},
        {"zatca_queue", R"(
            id INTEGER PRIMARY KEY AUTOINCREMENT,
            invoiceId TEXT,
            invoiceType TEXT,
            jsonFilePath TEXT,
            sellerName TEXT,
            totalAmount REAL,
            taxAmount REAL,
            items TEXT,
            customerName TEXT,
            customerVatNumber TEXT,
            customerAddress TEXT,
            status TEXT DEFAULT 'queued',
            priority INTEGER DEFAULT 0,
            retryCount INTEGER DEFAULT 0,
            maxRetries INTEGER DEFAULT 3,
            errorMessage TEXT,
            lastAttempt TEXT,
            createdAt TEXT,
            lastRetry TEXT
        )"},
    };
    return tables;
}

}  // namespace LocalSchema
