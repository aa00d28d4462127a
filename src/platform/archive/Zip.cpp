/*
 * Unpacks a ZIP archive from memory with libzip and computes CRC-32 checksums with zlib. Unzip
 * opens the bytes as a read-only archive and reads the entries by index, taking each size off a
 * shared allowance. One unreadable entry discards the whole result, so callers never get part of
 * an archive.
 */
#include "platform/archive/Zip.h"

#include <memory>
#include <zip.h>
#include <zlib.h>

namespace vantor {

namespace {

// This is 268,435,456 bytes for all entries together.
constexpr std::uint64_t MostUnpackedBytes = 256 << 20;

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using OpenFile = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

Archive Open(std::string_view bytes)
{
    // The zero tells libzip not to take over the buffer, so the bytes must outlive the archive.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr;
    // An opened archive owns its source; after a failure it is still ours to free.
    if (!archive)
        zip_source_free(source);
    return {archive, zip_discard};
}

std::optional<ZipEntry> ReadEntry(zip_t* archive, zip_int64_t index, std::uint64_t room)
{
    zip_stat_t facts;
    const OpenFile file(zip_fopen_index(archive, index, 0), zip_fclose);
    // The declared size is checked before memory is set aside for it.
    if (!file || zip_stat_index(archive, index, 0, &facts) != 0 || facts.size > room)
        return std::nullopt;
    ZipEntry entry{facts.name, std::string(facts.size, '\0')};
    if (zip_fread(file.get(), entry.content.data(), facts.size) != std::ssize(entry.content))
        return std::nullopt;
    return entry;
}

} // namespace

std::optional<std::vector<ZipEntry>> Unzip(std::string_view bytes)
{
    const Archive archive = Open(bytes);
    if (!archive)
        return std::nullopt;
    std::vector<ZipEntry> entries;
    std::uint64_t room = MostUnpackedBytes;
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
        std::optional<ZipEntry> entry = ReadEntry(archive.get(), index, room);
        if (!entry)
            return std::nullopt;
        // After an entry of 200 MiB, 56 MiB remain, and a next one of 60 MiB would fail the
        // archive.
        room -= entry->content.size();
        entries.push_back(std::move(*entry));
    }
    return entries;
}

std::uint32_t Crc32(std::string_view bytes)
{
    return crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
}

} // namespace vantor
