#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "framework/store/StoreFile.h"

namespace Store {

// Loads the saved state once at start-up into StoreRoot::Inst and writes it back on pause, quit and level-up.
class StoreManager {
public:
    static constexpr int32_t Version = 1;
    static constexpr const char* FileName = "StoreData";

    static inline StoreManager* Instance = nullptr;

    // Creates Instance and runs Init. Start-up passes false; debug mode stores the JSON text unscrambled.
    static void Create(bool isDebug);
    // Drops Instance and the loaded tree (StoreRoot::Inst becomes nullptr).
    static void Release();

    // Builds the file (key: none in debug mode, else StoreKey::Value()), loads the newest usable copy and
    // installs it as StoreRoot::Inst (a new tree when there is none).
    void Init(bool isDebug);
    // Writes StoreRoot::Inst (Version 1) to the older copy. False when nothing was saved or the preference
    // naming the copy could not be saved; the reason goes to `error` when given, else to the log.
    bool Save(std::string* error = nullptr);
    // Resets every record in memory; no file is touched (before a recorded game plays back).
    void Reload();

    StoreFile* File() const { return _storeFile.get(); }

private:
    static inline std::unique_ptr<StoreManager> _owned;
    std::unique_ptr<StoreFile> _storeFile;
};

}  // namespace Store
