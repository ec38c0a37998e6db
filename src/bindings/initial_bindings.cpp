#include "bindings/initial_bindings.h"

#include "core/services/service_registry.h"
#include "core/shared/zoom_controller.h"

void InitialBindings::dependencies() {
    Services::put<ZoomController>(new ZoomController, true);
}
