/*
 * Registers each control for touches at one shared priority, and tests a point against the
 * control's own box and that of the nearest scroll view above it.
 */
#include "ui/Control.h"

#include "ui/ScrollView.h"

namespace lw {

Control::Control() {
    setContentSize({});
    placeByCorner(false);
    enableTouch(kControlPriority);
}

ScrollView* Control::scrollView() const {
    for (Node* above = parent(); above; above = above->parent()) {
        if (auto* view = dynamic_cast<ScrollView*>(above)) return view;
    }
    return nullptr;
}

bool Control::isUnder(Point location) const {
    if (!isShown() || !worldBox().contains(location)) return false;
    const ScrollView* view = scrollView();
    // A part scrolled out of the view takes no touch, though the control's own box still covers
    // it.
    return !view || view->worldBox().contains(location);
}

}  // namespace lw
