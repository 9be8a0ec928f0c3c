#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/display/BitmapData.h"

namespace platform::gpu {

// The "video memory" of a texture: a private copy of the pixels it was uploaded with. When the
// GPU context is lost every copy is dropped; on restore each texture's hook is called so its
// owner can upload the pixels again.
class ConcreteTexture {
public:
    ConcreteTexture(int width, int height);
    ~ConcreteTexture();
    ConcreteTexture(const ConcreteTexture&) = delete;
    ConcreteTexture& operator=(const ConcreteTexture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    void uploadBitmapData(const display::BitmapData& data);
    // Null while nothing is uploaded (before the upload, after a context loss, after dispose).
    const display::BitmapData* pixels() const { return pixels_.get(); }
    // Changes with every upload, loss and disposal, so a drawn copy knows it is stale.
    std::uint64_t version() const { return version_; }
    const std::function<void()>& onRestore() const { return onRestore_; }
    void setOnRestore(std::function<void()> hook) { onRestore_ = std::move(hook); }
    void dispose();

private:
    friend class Context;
    void lose();

    int width_, height_;
    std::unique_ptr<display::BitmapData> pixels_;
    std::function<void()> onRestore_;
    std::uint64_t version_;
};

}  // namespace platform::gpu
