/*
 * Turns the rows listed under a hero's name into HeroConfig records, in the order of the document.
 */
#include "data/HeroRecords.h"

#include "data/JsonRow.h"

namespace lw::game {

std::vector<HeroConfig> readHeroConfigJson(std::string_view document, const std::string& name) {
    std::vector<HeroConfig> configs;
    // A field that is missing or of the wrong type reads as 0, and its row is still kept.
    for (const JsonRow& row : rowsUnder(document, name)) {
        configs.push_back({
            .picID = row["picID"].integer(),
            .hp = row["hp"].integer(),
            .damageCoefficient = row["damageCoefficient"].single(),
            .scoreCoefficient = row["scoreCoefficient"].single(),
            .coinCoefficient = row["coinCoefficient"].single(),
            .angryCoefficient = row["angryCoefficient"].single(),
        });
    }
    return configs;
}

}  // namespace lw::game
