#pragma once
#include <cstddef>
#include <map>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "presentation/effects/PfxDataBase.h"

namespace Pfx {

// The payload pool: one stack per run-time type (initial room 32 each, no upper bound). Payloads are shared
// because a caller may keep one to change it while its effect shows (the bomb score counter).
class PfxDataFactory {
public:
    // A payload of type T: a pooled one after its DataReset, else a new one after its Init.
    template <class T>
    static std::shared_ptr<T> Pop() {
        static_assert(std::is_base_of_v<PfxDataBase, T>, "only effect payloads are pooled here");
        static_assert(std::is_default_constructible_v<T>, "payloads are made without arguments");
        if (std::shared_ptr<PfxDataBase> pooled = PopPooled(typeid(T))) {
            pooled->DataReset();
            return std::static_pointer_cast<T>(pooled);
        }
        auto made = std::make_shared<T>();
        made->Init();
        return made;
    }
    // Puts a payload back under its run-time type; null is ignored (the effect page does this).
    static void Push(std::shared_ptr<PfxDataBase> data);
    // Payloads of that type waiting in the pool.
    static size_t Count(std::type_index type);
    template <class T>
    static size_t Count() {
        return Count(typeid(T));
    }
    // Every payload waiting, all types.
    static size_t TotalCount();
    // Empties the pool (tests).
    static void Clear();

private:
    static std::shared_ptr<PfxDataBase> PopPooled(std::type_index type);
    static std::map<std::type_index, std::vector<std::shared_ptr<PfxDataBase>>>& Datas();
};

}  // namespace Pfx
