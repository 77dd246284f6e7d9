#pragma once
// A label that shows a translation key's text (PopupParts::Text with a
// LocalizedLabel on it), for widgets built in code:
//
//   KeyedText::Make("Title", card, "prize_title", {}, style.heading, true, style.ink);
//   KeyedText::Make("Amount", row, "prize_coins", FormatArgs{25}, style.body, true, style.ink);

#include <optional>
#include <string>

#include "content/CompositeFormat.h"
#include "engine/render/Rgba8.h"
#include "engine/scene/GameObject.h"
#include "ui/kit/LocalizedLabel.h"

namespace zelto::inline ui {

class KeyedText {
public:
    // `args` set: the key's text is a pattern filled with them.
    static LocalizedLabel* Make(const std::string& name, engine::GameObject* parent, const std::string& key,
                                const std::optional<FormatArgs>& args, float size, bool bold, engine::Rgba8 colour);
    // Points an existing keyed label at a key, with or without arguments.
    static void Set(LocalizedLabel* label, const std::string& key, const std::optional<FormatArgs>& args = {});
};

}  // namespace zelto::inline ui
