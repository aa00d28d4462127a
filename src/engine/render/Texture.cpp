#include "engine/render/Texture.h"

#include "engine/base/Counters.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/base/Worker.h"
#include "engine/render/Renderer.h"
#include "engine/serial/Files.h"

#include <SDL_render.h>

#include <algorithm>
#include <deque>
#include <limits>
#include <mutex>
#include <optional>
#include <utility>

namespace vantor {
namespace {

/// A copy not drawn for this long goes once the budget is passed, and sooner once it is passed by half: screens that
/// follow each other quickly would otherwise hold all their pictures at once.
constexpr double StaleAfterSeconds = 1;
constexpr double StaleUnderPressureSeconds = 0.2;
/// A frame starts no upload once it has sent this much.
constexpr std::size_t UploadBytesPerFrame = 1 << 20;
/// Pictures decoded ahead of their upload, which takes a frame each: a screen asks for a dozen at once, and holding
/// them all decoded would cost as much memory as the screen itself. More decoders at once would also take the cores
/// from a renderer that draws on the processor, and so lengthen the frames; waiting for every picture uses them all.
constexpr int DecodedAhead = 1;
/// Long frames in a row in which pictures with a stand-in wait, so that a busy machine still gets them.
constexpr int HeldBackFrames = 3;

struct Wanted {
    std::weak_ptr<Texture> texture;
    std::string file;
    TextureVariant variant;
};

struct Decoded {
    std::weak_ptr<Texture> texture;
    TextureVariant variant;
    float detail = 1;
    Bitmap pixels;
};

struct Shelf {
    std::vector<Texture*> textures;
    float detail = 1;
    std::size_t bytesOnDevice = 0;
    std::deque<Wanted> wanted;
    /// Given to a decoder, and not yet uploaded.
    int decoding = 0;
    std::mutex mutex;
    std::deque<Decoded> decoded;
    std::int64_t uploadFrame = 0;
    std::size_t bytesThisFrame = 0;
    int longFrames = 0;
    /// When the opaque screen that hides the rest came, while there is one.
    std::optional<double> coveredSince;
};

// Never destroyed, because static sprites hold textures until the program has ended.
Shelf& shelf = *new Shelf;

std::array<Worker, 3>& Decoders()
{
    static std::array<Worker, 3> workers;
    return workers;
}

std::optional<Bitmap> DecodeFile(const std::string& file, float detail = 1)
{
    std::optional<Bitmap> pixels = Bitmap::Decode(ReadFile(file).value_or(""), detail);
    if (!pixels)
        Log::Error("Cannot read the picture {}", file);
    return pixels;
}

Bitmap Derive(Bitmap pixels, TextureVariant variant)
{
    if (variant.halved)
        pixels = pixels.Shrunk(0.5f);
    if (variant.desaturated)
        pixels.Desaturate();
    return pixels;
}

} // namespace

Texture::Texture(std::string file) : file(std::move(file))
{
    shelf.textures.push_back(this);
}

Texture::Texture(Bitmap bitmap) : bitmap(std::move(bitmap))
{
    shelf.textures.push_back(this);
}

Texture::~Texture()
{
    std::erase(shelf.textures, this);
    for (Copy& copy : copies)
        copy.Release();
}

void Texture::Copy::Upload(const Bitmap& pixels)
{
    Release();
    requested = true;
    onDevice = SDL_CreateTexture(Renderer::Instance().Device(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                 pixels.width, pixels.height);
    SDL_UpdateTexture(onDevice, nullptr, pixels.pixels.data(), pixels.width * 4);
    SDL_SetTextureScaleMode(onDevice, SDL_ScaleModeLinear);
    shelf.bytesOnDevice += bytes = pixels.pixels.size() * 4;
    lastUsed = Time::UnscaledElapsed;
    ++Counters::TexturesUploaded;
}

void Texture::Copy::Release()
{
    if (onDevice)
        SDL_DestroyTexture(onDevice);
    shelf.bytesOnDevice -= bytes;
    *this = {};
}

void Texture::Paste(const Bitmap& patch, int x, int y)
{
    for (int row = 0; row < patch.height; ++row)
        std::copy_n(&patch.At(0, row), patch.width, &bitmap.At(x, y + row));
    if (const SDL_Rect area{x, y, patch.width, patch.height}; copies[0].onDevice) {
        SDL_UpdateTexture(copies[0].onDevice, &area, patch.pixels.data(), patch.width * 4);
        ++Counters::TexturesUploaded;
    }
}

std::optional<Bitmap> Texture::DecodeNow() const
{
    return DecodeFile(file);
}

float Texture::Detail() const
{
    return file.empty() ? 1 : shelf.detail;
}

void Texture::SetDetail(float detail)
{
    detail = std::min(detail, 1.f);
    if (detail == shelf.detail)
        return;
    shelf.detail = detail;
    for (Texture* texture : shelf.textures)
        if (!texture->file.empty())
            for (Copy& copy : texture->copies)
                copy.Release();
}

void Texture::Prefetch()
{
    if (Prefetching)
        Request({});
}

bool Texture::IsLoading() const
{
    return std::ranges::any_of(copies, &Copy::requested) && std::ranges::none_of(copies, &Copy::onDevice);
}

void Texture::Request(TextureVariant variant)
{
    if (!Renderer::FindInstance() || std::exchange(copies[variant.Index()].requested, true))
        return;
    if (file.empty()) {
        copies[variant.Index()].Upload(Derive(bitmap, variant));
        return;
    }
    shelf.wanted.push_back({weak_from_this(), file, variant});
    StartDecoding(DecodedAhead);
}

void Texture::StartDecoding(int ahead)
{
    for (; shelf.decoding < ahead && !shelf.wanted.empty(); shelf.wanted.pop_front()) {
        Decoders()[shelf.decoding++ % Decoders().size()].Run(
            [wanted = std::move(shelf.wanted.front()), detail = shelf.detail] {
                std::optional<Bitmap> pixels = DecodeFile(wanted.file, detail);
                Decoded result{wanted.texture, wanted.variant, detail,
                               Derive(pixels ? std::move(*pixels) : Bitmap(1, 1), wanted.variant)};
                const std::lock_guard lock(shelf.mutex);
                shelf.decoded.push_back(std::move(result));
            });
    }
}

std::size_t Texture::UploadNextDecoded()
{
    std::unique_lock lock(shelf.mutex);
    if (shelf.decoded.empty())
        return 0;
    const Decoded result = std::move(shelf.decoded.front());
    shelf.decoded.pop_front();
    lock.unlock();
    --shelf.decoding;
    if (const auto texture = result.texture.lock()) {
        Copy& copy = texture->copies[result.variant.Index()];
        // One decoded before a change of detail is asked for again at the new one.
        if (result.detail == shelf.detail)
            copy.Upload(result.pixels);
        else
            copy.requested = false;
    }
    StartDecoding(DecodedAhead);
    return result.pixels.pixels.size() * 4;
}

bool Texture::NextDecodedHasStandIn()
{
    const std::lock_guard lock(shelf.mutex);
    if (shelf.decoded.empty())
        return false;
    const auto texture = shelf.decoded.front().texture.lock();
    return texture && std::ranges::any_of(texture->copies, [](const Copy& copy) { return copy.onDevice; });
}

// A screen's pages tend to arrive together, and uploading them all at once would stall the frame. Creating a large
// one costs several milliseconds, as much as the new glyphs of a card that grows, which come in the same frames.
void Texture::UploadDecoded()
{
    if (std::exchange(shelf.uploadFrame, Time::Frame) != Time::Frame)
        shelf.bytesThisFrame = 0;
    const bool holdBack = shelf.longFrames > 0 && shelf.longFrames <= HeldBackFrames;
    for (std::size_t bytes = 1; bytes > 0 && shelf.bytesThisFrame < UploadBytesPerFrame; shelf.bytesThisFrame += bytes)
        bytes = holdBack && NextDecodedHasStandIn() ? 0 : UploadNextDecoded();
}

void Texture::SetPaintingLong(bool paintingLong)
{
    shelf.longFrames = paintingLong ? shelf.longFrames + 1 : 0;
}

SDL_Texture* Texture::Acquire(TextureVariant variant)
{
    Request(variant);
    if (!copies[variant.Index()].onDevice)
        UploadDecoded();
    // The other size is the best stand-in, and the other colouring the next best.
    for (const int difference : {0, 1, 2, 3}) {
        if (Copy& copy = copies[variant.Index() ^ difference]; copy.onDevice) {
            copy.lastUsed = Time::UnscaledElapsed;
            return copy.onDevice;
        }
    }
    return nullptr;
}

void Texture::SetScreenCovered(bool covered)
{
    if (!covered)
        shelf.coveredSince.reset();
    else if (!shelf.coveredSince)
        shelf.coveredSince = Time::UnscaledElapsed;
}

void Texture::FinishLoading()
{
    StartDecoding(std::numeric_limits<int>::max());
    for (Worker& decoder : Decoders())
        decoder.WaitUntilIdle(std::chrono::minutes(1));
    while (UploadNextDecoded() > 0) {
    }
}

void Texture::ReleaseStale(std::size_t budget)
{
    if (shelf.decoding > 0)
        UploadDecoded();
    // The opaque screen is about to want pictures of its own, and what it hides cannot be seen.
    if (shelf.coveredSince && shelf.bytesOnDevice > budget)
        for (Texture* texture : shelf.textures)
            for (Copy& copy : texture->copies)
                if (copy.onDevice && copy.lastUsed < *shelf.coveredSince)
                    copy.Release();
    while (shelf.bytesOnDevice > budget) {
        Copy* oldest = nullptr;
        for (Texture* texture : shelf.textures)
            for (Copy& copy : texture->copies)
                if (copy.onDevice && (!oldest || copy.lastUsed < oldest->lastUsed))
                    oldest = &copy;
        const bool pressed = shelf.bytesOnDevice > budget + budget / 2;
        if (!oldest ||
            Time::UnscaledElapsed - oldest->lastUsed < (pressed ? StaleUnderPressureSeconds : StaleAfterSeconds))
            return;
        oldest->Release();
    }
}

void Texture::ReleaseAll()
{
    FinishLoading();
    for (Texture* texture : shelf.textures)
        for (Copy& copy : texture->copies)
            copy.Release();
}

} // namespace vantor
