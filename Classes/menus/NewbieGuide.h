// The tutorial's pointer: a layer over a screen that swallows every touch outside its click box. A touch
// inside moves the tutorial on, wakes the battle, removes the layer and goes on to the control below.
#pragma once

#include "data/GameData.h"
#include "data/TutorialSteps.h"
#include "scene/Layer.h"

namespace lw::game {

class GameLayer;

class NewbieGuide : public Layer, public GameData {
public:
    /// Over the battle, the level map and the victory screen.
    static constexpr int kLowZOrder = 100;
    /// Over the main menu and the preparation, upgrade and summon screens.
    static constexpr int kHighZOrder = 500;

    /// Where the finger points, as its clockwise turn in degrees.
    enum class Direction { Up = 0, Right = 90, Down = 180, Left = -90 };

    /// Adds to `host` a finger that points at `target`, with a click box of 100 x 100 around it.
    static NewbieGuide* pointAt(Node& host, int zOrder, Point target, Direction direction = Direction::Up);
    /// Points at the back button, in the top left corner of a menu screen.
    static NewbieGuide* pointAtBackButton(Node& host);
    /// Adds to `host` an arrow that hangs `height` above the position of `target`. Any touch goes on.
    static NewbieGuide* arrowOver(Node& host, const Node& target, float height);

    // The battle's pointers. Those that need something to point at say whether they found it.

    static void showSlidingFinger(Node& battle);
    static bool showFirstMonster(Node& battle);
    /// A power-up goes first. The arrow hangs `lift` times the drop's height above it.
    static bool showFirstDrop(Node& battle, float lift = 0.5f);
    /// Also brings the button into sight.
    static void showTransformButton(GameLayer& battle);

    /// Shows nothing, and its click box is empty.
    static NewbieGuide* create() { return make<NewbieGuide>(); }

    NewbieGuide();

    /// In the world.
    Rect setClickScope(int x, int y, int width, int height);
    Rect clickScope() const { return mClickScope; }

    /// Where the rings pulse.
    Point getInstructionsPoint() const { return mInstructionsPoint; }
    void setInstructionsPoint(Point point) { mInstructionsPoint = point; }
    /// Kept for the host; the pointer itself does not read it.
    Rect getMyrect() const { return mMyrect; }
    void setMyrect(Rect rect) { mMyrect = rect; }

    /// A bobbing finger and two pulsing rings.
    void startGameGuide(Point target, Direction direction);
    /// A bobbing arrow whose top is at `top`.
    void loadArrowGuide(Point top);
    /// A finger that slides across the dimmed window, all of which becomes the click box.
    void slidingGuide();

private:
    static constexpr int kFaint = 76;

    bool onTouchBegan(const Touch& touch) override;
    void loadIndicatesAnimation();
    void coverWindow();

    // A ring's three looks: solid, gone and faint.
    static void setTransparency1(Node* ring) { ring->setOpacity(kOpaque); }
    static void setTransparency2(Node* ring) { ring->setOpacity(0); }
    static void setTransparency3(Node* ring) { ring->setOpacity(kFaint); }

    Rect mClickScope;
    Point mInstructionsPoint;
    Rect mMyrect;
};

}  // namespace lw::game
