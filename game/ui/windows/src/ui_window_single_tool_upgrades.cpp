/*
 * Checks that each of the three single-tool upgrade windows receives its own record type; an empty
 * or different record is logged, and nothing else is read or wired.
 */
#include "game/ui/ui_window_single_tool_upgrades.h"

#include "platform/runtime/log.h"

namespace Ostrivale::Game::UI {

namespace {
template <typename TData>
void acceptOnly(const std::any& data) {
    if (!std::any_cast<TData>(&data)) platform::Log::Error("ERROR#fds90dfsdds");
}
}  // namespace

void UIWindowShovelUpgrade::doBeforeShowing(const std::any& data) { acceptOnly<Data>(data); }
void UIWindowDetectorUpgrade::doBeforeShowing(const std::any& data) { acceptOnly<Data>(data); }
void UIWindowBackpackUpgrade::doBeforeShowing(const std::any& data) { acceptOnly<Data>(data); }

}  // namespace Ostrivale::Game::UI
