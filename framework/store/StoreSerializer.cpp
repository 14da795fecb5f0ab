#include "framework/store/StoreSerializer.h"

#include "engine/Log.h"
#include "engine/platform/JsonLimits.h"

namespace Store {

std::string StoreSerializer::Encode(const StoreRoot& root) {
    Json out;
    root.ToJson(out);
    // Invalid UTF-8 in a text field is replaced rather than failing the whole save.
    return out.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::unique_ptr<StoreRoot> StoreSerializer::TryDecode(std::string_view text, std::string* error) {
    auto fail = [error](std::string why) -> std::unique_ptr<StoreRoot> {
        if (error) *error = std::move(why);
        return nullptr;
    };
    // A deeper text could not even be copied or written without overflowing the stack.
    if (!Engine::JsonLimits::WithinDepth(text))
        return fail("nested deeper than " + std::to_string(Engine::JsonLimits::MaxDepth) + " levels");
    try {
        Json parsed = Json::parse(text);
        if (parsed.is_null()) return fail("the text is null");
        if (!parsed.is_object()) return fail("the text is not a JSON object");
        auto root = std::make_unique<StoreRoot>();
        root->FromJson(parsed);
        root->Init();
        return root;
    } catch (const Json::parse_error& e) {
        // Only the position: the parser's message quotes the text, which may be a wrongly unscrambled copy.
        return fail("not JSON: syntax error at byte " + std::to_string(e.byte));
    } catch (const Json::exception& e) {
        return fail(e.what());
    } catch (const StoreJson::Error& e) {
        return fail(e.what());
    }
}

std::unique_ptr<StoreRoot> StoreSerializer::Decode(const std::optional<std::string>& text) {
    std::string source = text && !text->empty() ? *text : std::string("{}");
    std::string error;
    auto root = TryDecode(source, &error);
    if (root) return root;
    Engine::Log::Error("[StoreSerializer] the saved state does not parse (" + error + "); using a new one");
    root = std::make_unique<StoreRoot>();
    root->Init();
    return root;
}

}  // namespace Store
