#pragma once

#include "core/class/crud.h"

#include <QPointer>

// What every company-server data source holds: the client its requests go
// through and the type of the callback that gets their answers. The handle
// is weak, so a client deleted under a living source leaves it null (each
// source says what it then answers) rather than dangling.
class OnlineEndpoints {
public:
    using Done = Crud::Callback;
    // An AppLink getter, called at each request: the server's address may
    // change while a screen is open.
    using Address = QString (*)();

    explicit OnlineEndpoints(Crud* crud = nullptr) : m_crud(crud) {}

protected:
    // The client given, else the registered one, looked up at each request.
    Crud* client() const { return m_crud ? m_crud.data() : Crud::get(); }

    QPointer<Crud> m_crud;
};
