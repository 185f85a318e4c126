/*
 * Entry for one statistics row, its value already formatted as display text.
 */
#pragma once

#include <memory>
#include <string>

#include "menus/StatCellData.h"
#include "platform/render/Sprite.h"

namespace Crossword::UI {

struct StatItemData : StatCellData {
    std::shared_ptr<const Render::Sprite> icon;
    std::string title;
    std::string value;
};

}  // namespace Crossword::UI
