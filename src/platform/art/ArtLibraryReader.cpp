/*
 * Turns a JSON library document into an ArtLibrary, checking types and ranges on the way and
 * giving null at the first problem. Both entry points end in a Reader made for one document, which
 * goes through the symbols and down their part trees by the mutual recursion of node and nodeList.
 * Field helpers such as number, text and color answer true when the field was read or is absent,
 * leaving the default in place, and false once an error is recorded, so callers can chain them.
 */
#include "platform/art/ArtLibraryReader.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

#include "platform/value/Json.h"

namespace platform::art {

namespace {

// Default bound in both directions for number and numberList; callers narrow it with their own low
// and high.
constexpr double kMaxCoordinate = 1e6;

class Reader {
public:
    explicit Reader(std::string* error) : error_(error) {}

    // Definitions gather in a local list, so a failure in one symbol gives null for the whole
    // library and no half-read result gets out.
    std::shared_ptr<ArtLibrary> library(const Value& doc) {
        if (!doc.isObject()) return fail("the document is not an object");
        Value symbols = doc.get("symbols");
        if (!symbols.isObject()) return fail("\"symbols\" is missing or not an object");
        std::vector<std::shared_ptr<const SymbolDef>> defs;
        for (const std::string& name : symbols.keys()) {
            auto def = std::make_shared<SymbolDef>();
            def->name = name;
            if (name.empty()) return fail("a symbol has an empty linkage name");
            if (!symbol(symbols.get(name), *def)) return nullptr;
            defs.push_back(std::move(def));
        }
        std::string libraryName = doc.get("library").isString() ? doc.get("library").toString() : "";
        return std::make_shared<ArtLibrary>(std::move(libraryName), std::move(defs));
    }

private:
    // Keeps only the first reason, so a later message cannot cover it. Returning nullptr_t lets
    // library() pass the result on as a null shared pointer.
    std::nullptr_t fail(const std::string& reason) {
        if (error_ && error_->empty()) *error_ = reason;
        return nullptr;
    }
    bool bad(const std::string& where, const std::string& reason) {
        fail(where + ": " + reason);
        return false;
    }

    // Writes out only after the checks have passed, so an absent or null field keeps the default
    // the caller put there. Both bounds are inclusive.
    bool number(const Value& owner, const char* key, double& out, const std::string& where,
                double low = -kMaxCoordinate, double high = kMaxCoordinate) {
        Value v = owner.get(key);
        if (v.isNullish()) return true;
        if (!v.isNumber()) return bad(where, std::string("\"") + key + "\" is not a number");
        double d = v.toNumber();
        // NaN compares false with both bounds, so it would slip through without the isfinite test.
        if (!std::isfinite(d) || d < low || d > high) {
            return bad(where, std::string("\"") + key + "\" is out of range");
        }
        out = d;
        return true;
    }

    bool text(const Value& owner, const char* key, std::string& out, const std::string& where) {
        Value v = owner.get(key);
        if (v.isNullish()) return true;
        if (!v.isString()) return bad(where, std::string("\"") + key + "\" is not a text");
        out = v.toString();
        return true;
    }

    // Accepts a whole number from 0 to 0xFFFFFF, or six hex digits after # or 0x: "#FF8000",
    // "0xFF8000" and 16744448 give the same colour. An absent field leaves the optional as it was,
    // and the caller decides what no colour means.
    bool color(const Value& owner, const char* key, std::optional<std::uint32_t>& out, const std::string& where) {
        Value v = owner.get(key);
        if (v.isNullish()) return true;
        // -1 stands for no usable colour: another type or a badly formed text keeps it and fails
        // the range test below.
        double d = -1;
        if (v.isNumber()) {
            d = v.toNumber();
        } else if (v.isString()) {
            std::string s = v.toString();
            // Without a prefix the whole text is skipped, so "FF8000" leaves an empty hex and is
            // refused.
            std::size_t skip = s.rfind('#', 0) == 0 ? 1 : (s.rfind("0x", 0) == 0 ? 2 : s.size());
            std::string hex = s.substr(skip);
            if (hex.size() == 6 &&
                std::all_of(hex.begin(), hex.end(), [](unsigned char c) { return std::isxdigit(c) != 0; })) {
                d = static_cast<double>(std::stoul(hex, nullptr, 16));
            }
        }
        // Written as a negated range so that NaN, for which both comparisons are false, is refused
        // too.
        if (!(d >= 0 && d <= 0xFFFFFF) || d != std::floor(d)) {
            return bad(where, std::string("\"") + key + "\" is not a colour");
        }
        out = static_cast<std::uint32_t>(d);
        return true;
    }

