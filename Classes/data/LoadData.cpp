#include "data/LoadData.h"

namespace lw::game {

void LoadData::cleanVectorData() {
    static_cast<ContentLists&>(*this) = {};
}

}  // namespace lw::game
