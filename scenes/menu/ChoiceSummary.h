#pragma once
// What the end-of-run summary says of the player's choice once the menu has run: "character" (the
// stored index and its name, null for an index that names no character) and "skin" (that character's
// stored skin).
#include <nlohmann/json_fwd.hpp>

namespace scenes::menu {

void DescribeChoice(nlohmann::json& summary);

}  // namespace scenes::menu
