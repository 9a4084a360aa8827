#pragma once
// Short messages over the play screen: requests are queued and shown one at a time, over
// all pop-up types, from pools made when the manager starts. The manager and its observer
// live for the whole run.
#include "game/signals/project_signals.h"
#include "game/signals/ui_ids.h"
#include "game/ui/popup_base.h"
#include "platform/di/hooks.h"
#include "platform/pool/object_pool.h"
#include "platform/scene/component.h"
#include "platform/signals/connection.h"
#include "platform/signals/signal_bus.h"
#include "wexmoorly/collections/dictionary_serializable.h"

#include <deque>
#include <map>
#include <string>

namespace Ostrivale::Game::UI::PopupManager {

class IPopupManager {
public:
    virtual ~IPopupManager() = default;
    virtual bool IsAnyPopupShowing() const = 0;
    // Queues the request; it is shown once nothing else shows.
    virtual void ShowPopup(PopupType popupType, const std::string& text, float time) = 0;
    virtual void HideAllPopupImmediately() = 0;
};

class PopupManager final : public platform::Component, public IPopupManager {
public:
    static constexpr int PopupsPerType = 5;

    // Designer data: the template name of each type's pop-up, pooled in table order.
    using SerializableDictionary_PopupType_PopupBase = Wexmoorly::Collections::DictionarySerializable<PopupType, std::string>;
    SerializableDictionary_PopupType_PopupBase _popupTemplates;

    struct PopupData {
        UI::PopupType PopupType;
        std::string Text;
        float Time;   // seconds shown after the scale-in; 0 or less: until hidden
    };

    void Awake() override;
    void Update(float dt) override;

    bool IsAnyPopupShowing() const override;
    void ShowPopup(PopupType popupType, const std::string& text, float time) override;
    void HideAllPopupImmediately() override;

    size_t QueuedRequests() const { return _popupDataQueue.size(); }
    std::vector<PopupBase*> Pool(PopupType popupType) const;

private:
    std::map<PopupType, platform::ObjectPool> _popupPool;
    std::deque<PopupData> _popupDataQueue;
    bool _initialized = false;
};

// Turns pop-up requests on the project bus into calls of the pop-up manager.
class PopupObserver final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    PopupObserver(platform::SignalBus& signalBus, IPopupManager& popupManager);
    void Initialize() override;
    void Dispose() override;

private:
    void onRequestToShopPopup(const RequestToShowPopupSignal& signal);

    platform::SignalBus& _signalBus;
    IPopupManager& _popupManager;
    platform::Connection _subscription;
};

}  // namespace Ostrivale::Game::UI::PopupManager
