/*
 * Keeps two matching lists of the widget references of a message panel with an icon. Fields reads
 * the references of one object and returns name and object pairs, while Describe records name and
 * member pairs for the class as a whole. Each begins with what BaseUI supplies and then adds 31
 * entries of its own in the same order. A new reference has to be declared in the class and
 * entered in both lists to appear in both.
 */
#include "screens/bindings/MessageIconUI.h"

namespace UI {

std::vector<MessageIconUI::Field> MessageIconUI::Fields() const {
    // Starting from the base list keeps the entries of BaseUI in front; with an empty vector here
    // they would be missing from the result.
    std::vector<Field> fields = BaseUI::Fields();
    // The first two entries carry the name of the class itself as their prefix, and the strings
    // repeat the member names exactly, including the underscore and the small first letter in
    // names such as mask_Placer.
    fields.push_back({"MessageIconUI_Placer", MessageIconUI_Placer.Get()});
    fields.push_back({"MessageIconUI_Image", MessageIconUI_Image.Get()});
    fields.push_back({"Panel_Placer", Panel_Placer.Get()});
    fields.push_back({"mask_Placer", mask_Placer.Get()});
    fields.push_back({"mask_Image", mask_Image.Get()});
    fields.push_back({"wood_Placer", wood_Placer.Get()});
    fields.push_back({"wood_Image", wood_Image.Get()});
    fields.push_back({"border_Placer", border_Placer.Get()});
    fields.push_back({"border_Image", border_Image.Get()});
    // A Placer with no Image after it, like Panel_Placer and ButtonGroup_Placer, so these three
    // add one entry each.
    fields.push_back({"ground_Placer", ground_Placer.Get()});
    fields.push_back({"green_Placer", green_Placer.Get()});
    fields.push_back({"green_Image", green_Image.Get()});
    fields.push_back({"shadow_Placer", shadow_Placer.Get()});
    fields.push_back({"shadow_Image", shadow_Image.Get()});
    fields.push_back({"block_Placer", block_Placer.Get()});
    fields.push_back({"block_Image", block_Image.Get()});
    fields.push_back({"Message_Placer", Message_Placer.Get()});
    fields.push_back({"Message_Text", Message_Text.Get()});
    fields.push_back({"Icon_Placer", Icon_Placer.Get()});
    fields.push_back({"Icon_Image", Icon_Image.Get()});
    fields.push_back({"ButtonGroup_Placer", ButtonGroup_Placer.Get()});
    fields.push_back({"Yes_Placer", Yes_Placer.Get()});
    fields.push_back({"Yes_Image", Yes_Image.Get()});
    // Yes and No add three entries each, for Placer, Image and Button, and their texts add two
    // each, which makes 2 * (3 + 2) = 10 entries after ButtonGroup_Placer.
    fields.push_back({"Yes_Button", Yes_Button.Get()});
    fields.push_back({"YesText_Placer", YesText_Placer.Get()});
    fields.push_back({"YesText_Text", YesText_Text.Get()});
    fields.push_back({"No_Placer", No_Placer.Get()});
    fields.push_back({"No_Image", No_Image.Get()});
    fields.push_back({"No_Button", No_Button.Get()});
    fields.push_back({"NoText_Placer", NoText_Placer.Get()});
    fields.push_back({"NoText_Text", NoText_Text.Get()});
    return fields;
}

void MessageIconUI::Describe(Engine::FieldBinder<MessageIconUI>& b) {
    // The calls form one chain, so a new entry goes before the semicolon that ends it. The member
    // pointer is checked when compiling, but the string beside it is not: a wrong string still
    // builds.
    b.Inherit<UI::Core::BaseUI>()
        .Field("MessageIconUI_Placer", &MessageIconUI::MessageIconUI_Placer)
        .Field("MessageIconUI_Image", &MessageIconUI::MessageIconUI_Image)
        .Field("Panel_Placer", &MessageIconUI::Panel_Placer)
        .Field("mask_Placer", &MessageIconUI::mask_Placer)
        .Field("mask_Image", &MessageIconUI::mask_Image)
        .Field("wood_Placer", &MessageIconUI::wood_Placer)
        .Field("wood_Image", &MessageIconUI::wood_Image)
        .Field("border_Placer", &MessageIconUI::border_Placer)
        .Field("border_Image", &MessageIconUI::border_Image)
        .Field("ground_Placer", &MessageIconUI::ground_Placer)
        .Field("green_Placer", &MessageIconUI::green_Placer)
        .Field("green_Image", &MessageIconUI::green_Image)
        .Field("shadow_Placer", &MessageIconUI::shadow_Placer)
        .Field("shadow_Image", &MessageIconUI::shadow_Image)
        .Field("block_Placer", &MessageIconUI::block_Placer)
        .Field("block_Image", &MessageIconUI::block_Image)
        .Field("Message_Placer", &MessageIconUI::Message_Placer)
        .Field("Message_Text", &MessageIconUI::Message_Text)
        .Field("Icon_Placer", &MessageIconUI::Icon_Placer)
        .Field("Icon_Image", &MessageIconUI::Icon_Image)
        .Field("ButtonGroup_Placer", &MessageIconUI::ButtonGroup_Placer)
        .Field("Yes_Placer", &MessageIconUI::Yes_Placer)
        .Field("Yes_Image", &MessageIconUI::Yes_Image)
        .Field("Yes_Button", &MessageIconUI::Yes_Button)
        .Field("YesText_Placer", &MessageIconUI::YesText_Placer)
        .Field("YesText_Text", &MessageIconUI::YesText_Text)
        .Field("No_Placer", &MessageIconUI::No_Placer)
        .Field("No_Image", &MessageIconUI::No_Image)
        .Field("No_Button", &MessageIconUI::No_Button)
        .Field("NoText_Placer", &MessageIconUI::NoText_Placer)
        .Field("NoText_Text", &MessageIconUI::NoText_Text);
}

}  // namespace UI
