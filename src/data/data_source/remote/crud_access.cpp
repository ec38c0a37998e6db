#include "data/data_source/remote/crud_access.h"

#include "core/class/crud.h"

Crud* sharedCrudOr(QObject* owner) {
    if (Crud* c = Crud::get()) return c;
    return new Crud(owner);
}
