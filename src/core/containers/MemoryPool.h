#pragma once

#include <concepts>
#include <memory>
#include <mutex>
#include <vector>

namespace Reelmoor {

class IPoolable {
public:
    virtual ~IPoolable() = default;
    // Back to its initial state.
    virtual void Reset() = 0;
};

// A stack of plain objects made in advance, for any thread. It makes more when empty and keeps all it is given.
template <std::derived_from<IPoolable> T>
class MemoryPool {
public:
    explicit MemoryPool(int maxCount)
    {
        for (int i = 0; i < maxCount; ++i)
            _items.push_back(std::make_unique<T>());
    }

    std::unique_ptr<T> Get()
    {
        const std::scoped_lock lock(_sync);
        if (_items.empty())
            return std::make_unique<T>();
        std::unique_ptr<T> item = std::move(_items.back());
        _items.pop_back();
        return item;
    }

    void Free(std::unique_ptr<T> item)
    {
        if (!item)
            return;
        const std::scoped_lock lock(_sync);
        item->Reset();
        _items.push_back(std::move(item));
    }

private:
    std::vector<std::unique_ptr<T>> _items;
    std::mutex _sync;
};

} // namespace Reelmoor
