#pragma once

#include <string>

/// Both block for up to three seconds, so neither belongs in a frame; `Device::IsNetworkReachable` does not.
namespace vantor::NetworkConnection {

/// The page's first 80 characters, filled up with NULs; empty when it cannot be read.
std::string GetHtmlFromUri(const std::string& uri);
/// Whether the page of the setting "connectionTest" begins with its marker, as a captive portal's would not.
bool CheckConnection();

} // namespace vantor::NetworkConnection
