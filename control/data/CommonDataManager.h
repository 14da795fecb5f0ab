#pragma once
#include <cstdint>
#include <memory>

namespace Data::Common {

// The game-over counters of the common record: games finished and game-over pages shown.
class CommonDataManager {
public:
    static inline CommonDataManager* Instance = nullptr;

    // Constructs Instance (its Init is empty and not called).
    static void Create();
    static void Release();
    void Init() {}

    // A game was finished and booked.
    void UpdateForGameEnd();
    // A game-over page was shown.
    void UpdateForShowGameFail();

    int32_t FailCount() const;
    int32_t ShowGameFailCount() const;

private:
    static inline std::unique_ptr<CommonDataManager> _owned;
};

}  // namespace Data::Common
