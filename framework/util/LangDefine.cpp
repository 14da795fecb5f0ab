/*
 * Matches the engine's language code exactly, so "en-GB" gives false.
 */
#include "framework/util/LangDefine.h"

#include "engine/platform/Localization.h"

namespace Utils {

bool LangDefine::IsEnglishUs() { return Engine::Localization::CurrentLanguage() == "en-US"; }

}  // namespace Utils
