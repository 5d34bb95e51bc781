// What buttons and switches share: a layer as large as its touch area, anchored at its centre, that takes
// a touch only when it can be seen.
#pragma once

#include "scene/Layer.h"

namespace lw {

class ScrollView;

class Control : public Layer {
public:
    /// Whether a finger at `location` is on the control and the control is in sight there.
    bool isUnder(Point location) const;

protected:
    Control();

    /// The scroll view that the control lies in, or null.
    ScrollView* scrollView() const;
};

}  // namespace lw
