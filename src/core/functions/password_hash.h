#pragma once

#include <QString>
#include <QtGlobal>

// The one way local passwords are stored and checked: Argon2id in libsodium's
// self-describing text form ("$argon2id$v=19$m=...,t=...,p=...$salt$hash"),
// so that the cost can be raised later without breaking stored hashes.
// Sign-in, the first administrator, the lock dialog and the user screens all
// go through here; nothing else ever sees the password or the hash.
class PasswordHash {
public:
    // The longest password any screen accepts (user screens and the lock
    // field alike, so that every password a user can have can unlock).
    static constexpr int kMaxLength = 50;

    struct Cost {
        unsigned long long opsLimit;
        size_t memLimit;
    };

    // A new salted hash; empty only when libsodium cannot work (out of memory).
    static QString hash(const QString& password);
    // True when stored is an Argon2id hash of password. Anything else stored
    // (empty, clear text, another format) never matches, yet costs one
    // Argon2id check all the same.
    static bool verify(const QString& password, const QString& stored);
    // Spends one check without any stored hash, so that a user name that does
    // not exist takes as long to refuse as a wrong password.
    static void burnVerification(const QString& password);

    // Argon2id checks run so far in this process (verify and burnVerification
    // each add exactly one): lets tests prove that refusals of known and
    // unknown names cost the same number of checks.
    static quint64 checksMade();

    // libsodium's interactive cost unless changed. Only new hashes use it;
    // verification reads the cost from the stored text.
    static Cost cost();
    // Tests lower the cost so that many hashes stay fast.
    static void setCost(Cost c);
    static Cost interactiveCost();
    static Cost minimumCost();

private:
    static bool usable(const QString& stored);
    static const QString& equaliserHash();
    static bool check(const QString& password, const QString& stored);
};
