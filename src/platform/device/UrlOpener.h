#pragma once

#include <functional>
#include <string>

namespace vantor::UrlOpener {

/// Hands an http, https, mailto or market link to the desktop. Other links are refused; an empty one does nothing.
void Open(const std::string& url);

/// Puts another receiver of accepted links in the desktop's place; an empty one restores it.
void Replace(std::function<void(const std::string&)> receiver);

} // namespace vantor::UrlOpener
