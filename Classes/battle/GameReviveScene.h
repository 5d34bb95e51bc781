// The prompt over a battle that is lost. Its one button reports the failure and leads back to the hub.
#pragma once

#include "shell/ModalLayer.h"

namespace lw::game {

class GameReviveScene : public ModalLayer {
public:
    static GameReviveScene* create() { return make<GameReviveScene>(); }

    ~GameReviveScene() override;

private:
    void bind(Bindings& layout) override;
    void onEnter() override;
    void onExit() override;
    void onReviveCancleClicked();
};

using GameReviveSceneLoader = LayerLoader<GameReviveScene>;

}  // namespace lw::game
