#pragma once

#include <QString>

class Preferences;

// The installation's device id for the online system, kept in the preference
// "desktop_device_id". A new installation gets 128 random bits: an id made
// of the host and user names could be guessed, and whoever knows an
// approved device's id could present it as their own.
namespace DeviceIdentity {

inline constexpr const char* kPreferenceKey = "desktop_device_id";

// The stored id; made and stored once when there is none yet. An id stored
// by an earlier version is kept, so approved devices stay approved.
QString deviceId(Preferences& prefs);

// "desktop_" followed by 32 hexadecimal digits from the system's random source.
QString generate();

}  // namespace DeviceIdentity
