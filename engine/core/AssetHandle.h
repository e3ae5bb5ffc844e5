#pragma once
// A shared, read-only asset (sprite, texture, audio clip, flare) passed around by value. Copies share
// one asset; two handles are equal when they name the same asset. An empty handle is "none".
#include <memory>
#include <string>
#include <utility>

namespace engine {

template <class Data>
class AssetHandle {
public:
    AssetHandle() = default;

    explicit operator bool() const { return data_ != nullptr; }
    // The asset's name; empty for none.
    const std::string& name() const { return data_ ? data_->name : NoName(); }

    friend bool operator==(const AssetHandle& a, const AssetHandle& b) { return a.data_ == b.data_; }

protected:
    explicit AssetHandle(Data data) : data_(std::make_shared<const Data>(std::move(data))) {}
    const Data* data() const { return data_.get(); }

private:
    static const std::string& NoName() {
        static const std::string none;
        return none;
    }
    std::shared_ptr<const Data> data_;
};

}  // namespace engine
