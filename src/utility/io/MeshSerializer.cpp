/*
 * Converts between an engine::Mesh and compact little-endian bytes, storing positions and texture
 * coordinates as 16-bit steps inside saved bounds and directions as one byte per component.
 * Reading takes the header, then the sections in a fixed order, and tests each length before the
 * unchecked Reader calls consume it. Writing validates the mesh before the first byte, derives the
 * format flags, then emits the same sections in the same order. The two directions share nothing
 * but that layout, so a change to a section's order or width must be made in both.
 */
#include "utility/io/MeshSerializer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <initializer_list>

namespace CorvitLib {

namespace {

// The largest 16-bit value, so a stored 0 means a range's minimum and 65535 its maximum.
constexpr float kQuantSteps = 65535.0f;

// Reads little-endian values from a byte span, never past its end.
class Reader {
public:
    // Keeps a view only: the bytes must outlive the reader.
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::size_t Left() const { return bytes_.size() - pos_; }
    // Compares with what is left instead of adding n to pos_, so a huge n cannot overflow the sum.
    bool Has(std::size_t n) const { return n <= Left(); }

    // The reads do no bounds test of their own; callers must have covered them with Has or
    // TooShort.
    std::uint8_t U8() { return bytes_[pos_++]; }
    std::uint16_t U16() {
        const std::uint16_t v = static_cast<std::uint16_t>(bytes_[pos_] | (bytes_[pos_ + 1] << 8));
        pos_ += 2;
        return v;
    }
    std::uint32_t U32() {
        // Each byte is widened to unsigned first, because a promoted int shifted by 24 would reach
        // the sign bit.
        const std::uint32_t v =
            static_cast<std::uint32_t>(bytes_[pos_]) | (static_cast<std::uint32_t>(bytes_[pos_ + 1]) << 8) |
            (static_cast<std::uint32_t>(bytes_[pos_ + 2]) << 16) | (static_cast<std::uint32_t>(bytes_[pos_ + 3]) << 24);
        pos_ += 4;
        return v;
    }
    std::int32_t I32() { return static_cast<std::int32_t>(U32()); }
    float F32() { return std::bit_cast<float>(U32()); }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
};

// Mirror of Reader: appends values low byte first, whatever the host's byte order, and leaves the
// result in `out`.
class Writer {
public:
    void U8(std::uint8_t v) { out.push_back(v); }
    void U16(std::uint16_t v) {
        out.push_back(static_cast<std::uint8_t>(v & 0xFF));
        out.push_back(static_cast<std::uint8_t>(v >> 8));
    }
    void U32(std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF));
    }
    void I32(std::int32_t v) { U32(static_cast<std::uint32_t>(v)); }
    void F32(float v) { U32(std::bit_cast<std::uint32_t>(v)); }

    std::vector<std::uint8_t> out;
};

// Inverse of Quantise up to its rounding: with bounds 0 and 10, q = 16383 gives about 2.49989.
float Dequantise(float min, float max, std::uint16_t q) {
    return min + (max - min) * (q / kQuantSteps);
}

// (value - min) / (max - min) * 65535, kept inside 0..65535 and cut toward zero.
std::uint16_t Quantise(float value, float min, float max) {
    // With bounds 0 and 10, the value 2.5 gives 16383.75 and is stored as 16383.
    const float q = (value - min) / (max - min) * kQuantSteps;
    // The negated test also catches NaN, which 0 / 0 gives when both bounds are equal; converting
    // NaN to an integer would be undefined.
    if (!(q > 0.0f)) return 0;
    if (q >= kQuantSteps) return 65535;
    return static_cast<std::uint16_t>(q);
}

// component * 127 + 128, kept inside 0..255 and cut toward zero.
std::uint8_t PackUnit(float component) {
    // -1 becomes 1, 0 becomes 128 and 1 becomes 255, so these three read back exactly; 0.5 gives
    // 191.5, stored as 191, and reads back as about 0.496.
    const float b = component * 127.0f + 128.0f;
    if (!(b > 0.0f)) return 0;
    if (b >= 255.0f) return 255;
    return static_cast<std::uint8_t>(b);
}

