#include "core/class/file_picker.h"

#include "core/services/service_registry.h"

FilePicker* FilePicker::get() { return Services::find<FilePicker>(); }
