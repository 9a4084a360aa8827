/*
 * Turns gem and artifact totals into a counter text and a bar fill on the HUD. Inject stores the
 * two sources, Start subscribes to both progress signals, and either signal leads to updateInfo,
 * which redraws both counters through the shared Describe. Inject has to run before Start, or the
 * display stays unwired.
 */
#include "game/ui/ui_hud_island_progress.h"

#include "wexmoorly/utils/text_format.h"

namespace Ostrivale::Game::UI {

void UiHudIslandProgress::Inject(StorageData::IslandProgress& islandProgress, const BalanceEconomy& balanceEconomy) {
    _islandProgress = &islandProgress;
    _balanceEconomy = &balanceEconomy;
}

void UiHudIslandProgress::Start() {
    // Inject sets both pointers together, so this one check also covers _balanceEconomy, which
    // updateInfo dereferences unchecked.
    if (!_islandProgress) return;
    _connections += _islandProgress->GemProgress().OnGemsChanged.Subscribe([this] { updateInfo(); });
    _connections += _islandProgress->TreasureProgress().OnProgressChanged.Subscribe([this] { updateInfo(); });
    // The subscriptions report later changes; this call draws the totals that already exist.
    updateInfo();
}

UiHudIslandProgress::Shown UiHudIslandProgress::Describe(int done, int target) {
    // A target of 0 is met from the start; 0 / 0 would fill the bar with NaN.
    if (target <= 0) return {"<size=38>DONE", 1.0f};
    // The cast keeps the fraction: 3 of 12 gives 0.25, where integer division would give 0. Above
    // the target the result passes 1, so 15 of 12 gives 1.25.
    const float fill = static_cast<float>(done) / static_cast<float>(target);
    if (done < target) return {Wexmoorly::Utils::TextFormat::Format("{0} / <color=yellow>{1}", done, target), fill};
    return {"<size=38>DONE", fill};
}

void UiHudIslandProgress::updateInfo() {
    const Shown gems = Describe(_islandProgress->GemProgress().TotalCollectedGems(), _balanceEconomy->GetIslandTargetGemAmount());
    if (auto* t = _gemsCounterTxt.Get()) t->SetText(gems.Text);
    if (auto* f = _progressFillGems.Get()) f->SetFillAmount(gems.Fill);
    const Shown artifacts = Describe(_islandProgress->TreasureProgress().GetAmountOfDugOutArtifacts(),
                                     _balanceEconomy->GetIslandTargetArtifactsAmount());
    if (auto* t = _artifactCounterTxt.Get()) t->SetText(artifacts.Text);
    if (auto* f = _progressFillArtifacts.Get()) f->SetFillAmount(artifacts.Fill);
}

}  // namespace Ostrivale::Game::UI
