#include "ui/kit/KeyedText.h"

#include "content/Translation.h"
#include "ui/popups/PopupParts.h"

namespace zelto::inline ui {

LocalizedLabel* KeyedText::Make(const std::string& name, engine::GameObject* parent, const std::string& key,
                                const std::optional<FormatArgs>& args, float size, bool bold, engine::Rgba8 colour) {
    engine::ui::Label* label = PopupParts::Text(name, parent, "", size, bold, colour);
    auto* localized = label->gameObject()->AddComponent<LocalizedLabel>();
    Set(localized, key, args);
    return localized;
}

void KeyedText::Set(LocalizedLabel* label, const std::string& key, const std::optional<FormatArgs>& args) {
    if (!label) return;
    if (!Translation::isInit()) {
        // Built before the table is read (the popups of the main scene):
        // the label shows the key's text once the table is ready.
        label->key = key;
        label->args = args;
        label->text.clear();
        return;
    }
    if (args)
        label->SetKeyFormat(key, *args);
    else
        label->SetKey(key);
}

}  // namespace zelto::inline ui
