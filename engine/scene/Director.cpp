/*
 * Moves scenes through three slots: mNext has been asked for, mScene is on the stage, mLeaving is
 * fading out. changeScene shifts them along, and advanceFade counts steps until finishChange
 * retires the old scene and settles the new one. Without a fade changeScene does both itself.
 */
#include "scene/Director.h"

#include "core/Step.h"
#include "host/Services.h"
#include "input/Input.h"
#include "render/Renderer.h"
#include "render/SpriteFrame.h"
#include "scene/Layer.h"
#include "ui/Fonts.h"

namespace lw {

void Director::setDesignWidth(float width) {
    mWinSize = {width, std::round(width * mFrameSize.height / mFrameSize.width)};
}

void Director::replaceScene(Scene* scene, float fadeSeconds) {
    retire(mNext);
    mNext = scene;
    mNextFadeSeconds = fadeSeconds;
}

Scene* Director::runningScene() const {
    return mScene;
}

void Director::purgeCachedData() {
    fontCache().clear();
    // Frames go before textures because a frame owns its texture, which counts as shared until the
    // frame is gone.
    spriteFrameCache().removeUnusedFrames();
    textureCache().removeUnusedTextures();
}

void Director::advanceFade() {
    if (mLeaving && ++mFadeStep >= mFadeSteps) finishChange();
}

void Director::changeScene() {
    if (!mNext) return;
    // A fade still under way is cut short, so that mLeaving is free for the scene now on the
    // stage.
    if (mLeaving) finishChange();
    input().cancelTouch();

    const bool fades = mScene && mNextFadeSeconds > 0;
    if (fades) {
        mLeaving = mScene;
        mFadeSteps = stepsIn(mNextFadeSeconds);
        mFadeStep = 0;
    } else {
        retire(mScene);
    }
    mScene = std::exchange(mNext, nullptr);
    mScene->enter();
    if (!fades) mScene->settle();
}

void Director::finishChange() {
    retire(mLeaving);
    mScene->settle();
}

void Director::clearStage() {
    retire(mNext);
    retire(mLeaving);
    retire(mScene);
}

void Director::retire(RefPtr<Scene>& scene) {
    if (!scene) return;
    scene->keepUntilStepEnds();
    scene->exit();
    scene->cleanup();
    scene = nullptr;
}

void Director::draw(Renderer& renderer) const {
    // At step 10 of 30 the old scene shows under black of opacity 0.67. At step 15 the black is
    // full, which hides the switch to the new scene.
    const float progress = mLeaving ? static_cast<float>(mFadeStep) / static_cast<float>(mFadeSteps) : 1;
    if (const Scene* shown = progress < 0.5f ? mLeaving : mScene) shown->visit(renderer, {});
    if (mLeaving) renderer.fill(Rect::of(mWinSize), {.opacity = 1 - std::abs(2 * progress - 1)}, kBlack);
}

}  // namespace lw
