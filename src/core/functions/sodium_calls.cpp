#include "core/functions/sodium_calls.h"

#include "core/services/on_demand_module.h"

#include <QDebug>

#include <cstdlib>
#include <string.h>

namespace Sodium {

const SodiumModuleApi* api() {
    static const SodiumModuleApi* const table = [] {
        QString missing;
        const auto get = OnDemandModule::resolve<SodiumModuleGet>("sodium", kSodiumModuleGet, &missing);
        if (!get) {
            qWarning().noquote() << "libsodium:" << missing;
            return static_cast<const SodiumModuleApi*>(nullptr);
        }
        return get();
    }();
    return table;
}

int init() {
    const SodiumModuleApi* a = api();
    return a ? a->init() : -1;
}

void memzero(void* p, size_t size) { explicit_bzero(p, size); }

void randomBytes(void* buf, size_t size) {
    const SodiumModuleApi* a = api();
    if (!a) {
        // Never reached after a successful init(); unset bytes as a key or
        // a nonce would be worse than stopping.
        qFatal("libsodium is missing: no random bytes");
    }
    a->randombytesBuf(buf, size);
}

#define NAVO_SODIUM_CALL(member, ...)   \
    const SodiumModuleApi* a = api();   \
    return a ? a->member(__VA_ARGS__) : -1

int pwhash(unsigned char* out, unsigned long long outlen, const char* passwd, unsigned long long passwdlen,
           const unsigned char* salt, unsigned long long opslimit, size_t memlimit, int alg) {
    NAVO_SODIUM_CALL(pwhash, out, outlen, passwd, passwdlen, salt, opslimit, memlimit, alg);
}
int pwhashStr(char* out, const char* passwd, unsigned long long passwdlen, unsigned long long opslimit, size_t memlimit) {
    NAVO_SODIUM_CALL(pwhashStr, out, passwd, passwdlen, opslimit, memlimit);
}
int pwhashStrAlg(char* out, const char* passwd, unsigned long long passwdlen, unsigned long long opslimit,
                 size_t memlimit, int alg) {
    NAVO_SODIUM_CALL(pwhashStrAlg, out, passwd, passwdlen, opslimit, memlimit, alg);
}
int pwhashStrVerify(const char* str, const char* passwd, unsigned long long passwdlen) {
    NAVO_SODIUM_CALL(pwhashStrVerify, str, passwd, passwdlen);
}
int secretboxEasy(unsigned char* c, const unsigned char* m, unsigned long long mlen, const unsigned char* n,
                  const unsigned char* k) {
    NAVO_SODIUM_CALL(secretboxEasy, c, m, mlen, n, k);
}
int secretboxOpenEasy(unsigned char* m, const unsigned char* c, unsigned long long clen, const unsigned char* n,
                      const unsigned char* k) {
    NAVO_SODIUM_CALL(secretboxOpenEasy, m, c, clen, n, k);
}
int streamInitPush(crypto_secretstream_xchacha20poly1305_state* state, unsigned char* header, const unsigned char* k) {
    NAVO_SODIUM_CALL(streamInitPush, state, header, k);
}
int streamPush(crypto_secretstream_xchacha20poly1305_state* state, unsigned char* c, unsigned long long* clen,
               const unsigned char* m, unsigned long long mlen, const unsigned char* ad, unsigned long long adlen,
               unsigned char tag) {
    NAVO_SODIUM_CALL(streamPush, state, c, clen, m, mlen, ad, adlen, tag);
}
int streamInitPull(crypto_secretstream_xchacha20poly1305_state* state, const unsigned char* header,
                   const unsigned char* k) {
    NAVO_SODIUM_CALL(streamInitPull, state, header, k);
}
int streamPull(crypto_secretstream_xchacha20poly1305_state* state, unsigned char* m, unsigned long long* mlen,
               unsigned char* tag, const unsigned char* c, unsigned long long clen, const unsigned char* ad,
               unsigned long long adlen) {
    NAVO_SODIUM_CALL(streamPull, state, m, mlen, tag, c, clen, ad, adlen);
}

#undef NAVO_SODIUM_CALL

}  // namespace Sodium
