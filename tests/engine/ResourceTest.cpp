/*
 * Checks how files are found and cached, what is drawn and what is played, on a running engine.
 * Resources uses the engine alone, Drawing adds an invisible window and a renderer and compares
 * pixels from a saved picture, and Sound picks the SDL audio driver before the engine is built.
 * Failures to load are not thrown: the tests read them from package().missing(), which names each
 * bad file once.
 */
#include <SDL_mixer.h>
#include <stb_image.h>

#include <thread>

#include "EngineTest.h"
#include "audio/Audio.h"
#include "audio/Limiter.h"
#include "host/Window.h"
#include "render/Renderer.h"
#include "scene/ParticleSystem.h"
#include "scene/Sprite.h"
#include "ui/Label.h"
#include "ui/ProgressBar.h"

namespace lw {
namespace {

using Resources = EngineTest;

TEST_F(Resources, ASearchPathComesBeforeTheRoot) {
    std::filesystem::create_directory(mDirectory / "first");
    writePicture("first/both.png", 2, 2);
    writePicture("both.png", 4, 4);
    writePicture("root.png", 6, 6);
    package().setSearchPaths({"first"});
    // The pictures differ in width, so the width tells which file was found: both.png exists in
    // the two places, and the 2 is from the search path.
    EXPECT_EQ(Sprite::create("both.png")->contentSize().width, 2);
    EXPECT_EQ(Sprite::create("root.png")->contentSize().width, 6);
}

TEST_F(Resources, WhatIsMissingOrMalformedIsLoggedOnceAndSkipped) {
    writeFile("cut.png", "\x89PNG\r\n");
    writeFile("cut.plist", "<plist><dict><key>texture");
    writeFile("bad.fnt", "common lineHeight=many");
    writeFile("bare.plist", "<plist><dict/></plist>");
    testing::internal::CaptureStderr();
    // The second round must add nothing: twelve attempts leave six lines in the log, one for each
    // name.
    for (int twice = 0; twice < 2; ++twice) {
        stage().addChild(Sprite::create("absent.png"));
        stage().addChild(Sprite::create("cut.png"));
        spriteFrameCache().addSheet("cut.plist");
        stage().addChild(BitmapLabel::create("text", "bad.fnt"));
        stage().addChild(ParticleSystem::create("bare.plist"));
        audio().playEffect("absent.mp3");
        step();
    }
    EXPECT_EQ(std::ranges::count(testing::internal::GetCapturedStderr(), '\n'), 6);
    EXPECT_THAT(package().missing(),
                ElementsAre("absent.mp3", "absent.png", "bad.fnt", "bare.plist", "cut.plist", "cut.png"));
}

TEST_F(Resources, ASpriteKeepsItsPictureThroughAPurgeAndTheRestIsFreed) {
    writeSheet();
    spriteFrameCache().addSheet("sheet.plist");
    // A weak pointer, so that the test itself does not keep the texture alive.
    const WeakPtr<Texture> texture = textureCache().load("sheet.png");
    auto* sprite = staged<Sprite>();
    sprite->setFrame("a2.png");
    spriteFrameCache().clear();
    textureCache().removeAllTextures();
    step();
    EXPECT_EQ(&sprite->frame()->texture(), texture.get());
    // The cache has been emptied, but the sprite's frame still holds the texture, and loading
    // finds that one again.
    EXPECT_EQ(textureCache().load("sheet.png"), texture.get()) << "and it is not loaded a second time";

    sprite->removeFromParent();
    // The sprite has to be gone before the purge, since its frame would keep the texture in use.
    step();
    director().purgeCachedData();
    EXPECT_FALSE(texture);
}

TEST_F(Resources, ABatchNodeReportsAFrameFromAnotherSheet) {
    writeSheet();
    writePicture("other.png", 2, 2);
    spriteFrameCache().addSheet("sheet.plist");
    auto* batch = staged<SpriteBatchNode>("sheet.png");
    batch->addChild(Sprite::createWithFrame("a1.png"));
    // The first child shares the batch's texture and passes without a report. This one has its
    // own, and the report names both files.
    batch->addChild(Sprite::create("other.png"));
    EXPECT_THAT(package().missing(), ElementsAre("other.png on sheet.png"));
}

// The renderer is built from the window, so the window has to be declared first.
struct Screen {
    Window mWindow{Window::Kind::Invisible, "test", Size{640, 960}};
    Renderer mRenderer{mWindow};
};

// Screen is the first base, so the window and renderer are built before the engine and destroyed
// after it.
struct Drawing : Screen, EngineTest {
    static constexpr Color kRed{255, 0, 0};
    static constexpr Color kBlue{0, 0, 255};

