// The base of every screen: a layer that binds a layout file, reads the save, and has the animations,
// sounds and figures that many screens share.
#pragma once

#include <string>

#include "data/GameData.h"
#include "layout/Bindings.h"
#include "scene/Layer.h"
#include "scene/Sprite.h"
#include "ui/Label.h"
#include "ui/TableView.h"

namespace lw::game {

class ScreenBaseLayer : public Layer, public LayoutClass, public GameData {
public:
    /// The hub is stepping back to this sub-screen, which must add a fresh copy of itself to the hub.
    virtual void backOpenLayer() = 0;

    /// A new sprite that shows `firstFrame`, and then loops the frames 1 to `count` of `pattern`.
    static Sprite* ccAnimationLoader(const std::string& firstFrame, const std::string& pattern,
                                     float secondsPerFrame, int count);
    /// The same, after loading the sheet that holds the frames.
    static Sprite* ccAnimationLoader(const std::string& firstFrame, const std::string& pattern,
                                     const std::string& sheet, float secondsPerFrame, int count);

    /// Pulses for ever.
    static void zoomOutAndInRF(Node* node, float seconds, float factor);
    /// Pulses once.
    static void bmfZoomOutAndIn(BitmapLabel* label, float seconds, float factor);
    static void moveIn(Node* node, Point destination, float seconds);
    static void moveOut(Node* node, Point destination, float seconds) { moveIn(node, destination, seconds); }

    /// Silent while the sound switch is off.
    static void playSound(const std::string& file, bool loop = false);

    /// The hero's battle power with the stored upgrades.
    static int getFightingValues(HeroNumber hero);

    /// Rolls `label` up from 0 to `target`.
    void marqueePlus(int target, BitmapLabel* label);

    /// Dims the screen behind a spinner, which stays until the screen goes.
    void loaingTemp();

private:
    void updateValue();

    int mMarqueeValue = 0;
    int mMarqueeTarget = 0;
    WeakPtr<BitmapLabel> mMarqueeLabel;
};

/// The cell of the game's table views.
class CustomTableViewCell : public TableViewCell {
public:
    static CustomTableViewCell* create() { return make<CustomTableViewCell>(); }
};

}  // namespace lw::game