    // Refuses an empty path, a leading slash, backslashes, colons (as in a drive or URL scheme),
    // zero bytes and ".." segments. It looks at the text alone, without asking the file system.
    static bool safeRelativePath(const std::string& path) {
        if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos ||
            path.find(':') != std::string::npos || path.find('\0') != std::string::npos) {
            return false;
        }
        std::size_t start = 0;
        // Walks the segments between slashes: "a/../b" is refused at its second segment, while
        // "a..b" passes as one ordinary name. At the last segment end is path.size(), so the next
        // start exceeds the size and the loop ends.
        while (start <= path.size()) {
            std::size_t end = path.find('/', start);
            if (end == std::string::npos) end = path.size();
            if (path.compare(start, end - start, "..") == 0 && end - start == 2) return false;
            start = end + 1;
        }
        return true;
    }

    // Frames count from 1. A last of 0 is accepted with any valid first, while any other last must
    // not lie before first: [3, 0] passes, [3, 2] and [0, 4] are refused.
    bool frameRange(const Value& owner, ArtNode& node, const std::string& where) {
        Value v = owner.get("frames");
        if (v.isNullish()) return true;
        if (!v.isArray() || v.length() != 2 || !v.at(0).isNumber() || !v.at(1).isNumber()) {
            return bad(where, "\"frames\" is not a [first, last] pair");
        }
        double first = v.at(0).toNumber(), last = v.at(1).toNumber();
        if (!(first >= 1 && first <= ArtLibraryReader::kMaxFrames) ||
            !(last >= 0 && last <= ArtLibraryReader::kMaxFrames) || (last != 0 && last < first)) {
            return bad(where, "\"frames\" is out of range");
        }
        node.firstFrame = static_cast<int>(first);
        node.lastFrame = static_cast<int>(last);
        return true;
    }

    bool look(const Value& v, ArtNode& node, const std::string& where) {
        return number(v, "width", node.width, where, 0) && number(v, "height", node.height, where, 0) &&
               number(v, "corner", node.corner, where, 0) && color(v, "fill", node.fill, where) &&
               number(v, "fillAlpha", node.fillAlpha, where, 0, 1) && color(v, "line", node.line, where) &&
               number(v, "lineWidth", node.lineWidth, where, 0, 1000);
    }

    // Appends to out, so callers pass an empty list. An absent list is refused like any other
    // non-array, which is why callers with an optional list test for null first.
    bool numberList(const Value& list, std::vector<double>& out, const std::string& where, const char* key,
                    double low = -kMaxCoordinate, double high = kMaxCoordinate) {
        if (!list.isArray() || list.length() > 4096)
            return bad(where, std::string("\"") + key + "\" is not a list of numbers");
        for (std::size_t i = 0; i < list.length(); ++i) {
            Value item = list.at(i);
            double d = item.isNumber() ? item.toNumber() : NAN;
            if (!std::isfinite(d) || d < low || d > high)
                return bad(where, std::string("\"") + key + "\" holds a bad number");
            out.push_back(d);
        }
        return true;
    }

