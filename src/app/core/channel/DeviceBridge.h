#pragma once

#include "data/Json.h"

#include <string>

// The device module the screens call: platform name, device id and facts,
// and opening a web address, over the platform's desktop facts.
namespace device {

[[nodiscard]] std::string platform();
[[nodiscard]] std::string model();
[[nodiscard]] std::string language();
[[nodiscard]] int iss();
[[nodiscard]] std::string writablePath();

[[nodiscard]] std::string getOpenUDID();
// Characters first..last of the device id, counted from 1, both included.
[[nodiscard]] std::string getSubOpenUDID(int first, int last);
bool openURL(const std::string& address);   // http and https only
// The window in design units, "750x<height>"; "" while no window runs.
[[nodiscard]] std::string screenSize();
[[nodiscard]] std::string deviceName();
[[nodiscard]] std::string deviceVersion();
[[nodiscard]] Json getDeviceInfo();

}  // namespace device
