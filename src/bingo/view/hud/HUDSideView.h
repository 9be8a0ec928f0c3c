#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bingo/core/view/BingoView.h"
#include "bingo/view/hud/HUDIconButton.h"
#include "bingo/vo/popups/VOHUDCreate.h"
#include "core/services/assetsloader/AssetsClassPool.h"

namespace bingo {

// Base of the HUD's icon columns: makes the column's icons by id, keeps the ids to hide (also of
// icons not made), lays them out and reports their clicks with the icon's id.
class HUDSideView : public BingoView {
public:
    struct IdLists {
        std::vector<std::string> assetKeys;
        std::vector<int> iconIds;
    };

    explicit HUDSideView(std::shared_ptr<VOHUDCreate> vo = nullptr);

    void init(const std::shared_ptr<core::AssetsClassPool>& pool);
    virtual std::shared_ptr<HUDIconButton> getInstanceForId(int id, const std::string& artKey,
                                                            const std::shared_ptr<core::AssetsClassPool>& pool);
    virtual IdLists pushIdsToCreate(IdLists lists) { return lists; }
    void hideIcon(int id);
    virtual void refreshIcons() {}
    std::shared_ptr<HUDIconButton> getIcon(int id) const;
    const std::shared_ptr<VOHUDCreate>& vo() const { return _vo; }
    const std::vector<int>& hiddenIds() const { return _hiddenIds; }
    const std::vector<std::shared_ptr<HUDIconButton>>& icons() const { return _icons; }
    void cleanUp() override;

protected:
    bool isHidden(int id) const;

    std::shared_ptr<VOHUDCreate> _vo;
    std::vector<std::shared_ptr<HUDIconButton>> _icons;
    std::vector<platform::events::ListenerId> _iconListeners;
    std::vector<int> _hiddenIds;
};

}  // namespace bingo
