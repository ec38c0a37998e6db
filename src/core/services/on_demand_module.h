#pragma once

#include <QString>
#include <QtGlobal>

// Libraries that one rarely used feature needs, and that would otherwise be
// loaded at every start before the first paint, live in modules of their own
// (src/modules/<name>, built as navo_<name>) that the program loads the first
// time the feature runs: libcurl and its dozen dependencies for sending mail
// (modules/smtp), QtPdf for the invoice template's preview (modules/pdf_view).
// Each shared library costs the dynamic loader about a millisecond at start
// (mapping, relocation, page faults), before the splash can paint.
// A module is looked for beside the program, then in ../bin (so the programs
// in build/tests and build/bench find those of build/bin).
//
// A module is never linked into navo_core or navo_ui (CMake refuses libcurl
// and QtPdf there), and its interface is a header of the libraries (plain
// structs, an abstract class with inline members, the entry's type and
// name), so the module needs nothing from the program. Without the module
// the feature reports the error as its own failure (a failed send, a note in
// the preview, "module navo_zip not found" for a workbook, ...).
namespace OnDemandModule {

// The entry `symbol` of module `name` ("smtp" for navo_smtp), the module
// loaded on the first call and kept. Null when the module or the entry is
// missing, with the reason in *error. Any thread may call it.
QFunctionPointer resolve(const char* name, const char* symbol, QString* error = nullptr);

// Typed form: resolve<void (*)(int)>("smtp", "navo_smtp_send").
template <typename F>
F resolve(const char* name, const char* symbol, QString* error = nullptr) {
    return reinterpret_cast<F>(resolve(name, symbol, error));
}

}  // namespace OnDemandModule
