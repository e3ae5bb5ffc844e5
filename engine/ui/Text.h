#pragma once
// A text: the string and its size, in the graphic's colour.
#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"

namespace engine {

class Text final : public Graphic {
    ENGINE_COMPONENT(Text)
public:
    const std::string& text() const { return text_; }
    // Reuses the string's storage, so a text rewritten every frame stays off the heap once it is long enough.
    void SetText(std::string_view text);
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size; }

private:
    std::string text_;
    int fontSize_ = 14;
};

}  // namespace engine
