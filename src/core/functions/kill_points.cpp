/*
 * Keeps one hook per store in a shared table: set replaces a store's slot, and pass calls the hook
 * there or does nothing when it is empty.
 */
#include "core/functions/kill_points.h"

#include <array>

namespace KillPoints {

namespace {

// Migration must stay the last enumerator, or a later store would index past the table.
constexpr std::size_t kStores = std::size_t(Store::Migration) + 1;

// Built on first use, never during static initialisation.
std::array<Hook, kStores>& hooks() {
    static std::array<Hook, kStores> all;
    return all;
}

}  // namespace

void set(Store store, Hook hook) { hooks()[std::size_t(store)] = std::move(hook); }

void pass(Store store, const QString& point) {
    if (const Hook& hook = hooks()[std::size_t(store)]) hook(point);
}

void pass(Store store, const char* point) {
    if (const Hook& hook = hooks()[std::size_t(store)]) hook(QString::fromLatin1(point));
}

}  // namespace KillPoints
