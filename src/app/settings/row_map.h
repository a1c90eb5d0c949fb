// A small map kept in insertion order, for the per-row maps that follow the window list's rows.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace app::settings {

template <class K, class V>
class RowMap {
public:
    using Item = std::pair<K, V>;

    V* find(const K& key) {
        auto it = std::find_if(items_.begin(), items_.end(), [&](const Item& item) { return item.first == key; });
        return it == items_.end() ? nullptr : &it->second;
    }
    const V* find(const K& key) const { return const_cast<RowMap*>(this)->find(key); }
    bool contains(const K& key) const { return find(key) != nullptr; }

    // A key already present keeps its place and takes the new value; a new key goes last.
    void put(const K& key, V value) {
        if (V* held = find(key)) {
            *held = std::move(value);
        } else {
            items_.emplace_back(key, std::move(value));
        }
    }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    void clear() { items_.clear(); }
    std::vector<K> keys() const {
        std::vector<K> keys;
        for (const Item& item : items_) keys.push_back(item.first);
        return keys;
    }

    friend bool operator==(const RowMap&, const RowMap&) = default;

private:
    std::vector<Item> items_;
};

}  // namespace app::settings
