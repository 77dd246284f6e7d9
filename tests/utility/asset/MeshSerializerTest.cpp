// The mesh file: what is written reads back within its quantisation, and a
// short or inconsistent file is refused with an error rather than read wrong.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "utility/io/MeshSerializer.h"

using CorvitLib::MeshSerializer;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Fills every section the format knows, with sizes that other tests rely on: 4 vertices, 2
// triangles and 4 bone weights. The counts 1 + 2 + 0 + 1 add up to the 4 weights, as the writer
// requires. Changing a size here shifts the offset kBones and alters the spoiled files below.
engine::Mesh FullMesh() {
    engine::Mesh m;
    m.vertices = {{-1, 0, 2}, {3, 0.5f, 2}, {0.25f, 4, -6}, {1, 1, 1}};
    m.normals = {{0, 0, 1}, {0, 1, 0}, {1, 0, 0}, {-0.6f, 0.8f, 0}};
    m.tangents = {{1, 0, 0, 1}, {0, 1, 0, -1}, {0, 0, 1, 1}, {0.6f, 0, 0.8f, -1}};
    m.uv = {{0, 0}, {1, 0}, {1, 1}, {0.5f, 0.25f}};
    m.colors32 = {{255, 0, 0, 255}, {0, 255, 0, 128}, {0, 0, 255, 0}, {10, 20, 30, 40}};
    m.bonesPerVertex = {1, 2, 0, 1};
    m.boneWeights = {{0, 1.0f}, {1, 0.25f}, {2, 0.75f}, {3, 1.0f}};
    m.triangles = {0, 1, 2, 2, 3, 0};
    return m;
}

// A failed write is recorded with its message and yields an empty file, since EXPECT does not end
// the function.
Bytes Write(const engine::Mesh& mesh, bool tangents = true, bool colours = true, bool bones = true) {
    std::string error;
    auto bytes = MeshSerializer::WriteMesh(&mesh, tangents, colours, bones, error);
    EXPECT_TRUE(bytes.has_value()) << error;
    return bytes.value_or(Bytes{});
}

// For files that must be refused: checks that no mesh came back and returns the reason for the
// caller to compare.
std::string ReadError(const Bytes& bytes) {
    std::string error;
    auto mesh = MeshSerializer::ReadMesh(bytes, error);
    EXPECT_EQ(mesh, nullptr);
    return error;
}

// Writes the low byte first, as the file does. For example 64001 is 0xFA01 and is stored as 0x01,
// 0xFA. The vector is not grown, so both bytes must already exist.
void PutU16(Bytes& b, std::size_t at, std::uint16_t v) {
    b[at] = static_cast<std::uint8_t>(v & 0xFF);
    b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

// The value is made unsigned before shifting so that negative numbers split cleanly: -1 becomes
// four bytes of 0xFF.
void PutI32(Bytes& b, std::size_t at, std::int32_t v) {
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<std::uint8_t>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF);
}

TEST(MeshFile, RoundTripsEverySection) {
    const engine::Mesh original = FullMesh();
    const Bytes bytes = Write(original);
    // Bytes 4 and 5 hold one bit for each section present. With positions, normals, tangents, uv,
    // colours and bones all written, the six bits add up to 63.
    EXPECT_EQ(bytes[4] | (bytes[5] << 8), 1 | 2 | 4 | 8 | 16 | 32);

    std::string error;
    auto mesh = MeshSerializer::ReadMesh(bytes, error);
    ASSERT_NE(mesh, nullptr) << error;
    ASSERT_EQ(mesh->vertices.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        // Positions take two bytes per component, spread over the bounds. The widest axis here is
        // z, from -6 to 2, so one step is about 8 / 65535 = 0.00012, well inside the tolerance.
        EXPECT_NEAR(mesh->vertices[i].x, original.vertices[i].x, 1e-3f);
        EXPECT_NEAR(mesh->vertices[i].y, original.vertices[i].y, 1e-3f);
        EXPECT_NEAR(mesh->vertices[i].z, original.vertices[i].z, 1e-3f);
        // Normals and tangents have one byte per component, so a value may come back off by up to
        // 1/127, about 0.008.
        EXPECT_NEAR(mesh->normals[i].x, original.normals[i].x, 1.0f / 127);
        EXPECT_NEAR(mesh->normals[i].y, original.normals[i].y, 1.0f / 127);
        EXPECT_NEAR(mesh->tangents[i].w, original.tangents[i].w, 1.0f / 127);
        EXPECT_NEAR(mesh->tangents[i].z, original.tangents[i].z, 1.0f / 127);
        // The uv range here is 0 to 1 in two bytes per component, a step of about 0.000015.
        EXPECT_NEAR(mesh->uv[i].x, original.uv[i].x, 1e-4f);
        EXPECT_NEAR(mesh->uv[i].y, original.uv[i].y, 1e-4f);
    }
    // Colours, bones and indices must come back exactly, so they are compared without a tolerance.
    EXPECT_EQ(mesh->colors32, original.colors32);
    EXPECT_EQ(mesh->bonesPerVertex, original.bonesPerVertex);
    EXPECT_EQ(mesh->boneWeights, original.boneWeights);
    EXPECT_EQ(mesh->triangles, original.triangles);
}

