#pragma once
// Gem levels with their looks, and the two gem templates.
#include "game/settings/asset_refs.h"
#include "game/settings/field_checks.h"

#include <string>
#include <vector>

namespace Ostrivale::Game::Settings {

struct GemSettings {
    struct GemData {
        int Level = -1;
        SpriteRef GemIcon;
        MaterialRef GemMatBackpack;
        MaterialRef GemMatUnderGround;
        MaterialRef GemMatDugOutStateShine;
        MaterialRef GemMatDugOutStateNormal;

        template <typename V>
        void VisitFields(V& v) {
            v("Level", Level, Data::Range<int>{0, 100});
            v("GemIcon", GemIcon);
            v("GemMatBackpack", GemMatBackpack);
            v("GemMatUnderGround", GemMatUnderGround);
            v("GemMatDugOutStateShine", GemMatDugOutStateShine);
            v("GemMatDugOutStateNormal", GemMatDugOutStateNormal);
        }
    };

    std::vector<GemData> GemDataList;
    TemplateRef GemTemplate{"Gem"};
    TemplateRef BackpackGemTemplate{"HeroBackpackGem"};

    // Gems are rolled at levels 0, 1 and 2, and the backpack picks a gem's material by its
    // row position, so row i must describe level i.
    static constexpr int RequiredLevels = 3;

    template <typename V>
    void VisitFields(V& v) {
        v("GemDataList", GemDataList);
        v("GemTemplate", GemTemplate);
        v("BackpackGemTemplate", BackpackGemTemplate);
        v.Require(GemDataList.size() >= RequiredLevels, "GemDataList", "needs a row for each of the gem levels 0, 1 and 2");
        for (std::size_t i = 0; i < GemDataList.size(); ++i)
            v.Require(GemDataList[i].Level == static_cast<int>(i), "GemDataList[" + std::to_string(i) + "].Level",
                      "row " + std::to_string(i) + " must describe gem level " + std::to_string(i));
    }
};

}  // namespace Ostrivale::Game::Settings