// Byte 0 gives about -1.008, slightly outside the unit range; PackUnit produces it only for
// components below -1 or NaN.
float UnpackUnit(std::uint8_t b) {
    return (static_cast<float>(b) - 128.0f) / 127.0f;
}

// Answers true when the section does not fit, with `error` set, so callers can return at once. It
// consumes nothing.
bool TooShort(const Reader& r, std::size_t need, const char* section, std::string& error) {
    if (r.Has(need)) return false;
    error = std::string("Mesh data ends inside its ") + section + "!";
    return true;
}

}  // namespace

// Every refusal returns null with `error` set. Bytes after the triangles and unknown format bits
// are ignored.
std::shared_ptr<engine::Mesh> MeshSerializer::ReadMesh(std::span<const std::uint8_t> bytes, std::string& error) {
    error.clear();
    // Three u16 header fields take 6 bytes, so this one test covers the next three reads.
    if (bytes.size() < 6) {
        error = "Invalid mesh file!";
        return nullptr;
    }
    Reader r(bytes);
    const int vertexCount = r.U16();
    const int triangleCount = r.U16();
    const std::uint16_t format = r.U16();
    // A u16 can hold up to 65535, so the limit still has to be tested.
    if (vertexCount > kMaxVertices) {
        error = "Invalid vertex count in the mesh data!";
        return nullptr;
    }
    if (triangleCount > kMaxTriangles) {
        error = "Invalid triangle count in the mesh data!";
        return nullptr;
    }
    if (format == 0 || (format & kPositions) == 0) {
        error = "Invalid vertex format in the mesh data!";
        return nullptr;
    }

    // Filled in place; an early return drops the only owner, so callers never receive a half-read
    // mesh.
    auto mesh = std::make_shared<engine::Mesh>();
    const auto n = static_cast<std::size_t>(vertexCount);

    if (n > 0) {
        // Six f32 bounds plus three u16 per vertex: 100 vertices need 24 + 600 = 624 bytes.
        // Testing before the resize keeps a short file from causing the allocation.
        if (TooShort(r, 6 * 4 + n * 3 * 2, "positions", error)) return nullptr;
        // Declarators are initialised left to right, so the reads follow the stored order. As
        // arguments of a single function call their order would be unspecified.
        const float minX = r.F32(), maxX = r.F32(), minY = r.F32(), maxY = r.F32(), minZ = r.F32(), maxZ = r.F32();
        mesh->vertices.resize(n);
        for (auto& v : mesh->vertices) {
            v.x = Dequantise(minX, maxX, r.U16());
            v.y = Dequantise(minY, maxY, r.U16());
            v.z = Dequantise(minZ, maxZ, r.U16());
        }
    }
    if (format & kNormals) {
        if (TooShort(r, n * 3, "normals", error)) return nullptr;
        mesh->normals.resize(n);
        for (auto& v : mesh->normals) {
            v.x = UnpackUnit(r.U8());
            v.y = UnpackUnit(r.U8());
            v.z = UnpackUnit(r.U8());
        }
    }
    if (format & kTangents) {
        if (TooShort(r, n * 4, "tangents", error)) return nullptr;
        mesh->tangents.resize(n);
        for (auto& v : mesh->tangents) {
            v.x = UnpackUnit(r.U8());
            v.y = UnpackUnit(r.U8());
            v.z = UnpackUnit(r.U8());
            v.w = UnpackUnit(r.U8());
        }
    }
    // The bounds are absent when there are no vertices, so the flag alone must not trigger their
    // reading.
    if ((format & kTexCoords) && n > 0) {
        if (TooShort(r, 4 * 4 + n * 2 * 2, "texture coordinates", error)) return nullptr;
        const float minU = r.F32(), maxU = r.F32(), minV = r.F32(), maxV = r.F32();
        mesh->uv.resize(n);
        for (auto& v : mesh->uv) {
            v.x = Dequantise(minU, maxU, r.U16());
            v.y = Dequantise(minV, maxV, r.U16());
        }
    }
    if (format & kColors) {
        if (TooShort(r, n * 4, "colours", error)) return nullptr;
        mesh->colors32.resize(n);
        for (auto& c : mesh->colors32) {
            c.r = r.U8();
            c.g = r.U8();
            c.b = r.U8();
            c.a = r.U8();
        }
    }
    if (format & kBoneWeights) {
        // This section's length depends on counts inside it, so it is tested in three stages: the
        // first count, the per-vertex bytes with the second count, then the records.
        if (TooShort(r, 4, "bone weights", error)) return nullptr;
        const std::int32_t counts = r.I32();
        // No bones at all, or one count per vertex.
        if (counts < 0 || (counts != 0 && static_cast<std::size_t>(counts) != n)) {
            error = "Invalid bone count in the mesh data!";
            return nullptr;
        }
        // The extra 4 bytes are the record count that follows the per-vertex bytes.
        if (TooShort(r, static_cast<std::size_t>(counts) + 4, "bone weights", error)) return nullptr;
        std::vector<std::uint8_t> bonesPerVertex(static_cast<std::size_t>(counts));
        std::size_t total = 0;
        for (auto& b : bonesPerVertex) {
            b = r.U8();
            total += b;
        }
        const std::int32_t records = r.I32();
        // Ties both arrays together: per-vertex counts of 2, 1 and 4 demand exactly 7 records, so
        // walking the weights by those counts ends at the last one.
        if (records < 0 || static_cast<std::size_t>(records) != total) {
            error = "Invalid bone weight count in the mesh data!";
            return nullptr;
        }
        if (TooShort(r, static_cast<std::size_t>(records) * 8, "bone weights", error)) return nullptr;
        std::vector<engine::BoneWeight1> weights(static_cast<std::size_t>(records));
        for (auto& w : weights) {
            w.boneIndex = r.I32();
            w.weight = r.F32();
        }
        mesh->bonesPerVertex = std::move(bonesPerVertex);
        mesh->boneWeights = std::move(weights);
    }

    const auto indexCount = static_cast<std::size_t>(triangleCount) * 3;
    if (TooShort(r, indexCount * 2, "triangles", error)) return nullptr;
    mesh->triangles.resize(indexCount);
    for (int& index : mesh->triangles) {
        index = r.U16();
        // With no vertices every index fails, so such a mesh can only have zero triangles.
        if (static_cast<std::size_t>(index) >= n) {
            error = "Invalid triangle index in the mesh data!";
            return nullptr;
        }
    }
    return mesh;
}

