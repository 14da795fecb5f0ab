#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

namespace Config {

// The rows of one table in asset order, with lookup by ID. Rows are never changed after loading, so
// pointers from Find stay valid until the table is created again or released.
template <typename Row>
class ConfigTable {
public:
    using const_iterator = typename std::vector<Row>::const_iterator;

    // Starts a new, empty table (the table now exists).
    void Create(size_t capacity) {
        _rows.clear();
        _index.clear();
        _rows.reserve(capacity);
        _created = true;
    }
    // Drops the table: it is absent again, as if the asset never held it.
    void Release() {
        _rows.clear();
        _rows.shrink_to_fit();
        _index.clear();
        _created = false;
    }
    // Appends a row; false when its ID is already there (the table is unchanged).
    bool Add(Row row) {
        if (!_index.emplace(row.ID, _rows.size()).second) return false;
        _rows.push_back(std::move(row));
        return true;
    }

    // The row with the ID, or nullptr.
    const Row* Find(int32_t id) const {
        auto it = _index.find(id);
        return it == _index.end() ? nullptr : &_rows[it->second];
    }
    bool ContainsKey(int32_t id) const { return _index.count(id) != 0; }
    int32_t Count() const { return static_cast<int32_t>(_rows.size()); }
    bool Empty() const { return _rows.empty(); }
    // The index-th row in asset order (index below Count()).
    const Row& At(size_t index) const { return _rows.at(index); }
    // True once the asset held this table (even with no rows).
    bool IsCreated() const { return _created; }

    const_iterator begin() const { return _rows.begin(); }
    const_iterator end() const { return _rows.end(); }

private:
    std::vector<Row> _rows;
    std::map<int32_t, size_t> _index;
    bool _created = false;
};

}  // namespace Config
