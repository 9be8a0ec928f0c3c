/*
 * Holds the settings of one local round and draws its boosters. init lays a mode record over the
 * defaults and picks one difficulty at random when the record lists several. getNewBooster then
 * uses up the override queue first and the quotas after it. The allowed list is derived from the
 * quotas, so it is rebuilt on construction, at the end of init and after a booster is handed out.
 */
#include "rules/offlinegameplay/sfs/OfflineGameMetaVO.h"

#include <cmath>

#include "rules/models/room/powerup/PowerupTypes.h"
#include "rules/offlinegameplay/sfs/OfflineSFSRandom.h"

namespace bingo {

namespace {

void readInt(const platform::Value& mode, const char* key, int& field) {
    const platform::Value v = mode.get(key);
    if (v.isNumber()) {
        field = v.toInt();
    }
}

// A list of exactly BOOSTER_KINDS entries replaces the field; anything else keeps it, so a
// short list can never leave a booster id without quota or weight.
void readBoosterList(const platform::Value& mode, const char* key, std::vector<int>& field) {
    const platform::Value v = mode.get(key);
    if (!v.isArray() || v.length() != OfflineGameMetaVO::BOOSTER_KINDS) {
        return;
    }
    // The loop writes by index without resizing: the fields passed in start with nine elements,
    // and the length check holds the list to the same nine.
    for (std::size_t i = 0; i < v.length(); ++i) {
        field[i] = v.at(i).toInt();
    }
}

}  // namespace

OfflineGameMetaVO::OfflineGameMetaVO() {
    updateAllowedBoostersList();
}

void OfflineGameMetaVO::init(const platform::Value& mode, OfflineSFSRandom& random) {
    if (mode.isObject()) {
        readInt(mode, "numCols", _numCols);
        readInt(mode, "numRows", _numRows);
        readInt(mode, "sourceNumPerColumn", _sourceNumbersPerCol);
        readInt(mode, "maxNumbersToBeCalled", _maxNumbersToBeCalled);
        readInt(mode, "coolDownTimerDelay", _cooldownTimerDelay);
        readInt(mode, "gameStartTimer", _gameStartWaitTime);
        const platform::Value difficulty = mode.get("difficulty");
        if (difficulty.isArray() && difficulty.length() > 0) {
            _difficultyMode = difficulty.at(random.index(difficulty.length())).toInt();
        } else if (difficulty.isNumber()) {
            _difficultyMode = difficulty.toInt();
        }
        const platform::Value override = mode.get("boostersOverride");
        if (override.isArray() && override.length() > 0) {
            _boostersOrderOverride.clear();
            for (const platform::Value& id : override.elements()) {
                _boostersOrderOverride.push_back(id.toInt());
            }
        }
        readBoosterList(mode, "boostersLimitPerRound", _boostersQuota);
        readBoosterList(mode, "boostersPriority", _boostersPriority);
    }
    updateAllowedBoostersList();
}

void OfflineGameMetaVO::updateAllowedBoostersList() {
    _allowedBoosters.clear();
    for (int i = 0; i < BOOSTER_KINDS; ++i) {
        if (_boostersQuota[static_cast<std::size_t>(i)] > 0) {
            // Quota index 0 belongs to booster id 1, hence the shift.
            _allowedBoosters.push_back(i + 1);
        }
    }
}

int OfflineGameMetaVO::getNewBooster(OfflineSFSRandom& random) {
    int result = PowerupTypes::BSTR_NONE;
    if (!_boostersOrderOverride.empty()) {
        // A queued override is handed out whatever its quota; the quota is still lowered below,
        // but not under 0.
        result = _boostersOrderOverride.front();
        _boostersOrderOverride.pop_front();
    } else {
        int total = 0;
        for (int id : _allowedBoosters) {
            total += _boostersPriority[static_cast<std::size_t>(id - 1)];
        }
        std::deque<int> bag;
        for (int id : _allowedBoosters) {
            // Weights that sum to nothing leave the bag empty, which avoids a division by zero and
            // ends in BSTR_NONE.
            if (total <= 0) {
                break;
            }
            const double share = _boostersPriority[static_cast<std::size_t>(id - 1)] * 100.0 / total;
            // Copies are the rounded percentage of the total weight. With the default lists the
            // allowed weights sum to 74, so id 2 with weight 40 gets 54 copies and id 4 with
            // weight 2 gets 3. A share under half a percent gets none.
            const int copies = static_cast<int>(std::floor(share + 0.5));
            for (int c = 0; c < copies; ++c) {
                if (random.next() < 0.5) {
                    bag.push_back(id);
                } else {
                    bag.push_front(id);
                }
            }
        }
        if (bag.empty()) {
            // Every quota is spent: the round hands out no more boosters.
            return PowerupTypes::BSTR_NONE;
        }
        result = bag[random.index(bag.size())];
    }
    // The swap comes after the queue or bag was consulted, so a queued override is consumed all
    // the same, and the quota charged is that of BSTR_FCLL1.
    if (_enableModify) {
        result = PowerupTypes::BSTR_FCLL1;
    }
    if (result >= 1 && result <= BOOSTER_KINDS) {
        int& quota = _boostersQuota[static_cast<std::size_t>(result - 1)];
        quota = quota > 0 ? quota - 1 : 0;
    }
    // Handing out BSTR_INSTB also ends the quota of BSTR_WILDD, so the bag cannot yield that one
    // afterwards; a queued override still can.
    if (result == PowerupTypes::BSTR_INSTB) {
        _boostersQuota[PowerupTypes::BSTR_WILDD - 1] = 0;
    }
    updateAllowedBoostersList();
    return result;
}

}  // namespace bingo
