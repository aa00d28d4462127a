#pragma once

#include "engine/base/Math.h"
#include "engine/render/Bitmap.h"

#include <array>
#include <memory>

struct SDL_Texture;

namespace vantor {

/// Which copy of a texture a quad wants.
struct TextureVariant {
    bool desaturated = false;
    /// For what is drawn at less than half its size, which would otherwise shimmer.
    bool halved = false;

    int Index() const { return desaturated * 2 + halved; }
    bool operator==(const TextureVariant&) const = default;
};

/// A picture for the graphics device. One from a file is decoded in the background when it is first wanted, and
/// let go again when memory is short and it has not been drawn for a while.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    explicit Texture(std::string file);
    explicit Texture(Bitmap bitmap);
    Texture(const Texture&) = delete;
    ~Texture();

    /// The pixels of a texture that was not made from a file.
    const Bitmap& Pixels() const { return bitmap; }
    /// Changes those pixels, from this corner on.
    void Paste(const Bitmap& patch, int x, int y);

    /// The pixels of a texture that was made from a file, read on this thread.
    std::optional<Bitmap> DecodeNow() const;

    /// Off while frames are not drawn: pictures would be loaded for nobody, and never let go.
    static inline bool Prefetching = true;

    /// How many of its own pixels a picture from a file has on the device for each one it was drawn with.
    float Detail() const;
    /// Pictures from files are loaded at this fraction of their size, at most 1. A change reloads them.
    static void SetDetail(float detail);

    void Prefetch();
    /// Whether a copy has been asked for while none is on the device yet.
    bool IsLoading() const;
    /// The device's copy; while that is on its way, another that can stand in for it, or null.
    SDL_Texture* Acquire(TextureVariant variant);

    /// Says whether the frame has already been long in painting, with new glyphs or texts: then a picture that has a
    /// stand-in waits for a quieter one, a few frames at most.
    static void SetPaintingLong(bool paintingLong);
    /// Says whether an opaque screen hides everything that was painted before it, so that pictures last drawn before
    /// it came cannot be seen.
    static void SetScreenCovered(bool covered);
    /// Waits for every decoding that has been asked for.
    static void FinishLoading();
    /// Lets go of the textures drawn longest ago, until the rest fit in this many bytes. Those hidden under an opaque
    /// screen go at once, all of them; the others once they have not been drawn for a while.
    static void ReleaseStale(std::size_t budget);
    /// Before the device goes, or after it has lost its textures.
    static void ReleaseAll();

private:
    struct Copy {
        SDL_Texture* onDevice = nullptr;
        bool requested = false;
        std::size_t bytes = 0;
        double lastUsed = 0;

        void Upload(const Bitmap& pixels);
        void Release();
    };

    void Request(TextureVariant variant);
    /// Gives decoders the pictures wanted, while fewer than this many are decoding or waiting for their upload.
    static void StartDecoding(int ahead);
    /// Gives the size in bytes, or 0 when nothing was waiting.
    static std::size_t UploadNextDecoded();
    static bool NextDecodedHasStandIn();
    static void UploadDecoded();

    std::string file;
    Bitmap bitmap;
    std::array<Copy, 4> copies;
};

} // namespace vantor
