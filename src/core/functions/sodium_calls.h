#pragma once

// libsodium's calls through the sodium module (modules/sodium, navo_sodium),
// loaded the first time a password is hashed or a secret sealed, so that the
// library is not loaded at every start. The header's sizes and constants are
// used as they are; every function goes through Sodium:: instead.
#include <sodium.h>

#include <cstddef>

struct SodiumModuleApi {
    int (*init)();
    void (*randombytesBuf)(void* buf, size_t size);
    int (*pwhash)(unsigned char* out, unsigned long long outlen, const char* passwd, unsigned long long passwdlen,
                  const unsigned char* salt, unsigned long long opslimit, size_t memlimit, int alg);
    int (*pwhashStr)(char* out, const char* passwd, unsigned long long passwdlen, unsigned long long opslimit,
                     size_t memlimit);
    int (*pwhashStrAlg)(char* out, const char* passwd, unsigned long long passwdlen, unsigned long long opslimit,
                        size_t memlimit, int alg);
    int (*pwhashStrVerify)(const char* str, const char* passwd, unsigned long long passwdlen);
    int (*secretboxEasy)(unsigned char* c, const unsigned char* m, unsigned long long mlen, const unsigned char* n,
                         const unsigned char* k);
    int (*secretboxOpenEasy)(unsigned char* m, const unsigned char* c, unsigned long long clen, const unsigned char* n,
                             const unsigned char* k);
    int (*streamInitPush)(crypto_secretstream_xchacha20poly1305_state* state, unsigned char* header,
                          const unsigned char* k);
    int (*streamPush)(crypto_secretstream_xchacha20poly1305_state* state, unsigned char* c, unsigned long long* clen,
                      const unsigned char* m, unsigned long long mlen, const unsigned char* ad,
                      unsigned long long adlen, unsigned char tag);
    int (*streamInitPull)(crypto_secretstream_xchacha20poly1305_state* state, const unsigned char* header,
                          const unsigned char* k);
    int (*streamPull)(crypto_secretstream_xchacha20poly1305_state* state, unsigned char* m, unsigned long long* mlen,
                      unsigned char* tag, const unsigned char* c, unsigned long long clen, const unsigned char* ad,
                      unsigned long long adlen);
};

// navo_sodium_api(): the table of the module's libsodium.
using SodiumModuleGet = const SodiumModuleApi* (*)();
inline constexpr char kSodiumModuleGet[] = "navo_sodium_api";

namespace Sodium {

// The module's table, loaded on the first call; null when the module is
// missing (the reason goes to the log once).
const SodiumModuleApi* api();

// Like sodium_init(): negative when libsodium cannot be used (also when its
// module is missing). Callers check it before any other call here.
int init();
// Wipes memory the way sodium_memzero does, without the module.
void memzero(void* p, size_t size);

// The other calls need a successful init() first (else they fail: -1, and
// randomBytes stops the program rather than hand out unset bytes).
void randomBytes(void* buf, size_t size);
int pwhash(unsigned char* out, unsigned long long outlen, const char* passwd, unsigned long long passwdlen,
           const unsigned char* salt, unsigned long long opslimit, size_t memlimit, int alg);
int pwhashStr(char* out, const char* passwd, unsigned long long passwdlen, unsigned long long opslimit, size_t memlimit);
int pwhashStrAlg(char* out, const char* passwd, unsigned long long passwdlen, unsigned long long opslimit,
                 size_t memlimit, int alg);
int pwhashStrVerify(const char* str, const char* passwd, unsigned long long passwdlen);
int secretboxEasy(unsigned char* c, const unsigned char* m, unsigned long long mlen, const unsigned char* n,
                  const unsigned char* k);
int secretboxOpenEasy(unsigned char* m, const unsigned char* c, unsigned long long clen, const unsigned char* n,
                      const unsigned char* k);
int streamInitPush(crypto_secretstream_xchacha20poly1305_state* state, unsigned char* header, const unsigned char* k);
int streamPush(crypto_secretstream_xchacha20poly1305_state* state, unsigned char* c, unsigned long long* clen,
               const unsigned char* m, unsigned long long mlen, const unsigned char* ad, unsigned long long adlen,
               unsigned char tag);
int streamInitPull(crypto_secretstream_xchacha20poly1305_state* state, const unsigned char* header,
                   const unsigned char* k);
int streamPull(crypto_secretstream_xchacha20poly1305_state* state, unsigned char* m, unsigned long long* mlen,
               unsigned char* tag, const unsigned char* c, unsigned long long clen, const unsigned char* ad,
               unsigned long long adlen);

}  // namespace Sodium
