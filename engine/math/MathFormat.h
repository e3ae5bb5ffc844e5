/*
 * Specialises fmt's formatter for each math type, with the parsing step inherited from
 * PlainFormatter and only the output written per type. Each format function writes through the
 * context's output iterator and returns the position after its text, as fmt requires. Bounds, Ray
 * and Plane print their vectors through a nested "{}", so the Vector3 specialisation has to stand
 * before them. ToString uses the same formatters, so changing a layout here changes both.
 */
#pragma once

// fmt formatters for the math types, so that log lines can print them with "{}".

#include <fmt/format.h>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Plane.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"
#include "engine/math/Vector4.h"

namespace engine::detail {

// The math types take no format options: "{}" only.
struct PlainFormatter {
    // Nothing is consumed, so fmt expects the closing brace right here; a format such as "{:.3f}"
    // for a vector is rejected as invalid.
    constexpr auto parse(fmt::format_parse_context& ctx) { return ctx.begin(); }
};

}  // namespace engine::detail

template <>
struct fmt::formatter<engine::Vector2> : engine::detail::PlainFormatter {
    auto format(const engine::Vector2& v, format_context& ctx) const {
        // The text is rounded to two decimals, so 0.004 prints as 0.00 and two different vectors
        // can look equal in a log.
        return fmt::format_to(ctx.out(), "({:.2f}, {:.2f})", v.x, v.y);
    }
};

template <>
struct fmt::formatter<engine::Vector3> : engine::detail::PlainFormatter {
    auto format(const engine::Vector3& v, format_context& ctx) const {
        return fmt::format_to(ctx.out(), "({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z);
    }
};

template <>
struct fmt::formatter<engine::Vector4> : engine::detail::PlainFormatter {
    auto format(const engine::Vector4& v, format_context& ctx) const {
        return fmt::format_to(ctx.out(), "({:.2f}, {:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z, v.w);
    }
};

template <>
struct fmt::formatter<engine::Vector2Int> : engine::detail::PlainFormatter {
    auto format(const engine::Vector2Int& v, format_context& ctx) const {
        return fmt::format_to(ctx.out(), "({}, {})", v.x, v.y);
    }
};

template <>
struct fmt::formatter<engine::Vector3Int> : engine::detail::PlainFormatter {
    auto format(const engine::Vector3Int& v, format_context& ctx) const {
        return fmt::format_to(ctx.out(), "({}, {}, {})", v.x, v.y, v.z);
    }
};

template <>
struct fmt::formatter<engine::Quaternion> : engine::detail::PlainFormatter {
    auto format(const engine::Quaternion& q, format_context& ctx) const {
        // Components of a rotation are small, so more digits are kept: a turn of one degree about
        // an axis has a component of about 0.00873, which two decimals would show as 0.01.
        return fmt::format_to(ctx.out(), "({:.5f}, {:.5f}, {:.5f}, {:.5f})", q.x, q.y, q.z, q.w);
    }
};

template <>
struct fmt::formatter<engine::Color> : engine::detail::PlainFormatter {
    auto format(const engine::Color& c, format_context& ctx) const {
        return fmt::format_to(ctx.out(), "RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", c.r, c.g, c.b, c.a);
    }
};

template <>
struct fmt::formatter<engine::Color32> : engine::detail::PlainFormatter {
    auto format(const engine::Color32& c, format_context& ctx) const {
        // fmt prints std::uint8_t as a number, not as a character. The prefix is the same as for
        // Color; white reads RGBA(255, 255, 255, 255) here and RGBA(1.000, 1.000, 1.000, 1.000)
        // there.
        return fmt::format_to(ctx.out(), "RGBA({}, {}, {}, {})", c.r, c.g, c.b, c.a);
    }
};

template <>
struct fmt::formatter<engine::Rect> : engine::detail::PlainFormatter {
    auto format(const engine::Rect& r, format_context& ctx) const {
        return fmt::format_to(ctx.out(), "(x:{:.2f}, y:{:.2f}, width:{:.2f}, height:{:.2f})", r.x, r.y, r.width,
                              r.height);
    }
};

template <>
struct fmt::formatter<engine::Bounds> : engine::detail::PlainFormatter {
    auto format(const engine::Bounds& b, format_context& ctx) const {
        // Extents are half sizes, so a box of size (2, 2, 2) prints extents of (1.00, 1.00, 1.00).
        return fmt::format_to(ctx.out(), "Center: {}, Extents: {}", b.center, b.extents);
    }
};

template <>
struct fmt::formatter<engine::Ray> : engine::detail::PlainFormatter {
    auto format(const engine::Ray& r, format_context& ctx) const {
        return fmt::format_to(ctx.out(), "Origin: {}, Dir: {}", r.origin, r.direction);
    }
};

template <>
struct fmt::formatter<engine::Plane> : engine::detail::PlainFormatter {
    auto format(const engine::Plane& p, format_context& ctx) const {
        return fmt::format_to(ctx.out(), "(normal:{}, distance:{:.2f})", p.normal, p.distance);
    }
};

// Four lines, one per row.
template <>
struct fmt::formatter<engine::Matrix4x4> : engine::detail::PlainFormatter {
    auto format(const engine::Matrix4x4& m, format_context& ctx) const {
        auto out = ctx.out();
        for (int row = 0; row < 4; ++row) {
            // The returned iterator is fed into the next call so that each row lands after the
            // previous one. The last row ends in a newline as well, so the text closes with a line
            // break.
            out = fmt::format_to(out, "{:.5f}\t{:.5f}\t{:.5f}\t{:.5f}\n", m(row, 0), m(row, 1), m(row, 2), m(row, 3));
        }
        return out;
    }
};