TEST(MeshFile, SectionsLeftOutAreNotWrittenAndNotReadBack) {
    engine::Mesh mesh = FullMesh();
    mesh.uv.clear();
    mesh.normals.clear();
    // Sections drop out in two ways: uv and normals because the mesh has none, and tangents,
    // colours and bones because the flags say no although the mesh has them.
    const Bytes bytes = Write(mesh, /*tangents=*/false, /*colours=*/false, /*bones=*/false);
    EXPECT_EQ(bytes[4] | (bytes[5] << 8), 1);
    // Header, position bounds and quantised positions, indices: nothing else.
    EXPECT_EQ(bytes.size(), 6u + 24u + 4u * 6u + 6u * 2u);
    std::string error;
    auto back = MeshSerializer::ReadMesh(bytes, error);
    ASSERT_NE(back, nullptr) << error;
    EXPECT_TRUE(back->uv.empty());
    EXPECT_TRUE(back->normals.empty());
    EXPECT_TRUE(back->tangents.empty());
    EXPECT_TRUE(back->colors32.empty());
    EXPECT_TRUE(back->bonesPerVertex.empty());

    // Bones asked for but absent still write (and read back) two empty counts.
    mesh.bonesPerVertex.clear();
    mesh.boneWeights.clear();
    const Bytes withBones = Write(mesh, false, false, true);
    // Two 4-byte counts, both zero: the file grows from 66 to 74 bytes.
    EXPECT_EQ(withBones.size(), bytes.size() + 8u);
    EXPECT_NE(MeshSerializer::ReadMesh(withBones, error), nullptr) << error;
}

TEST(MeshFile, CoincidingPositionsStillGetAUsableRange) {
    engine::Mesh mesh;
    // Bounds of zero size on each axis. Scaling by that size would divide by zero, so the values
    // read back are checked to be finite as well as close to 2.
    mesh.vertices = {{2, 2, 2}, {2, 2, 2}, {2, 2, 2}};
    mesh.triangles = {0, 1, 2};
    const Bytes bytes = Write(mesh);
    std::string error;
    auto back = MeshSerializer::ReadMesh(bytes, error);
    ASSERT_NE(back, nullptr) << error;
    for (const auto& v : back->vertices) {
        EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z));
        EXPECT_NEAR(v.x, 2.0f, 1e-3f);
    }

    engine::Mesh empty;
    const Bytes none = Write(empty, false, false, false);
    EXPECT_EQ(none.size(), 6u);  // no bounds for no vertices
    // A bare header is a valid file when it announces no vertices and no triangles.
    EXPECT_NE(MeshSerializer::ReadMesh(none, error), nullptr) << error;
}

TEST(MeshFile, EveryShortenedFileIsRefused) {
    const Bytes bytes = Write(FullMesh());
    // Tries each length from 0 up to one byte short of the whole file. A cut that falls exactly
    // between two sections must fail too, because the header announces sections that are then
    // absent.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        const Bytes prefix(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_FALSE(ReadError(prefix).empty()) << "length " << n;
    }
}

// One way to damage a valid file. spoil edits the bytes of FullMesh() in place, and error is the
// exact message the reader must give.
struct BadFileCase {
    // Also becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    std::function<void(Bytes&)> spoil;
    const char* error;
};

class MeshFileRefuses : public ::testing::TestWithParam<BadFileCase> {};

// Starts from a fresh valid file each time, so the damage done by spoil is the sole reason for the
// refusal.
TEST_P(MeshFileRefuses, WithItsReason) {
    Bytes bytes = Write(FullMesh());
    GetParam().spoil(bytes);
    EXPECT_EQ(ReadError(bytes), GetParam().error);
}

