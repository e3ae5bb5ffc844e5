#pragma once
// The base of everything a Ref can point at: scene objects and their components.
#include <cstdint>

namespace engine {

class Object {
public:
    Object();
    Object(const Object&);  // a copy is a new object with a slot of its own
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // True from Destroy on; such an object receives no callbacks and every Ref to it reads empty.
    bool destroyed() const { return destroyed_; }
    std::uint32_t slot() const { return slot_; }
    std::uint32_t generation() const { return generation_; }

protected:
    void MarkDestroyed();

private:
    std::uint32_t slot_;
    std::uint32_t generation_;
    bool destroyed_ = false;
};

}  // namespace engine
