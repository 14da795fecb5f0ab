#include "control/data/DataManager.h"

#include "control/data/AnalyzeDataManager.h"
#include "control/data/PropsDataManager.h"
#include "control/data/ShopDataManager.h"

namespace Data {

void DataManager::Create() {
    Props::PropsDataManager::Create();
    Shop::ShopDataManager::Create();
    Analyze::AnalyzeDataManager::Create();
}

void DataManager::Release() {
    Analyze::AnalyzeDataManager::Release();
    Shop::ShopDataManager::Release();
    Props::PropsDataManager::Release();
}

}  // namespace Data
