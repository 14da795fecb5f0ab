/*
 * Resolves the main play panel's widgets from fixed hierarchy paths and publishes them by name.
 * The panel consists of three booster buttons built alike, a star and bomb display with three star
 * groups, a score and floor area, and two chests. Create fills the references in the order of the
 * static node table, Fields reports the component values of one instance, and Describe registers
 * every reference for the class. All four lists follow the same node order and are maintained by
 * hand, so a renamed or added node means a matching change in each.
 */
#include "screens/bindings/MainPanelUI.h"

namespace UI {

// Gives the lookup plan as data, without needing a panel instance. The vector is a function-local
// static: it is filled on the first call, and later calls return the same one, so the 45 entries
// are not rebuilt.
const std::vector<UI::Core::BindingNode>& MainPanelUI::Nodes() {
    // An entry reads as name, path, kinds, and a member's name is the node name followed by the
    // kind. "HammerBtn" with its five kinds gives HammerBtnGo, HammerBtnTrans, HammerBtnImg,
    // HammerBtnBtn and HammerBtnAnim; the doubled Btn is the button component of the node
    // HammerBtn. Counted this way, the 45 entries stand for 138 references. The table does not
    // drive Create, which spells out the same paths again.
    static const std::vector<UI::Core::BindingNode> nodes = {
        {"HammerBtn", "Content/HammerBtn", {"Go", "Trans", "Img", "Btn", "Anim"}},
        {"HammerIcon", "Content/HammerBtn/HammerIcon", {"Go", "Trans", "Img"}},
        {"HammerLock", "Content/HammerBtn/HammerLock", {"Go", "Trans", "Img"}},
        {"HammerNumberBg", "Content/HammerBtn/HammerNumberBg", {"Go", "Trans", "Img"}},
        {"HammerNumber", "Content/HammerBtn/HammerNumberBg/HammerNumber", {"Go", "Trans", "Text"}},
        {"HammerAddBg", "Content/HammerBtn/HammerAddBg", {"Go", "Trans", "Img"}},
        {"DyeBtn", "Content/DyeBtn", {"Go", "Trans", "Img", "Btn", "Anim"}},
        {"DyeIcon", "Content/DyeBtn/DyeIcon", {"Go", "Trans", "Img"}},
        {"DyeLock", "Content/DyeBtn/DyeLock", {"Go", "Trans", "Img"}},
        {"DyeNumberBg", "Content/DyeBtn/DyeNumberBg", {"Go", "Trans", "Img"}},
        {"DyeNumber", "Content/DyeBtn/DyeNumberBg/DyeNumber", {"Go", "Trans", "Text"}},
        {"DyeAddBg", "Content/DyeBtn/DyeAddBg", {"Go", "Trans", "Img"}},
        {"ElimGroupBtn", "Content/ElimGroupBtn", {"Go", "Trans", "Img", "Btn", "Anim"}},
        {"ElimGroupIcon", "Content/ElimGroupBtn/ElimGroupIcon", {"Go", "Trans", "Img"}},
        {"ElimGroupLock", "Content/ElimGroupBtn/ElimGroupLock", {"Go", "Trans", "Img"}},
        {"ElimGroupNumberBg", "Content/ElimGroupBtn/ElimGroupNumberBg", {"Go", "Trans", "Img"}},
        {"ElimGroupNumber", "Content/ElimGroupBtn/ElimGroupNumberBg/ElimGroupNumber", {"Go", "Trans", "Text"}},
        {"ElimGroupAddBg", "Content/ElimGroupBtn/ElimGroupAddBg", {"Go", "Trans", "Img"}},
        {"RightBombStar", "Content/Right/RightBombStar", {"Go", "Trans", "Img"}},
        {"StarFg", "Content/Right/RightBombStar/StarBg/StarFg", {"Go", "Trans"}},
        {"BombStarText", "Content/Right/RightBombStar/StarBg/StarFg/BombStarText", {"Go", "Trans", "Text"}},
        {"BombIcon", "Content/Right/RightBombStar/StarBg/StarFg/IconBg/BombIcon", {"Go", "Trans", "Img"}},
        {"BombActive", "Content/Right/RightBombStar/StarBg/StarFg/IconBg/BombActive", {"Go", "Trans", "Anim"}},
        {"StarCount3", "Content/Right/RightBombStar/StarBg/StarFg/StarCount3", {"Go", "Trans"}},
        {"Star3", "Content/Right/RightBombStar/StarBg/StarFg/StarCount3/Star3", {"Go", "Trans", "Img"}},
        {"FullLightStar3",
         "Content/Right/RightBombStar/StarBg/StarFg/StarCount3/FullLightStar3",
         {"Go", "Trans", "Img"}},
        {"StarCount2", "Content/Right/RightBombStar/StarBg/StarFg/StarCount2", {"Go", "Trans"}},
        {"Star2", "Content/Right/RightBombStar/StarBg/StarFg/StarCount2/Star2", {"Go", "Trans", "Img"}},
        {"FullLightStar2",
         "Content/Right/RightBombStar/StarBg/StarFg/StarCount2/FullLightStar2",
         {"Go", "Trans", "Img"}},
        {"StarCount1", "Content/Right/RightBombStar/StarBg/StarFg/StarCount1", {"Go", "Trans"}},
        {"Star1", "Content/Right/RightBombStar/StarBg/StarFg/StarCount1/Star1", {"Go", "Trans", "Img"}},
        {"FullLightStar1",
         "Content/Right/RightBombStar/StarBg/StarFg/StarCount1/FullLightStar1",
         {"Go", "Trans", "Img"}},
        {"BestScore", "Content/Right/ScorePanel/BestScore", {"Go", "Trans", "Img"}},
        {"BestScoreText", "Content/Right/ScorePanel/BestScore/BestScoreText", {"Go", "Trans", "Text"}},
        {"Crown", "Content/Right/ScorePanel/Crown", {"Go", "Trans", "Img"}},
        {"ScoreTxt", "Content/Right/ScorePanel/ScoreTxt", {"Go", "Trans", "Text"}},
        {"ScoreText", "Content/Right/ScorePanel/ScoreText", {"Go", "Trans", "Text"}},
        {"FloorTitle", "Content/Right/Floor/TileBG/FloorTitle", {"Go", "Trans", "Text"}},
        {"FloorNum", "Content/Right/Floor/FloorNum", {"Go", "Trans", "Text"}},
        {"StarChest", "Content/Right/StarChest", {"Go", "Trans", "Img"}},
        {"FreeChest", "Content/Right/FreeChest", {"Go", "Trans", "Img"}},
        {"WatchAdText", "Content/Right/FreeChest/WatchAdBg/WatchAdText", {"Go", "Trans", "Text"}},
        {"BtnImage", "Content/Right/FreeChest/BtnImage", {"Go", "Trans", "Img"}},
        {"TimerDoc", "Content/Right/FreeChest/TimerDoc", {"Go", "Trans", "Text"}},
        {"WatchAdBtn", "Content/Right/FreeChest/WatchAdBtn", {"Go", "Trans", "Img", "Btn"}},
    };
    // The caller gets a const reference to the shared table, so it can read or copy the entries
    // but not alter them for others.
    return nodes;
}

// Makes one Bind call for each table entry, 45 in all and in the same order. The path is given in
// full each time instead of relative to a node bound earlier, so moving a parent in the hierarchy
// changes the path of every node below it, both here and in Nodes. No result of a Bind call is
// examined here, and each call is made whatever came of the one before.
void MainPanelUI::Create() {
    // Base creation comes first, so the panel's own lookups run on top of whatever the base class
    // has set up.
    BaseUI::Create();
    // The references are passed in the order of the kinds in the table: object, transform, then
    // the components. The root of a booster button takes five references, and its icon, lock,
    // number background, number and add background take three each, which makes 20 for the whole
    // button.
    Bind("Content/HammerBtn", HammerBtnGo, HammerBtnTrans, HammerBtnImg, HammerBtnBtn, HammerBtnAnim);
    Bind("Content/HammerBtn/HammerIcon", HammerIconGo, HammerIconTrans, HammerIconImg);
    Bind("Content/HammerBtn/HammerLock", HammerLockGo, HammerLockTrans, HammerLockImg);
    Bind("Content/HammerBtn/HammerNumberBg", HammerNumberBgGo, HammerNumberBgTrans, HammerNumberBgImg);
    // The number text is a child of the number background, so its path is one level deeper than
    // those of the icon and the lock. Renaming HammerNumberBg would break both lookups.
    Bind("Content/HammerBtn/HammerNumberBg/HammerNumber", HammerNumberGo, HammerNumberTrans, HammerNumberText);
    Bind("Content/HammerBtn/HammerAddBg", HammerAddBgGo, HammerAddBgTrans, HammerAddBgImg);
    // The Dye button repeats the Hammer layout node for node, with the prefix changed in the paths
    // and in the members. A call copied from the block above with one prefix left unchanged would
    // still compile, as the members that correspond are used in the same way.
    Bind("Content/DyeBtn", DyeBtnGo, DyeBtnTrans, DyeBtnImg, DyeBtnBtn, DyeBtnAnim);
    Bind("Content/DyeBtn/DyeIcon", DyeIconGo, DyeIconTrans, DyeIconImg);
    Bind("Content/DyeBtn/DyeLock", DyeLockGo, DyeLockTrans, DyeLockImg);
    Bind("Content/DyeBtn/DyeNumberBg", DyeNumberBgGo, DyeNumberBgTrans, DyeNumberBgImg);
    Bind("Content/DyeBtn/DyeNumberBg/DyeNumber", DyeNumberGo, DyeNumberTrans, DyeNumberText);
    Bind("Content/DyeBtn/DyeAddBg", DyeAddBgGo, DyeAddBgTrans, DyeAddBgImg);
    // ElimGroup is the third button of the same shape. With it the three buttons account for 18 of
    // the 45 nodes and 60 of the 138 references.
    Bind("Content/ElimGroupBtn", ElimGroupBtnGo, ElimGroupBtnTrans, ElimGroupBtnImg, ElimGroupBtnBtn, ElimGroupBtnAnim);
    Bind("Content/ElimGroupBtn/ElimGroupIcon", ElimGroupIconGo, ElimGroupIconTrans, ElimGroupIconImg);
    Bind("Content/ElimGroupBtn/ElimGroupLock", ElimGroupLockGo, ElimGroupLockTrans, ElimGroupLockImg);
    Bind("Content/ElimGroupBtn/ElimGroupNumberBg", ElimGroupNumberBgGo, ElimGroupNumberBgTrans, ElimGroupNumberBgImg);
    // As with the other two buttons, the number is reached through its background, and it takes a
    // text where the background takes an image.
    Bind("Content/ElimGroupBtn/ElimGroupNumberBg/ElimGroupNumber",
          ElimGroupNumberGo, ElimGroupNumberTrans, ElimGroupNumberText);
    Bind("Content/ElimGroupBtn/ElimGroupAddBg", ElimGroupAddBgGo, ElimGroupAddBgTrans, ElimGroupAddBgImg);
    // From here on the nodes lie under Content/Right, while the booster buttons above sit directly
    // under Content. Right itself is only a step in the paths and gets no reference.
    Bind("Content/Right/RightBombStar", RightBombStarGo, RightBombStarTrans, RightBombStarImg);
    // StarBg lies between RightBombStar and StarFg but is not bound; it occurs only inside paths.
    // StarFg is needed just as an object and a transform, and it is the common parent of the text,
    // the icons and the star groups below.
    Bind("Content/Right/RightBombStar/StarBg/StarFg", StarFgGo, StarFgTrans);
    Bind("Content/Right/RightBombStar/StarBg/StarFg/BombStarText", BombStarTextGo, BombStarTextTrans, BombStarTextText);
    // BombIcon and BombActive are siblings under IconBg, another node that is only passed through.
    // The icon takes an image, while BombActive takes an animation and no image.
    Bind("Content/Right/RightBombStar/StarBg/StarFg/IconBg/BombIcon", BombIconGo, BombIconTrans, BombIconImg);
    Bind("Content/Right/RightBombStar/StarBg/StarFg/IconBg/BombActive", BombActiveGo, BombActiveTrans, BombActiveAnim);
    // The star groups are listed from 3 down to 1, here and in the other three lists. Each group
    // is a parent without a component of its own, plus a star and a full-light star that both take
    // an image. That is 2 + 3 + 3 = 8 references for a group and 24 for the three.
    Bind("Content/Right/RightBombStar/StarBg/StarFg/StarCount3", StarCount3Go, StarCount3Trans);
    Bind("Content/Right/RightBombStar/StarBg/StarFg/StarCount3/Star3", Star3Go, Star3Trans, Star3Img);
    // The full-light star is a sibling of Star3, not its child, so the two are separate objects
    // that can be handled independently of each other.
    Bind("Content/Right/RightBombStar/StarBg/StarFg/StarCount3/FullLightStar3",
          FullLightStar3Go, FullLightStar3Trans, FullLightStar3Img);
    // The group number appears twice in the children's paths, once in StarCount2 and once in the
    // star's own name; both have to change together when a group is copied.
    Bind("Content/Right/RightBombStar/StarBg/StarFg/StarCount2", StarCount2Go, StarCount2Trans);
    Bind("Content/Right/RightBombStar/StarBg/StarFg/StarCount2/Star2", Star2Go, Star2Trans, Star2Img);
    Bind("Content/Right/RightBombStar/StarBg/StarFg/StarCount2/FullLightStar2",
          FullLightStar2Go, FullLightStar2Trans, FullLightStar2Img);
    // The last group has the same form as the two before it, so code that handles one group can
    // treat the others alike.
    Bind("Content/Right/RightBombStar/StarBg/StarFg/StarCount1", StarCount1Go, StarCount1Trans);
    Bind("Content/Right/RightBombStar/StarBg/StarFg/StarCount1/Star1", Star1Go, Star1Trans, Star1Img);
    Bind("Content/Right/RightBombStar/StarBg/StarFg/StarCount1/FullLightStar1",
          FullLightStar1Go, FullLightStar1Trans, FullLightStar1Img);
    // In this panel BestScore carries an image and its text is on the child BestScoreText. The
    // member BestScoreTextText is thus the text component of the node BestScoreText.
    Bind("Content/Right/ScorePanel/BestScore", BestScoreGo, BestScoreTrans, BestScoreImg);
    Bind("Content/Right/ScorePanel/BestScore/BestScoreText", BestScoreTextGo, BestScoreTextTrans, BestScoreTextText);
    Bind("Content/Right/ScorePanel/Crown", CrownGo, CrownTrans, CrownImg);
    // ScoreTxt and ScoreText are two different nodes under the same parent, and both take a text.
    // Their members, ScoreTxtText and ScoreTextText, differ by a single letter, so check the path
    // as well as the name before using or changing either.
    Bind("Content/Right/ScorePanel/ScoreTxt", ScoreTxtGo, ScoreTxtTrans, ScoreTxtText);
    Bind("Content/Right/ScorePanel/ScoreText", ScoreTextGo, ScoreTextTrans, ScoreTextText);
    // FloorTitle sits one level deeper than FloorNum, inside TileBG. Paths have to be copied as
    // they are spelt, including the capitals of TileBG, which differ from the Bg used elsewhere in
    // this panel.
    Bind("Content/Right/Floor/TileBG/FloorTitle", FloorTitleGo, FloorTitleTrans, FloorTitleText);
    Bind("Content/Right/Floor/FloorNum", FloorNumGo, FloorNumTrans, FloorNumText);
    // StarChest is bound as a single node, whereas FreeChest below has four further nodes bound
    // beneath it.
    Bind("Content/Right/StarChest", StarChestGo, StarChestTrans, StarChestImg);
    Bind("Content/Right/FreeChest", FreeChestGo, FreeChestTrans, FreeChestImg);
    // WatchAdText and WatchAdBtn look like parent and child but are not: the text lies under
    // WatchAdBg, and the button is a direct child of FreeChest.
    Bind("Content/Right/FreeChest/WatchAdBg/WatchAdText", WatchAdTextGo, WatchAdTextTrans, WatchAdTextText);
    // BtnImage is the name of a node, so its image component ends up in BtnImageImg. It takes no
    // button; the one in this chest is on WatchAdBtn.
    Bind("Content/Right/FreeChest/BtnImage", BtnImageGo, BtnImageTrans, BtnImageImg);
    Bind("Content/Right/FreeChest/TimerDoc", TimerDocGo, TimerDocTrans, TimerDocText);
    Bind("Content/Right/FreeChest/WatchAdBtn", WatchAdBtnGo, WatchAdBtnTrans, WatchAdBtnImg, WatchAdBtnBtn);
}

// Returns a new list each time, with the base class entries in front and 93 entries of this class
// behind them. The number follows from the table: 138 references less the 45 GameObject ones, one
// for each node, which are not reported here. Because the base entries come first, the position of
// an entry depends on how many the base supplies, so look entries up by name and not by index.
std::vector<MainPanelUI::Field> MainPanelUI::Fields() const {
    std::vector<Field> fields = BaseUI::Fields();
    // Each value is read from its reference during this call. A list made before Create or before
    // a reference is changed keeps the old values, and has to be requested again to see the new
    // ones.
    fields.push_back({"HammerBtnTrans", HammerBtnTrans.Get()});
    fields.push_back({"HammerBtnImg", HammerBtnImg.Get()});
    fields.push_back({"HammerBtnBtn", HammerBtnBtn.Get()});
    fields.push_back({"HammerBtnAnim", HammerBtnAnim.Get()});
    fields.push_back({"HammerIconTrans", HammerIconTrans.Get()});
    fields.push_back({"HammerIconImg", HammerIconImg.Get()});
    fields.push_back({"HammerLockTrans", HammerLockTrans.Get()});
    fields.push_back({"HammerLockImg", HammerLockImg.Get()});
    fields.push_back({"HammerNumberBgTrans", HammerNumberBgTrans.Get()});
    fields.push_back({"HammerNumberBgImg", HammerNumberBgImg.Get()});
    fields.push_back({"HammerNumberTrans", HammerNumberTrans.Get()});
    fields.push_back({"HammerNumberText", HammerNumberText.Get()});
    fields.push_back({"HammerAddBgTrans", HammerAddBgTrans.Get()});
    fields.push_back({"HammerAddBgImg", HammerAddBgImg.Get()});
    // Each booster button yields 14 entries: its 20 references without the six objects. Dye
    // therefore starts at the 15th entry of this class.
    fields.push_back({"DyeBtnTrans", DyeBtnTrans.Get()});
    fields.push_back({"DyeBtnImg", DyeBtnImg.Get()});
    fields.push_back({"DyeBtnBtn", DyeBtnBtn.Get()});
    fields.push_back({"DyeBtnAnim", DyeBtnAnim.Get()});
    fields.push_back({"DyeIconTrans", DyeIconTrans.Get()});
    fields.push_back({"DyeIconImg", DyeIconImg.Get()});
    fields.push_back({"DyeLockTrans", DyeLockTrans.Get()});
    fields.push_back({"DyeLockImg", DyeLockImg.Get()});
    fields.push_back({"DyeNumberBgTrans", DyeNumberBgTrans.Get()});
    fields.push_back({"DyeNumberBgImg", DyeNumberBgImg.Get()});
    fields.push_back({"DyeNumberTrans", DyeNumberTrans.Get()});
    fields.push_back({"DyeNumberText", DyeNumberText.Get()});
    fields.push_back({"DyeAddBgTrans", DyeAddBgTrans.Get()});
    fields.push_back({"DyeAddBgImg", DyeAddBgImg.Get()});
    // ElimGroup starts at the 29th entry and ends the 42 entries of the three buttons.
    fields.push_back({"ElimGroupBtnTrans", ElimGroupBtnTrans.Get()});
    fields.push_back({"ElimGroupBtnImg", ElimGroupBtnImg.Get()});
    fields.push_back({"ElimGroupBtnBtn", ElimGroupBtnBtn.Get()});
    fields.push_back({"ElimGroupBtnAnim", ElimGroupBtnAnim.Get()});
    fields.push_back({"ElimGroupIconTrans", ElimGroupIconTrans.Get()});
    fields.push_back({"ElimGroupIconImg", ElimGroupIconImg.Get()});
    fields.push_back({"ElimGroupLockTrans", ElimGroupLockTrans.Get()});
    fields.push_back({"ElimGroupLockImg", ElimGroupLockImg.Get()});
    fields.push_back({"ElimGroupNumberBgTrans", ElimGroupNumberBgTrans.Get()});
    fields.push_back({"ElimGroupNumberBgImg", ElimGroupNumberBgImg.Get()});
    fields.push_back({"ElimGroupNumberTrans", ElimGroupNumberTrans.Get()});
    fields.push_back({"ElimGroupNumberText", ElimGroupNumberText.Get()});
    fields.push_back({"ElimGroupAddBgTrans", ElimGroupAddBgTrans.Get()});
    fields.push_back({"ElimGroupAddBgImg", ElimGroupAddBgImg.Get()});
    fields.push_back({"RightBombStarTrans", RightBombStarTrans.Get()});
    fields.push_back({"RightBombStarImg", RightBombStarImg.Get()});
    // StarFg contributes its transform alone, because the only other reference taken from it is
    // the object.
    fields.push_back({"StarFgTrans", StarFgTrans.Get()});
    fields.push_back({"BombStarTextTrans", BombStarTextTrans.Get()});
    fields.push_back({"BombStarTextText", BombStarTextText.Get()});
    fields.push_back({"BombIconTrans", BombIconTrans.Get()});
    fields.push_back({"BombIconImg", BombIconImg.Get()});
    fields.push_back({"BombActiveTrans", BombActiveTrans.Get()});
    fields.push_back({"BombActiveAnim", BombActiveAnim.Get()});
    // A star group comes to five entries: the transform of the parent, then a transform and an
    // image for each of its two stars. The three groups give 15, in the order 3, 2, 1.
    fields.push_back({"StarCount3Trans", StarCount3Trans.Get()});
    fields.push_back({"Star3Trans", Star3Trans.Get()});
    fields.push_back({"Star3Img", Star3Img.Get()});
    fields.push_back({"FullLightStar3Trans", FullLightStar3Trans.Get()});
    fields.push_back({"FullLightStar3Img", FullLightStar3Img.Get()});
    fields.push_back({"StarCount2Trans", StarCount2Trans.Get()});
    fields.push_back({"Star2Trans", Star2Trans.Get()});
    fields.push_back({"Star2Img", Star2Img.Get()});
    fields.push_back({"FullLightStar2Trans", FullLightStar2Trans.Get()});
    fields.push_back({"FullLightStar2Img", FullLightStar2Img.Get()});
    fields.push_back({"StarCount1Trans", StarCount1Trans.Get()});
    fields.push_back({"Star1Trans", Star1Trans.Get()});
    fields.push_back({"Star1Img", Star1Img.Get()});
    fields.push_back({"FullLightStar1Trans", FullLightStar1Trans.Get()});
    fields.push_back({"FullLightStar1Img", FullLightStar1Img.Get()});
    // The five score nodes give two entries each, ten in all: a transform followed by either an
    // image or a text.
    fields.push_back({"BestScoreTrans", BestScoreTrans.Get()});
    fields.push_back({"BestScoreImg", BestScoreImg.Get()});
    fields.push_back({"BestScoreTextTrans", BestScoreTextTrans.Get()});
    fields.push_back({"BestScoreTextText", BestScoreTextText.Get()});
    fields.push_back({"CrownTrans", CrownTrans.Get()});
    fields.push_back({"CrownImg", CrownImg.Get()});
    // The names keep ScoreTxt and ScoreText apart, so a reader of this list has to match the whole
    // string and not just its beginning.
    fields.push_back({"ScoreTxtTrans", ScoreTxtTrans.Get()});
    fields.push_back({"ScoreTxtText", ScoreTxtText.Get()});
    fields.push_back({"ScoreTextTrans", ScoreTextTrans.Get()});
    fields.push_back({"ScoreTextText", ScoreTextText.Get()});
    fields.push_back({"FloorTitleTrans", FloorTitleTrans.Get()});
    fields.push_back({"FloorTitleText", FloorTitleText.Get()});
    fields.push_back({"FloorNumTrans", FloorNumTrans.Get()});
    fields.push_back({"FloorNumText", FloorNumText.Get()});
    // The chest nodes close the list with 13 entries. WatchAdBtn is the only one of them with
    // three, since it has both an image and a button.
    fields.push_back({"StarChestTrans", StarChestTrans.Get()});
    fields.push_back({"StarChestImg", StarChestImg.Get()});
    fields.push_back({"FreeChestTrans", FreeChestTrans.Get()});
    fields.push_back({"FreeChestImg", FreeChestImg.Get()});
    fields.push_back({"WatchAdTextTrans", WatchAdTextTrans.Get()});
    fields.push_back({"WatchAdTextText", WatchAdTextText.Get()});
    fields.push_back({"BtnImageTrans", BtnImageTrans.Get()});
    fields.push_back({"BtnImageImg", BtnImageImg.Get()});
    fields.push_back({"TimerDocTrans", TimerDocTrans.Get()});
    fields.push_back({"TimerDocText", TimerDocText.Get()});
    fields.push_back({"WatchAdBtnTrans", WatchAdBtnTrans.Get()});
    fields.push_back({"WatchAdBtnImg", WatchAdBtnImg.Get()});
    fields.push_back({"WatchAdBtnBtn", WatchAdBtnBtn.Get()});
    // The vector is returned by value, so the caller owns its copy and may change it without
    // affecting the panel.
    return fields;
}

// Registers each of the 138 references under its member name. It is static and works with pointers
// to members, so it describes the class and reads no values; Fields is the one that looks at an
// instance. The GameObject references are registered here even though Fields leaves them out, so
// the two lists are not interchangeable.
void MainPanelUI::Describe(Engine::FieldBinder<MainPanelUI>& b) {
    // The chain starts with the base class and then goes node by node, in the order of Nodes, and
    // within a node in the order of its kinds. The strings are not checked against the members: a
    // wrong member name fails to compile, but a wrong string registers the member under that wrong
    // name. When a member is renamed, change both halves of its line.
    b.Inherit<UI::Core::BaseUI>()
        .Field("HammerBtnGo", &MainPanelUI::HammerBtnGo)
        .Field("HammerBtnTrans", &MainPanelUI::HammerBtnTrans)
        .Field("HammerBtnImg", &MainPanelUI::HammerBtnImg)
        .Field("HammerBtnBtn", &MainPanelUI::HammerBtnBtn)
        .Field("HammerBtnAnim", &MainPanelUI::HammerBtnAnim)
        .Field("HammerIconGo", &MainPanelUI::HammerIconGo)
        .Field("HammerIconTrans", &MainPanelUI::HammerIconTrans)
        .Field("HammerIconImg", &MainPanelUI::HammerIconImg)
        .Field("HammerLockGo", &MainPanelUI::HammerLockGo)
        .Field("HammerLockTrans", &MainPanelUI::HammerLockTrans)
        .Field("HammerLockImg", &MainPanelUI::HammerLockImg)
        .Field("HammerNumberBgGo", &MainPanelUI::HammerNumberBgGo)
        .Field("HammerNumberBgTrans", &MainPanelUI::HammerNumberBgTrans)
        .Field("HammerNumberBgImg", &MainPanelUI::HammerNumberBgImg)
        .Field("HammerNumberGo", &MainPanelUI::HammerNumberGo)
        .Field("HammerNumberTrans", &MainPanelUI::HammerNumberTrans)
        .Field("HammerNumberText", &MainPanelUI::HammerNumberText)
        .Field("HammerAddBgGo", &MainPanelUI::HammerAddBgGo)
        .Field("HammerAddBgTrans", &MainPanelUI::HammerAddBgTrans)
        .Field("HammerAddBgImg", &MainPanelUI::HammerAddBgImg)
        .Field("DyeBtnGo", &MainPanelUI::DyeBtnGo)
        .Field("DyeBtnTrans", &MainPanelUI::DyeBtnTrans)
        .Field("DyeBtnImg", &MainPanelUI::DyeBtnImg)
        .Field("DyeBtnBtn", &MainPanelUI::DyeBtnBtn)
        .Field("DyeBtnAnim", &MainPanelUI::DyeBtnAnim)
        .Field("DyeIconGo", &MainPanelUI::DyeIconGo)
        .Field("DyeIconTrans", &MainPanelUI::DyeIconTrans)
        .Field("DyeIconImg", &MainPanelUI::DyeIconImg)
        .Field("DyeLockGo", &MainPanelUI::DyeLockGo)
        .Field("DyeLockTrans", &MainPanelUI::DyeLockTrans)
        .Field("DyeLockImg", &MainPanelUI::DyeLockImg)
        .Field("DyeNumberBgGo", &MainPanelUI::DyeNumberBgGo)
        .Field("DyeNumberBgTrans", &MainPanelUI::DyeNumberBgTrans)
        .Field("DyeNumberBgImg", &MainPanelUI::DyeNumberBgImg)
        .Field("DyeNumberGo", &MainPanelUI::DyeNumberGo)
        .Field("DyeNumberTrans", &MainPanelUI::DyeNumberTrans)
        .Field("DyeNumberText", &MainPanelUI::DyeNumberText)
        .Field("DyeAddBgGo", &MainPanelUI::DyeAddBgGo)
        .Field("DyeAddBgTrans", &MainPanelUI::DyeAddBgTrans)
        .Field("DyeAddBgImg", &MainPanelUI::DyeAddBgImg)
        .Field("ElimGroupBtnGo", &MainPanelUI::ElimGroupBtnGo)
        .Field("ElimGroupBtnTrans", &MainPanelUI::ElimGroupBtnTrans)
        .Field("ElimGroupBtnImg", &MainPanelUI::ElimGroupBtnImg)
        .Field("ElimGroupBtnBtn", &MainPanelUI::ElimGroupBtnBtn)
        .Field("ElimGroupBtnAnim", &MainPanelUI::ElimGroupBtnAnim)
        .Field("ElimGroupIconGo", &MainPanelUI::ElimGroupIconGo)
        .Field("ElimGroupIconTrans", &MainPanelUI::ElimGroupIconTrans)
        .Field("ElimGroupIconImg", &MainPanelUI::ElimGroupIconImg)
        .Field("ElimGroupLockGo", &MainPanelUI::ElimGroupLockGo)
        .Field("ElimGroupLockTrans", &MainPanelUI::ElimGroupLockTrans)
        .Field("ElimGroupLockImg", &MainPanelUI::ElimGroupLockImg)
        .Field("ElimGroupNumberBgGo", &MainPanelUI::ElimGroupNumberBgGo)
        .Field("ElimGroupNumberBgTrans", &MainPanelUI::ElimGroupNumberBgTrans)
        .Field("ElimGroupNumberBgImg", &MainPanelUI::ElimGroupNumberBgImg)
        .Field("ElimGroupNumberGo", &MainPanelUI::ElimGroupNumberGo)
        .Field("ElimGroupNumberTrans", &MainPanelUI::ElimGroupNumberTrans)
        .Field("ElimGroupNumberText", &MainPanelUI::ElimGroupNumberText)
        .Field("ElimGroupAddBgGo", &MainPanelUI::ElimGroupAddBgGo)
        .Field("ElimGroupAddBgTrans", &MainPanelUI::ElimGroupAddBgTrans)
        .Field("ElimGroupAddBgImg", &MainPanelUI::ElimGroupAddBgImg)
        .Field("RightBombStarGo", &MainPanelUI::RightBombStarGo)
        .Field("RightBombStarTrans", &MainPanelUI::RightBombStarTrans)
        .Field("RightBombStarImg", &MainPanelUI::RightBombStarImg)
        .Field("StarFgGo", &MainPanelUI::StarFgGo)
        .Field("StarFgTrans", &MainPanelUI::StarFgTrans)
        .Field("BombStarTextGo", &MainPanelUI::BombStarTextGo)
        .Field("BombStarTextTrans", &MainPanelUI::BombStarTextTrans)
        .Field("BombStarTextText", &MainPanelUI::BombStarTextText)
        .Field("BombIconGo", &MainPanelUI::BombIconGo)
        .Field("BombIconTrans", &MainPanelUI::BombIconTrans)
        .Field("BombIconImg", &MainPanelUI::BombIconImg)
        .Field("BombActiveGo", &MainPanelUI::BombActiveGo)
        .Field("BombActiveTrans", &MainPanelUI::BombActiveTrans)
        .Field("BombActiveAnim", &MainPanelUI::BombActiveAnim)
        .Field("StarCount3Go", &MainPanelUI::StarCount3Go)
        .Field("StarCount3Trans", &MainPanelUI::StarCount3Trans)
        .Field("Star3Go", &MainPanelUI::Star3Go)
        .Field("Star3Trans", &MainPanelUI::Star3Trans)
        .Field("Star3Img", &MainPanelUI::Star3Img)
        .Field("FullLightStar3Go", &MainPanelUI::FullLightStar3Go)
        .Field("FullLightStar3Trans", &MainPanelUI::FullLightStar3Trans)
        .Field("FullLightStar3Img", &MainPanelUI::FullLightStar3Img)
        .Field("StarCount2Go", &MainPanelUI::StarCount2Go)
        .Field("StarCount2Trans", &MainPanelUI::StarCount2Trans)
        .Field("Star2Go", &MainPanelUI::Star2Go)
        .Field("Star2Trans", &MainPanelUI::Star2Trans)
        .Field("Star2Img", &MainPanelUI::Star2Img)
        .Field("FullLightStar2Go", &MainPanelUI::FullLightStar2Go)
        .Field("FullLightStar2Trans", &MainPanelUI::FullLightStar2Trans)
        .Field("FullLightStar2Img", &MainPanelUI::FullLightStar2Img)
        .Field("StarCount1Go", &MainPanelUI::StarCount1Go)
        .Field("StarCount1Trans", &MainPanelUI::StarCount1Trans)
        .Field("Star1Go", &MainPanelUI::Star1Go)
        .Field("Star1Trans", &MainPanelUI::Star1Trans)
        .Field("Star1Img", &MainPanelUI::Star1Img)
        .Field("FullLightStar1Go", &MainPanelUI::FullLightStar1Go)
        .Field("FullLightStar1Trans", &MainPanelUI::FullLightStar1Trans)
        .Field("FullLightStar1Img", &MainPanelUI::FullLightStar1Img)
        .Field("BestScoreGo", &MainPanelUI::BestScoreGo)
        .Field("BestScoreTrans", &MainPanelUI::BestScoreTrans)
        .Field("BestScoreImg", &MainPanelUI::BestScoreImg)
        .Field("BestScoreTextGo", &MainPanelUI::BestScoreTextGo)
        .Field("BestScoreTextTrans", &MainPanelUI::BestScoreTextTrans)
        .Field("BestScoreTextText", &MainPanelUI::BestScoreTextText)
        .Field("CrownGo", &MainPanelUI::CrownGo)
        .Field("CrownTrans", &MainPanelUI::CrownTrans)
        .Field("CrownImg", &MainPanelUI::CrownImg)
        .Field("ScoreTxtGo", &MainPanelUI::ScoreTxtGo)
        .Field("ScoreTxtTrans", &MainPanelUI::ScoreTxtTrans)
        .Field("ScoreTxtText", &MainPanelUI::ScoreTxtText)
        .Field("ScoreTextGo", &MainPanelUI::ScoreTextGo)
        .Field("ScoreTextTrans", &MainPanelUI::ScoreTextTrans)
        .Field("ScoreTextText", &MainPanelUI::ScoreTextText)
        .Field("FloorTitleGo", &MainPanelUI::FloorTitleGo)
        .Field("FloorTitleTrans", &MainPanelUI::FloorTitleTrans)
        .Field("FloorTitleText", &MainPanelUI::FloorTitleText)
        .Field("FloorNumGo", &MainPanelUI::FloorNumGo)
        .Field("FloorNumTrans", &MainPanelUI::FloorNumTrans)
        .Field("FloorNumText", &MainPanelUI::FloorNumText)
        .Field("StarChestGo", &MainPanelUI::StarChestGo)
        .Field("StarChestTrans", &MainPanelUI::StarChestTrans)
        .Field("StarChestImg", &MainPanelUI::StarChestImg)
        .Field("FreeChestGo", &MainPanelUI::FreeChestGo)
        .Field("FreeChestTrans", &MainPanelUI::FreeChestTrans)
        .Field("FreeChestImg", &MainPanelUI::FreeChestImg)
        .Field("WatchAdTextGo", &MainPanelUI::WatchAdTextGo)
        .Field("WatchAdTextTrans", &MainPanelUI::WatchAdTextTrans)
        .Field("WatchAdTextText", &MainPanelUI::WatchAdTextText)
        .Field("BtnImageGo", &MainPanelUI::BtnImageGo)
        .Field("BtnImageTrans", &MainPanelUI::BtnImageTrans)
        .Field("BtnImageImg", &MainPanelUI::BtnImageImg)
        .Field("TimerDocGo", &MainPanelUI::TimerDocGo)
        .Field("TimerDocTrans", &MainPanelUI::TimerDocTrans)
        .Field("TimerDocText", &MainPanelUI::TimerDocText)
        .Field("WatchAdBtnGo", &MainPanelUI::WatchAdBtnGo)
        .Field("WatchAdBtnTrans", &MainPanelUI::WatchAdBtnTrans)
        .Field("WatchAdBtnImg", &MainPanelUI::WatchAdBtnImg)
        .Field("WatchAdBtnBtn", &MainPanelUI::WatchAdBtnBtn);
}

}  // namespace UI
