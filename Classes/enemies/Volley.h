// A bullet package ready to fire: `bulletGroup` groups, each a fan of `bulletNumber` bullets. Monsters, the
// boss and its bombs all fire these.
//
// Headings are degrees counter-clockwise from the x axis: 270 is straight down.
#pragma once

#include <string>
#include <vector>

#include "core/Geometry.h"
#include "data/ContentLists.h"

namespace lw::game {

/// The content's headings were tuned with this in place of pi.
constexpr double kRoughPi = 3.1416;

/// Which bullet of a volley, both from 0.
struct Shot {
    int group = 0;
    int index = 0;
};

/// Where the bullets of an even fan lie.
enum class Fan {
    Straddling,  ///< Half a step to either side of the centre heading, and outwards from there.
    Centred,     ///< As in an odd fan: one of them on the centre heading.
};

struct Volley {
    MonsterBulletBGConfig package;
    MonsterBulletElementConfig element;

    /// Takes the package of this key. Without such a row it keeps the one it had.
    template <class Package>
    void obtainBulletPackageData(const std::vector<Package>& packages, const std::string& key) {
        if (const Package* row = findRow(packages, key)) package = *row;
    }

    /// Likewise the element that the package names.
    void obtainBulletElementData(const std::vector<MonsterBulletElementConfig>& elements) {
        if (const auto* row = findRow(elements, package.bulletCoding)) element = *row;
    }

    template <class Work>
    void forEachShot(Work work) const {
        for (int group = 0; group < package.bulletGroup; ++group) {
            for (int index = 0; index < package.bulletNumber; ++index) work(Shot{group, index});
        }
    }

    /// Its bullets stand side by side, `concurrentSpacing` apart.
    bool isPair() const { return package.bulletType == "b"; }
    /// The bullets of a group leave one after another. Otherwise the groups do.
    bool isSweep() const { return package.bulletType == "d" || package.bulletType == "e"; }

    /// An aimed fan is centred on the hero, or straight down if there is none.
    float heading(Shot shot, Point source, Fan fan) const;

    /// Ticks that the bullet waits; 0 only for those that lead the volley.
    int delayTicks(Shot shot) const;
};

}  // namespace lw::game
