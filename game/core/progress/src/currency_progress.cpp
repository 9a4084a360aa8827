/*
 * Stores an amount per currency tag and fires an event on every set; a tag asked for the first
 * time gets an entry at 0.0.
 */
#include "game/progress/currency_progress.h"

namespace Ostrivale::Game::StorageData {

void CurrencyProgress::SetValue(double value) {
    _value = value;
    OnChanged.Invoke();
}

CurrencyProgress& CurrencyProgressCont::GetCurrencyProgress(int currencyTag) {
    if (CurrencyProgress* existing = _currencyProgress.TryGet(currencyTag)) return *existing;
    CurrencyProgress& created = _currencyProgress.Set(currencyTag, CurrencyProgress{});
    created.SetValue(0.0);
    return created;
}

}  // namespace Ostrivale::Game::StorageData
