#pragma once
// A mesh: vertex positions with optional normals, tangents, texture
// coordinates, colours and bone weights, and a triangle list. Drawn by a
// MeshRenderer with a material.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Rgba8.h"
#include "engine/render/Texture.h"

namespace engine {

struct BoneWeight1 {
    int boneIndex = 0;
    float weight = 0;
    friend bool operator==(const BoneWeight1&, const BoneWeight1&) = default;
};

struct Mesh {
    std::string name;
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector4> tangents;
    std::vector<Vector2> uv;
    std::vector<Rgba8> colors32;
    std::vector<std::uint8_t> bonesPerVertex;  // bones of each vertex, in vertex order
    std::vector<BoneWeight1> boneWeights;      // all weights of all vertices, in vertex order
    std::vector<int> triangles;                // three vertex indices per triangle
};

struct Material {
    std::string name;
    std::string shader;
    std::shared_ptr<Texture> mainTexture;
    Color color = Color::white();
    // Named vector values for the shader that reads them.
    std::map<std::string, Vector4> vectors;

    void SetVector(const std::string& key, Vector4 value) { vectors[key] = value; }
    // (0, 0, 0, 0) for a name never set.
    Vector4 GetVector(const std::string& key) const {
        auto it = vectors.find(key);
        return it != vectors.end() ? it->second : Vector4();
    }
};

}  // namespace engine
