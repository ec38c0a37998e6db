#pragma once

// A dialog that a scan may find open over a scanning page says what the next
// scan does to it before the new code is handled: finished (its entry taken,
// or closed), or left open because it cannot be finished as it stands (then
// the code waits until it closes). A dialog without it is closed.
class MetByNextScan {
public:
    enum class Outcome { Finished, Waits };
    virtual ~MetByNextScan() = default;
    virtual Outcome finishBeforeNextScan() = 0;
};

// The property (true) a text field, or a part or dialog holding it, sets to
// take a scanner's keys as typed: a field meant for a barcode.
inline constexpr const char* kTakesScans = "takesScans";
