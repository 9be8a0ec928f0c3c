/*
 * Builds and adjusts small display pieces for the game's views, and passes analytics records on to
 * the log. Nothing is kept between calls: the functions work on what they are handed or make
 * themselves, and read the layout table, the shared HTTP client or the current environment where
 * needed. Drawing is finished when a call returns, but a profile picture arrives later through a
 * callback that fills the holder already handed out.
 */
#include "bingo/utils/BingoUtils.h"

#include <cmath>
#include <stdexcept>

#include "core/GameEnvironment.h"
#include "core/utils/Guard.h"
#include "core/utils/HttpLoads.h"
#include "core/utils/Log.h"
#include "core/utils/LogUpload.h"
#include "platform/art/ArtClass.h"
#include "platform/art/ArtLoader.h"
#include "platform/art/DisplayHandle.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpRequest.h"
#include "platform/value/Json.h"

namespace bingo {

using platform::Value;
namespace display = platform::display;

namespace {

// The first occurrence of what in text, replaced by with.
std::string replaceFirst(std::string text, const std::string& what, const std::string& with) {
    auto at = text.find(what);
    if (at != std::string::npos) text.replace(at, what.size(), with);
    return text;
}

// Division rounded down (rows > 0), so that negative cells fall into the columns left of 0.
int floorDiv(int p, int rows) {
    // C++ division rounds towards zero, so a negative remainder takes one more off: with 5 rows,
    // -3 gives 0 - 1 = -1, while 7 gives 1.
    return p / rows - (p % rows < 0 ? 1 : 0);
}

}  // namespace

std::shared_ptr<core::FlashSprite> BingoUtils::createPatten(const std::vector<int>& cells, double radius, double dx,
                                                            double dy, int rows, std::uint32_t colour,
                                                            const std::vector<std::uint32_t>& colours) {
    auto sprite = std::make_shared<core::FlashSprite>();
    // Zero rows would divide by zero below; the caller gets an empty sprite rather than null.
    if (rows <= 0) {
        core::Log::log("[BingoUtils] - a pattern needs at least one row, got " + std::to_string(rows));
        return sprite;
    }
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const int p = cells[i];
        auto dot = std::make_shared<display::Shape>();
        dot->graphics().beginFill(i < colours.size() ? colours[i] : colour);
        // Centring the circle at (radius, radius) puts the top left of its bounds at the dot's own
        // origin, so the x and y below place that corner. With 5 rows, cell 7 is column 1, row 2,
        // and lands at (dx, 2 * dy).
        dot->graphics().drawCircle(radius, radius, radius);
        dot->graphics().endFill();
        dot->setX(floorDiv(p, rows) * dx);
        dot->setY((p % rows) * dy);
        sprite->addChild(dot);
    }
    return sprite;
}

void BingoUtils::setProgressBar(display::DisplayObjectContainer* bar, double min, double max, double value,
                                const std::string& format) {
    if (!bar) return;
    if (auto txt = std::dynamic_pointer_cast<display::TextField>(bar->getChildByName("txt"))) {
        txt->setText(
            replaceFirst(replaceFirst(format, "%val%", Value(value).toString()), "%max%", Value(max).toString()));
    }
    // An empty range has no fill to show: the mask stays where it is.
    if (auto msk = bar->getChildByName("msk"); msk && max != min) {
        // At max the mask sits at 0, and at min one full width to the left. With width 200, min 0,
        // max 50 and value 20 the ratio is 0.4, so x = 200 * (0.4 - 1) = -120. The ratio is not
        // clamped.
        msk->setX(msk->width() * ((value - min) / (max - min) - 1));
    }
}

std::shared_ptr<FbProfilePic> BingoUtils::loadProfilePic(const std::string& url, double width, double height,
                                                         bool addBg) {
    auto pic = std::make_shared<FbProfilePic>();
    if (addBg) {
        auto& g = pic->graphics();
        g.lineStyle(0.03 * width, 0x9B9B9B);
        g.beginFill(0xFFFFFF);
        g.drawRoundRect(0, 0, width, height, 0.3 * width);
        g.endFill();
    }
    // The callback holds the picture weakly, so a request under way does not keep a dropped view
    // alive; the late answer then finds nothing to fill.
    std::weak_ptr<FbProfilePic> holder = pic;
    core::HttpLoads::httpClient().send(
        platform::net::HttpRequest::get(url),
        [holder, url, width, height, addBg](const platform::net::HttpResponse& response) {
            auto pic = holder.lock();
            if (!pic || pic->isCleaned() || !response.ok()) return;
            // Only a picture counts: a web server's status page in its place is ignored.
            auto image = std::dynamic_pointer_cast<display::Bitmap>(
                platform::art::ArtLoader::loadBytes(response.body, platform::art::ArtLoader::folderOf(url)));
            if (!image) return;
            pic->addPic(image);
            // Inside a frame the picture is inset so that the border stays visible: for a width of
            // 100 it starts at 7 and is 84 wide. Without a frame it fills the whole size asked
            // for.
            const double inset = addBg ? 0.07 : 0, size = addBg ? 0.84 : 1;
            image->setX(inset * width);
            image->setY(inset * height);
            image->setWidth(size * width);
            image->setHeight(size * height);
        });
    return pic;
}

