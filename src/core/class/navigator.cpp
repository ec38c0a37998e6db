#include "core/class/navigator.h"

#include "core/services/service_registry.h"

Navigator* Navigator::get() { return Services::find<Navigator>(); }
