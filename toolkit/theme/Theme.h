#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"
#include "platform/render/Sprite.h"
#include "toolkit/theme/KeyValue.h"

namespace TavTools::TavTheme {

// One look of the interface: style keys mapped to colours and sprites. A content asset of the folder
// "Themes", shared by the theme library and whoever reads it. Lookups build a map per kind on first
// use; the lists are not meant to change after that.
class Theme {
public:
    using SpritePtr = std::shared_ptr<const Render::Sprite>;

    static constexpr std::string_view Folder = "Themes";

    std::string themeId;
    std::vector<KeyValue<Engine::Color>> colors;
    std::vector<KeyValue<SpritePtr>> sprites;

    // Transparent black, with a warning, for a key the theme lacks.
    Engine::Color GetColor(std::string_view key) const;
    // None, with a warning, for a key the theme lacks.
    SpritePtr GetSprite(std::string_view key) const;

    // {"themeId": "...", "colors": [{"name": k, "value": "#rrggbb[aa]" or [r, g, b, a]}],
    //  "sprites": [{"name": k, "value": "Sprites/..."}]}. None, with an error line, when the text is not
    // such an object or has no themeId; a broken entry is left out with a warning.
    static std::optional<Theme> FromJson(std::string_view text, std::string_view what);
    // Every theme of a folder, in its manifest's order; broken ones are left out.
    static std::vector<std::shared_ptr<Theme>> LoadFolder(std::string_view folder = Folder);

private:
    template <typename T>
    using Dictionary = std::map<std::string, T, std::less<>>;

    template <typename T>
    static T GetValue(std::string_view key, const std::vector<KeyValue<T>>& list, std::optional<Dictionary<T>>& slot,
                      T defaultValue);
    template <typename T>
    static const Dictionary<T>& EnsureDictionary(std::optional<Dictionary<T>>& slot,
                                                 const std::vector<KeyValue<T>>& list);
    template <typename T>
    static Dictionary<T> BuildDictionary(const std::vector<KeyValue<T>>& list);

    mutable std::optional<Dictionary<Engine::Color>> colorDictionary_;
    mutable std::optional<Dictionary<SpritePtr>> spriteDictionary_;
};

}  // namespace TavTools::TavTheme
