/*
 * Exposes three transform and image pairs, both as a list of current components and as named
 * members for the binder. The class declares no object references, so Fields and Describe cover
 * the same six members in the same order. It adds no path lookup of its own.
 */
#include "screens/bindings/GuideArrowPfxViewUI.h"

namespace Gen::NodeViewUI {

// Image_Image and Image1_Image belong to different nodes, so keep the digit when copying an entry.
std::vector<GuideArrowPfxViewUI::Field> GuideArrowPfxViewUI::Fields() const {
    std::vector<Field> fields = BaseUI::Fields();
    fields.push_back({"GuideArrowPfx_Placer", GuideArrowPfx_Placer.Get()});
    fields.push_back({"GuideArrowPfx_Image", GuideArrowPfx_Image.Get()});
    fields.push_back({"Image_Placer", Image_Placer.Get()});
    fields.push_back({"Image_Image", Image_Image.Get()});
    fields.push_back({"Image1_Placer", Image1_Placer.Get()});
    fields.push_back({"Image1_Image", Image1_Image.Get()});
    return fields;
}

void GuideArrowPfxViewUI::Describe(Engine::FieldBinder<GuideArrowPfxViewUI>& b) {
    b.Inherit<UI::Core::BaseUI>()
        .Field("GuideArrowPfx_Placer", &GuideArrowPfxViewUI::GuideArrowPfx_Placer)
        .Field("GuideArrowPfx_Image", &GuideArrowPfxViewUI::GuideArrowPfx_Image)
        .Field("Image_Placer", &GuideArrowPfxViewUI::Image_Placer)
        .Field("Image_Image", &GuideArrowPfxViewUI::Image_Image)
        .Field("Image1_Placer", &GuideArrowPfxViewUI::Image1_Placer)
        .Field("Image1_Image", &GuideArrowPfxViewUI::Image1_Image);
}

}  // namespace Gen::NodeViewUI
