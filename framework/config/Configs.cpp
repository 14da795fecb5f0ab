/*
 * Holds one list that describes each configuration table by its schema and a set of callbacks, so
 * that other code can create, drop and query tables without knowing their row types. Init passes
 * the create functions to ConfigLoader, Find searches the list by name, and Release empties the
 * tables while the list itself stays. A reset hook registered at startup calls Release.
 */
#include "framework/config/Configs.h"

#include "framework/app/Registry.h"
#include "framework/config/ConfBlockShape.h"
#include "framework/config/ConfColorDiff.h"
#include "framework/config/ConfCommon.h"
#include "framework/config/ConfCommonChest.h"
#include "framework/config/ConfDiscernRate.h"
#include "framework/config/ConfGuideBlock.h"
#include "framework/config/ConfGuideBlockGroup.h"
#include "framework/config/ConfHint.h"
#include "framework/config/ConfInitGrid.h"
#include "framework/config/ConfLevelChest.h"
#include "framework/config/ConfLevelElement.h"
#include "framework/config/ConfLevelUp.h"
#include "framework/config/ConfLineUpBlock.h"
#include "framework/config/ConfLineUpGroup.h"
#include "framework/config/ConfMusic.h"
#include "framework/config/ConfNewQuestion.h"
#include "framework/config/ConfPressureDiff.h"
#include "framework/config/ConfPressureStage.h"
#include "framework/config/ConfPropsBuy.h"
#include "framework/config/ConfPropsItem.h"
#include "framework/config/ConfPushRules.h"
#include "framework/config/ConfQuestionnaire.h"
#include "framework/config/ConfScoreBest.h"
#include "framework/config/ConfSound.h"
#include "framework/config/ConfStarChest.h"
#include "framework/config/ConfStarRate.h"
#include "framework/config/ConfStore.h"
#include "framework/config/ConfTask.h"
#include "framework/config/ConfTimeOutHint.h"
#include "framework/config/ConfUpBlock.h"
#include "framework/config/ConfUpBlockGroup.h"

namespace Config {

namespace {
// Row must supply TableName, ClassName, HasGet, Columns(), Create and a static Data; a type
// lacking one does not compile. The lambdas capture nothing and look at Row::Data when called, so
// IsCreated and Count give the current state, not the one at the time the list was built.
template <typename Row>
Configs::TableInfo Entry() {
    return Configs::TableInfo{
        MakeTableSchema<Row>(Row::TableName, Row::ClassName, Row::HasGet, Row::Columns()),
        [](ConfigLoader* loader) { Row::Create(loader); },
        [] { Row::Data.Release(); },
        [] { return Row::Data.IsCreated(); },
        [] { return Row::Data.Count(); },
    };
}
}  // namespace

const std::vector<Configs::TableInfo>& Configs::Tables() {
    // Built on the first call, which makes it usable from other static initialisers.
    // ConfigWriter::Pack follows this order, so moving an entry moves its record in the asset.
    static const std::vector<TableInfo> tables = {
        Entry<ConfBlockShape>(),
        Entry<ConfColorDiff>(),
        Entry<ConfCommon>(),
        Entry<ConfCommonChest>(),
        Entry<ConfDiscernRate>(),
        Entry<ConfGuideBlock>(),
        Entry<ConfGuideBlockGroup>(),
        Entry<ConfHint>(),
        Entry<ConfInitGrid>(),
        Entry<ConfLevelChest>(),
        Entry<ConfLevelElement>(),
        Entry<ConfLevelUp>(),
        Entry<ConfLineUpBlock>(),
        Entry<ConfLineUpGroup>(),
        Entry<ConfMusic>(),
        Entry<ConfNewQuestion>(),
        Entry<ConfPressureDiff>(),
        Entry<ConfPressureStage>(),
        Entry<ConfPropsBuy>(),
        Entry<ConfPropsItem>(),
        Entry<ConfPushRules>(),
        Entry<ConfQuestionnaire>(),
        Entry<ConfScoreBest>(),
        Entry<ConfSound>(),
        Entry<ConfStarChest>(),
        Entry<ConfStarRate>(),
        Entry<ConfStore>(),
        Entry<ConfTask>(),
        Entry<ConfTimeOutHint>(),
        Entry<ConfUpBlock>(),
        Entry<ConfUpBlockGroup>(),
    };
    return tables;
}

// Compares the asset name exactly, including case. The pointer refers into the static list, which
// is never changed, so it stays valid after Release.
const Configs::TableInfo* Configs::Find(const std::string& name) {
    for (const auto& table : Tables()) {
        if (table.Schema.Name == name) return &table;
    }
    return nullptr;
}

void Configs::Init() {
    // Only hands over the create functions; no table is filled by this loop itself.
    for (const auto& table : Tables()) ConfigLoader::Add(table.Schema.Name, table.Create);
}

void Configs::Release() {
    // Row pointers taken from a ConfigTable dangle once it is released, so fetch them again after
    // the next load.
    for (const auto& table : Tables()) table.Release();
}

}  // namespace Config

namespace {
// Back to a fresh process between tests (the composition root runs it at release).
[[maybe_unused]] const bool kRegistryReset = App::Registry::AddReset("Configs tables", [] { Config::Configs::Release(); });
}  // namespace