display::DisplayObjectPtr BingoUtils::guestPic(double side) {
    const auto asset = UILayout::getAsset(UILayoutKeys::ASSET_KEYS_GUEST_PIC);
    if (!asset) return nullptr;
    // The embedded piece comes wrapped in a handle or as a class to make.
    const auto made = asset.create();
    display::DisplayObjectPtr face;
    if (auto handle = std::dynamic_pointer_cast<platform::art::DisplayHandle>(made))
        face = handle->object();
    else if (auto art = std::dynamic_pointer_cast<platform::art::ArtClass>(made))
        face = art->create();
    else
        face = std::dynamic_pointer_cast<display::DisplayObject>(made);
    if (!face) return nullptr;
    face->setWidth(side);
    face->setHeight(side);
    return face;
}

std::shared_ptr<core::FlashSprite> BingoUtils::addDisplayOverlay(display::DisplayObjectContainer& parent,
                                                                 const display::DisplayObject& target) {
    // The bounds are taken in the parent's coordinates, the space the overlay's own x and y are
    // in. They are read once, so the overlay does not follow a target that moves or resizes later.
    const display::Rectangle bounds = target.getRect(&parent);
    auto overlay = std::make_shared<core::FlashSprite>();
    overlay->graphics().beginFill(0x0000FF, 0.02);
    overlay->graphics().drawRect(0, 0, bounds.width, bounds.height);
    overlay->graphics().endFill();
    overlay->setX(bounds.x);
    overlay->setY(bounds.y);
    parent.addChild(overlay);
    return overlay;
}

std::shared_ptr<display::SimpleButton> BingoUtils::cacheButtonBg(std::shared_ptr<display::SimpleButton> button) {
    core::Guard::reported([&] {
        if (!button) throw std::invalid_argument("no button to cache");
        // A state the button lacks is skipped, and the others are still marked.
        for (const auto* state : {&button->upState(), &button->overState(), &button->downState()}) {
            if (*state) (*state)->setCacheAsBitmap(true);
        }
    });
    return button;
}

std::shared_ptr<display::DisplayObjectContainer>
BingoUtils::cacheSprites(std::shared_ptr<display::DisplayObjectContainer> sprite) {
    if (!sprite) return sprite;
    // Counts down and stops before index 0: three children are visited as 2, then 1, and a sprite
    // with one child or none skips the loop.
    for (std::size_t i = sprite->numChildren(); i-- > 1;) {
        auto child = std::dynamic_pointer_cast<display::DisplayObjectContainer>(sprite->getChildAt(i));
        if (!child) continue;
        // The first missing name ends the search, so parts must be numbered without gaps: given
        // raster_1 and raster_3, only raster_1 is marked.
        for (int n = 1;; ++n) {
            auto part = child->getChildByName("raster_" + std::to_string(n));
            if (!part) break;
            part->setCacheAsBitmap(true);
        }
    }
    return sprite;
}

void BingoUtils::logAnalytics(const Value& record) {
    // The player's id (and, in the properties of a named record, the gender) stay out of the log:
    // it shows the type and the record's name, or the text of an unnamed one.
    const std::string text = record.get("data").toString();
    const Value data = platform::Json::parseOr(text, Value(nullptr));
    core::Log::log("[ANALYTICS] " + record.get("type").toString() + " " +
                   (data.isObject() ? data.get("name").toString() : text));
    auto env = core::GameEnvironment::current();
    // Only an environment with the air-build flag set leads to an upload. It takes the whole
    // record, including the fields kept out of the log line above.
    if (env && env->getBool(core::GameEnvironment::KEY_IS_AIR_BUILD)) {
        const Value url = env->getObject(core::GameEnvironment::KEY_ROOT_PARAMS).get("register_log");
        core::LogUpload::logDataToPhp(record, url.isString() ? url.toString() : std::string());
    }
}

}  // namespace bingo
