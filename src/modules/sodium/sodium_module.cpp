// The sodium module (navo_sodium): libsodium's calls for password hashes,
// sealed secrets and encrypted backups, loaded on their first use.

#include "core/functions/sodium_calls.h"

#include <QtGlobal>

#include <type_traits>

extern "C" Q_DECL_EXPORT const SodiumModuleApi* navo_sodium_api() {
    static const SodiumModuleApi table{
        &sodium_init,
        &randombytes_buf,
        &crypto_pwhash,
        &crypto_pwhash_str,
        &crypto_pwhash_str_alg,
        &crypto_pwhash_str_verify,
        &crypto_secretbox_easy,
        &crypto_secretbox_open_easy,
        &crypto_secretstream_xchacha20poly1305_init_push,
        &crypto_secretstream_xchacha20poly1305_push,
        &crypto_secretstream_xchacha20poly1305_init_pull,
        &crypto_secretstream_xchacha20poly1305_pull,
    };
    return &table;
}

static_assert(std::is_same_v<decltype(&navo_sodium_api), SodiumModuleGet>, "the entry Sodium::api looks up");
