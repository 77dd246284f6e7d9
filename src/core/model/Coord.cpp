/*
 * Writes a Coord as text with the row first and as a JSON object with the column first.
 */
#include "core/model/Coord.h"

namespace Tarnwick::ZeltoCore {

std::string Coord::ToString() const {
    return std::to_string(row) + "," + std::to_string(col);
}

engine::json::OrderedJson Coord::ToJson() const {
    engine::json::OrderedJson j = engine::json::OrderedJson::object();
    j["col"] = col;
    j["row"] = row;
    return j;
}

}  // namespace Tarnwick::ZeltoCore
