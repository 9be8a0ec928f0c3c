#include "platform/render/RasterCache.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace platform::render {

namespace {

void mix(std::size_t& seed, std::size_t v) {
    seed ^= v + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

// The drawing's hash mixed with the matrix and cut it is drawn at: one drawing shown at many
// scales (an animation) would otherwise pile every scale into one bucket, searched on each lookup.
// The sub-pixel part of an offset in the steps looks are told apart by.
long long step(double v) {
    return std::llround((v - std::floor(v)) * GroupLook::STEPS);
}

std::size_t lookKey(const display::Graphics& g, const display::Matrix& m, const IntRect& relative, bool antialias) {
    std::size_t key = g.lookHash();
    for (double v : {m.a, m.b, m.c, m.d})
        mix(key, std::hash<double>()(v));
    for (long long v : {step(m.tx), step(m.ty)})
        mix(key, std::hash<long long>()(v));
    for (int v : {relative.x, relative.y, relative.w, relative.h, antialias ? 1 : 0})
        mix(key, std::hash<int>()(v));
    return key;
}

}  // namespace

RasterCache::Entry* RasterCache::find(std::uint64_t id, Kind kind, std::uint64_t version, std::uint64_t maskVersion,
                                      const display::Matrix& m, std::uint64_t frame) {
    auto it = entries_.find({id, static_cast<int>(kind)});
    if (it == entries_.end()) return nullptr;
    Entry& e = it->second;
    if (e.version != version || e.maskVersion != maskVersion || e.a != m.a || e.b != m.b || e.c != m.c || e.d != m.d ||
        e.fx != m.tx - std::floor(m.tx) || e.fy != m.ty - std::floor(m.ty))
        return nullptr;
    e.lastUsed = frame;
    return &e;
}

RasterCache::Entry* RasterCache::peek(std::uint64_t id, Kind kind, std::uint64_t frame) {
    auto it = entries_.find({id, static_cast<int>(kind)});
    if (it == entries_.end()) return nullptr;
    it->second.lastUsed = frame;
    return &it->second;
}

RasterCache::Entry& RasterCache::store(std::uint64_t id, Kind kind, Entry entry, std::uint64_t frame) {
    entry.lastUsed = frame;
    auto [it, fresh] = entries_.try_emplace({id, static_cast<int>(kind)});
    if (!fresh) bytes_ -= bytesOf(it->second);
    it->second = std::move(entry);
    bytes_ += bytesOf(it->second);
    return it->second;
}

void RasterCache::drop(std::uint64_t id, Kind kind) {
    auto it = entries_.find({id, static_cast<int>(kind)});
    if (it == entries_.end()) return;
    bytes_ -= bytesOf(it->second);
    entries_.erase(it);
}

RasterPtr RasterCache::findLook(const display::Graphics& g, const display::Matrix& m, const IntRect& relative,
                                bool antialias) {
    const long long sx = step(m.tx), sy = step(m.ty);
    auto [begin, end] = looks_.equal_range(lookKey(g, m, relative, antialias));
    for (auto it = begin; it != end; ++it) {
        const Look& l = it->second;
        if (l.a != m.a || l.b != m.b || l.c != m.c || l.d != m.d || l.sx != sx || l.sy != sy ||
            l.relative != relative || l.antialias != antialias || !(*l.drawing == g))
            continue;
        if (auto raster = l.raster.lock()) return raster;
    }
    return nullptr;
}

void RasterCache::addLook(const display::Graphics& g, const display::Matrix& m, const IntRect& relative, bool antialias,
                          const RasterPtr& raster) {
    looks_.emplace(lookKey(g, m, relative, antialias),
                   Look{g.snapshot(), m.a, m.b, m.c, m.d, step(m.tx), step(m.ty), relative, antialias, raster});
}

std::pair<RasterPtr, RasterPtr> RasterCache::findGroupLook(const GroupLook& look) {
    auto [begin, end] = groupLooks_.equal_range(look.hash());
    for (auto it = begin; it != end; ++it) {
        if (!(it->second.look == look)) continue;
        auto raster = it->second.raster.lock();
        auto content = it->second.content.lock();
        if (raster && (content || !it->second.withContent)) return {raster, content};
    }
    return {};
}

void RasterCache::addGroupLook(const GroupLook& look, const RasterPtr& raster, const RasterPtr& content) {
    groupLooks_.emplace(look.hash(), Group{look.kept(), raster, content, content != nullptr});
}

void RasterCache::trim(std::uint64_t frame) {
    auto drop = [this](auto it) {
        bytes_ -= bytesOf(it->second);
        return entries_.erase(it);
    };
    if (frame % 64 == 0) {
        for (auto it = entries_.begin(); it != entries_.end();)
            it = frame - it->second.lastUsed > MAX_IDLE_FRAMES ? drop(it) : std::next(it);
        std::erase_if(looks_, [](const auto& kv) { return kv.second.raster.expired(); });
        std::erase_if(groupLooks_, [](const auto& kv) { return kv.second.raster.expired(); });
    }
    if (bytes_ <= budget_) return;
    std::vector<std::pair<std::uint64_t, std::pair<std::uint64_t, int>>> byAge;
    // The frame has been composited: what it used may go too when the bound needs it.
    for (const auto& [key, e] : entries_)
        byAge.push_back({e.lastUsed, key});
    std::sort(byAge.begin(), byAge.end());
    for (const auto& [used, key] : byAge) {
        if (bytes_ <= budget_) break;
        drop(entries_.find(key));
    }
}

void RasterCache::clear() {
    entries_.clear();
    looks_.clear();
    groupLooks_.clear();
    bytes_ = 0;
}

}  // namespace platform::render
