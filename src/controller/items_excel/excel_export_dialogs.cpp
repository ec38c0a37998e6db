/*
 * Looks up the registered dialogs; callers must handle a null result.
 */
#include "controller/items_excel/excel_export_dialogs.h"

#include "core/services/service_registry.h"

ExcelExportDialogs* ExcelExportDialogs::get() { return Services::find<ExcelExportDialogs>(); }
