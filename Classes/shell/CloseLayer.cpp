/*
 * Binds the exit dialog's two buttons. Both answers set the Android back flag to true again;
 * confirming then ends analytics before the director, while cancelling just removes the dialog and
 * leaves the screen below in place.
 */
#include "shell/CloseLayer.h"

#include "core/Log.h"
#include "data/GameConfig.h"
#include "host/Services.h"
#include "scene/Director.h"
#include "services/Analytics.h"
#include "shell/Sounds.h"

namespace lw::game {

const ScreenFile screens::kExitDialog{"CloseLayer.ccbi", "CloseLayer", CloseLayerLoader::loader()};

void CloseLayer::bind(Bindings& layout) {
    layout.button("mCloseSureClicked", this, &CloseLayer::onSureClicked);
    layout.button("mCancleClicked", this, &CloseLayer::onCancleClicked);
}

void CloseLayer::onSureClicked() {
    playSound(sound::kConfirm);
    gameConfig().setIsAndroidBack(true);
    analytics().end();
    director().end();
}

void CloseLayer::onCancleClicked() {
    logLine("close");
    gameConfig().setIsAndroidBack(true);
    playSound(sound::kCancel);
    removeFromParent();
}

}  // namespace lw::game
