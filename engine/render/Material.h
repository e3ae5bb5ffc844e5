#pragma once
// A material: a name and values by property name ("_Color", "_MainTex", "_Glossiness"...). Renderers
// share materials through std::shared_ptr; a renderer's own copy (an instance) is made on demand.
// Setting a property adds it; reading one the material lacks gives the default with a warning, once
// per material and name.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/Texture.h"

namespace engine {

class Material {
public:
    explicit Material(std::string name = "Material");
    // A copy is an instance: the same values under the name "<name> (Instance)".
    Material(const Material& other);
    Material& operator=(const Material&) = delete;

    static std::shared_ptr<Material> Create(std::string name) { return std::make_shared<Material>(std::move(name)); }

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // "_Color".
    Color color() const { return GetColor("_Color"); }
    void SetColor(const Color& color) { SetColor("_Color", color); }
    // "_MainTex".
    Texture mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(const Texture& texture) { SetTexture("_MainTex", texture); }
    Vector2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
    void SetMainTextureOffset(const Vector2& offset) { SetTextureOffset("_MainTex", offset); }

    bool HasProperty(std::string_view name) const { return Find(name) != nullptr; }

    // Colours and vectors share one kind of value, as do floats and ints.
    void SetColor(std::string_view name, const Color& color);
    Color GetColor(std::string_view name) const;
    void SetVector(std::string_view name, const Vector4& value);
    Vector4 GetVector(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    int GetInt(std::string_view name) const;
    void SetTexture(std::string_view name, const Texture& texture);
    Texture GetTexture(std::string_view name) const;
    // Offset and scale of a texture property (0,0 and 1,1 by default).
    void SetTextureOffset(std::string_view name, const Vector2& offset);
    Vector2 GetTextureOffset(std::string_view name) const;
    void SetTextureScale(std::string_view name, const Vector2& scale);
    Vector2 GetTextureScale(std::string_view name) const;

private:
    enum class Kind { Number, Vector, Texture };
    struct Property {
        std::string name;
        Kind kind;
        Vector4 value;  // number in x; vector or colour; texture offset in x,y and scale in z,w
        Texture texture;
    };

    static Property Blank(std::string name, Kind kind);
    static const char* KindName(Kind kind);
    const Property* Find(std::string_view name) const;
    // The property of that kind, added when absent. A property of another kind keeps its name and
    // changes kind, as the last write says.
    Property& Write(std::string_view name, Kind kind);
    // The property when it exists with that kind; null (and a warning, once per name) otherwise.
    const Property* Read(std::string_view name, Kind kind) const;

    std::string name_;
    std::vector<Property> properties_;
    mutable std::vector<std::string> warned_;
};

}  // namespace engine
