#pragma once
// Draws a mesh with a material's texture. Properties set on the renderer
// (colours and floats by name) belong to this renderer alone and take the
// place of the material's: "_Color" tints what it draws; other names are
// kept for the game to read.

#include <map>
#include <memory>
#include <string>

#include "engine/render/Mesh.h"
#include "engine/render/RendererComponent.h"

namespace engine {

class MeshRenderer : public RendererComponent {
public:
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
    BlendMode blend = BlendMode::Blend;

    void SetColor(const std::string& name, Color value) { colors_[name] = value; }
    void SetFloat(const std::string& name, float value) { floats_[name] = value; }
    // The renderer's value, else the material's colour for "_Color", else
    // white (colours) or 0 (floats).
    Color GetColor(const std::string& name) const;
    float GetFloat(const std::string& name) const;
    bool HasProperty(const std::string& name) const { return colors_.count(name) || floats_.count(name); }
    void ClearProperties() {
        colors_.clear();
        floats_.clear();
    }

    void Draw(DrawContext& context) override;

private:
    std::map<std::string, Color> colors_;
    std::map<std::string, float> floats_;
};

}  // namespace engine