    // The gradient is built in a local and handed to the part only when all of it is valid. Alphas
    // and ratios may be left out, but lists with entries must match the colours in number.
    bool gradient(const Value& v, ArtNode& out, const std::string& where) {
        Value g = v.get("gradient");
        if (g.isNullish()) return true;
        if (!g.isObject()) return bad(where, "\"gradient\" is not an object");
        ArtNode::Gradient grad;
        std::string type = "linear";
        if (!text(g, "type", type, where)) return false;
        if (type != "linear" && type != "radial") return bad(where, "unknown gradient \"" + type + "\"");
        grad.radial = type == "radial";
        Value colors = g.get("colors");
        if (!colors.isArray() || colors.length() < 2 || colors.length() > 16)
            return bad(where, "a gradient needs 2 to 16 colours");
        for (std::size_t i = 0; i < colors.length(); ++i) {
            // color() reads a named field, so each list entry is wrapped in a small object to
            // reuse the same parsing.
            Value holder = Value::object();
            holder.set("c", colors.at(i));
            std::optional<std::uint32_t> c;
            if (!color(holder, "c", c, where)) return false;
            grad.colors.push_back(*c);
        }
        std::size_t n = grad.colors.size();
        if (!g.get("alphas").isNullish() && !numberList(g.get("alphas"), grad.alphas, where, "alphas", 0, 1))
            return false;
        if (!g.get("ratios").isNullish() && !numberList(g.get("ratios"), grad.ratios, where, "ratios", 0, 255))
            return false;
        if ((!grad.alphas.empty() && grad.alphas.size() != n) || (!grad.ratios.empty() && grad.ratios.size() != n))
            return bad(where, "gradient lists differ in length");
        if (grad.alphas.empty()) grad.alphas.assign(n, 1);
        // Spreads the colours evenly over 0 to 255: three colours give 0, 127.5 and 255. The
        // minimum of two colours keeps n - 1 from being zero.
        if (grad.ratios.empty())
            for (std::size_t i = 0; i < n; ++i)
                grad.ratios.push_back(255.0 * static_cast<double>(i) / static_cast<double>(n - 1));
        if (!number(g, "angle", grad.angle, where)) return false;
        out.gradient = grad;
        return true;
    }

    bool filters(const Value& v, ArtNode& out, const std::string& where) {
        for (const char* key : {"glow", "shadow"}) {
            Value f = v.get(key);
            if (f.isNullish()) continue;
            if (!f.isObject()) return bad(where, std::string("\"") + key + "\" is not an object");
            ArtNode::Filter filter;
            filter.shadow = std::string(key) == "shadow";
            std::optional<std::uint32_t> c;
            if (!color(f, "color", c, where) || !number(f, "alpha", filter.alpha, where, 0, 1) ||
                !number(f, "blur", filter.blur, where, 0, 255) ||
                !number(f, "strength", filter.strength, where, 0, 255) ||
                !number(f, "distance", filter.distance, where) || !number(f, "angle", filter.angle, where))
                return false;
            // A filter without a colour is black. An inner that is not a boolean counts as false
            // without an error.
            filter.color = c.value_or(0);
            Value inner = f.get("inner");
            filter.inner = inner.isBool() && inner.toBool();
            out.filters.push_back(filter);
        }
        return true;
    }

    // Needs out.shape to be set already, because the key "points" is a flat x, y list for a
    // polygon (6 numbers for a triangle) but a count for a star, 5 when absent.
    bool shapePoints(const Value& v, ArtNode& out, const std::string& where) {
        if (out.shape == ArtNode::ShapeType::Polygon) {
            if (!numberList(v.get("points"), out.points, where, "points")) return false;
            if (out.points.size() < 6 || out.points.size() % 2)
                return bad(where, "a polygon needs three or more x, y pairs");
        } else if (out.shape == ArtNode::ShapeType::Star) {
            double points = 5;
            if (!number(v, "points", points, where, 3, 64) || !number(v, "inner", out.innerRatio, where, 0.05, 1))
                return false;
            if (points != std::floor(points)) return bad(where, "\"points\" of a star is not a whole number");
            out.starPoints = static_cast<int>(points);
        }
        return true;
    }

