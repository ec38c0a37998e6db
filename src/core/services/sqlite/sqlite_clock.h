#pragma once

// Makes SQLite's own clock (the 'now' of DATE(), DATETIME() and every
// DEFAULT CURRENT_TIMESTAMP) the program's clock (AppClock): a row stamped by
// a column default agrees with the dates the program writes itself, on any
// day the clock is moved to. Installs, once, a file layer that is the
// platform's own in every other respect and makes it the default, so every
// connection opened after it (Qt's driver included) reads that clock. Call
// after the process-wide sqlite3_config() settings, before any connection
// opens; true when installed.
bool installSqliteClock();
