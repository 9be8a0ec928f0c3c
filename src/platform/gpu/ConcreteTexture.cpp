/*
 * Keeps a texture's private pixels and registers the object with Context from construction to
 * destruction, so that a context loss reaches it.
 */
#include "platform/gpu/ConcreteTexture.h"

#include <algorithm>

#include "platform/gpu/Context.h"

namespace platform::gpu {

namespace {
// One counter serves all textures, so two of them never share a version, even if one is created at
// a destroyed one's address.
std::uint64_t nextVersion() {
    static std::uint64_t version = 0;
    return ++version;
}
}  // namespace

ConcreteTexture::ConcreteTexture(int width, int height) : width_(width), height_(height), version_(nextVersion()) {
    Context::textures().push_back(this);
}

ConcreteTexture::~ConcreteTexture() {
    auto& all = Context::textures();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void ConcreteTexture::uploadBitmapData(const display::BitmapData& data) {
    if (data.isDisposed()) return;
    pixels_ = std::make_unique<display::BitmapData>(data.width(), data.height(), true, 0);
    pixels_->copyPixels(data, data.rect(), {0, 0});
    version_ = nextVersion();
}

// Unlike dispose, this keeps the restore hook, which Context::restoreContext calls later.
void ConcreteTexture::lose() {
    pixels_.reset();
    version_ = nextVersion();
}

void ConcreteTexture::dispose() {
    pixels_.reset();
    onRestore_ = nullptr;
    version_ = nextVersion();
}

}  // namespace platform::gpu
