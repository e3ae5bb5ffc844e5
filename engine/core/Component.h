#pragma once
// A part of a scene object. Components with callbacks derive from Behaviour.
#include <memory>
#include <string_view>

#include "engine/core/Object.h"

namespace engine {

class SceneObject;
class Transform;

class Component : public Object {
public:
    Component() = default;
    Component(const Component& other);
    ~Component() override = default;

    SceneObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // Enabled, created and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Copies the component with its field values, for Instantiate. Declared by ENGINE_COMPONENT.
    virtual std::unique_ptr<Component> Clone() const = 0;
    virtual std::string_view TypeName() const = 0;
    // Callbacks of one kind run in this order, then in creation order.
    virtual int ExecutionOrder() const { return 0; }

    template <class T>
    T* GetComponent() const;

    // Lifecycle, for every component.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    std::uint64_t creationIndex() const { return creationIndex_; }
    bool created() const { return created_; }

private:
    friend class SceneObject;
    friend class World;

    SceneObject* owner_ = nullptr;
    std::uint64_t creationIndex_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
};

}  // namespace engine

// Inside a concrete component class: gives it the copy used by Instantiate and its type name.
#define ENGINE_COMPONENT(Type)                                                                            \
public:                                                                                                   \
    std::unique_ptr<::engine::Component> Clone() const override { return std::make_unique<Type>(*this); } \
    std::string_view TypeName() const override { return #Type; }                                          \
                                                                                                          \
private:
