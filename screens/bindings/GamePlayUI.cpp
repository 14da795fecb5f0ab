/*
 * Connects the named nodes of a page's hierarchy to typed references and reports them in three
 * forms. Create fills the references by looking up child paths, Nodes gives the same paths as
 * plain data, Fields lists the components currently held, and Describe registers each member under
 * its name. Each override starts from the BaseUI version, so the inherited widgets come first. The
 * same names and paths are written out by hand in several places, so adding, renaming or moving a
 * widget means editing the member, its Nodes row, its Bind call and its Fields and Describe
 * entries together.
 */
#include "screens/bindings/GamePlayUI.h"

namespace UI {

// The table is a function-local static, built on the first call and shared by later ones. That
// makes the returned reference usable long after the call, and callers get it as const because
// they all see the same vector. It needs no instance, so the layout can be read without creating
// the page. Base widgets are not in it.
const std::vector<UI::Core::BindingNode>& GamePlayUI::Nodes() {
    // Each row holds a node name, its path and the suffixes of its members. Name plus suffix gives
    // the member name: the NextBlock row with Go, Trans, Img and Anim stands for NextBlockGo,
    // NextBlockTrans, NextBlockImg and NextBlockAnim, while HolderText with Text gives
    // HolderTextText. The 17 rows together name 48 members, which are all the references this
    // class declares.
    static const std::vector<UI::Core::BindingNode> nodes = {
        {"Background", "Content/Panel/Background", {"Go", "Trans", "Img"}},
        {"GridCenter", "Content/Panel/PlayFrame/GridCenter", {"Go", "Trans"}},
        {"Combo", "Content/Panel/PlayFrame/GridCenter/Combo", {"Go", "Trans"}},
        {"UseShadow", "Content/Panel/Bottom/BlockBg/UseShadow", {"Go", "Trans", "Img"}},
        {"PreShadow", "Content/Panel/Bottom/BlockBg/PreShadow", {"Go", "Trans", "Img"}},
        {"NextShadow", "Content/Panel/Bottom/BlockBg/NextShadow", {"Go", "Trans", "Img"}},
        {"HolderText", "Content/Panel/Bottom/HolderText", {"Go", "Trans", "Text"}},
        {"NextBlock", "Content/Panel/Bottom/NextBlock", {"Go", "Trans", "Img", "Anim"}},
        {"PreviewBlock", "Content/Panel/Bottom/NextBlock/PreviewBlock", {"Go", "Trans"}},
        {"CurrentBlock", "Content/Panel/Bottom/CurrentBlock", {"Go", "Trans", "Img", "Anim"}},
        {"UseBlock", "Content/Panel/Bottom/CurrentBlock/UseBlock", {"Go", "Trans"}},
        {"Round", "Content/Panel/Bottom/CurrentBlock/Round", {"Go", "Trans", "Img"}},
        {"RotateArrow", "Content/Panel/Bottom/CurrentBlock/RotateArrow", {"Go", "Trans"}},
        {"NewBlock", "Content/Panel/Bottom/NewBlock", {"Go", "Trans", "Img", "Anim"}},
        {"NewNextBlock", "Content/Panel/Bottom/NewBlock/NewNextBlock", {"Go", "Trans"}},
        {"HolderBlock", "Content/Panel/Bottom/HolderBlock", {"Go", "Trans", "Img", "Anim"}},
        {"NewHolderBlock", "Content/Panel/Bottom/HolderBlock/NewHolderBlock", {"Go", "Trans"}},
    };
    return nodes;
}

// Resolves the nodes in the same order as the rows of Nodes. The paths are repeated here as
// literals and not read from that table, so nothing but care keeps the two in step: a path changed
// in only one of them still compiles.
void GamePlayUI::Create() {
    // The qualified call runs the base version directly. Without the qualifier, Create would call
    // itself without end.
    BaseUI::Create();
    // The reference types passed after the path decide which components are asked for. The object
    // comes first, then the transform, then any image, text or animation, matching the suffix
    // order in the Nodes row. Two references of different types swapped here would no longer match
    // that row.
    Bind("Content/Panel/Background", BackgroundGo, BackgroundTrans, BackgroundImg);
    Bind("Content/Panel/PlayFrame/GridCenter", GridCenterGo, GridCenterTrans);
    Bind("Content/Panel/PlayFrame/GridCenter/Combo", ComboGo, ComboTrans);
    Bind("Content/Panel/Bottom/BlockBg/UseShadow", UseShadowGo, UseShadowTrans, UseShadowImg);
    Bind("Content/Panel/Bottom/BlockBg/PreShadow", PreShadowGo, PreShadowTrans, PreShadowImg);
    Bind("Content/Panel/Bottom/BlockBg/NextShadow", NextShadowGo, NextShadowTrans, NextShadowImg);
    Bind("Content/Panel/Bottom/HolderText", HolderTextGo, HolderTextTrans, HolderTextText);
    Bind("Content/Panel/Bottom/NextBlock", NextBlockGo, NextBlockTrans, NextBlockImg, NextBlockAnim);
    Bind("Content/Panel/Bottom/NextBlock/PreviewBlock", PreviewBlockGo, PreviewBlockTrans);
    // Child paths are spelled out from Content, not relative to the parent bound just before.
    // Moving CurrentBlock in the hierarchy therefore changes four paths, its own and those of
    // UseBlock, Round and RotateArrow, both here and in Nodes.
    Bind("Content/Panel/Bottom/CurrentBlock", CurrentBlockGo, CurrentBlockTrans, CurrentBlockImg, CurrentBlockAnim);
    Bind("Content/Panel/Bottom/CurrentBlock/UseBlock", UseBlockGo, UseBlockTrans);
    Bind("Content/Panel/Bottom/CurrentBlock/Round", RoundGo, RoundTrans, RoundImg);
    Bind("Content/Panel/Bottom/CurrentBlock/RotateArrow", RotateArrowGo, RotateArrowTrans);
    Bind("Content/Panel/Bottom/NewBlock", NewBlockGo, NewBlockTrans, NewBlockImg, NewBlockAnim);
    Bind("Content/Panel/Bottom/NewBlock/NewNextBlock", NewNextBlockGo, NewNextBlockTrans);
    Bind("Content/Panel/Bottom/HolderBlock", HolderBlockGo, HolderBlockTrans, HolderBlockImg, HolderBlockAnim);
    Bind("Content/Panel/Bottom/HolderBlock/NewHolderBlock", NewHolderBlockGo, NewHolderBlockTrans);
}

// Builds a new list on each call from what the references hold at that moment. A list taken before
// Create or the template has set them does not follow later changes, so ask again after binding.
std::vector<GamePlayUI::Field> GamePlayUI::Fields() const {
    // Base entries go in first, and the appends below affect only this local vector.
    std::vector<Field> fields = BaseUI::Fields();
    // Only components are listed. The 17 Go references are left out, so 31 of the 48 members
    // appear. No result of Get() is tested before it is added, so the number of entries stays the
    // same whether or not a reference is set, and a reader must be ready for an empty one.
    fields.push_back({"BackgroundTrans", BackgroundTrans.Get()});
    fields.push_back({"BackgroundImg", BackgroundImg.Get()});
    fields.push_back({"GridCenterTrans", GridCenterTrans.Get()});
    fields.push_back({"ComboTrans", ComboTrans.Get()});
    fields.push_back({"UseShadowTrans", UseShadowTrans.Get()});
    fields.push_back({"UseShadowImg", UseShadowImg.Get()});
    fields.push_back({"PreShadowTrans", PreShadowTrans.Get()});
    fields.push_back({"PreShadowImg", PreShadowImg.Get()});
    fields.push_back({"NextShadowTrans", NextShadowTrans.Get()});
    fields.push_back({"NextShadowImg", NextShadowImg.Get()});
    fields.push_back({"HolderTextTrans", HolderTextTrans.Get()});
    fields.push_back({"HolderTextText", HolderTextText.Get()});
    fields.push_back({"NextBlockTrans", NextBlockTrans.Get()});
    fields.push_back({"NextBlockImg", NextBlockImg.Get()});
    fields.push_back({"NextBlockAnim", NextBlockAnim.Get()});
    fields.push_back({"PreviewBlockTrans", PreviewBlockTrans.Get()});
    fields.push_back({"CurrentBlockTrans", CurrentBlockTrans.Get()});
    fields.push_back({"CurrentBlockImg", CurrentBlockImg.Get()});
    fields.push_back({"CurrentBlockAnim", CurrentBlockAnim.Get()});
    fields.push_back({"UseBlockTrans", UseBlockTrans.Get()});
    fields.push_back({"RoundTrans", RoundTrans.Get()});
    fields.push_back({"RoundImg", RoundImg.Get()});
    fields.push_back({"RotateArrowTrans", RotateArrowTrans.Get()});
    fields.push_back({"NewBlockTrans", NewBlockTrans.Get()});
    fields.push_back({"NewBlockImg", NewBlockImg.Get()});
    fields.push_back({"NewBlockAnim", NewBlockAnim.Get()});
    fields.push_back({"NewNextBlockTrans", NewNextBlockTrans.Get()});
    fields.push_back({"HolderBlockTrans", HolderBlockTrans.Get()});
    fields.push_back({"HolderBlockImg", HolderBlockImg.Get()});
    fields.push_back({"HolderBlockAnim", HolderBlockAnim.Get()});
    fields.push_back({"NewHolderBlockTrans", NewHolderBlockTrans.Get()});
    return fields;
}

// Registers member pointers, not values, so it is static and works before any instance exists.
// Unlike Fields, it includes the Go references, giving 48 entries on top of the inherited ones.
void GamePlayUI::Describe(Engine::FieldBinder<GamePlayUI>& b) {
    // The compiler checks the member pointer but not the string beside it. A renamed member needs
    // its string changed by hand to keep the registered name equal to the member name.
    b.Inherit<UI::Core::BaseUI>()
        .Field("BackgroundGo", &GamePlayUI::BackgroundGo)
        .Field("BackgroundTrans", &GamePlayUI::BackgroundTrans)
        .Field("BackgroundImg", &GamePlayUI::BackgroundImg)
        .Field("GridCenterGo", &GamePlayUI::GridCenterGo)
        .Field("GridCenterTrans", &GamePlayUI::GridCenterTrans)
        .Field("ComboGo", &GamePlayUI::ComboGo)
        .Field("ComboTrans", &GamePlayUI::ComboTrans)
        .Field("UseShadowGo", &GamePlayUI::UseShadowGo)
        .Field("UseShadowTrans", &GamePlayUI::UseShadowTrans)
        .Field("UseShadowImg", &GamePlayUI::UseShadowImg)
        .Field("PreShadowGo", &GamePlayUI::PreShadowGo)
        .Field("PreShadowTrans", &GamePlayUI::PreShadowTrans)
        .Field("PreShadowImg", &GamePlayUI::PreShadowImg)
        .Field("NextShadowGo", &GamePlayUI::NextShadowGo)
        .Field("NextShadowTrans", &GamePlayUI::NextShadowTrans)
        .Field("NextShadowImg", &GamePlayUI::NextShadowImg)
        .Field("HolderTextGo", &GamePlayUI::HolderTextGo)
        .Field("HolderTextTrans", &GamePlayUI::HolderTextTrans)
        .Field("HolderTextText", &GamePlayUI::HolderTextText)
        .Field("NextBlockGo", &GamePlayUI::NextBlockGo)
        .Field("NextBlockTrans", &GamePlayUI::NextBlockTrans)
        .Field("NextBlockImg", &GamePlayUI::NextBlockImg)
        .Field("NextBlockAnim", &GamePlayUI::NextBlockAnim)
        .Field("PreviewBlockGo", &GamePlayUI::PreviewBlockGo)
        .Field("PreviewBlockTrans", &GamePlayUI::PreviewBlockTrans)
        .Field("CurrentBlockGo", &GamePlayUI::CurrentBlockGo)
        .Field("CurrentBlockTrans", &GamePlayUI::CurrentBlockTrans)
        .Field("CurrentBlockImg", &GamePlayUI::CurrentBlockImg)
        .Field("CurrentBlockAnim", &GamePlayUI::CurrentBlockAnim)
        .Field("UseBlockGo", &GamePlayUI::UseBlockGo)
        .Field("UseBlockTrans", &GamePlayUI::UseBlockTrans)
        .Field("RoundGo", &GamePlayUI::RoundGo)
        .Field("RoundTrans", &GamePlayUI::RoundTrans)
        .Field("RoundImg", &GamePlayUI::RoundImg)
        .Field("RotateArrowGo", &GamePlayUI::RotateArrowGo)
        .Field("RotateArrowTrans", &GamePlayUI::RotateArrowTrans)
        .Field("NewBlockGo", &GamePlayUI::NewBlockGo)
        .Field("NewBlockTrans", &GamePlayUI::NewBlockTrans)
        .Field("NewBlockImg", &GamePlayUI::NewBlockImg)
        .Field("NewBlockAnim", &GamePlayUI::NewBlockAnim)
        .Field("NewNextBlockGo", &GamePlayUI::NewNextBlockGo)
        .Field("NewNextBlockTrans", &GamePlayUI::NewNextBlockTrans)
        .Field("HolderBlockGo", &GamePlayUI::HolderBlockGo)
        .Field("HolderBlockTrans", &GamePlayUI::HolderBlockTrans)
        .Field("HolderBlockImg", &GamePlayUI::HolderBlockImg)
        .Field("HolderBlockAnim", &GamePlayUI::HolderBlockAnim)
        .Field("NewHolderBlockGo", &GamePlayUI::NewHolderBlockGo)
        .Field("NewHolderBlockTrans", &GamePlayUI::NewHolderBlockTrans);
}

}  // namespace UI
