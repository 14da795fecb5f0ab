/*
 * Ties the chest reward screen's node tree to typed members. Nodes gives the table of names, paths
 * and component kinds, Create fills the members from the same paths, and Fields and Describe
 * expose those members by name. The four lists are written out separately, so adding, renaming or
 * removing a node means changing all of them together, along with the members themselves.
 */
#include "screens/bindings/ChestRewardUI.h"

namespace UI {

// The table is built on the first call and shared by later ones, so the returned reference stays
// valid for the rest of the program.
const std::vector<UI::Core::BindingNode>& ChestRewardUI::Nodes() {
    // Each entry holds a name, the path of the node and the kinds of component wanted from it.
    // Name and kind together form the member name: "ChestBtn" with "Go", "Trans" and "Btn" stands
    // for ChestBtnGo, ChestBtnTrans and ChestBtnBtn. Parents are listed before their children.
    static const std::vector<UI::Core::BindingNode> nodes = {
        {"ChestBtn", "Content/ChestBtn", {"Go", "Trans", "Btn"}},
        {"ChestStar", "Content/ChestBtn/ChestStar", {"Go", "Trans", "Anim"}},
        {"StarPfx", "Content/ChestBtn/ChestStar/StarPfx", {"Go", "Trans", "ParticleSystem"}},
        {"ChestLevel", "Content/ChestBtn/ChestLevel", {"Go", "Trans", "Anim"}},
        {"LevelPfx", "Content/ChestBtn/ChestLevel/LevelPfx", {"Go", "Trans", "ParticleSystem"}},
        {"RewardPos", "Content/RewardPos", {"Go", "Trans"}},
        {"BtnContainer", "Content/BtnContainer", {"Go", "Trans", "Anim"}},
        {"ClaimBtn", "Content/BtnContainer/ClaimBtn", {"Go", "Trans", "Img", "Btn"}},
        {"ClaimText", "Content/BtnContainer/ClaimBtn/ClaimText", {"Go", "Trans", "Text"}},
        {"WatchAdBtn", "Content/BtnContainer/WatchAdBtn", {"Go", "Trans", "Img", "Btn"}},
        {"WatchAdText", "Content/BtnContainer/WatchAdBtn/WatchAdText", {"Go", "Trans", "Text"}},
    };
    return nodes;
}

// The base class is created first, then each node of the table is bound by its path. Members
// passed to Bind follow the order of the kinds in the table.
void ChestRewardUI::Create() {
    BaseUI::Create();
    // The path is a plain string that the compiler cannot check against the table or the node
    // tree, so a renamed node has to be changed here by hand.
    Bind("Content/ChestBtn", ChestBtnGo, ChestBtnTrans, ChestBtnBtn);
    Bind("Content/ChestBtn/ChestStar", ChestStarGo, ChestStarTrans, ChestStarAnim);
    Bind("Content/ChestBtn/ChestStar/StarPfx", StarPfxGo, StarPfxTrans, StarPfxParticleSystem);
    Bind("Content/ChestBtn/ChestLevel", ChestLevelGo, ChestLevelTrans, ChestLevelAnim);
    Bind("Content/ChestBtn/ChestLevel/LevelPfx", LevelPfxGo, LevelPfxTrans, LevelPfxParticleSystem);
    // This node has no component beyond its object and transform, so two members are passed; the
    // buttons with an image below take four.
    Bind("Content/RewardPos", RewardPosGo, RewardPosTrans);
    Bind("Content/BtnContainer", BtnContainerGo, BtnContainerTrans, BtnContainerAnim);
    Bind("Content/BtnContainer/ClaimBtn", ClaimBtnGo, ClaimBtnTrans, ClaimBtnImg, ClaimBtnBtn);
    Bind("Content/BtnContainer/ClaimBtn/ClaimText", ClaimTextGo, ClaimTextTrans, ClaimTextText);
    Bind("Content/BtnContainer/WatchAdBtn", WatchAdBtnGo, WatchAdBtnTrans, WatchAdBtnImg, WatchAdBtnBtn);
    Bind("Content/BtnContainer/WatchAdBtn/WatchAdText", WatchAdTextGo, WatchAdTextTrans, WatchAdTextText);
}

// Appends this screen's entries to those of the base class. The Go members are left out, which
// makes 23 entries here against the 34 that Describe registers.
std::vector<ChestRewardUI::Field> ChestRewardUI::Fields() const {
    std::vector<Field> fields = BaseUI::Fields();
    // Get is called when the list is built, so the list reflects the members at that moment. Call
    // it after Create to see the bound components, and again if the members are bound anew.
    fields.push_back({"ChestBtnTrans", ChestBtnTrans.Get()});
    fields.push_back({"ChestBtnBtn", ChestBtnBtn.Get()});
    fields.push_back({"ChestStarTrans", ChestStarTrans.Get()});
    fields.push_back({"ChestStarAnim", ChestStarAnim.Get()});
    fields.push_back({"StarPfxTrans", StarPfxTrans.Get()});
    fields.push_back({"StarPfxParticleSystem", StarPfxParticleSystem.Get()});
    fields.push_back({"ChestLevelTrans", ChestLevelTrans.Get()});
    fields.push_back({"ChestLevelAnim", ChestLevelAnim.Get()});
    fields.push_back({"LevelPfxTrans", LevelPfxTrans.Get()});
    fields.push_back({"LevelPfxParticleSystem", LevelPfxParticleSystem.Get()});
    fields.push_back({"RewardPosTrans", RewardPosTrans.Get()});
    fields.push_back({"BtnContainerTrans", BtnContainerTrans.Get()});
    fields.push_back({"BtnContainerAnim", BtnContainerAnim.Get()});
    // A node with several components gives one entry for each, told apart by the ending of the
    // name: ClaimBtnTrans, ClaimBtnImg and ClaimBtnBtn.
    fields.push_back({"ClaimBtnTrans", ClaimBtnTrans.Get()});
    fields.push_back({"ClaimBtnImg", ClaimBtnImg.Get()});
    fields.push_back({"ClaimBtnBtn", ClaimBtnBtn.Get()});
    fields.push_back({"ClaimTextTrans", ClaimTextTrans.Get()});
    fields.push_back({"ClaimTextText", ClaimTextText.Get()});
    fields.push_back({"WatchAdBtnTrans", WatchAdBtnTrans.Get()});
    fields.push_back({"WatchAdBtnImg", WatchAdBtnImg.Get()});
    fields.push_back({"WatchAdBtnBtn", WatchAdBtnBtn.Get()});
    fields.push_back({"WatchAdTextTrans", WatchAdTextTrans.Get()});
    fields.push_back({"WatchAdTextText", WatchAdTextText.Get()});
    return fields;
}

// Registers pointers to members, not values, so it needs no instance and does not depend on Create
// having run.
void ChestRewardUI::Describe(Engine::FieldBinder<ChestRewardUI>& b) {
    // The base class fields come in through Inherit, and the chain then adds this class's own,
    // including the Go members. The text of each name repeats the member's identifier; the
    // compiler checks the member pointer but not the text, so both must be renamed together.
    b.Inherit<UI::Core::BaseUI>()
        .Field("ChestBtnGo", &ChestRewardUI::ChestBtnGo)
        .Field("ChestBtnTrans", &ChestRewardUI::ChestBtnTrans)
        .Field("ChestBtnBtn", &ChestRewardUI::ChestBtnBtn)
        .Field("ChestStarGo", &ChestRewardUI::ChestStarGo)
        .Field("ChestStarTrans", &ChestRewardUI::ChestStarTrans)
        .Field("ChestStarAnim", &ChestRewardUI::ChestStarAnim)
        .Field("StarPfxGo", &ChestRewardUI::StarPfxGo)
        .Field("StarPfxTrans", &ChestRewardUI::StarPfxTrans)
        .Field("StarPfxParticleSystem", &ChestRewardUI::StarPfxParticleSystem)
        .Field("ChestLevelGo", &ChestRewardUI::ChestLevelGo)
        .Field("ChestLevelTrans", &ChestRewardUI::ChestLevelTrans)
        .Field("ChestLevelAnim", &ChestRewardUI::ChestLevelAnim)
        .Field("LevelPfxGo", &ChestRewardUI::LevelPfxGo)
        .Field("LevelPfxTrans", &ChestRewardUI::LevelPfxTrans)
        .Field("LevelPfxParticleSystem", &ChestRewardUI::LevelPfxParticleSystem)
        .Field("RewardPosGo", &ChestRewardUI::RewardPosGo)
        .Field("RewardPosTrans", &ChestRewardUI::RewardPosTrans)
        .Field("BtnContainerGo", &ChestRewardUI::BtnContainerGo)
        .Field("BtnContainerTrans", &ChestRewardUI::BtnContainerTrans)
        .Field("BtnContainerAnim", &ChestRewardUI::BtnContainerAnim)
        .Field("ClaimBtnGo", &ChestRewardUI::ClaimBtnGo)
        .Field("ClaimBtnTrans", &ChestRewardUI::ClaimBtnTrans)
        .Field("ClaimBtnImg", &ChestRewardUI::ClaimBtnImg)
        .Field("ClaimBtnBtn", &ChestRewardUI::ClaimBtnBtn)
        .Field("ClaimTextGo", &ChestRewardUI::ClaimTextGo)
        .Field("ClaimTextTrans", &ChestRewardUI::ClaimTextTrans)
        .Field("ClaimTextText", &ChestRewardUI::ClaimTextText)
        .Field("WatchAdBtnGo", &ChestRewardUI::WatchAdBtnGo)
        .Field("WatchAdBtnTrans", &ChestRewardUI::WatchAdBtnTrans)
        .Field("WatchAdBtnImg", &ChestRewardUI::WatchAdBtnImg)
        .Field("WatchAdBtnBtn", &ChestRewardUI::WatchAdBtnBtn)
        .Field("WatchAdTextGo", &ChestRewardUI::WatchAdTextGo)
        .Field("WatchAdTextTrans", &ChestRewardUI::WatchAdTextTrans)
        .Field("WatchAdTextText", &ChestRewardUI::WatchAdTextText);
}

}  // namespace UI
