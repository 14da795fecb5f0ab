/*
 * Turns animation events into callbacks, board shakes, sounds and vibration. Describe binds the
 * methods under the names the clips use, and string arguments go through Split and a strict parser
 * before anything happens, so a malformed one is logged and has no effect. The four event lists
 * are filled from outside and emptied as they fire. Sound, vibration and shake act through shared
 * instances and do nothing while these are missing.
 */
#include "presentation/effects/EffectSender.h"

#include <charconv>
#include <string_view>
#include <system_error>

#include "engine/Log.h"
#include "engine/anim/Animation.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/VibrateManager.h"
#include "framework/util/TransformExtension.h"
#include "presentation/board/GridView.h"
#include "presentation/board/PlayViewManager.h"

namespace Pfx {
namespace {

// Keeps empty parts, so "1__2" gives "1", "" and "2", and an empty text gives one empty part; the
// result always has at least one element.
std::vector<std::string_view> Split(std::string_view text) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t at = text.find('_', start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

// The number must fill the whole part: "12" passes, while "12a", an empty part or a value too
// large for T is refused.
template <class T>
bool Whole(std::string_view part, T& out) {
    if (part.empty()) return false;
    const char* end = part.data() + part.size();
    auto [ptr, ec] = std::from_chars(part.data(), end, out);
    return ec == std::errc() && ptr == end;
}

bool Decimal(std::string_view part, float& out) {
    if (part.empty()) return false;
    const char* end = part.data() + part.size();
    auto [ptr, ec] = std::from_chars(part.data(), end, out);
    return ec == std::errc() && ptr == end && out == out;  // NaN refused
}

// The board's vertical shake: from where the board stands now, back to the same place at the end. A shake
// that starts while another runs first ends the other, so the board never drifts from its place.
void GridShake(float duration, float strength, int32_t vibrato) {
    Board::PlayViewManager* view = Board::PlayViewManager::Instance;
    if (!view || !view->GridView) return;
    Engine::Transform* board = view->GridView->transform();
    // Only the address of shakeId matters: it is the id under which a running shake is found
    // again.
    static const int shakeId = 0;
    // Completing the old shake runs its OnComplete, which puts the board back; this must come
    // before rest is read, or a displaced position would become the new resting place.
    Engine::Tweens::Kill(&shakeId, true);
    const Engine::Vector3 rest = board->localPosition();
    // The board may be gone when the tween ends, so the callback asks ref again instead of keeping
    // the raw pointer.
    Engine::Ref<Engine::Transform> ref(board);
    Utils::TransformExtension::Shake(board, duration, Engine::Vector3(0.0f, strength, 0.0f), vibrato, 0.0f, false, true,
                                     true)
        .SetId(&shakeId)
        .OnComplete([ref, rest] {
            if (Engine::Transform* t = ref.Get()) t->SetLocalPosition(rest);
        });
}

}  // namespace

void EffectSender::Describe(Engine::FieldBinder<EffectSender>& b) {
    b.Field("_anim", &EffectSender::_anim)
        .Method("Front", &EffectSender::Front)
        .Method("Behind", &EffectSender::Behind)
        .Method("End", &EffectSender::End)
        .Method("Retain", &EffectSender::Retain)
        .Method("Shake", &EffectSender::Shake)
        .Method("PlaySfx", &EffectSender::PlaySfx)
        .Method("PlayRandomSfx", &EffectSender::PlayRandomSfx)
        .Method("Vibrate", &EffectSender::Vibrate);
}

Engine::Animation* EffectSender::Anim() const { return _anim ? _anim : GetComponent<Engine::Animation>(); }

void EffectSender::Front() { FrontEvent.InvokeOnce(); }
void EffectSender::Behind() { BehindEvent.InvokeOnce(); }
void EffectSender::End() { EndEvent.InvokeOnce(); }
void EffectSender::Retain() { RetainEvent.InvokeOnce(); }

void EffectSender::ClearEvents() {
    FrontEvent.Clear();
    BehindEvent.Clear();
    EndEvent.Clear();
    RetainEvent.Clear();
}

// "0.3_0.15_10" gives 0.3, 0.15 and 10. A negative duration or vibrato is refused, but a negative
// strength is accepted.
std::optional<EffectSender::ShakeArgs> EffectSender::ParseShake(const std::string& arg) {
    const auto parts = Split(arg);
    ShakeArgs out;
    if (parts.size() != 3 || !Decimal(parts[0], out.duration) || !Decimal(parts[1], out.strength) ||
        !Whole(parts[2], out.vibrato) || out.duration < 0.0f || out.vibrato < 0)
        return std::nullopt;
    return out;
}

// Checks the sign of milliseconds only, so "50_-1" passes and "-50_1" does not.
std::optional<EffectSender::VibrateArgs> EffectSender::ParseVibrate(const std::string& arg) {
    const auto parts = Split(arg);
    VibrateArgs out;
    if (parts.size() != 2 || !Whole(parts[0], out.milliseconds) || !Whole(parts[1], out.amplitude) ||
        out.milliseconds < 0)
        return std::nullopt;
    return out;
}

// One bad part refuses the whole list, so "3_x_5" yields nothing rather than 3 and 5.
std::optional<std::vector<int32_t>> EffectSender::ParseSounds(const std::string& arg) {
    std::vector<int32_t> sounds;
    for (std::string_view part : Split(arg)) {
        int32_t id = 0;
        if (!Whole(part, id)) return std::nullopt;
        sounds.push_back(id);
    }
    return sounds;
}

void EffectSender::Shake(const std::string& arg) {
    const auto args = ParseShake(arg);
    if (!args) {
        Engine::Log::Warning("[EffectSender] Shake ignores the argument \"" + arg +
                             "\" (expected duration_strength_vibrato); the board does not shake");
        return;
    }
    GridShake(args->duration, args->strength, args->vibrato);
}

void EffectSender::PlaySfx(int32_t sound) {
    if (Sound::SoundManager::Instance) Sound::SoundManager::Instance->PlaySound(sound);
}

void EffectSender::PlayRandomSfx(const std::string& arg) {
    const auto sounds = ParseSounds(arg);
    if (!sounds) {
        Engine::Log::Warning("[EffectSender] PlayRandomSfx ignores the argument \"" + arg +
                             "\" (expected sound ids joined by _); no sound plays");
        return;
    }
    // The list cannot be empty here, as Split returns at least one part and ParseSounds refuses an
    // empty one; the index must stay below size().
    const int32_t index = Engine::Random::Range(0, static_cast<int32_t>(sounds->size()));
    PlaySfx((*sounds)[static_cast<size_t>(index)]);
}

void EffectSender::Vibrate(const std::string& arg) {
    const auto args = ParseVibrate(arg);
    if (!args) {
        Engine::Log::Warning("[EffectSender] Vibrate ignores the argument \"" + arg +
                             "\" (expected milliseconds_amplitude); no vibration");
        return;
    }
    Sound::VibrateManager* vibrate = Sound::VibrateManager::Instance;
    if (vibrate && vibrate->IsVibrateOn) vibrate->PlayVibrate(args->milliseconds, args->amplitude);
}

}  // namespace Pfx
