#pragma once
// A cell of the board grid: row then column, both signed 32-bit. Rows grow
// downwards, columns to the right; there is no fixed origin.
//
// Three kinds of coordinate are kept apart everywhere:
//   local  - a tile's cell within its tile group,
//   piece  - a cell relative to its piece (group's piece coordinate + local),
//   puzzle - a cell of the board (piece's puzzle coordinate + piece coordinate).
//
// Arithmetic wraps in 32 bits (as the hash does), so no operation on a Coord is
// undefined, whatever the values.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/model/GridMath.h"
#include "engine/core/Json.h"

namespace Tarnwick::ZeltoCore {

// Whether a lookup uses piece or puzzle coordinates.
enum class CoordSpace { Piece = 0, Puzzle = 1 };

namespace detail {
constexpr std::int32_t WrapAdd(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
constexpr std::int32_t WrapSub(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
constexpr std::int32_t WrapMul(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}
// Truncates toward zero; INT_MIN / -1 wraps to INT_MIN instead of trapping.
constexpr std::int32_t WrapDiv(std::int32_t a, std::int32_t b) {
    if (b == -1) return WrapSub(0, a);
    return a / b;
}
}  // namespace detail

struct Coord {
    std::int32_t row = 0;
    std::int32_t col = 0;

    constexpr Coord() = default;
    constexpr Coord(std::int32_t row_, std::int32_t col_) : row(row_), col(col_) {}

    static const Coord zero;
    static const Coord one;
    static const Coord max;  // start value of running minima
    static const Coord min;  // start value of running maxima
    static const Coord up;
    static const Coord down;
    static const Coord left;
    static const Coord right;
    static const Coord upleft;
    static const Coord upright;
    static const Coord downleft;
    static const Coord downright;
    // up, right, down, left
    static const std::array<Coord, 4> direction4;
    // clockwise from up: up, upright, right, downright, down, downleft, left, upleft
    static const std::array<Coord, 8> direction8;

    // The local position of the cell: (col, -row, 0).
    engine::Vector3 vector3() const { return {static_cast<float>(col), -static_cast<float>(row), 0.0f}; }
    // (col, row) as a two-component vector.
    engine::Vector2 size() const { return {static_cast<float>(col), static_cast<float>(row)}; }

    friend constexpr Coord operator+(Coord a, Coord b) {
        return {detail::WrapAdd(a.row, b.row), detail::WrapAdd(a.col, b.col)};
    }
    friend constexpr Coord operator-(Coord a, Coord b) {
        return {detail::WrapSub(a.row, b.row), detail::WrapSub(a.col, b.col)};
    }
    friend constexpr Coord operator*(Coord a, std::int32_t k) {
        return {detail::WrapMul(a.row, k), detail::WrapMul(a.col, k)};
    }
    friend constexpr Coord operator*(std::int32_t k, Coord a) { return a * k; }
    // Each component divided, truncating toward zero. The divisor must not be 0.
    friend constexpr Coord operator/(Coord a, std::int32_t k) {
        return {detail::WrapDiv(a.row, k), detail::WrapDiv(a.col, k)};
    }
    constexpr Coord operator-() const { return {detail::WrapSub(0, row), detail::WrapSub(0, col)}; }
    Coord& operator+=(Coord o) { return *this = *this + o; }
    Coord& operator-=(Coord o) { return *this = *this - o; }
    friend constexpr bool operator==(Coord a, Coord b) { return a.row == b.row && a.col == b.col; }
    friend constexpr bool operator!=(Coord a, Coord b) { return !(a == b); }

    constexpr bool Equals(Coord other) const { return *this == other; }
    // row * -1521134295 + col + 1065785319, wrapping in 32 bits.
    constexpr std::int32_t GetHashCode() const {
        return detail::WrapAdd(detail::WrapAdd(detail::WrapMul(row, -1521134295), col), 1065785319);
    }
    constexpr Coord Clone() const { return *this; }

    // "row,col"
    std::string ToString() const;
    // {"col": c, "row": r}, in that order.
    engine::json::OrderedJson ToJson() const;
    // Reads "col" and "row" as 32-bit integers; nothing when either is missing
    // or not such an integer (and when `json` is not an object).
    template <typename J>
    static std::optional<Coord> Parse(const J& json) {
        auto c = engine::json::Get<std::int32_t>(json, "col");
        auto r = engine::json::Get<std::int32_t>(json, "row");
        if (!c || !r) return std::nullopt;
        return Coord(*r, *c);
    }

    // Componentwise minimum and maximum, for running bounds.
    static constexpr Coord Min(Coord a, Coord b) {
        return {a.row < b.row ? a.row : b.row, a.col < b.col ? a.col : b.col};
    }
    static constexpr Coord Max(Coord a, Coord b) {
        return {a.row > b.row ? a.row : b.row, a.col > b.col ? a.col : b.col};
    }
};

inline constexpr Coord Coord::zero{0, 0};
inline constexpr Coord Coord::one{1, 1};
inline constexpr Coord Coord::max{2147483647, 2147483647};
inline constexpr Coord Coord::min{-2147483647 - 1, -2147483647 - 1};
inline constexpr Coord Coord::up{-1, 0};
inline constexpr Coord Coord::down{1, 0};
inline constexpr Coord Coord::left{0, -1};
inline constexpr Coord Coord::right{0, 1};
inline constexpr Coord Coord::upleft{-1, -1};
inline constexpr Coord Coord::upright{-1, 1};
inline constexpr Coord Coord::downleft{1, -1};
inline constexpr Coord Coord::downright{1, 1};
inline constexpr std::array<Coord, 4> Coord::direction4{Coord{-1, 0}, Coord{0, 1}, Coord{1, 0}, Coord{0, -1}};
inline constexpr std::array<Coord, 8> Coord::direction8{Coord{-1, 0}, Coord{-1, 1}, Coord{0, 1},  Coord{1, 1},
                                                        Coord{1, 0},  Coord{1, -1}, Coord{0, -1}, Coord{-1, -1}};

}  // namespace Tarnwick::ZeltoCore

template <>
struct std::hash<Tarnwick::ZeltoCore::Coord> {
    std::size_t operator()(const Tarnwick::ZeltoCore::Coord& c) const noexcept {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(c.GetHashCode()));
    }
};
