/*
 * Passes a document to PrintHelper and reports its outcome back, showing the error before the
 * caller's callback runs.
 */
#include "documents/inventory_counts/inventory_count_output.h"

#include "core/class/custom_default_dialogs.h"
#include "documents/print/print_helper.h"

#include <memory>

void InventoryCountOutput::send(const Print::PrintDocument& document, const QString& fileName,
                                std::function<void()> finished) {
    // Shared ownership lets every copy of done see the same callback, so clearing it once clears
    // it for all.
    auto finishOnce = std::make_shared<std::function<void()>>(std::move(finished));
    const auto done = [finishOnce](const PrintOutcome& outcome) {
        if (!outcome.ok) CustomDefaultDialogs::error(QStringLiteral("Error"), outcome.error);
        if (*finishOnce) {
            // Emptied before the call, so an outcome arriving during f() finds nothing to run.
            auto f = std::move(*finishOnce);
            *finishOnce = nullptr;
            f();
        }
    };
    PrintHelper::dialogOrShare(document, fileName, done);
}