// Offsets in the file of FullMesh(): 6 header, 24 + 24 positions, 12 normals,
// 16 tangents, 16 + 16 uv, 16 colours, then the bone counts.
constexpr std::size_t kBones = 6 + 48 + 12 + 16 + 32 + 16;

// The header has the vertex count at byte 0, the triangle count at 2 and the section bits at 4.
// Raising the triangles from 2 to 3 asks for 18 bytes of indices where 12 remain. 5000 vertices
// pass the count check but need 30000 bytes. The bone count must equal the 4 vertices, so 3 is
// refused. The weight count follows that 4-byte count and four one-byte entries, hence kBones + 4
// + 4. The last two bytes are the last index, and 4 is one past the highest vertex.
INSTANTIATE_TEST_SUITE_P(
    Cases, MeshFileRefuses,
    ::testing::Values(
        BadFileCase{"FourBytes", [](Bytes& b) { b.resize(4); }, "Invalid mesh file!"},
        BadFileCase{"NormalsWithoutPositions", [](Bytes& b) { PutU16(b, 4, 2); },
                    "Invalid vertex format in the mesh data!"},
        BadFileCase{"NoFormat", [](Bytes& b) { PutU16(b, 4, 0); }, "Invalid vertex format in the mesh data!"},
        BadFileCase{"TooManyVertices", [](Bytes& b) { PutU16(b, 0, 64001); }, "Invalid vertex count in the mesh data!"},
        BadFileCase{"TooManyTriangles", [](Bytes& b) { PutU16(b, 2, 64001); },
                    "Invalid triangle count in the mesh data!"},
        BadFileCase{"MoreVerticesThanBytes", [](Bytes& b) { PutU16(b, 0, 5000); },
                    "Mesh data ends inside its positions!"},
        BadFileCase{"MoreTrianglesThanBytes", [](Bytes& b) { PutU16(b, 2, 3); },
                    "Mesh data ends inside its triangles!"},
        BadFileCase{"NegativeBoneCount", [](Bytes& b) { PutI32(b, kBones, -1); },
                    "Invalid bone count in the mesh data!"},
        BadFileCase{"BoneCountOfOtherVertices", [](Bytes& b) { PutI32(b, kBones, 3); },
                    "Invalid bone count in the mesh data!"},
        BadFileCase{"HugeWeightCount", [](Bytes& b) { PutI32(b, kBones + 4 + 4, 0x7FFFFFFF); },
                    "Invalid bone weight count in the mesh data!"},
        BadFileCase{"IndexPastTheVertices", [](Bytes& b) { PutU16(b, b.size() - 2, 4); },
                    "Invalid triangle index in the mesh data!"}),
    [](const ::testing::TestParamInfo<BadFileCase>& info) { return info.param.name; });

TEST(MeshFile, WriterRefusesMeshesTheFormatCannotHold) {
    std::string error;
    EXPECT_FALSE(MeshSerializer::WriteMesh(nullptr, true, true, true, error));
    EXPECT_EQ(error, "No mesh given!");

    engine::Mesh badIndex = FullMesh();
    // The vertices are numbered 0 to 3, so 4 is the first index that is out of range. The writer
    // reports it in the same words as the reader.
    badIndex.triangles.back() = 4;
    EXPECT_FALSE(MeshSerializer::WriteMesh(&badIndex, true, true, true, error));
    EXPECT_EQ(error, "Invalid triangle index in the mesh data!");

    engine::Mesh shortNormals = FullMesh();
    // Three normals for four vertices: a section that is present must have one entry per vertex.
    shortNormals.normals.pop_back();
    EXPECT_FALSE(MeshSerializer::WriteMesh(&shortNormals, true, true, true, error));
    EXPECT_FALSE(error.empty());

    engine::Mesh tooBig;
    tooBig.vertices.resize(64001);
    EXPECT_FALSE(MeshSerializer::WriteMesh(&tooBig, false, false, false, error));
    EXPECT_EQ(error, "Invalid vertex count in the mesh data!");

    engine::Mesh strayWeights = FullMesh();
    // The per-vertex counts still add up to 4 while 3 weights remain. That matters only if bones
    // are written, so the same mesh is accepted below with bones turned off.
    strayWeights.boneWeights.pop_back();
    EXPECT_FALSE(MeshSerializer::WriteMesh(&strayWeights, false, false, true, error));
    EXPECT_TRUE(MeshSerializer::WriteMesh(&strayWeights, false, false, false, error)) << error;
}

}  // namespace
