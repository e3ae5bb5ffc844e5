/*
 * Holds a material's properties in a list searched by name, each with a kind that tells which of
 * its values count. Setters go through Write, which adds an entry or changes its kind; getters go
 * through Read, which wants the exact kind and otherwise warns and leaves the getter to return a
 * default.
 */
#include "engine/render/Material.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace engine {

Material::Material(std::string name) : name_(std::move(name)) {}

// The warned names are not copied, so an instance warns afresh. Copying a copy adds the suffix
// again.
Material::Material(const Material& other) : name_(other.name_ + " (Instance)"), properties_(other.properties_) {}

Material::Property Material::Blank(std::string name, Kind kind) {
    // A texture starts with no offset and a scale of one.
    const Vector4 value = kind == Kind::Texture ? Vector4{0.0f, 0.0f, 1.0f, 1.0f} : Vector4{};
    return Property{std::move(name), kind, value, {}};
}

const char* Material::KindName(Kind kind) {
    switch (kind) {
        case Kind::Number:
            return "number";
        case Kind::Vector:
            return "vector";
        case Kind::Texture:
            return "texture";
    }
    return "";
}

const Material::Property* Material::Find(std::string_view name) const {
    for (const Property& p : properties_)
        if (p.name == name) return &p;
    return nullptr;
}

// The reference points into the vector and holds only until the next property is added, which may
// move the entries.
Material::Property& Material::Write(std::string_view name, Kind kind) {
    for (Property& p : properties_) {
        if (p.name != name) continue;
        // Blank takes the name by value, so it is moved out before the entry is overwritten. The
        // old value and texture are lost.
        if (p.kind != kind) p = Blank(std::move(p.name), kind);
        return p;
    }
    properties_.push_back(Blank(std::string(name), kind));
    return properties_.back();
}

const Material::Property* Material::Read(std::string_view name, Kind kind) const {
    const Property* p = Find(name);
    if (p && p->kind == kind) return p;
    // Names are remembered without their kind: after a warning about a missing number, asking for
    // a texture of that name stays silent. The list is mutable so that const getters can add to
    // it.
    if (std::find(warned_.begin(), warned_.end(), name) == warned_.end()) {
        warned_.emplace_back(name);
        Log::Warning("Material '{}' has no {} property '{}'.", name_, KindName(kind), name);
    }
    return nullptr;
}

void Material::SetColor(std::string_view name, const Color& color) {
    Write(name, Kind::Vector).value = {color.r, color.g, color.b, color.a};
}

Color Material::GetColor(std::string_view name) const {
    const Property* p = Read(name, Kind::Vector);
    return p ? Color{p->value.x, p->value.y, p->value.z, p->value.w} : Color{};
}

void Material::SetVector(std::string_view name, const Vector4& value) { Write(name, Kind::Vector).value = value; }

Vector4 Material::GetVector(std::string_view name) const {
    const Property* p = Read(name, Kind::Vector);
    return p ? p->value : Vector4{};
}

void Material::SetFloat(std::string_view name, float value) { Write(name, Kind::Number).value.x = value; }

float Material::GetFloat(std::string_view name) const {
    const Property* p = Read(name, Kind::Number);
    return p ? p->value.x : 0.0f;
}

// Truncates toward zero: 2.7 gives 2. Ints are stored as floats, so they are exact only up to
// 16777216 in magnitude.
int Material::GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }

// Replaces only the texture, so an offset or scale set earlier survives.
void Material::SetTexture(std::string_view name, const Texture& texture) {
    Write(name, Kind::Texture).texture = texture;
}

Texture Material::GetTexture(std::string_view name) const {
    const Property* p = Read(name, Kind::Texture);
    return p ? p->texture : Texture{};
}

// May come before SetTexture: a missing property is added with an empty texture and a scale of
// 1,1.
void Material::SetTextureOffset(std::string_view name, const Vector2& offset) {
    Property& p = Write(name, Kind::Texture);
    p.value.x = offset.x;
    p.value.y = offset.y;
}

Vector2 Material::GetTextureOffset(std::string_view name) const {
    const Property* p = Read(name, Kind::Texture);
    return p ? Vector2{p->value.x, p->value.y} : Vector2{};
}

void Material::SetTextureScale(std::string_view name, const Vector2& scale) {
    Property& p = Write(name, Kind::Texture);
    p.value.z = scale.x;
    p.value.w = scale.y;
}

Vector2 Material::GetTextureScale(std::string_view name) const {
    const Property* p = Read(name, Kind::Texture);
    // The fallback is 1,1, the scale a new texture property starts with, and not zero.
    return p ? Vector2{p->value.z, p->value.w} : Vector2{1.0f, 1.0f};
}

}  // namespace engine
