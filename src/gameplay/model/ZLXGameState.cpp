/*
 * Converts a saved puzzle to and from JSON. ToJson stamps the record with the data version and the
 * running application's version, and FromJson checks both stamps before it reads the rest.
 */
#include "gameplay/model/ZLXGameState.h"
#include "gameplay/ports/IZLXGame.h"
#include "utility/Services.h"

namespace zelto::inline gameplay {

std::optional<ZLXGameState> ZLXGameState::FromJson(const engine::json::OrderedJson& data) {
    namespace json = engine::json;
    // An empty optional never equals a number, so a record without "dataVer" is refused here too.
    if (json::Get<int>(data, "dataVer") != DATA_VERSION) return std::nullopt;
    std::optional<int> appVer = json::Get<int>(data, "appVer");
    if (!appVer || *appVer != Services::Get<IZLXGame>().ApplicationVersion()) return std::nullopt;
    ZLXGameState state;
    state.applicationVersion = *appVer;
    // From here on a missing field takes its default instead of rejecting the record.
    state.packModified = json::GetOr<int>(data, "packModified", 0);
    state.packId = json::GetOr<std::string>(data, "packId", "");
    state.puzzleIndex = json::GetOr<int>(data, "puzzleIndex", 0);
    auto answers = data.find("foundAnswers");
    if (answers != data.end() && answers->is_array()) {
        for (const auto& answer : *answers) {
            // Entries that aren't strings are dropped and the order kept: ["A", 5, "B"] loads as
            // "A", "B".
            if (answer.is_string()) state.foundAnswers.push_back(answer.get<std::string>());
        }
    }
    return state;
}

engine::json::OrderedJson ZLXGameState::ToJson() const {
    engine::json::OrderedJson json = engine::json::OrderedJson::object();
    json["dataVer"] = DATA_VERSION;
    json["appVer"] = Services::Get<IZLXGame>().ApplicationVersion();
    json["packModified"] = packModified;
    json["packId"] = packId;
    json["puzzleIndex"] = puzzleIndex;
    json["foundAnswers"] = foundAnswers;
    return json;
}

}  // namespace zelto::inline gameplay
