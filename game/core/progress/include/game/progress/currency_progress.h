#pragma once
// Currency balances by currency tag; tag 1 (General) is the coin balance.
#include "game/progress/int_cell.h"
#include "platform/signals/event.h"

#include <type_traits>

namespace Ostrivale::Game::StorageData {

class CurrencyProgress {
public:
    double Value() const { return _value; }
    // Raises OnChanged on every set.
    void SetValue(double value);

    platform::Event<> OnChanged;

private:
    friend struct SavedLayout;

    double _value = 0.0;
};

class CurrencyProgressCont {
public:
    // The integer value of the General currency tag (coins).
    static constexpr int GeneralTag = 1;

    // Creates the record on its first request and sets it to 0 through its setter.
    CurrencyProgress& GetCurrencyProgress(int currencyTag);
    template <typename Tag>
        requires std::is_enum_v<Tag>
    CurrencyProgress& GetCurrencyProgress(Tag tag) {
        return GetCurrencyProgress(static_cast<int>(tag));
    }
    CurrencyProgress& General() { return GetCurrencyProgress(GeneralTag); }

private:
    friend struct SavedLayout;

    Wexmoorly::Collections::DictionarySerializable<int, CurrencyProgress> _currencyProgress;
};

}  // namespace Ostrivale::Game::StorageData
