#pragma once

#include <memory>
#include <string>

#include "bingo/view/anim/AnimBaseView.h"
#include "core/classes/gamesettings/LocaleXML.h"
#include "platform/display/SimpleButton.h"

namespace bingo {

// The collection level's completion: as soon as its art is in place it plays its sound and
// raises the claim (which the mediator sends, books and logs); its button only closes it.
class AnimCollectionComplete : public AnimBaseView {
public:
    static constexpr const char* CLAIM_CLICK = "AnimCollectionComplete.claimClick";
    static constexpr const char* CONTINUE_CLICK = "AnimCollectionComplete.continueClick";
    static constexpr const char* ASSET_ID = "76";
    static constexpr const char* SOUND_ID = "3";

    AnimCollectionComplete(std::string roomId = {}, int level = 0, std::shared_ptr<core::LocaleXML> locale = nullptr,
                           platform::Callback callback = {});

    const std::string& roomId() const { return _roomId; }
    int level() const { return _level; }
    void cleanUp() override;

protected:
    void initAsset() override;
    virtual void claimClickListener(platform::events::Event& event);

private:
    std::string _roomId;
    int _level;
    std::shared_ptr<core::LocaleXML> _locale;
    std::shared_ptr<platform::display::SimpleButton> _claimBtn;
    platform::events::ListenerId _claimListener = 0;
};

}  // namespace bingo
