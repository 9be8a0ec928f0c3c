#pragma once

#include "core/mvc/BaseCommand.h"

namespace bingo {

// Deletes one asset's file from the device cache folder, before the asset is fetched again; it
// never deletes anything outside that folder.
class CmdAssetCleanAir : public core::BaseCommand {
public:
    void execute() override;
};

}  // namespace bingo
