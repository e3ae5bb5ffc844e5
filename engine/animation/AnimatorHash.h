#pragma once
// The animator's name hash: CRC-32 of the name's bytes, as a signed 32-bit id. Stable across runs and
// builds, so ids may be computed once (even at compile time) and compared with state and parameter ids.
#include <array>
#include <cstdint>
#include <string_view>

namespace engine {

namespace detail {

constexpr std::array<std::uint32_t, 256> MakeCrc32Table() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int bit = 0; bit < 8; ++bit) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}

inline constexpr std::array<std::uint32_t, 256> crc32Table = MakeCrc32Table();

}  // namespace detail

constexpr int AnimatorHash(std::string_view name) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (char ch : name) crc = detail::crc32Table[(crc ^ static_cast<std::uint8_t>(ch)) & 0xFFu] ^ (crc >> 8);
    return static_cast<int>(~crc);
}

}  // namespace engine
