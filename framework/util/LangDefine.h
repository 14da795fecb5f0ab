#pragma once

namespace Utils {

// Facts about the current language.
class LangDefine {
public:
    // True when the current language code is "en-US".
    static bool IsEnglishUs();
};

}  // namespace Utils
