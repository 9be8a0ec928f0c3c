#pragma once

#include <memory>
#include <string>

#include "bingo/view/hud/HUDIconBase.h"
#include "core/ns/nsViewSetter.h"
#include "platform/tween/Tween.h"
#include "platform/value/Value.h"

namespace bingo {

// The experience bar: the experience within the current level as a filling bar with a figure,
// the level badge and the profile picture. Each new experience fills the bar over 0.2 s and then
// announces UPDATE on the bar.
class HUDXPProgress : public HUDIconBase {
public:
    static constexpr const char* UPDATE = "HUDXPProgress.update";
    static constexpr const char* ART_KEY = "hudXPBar";
    static constexpr double FILL_SECONDS = 0.2;

    explicit HUDXPProgress(const platform::art::ArtClassPtr& artClass = nullptr);
    ~HUDXPProgress() override;

    void loadProfilePic(const std::string& url, bool isGuest);
    int xp() const { return _xp; }
    void setXp(int value);
    void setLevel(core::nsViewSetter, int level);
    void initXPData(core::nsViewSetter, const platform::Value& record);
    int level() const { return _level; }
    int min() const { return _min; }
    int max() const { return _max; }
    const platform::Value& reward() const { return _reward; }
    void cleanUp() override;

private:
    void showFill(double n);
    void stopFill();
    std::shared_ptr<platform::display::DisplayObjectContainer> part(const std::string& name) const;

    int _min = 0;
    int _max = 0;
    int _xp = 0;
    int _level = 0;
    platform::Value _reward = platform::Value::object();
    platform::Value _fill = platform::Value::object();
    platform::tween::TweenPtr _tween;
};

}  // namespace bingo
