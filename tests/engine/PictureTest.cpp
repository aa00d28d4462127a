/*
 * Checks how pictures are encoded, decoded and shrunk, and how the painter chooses halved textures
 * and remembers the rectangle that hides most. Bitmaps built in code serve where each expected
 * value can be worked out, and stored PNG files supply grey, palette and interlaced data. Decoding
 * at a scale is held against decoding whole and calling Shrunk, so the two paths must round alike.
 * The painter tests look only at the brushes, batches and cover that it reports between Begin and
 * the end of the test.
 */
#include "engine/render/Bitmap.h"
#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"
#include "engine/serial/Files.h"

#include <gmock/gmock.h>

namespace vantor {
namespace {

std::vector<int> Reds(const Bitmap& bitmap)
{
    // Widening to int makes a failed match print numbers instead of characters.
    std::vector<int> reds;
    for (const Rgba& pixel : bitmap.pixels)
        reds.push_back(pixel.r);
    return reds;
}

/// Columns of red rising from the left, rows of green rising downwards, and alpha in stripes.
Bitmap Gradient(int width, int height)
{
    // The divisors below are at least 1, so a picture one pixel wide or high does not divide by
    // zero. At width 150 the last column gets 149 * 255 / 149 = 255.
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            bitmap.At(x, y) = {static_cast<std::uint8_t>(x * 255 / std::max(width - 1, 1)),
                               static_cast<std::uint8_t>(y * 255 / std::max(height - 1, 1)), 90,
                               static_cast<std::uint8_t>(x % 3 == 0 ? 255 : 40)};
    return bitmap;
}

TEST(PictureTest, AShrunkPixelIsTheMeanOfWhatItCovers)
{
    Bitmap columns(3, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            columns.At(x, y) = {static_cast<std::uint8_t>(x * 100), 7, 7, 255};
    // Three columns become two, each 1.5 old ones wide. The first is (0 + 100 / 2) / 1.5 = 33.3
    // and the second (100 / 2 + 200) / 1.5 = 166.7, which must round to 33 and 167.
    const Bitmap shrunk = columns.Shrunk(2.f / 3);
    ASSERT_EQ(shrunk.width, 2);
    ASSERT_EQ(shrunk.height, 2);
    // Each new column covers one old column whole and half of the middle one.
    EXPECT_THAT(Reds(shrunk), testing::ElementsAre(33, 167, 33, 167));

    // A plain colour has to survive exactly, which fails if the weights of partly covered pixels
    // do not add up to one. The sizes round to the nearest: 101 * 0.37 = 37.37 gives 37. In the
    // last case 5 * 0.01 rounds to 0 and is raised to 1, so a picture never shrinks to nothing.
    for (const auto& [width, height, scale] : {std::tuple{101, 57, 0.37f}, {64, 64, 0.5f}, {5, 1, 0.01f}}) {
        const Bitmap plain = Bitmap(width, height, {10, 200, 30, 128}).Shrunk(scale);
        EXPECT_EQ(plain.width, std::max(static_cast<int>(std::lround(width * scale)), 1));
        EXPECT_EQ(plain.height, std::max(static_cast<int>(std::lround(height * scale)), 1));
        for (const Rgba& pixel : plain.pixels)
            ASSERT_EQ(std::tuple(pixel.r, pixel.g, pixel.b, pixel.a), std::tuple(10, 200, 30, 128));
    }
}

TEST(PictureTest, APictureDecodedSmallerIsTheWholeOneShrunk)
{
    const Bitmap original = Gradient(150, 97);
    const std::string png = original.EncodePng();

    // The round trip must be lossless in all four channels, including colour under the alpha of
    // 40, so nothing may be premultiplied for good on the way.
    const std::optional<Bitmap> whole = Bitmap::Decode(png);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->pixels.size(), original.pixels.size());
    EXPECT_TRUE(std::equal(whole->pixels.begin(), whole->pixels.end(), original.pixels.begin(), [](Rgba a, Rgba b) {
        return std::tie(a.r, a.g, a.b, a.a) == std::tie(b.r, b.g, b.b, b.a);
    }));

    for (const float scale : {2.f / 3, 0.5f, 0.21f}) {
        const std::optional<Bitmap> small = Bitmap::Decode(png, scale);
        ASSERT_TRUE(small);
        const Bitmap expected = original.Shrunk(scale);
        // Sizes are asserted first, because equal lists of reds say little when the rows are of
        // different width.
        ASSERT_EQ(std::pair(small->width, small->height), std::pair(expected.width, expected.height));
        EXPECT_EQ(Reds(*small), Reds(expected));
    }
}

TEST(PictureTest, EveryKindOfPngComesOutAsColourWithAlpha)
{
    const auto pixel = [](const Bitmap& bitmap, int x, int y) {
        const Rgba rgba = bitmap.At(x, y);
        return std::tuple<int, int, int, int>(rgba.r, rgba.g, rgba.b, rgba.a);
    };
    // Takes the bare name of a stored picture; the scale of 1 reads it whole.
    const auto read = [](std::string_view name, float scale = 1) {
        return Bitmap::Decode(ReadFile("tests/engine/pictures/" + std::string(name) + ".png").value_or(""), scale);
    };

    const std::optional<Bitmap> grey = read("grey");
    ASSERT_TRUE(grey);
    // A single grey level is spread over red, green and blue, and alpha is filled in as 255.
    EXPECT_EQ(pixel(*grey, 3, 2), std::tuple(152, 152, 152, 255));
    const std::optional<Bitmap> palette = read("palette");
    ASSERT_TRUE(palette);
    EXPECT_EQ(pixel(*palette, 0, 0), std::tuple(255, 0, 0, 255));
    // Only alpha is checked here, since the colour of a fully transparent palette entry does not
    // show.
    EXPECT_EQ(std::get<3>(pixel(*palette, 1, 0)), 0);

    // Interlaced rows come in passes, so such a picture is read whole before it is shrunk.
    const std::optional<Bitmap> interlaced = read("interlaced");
    ASSERT_TRUE(interlaced);
    ASSERT_EQ(std::pair(interlaced->width, interlaced->height), std::pair(37, 23));
    // Both points fit red = 7x and green = 11y: 6 * 7 = 42 and 4 * 11 = 44, then 7 * 7 = 49 and 22
    // * 11 = 242. They belong to different passes of PNG interlacing, so a pass put in the wrong
    // place is noticed.
    EXPECT_EQ(pixel(*interlaced, 6, 4), std::tuple(42, 44, 90, 255));
    EXPECT_EQ(pixel(*interlaced, 7, 22), std::tuple(49, 242, 90, 40));
    const std::optional<Bitmap> small = read("interlaced", 0.5f);
    ASSERT_TRUE(small);
    EXPECT_EQ(Reds(*small), Reds(interlaced->Shrunk(0.5f)));
}

TEST(PictureTest, ABrokenPictureIsRefused)
{
    // The signature and header chunk of a PNG take 8 + 25 = 33 bytes, so the cut at 40 leaves a
    // good header and no pixels, while the cut at half loses later data. The third input starts
    // with the first four signature bytes only. Both scales are tried because reduced decoding may
    // not return a partial picture either.
    const std::string png = Gradient(40, 30).EncodePng();
    for (const std::string& bytes : {png.substr(0, png.size() / 2), png.substr(0, 40), std::string("\x89PNG nothing"),
                                     std::string("not a picture at all")})
        for (const float scale : {1.f, 0.5f})
            EXPECT_FALSE(Bitmap::Decode(bytes, scale)) << bytes.size() << " bytes at " << scale;
}

// A picture loaded at less than its size is halved only when drawn at less than half of what was loaded.
TEST(PictureTest, HalvingFollowsTheDetailThatPicturesAreLoadedAt)
{
    const Sprite frame = Sprite::Named("kit/frame");
    ASSERT_TRUE(frame);
    ASSERT_EQ(frame->texels.x, 320);
    Painter painter;
    // The view of 1280 by 720 units fills as many pixels, so the widths below are in pixels as
    // well.
    painter.Begin({{-640, -360}, {640, 360}}, {1280, 720});
    const auto halved = [&](float width) { return painter.BrushFor(frame, width).variant.halved; };

    EXPECT_TRUE(halved(100));
    EXPECT_FALSE(halved(200));
    // The same sprite and the same width of 100 now give the other answer, so the choice must be
    // made from the current detail at each call and not remembered with the sprite.
    Texture::SetDetail(2.f / 3);
    EXPECT_FALSE(halved(100));
    EXPECT_TRUE(halved(80));
    // The detail is set on the class and outlives this test, so it goes back to 1 for the tests
    // that follow.
    Texture::SetDetail(1);
    EXPECT_TRUE(halved(100));
}

TEST(PictureTest, ThePageOfAPopupHidesWhatWasPaintedBeforeItInWholePixels)
{
    const Sprite page = Sprite::Named("casting/book/spread");
    ASSERT_TRUE(page);
    ASSERT_FALSE(page->opaque.IsEmpty());
    const Brush ground{page->texture.get()};
    // The two brushes share a texture and differ only in their variant, which is how the last
    // check tells the batch of the book from that of the ground.
    const Brush book{page->texture.get(), {false, true}};
    const Rect screen{{0, 0}, {1280, 720}};
    Painter painter;
    painter.Begin(screen, screen.max);
    painter.SetPlace({}, 1, screen);
    painter.Quad(ground, screen, {}, {});
    painter.Hide(screen, 1);
    painter.Quad({}, screen, {}, {0, 0, 0, 0.5f});
    // The later page hides more, though it is smaller.
    painter.Quad(book, {{100.2f, 50.5f}, {1180.7f, 690}}, {}, {});
    painter.Hide({{100.2f, 50.5f}, {1180.7f, 690}}, 1);
    // Neither a small one nor a faded one takes its place.
    painter.Quad(ground, {{600, 300}, {700, 400}}, {}, {});
    painter.Hide({{600, 300}, {700, 400}}, 1);
    painter.Quad(ground, {{0, 0}, {1000, 700}}, {}, {});
    // This rectangle of 700000 square units is larger than the 1079 * 639 = 689481 pixels of the
    // book, so it is the opacity below 1 that keeps it out.
    painter.Hide({{0, 0}, {1000, 700}}, 0.99f);
    painter.End();

    const std::optional<Painter::Cover>& cover = painter.LargestCover();
    ASSERT_TRUE(cover);
    // Edges round inwards, so that no partly covered pixel counts as hidden: 100.2 becomes 101 and
    // 1180.7 becomes 1180. Pixel rows run downwards, so the top is 720 - 690 = 30 and the bottom
    // 720 - 50.5 = 669.5, cut to 669.
    EXPECT_EQ(cover->pixels, (Rect{{101, 30}, {1180, 669}}));
    EXPECT_EQ(painter.Batches().at(cover->batch).brush, book);
}

} // namespace
} // namespace vantor
