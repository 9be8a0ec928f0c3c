/*
 * Turns a keyframe script into a flat list of records, one per frame, in a single forward pass.
 * Each frame's entry is parsed by pose, which reads the numbers and hands the filter list to
 * filters, with the key names picked once from the data format. Gaps are filled at two levels: a
 * missing frame reuses the whole previous entry, and a missing child value takes the previous
 * record's value. The pass has to run in ascending order, because each frame relies on the one
 * before being complete.
 */
#include "core/view/animator/KeyframeScript.h"

#include <cmath>
#include <string>

#include "platform/value/Json.h"

namespace core {

using platform::Value;

namespace {

// One set of key names per data format, so the parsing code exists once. Keys that are the same in
// both formats, such as "x", "y" and "type", are written out where they are read.
struct Keys {
    const char* scaleX;
    const char* scaleY;
    const char* alpha;
    const char* rotation;
    const char* filters;
    const char* children;
    // Filter values.
    const char* color;
    const char* blurX;
    const char* blurY;
    const char* quality;
    const char* strength;
    const char* inner;
    const char* knockout;
};

constexpr Keys kLongKeys{"scaleX", "scaleY", "alpha",   "rotation", "filters", "children", "color",
                         "blurX",  "blurY",  "quality", "strength", "inner",   "knockout"};
constexpr Keys kShortKeys{"sX", "sY", "a", "r", "f", "ch", "c", "bX", "bY", "q", "s", "i", "k"};

// Beyond this a frame count is taken for a broken document rather than an animation.
constexpr int kMaxFrames = 100000;

// Tells a missing value from 0: an absent or non-numeric entry gives nullopt, which leaves the
// property alone later on.
std::optional<double> number(const Value& entry, const char* key) {
    Value v = entry.get(key);
    if (!v.isNumber()) return std::nullopt;
    return v.toNumber();
}

// An empty array gives an empty list, which replaces the object's filters with none, while a value
// that is no array gives nullopt and leaves them untouched.
std::optional<std::vector<ScriptFilter>> filters(const Value& list, const Keys& k) {
    if (!list.isArray()) return std::nullopt;
    std::vector<ScriptFilter> out;
    for (const Value& entry : list.elements()) {
        std::string type = entry.get("type").toString();
        ScriptFilter f;
        if (type == "glow") {
            f.type = ScriptFilter::Type::Glow;
        } else if (type == "blur") {
            f.type = ScriptFilter::Type::Blur;
            f.blurX = f.blurY = 4;
        } else {
            // Filters of an unknown type are dropped, and the rest of the list is still read.
            continue;
        }
        f.alpha = number(entry, k.alpha).value_or(f.alpha);
        double colour = number(entry, k.color).value_or(f.color);
        // Brings the colour into 24 bits before the cast, as converting an out-of-range double is
        // undefined: 16777217 becomes 1 and -255 becomes 255. A colour that is not finite keeps
        // the default.
        f.color =
            std::isfinite(colour) ? static_cast<std::uint32_t>(std::fmod(std::fabs(colour), 16777216.0)) : f.color;
        f.blurX = number(entry, k.blurX).value_or(f.blurX);
        f.blurY = number(entry, k.blurY).value_or(f.blurY);
        // Quality stays within 1 to 3. fmax also turns NaN into 1, so the cast gets a valid
        // number.
        f.quality = static_cast<int>(std::fmin(3, std::fmax(1, number(entry, k.quality).value_or(1))));
        f.strength = number(entry, k.strength).value_or(f.strength);
        f.inner = number(entry, k.inner).value_or(0) == 1;
        f.knockout = number(entry, k.knockout).value_or(0) == 1;
        out.push_back(f);
    }
    return out;
}

FramePose pose(const Value& entry, const Keys& k) {
    FramePose p;
    p.x = number(entry, "x");
    p.y = number(entry, "y");
    p.scaleX = number(entry, k.scaleX);
    p.scaleY = number(entry, k.scaleY);
    p.alpha = number(entry, k.alpha);
    p.rotation = number(entry, k.rotation);
    p.filters = filters(entry.get(k.filters), k);
    return p;
}

// A value the frame sets itself wins, even when it is 0.
void carry(std::optional<double>& value, const std::optional<double>& previous) {
    if (!value) value = previous;
}

}  // namespace

std::vector<FrameRecord> KeyframeScript::read(const Value& script, int totalFrames, int dataFormat) {
    Value doc = script.isString() ? platform::Json::parseOr(script.stringValue(), Value::object()) : script;
    const Keys& k = dataFormat == DATA_FORMAT_2 ? kShortKeys : kLongKeys;
    int n = totalFrames < 0 ? 0 : (totalFrames > kMaxFrames ? kMaxFrames : totalFrames);
    std::vector<FrameRecord> frames(static_cast<std::size_t>(n));
    Value previous;
    for (int f = 1; f <= n; ++f) {
        std::string key = std::to_string(f);
        Value entry = doc.get(key);
        // With entries for frames 1 and 4 only, frames 2 and 3 both get entry 1, its label
        // included. Frame 1 has nothing to fall back on and stays empty if missing.
        if (f > 1 && entry.isNullish()) {
            entry = previous;
            doc.set(key, entry);
        }
        previous = entry;
        FrameRecord& record = frames[static_cast<std::size_t>(f - 1)];
        if (!entry.isContainer()) continue;
        record.self = pose(entry, k);
        Value label = entry.get("currentFrameLabel");
        if (label.isString()) record.label = label.stringValue();
        Value children = entry.get(k.children);
        for (std::size_t i = 0; i < children.length(); ++i) {
            record.children.push_back(pose(children.at(i), k));
        }
        if (f == 1) continue;
        const FrameRecord& before = frames[static_cast<std::size_t>(f - 2)];
        // Children are matched by index. The earlier record has already been filled, so an x of 10
        // set in frame 1 reaches frame 3 even if frame 2 omits it too. Filters and the sprite's
        // own values are not carried.
        for (std::size_t i = 0; i < record.children.size() && i < before.children.size(); ++i) {
            FramePose& now = record.children[i];
            const FramePose& was = before.children[i];
            carry(now.x, was.x);
            carry(now.y, was.y);
            carry(now.scaleX, was.scaleX);
            carry(now.scaleY, was.scaleY);
            carry(now.alpha, was.alpha);
            carry(now.rotation, was.rotation);
        }
    }
    return frames;
}

}  // namespace core
