#include "control/data/AnalyzeDefine.h"

namespace Data::Analyze {

std::string AnalyzeDefine::GetMediaSource() {
    // The analytics package keeps the saved conversion data; until it is part of the game none ever arrives.
    return MediaSourceOf(nullptr);
}

std::string AnalyzeDefine::MediaSourceOf(const nlohmann::json* conversionData) {
    if (conversionData == nullptr || conversionData->is_null()) return "None";
    if (!conversionData->is_object()) return "unknown";
    const auto it = conversionData->find("media_source");
    if (it == conversionData->end()) return "unknown";
    if (it->is_string()) return it->get<std::string>();
    // Any other value as its JSON text (a number, a flag); a null value has no text.
    return it->is_null() ? std::string() : it->dump();
}

}  // namespace Data::Analyze
