#pragma once

// A map by text that keeps at most a fixed number of entries: making room forgets the entry used least
// recently. The caches of translated statements, parsed blocks and prepared statements use it, so that a
// program sending ever new texts keeps a bounded amount of memory.

#include <cstddef>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace vorta::db {

// Whether an entry may be forgotten now (an entry in use may not).
struct AlwaysEvictable {
    template <class Value> bool operator()(const Value&) const { return true; }
};

template <class Value, class Evictable = AlwaysEvictable> class LruCache {
public:
    explicit LruCache(std::size_t capacity) : capacity_(capacity) {}
    LruCache(const LruCache&) = delete;
    LruCache& operator=(const LruCache&) = delete;

    // The entry of the key, now the most recently used; null when there is none.
    Value* find(std::string_view key) {
        const auto it = index_.find(key);
        if (it == index_.end())
            return nullptr;
        order_.splice(order_.begin(), order_, it->second);
        return &it->second->second;
    }

    // Keeps the value under the key (replacing what the key had) as the most recently used entry, then
    // forgets the least recently used entries that may go until the cache holds `capacity` again.
    Value& insert(std::string key, Value value) {
        if (Value* existing = find(key)) {
            *existing = std::move(value);
            return *existing;
        }
        order_.emplace_front(std::move(key), std::move(value));
        index_.emplace(order_.front().first, order_.begin());
        for (auto it = order_.end(); index_.size() > capacity_ && it != std::next(order_.begin());) {
            --it;
            if (!Evictable{}(it->second))
                continue;
            index_.erase(it->first);
            it = order_.erase(it);
        }
        return order_.front().second;
    }

    void clear() {
        index_.clear();
        order_.clear();
    }
    std::size_t size() const { return index_.size(); }

private:
    std::size_t capacity_;
    std::list<std::pair<std::string, Value>> order_; // most recently used first
    // Views of the keys kept in order_ (a list never moves its elements).
    std::unordered_map<std::string_view, typename std::list<std::pair<std::string, Value>>::iterator> index_;
};

} // namespace vorta::db
