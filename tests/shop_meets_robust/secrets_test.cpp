// A card-payment key typed into Settings leaves no clear copy in the
// process's memory once the field is gone.

#include "controller/settings/payment_settings.h"
#include "core/constant/settings_keys.h"
#include "core/services/secret_store.h"
#include "shop_meets_robust/shop_meets_fixture.h"
#include "support/process_memory.h"
#include "widget/settings/api_key_field.h"

#include <QLineEdit>
#include <QTest>

#include <memory>
#include <vector>

namespace {

// The key is kept only masked (each byte XOR kMask) and unmasked one byte
// at a time, so the test's own memory never holds it in clear.
constexpr unsigned char kMask = 0x5a;

std::vector<unsigned char> masked(const char* clear) {
    std::vector<unsigned char> out;
    for (const char* p = clear; *p; ++p) out.push_back(static_cast<unsigned char>(*p) ^ kMask);
    return out;
}

// The key as UTF-16 (how QString holds it) and as UTF-8, masked.
std::vector<unsigned char> wide(const std::vector<unsigned char>& narrow) {
    std::vector<unsigned char> out;
    for (unsigned char b : narrow) {
        out.push_back(b);
        out.push_back(kMask);  // the high byte 0, masked
    }
    return out;
}

bool foundIn(const unsigned char* block, std::size_t size, const std::vector<unsigned char>& needle) {
    if (size < needle.size()) return false;
    for (size_t i = 0; i + needle.size() <= size; ++i) {
        if ((block[i] ^ kMask) != needle[0]) continue;
        size_t j = 1;
        while (j < needle.size() && (block[i + j] ^ kMask) == needle[j]) ++j;
        if (j == needle.size()) return true;
    }
    return false;
}

// Every writable mapping of this process (heap, anonymous memory, stacks).
int placesHolding(const std::vector<unsigned char>& needle) {
    return ProcessMemory::mappingsHolding(ProcessMemory::Mappings::Writable, needle.size(),
                                          [&needle](const unsigned char* block, std::size_t size) {
                                              return foundIn(block, size, needle);
                                          });
}

}  // namespace

TEST_F(WhatTheShopMeets, ACardPaymentKeyIsWipedFromMemoryOnceTheSettingsFieldIsGone) {
    // "sk_live_" and a random-looking tail no other data of the test has.
    const std::vector<unsigned char> key = masked("sk_live_Q7vX2mZp9LwR4tYb8NcK3hJd6FgS1aUe");
    // Sought by its last 24 characters: the allocator writes its own links
    // over the first bytes of a freed block, and leaves the rest as it was.
    const std::vector<unsigned char> tail(key.end() - 24, key.end());
    const std::vector<unsigned char> asUtf16 = wide(tail);
    // What Qt hands out of the field (a signal's text, a copy kept by any
    // holder) shares the field's own characters.
    QString shared;
    {
        QWidget host;
        host.resize(600, 200);
        auto* field = new ApiKeyField("Secret key", "sk_...", SettingsKeys::moyasarSecretKey, &host);
        field->resize(600, 120);
        host.show();
        ASSERT_TRUE(WindowInput::ready(&host));
        WindowInput::click(field->edit());
        for (unsigned char b : key) {
            const QString ch(QChar(char16_t(b ^ kMask)));
            QTest::sendKeyEvent(QTest::Press, host.windowHandle(), Qt::Key_unknown, ch, Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, host.windowHandle(), Qt::Key_unknown, ch, Qt::NoModifier);
        }
        QCoreApplication::processEvents();
        ASSERT_EQ(field->edit()->text().size(), qsizetype(key.size()));
        ASSERT_TRUE(PaymentSettings::hasStoredKey(SettingsKeys::moyasarSecretKey));
        // The search finds the key where it is: in the field, while it is shown.
        ASSERT_GE(placesHolding(asUtf16), 1);
        shared = field->edit()->text();
    }
    // The field is gone: those characters are wiped where they lie.
    ASSERT_EQ(shared.size(), qsizetype(key.size()));
    EXPECT_EQ(shared.count(QChar(0)), shared.size()) << "a copy of the field's text still reads as the key";
    shared = QString();
    // Leaving Settings: the field is gone, and so is every clear copy.
    QCoreApplication::processEvents();
    EXPECT_EQ(placesHolding(asUtf16), 0) << "the key as text";
    EXPECT_EQ(placesHolding(tail), 0) << "the key as UTF-8";

    // Settings opened again shows the stored key masked; reading it for the
    // mask leaves no copy either.
    {
        ApiKeyField again("Secret key", "sk_...", SettingsKeys::moyasarSecretKey);
        EXPECT_TRUE(again.edit()->placeholderText().endsWith(QString(QChar(char16_t(key.back() ^ kMask)))));
    }
    EXPECT_EQ(placesHolding(asUtf16), 0) << "after the mask";
    EXPECT_EQ(placesHolding(tail), 0) << "after the mask, as UTF-8";
}
