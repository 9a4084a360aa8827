/*
 * Holds pop-up requests in a queue and shows them from Update, at most one a frame and only while
 * no pooled pop-up is showing. Awake fills one pool for each type in the table. Update polls the
 * pop-ups' own state, so one that finishes fading lets the next request through without any
 * callback.
 */
#include "game/ui/popup_manager.h"

#include "platform/runtime/engine.h"
#include "platform/runtime/log.h"
#include "platform/scene/scene_object.h"

namespace Ostrivale::Game::UI::PopupManager {

void PopupManager::Awake() {
    // A second call must not fill the pools again.
    if (_initialized) return;
    platform::Engine& engine = GetEngine();
    if (!Object().Parent() && Object().GetScene() != &engine.PersistentScene()) engine.DontDestroyOnLoad(Object());
    for (const auto& [type, templateName] : _popupTemplates) {
        // Made hidden: each pop-up wakes when it is first shown.
        _popupPool[type].Fill(engine, templateName, Object(), PopupsPerType);
    }
    _initialized = true;
}

void PopupManager::Update(float) {
    // Requests made before Awake simply wait in the queue.
    if (!_initialized || _popupDataQueue.empty() || IsAnyPopupShowing()) return;
    const PopupData& head = _popupDataQueue.front();
    const auto pool = _popupPool.find(head.PopupType);
    platform::SceneObject* object = pool == _popupPool.end() ? nullptr : pool->second.Take();
    PopupBase* popup = object ? object->GetComponent<PopupBase>() : nullptr;
    if (!popup) {
        // Kept at the head it would be retried every frame and hold every later request.
        platform::Log::Error("ERROR#df8989sdfklj; type = {}", static_cast<int>(head.PopupType));
        _popupDataQueue.pop_front();
        return;
    }
    // `head` refers into the queue and dies with the pop, so the request is moved out first. The
    // entry is gone before Show runs, so a request made from there joins a settled queue.
    PopupData request = std::move(_popupDataQueue.front());
    _popupDataQueue.pop_front();
    popup->Show(request.Text, request.Time);
}

bool PopupManager::IsAnyPopupShowing() const {
    // Looks through the pools of all types, so a pop-up of one type holds back requests for every
    // other.
    for (const auto& [type, pool] : _popupPool)
        for (platform::SceneObject* object : pool.Objects())
            if (PopupBase* popup = object->GetComponent<PopupBase>(); popup && popup->IsShowing()) return true;
    return false;
}

void PopupManager::ShowPopup(PopupType popupType, const std::string& text, float time) {
    _popupDataQueue.push_back(PopupData{popupType, text, time});
}

// Waiting requests stay queued: the next one can appear at the following Update.
void PopupManager::HideAllPopupImmediately() {
    for (auto& [type, pool] : _popupPool)
        for (platform::SceneObject* object : pool.Objects())
            if (PopupBase* popup = object->GetComponent<PopupBase>(); popup && popup->IsShowing()) popup->HideImmediately();
}

std::vector<PopupBase*> PopupManager::Pool(PopupType popupType) const {
    const auto pool = _popupPool.find(popupType);
    std::vector<PopupBase*> popups;
    // A type without a pool gives an empty list.
    if (pool == _popupPool.end()) return popups;
    for (platform::SceneObject* object : pool->second.Objects())
        if (PopupBase* popup = object->GetComponent<PopupBase>()) popups.push_back(popup);
    return popups;
}

}  // namespace Ostrivale::Game::UI::PopupManager
