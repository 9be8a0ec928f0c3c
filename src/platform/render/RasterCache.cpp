#include "platform/render/RasterCache.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "platform/display/LiveObjects.h"
#include "platform/render/HashMix.h"

namespace platform::render {

namespace {

// The drawing's hash mixed with the matrix and cut it is drawn at: one drawing shown at many
// scales (an animation) would otherwise pile every scale into one bucket, searched on each lookup.
// The sub-pixel part of an offset in the steps looks are told apart by.
long long step(double v) {
    return std::llround((v - std::floor(v)) * GroupLook::STEPS);
}

std::size_t lookKey(const display::Graphics& g, const display::Matrix& m, const IntRect& relative, bool antialias) {
    std::size_t key = g.lookHash();
    for (double v : {m.a, m.b, m.c, m.d})
        hashMix(key, std::hash<double>()(v));
    for (long long v : {step(m.tx), step(m.ty)})
        hashMix(key, std::hash<long long>()(v));
    for (int v : {relative.x, relative.y, relative.w, relative.h, antialias ? 1 : 0})
        hashMix(key, std::hash<int>()(v));
    return key;
}

}  // namespace

RasterCache::Entry* RasterCache::find(std::uint64_t id, Kind kind, std::uint64_t version, std::uint64_t maskVersion,
                                      const display::Matrix& m, std::uint64_t frame) {
    auto it = entries_.find({id, static_cast<int>(kind)});
    if (it == entries_.end()) return nullptr;
    Entry& e = it->second;
    if (e.version != version || e.maskVersion != maskVersion || e.a != m.a || e.b != m.b || e.c != m.c || e.d != m.d ||
        !sameFraction(e.fx, m.tx) || !sameFraction(e.fy, m.ty))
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
                                bool antialias, std::uint64_t frame) {
    const long long sx = step(m.tx), sy = step(m.ty);
    auto [begin, end] = looks_.equal_range(lookKey(g, m, relative, antialias));
    for (auto it = begin; it != end; ++it) {
        Look& l = it->second;
        if (l.a != m.a || l.b != m.b || l.c != m.c || l.d != m.d || l.sx != sx || l.sy != sy ||
            l.relative != relative || l.antialias != antialias || !(*l.drawing == g))
            continue;
        if (auto raster = l.raster.lock()) {
            l.kept = raster;
            l.lastUsed = frame;
            return raster;
        }
    }
    return nullptr;
}

void RasterCache::addLook(const display::Graphics& g, const display::Matrix& m, const IntRect& relative, bool antialias,
                          const RasterPtr& raster, std::uint64_t frame) {
    looks_.emplace(lookKey(g, m, relative, antialias), Look{g.snapshot(), m.a, m.b, m.c, m.d, step(m.tx), step(m.ty),
                                                            relative, antialias, raster, raster, frame});
}

std::pair<RasterPtr, RasterPtr> RasterCache::findGroupLook(const GroupLook& look, std::uint64_t frame) {
    auto [begin, end] = groupLooks_.equal_range(look.hash());
    for (auto it = begin; it != end; ++it) {
        Group& g = it->second;
        if (!(g.look == look)) continue;
        auto raster = g.raster.lock();
        auto content = g.content.lock();
        if (raster && (content || !g.withContent)) {
            g.kept = raster;
            g.keptContent = content;
            g.lastUsed = frame;
            return {raster, content};
        }
    }
    return {};
}

void RasterCache::addGroupLook(const GroupLook& look, const RasterPtr& raster, const RasterPtr& content,
                               std::uint64_t frame) {
    groupLooks_.emplace(look.hash(), Group{look.kept(), raster, content, content != nullptr, raster, content, frame});
}

void RasterCache::releaseKept(std::uint64_t frame, bool all) {
    keptBytes_ = 0;
    const auto count = [&](RasterPtr& kept, std::uint64_t used) {
        if (kept && (all || frame - used > LOOK_KEPT_FRAMES)) kept.reset();
        if (kept && kept.use_count() == 1) keptBytes_ += kept->bytes();
    };
    for (auto& [key, l] : looks_)
        count(l.kept, l.lastUsed);
    for (auto& [key, g] : groupLooks_) {
        count(g.kept, g.lastUsed);
        count(g.keptContent, g.lastUsed);
    }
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
    if (frame % 8 == 0) {
        // The rasters of objects that are gone serve no one: their memory goes back now, for the
        // next drawings to take, rather than after they have idled long enough.
        const std::uint64_t departures = display::LiveObjects::departures();
        if (departures != departures_) {
            if (display::LiveObjects::departedSince(departures_, gone_)) {
                // Only theirs are looked up: an animation's objects come and go every frame.
                for (const std::uint64_t serial : gone_)
                    for (const Kind kind : {Kind::Content, Kind::Group})
                        if (auto it = entries_.find({serial, static_cast<int>(kind)}); it != entries_.end()) drop(it);
            } else {
                for (auto it = entries_.begin(); it != entries_.end();)
                    it = it->first.second != static_cast<int>(Kind::Texture) &&
                                 !display::LiveObjects::find(it->first.first)
                             ? drop(it)
                             : std::next(it);
            }
            departures_ = departures;
        }
        releaseKept(frame, false);
    }
    if (bytes() <= budget_) return;
    // The frame has been composited: what it used may go too when the bound needs it. Entries
    // and kept looks go by when they were last used, down to a little under the bound, so that
    // the next frames need not sort them again.
    struct Aged {
        std::uint64_t used;
        std::pair<std::uint64_t, int> key;
        RasterPtr* kept;
    };
    std::vector<Aged> byAge;
    for (const auto& [key, e] : entries_)
        byAge.push_back({e.lastUsed, key, nullptr});
    for (auto& [key, l] : looks_)
        if (l.kept) byAge.push_back({l.lastUsed, {}, &l.kept});
    for (auto& [key, g] : groupLooks_) {
        if (g.kept) byAge.push_back({g.lastUsed, {}, &g.kept});
        if (g.keptContent) byAge.push_back({g.lastUsed, {}, &g.keptContent});
    }
    std::sort(byAge.begin(), byAge.end(), [](const Aged& x, const Aged& y) { return x.used < y.used; });
    const std::size_t target = budget_ - budget_ / 8;
    for (const Aged& a : byAge) {
        if (bytes() <= target) break;
        if (!a.kept) {
            drop(entries_.find(a.key));
            continue;
        }
        if (a.kept->use_count() == 1) keptBytes_ -= (*a.kept)->bytes();
        a.kept->reset();
    }
    // What the dropped entries shared with kept looks is now held by the looks alone; when that is
    // still too much, no look is kept.
    releaseKept(frame, false);
    if (bytes() > budget_) releaseKept(frame, true);
}

void RasterCache::clear() {
    entries_.clear();
    looks_.clear();
    groupLooks_.clear();
    bytes_ = keptBytes_ = 0;
}

}  // namespace platform::render
