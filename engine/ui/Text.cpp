#include "engine/ui/Text.h"

namespace engine {

// Out of line: inlined into a caller that passes a temporary, g++ 12's optimiser reports a false overlap.
void Text::SetText(std::string_view text) { text_.assign(text.data(), text.size()); }

}  // namespace engine
