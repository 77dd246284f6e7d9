#pragma once
// The library's compact mesh file. All numbers little-endian (u16 unsigned
// 16-bit, i32 signed 32-bit, f32 IEEE single):
//
//   u16 vertexCount (at most 64000), u16 triangleCount (at most 64000),
//   u16 format: 1 positions (always), 2 normals, 4 tangents, 8 texture
//               coordinates, 16 colours, 32 bone weights
//   positions   6 f32 bounds (min x, max x, min y, max y, min z, max z), then
//               3 u16 per vertex: min + (max - min) * q / 65535; nothing at all
//               for no vertices
//   normals     3 bytes per vertex, (byte - 128) / 127          (flag 2)
//   tangents    4 bytes per vertex, likewise                     (flag 4)
//   uv          4 f32 bounds (min u, max u, min v, max v), then 2 u16 per
//               vertex; nothing for no vertices                  (flag 8)
//   colours     4 bytes per vertex: r, g, b, a                   (flag 16)
//   bones       i32 n, n bytes (bones of each vertex); i32 m, m records of
//               i32 bone index and f32 weight                    (flag 32)
//   triangles   triangleCount * 3 u16 vertex indices
//
// The reader checks every count and length against the bytes it has and the
// indices against the vertices, so a short or inconsistent file is refused
// with an error instead of giving a broken mesh. The writer refuses meshes the
// format cannot hold rather than write a file that reads back wrong.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Mesh.h"

namespace CorvitLib {

class MeshSerializer {
public:
    static constexpr int kMaxVertices = 64000;
    static constexpr int kMaxTriangles = 64000;

    enum Format : std::uint16_t {
        kPositions = 1,
        kNormals = 2,
        kTangents = 4,
        kTexCoords = 8,
        kColors = 16,
        kBoneWeights = 32,
    };

    // The mesh, or null with the reason in `error`.
    static std::shared_ptr<engine::Mesh> ReadMesh(std::span<const std::uint8_t> bytes, std::string& error);
    // The file's bytes, or nothing with the reason in `error`.
    static std::optional<std::vector<std::uint8_t>> WriteMesh(const engine::Mesh* mesh, bool saveTangents,
                                                              bool saveColor, bool saveBones, std::string& error);
};

}  // namespace CorvitLib
