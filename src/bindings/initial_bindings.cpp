/*
 * Registers the shared services, with the file picker and the Excel export dialogs stored under
 * their base types, so that code looking them up need not name the widget classes.
 */
#include "bindings/initial_bindings.h"

#include "core/class/crud.h"
#include "core/class/file_picker.h"
#include "controller/items_excel/excel_export_dialogs.h"
#include "core/services/service_registry.h"
#include "core/shared/zoom_controller.h"
#include "widget/general/widget_file_picker.h"
#include "widget/items_excel/widget_excel_export_dialogs.h"

void InitialBindings::dependencies() {
    Services::put<Crud>(new Crud);
    Services::put<ZoomController>(new ZoomController, true);
    Services::put<FilePicker>(new WidgetFilePicker, true);
    Services::put<ExcelExportDialogs>(new WidgetExcelExportDialogs, true);
}
