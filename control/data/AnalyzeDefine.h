#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace Data::Analyze {

// Install-attribution facts for the feedback form.
class AnalyzeDefine {
public:
    // The install's media source: "None" before any attribution data has arrived, "unknown" when the data has no
    // "media_source", else that value as text.
    static std::string GetMediaSource();
    // The same answer for given attribution data (null: none has arrived).
    static std::string MediaSourceOf(const nlohmann::json* conversionData);
};

}  // namespace Data::Analyze
