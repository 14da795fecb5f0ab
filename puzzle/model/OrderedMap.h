#pragma once
#include <cstddef>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Data::Play {

// A map that enumerates its entries in insertion order. Lookups go through a hash index that is never
// iterated, so the order the game sees is only ever the insertion order. Removing keeps the order of the rest.
template <typename K, typename V, typename Hash = std::hash<K>>
class OrderedMap {
public:
    using Entry = std::pair<K, V>;

    OrderedMap() = default;
    explicit OrderedMap(size_t capacity) { Reserve(capacity); }

    void Reserve(size_t capacity) {
        _entries.reserve(capacity);
        _index.reserve(capacity);
    }

    size_t Count() const { return _entries.size(); }
    bool Empty() const { return _entries.empty(); }
    bool ContainsKey(const K& key) const { return _index.find(key) != _index.end(); }

    // Adds the entry; returns false, changing nothing, when the key is present.
    bool Add(const K& key, V value) {
        if (ContainsKey(key)) return false;
        _index.emplace(key, _entries.size());
        _entries.emplace_back(key, std::move(value));
        return true;
    }

    // The value under the key, or nullptr.
    V* Find(const K& key) {
        auto it = _index.find(key);
        return it == _index.end() ? nullptr : &_entries[it->second].second;
    }
    const V* Find(const K& key) const {
        auto it = _index.find(key);
        return it == _index.end() ? nullptr : &_entries[it->second].second;
    }

    // Removes the entry and hands its value back; false when the key is absent.
    bool Remove(const K& key, V* removed = nullptr) {
        auto it = _index.find(key);
        if (it == _index.end()) return false;
        const size_t at = it->second;
        _index.erase(it);
        if (removed) *removed = std::move(_entries[at].second);
        _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(at));
        for (size_t i = at; i < _entries.size(); ++i) _index[_entries[i].first] = i;
        return true;
    }

    void Clear() {
        _entries.clear();
        _index.clear();
    }

    const Entry& At(size_t i) const { return _entries[i]; }
    Entry& At(size_t i) { return _entries[i]; }

    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    std::vector<Entry> _entries;
    std::unordered_map<K, size_t, Hash> _index;
};

// A set that enumerates in insertion order.
template <typename K, typename Hash = std::hash<K>>
class OrderedSet {
public:
    OrderedSet() = default;
    explicit OrderedSet(size_t capacity) {
        _items.reserve(capacity);
        _index.reserve(capacity);
    }

    size_t Count() const { return _items.size(); }
    bool Empty() const { return _items.empty(); }
    bool Contains(const K& key) const { return _index.find(key) != _index.end(); }

    // Adds the key; false when it is present.
    bool Add(const K& key) {
        if (Contains(key)) return false;
        _index.emplace(key, _items.size());
        _items.push_back(key);
        return true;
    }

    bool Remove(const K& key) {
        auto it = _index.find(key);
        if (it == _index.end()) return false;
        const size_t at = it->second;
        _index.erase(it);
        _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(at));
        for (size_t i = at; i < _items.size(); ++i) _index[_items[i]] = i;
        return true;
    }

    void Clear() {
        _items.clear();
        _index.clear();
    }

    const K& At(size_t i) const { return _items[i]; }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

private:
    std::vector<K> _items;
    std::unordered_map<K, size_t, Hash> _index;
};

}  // namespace Data::Play
