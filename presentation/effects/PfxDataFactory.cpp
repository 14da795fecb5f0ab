/*
 * Keeps used effect payloads in one stack per concrete class, so that a later request for the same
 * class can reuse one. Push files a payload under its run-time type and PopPooled looks under the
 * type asked for, and the cast in Pop relies on these two keys matching.
 */
#include "presentation/effects/PfxDataFactory.h"

#include "framework/app/Registry.h"

namespace Pfx {
namespace {
[[maybe_unused]] const bool kPfxDataReset = App::Registry::AddReset("PfxDataFactory", [] { PfxDataFactory::Clear(); });
}  // namespace

std::map<std::type_index, std::vector<std::shared_ptr<PfxDataBase>>>& PfxDataFactory::Datas() {
    static std::map<std::type_index, std::vector<std::shared_ptr<PfxDataBase>>> datas;
    return datas;
}

std::shared_ptr<PfxDataBase> PfxDataFactory::PopPooled(std::type_index type) {
    auto it = Datas().find(type);
    if (it == Datas().end() || it->second.empty()) return nullptr;
    // Moving the pointer out first hands over the pool's reference; pop_back then drops only an
    // empty slot.
    std::shared_ptr<PfxDataBase> data = std::move(it->second.back());
    it->second.pop_back();
    return data;
}

void PfxDataFactory::Push(std::shared_ptr<PfxDataBase> data) {
    if (!data) return;
    // The payload class is polymorphic, so typeid gives the real class: a MsgPfxData pushed
    // through a base pointer lands under MsgPfxData, not PfxDataBase.
    const std::type_index type = typeid(*data);
    auto it = Datas().find(type);
    if (it == Datas().end()) {
        it = Datas().emplace(type, std::vector<std::shared_ptr<PfxDataBase>>{}).first;
        it->second.reserve(32);
    }
    it->second.push_back(std::move(data));
}

size_t PfxDataFactory::Count(std::type_index type) {
    auto it = Datas().find(type);
    return it == Datas().end() ? 0 : it->second.size();
}

size_t PfxDataFactory::TotalCount() {
    size_t n = 0;
    for (const auto& [type, stack] : Datas()) n += stack.size();
    return n;
}

void PfxDataFactory::Clear() { Datas().clear(); }

}  // namespace Pfx