    // Reads one part and, through nodeList, all the parts below it. The depth and the running
    // count are checked before anything else, so a document nested too deeply or with too many
    // parts ends in an error instead of recursing on.
    bool node(const Value& v, ArtNode& out, const std::string& where, int depth) {
        if (depth > ArtLibraryReader::kMaxDepth) return bad(where, "nesting is too deep");
        if (++nodes_ > ArtLibraryReader::kMaxNodes) return bad(where, "too many parts");
        if (!v.isObject()) return bad(where, "a part is not an object");
        if (!text(v, "name", out.name, where)) return false;
        // Error paths grow with the tree: the second child of a part bg that comes first in symbol
        // Panel is reported as Panel[0].bg[1].
        std::string at = out.name.empty() ? where : where + "." + out.name;
        if (!number(v, "x", out.x, at) || !number(v, "y", out.y, at) || !number(v, "scaleX", out.scaleX, at) ||
            !number(v, "scaleY", out.scaleY, at) || !number(v, "rotation", out.rotation, at) ||
            !number(v, "alpha", out.alpha, at, 0, 1) || !frameRange(v, out, at) || !look(v, out, at) ||
            !gradient(v, out, at) || !filters(v, out, at)) {
            return false;
        }
        Value visible = v.get("visible");
        if (!visible.isNullish()) {
            if (!visible.isBool()) return bad(at, "\"visible\" is not a boolean");
            out.visible = visible.toBool();
        }
        // The first key present decides the kind, in the order shape, text, image, symbol; the
        // later ones are then ignored. A part with none of them keeps its default kind.
        if (v.has("shape")) {
            std::string shape;
            if (!text(v, "shape", shape, at)) return false;
            out.kind = ArtNode::Kind::Shape;
            if (shape == "rect")
                out.shape = ArtNode::ShapeType::Rect;
            else if (shape == "roundRect")
                out.shape = ArtNode::ShapeType::RoundRect;
            else if (shape == "circle")
                out.shape = ArtNode::ShapeType::Circle;
            else if (shape == "ellipse")
                out.shape = ArtNode::ShapeType::Ellipse;
            else if (shape == "polygon")
                out.shape = ArtNode::ShapeType::Polygon;
            else if (shape == "star")
                out.shape = ArtNode::ShapeType::Star;
            else
                return bad(at, "unknown shape \"" + shape + "\"");
            if (!shapePoints(v, out, at)) return false;
        } else if (v.has("text")) {
            out.kind = ArtNode::Kind::Text;
            // The part holds a plain number while color() fills an optional, so a local stands
            // between them and an absent colour becomes black.
            std::optional<std::uint32_t> colour;
            if (!text(v, "text", out.text, at) || !text(v, "font", out.font, at) ||
                !number(v, "size", out.size, at, 1, 1000) || !color(v, "color", colour, at) ||
                !text(v, "align", out.align, at)) {
                return false;
            }
            out.color = colour.value_or(0);
            Value bold = v.get("bold");
            out.bold = bold.isBool() && bold.toBool();
            Value wrap = v.get("wrap");
            out.wrap = wrap.isBool() && wrap.toBool();
        } else if (v.has("image")) {
            out.kind = ArtNode::Kind::Image;
            if (!text(v, "image", out.src, at)) return false;
            if (!safeRelativePath(out.src)) return bad(at, "image path leaves the library folder");
        } else if (v.has("symbol")) {
            out.kind = ArtNode::Kind::Instance;
            if (!text(v, "symbol", out.symbol, at)) return false;
            if (out.symbol.empty()) return bad(at, "\"symbol\" is empty");
        }
        return nodeList(v.get("children"), out.children, at, depth + 1);
    }

    bool nodeList(const Value& list, std::vector<ArtNode>& out, const std::string& where, int depth) {
        if (list.isNullish()) return true;
        if (!list.isArray()) return bad(where, "\"children\" is not a list");
        for (std::size_t i = 0; i < list.length(); ++i) {
            ArtNode child;
            if (!node(list.at(i), child, where + "[" + std::to_string(i) + "]", depth)) return false;
            out.push_back(std::move(child));
        }
        return true;
    }

    // def.frames must be set before this call, as it is the upper limit for a label's frame. It is
    // 1 for kinds other than MovieClip, so only frame 1 is accepted there.
    bool labels(const Value& v, SymbolDef& def) {
        Value labels = v.get("labels");
        if (labels.isNullish()) return true;
        if (!labels.isObject()) return bad(def.name, "\"labels\" is not an object");
        for (const std::string& label : labels.keys()) {
            Value frame = labels.get(label);
            double f = frame.isNumber() ? frame.toNumber() : 0;
            if (!(f >= 1 && f <= def.frames) || f != std::floor(f)) {
                return bad(def.name, "label \"" + label + "\" is not on a frame of the clip");
            }
            def.labels.emplace_back(label, static_cast<int>(f));
        }
        // Puts the labels in frame order; the stable sort leaves those that share a frame in the
        // order keys() gave them.
        std::stable_sort(def.labels.begin(), def.labels.end(),
                         [](const auto& a, const auto& b) { return a.second < b.second; });
        return true;
    }