    /// Draws the stage and reads the pixels back.
    std::vector<Color> colorsAt(const std::vector<Point>& places) {
        const std::string file = mDirectory / "shot.png";
        mEngine.draw(mRenderer);
        EXPECT_TRUE(mRenderer.savePng(file));
        int width = 0;
        int height = 0;
        const std::unique_ptr<stbi_uc, void (*)(void*)> bytes(
            stbi_load(file.c_str(), &width, &height, nullptr, 3), stbi_image_free);
        std::vector<Color> colors;
        for (const Point place : places) {
            // Points count up from the bottom and rows of the file down from the top: in a picture
            // 960 high, y = 100 is row 859. Three channels were asked for, hence three bytes a
            // pixel whatever the file holds.
            const stbi_uc* pixel = bytes.get() + 3 * ((height - 1 - static_cast<int>(place.y)) * width +
                                                      static_cast<int>(place.x));
            colors.push_back({pixel[0], pixel[1], pixel[2]});
        }
        return colors;
    }

    Sprite* addFlag(Point position, int zOrder = 0) {
        Sprite* flag = Sprite::create("flag.png");
        flag->setPosition(position);
        stage().addChild(flag, zOrder);
        return flag;
    }
};

TEST_F(Drawing, APictureDecodedAheadIsWholeInItsFirstFrameAndABrokenOneIsReported) {
    writePicture("large.png", 1000, 1000, kRed, kBlue);
    writePicture("cut.png", 100, 100);
    std::filesystem::resize_file(mDirectory / "cut.png", 60);  // the header is left
    writePicture("dropped.png", 100, 100);
    textureCache().decodeAhead();

    // Nothing keeps this sprite, so its texture is let go before it is ever used, and that must
    // not be reported as a failure.
    Sprite::create("dropped.png");
    // Held here so that it outlives the purge and the test can wait for its decoding to end.
    const RefPtr<Texture> cut = textureCache().load("cut.png");
    textureCache().removeAllTextures();
    step();
    while (cut->isBeingDecoded()) std::this_thread::yield();
    // Has to follow the wait above: the broken picture can be reported only when its decoding is
    // over.
    textureCache().uploadSome(mRenderer);
    EXPECT_THAT(package().missing(), ElementsAre("cut.png"));

    // No waiting this time, since the first draw must already show the whole picture. It is
    // centred on the origin, so (100, 100) falls in its right half, the blue one.
    staged<Sprite>()->setFrame(SpriteFrame::ofFile("large.png"));
    EXPECT_THAT(colorsAt({{100, 100}}), ElementsAre(kBlue));
}

TEST_F(Drawing, ShowsPlaceOrderFlipBlendAndProgress) {
    writePicture("flag.png", 40, 40, kRed, kBlue);
    addFlag({100, 100});
    // It spans 100 to 140 with its red half on top of the first flag's blue one. Drawn beneath, it
    // leaves (110, 100) blue.
    addFlag({120, 100}, -1);
    addFlag({100, 800})->setFlipX(true);
    addFlag({300, 100});
    // Its red half covers the blue half of the flag before it, and adding the two gives magenta at
    // x = 310.
    addFlag({320, 100})->setBlend(Blend::Additive);
    auto* bar = staged<ProgressBar>(SpriteFrame::ofFile("flag.png"));
    bar->setPosition({500, 100});
    // Half of the bar is the red part from 480 to 500. At x = 510 nothing is drawn, so that place
    // is black.
    bar->setPercentage(50);
    Sprite* underneath = Sprite::create("flag.png");
    // This puts it at (310, 800), spanning 290 to 330. At x = 305 the parent hides it, and at 325
    // its own blue shows past the parent's edge.
    underneath->setPosition({30, 20});  // its red half lies under the parent's blue one
    addFlag({300, 800})->addChild(underneath, -1);

    EXPECT_THAT(
        colorsAt(
            {{90, 100}, {110, 100}, {90, 800}, {310, 100}, {490, 100}, {510, 100}, {305, 800}, {325, 800}}),
        ElementsAre(kRed, kBlue, kBlue, Color{255, 0, 255}, kRed, kBlack, kBlue, kBlue));
    // Everything uses one picture, so only the change of blending splits the drawing: what comes
    // before the additive flag, the flag, and what comes after.
    EXPECT_EQ(mRenderer.statistics().drawCalls, 3);
}

TEST_F(Drawing, AFadePassesThroughBlack) {
    staged<ColorLayer>(kRed, 255);
    director().replaceScene(Scene::around(ColorLayer::create(kBlue, 255)), 0.5f);
    // The counts add up: the pictures are taken after steps 1, 16 and 31 of a fade that lasts 30.
    for (const auto& [steps, color] : {std::pair{1, kRed}, {15, kBlack}, {15, kBlue}}) {
        step(steps);
        EXPECT_THAT(colorsAt({{5, 5}}), ElementsAre(color));
    }
}

/// The parameter is the sound driver: one that plays into nothing, and one that does not exist.
struct SoundDriver : testing::WithParamInterface<const char*> {
    SoundDriver() { setenv("SDL_AUDIODRIVER", GetParam(), 1); }
};
// The driver is set by the first base, before the engine's constructor runs.
struct Sound : SoundDriver, EngineTest {};

TEST_P(Sound, PausedMusicDoesNotCountAsPlaying) {
    audio().openDevice();
    audio().playBackgroundMusic("music/bg/BMG_001.mp3", true);
    // Far more effects than can sound at once, and they must not disturb the music.
    for (int coin = 0; coin < 600; ++coin) audio().playEffect("music/sound/pickup-coins01.mp3");
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    audio().pauseBackgroundMusic();
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    audio().resumeBackgroundMusic();
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    // After the end a resume has nothing to bring back. The answers are the same with the driver
    // that does not exist, so they cannot depend on an open device.
    audio().end();
    audio().resumeBackgroundMusic();
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    EXPECT_THAT(package().missing(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, Sound, testing::Values("dummy", "none"));

using Voices = Sound;

// The effects loop, so that none ends while the test looks.
TEST_P(Voices, AShowerOfCoinsLeavesRoomForOtherSounds) {
    constexpr int kAllVoices = -1;
    audio().openDevice();
    // A step after each coin spreads them over time, so the limit has to hold across steps and not
    // just within one.
    for (int coin = 0; coin < 600; ++coin, step()) audio().playEffect("music/sound/pickup-coins01.mp3", true);
    const int coinVoices = Mix_Playing(kAllVoices);
    audio().playEffect("music/sound/hit01.mp3", true);
    EXPECT_GT(coinVoices, 0);
    // Exactly one more: the other sound found a free voice and did not push out a coin.
    EXPECT_EQ(Mix_Playing(kAllVoices), coinVoices + 1);
}

TEST_P(Voices, MusicAskedForBeforeTheDeviceOpensStartsWithItAtItsVolume) {
    audio().playBackgroundMusic("music/bg/BMG_001.mp3", true);
    audio().setBackgroundMusicVolume(0.5f);
    audio().openDevice();
    // SDL_mixer also counts paused music as playing, so the pause is asked about separately.
    EXPECT_TRUE(Mix_PlayingMusic() && !Mix_PausedMusic());
    // An argument of -1 asks for the volume without changing it.
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
}

// These tests question the mixer itself, which needs a device that opens.
INSTANTIATE_TEST_SUITE_P(, Voices, testing::Values("dummy"));

TEST(Limiter, TamesAPileUpAndLeavesAQuietMixAlone) {
    const auto peakAfter = [](Limiter& limiter, float loudness) {
        std::vector<float> samples(88200);
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = loudness * std::sin(static_cast<float>(i) / 20);
        limiter.process(samples);
        // The maximum covers the whole run, so the limiter may not let even the first loud samples
        // through.
        return std::ranges::max(samples);
    };
    Limiter limiter;
    EXPECT_LT(peakAfter(limiter, 30), 1);
    // The same limiter has just held down a mix sixty times as loud, so this also shows that it
    // recovers.
    EXPECT_NEAR(peakAfter(limiter, 0.5f), 0.5f, 0.01f);
}

}  // namespace
}  // namespace lw
