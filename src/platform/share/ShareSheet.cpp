/*
 * Writes the words before showing the place: for "a.png", subject, blank line and text go to
 * "a.png.txt".
 */
#include "platform/share/ShareSheet.h"

#include "engine/base/Log.h"
#include "engine/serial/Files.h"

namespace vantor::ShareSheet {

void Offer(const Item& item, const std::function<void(const std::string&)>& showPlace)
{
    ReplaceFile(item.file + ".txt", item.subject + "\n\n" + item.text + "\n");
    Log::Info("Ready to share: {}", item.file);
    showPlace(item.file);
}

} // namespace vantor::ShareSheet
