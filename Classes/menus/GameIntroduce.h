// The tutorial's text box: the guide speaks over the dimmed window. Any tap puts up what follows the text,
// moves the tutorial on and closes the box.
#pragma once

#include "data/GameData.h"
#include "data/TutorialSteps.h"
#include "scene/Layer.h"

namespace lw::game {

class MainMenu;

class GameIntroduce : public Layer, public GameData {
public:
    /// The texts, by their numbers. Any other number gives an empty box.
    enum class Text {
        Welcome = 0,
        Steering = 4,
        Monster = 6,
        PowerUp = 8,
        Transform = 10,
        Summon = 12,
        Upgrade = 13,
        Farewell = 17,
    };

    /// Only the welcome needs `menu`, which puts up the pointer that follows it.
    static GameIntroduce* creatGameIntroduce(Text text, MainMenu* menu = nullptr);

    GameIntroduce(Text text, MainMenu* menu);

    /// What a tap does.
    void nextLine();

    // Kept for the host; the box itself reads neither.

    Point getDropPoint() const { return mDropPoint; }
    void setDropPoint(Point point) { mDropPoint = point; }
    /// At first, whether the text is any but the welcome.
    bool getCurrentGuidelinesId() const { return mCurrentGuidelinesId; }
    void setCurrentGuidelinesId(bool id) { mCurrentGuidelinesId = id; }

private:
    void onTouchEnded(const Touch& touch) override;

    WeakPtr<MainMenu> mMainMenu;
    Point mDropPoint;
    bool mCurrentGuidelinesId;
};

}  // namespace lw::game
