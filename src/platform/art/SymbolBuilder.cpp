/*
 * Turns a symbol definition into a tree of display objects. build picks the symbol kind, and node
 * builds each part, going down through addChildren; an instance starts another SymbolBuilder for
 * the library that defines it, one level deeper. Instances and pictures that cannot be resolved
 * become placeholders instead of failing the build. Two things outlive a build: the drawing kept
 * on each shape node and the picture cache. Both are shared without a lock, so builds must not run
 * at the same time.
 */
#include "platform/art/SymbolBuilder.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "platform/art/ClassSpace.h"
#include "platform/art/ImageDecoder.h"
#include "platform/display/Bitmap.h"
#include "platform/display/ButtonLook.h"
#include "platform/display/DropShadowFilter.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/display/TextFormat.h"

namespace platform::art {

using namespace platform::display;

namespace {

constexpr std::uint32_t kPlaceholderFill = 0xC8C8C8;
constexpr std::uint32_t kPlaceholderLine = 0x505050;

void applyTransform(DisplayObject& object, const ArtNode& n) {
    object.setName(n.name);
    object.applyPose({n.x, n.y, n.scaleX, n.scaleY, n.rotation, n.alpha});
    object.setVisible(n.visible);
    if (!n.filters.empty()) {
        std::vector<BitmapFilterPtr> filters;
        for (const auto& f : n.filters) {
            if (f.shadow) {
                // The node's single blur value serves both axes. Distance and angle are used for
                // the shadow alone.
                filters.push_back(std::make_shared<DropShadowFilter>(f.distance, f.angle, f.color, f.alpha, f.blur,
                                                                     f.blur, f.strength, 1, f.inner));
            } else {
                filters.push_back(
                    std::make_shared<GlowFilter>(f.color, f.alpha, f.blur, f.blur, f.strength, 1, f.inner));
            }
        }
        object.setFilters(std::move(filters));
    }
}

// The box a shape's gradient spans.
Rectangle shapeBox(const ArtNode& n) {
    // A polygon's box is the extent of its points and need not start at the origin: 10,5 30,5
    // 20,25 gives a box at 10,5 that is 20 wide and 20 high. At least one x, y pair must be
    // present.
    if (n.shape == ArtNode::ShapeType::Polygon) {
        double x0 = n.points[0], y0 = n.points[1], x1 = x0, y1 = y0;
        for (std::size_t i = 0; i + 1 < n.points.size(); i += 2) {
            x0 = std::min(x0, n.points[i]);
            x1 = std::max(x1, n.points[i]);
            y0 = std::min(y0, n.points[i + 1]);
            y1 = std::max(y1, n.points[i + 1]);
        }
        return Rectangle(x0, y0, x1 - x0, y1 - y0);
    }
    // Circle and star are sized by width alone, just as shape draws them, so their height is
    // ignored.
    bool round = n.shape == ArtNode::ShapeType::Circle || n.shape == ArtNode::ShapeType::Star;
    return Rectangle(0, 0, n.width, round ? n.width : n.height);
}

bool isRemote(const std::string& location) {
    // A search that may start no later than position 0 can match only at the front, which makes
    // this a prefix test.
    return location.rfind("http://", 0) == 0 || location.rfind("https://", 0) == 0;
}

}  // namespace

DisplayObjectPtr SymbolBuilder::build(const SymbolDef& symbol) const {
    switch (symbol.kind) {
        case SymbolKind::MovieClip: {
            auto clip = std::make_shared<MovieClip>();
            clip->setTotalFrames(symbol.frames);
            // Each part is built once, and the same object is listed in every frame it spans
            // rather than rebuilt per frame. The pointers lead into symbol.children, which must
            // not change while they are in use.
            std::vector<std::pair<const ArtNode*, DisplayObjectPtr>> parts;
            for (const ArtNode& n : symbol.children)
                parts.emplace_back(&n, node(n));
            for (int f = 1; f <= symbol.frames; ++f) {
                std::vector<DisplayObjectPtr> shown;
                for (const auto& [n, object] : parts) {
                    // With firstFrame 3 and lastFrame 5 a part is on frames 3, 4 and 5; with
                    // lastFrame 0 it stays from frame 3 to the end.
                    if (f >= n->firstFrame && (n->lastFrame == 0 || f <= n->lastFrame)) shown.push_back(object);
                }
                clip->setFrameObjects(f, std::move(shown));
            }
            for (const auto& [label, frame] : symbol.labels)
                clip->addFrameLabel(label, frame);
            if (!symbol.stops.empty()) {
                // The clip holds its script, so a strong pointer inside the script would form a
                // cycle and keep the clip alive for good. The names are copied so that the script
                // does not depend on the definition's lifetime.
                std::weak_ptr<MovieClip> weak = clip;
                std::vector<std::string> names = symbol.stops;
                // Scripts are numbered from 0, unlike the frames above, so this one belongs to
                // frame 1.
                clip->addFrameScript(0, [weak, names] {
                    auto self = weak.lock();
                    if (!self) return;
                    for (const auto& name : names) {
                        // A name that matches no child, or a child that is not a MovieClip, is
                        // passed over.
                        if (auto child = std::dynamic_pointer_cast<MovieClip>(self->getChildByName(name)))
                            child->stop();
                    }
                });
            }
            if (symbol.children.empty()) addPlaceholder(*clip, symbol.name, symbol.width, symbol.height);
            // Frame 1 is entered only now that its objects, labels and script are in place.
            // gotoAndStop leaves the clip halted, so play sets it running.
            clip->gotoAndStop(1);
            clip->play();
            return clip;
        }
        case SymbolKind::SimpleButton: {
            auto up = state(symbol.up, symbol.name, symbol.width, symbol.height);
            // A state the art leaves out is the up state in the look of a button's pointer state.
            auto derived = [&](const display::ColorTransform& colour, double dy) {
                // The up art is built again because a display object has one parent at a time.
                // Colour and offset go on a holder around it, so the art's own pose stays as the
                // definition gives it.
                auto holder = std::make_shared<Sprite>();
                holder->addChild(state(symbol.up, symbol.name, symbol.width, symbol.height));
                holder->setColorTransform(colour);
                holder->setY(dy);
                return holder;
            };
            auto over = symbol.over.empty() ? derived(display::ButtonLook::OVER, 0)
                                            : state(symbol.over, symbol.name, symbol.width, symbol.height);
            auto down = symbol.down.empty() ? derived(display::ButtonLook::DOWN, display::ButtonLook::DOWN_OFFSET)
                                            : state(symbol.down, symbol.name, symbol.width, symbol.height);
            // Without hit art the up object itself serves as the hit area, not a second copy.
            auto hit = symbol.hit.empty() ? up : state(symbol.hit, symbol.name, symbol.width, symbol.height);
            return std::make_shared<SimpleButton>(up, over, down, hit);
        }
        case SymbolKind::Bitmap: {
            // Without a readable picture the symbol is an opaque block in the node's fill colour,
            // or in placeholder grey. Its size is cut to whole pixels and kept at 1 or more: 40.7
            // x 0 gives 40 x 1.
            auto pixels = symbol.bitmap.src.empty() ? nullptr : picture(symbol.bitmap.src);
            if (!pixels) {
                int w = std::max(1, static_cast<int>(symbol.width)), h = std::max(1, static_cast<int>(symbol.height));
                pixels = std::make_shared<BitmapData>(w, h, false,
                                                      0xFF000000u | symbol.bitmap.fill.value_or(kPlaceholderFill));
            }
            return std::make_shared<Bitmap>(pixels, true);
        }
        case SymbolKind::Sprite:
            break;
    }
    auto sprite = std::make_shared<Sprite>();
    addChildren(*sprite, symbol.children);
    if (symbol.children.empty()) addPlaceholder(*sprite, symbol.name, symbol.width, symbol.height);
    return sprite;
}

DisplayObjectPtr SymbolBuilder::state(const std::vector<ArtNode>& nodes, const std::string& name, double width,
                                      double height) const {
    auto sprite = std::make_shared<Sprite>();
    addChildren(*sprite, nodes);
    if (nodes.empty()) addPlaceholder(*sprite, name, width, height);
    return sprite;
}

DisplayObjectPtr SymbolBuilder::node(const ArtNode& n) const {
    DisplayObjectPtr out;
    switch (n.kind) {
        case ArtNode::Kind::Shape:
            out = shape(n);
            break;
        case ArtNode::Kind::Text:
            out = text(n);
            break;
        case ArtNode::Kind::Image:
            out = image(n);
            break;
        case ArtNode::Kind::Instance:
            // Without a class space, or for an unknown name, the placeholder is used at once.
            // Depth starts at 0 and grows by one per nested instance, so a symbol that holds
            // itself is built 24 more times inside the first before a placeholder ends the chain.
            if (auto cls = space_ && depth_ < kMaxDepth ? space_->getDefinition(n.symbol) : nullptr) {
                // The builder gets the library of the symbol's own class, so its pictures are
                // found relative to that library's folder and not to that of the symbol using it.
                out = SymbolBuilder(cls->library(), space_, depth_ + 1).build(cls->definition());
            } else {
                auto sprite = std::make_shared<Sprite>();
                addPlaceholder(*sprite, n.name.empty() ? n.symbol : n.name, 100, 100);
                out = sprite;
            }
            break;
        case ArtNode::Kind::Container: {
            auto sprite = std::make_shared<Sprite>();
            addChildren(*sprite, n.children);
            // An empty container shows a box only if it was given a size; one without a size stays
            // an invisible group.
            if (n.children.empty() && (n.width > 0 || n.height > 0)) {
                addPlaceholder(*sprite, n.name, n.width, n.height);
            }
            out = sprite;
            break;
        }
    }
    // Children go on top of whatever the part itself draws. Containers are left out because theirs
    // were added above and would appear twice; a part whose object cannot hold children loses
    // them.
    if (auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(out);
        container && n.kind != ArtNode::Kind::Container) {
        addChildren(*container, n.children);
    }
    applyTransform(*out, n);
    return out;
}

DisplayObjectPtr SymbolBuilder::shape(const ArtNode& n) const {
    auto sprite = std::make_shared<Sprite>();
    Graphics& g = sprite->graphics();
    // The first build of a shape draws it and leaves a snapshot on the node, which later builds
    // reuse. Changes to the node's shape, fill or line after that have no effect unless the
    // snapshot is cleared.
    if (n.drawing) {
        g.drawLike(*n.drawing);
        return sprite;
    }
    if (n.line) g.lineStyle(n.lineWidth, *n.line);
    if (n.gradient) {
        Rectangle box = shapeBox(n);
        const double pi = std::acos(-1.0);
        // Sides of at least 1 keep the matrix from collapsing for a flat shape. The angle is
        // turned into radians, 90 degrees becoming about 1.571; a radial gradient gets 0.
        Matrix m = Matrix::gradientBox(std::max(1.0, box.width), std::max(1.0, box.height),
                                       n.gradient->radial ? 0 : n.gradient->angle * pi / 180, box.x, box.y);
        // fillAlpha fades the gradient as a whole: alphas of 1 and 0.5 under a fillAlpha of 0.5
        // become 0.5 and 0.25.
        std::vector<double> alphas;
        for (double a : n.gradient->alphas)
            alphas.push_back(a * n.fillAlpha);
        g.beginGradientFill(n.gradient->radial ? GradientType::Radial : GradientType::Linear, n.gradient->colors,
                            alphas, n.gradient->ratios, m);
    } else {
        // A line without a fill colour gets a fill of alpha 0, so just the outline shows. With
        // neither, the shape is filled in placeholder grey at fillAlpha.
        g.beginFill(n.fill.value_or(n.line ? 0 : kPlaceholderFill), n.fill || !n.line ? n.fillAlpha : 0);
    }
    switch (n.shape) {
        case ArtNode::ShapeType::Rect:
            g.drawRect(0, 0, n.width, n.height);
            break;
        case ArtNode::ShapeType::RoundRect:
            g.drawRoundRect(0, 0, n.width, n.height, n.corner);
            break;
        case ArtNode::ShapeType::Circle:
            // The centre is moved in by the radius, so the circle's box starts at 0,0 like a
            // rectangle's.
            g.drawCircle(n.width / 2, n.width / 2, n.width / 2);
            break;
        case ArtNode::ShapeType::Ellipse:
            g.drawEllipse(0, 0, n.width, n.height);
            break;
        case ArtNode::ShapeType::Polygon:
            g.moveTo(n.points[0], n.points[1]);
            for (std::size_t i = 2; i + 1 < n.points.size(); i += 2)
                g.lineTo(n.points[i], n.points[i + 1]);
            // The outline is closed by hand, so that the line runs along the last edge too.
            g.lineTo(n.points[0], n.points[1]);
            break;
        case ArtNode::ShapeType::Star: {
            const double pi = std::acos(-1.0), r = n.width / 2, inner = r * n.innerRatio;
            // Starts at the top and alternates between outer and inner radius. With 5 points,
            // width 100 and ratio 0.5, tips lie 50 from the centre and notches 25, in steps of 36
            // degrees; step 10 returns to the first tip and closes the outline.
            for (int i = 0; i <= 2 * n.starPoints; ++i) {
                double a = -pi / 2 + pi * i / n.starPoints, radius = i % 2 ? inner : r;
                double x = r + radius * std::cos(a), y = r + radius * std::sin(a);
                if (i == 0)
                    g.moveTo(x, y);
                else
                    g.lineTo(x, y);
            }
            break;
        }
    }
    g.endFill();
    n.drawing = g.snapshot();
    return sprite;
}

DisplayObjectPtr SymbolBuilder::text(const ArtNode& n) const {
    auto field = std::make_shared<TextField>();
    TextFormat format(n.font.empty() ? std::optional<std::string>("DejaVu Sans") : n.font, n.size, n.color, n.bold);
    // Any other value, the empty string included, aligns left.
    if (n.align == "center")
        format.align = TextFormatAlign::Center;
    else if (n.align == "right")
        format.align = TextFormatAlign::Right;
    else
        format.align = TextFormatAlign::Left;
    // The default format applies to text set after it, so setText has to come later.
    field->setDefaultTextFormat(format);
    field->setWordWrap(n.wrap);
    field->setMultiline(n.wrap);
    field->setWidth(n.width > 0 ? n.width : 100);
    // Without a height the box follows the font size: 12 gives 22.
    field->setHeight(n.height > 0 ? n.height : n.size * 1.5 + 4);
    field->setText(n.text);
    return field;
}

DisplayObjectPtr SymbolBuilder::image(const ArtNode& n) const {
    auto pixels = picture(n.src);
    if (!pixels) {
        auto sprite = std::make_shared<Sprite>();
        // An unnamed image is labelled with its file path, which tells which picture could not be
        // shown.
        addPlaceholder(*sprite, n.name.empty() ? n.src : n.name, n.width > 0 ? n.width : 100,
                       n.height > 0 ? n.height : 100);
        return sprite;
    }
    auto bitmap = std::make_shared<Bitmap>(pixels, true);
    if (n.width > 0) bitmap->setWidth(n.width);
    if (n.height > 0) bitmap->setHeight(n.height);
    return bitmap;
}

void SymbolBuilder::addChildren(DisplayObjectContainer& parent, const std::vector<ArtNode>& nodes) const {
    // addChild puts each object above the one before, so list order is stacking order, bottom-most
    // first.
    for (const ArtNode& n : nodes)
        parent.addChild(node(n));
}

void SymbolBuilder::addPlaceholder(DisplayObjectContainer& parent, const std::string& name, double width,
                                   double height) {
    auto box = std::make_shared<Shape>();
    box->graphics().lineStyle(1, kPlaceholderLine);
    box->graphics().beginFill(kPlaceholderFill, 0.5);
    box->graphics().drawRect(0, 0, width, height);
    box->graphics().endFill();
    parent.addChild(box);
    if (name.empty()) return;
    auto label = std::make_shared<TextField>();
    label->setDefaultTextFormat(TextFormat(std::string("DejaVu Sans"), 10.0, kPlaceholderLine));
    // The minimum of 20 leaves part of the name readable even on a very narrow box.
    label->setWidth(std::max(20.0, width));
    label->setHeight(16);
    label->setText(name);
    // Keeps the label from becoming the target of mouse events meant for the part.
    label->setMouseEnabled(false);
    parent.addChild(label);
}

// Pictures of libraries on the local disk; a library fetched from a server shows placeholders.
display::BitmapDataPtr SymbolBuilder::picture(const std::string& src) const {
    const std::string& base = library_.baseLocation();
    if (isRemote(base)) return nullptr;
    std::filesystem::path path = std::filesystem::path(base.rfind("file://", 0) == 0 ? base.substr(7) : base) / src;
    // Shared by all builders and kept until the process ends: one path yields the same BitmapData
    // each time, and a file changed on disk is not read again.
    static std::map<std::string, display::BitmapDataPtr> cache;
    auto it = cache.find(path.string());
    if (it != cache.end()) return it->second;
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    auto pixels = ImageDecoder::decode(bytes);
    // Failures are not remembered, so a picture that is missing or unreadable now is tried again
    // on the next build.
    if (pixels) cache[path.string()] = pixels;
    return pixels;
}

}  // namespace platform::art
