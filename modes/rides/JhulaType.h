#pragma once
// The fun-fair's eleven rides, in the order the scenes and the phone's rides page number them.
#include <array>
#include <string_view>

enum class JhulaType {
    RollerCooster = 0,
    Tram = 1,
    FerrisWheel = 2,
    CircularJhula = 3,
    Octopus = 4,
    FreeFall = 5,
    SkyDrop = 6,
    Scambler = 7,
    CupJhula = 8,
    WaterSlide = 9,
    ChairCable = 10,
};

inline constexpr std::array<std::string_view, 11> kJhulaTypeNames{
    "RollerCooster", "Tram", "FerrisWheel", "CircularJhula", "Octopus", "FreeFall",
    "SkyDrop",       "Scambler", "CupJhula", "WaterSlide",   "ChairCable",
};

// The type's name as the log lines and the analytics events spell it.
inline std::string_view JhulaTypeName(JhulaType type) { return kJhulaTypeNames[static_cast<std::size_t>(type)]; }
