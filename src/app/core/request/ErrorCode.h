#pragma once

// Status codes: the reply envelope's `ok` first, then the transport's.
namespace errorCode {

inline constexpr int KSuccess = 1;
inline constexpr int KQuickGame = 10;      // the server asks the client to quit
inline constexpr int KForceUpdate = -1;
inline constexpr int KAbleUpdate = -2;
inline constexpr int KResUpdate = -5;
inline constexpr int KLoginOthers = -6;    // logged in elsewhere: dialog, then logout
inline constexpr int KLoginOthers1 = -7;   // logged in elsewhere: logout at once
inline constexpr int KOpenUrl = -8;
inline constexpr int KConnectAgain = 99;
inline constexpr int KNeedRecharge = 100;
inline constexpr int kNeedAp = 101;
inline constexpr int KNeedTT = 102;

inline constexpr int KNetError = -200;
inline constexpr int KJsonError = -201;
inline constexpr int KNetSuccess = 200;

}  // namespace errorCode
