#include "helper/print/print_output.h"

#include "core/services/service_registry.h"

PrintOutput* PrintOutput::get() { return Services::find<PrintOutput>(); }
