#pragma once

#include <string>
#include <vector>

#include "menus/screens/HomeCards.h"
#include "platform/engine/Object.h"

namespace MenuScreens {

// The home screen's pack area: the active book and the pack card with one selection button per pack,
// and the notice that replaces them once every puzzle is completed.
class HomePackCards {
public:
    static void Build(Engine::Object& parent, float top, const std::vector<std::string>& packIds,
                      HomeCards::Parts& parts);

private:
    static void BuildActiveBook(Engine::Object& area, HomeCards::Parts& parts);
    static void BuildPackCard(Engine::Object& area, const std::vector<std::string>& packIds, HomeCards::Parts& parts);
};

}  // namespace MenuScreens
