#pragma once

// The till against a company server on the loopback whose clocks may say
// anything (its stored times apart from its Date, set back, its numbering
// restarted): a retry after a lost reply posts again without a question only
// where the server's list proves the document is not there, takes a row
// without a question only where the list proves it is the document, and
// asks, with no default, wherever it cannot tell.
#include "core/functions/app_clock.h"
#include "core/functions/device_identity.h"
#include "online_pos/online_pos_fixture.h"
#include "support/client_replies.h"
#include "support/fake_document_book.h"
#include "support/test_clock.h"

class ProvesOrAsks : public OnlinePosTest {
protected:
    static inline const QString kDevice = QStringLiteral("desktop_proves_or_asks_till_one");

    void SetUp() override {
        OnlinePosTest::SetUp();
        if (HasFatalFailure()) return;
        prefs().setString(QString::fromLatin1(DeviceIdentity::kPreferenceKey), kDevice);
    }
    // Whether the look-up's question came since `from` (of the dialogs shown).
    bool askedSince(int from) const {
        for (int i = from; i < dialogs->count(); ++i)
            if (dialogs->shown().at(i).request.id.startsWith(QLatin1String("sale_retry"))) return true;
        return false;
    }
};
