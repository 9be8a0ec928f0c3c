#pragma once

#include <memory>
#include <string>

#include "bingo/view/hud/HUDIconBase.h"
#include "core/services/assetsloader/AssetsClassPool.h"
#include "platform/tween/Tween.h"
#include "platform/value/Value.h"

namespace bingo {

// A counter of chips, coins, boosters or keys with an optional plus button. A new value counts
// up (or down) from the figure shown, 0.03 s per 5, never longer than 1 s.
class HUDIconWithText : public HUDIconBase {
public:
    static constexpr int TYPE_CHIPS = 0;
    static constexpr int TYPE_COINS = 1;
    static constexpr int TYPE_BOOSTERS = 2;
    static constexpr int TYPE_KEYS = 3;
    // Dispatched on the icon itself, without bubbling.
    static constexpr const char* PLUS_CLICK = "HUDIconWithText.plusClick";

    // The class-pool key of a counter type's art, empty for an unknown type.
    static std::string artKey(int type);

    explicit HUDIconWithText(int type = TYPE_CHIPS, const std::shared_ptr<core::AssetsClassPool>& pool = nullptr);
    ~HUDIconWithText() override;

    void init(const platform::art::ArtClassPtr& artClass);
    void hidePlus();
    int type() const { return _type; }
    int value() const { return _value; }
    void setValue(int value);
    // The figure the text shows now.
    int shownValue() const;
    void cleanUp() override;

private:
    void write(int value);
    void stopCount();

    int _type;
    int _value = -1;
    platform::Value _count = platform::Value::object();
    platform::tween::TweenPtr _tween;
    std::weak_ptr<platform::display::DisplayObject> _plus;
    platform::events::ListenerId _plusListener = 0;
};

}  // namespace bingo
