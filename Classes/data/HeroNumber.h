// The five heroes: their numbers, their name words and the settings that say who owns them.
#pragma once

#include <string_view>

#include "data/SaveKeys.h"

namespace lw::game {

enum class HeroNumber { Pellan = 1, Verdax, Ravok, Kestrin, Tavik };

struct HeroIdentity {
    HeroNumber number;
    const char* name;
    SaveKey ownedKey;
};

constexpr HeroIdentity kHeroes[] = {
    {HeroNumber::Pellan, "Pellan", KEY_PELLAN_OWNED}, {HeroNumber::Verdax, "Verdax", KEY_VERDAX_OWNED},
    {HeroNumber::Ravok, "Ravok", KEY_RAVOK_OWNED},    {HeroNumber::Kestrin, "Kestrin", KEY_KESTRIN_OWNED},
    {HeroNumber::Tavik, "Tavik", KEY_TAVIK_OWNED},
};

/// The hero's row in a table that is in the order of the numbers.
constexpr int indexOf(HeroNumber hero) {
    return static_cast<int>(hero) - 1;
}

constexpr const char* nameOf(HeroNumber hero) {
    return kHeroes[indexOf(hero)].name;
}

constexpr SaveKey ownedKeyOf(HeroNumber hero) {
    return kHeroes[indexOf(hero)].ownedKey;
}

/// An unknown word is Pellan.
constexpr HeroNumber heroNamed(std::string_view name) {
    for (const HeroIdentity& hero : kHeroes) {
        if (name == hero.name) return hero.number;
    }
    return HeroNumber::Pellan;
}

}  // namespace lw::game
