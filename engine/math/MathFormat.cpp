/*
 * Gives the math types their ToString by handing each object to fmt with "{}", so the text matches
 * what a log line prints and the layout is decided only in the formatters.
 */
#include "engine/math/MathFormat.h"

namespace engine {

// The formatter specialisations must be visible at these calls or they do not compile, hence the
// include of MathFormat.h.
std::string Vector2::ToString() const { return fmt::format("{}", *this); }
std::string Vector3::ToString() const { return fmt::format("{}", *this); }
std::string Vector4::ToString() const { return fmt::format("{}", *this); }
std::string Vector2Int::ToString() const { return fmt::format("{}", *this); }
std::string Vector3Int::ToString() const { return fmt::format("{}", *this); }
std::string Quaternion::ToString() const { return fmt::format("{}", *this); }
std::string Color::ToString() const { return fmt::format("{}", *this); }
std::string Color32::ToString() const { return fmt::format("{}", *this); }
std::string Rect::ToString() const { return fmt::format("{}", *this); }
std::string Bounds::ToString() const { return fmt::format("{}", *this); }
std::string Ray::ToString() const { return fmt::format("{}", *this); }
std::string Matrix4x4::ToString() const { return fmt::format("{}", *this); }

}  // namespace engine
