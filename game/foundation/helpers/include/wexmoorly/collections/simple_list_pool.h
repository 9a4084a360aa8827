#pragma once
// A list with a cursor that wraps around: hand out items in turn, round and round.
#include <vector>

namespace Wexmoorly::Collections {

template <typename T>
class SimpleListPool : public std::vector<T> {
public:
    using std::vector<T>::vector;

    int CurrentIndex() const { return _currentIndex; }
    void SetCurrentIndex(int index) { _currentIndex = index; }

    // nullptr when the cursor is outside the list (an empty list, or an index set by hand).
    T* CurrentItem() { return inRange() ? &(*this)[static_cast<std::size_t>(_currentIndex)] : nullptr; }
    const T* CurrentItem() const { return inRange() ? &(*this)[static_cast<std::size_t>(_currentIndex)] : nullptr; }

    // Steps the cursor, back to 0 past the end.
    void MoveNext() {
        ++_currentIndex;
        if (_currentIndex < 0 || static_cast<std::size_t>(_currentIndex) >= this->size()) _currentIndex = 0;
    }

private:
    bool inRange() const { return _currentIndex >= 0 && static_cast<std::size_t>(_currentIndex) < this->size(); }

    int _currentIndex = 0;
};

}  // namespace Wexmoorly::Collections
