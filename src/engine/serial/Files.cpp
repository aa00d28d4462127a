/*
 * Reads whole files and replaces them through a temporary file beside the target. `ReplaceFile`
 * writes and flushes the temporary file before the rename gives it the real name, then flushes the
 * folder.
 */
#include "engine/serial/Files.h"

#include "engine/base/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

namespace vantor {
namespace {

// Closes the file when it goes out of scope. It cannot be copied, as both copies would close the
// same number.
class Descriptor {
public:
    Descriptor(const std::string& file, int flags) : number(open(file.c_str(), flags | O_CLOEXEC, 0644)) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (number >= 0)
            close(number);
    }

    const int number;
};

bool WriteAndFlush(const std::string& file, std::string_view content)
{
    const Descriptor out(file, O_WRONLY | O_CREAT | O_TRUNC);
    while (out.number >= 0 && !content.empty()) {
        const ssize_t written = write(out.number, content.data(), content.size());
        // An interrupted call is repeated. A short write takes only the written bytes off the
        // front.
        if (written < 0 && errno != EINTR)
            return false;
        content.remove_prefix(std::max<ssize_t>(written, 0));
    }
    return out.number >= 0 && fsync(out.number) == 0;
}

} // namespace

std::optional<std::string> ReadFile(const std::string& file)
{
    const Descriptor in(file, O_RDONLY);
    std::string content;
    char block[1 << 16];
    for (ssize_t count; (count = read(in.number, block, sizeof block)) != 0;) {
        // A failed open ends here too, since reading from a negative descriptor fails. An empty
        // file gives an empty text.
        if (count < 0 && errno != EINTR)
            return std::nullopt;
        content.append(block, std::max<ssize_t>(count, 0));
    }
    return content;
}

bool ReplaceFile(const std::string& file, std::string_view content)
{
    // Made absolute so that a bare file name has a folder too.
    const std::filesystem::path folder = std::filesystem::absolute(file).parent_path();
    const std::string partial = file + ".part";
    std::error_code reportedByTheWrite;
    std::filesystem::create_directories(folder, reportedByTheWrite);

    if (!WriteAndFlush(partial, content) || rename(partial.c_str(), file.c_str()) != 0) {
        // Logged before `unlink`, which may change `errno`.
        Log::Error("Cannot write {}: {}", file, std::strerror(errno));
        unlink(partial.c_str());
        return false;
    }
    // Makes the rename itself durable.
    fsync(Descriptor(folder, O_RDONLY).number);
    return true;
}

} // namespace vantor