    // The order of steps matters: the kind decides the frame count, and the labels are checked
    // against that count. def.name must already be filled in, since the error paths start with it.
    bool symbol(const Value& v, SymbolDef& def) {
        const std::string& where = def.name;
        if (!v.isObject()) return bad(where, "the symbol is not an object");
        std::string kind = "Sprite";
        if (!text(v, "kind", kind, where)) return false;
        if (kind == "Sprite")
            def.kind = SymbolKind::Sprite;
        else if (kind == "MovieClip")
            def.kind = SymbolKind::MovieClip;
        else if (kind == "SimpleButton")
            def.kind = SymbolKind::SimpleButton;
        else if (kind == "Bitmap")
            def.kind = SymbolKind::Bitmap;
        else
            return bad(where, "unknown kind \"" + kind + "\"");
        double frames = 1;
        if (!number(v, "width", def.width, where, 0) || !number(v, "height", def.height, where, 0) ||
            !number(v, "frames", frames, where, 1, ArtLibraryReader::kMaxFrames)) {
            return false;
        }
        // On other kinds a frames value is still range-checked, then replaced by 1.
        def.frames = def.kind == SymbolKind::MovieClip ? static_cast<int>(frames) : 1;
        if (!labels(v, def) || !nodeList(v.get("children"), def.children, where, 1)) return false;
        Value stops = v.get("stops");
        if (!stops.isNullish()) {
            if (!stops.isArray()) return bad(where, "\"stops\" is not a list of names");
            for (std::size_t i = 0; i < stops.length(); ++i) {
                if (!stops.at(i).isString()) return bad(where, "\"stops\" is not a list of names");
                def.stops.push_back(stops.at(i).toString());
            }
        }
        // The states are read in addition to the ordinary children, and their parts count towards
        // the same nodes_ total.
        if (def.kind == SymbolKind::SimpleButton) {
            Value states = v.get("states");
            if (!states.isNullish() && !states.isObject()) return bad(where, "\"states\" is not an object");
            if (!nodeList(states.get("up"), def.up, where + ".up", 1) ||
                !nodeList(states.get("over"), def.over, where + ".over", 1) ||
                !nodeList(states.get("down"), def.down, where + ".down", 1) ||
                !nodeList(states.get("hit"), def.hit, where + ".hit", 1)) {
                return false;
            }
        }
        if (def.kind == SymbolKind::Bitmap) {
            def.bitmap.kind = ArtNode::Kind::Image;
            def.bitmap.width = def.width;
            def.bitmap.height = def.height;
            if (!text(v, "image", def.bitmap.src, where) || !color(v, "fill", def.bitmap.fill, where)) {
                return false;
            }
            // Unlike an image part, a bitmap symbol may go without an image, so the path is tested
            // only when there is one.
            if (!def.bitmap.src.empty() && !safeRelativePath(def.bitmap.src)) {
                return bad(where, "image path leaves the library folder");
            }
        }
        return true;
    }

    // Belongs to the caller and may be null, in which case only the null result tells of a
    // failure.
    std::string* error_;
    // Counts parts over all symbols together and is never reset, so the limit holds for the whole
    // document.
    int nodes_ = 0;
};

}  // namespace

std::shared_ptr<ArtLibrary> ArtLibraryReader::read(std::string_view text, std::string* error) {
    std::string parseError;
    std::optional<Value> doc = Json::parse(text, &parseError);
    if (!doc) {
        if (error) *error = "not JSON: " + parseError;
        return nullptr;
    }
    return readDocument(*doc, error);
}

std::shared_ptr<ArtLibrary> ArtLibraryReader::readDocument(const Value& document, std::string* error) {
    // fail() writes only into an empty text, so a message left from an earlier read would hide the
    // new one without this.
    if (error) error->clear();
    return Reader(error).library(document);
}

}  // namespace platform::art
