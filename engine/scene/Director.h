// Owns the scene on the stage and changes it, at once or with a fade through black.
//
// A change takes place at the end of the step that asks for it. In a fade the new scene enters at the
// start; at the end the old one leaves, and then the new one hears that the transition has finished.
#pragma once

#include "core/Geometry.h"
#include "core/Ref.h"

namespace lw {

class Renderer;
class Scene;

class Director {
public:
    /// `frameSize` is the window's size at launch; only its shape matters.
    explicit Director(Size frameSize) : mFrameSize(frameSize), mWinSize(frameSize) {}

    /// Fixes the width in design points. The height follows the window's shape.
    void setDesignWidth(float width);
    Size winSize() const { return mWinSize; }

    void replaceScene(Scene* scene, float fadeSeconds = 0);
    /// During a fade, the new scene.
    Scene* runningScene() const;
    /// True from `replaceScene` until the new scene stands alone. Input is ignored meanwhile.
    bool isChangingScene() const { return mNext || mLeaving; }

    /// While the animation is stopped nothing steps, nothing is drawn and input is ignored.
    void stopAnimation() { mAnimating = false; }
    void startAnimation() { mAnimating = true; }
    bool isAnimating() const { return mAnimating; }

    /// Ends the application.
    void end() { mEnded = true; }
    bool hasEnded() const { return mEnded; }

    /// Forgets the cached fonts, and the frames and textures that nothing uses.
    void purgeCachedData();

private:
    friend class Engine;

    void advanceFade();
    void changeScene();
    void finishChange();
    void draw(Renderer& renderer) const;
    void clearStage();
    static void retire(RefPtr<Scene>& scene);

    Size mFrameSize;
    Size mWinSize;
    RefPtr<Scene> mScene;
    RefPtr<Scene> mLeaving;
    RefPtr<Scene> mNext;
    float mNextFadeSeconds = 0;
    int mFadeSteps = 0;
    int mFadeStep = 0;
    bool mAnimating = true;
    bool mEnded = false;
};

}  // namespace lw
