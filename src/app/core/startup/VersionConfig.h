#pragma once

// Versions compiled into the client.
inline constexpr const char* KEY_RESVERSION = "Key_ResVersion";   // store key of the installed resource version
inline constexpr const char* ClientVersion = "1.0.6";             // sent as client_ver and ver
inline constexpr const char* ResVersion = "7";                    // packaged resources; sent as _verr
inline constexpr int ISDEV_VALUE = 0;
