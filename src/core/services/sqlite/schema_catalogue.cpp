/*
 * Holds the column text of the catalogue, stock and store-room tables and hands it out as one
 * constant list of table definitions. Nothing here runs SQL: each entry pairs a table name with
 * the body that goes between the brackets of its CREATE TABLE. The bodies are fixed text except
 * that of the store-room categories, whose default colour is spliced in from the palette when the
 * list is first built. A table named in a foreign key stands earlier in the list than the table
 * that refers to it. SQLite acts on those keys, cascades included, only on a connection that has
 * foreign_keys switched on.
 */
#include "core/services/sqlite/local_schema.h"
#include "core/constant/kit_palette.h"

// The sellable catalogue, item stock with its movement log, and the store-room register.

namespace LocalSchema {

// A new category's colour is the palette's blue, kept as its upper-case text.
static const char* warehouseCategoryColumns() {
    // The palette's text lands between the two single quotes of DEFAULT '...', so it becomes an
    // SQL string literal, and an apostrophe in it would end the literal early. The outer brackets
    // matter: toUtf8 must convert the whole joined text, not just its last piece. A later change
    // of the palette colour reaches only tables created from the new text, since SQLite keeps the
    // default a table was created with.
    static const QByteArray columns = (QString(R"(
            id INTEGER PRIMARY KEY AUTOINCREMENT,
            name_ar TEXT NOT NULL,
            name_en TEXT NOT NULL,
            prefix TEXT NOT NULL UNIQUE,
            color TEXT DEFAULT ')") + KitPalette::hex(KitPalette::Material::blue500) + R"(',
            icon TEXT DEFAULT 'category',
            is_active INTEGER DEFAULT 1,
            sort_order INTEGER DEFAULT 0,
            created_at TIMESTAMP DEFAULT CURRENT_TIMESTAMP,
            updated_at TIMESTAMP DEFAULT CURRENT_TIMESTAMP
        )").toUtf8();
    // The pointer leads into the static array above and stays good until the program ends; an
    // ordinary local array would be gone as soon as this function returned.
    return columns.constData();
}

const QList<TableDef>& catalogueTables() {
    // Deleting a category takes its items with it, and they take their units and add-ons; stock
    // rows stay, having no foreign key. Adjustments likewise outlive their stock row, and
    // AUTOINCREMENT keeps a deleted id from being given to a newer one. Report lines carry their
    // own copy of the code and names, and no key on item_id, so a store-room item can go while its
    // old reports stay readable. The invoice_number of a store-room movement is unique across both
    // directions: an 'in' numbered 7 blocks an 'out' numbered 7.
    static const QList<TableDef> tables = {
        // The printer_type default is a bare word on purpose; SQLite stores it as the
        // text "network".
        {"categories", R"(
            id INTEGER PRIMARY KEY AUTOINCREMENT,
            name_ar TEXT NOT NULL,
            name_en TEXT NOT NULL,
            printer_ip TEXT,
            printer_name TEXT,
            enable_printing BOOLEAN NOT NULL DEFAULT 0,
            printer_mac_address TEXT,
            printer_type TEXT NOT NULL DEFAULT network
        )"},
        {"items", R"(
            id INTEGER PRIMARY KEY AUTOINCREMENT,
            name_ar TEXT NOT NULL,
            name_en TEXT NOT NULL,
            description_ar TEXT NOT NULL,
            description_en TEXT NOT NULL,
            image TEXT NOT NULL,
            categories_id INTEGER NOT NULL,
            barcode TEXT NOT NULL,
            FOREIGN KEY (categories_id) REFERENCES categories(id) ON DELETE CASCADE
        )"},
        {"items_units", R"(
            id INTEGER PRIMARY KEY AUTOINCREMENT,
            items_id INTEGER NOT NULL,
            unit_name_ar TEXT NOT NULL,
            unit_name_en TEXT NOT NULL,
            unit_price REAL NOT NULL,
            quantity INTEGER DEFAULT 0,
            FOREIGN KEY (items_id) REFERENCES items(id) ON DELETE CASCADE
        )"},
        {"items_addons", R"(
            id INTEGER PRIMARY KEY AUTOINCREMENT,
            items_id INTEGER NOT NULL,
            addons_name_ar TEXT NOT NULL,
            addons_name_en TEXT NOT NULL,
            addons_price REAL NOT NULL,
            quantity INTEGER DEFAULT 0,
            FOREIGN KEY (items_id) REFERENCES items(id) ON DELETE CASCADE
        )"},
        // No foreign key and no uniqueness on (items_id, unit_name): the stock routine
        // finds its row by both columns itself.
        {"stock", R"(
            id INTEGER PRIMARY KEY AUTOINCREMENT,
            items_id INTEGER NOT NULL,
            unit_name TEXT NOT NULL,
            quantity REAL NOT NULL DEFAULT 0,
            last_updated TIMESTAMP DEFAULT CURRENT_TIMESTAMP,
            last_purchase_price REAL DEFAULT 0
        )"},
        {"stock_adjustments", R"(
            id INTEGER PRIMARY KEY AUTOINCREMENT,
            stock_id INTEGER NOT NULL,
            old_quantity REAL NOT NULL,
            new_quantity REAL NOT NULL,
            difference REAL NOT NULL,
            reason TEXT NOT NULL,
            notes TEXT,
            user_id INTEGER,
            created_at TIMESTAMP DEFAULT CURRENT_TIMESTAMP
        )"},
        {"warehouse_categories", warehouseCategoryColumns()},
        {"warehouse_items", R"(
            id INTEGER PRIMARY KEY AUTOINCREMENT,
            code TEXT NOT NULL UNIQUE,
            name_ar TEXT NOT NULL,
            name_en TEXT NOT NULL,
            category_id INTEGER NOT NULL,
            current_stock REAL DEFAULT 0,
            created_at TIMESTAMP DEFAULT CURRENT_TIMESTAMP,
            updated_at TIMESTAMP DEFAULT CURRENT_TIMESTAMP,
            FOREIGN KEY (category_id) REFERENCES warehouse_categories(id) ON DELETE CASCADE
        )"},
        {"warehouse_transactions", R"(
            id INTEGER PRIMARY KEY AUTOINCREMENT,
            type TEXT NOT NULL CHECK(type IN ('in', 'out')),
            invoice_number TEXT NOT NULL UNIQUE,
            date TEXT NOT NULL,
            items TEXT NOT NULL,
            notes TEXT,
            created_at TIMESTAMP DEFAULT CURRENT_TIMESTAMP
        )"},
        {"warehouse_inventory_reports", R"(
            id INTEGER PRIMARY KEY AUTOINCREMENT,
            report_date TEXT NOT NULL,
            notes TEXT,
            total_items INTEGER DEFAULT 0,
            in_stock INTEGER DEFAULT 0,
            low_stock INTEGER DEFAULT 0,
            out_of_stock INTEGER DEFAULT 0,
            created_at TIMESTAMP DEFAULT CURRENT_TIMESTAMP
        )"},
        {"warehouse_inventory_report_items", R"(
            id INTEGER PRIMARY KEY AUTOINCREMENT,
            report_id INTEGER NOT NULL,
            item_id INTEGER NOT NULL,
            code TEXT NOT NULL,
            name_ar TEXT NOT NULL,
            name_en TEXT NOT NULL,
            category_name_ar TEXT,
            category_name_en TEXT,
            stock_at_report REAL DEFAULT 0,
            FOREIGN KEY (report_id) REFERENCES warehouse_inventory_reports(id) ON DELETE CASCADE
        )"},
    };
    return tables;
}

}  // namespace LocalSchema
