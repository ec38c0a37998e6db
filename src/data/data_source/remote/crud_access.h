#pragma once

class Crud;
class QObject;

// The Crud the bindings registered, or, when none is (a controller built on
// its own), one owned by owner so that requests still go out.
Crud* sharedCrudOr(QObject* owner);
