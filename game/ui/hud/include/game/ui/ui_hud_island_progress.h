#pragma once
// The island's progress towards its gem and artifact targets: two bars and two counters
// ("9 / <color=yellow>10", "<size=38>DONE" once met).
#include "game/balance/balance_economy.h"
#include "game/progress/island_progress.h"
#include "platform/scene/component.h"
#include "platform/scene/weak.h"
#include "platform/signals/connection.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

#include <string>

namespace Ostrivale::Game::UI {

class UiHudIslandProgress final : public platform::Component {
public:
    // Designer data.
    platform::Weak<platform::ui::Image> _progressFillGems;
    platform::Weak<platform::ui::Image> _progressFillArtifacts;
    platform::Weak<platform::ui::Text> _gemsCounterTxt;
    platform::Weak<platform::ui::Text> _artifactCounterTxt;

    void Inject(StorageData::IslandProgress& islandProgress, const BalanceEconomy& balanceEconomy);
    void Start() override;

    // The counter text and bar fill for `done` of `target`; a target of 0 is met.
    struct Shown {
        std::string Text;
        float Fill;
    };
    static Shown Describe(int done, int target);

private:
    void updateInfo();

    StorageData::IslandProgress* _islandProgress = nullptr;
    const BalanceEconomy* _balanceEconomy = nullptr;
    platform::Connections _connections;
};

}  // namespace Ostrivale::Game::UI
