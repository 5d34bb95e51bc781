// Ordinary waves and the spots of special attacks come at random, but each once before any comes again.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "host/Services.h"
#include "services/Random.h"

namespace lw::game {

/// Draws one of the rows that `belongs` accepts and whose flag `isFree` is set; when all are used, it frees
/// them first. Every row of the table with the same `value` as the one drawn then counts as used.
/// Null if no row belongs.
template <class Row, class Value, class Belongs>
const Value* drawWithoutRepeats(std::vector<Row>& table, Value Row::*value, bool Row::*isFree,
                                Belongs belongs) {
    std::vector<Row*> candidates;
    for (Row& row : table) {
        if (belongs(row)) candidates.push_back(&row);
    }
    if (candidates.empty()) return nullptr;

    if (std::ranges::none_of(candidates, std::mem_fn(isFree))) {
        for (Row* row : candidates) row->*isFree = true;
    }
    std::erase_if(candidates, std::not_fn(isFree));

    const double place = static_cast<double>(chance().uniform()) * static_cast<double>(candidates.size());
    const Value& drawn = candidates[static_cast<std::size_t>(place)]->*value;
    for (Row& row : table) {
        if (row.*value == drawn) row.*isFree = false;
    }
    return &drawn;
}

}  // namespace lw::game