// The save flags only leave sections out; normals and texture coordinates are written whenever the
// mesh has them.
std::optional<std::vector<std::uint8_t>> MeshSerializer::WriteMesh(const engine::Mesh* mesh, bool saveTangents,
                                                                   bool saveColor, bool saveBones, std::string& error) {
    error.clear();
    if (mesh == nullptr) {
        error = "No mesh given!";
        return std::nullopt;
    }
    const std::size_t n = mesh->vertices.size();
    if (n > static_cast<std::size_t>(kMaxVertices)) {
        error = "Invalid vertex count in the mesh data!";
        return std::nullopt;
    }
    if (mesh->triangles.size() % 3 != 0 || mesh->triangles.size() / 3 > static_cast<std::size_t>(kMaxTriangles)) {
        error = "Invalid triangle count in the mesh data!";
        return std::nullopt;
    }
    // Besides catching bad indices, this makes the narrowing to u16 at the end lossless, since n
    // is at most 64000.
    for (int index : mesh->triangles) {
        if (index < 0 || static_cast<std::size_t>(index) >= n) {
            error = "Invalid triangle index in the mesh data!";
            return std::nullopt;
        }
    }
    // An empty section counts as absent. Tangents, colours and bones are checked only when they
    // are to be saved.
    auto sectionFits = [n](std::size_t size) { return size == 0 || size == n; };
    if (!sectionFits(mesh->normals.size()) || (saveTangents && !sectionFits(mesh->tangents.size())) ||
        !sectionFits(mesh->uv.size()) || (saveColor && !sectionFits(mesh->colors32.size()))) {
        error = "A vertex section of the mesh does not match its vertex count!";
        return std::nullopt;
    }
    if (saveBones) {
        std::size_t total = 0;
        for (std::uint8_t b : mesh->bonesPerVertex) total += b;
        // Same agreement between counts and records that ReadMesh demands.
        if (!sectionFits(mesh->bonesPerVertex.size()) || total != mesh->boneWeights.size()) {
            error = "Invalid bone weights in the mesh data!";
            return std::nullopt;
        }
    }

    std::uint16_t format = kPositions;
    if (!mesh->normals.empty()) format |= kNormals;
    if (saveTangents && !mesh->tangents.empty()) format |= kTangents;
    if (!mesh->uv.empty()) format |= kTexCoords;
    if (saveColor && !mesh->colors32.empty()) format |= kColors;
    // Set by the request alone: a mesh without bones then stores two zero counts, 8 bytes in all.
    if (saveBones) format |= kBoneWeights;

    Writer w;
    w.U16(static_cast<std::uint16_t>(n));
    w.U16(static_cast<std::uint16_t>(mesh->triangles.size() / 3));
    w.U16(format);

    if (n > 0) {
        // A box of side 0.001 around the first position, grown to hold them all,
        // so coinciding positions still give a usable range.
        const engine::Vector3 first = mesh->vertices.front();
        engine::Vector3 lo(first.x - 0.0005f, first.y - 0.0005f, first.z - 0.0005f);
        engine::Vector3 hi(first.x + 0.0005f, first.y + 0.0005f, first.z + 0.0005f);
        for (const auto& v : mesh->vertices) {
            lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
            hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
        }
        // Minimum and maximum alternate per axis, as ReadMesh takes them.
        for (float bound : {lo.x, hi.x, lo.y, hi.y, lo.z, hi.z}) w.F32(bound);
        for (const auto& v : mesh->vertices) {
            w.U16(Quantise(v.x, lo.x, hi.x));
            w.U16(Quantise(v.y, lo.y, hi.y));
            w.U16(Quantise(v.z, lo.z, hi.z));
        }
    }
    if (format & kNormals) {
        for (const auto& v : mesh->normals) {
            w.U8(PackUnit(v.x));
            w.U8(PackUnit(v.y));
            w.U8(PackUnit(v.z));
        }
    }
    if (format & kTangents) {
        for (const auto& v : mesh->tangents) {
            w.U8(PackUnit(v.x));
            w.U8(PackUnit(v.y));
            w.U8(PackUnit(v.z));
            w.U8(PackUnit(v.w));
        }
    }
    if (format & kTexCoords) {
        // The flag is set only for a non-empty uv array, so front() is valid here.
        const engine::Vector2 first = mesh->uv.front();
        // The margin on both sides keeps identical coordinates from collapsing the range to zero
        // width at ordinary magnitudes.
        engine::Vector2 lo(first.x - 0.001f, first.y - 0.001f);
        engine::Vector2 hi(first.x + 0.001f, first.y + 0.001f);
        for (const auto& v : mesh->uv) {
            lo = {std::min(lo.x, v.x), std::min(lo.y, v.y)};
            hi = {std::max(hi.x, v.x), std::max(hi.y, v.y)};
        }
        for (float bound : {lo.x, hi.x, lo.y, hi.y}) w.F32(bound);
        for (const auto& v : mesh->uv) {
            w.U16(Quantise(v.x, lo.x, hi.x));
            w.U16(Quantise(v.y, lo.y, hi.y));
        }
    }
    if (format & kColors) {
        for (const auto& c : mesh->colors32) {
            w.U8(c.r);
            w.U8(c.g);
            w.U8(c.b);
            w.U8(c.a);
        }
    }
    if (format & kBoneWeights) {
        w.I32(static_cast<std::int32_t>(mesh->bonesPerVertex.size()));
        for (std::uint8_t b : mesh->bonesPerVertex) w.U8(b);
        w.I32(static_cast<std::int32_t>(mesh->boneWeights.size()));
        for (const auto& bw : mesh->boneWeights) {
            w.I32(bw.boneIndex);
            w.F32(bw.weight);
        }
    }
    // No index count is stored; the reader derives it from the header's triangle count.
    for (int index : mesh->triangles) w.U16(static_cast<std::uint16_t>(index));
    // `out` is a member, so without the move the whole buffer would be copied.
    return std::move(w.out);
}

}  // namespace CorvitLib
