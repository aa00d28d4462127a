#pragma once

#include <functional>
#include <string>

namespace vantor::ShareSheet {

struct Item {
    std::string file;
    std::string subject;
    std::string text;
};

/// Hands a file to the player to pass on. A desktop has no sheet: there the words are left beside the file, under
/// its name and ".txt", and `showPlace` is given the file's path to tell the player.
void Offer(const Item& item, const std::function<void(const std::string&)>& showPlace);

} // namespace vantor::ShareSheet
