/*
 * Exercises the platform's pictures, drawing, fonts and sound without a visible window or a sound
 * device. Drawing goes to an offscreen target that is captured and compared pixel by pixel,
 * pictures and fonts are judged by their bitmaps, and sound runs on a dummy driver or none.
 */
#include <gtest/gtest.h>

#include <array>

#include "../support/scratch_folder.h"
#include "platform/freetype/noto_fonts.h"
#include "platform/picture_header.h"
#include "platform/posix/asset_folder.h"
#include "platform/sdl/sdl_backends.h"

namespace skyrend::platform {
namespace {

using namespace std::string_literals;

constexpr Rgba kWhite{255, 255, 255, 255};
constexpr auto kWhiteDisc =
    R"(<svg width="60" height="30"><circle cx="30" cy="15" r="15" fill="#fff"/></svg>)";

// Covers the screen with two triangles that share the diagonal from corner 0 to corner 2. Without
// a texture the tint alone is drawn.
void fill(Graphics& graphics, const Texture* texture, Rgba tint) {
    const float right = graphics.screenSize().width;
    const float bottom = graphics.screenSize().height;
    const std::array<Vertex, 4> corners{
        {{0, 0, tint, 0, 0}, {right, 0, tint, 1, 0}, {right, bottom, tint, 1, 1}, {0, bottom, tint, 0, 1}}};
    graphics.draw(texture, Blend::alpha, corners, std::array{0, 1, 2, 0, 2, 3});
}

TEST(DrawingTest, AWhitePictureOnWhiteLeavesNoFringe) {
    const ScratchFolder folder;
    const Bitmap disc = makeImages()->rasterise(folder.write("disc.svg", kWhiteDisc), {22, 100});
    // The 60 x 30 drawing is fitted into 22 x 100 with its proportions kept: the width allows a
    // scale of 22 / 60, which makes the height 11.
    EXPECT_EQ(disc.size, (PixelSize{22, 11}));

    const auto graphics = makeOffscreenGraphics({90, 160});
    graphics->clear(kWhite);
    fill(*graphics, graphics->createTexture(disc).get(), kWhite);
    // The small disc is stretched over the screen, so its edge is blended with the transparent
    // pixels around it. If those held black beneath their zero alpha, a grey ring would appear;
    // 250 leaves room for rounding.
    for (const Rgba pixel : graphics->capture().pixels) ASSERT_GE(pixel.g, 250);
}

TEST(DrawingTest, ClipsAreMeasuredFromTheTopAndAnEmptyOneHidesAll) {
    const auto graphics = makeOffscreenGraphics({90, 160});
    graphics->clear({0, 0, 0, 255});
    graphics->setClip(PixelRect{10, 20, 30, 40});
    fill(*graphics, nullptr, {255, 0, 0, 255});
    // A width of 0 must hide everything and not count as having no clip. The white fill would show
    // in the green channel, which the red one leaves at 0.
    graphics->setClip(PixelRect{10, 20, 0, 40});
    fill(*graphics, nullptr, kWhite);

    const Bitmap screen = graphics->capture();
    for (int i = 0; i < std::ssize(screen.pixels); ++i) {
        // The clip spans columns 10 to 39 and rows 20 to 59. Index 1810, for example, is row 20
        // and column 10, its first pixel.
        const bool inside = i % 90 >= 10 && i % 90 < 40 && i / 90 >= 20 && i / 90 < 60;
        ASSERT_EQ(screen.pixels[i].r, inside ? 255 : 0) << i;
        ASSERT_EQ(screen.pixels[i].g, 0) << i;
    }
}

TEST(ImagesTest, DecodesItsOwnPngAndRefusesWhatIsNotASanePicture) {
    const ScratchFolder folder;
    const auto images = makeImages();
    const Bitmap picture{{2, 1}, {{10, 20, 30, 255}, {40, 50, 60, 255}}};
    ASSERT_TRUE(images->writePng(picture, folder / "small.png"));
    // On Linux each write to this device fails for want of space, and writePng has to notice.
    EXPECT_FALSE(images->writePng(picture, "/dev/full"));
    const std::string png = folder.read("small.png");

    const Bitmap decoded = images->decode(png).value_or(Bitmap{});
    ASSERT_EQ(decoded.size, picture.size);
    EXPECT_EQ(decoded.pixels[1].b, 60);

    ASSERT_TRUE(images->writePng({{5000, 1}, std::vector(5000, kWhite)}, folder / "wide.png"));
    // A PNG's signature and header chunk take 33 bytes, so the cut at 20 breaks the header and the
    // cut at 45 keeps it but loses pixel data. The wide picture is well formed and is refused for
    // its size.
    for (const std::string& bad :
         {""s, png.substr(0, 20), png.substr(0, 45), folder.read("wide.png"), std::string(kWhiteDisc)}) {
        EXPECT_FALSE(images->decode(bad));
    }
    // The s suffix keeps the zero bytes; a plain literal would end at the first one.
    EXPECT_EQ(claimedPictureSize("\xff\xd8\xff\xe0\0\4..\xff\xc0\0\x11\x08\xff\0\0\x20"s),
              (PixelSize{32, 0xff00}));
    EXPECT_THROW(images->rasterise(folder / "absent.svg", {8, 8}), std::runtime_error);
}

TEST(FontsTest, DrawsLinesAsWideAsTheyMeasureInTheFormsOfTheLanguage) {
    const auto japanese = makeFonts(Language::japanese);
    for (const char* line : {"jump 10", "Уровень", "ミサイル", "미사일", "broken \xff"}) {
        for (const FontStyle style : {FontStyle{11, false}, FontStyle{48, true}}) {
            EXPECT_EQ(japanese->render(line, style).bitmap.size.width, japanese->width(line, style)) << line;
        }
    }
    EXPECT_EQ(japanese->width("", {}), 0);
    EXPECT_TRUE(japanese->hasGlyph(U'Ж'));
    EXPECT_FALSE(japanese->hasGlyph(U'ا'));

    const auto inkOf = [](Fonts& fonts) {
        std::vector<int> ink;
        // Alpha alone is compared, so a difference lies in the shape: the same character is drawn
        // differently for Japanese and Chinese.
        for (const Rgba pixel : fonts.render("直", {32}).bitmap.pixels) ink.push_back(pixel.a);
        return ink;
    };
    EXPECT_NE(inkOf(*japanese), inkOf(*makeFonts(Language::chinese)));
}

TEST(AudioTest, WorksAlikeWithAndWithoutADevice) {
    const std::filesystem::path file =
        std::filesystem::directory_iterator(findAssetFolder() / "sounds")->path();
    for (const char* driver : {"dummy", "no such driver"}) {
        // Set before makeAudio, because SDL reads the variable when its audio starts.
        setenv("SDL_AUDIODRIVER", driver, 1);
        const auto audio = makeAudio();
        const Audio::Sound sound = audio->load(file);
        EXPECT_EQ(audio->load(file), sound);
        EXPECT_FALSE(audio->isPlaying(sound));
        audio->play(sound);
        audio->setMasterVolume(0);
        EXPECT_EQ(audio->masterVolume(), 0);
        EXPECT_THROW(audio->load("absent.wav"), std::runtime_error);
    }
}

}  // namespace
}  // namespace skyrend::platform
