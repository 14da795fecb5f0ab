#include "framework/store/GuideData.h"

namespace Store {
namespace {
// Every field with its JSON key, in declaration order.
template <typename Self, typename Visitor>
void Fields(Self& self, Visitor&& v) {
    v("SkipGuide", self.SkipGuide);
    v("HasDragGuided", self.HasDragGuided);
    v("HasRotateGuided", self.HasRotateGuided);
    v("HasMergeGuided", self.HasMergeGuided);
    v("HasStarChestGuided", self.HasStarChestGuided);
    v("HasHammerGuided", self.HasHammerGuided);
    v("HasDyeGuided", self.HasDyeGuided);
    v("HasElimGroupGuided", self.HasElimGroupGuided);
    v("HasNextGuided", self.HasNextGuided);
    v("HasLevelChestGuided", self.HasLevelChestGuided);
    v("HasHammerAnimGuided", self.HasHammerAnimGuided);
    v("HasDyeAnimGuided", self.HasDyeAnimGuided);
    v("HasElimGroupAnimGuided", self.HasElimGroupAnimGuided);
    v("HasShopAdGuided", self.HasShopAdGuided);
    v("HasGenerateAfterDrag1", self.HasGenerateAfterDrag1);
    v("HasGenerateAfterDrag2", self.HasGenerateAfterDrag2);
    v("HasHolderGuide", self.HasHolderGuide);
    v("HasBombStarGuided", self.HasBombStarGuided);
    v("ElimHintShowNum", self.ElimHintShowNum);
    v("RotateHintShowNum", self.RotateHintShowNum);
    v("NoElimNum", self.NoElimNum);
    v("NoRotateNum", self.NoRotateNum);
    v("RoundAfterElimHintShow", self.RoundAfterElimHintShow);
    v("RoundAfterRotateHintShow", self.RoundAfterRotateHintShow);
    v("ShowHintAfterDragGuide", self.ShowHintAfterDragGuide);
    v("ShowHintAfterRotateGuide", self.ShowHintAfterRotateGuide);
    v("RoundAfterRotateGuide", self.RoundAfterRotateGuide);
    v("ShowGuidePlayHintNum", self.ShowGuidePlayHintNum);
    v("FirstLightningRound", self.FirstLightningRound);
    v("HasFirstLightningHint", self.HasFirstLightningHint);
    v("HasFirstHighFillHint", self.HasFirstHighFillHint);
    v("NoElimGuideShowRound", self.NoElimGuideShowRound);
    v("NoSpikesGuideShowRound", self.NoSpikesGuideShowRound);
    v("ClickMatchColorHelp", self.ClickMatchColorHelp);
    v("ClickSpikeHelp", self.ClickSpikeHelp);
    v("ClickHolderHelp", self.ClickHolderHelp);
    v("ClickBombHelp", self.ClickBombHelp);
    v("ClickScoreHelp", self.ClickScoreHelp);
    v("NewUserProjectGoUp", self.NewUserProjectGoUp);
}
}  // namespace

void GuideData::Reset() {
    SkipGuide = false;
    HasDragGuided = false;
    HasRotateGuided = false;
    HasMergeGuided = false;
    HasStarChestGuided = false;
    HasHammerGuided = false;
    HasDyeGuided = false;
    HasElimGroupGuided = false;
    HasNextGuided = false;
    HasLevelChestGuided = false;
    HasHammerAnimGuided = false;
    HasDyeAnimGuided = false;
    HasElimGroupAnimGuided = false;
    HasShopAdGuided = false;
    HasGenerateAfterDrag1 = false;
    HasGenerateAfterDrag2 = false;
    HasHolderGuide = false;
    HasBombStarGuided = false;
    ElimHintShowNum = 0;
    RotateHintShowNum = 0;
    NoElimNum = 0;
    NoRotateNum = 0;
    RoundAfterElimHintShow = 10;
    RoundAfterRotateHintShow = 10;
    ShowHintAfterDragGuide = 3;
    ShowHintAfterRotateGuide = 2;
    RoundAfterRotateGuide = 0;
    ShowGuidePlayHintNum = 0;
    HasFirstLightningHint = false;
    HasFirstHighFillHint = false;
    NoElimGuideShowRound = -1;
    NoSpikesGuideShowRound = -1;
    ClickMatchColorHelp = false;
    ClickSpikeHelp = false;
    ClickHolderHelp = false;
    ClickBombHelp = false;
    NewUserProjectGoUp = false;
    // Kept across resets: FirstLightningRound, ClickScoreHelp.
}

void GuideData::ToJson(Json& out) const { Fields(*this, StoreJson::Writer{out}); }

void GuideData::FromJson(const Json& in) { Fields(*this, StoreJson::Reader{in}); }

}  // namespace Store
