/*
 * Pins down the message bus: which handlers a dispatch reaches and in what order, how argument
 * types are matched, and what becomes of handlers whose component is gone. Handlers record their
 * calls in namespace-level variables or in their own objects, and the tests compare those records
 * after dispatching. Messager is used through static calls, so subscriptions are shared state, and
 * a listener must be removed or cleared before a dispatch that follows its death. The bus has two
 * forms: with the message as a function argument, a wrong signature is refused and logged at run
 * time; with the message as a template argument, it does not compile.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Loop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "framework/message/MessageArgs.h"
#include "framework/message/MessageCmd.h"
#include "framework/message/Messager.h"
#include "puzzle/model/CellPos.h"
#include "puzzle/model/PlayEnums.h"
#include "tests/fixtures/EngineFixture.h"
#include "tests/fixtures/GameFixture.h"
#include "tests/fixtures/LogCapture.h"

namespace {
using Message::MessageCmd;
using Message::Messager;

std::vector<std::string> calls;  // "name" per handler call, in call order

// A listener whose handler runs an optional step after recording itself, so a case can add or remove
// handlers from inside a dispatch.
struct Listener {
    std::string name;
    std::function<void()> during;
    void OnUpdate() {
        calls.push_back(name);
        if (during) during();
    }
};

struct Scores {
    std::vector<std::pair<int32_t, int32_t>> got;
    void OnNewScoreChange(int32_t oldScore, int32_t newScore) { got.emplace_back(oldScore, newScore); }
    // Keeps the length of the id in place of the text, so both handlers can share one list of
    // pairs: ("user", 3) is stored as {4, 3}.
    void OnUserId(const std::string& id, int32_t plays) { got.emplace_back(static_cast<int32_t>(id.size()), plays); }
};

// A free function has no object to record into, so its count lives here and is set back in SetUp.
int32_t freeCalls = 0;
void FreeOnUpdate() { ++freeCalls; }

class MessagerTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // These records outlive a single test, so calls left by an earlier one would otherwise
        // show up in this one's comparisons.
        calls.clear();
        freeCalls = 0;
    }
};

constexpr auto Cmd = MessageCmd::OnUpdate;

TEST_F(MessagerTest, SubscriptionCases) {
    // Each case subscribes a, b, c as `setup` says, then dispatches twice; expected calls per dispatch.
    struct Case {
        const char* what;
        std::function<void(Listener& a, Listener& b, Listener& c)> setup;
        std::vector<std::string> first, second;
    };
    const auto add = [](Listener& l) { Messager::Add(Cmd, &l, &Listener::OnUpdate); };
    const auto remove = [](Listener& l) { Messager::Remove(Cmd, &l, &Listener::OnUpdate); };
    const Case cases[] = {
        {"no handlers", [](Listener&, Listener&, Listener&) {}, {}, {}},
        {"all removed", [&](Listener& a, Listener&, Listener&) { add(a), remove(a); }, {}, {}},
        {"subscription order", [&](Listener& a, Listener& b, Listener& c) { add(c), add(a), add(b); },
         {"c", "a", "b"}, {"c", "a", "b"}},
        {"added twice is called twice", [&](Listener& a, Listener& b, Listener&) { add(a), add(b), add(a); },
         {"a", "b", "a"}, {"a", "b", "a"}},
        {"one removal takes the last subscription",
         [&](Listener& a, Listener& b, Listener&) { add(a), add(b), add(a), remove(a); }, {"a", "b"}, {"a", "b"}},
        {"removing one never added changes nothing",
         [&](Listener& a, Listener& b, Listener&) { add(a), remove(b); }, {"a"}, {"a"}},
        {"removes itself during dispatch: the rest still run",
         [&](Listener& a, Listener& b, Listener& c) {
             // The step runs long after setup has returned. Its references stay valid because the
             // listeners live until the end of the loop pass and the two helper lambdas until the
             // end of the test.
             a.during = [&] { remove(a); };
             add(a), add(b), add(c);
         },
         {"a", "b", "c"}, {"b", "c"}},
        {"removes a later one during dispatch: it still runs this time",
         [&](Listener& a, Listener& b, Listener&) {
             // The running dispatch keeps to the handlers it started with: a removes b, yet b is
             // still called, giving a, b. The second dispatch finds a alone, and removing b again
             // changes nothing.
             a.during = [&] { remove(b); };
             add(a), add(b);
         },
         {"a", "b"}, {"a"}},
        {"adds during dispatch: heard from the next dispatch on",
         [&](Listener& a, Listener&, Listener& c) {
             a.during = [&] {
                 // The count is 1 only during the first dispatch. By the second it is 2, so c is
                 // not subscribed again.
                 if (Messager::Count(Cmd) == 1) add(c);
             };
             add(a);
         },
         {"a"}, {"a", "c"}},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.what);
        // The previous case's listeners died at the end of its loop pass, so their subscriptions
        // must go before anything is dispatched again.
        Messager::Clear();
        Listener a{"a", {}}, b{"b", {}}, c{"c", {}};
        tc.setup(a, b, c);
        calls.clear();
        Messager::Dispatch(Cmd);
        EXPECT_EQ(calls, tc.first);
        calls.clear();
        // The second round shows what stays after changes made inside the first: a handler removed
        // there is now silent, and one added there is now heard.
        Messager::Dispatch(Cmd);
        EXPECT_EQ(calls, tc.second);
    }
}

// Contains and Count answer different questions. Contains tells whether a message has ever been
// given a handler, and stays true after the last one leaves; Count tells how many are subscribed
// now. A Remove on an unused message must not make Contains true.
TEST_F(MessagerTest, KeysStayOnceAddedAndRemoveCreatesNone) {
    Listener a{"a", {}};
    Messager::Remove(Cmd, &a, &Listener::OnUpdate);
    EXPECT_FALSE(Messager::Contains(Cmd));
    Messager::Add(Cmd, &a, &Listener::OnUpdate);
    Messager::Remove(Cmd, &a, &Listener::OnUpdate);
    EXPECT_TRUE(Messager::Contains(Cmd));
    EXPECT_EQ(Messager::Count(Cmd), 0);

    // A number outside the enumeration has no slot: logged, nothing stored or called.
    LogCapture log;
    // The count is one past the last message: values run up to 72, so this casts 73, the number
    // expected in the log line.
    const auto unknown = static_cast<MessageCmd>(Message::MessageCmdCount);
    Messager::Add(unknown, &a, &Listener::OnUpdate);
    Messager::Dispatch(unknown);
    EXPECT_TRUE(log.Contains("unknown message 73"));
    EXPECT_FALSE(Messager::Contains(unknown));
    EXPECT_TRUE(calls.empty());
}

TEST_F(MessagerTest, IdentityIsTargetAndFunction) {
    Listener a{"a", {}}, b{"b", {}};
    Messager::Add(Cmd, &a, &Listener::OnUpdate);
    Messager::Add(Cmd, &b, &Listener::OnUpdate);
    Messager::Add(Cmd, &FreeOnUpdate);
    Messager::Remove(Cmd, &a, &Listener::OnUpdate);  // same function, other target: b stays
    Messager::Dispatch(Cmd);
    EXPECT_EQ(calls, std::vector<std::string>{"b"});
    EXPECT_EQ(freeCalls, 1);
    // With no target object, the function pointer alone identifies the subscription.
    Messager::Remove(Cmd, &FreeOnUpdate);
    Messager::Dispatch(Cmd);
    EXPECT_EQ(freeCalls, 1);
}

// Coming first among Page's bases, with a virtual table and a member of its own, this pushes the
// Listener part away from the start of the object. A Page* and a Listener* to the same page then
// hold different addresses, which is what the identity test needs.
struct Other {
    virtual ~Other() = default;
    int32_t pad = 0;
};
struct Page : Other, Listener {
    void Peek() const { calls.push_back("peek"); }
};

TEST_F(MessagerTest, OneObjectThroughBaseOrDerivedPointerIsOneTarget) {
    Page page;
    page.name = "page";
    Messager::Add(Cmd, &page, &Listener::OnUpdate);
    // Also shows that a const member function can be subscribed through a pointer to const.
    Messager::Add(Cmd, static_cast<const Page*>(&page), &Page::Peek);
    // Added through a Page* and removed through a Listener*. If the bus compared the raw addresses
    // as passed in, this removal would miss and "page" would be recorded beside "peek".
    Messager::Remove(Cmd, static_cast<Listener*>(&page), &Listener::OnUpdate);
    Messager::Dispatch(Cmd);
    EXPECT_EQ(calls, std::vector<std::string>{"peek"});
}

TEST_F(MessagerTest, DeliversTypedArguments) {
    Scores s;
    Messager::Add(MessageCmd::OnNewScoreChange, &s, &Scores::OnNewScoreChange);
    Messager::Dispatch(MessageCmd::OnNewScoreChange, int32_t{10}, int32_t{25});
    Messager::Add(MessageCmd::OnAutoPlayReplay, &s, &Scores::OnUserId);
    Messager::Dispatch(MessageCmd::OnAutoPlayReplay, std::string("user"), int32_t{3});
    EXPECT_EQ(s.got, (std::vector<std::pair<int32_t, int32_t>>{{10, 25}, {4, 3}}));
}

TEST_F(MessagerTest, OtherArgumentTypesAreRefusedWithALogLine) {
    LogCapture log;
    Scores s;
    Listener a{"a", {}};
    const auto cmd = MessageCmd::OnNewScoreChange;
    // This first handler fixes the list's signature as two int32_t values; the cases below are
    // measured against it.
    Messager::Add(cmd, &s, &Scores::OnNewScoreChange);
    struct Case {
        const char* what;
        std::function<void()> act;
        const char* logged;
    };
    const Case cases[] = {
        {"dispatch without arguments", [&] { Messager::Dispatch(cmd); }, "Dispatch of OnNewScoreChange refused"},
        {"dispatch with one argument", [&] { Messager::Dispatch(cmd, int32_t{1}); }, "Dispatch of OnNewScoreChange"},
        {"dispatch with other types", [&] { Messager::Dispatch(cmd, 1.0f, int32_t{2}); }, "Dispatch of"},
        {"add of another signature", [&] { Messager::Add(cmd, &a, &Listener::OnUpdate); }, "Add to OnNewScoreChange"},
        {"remove of another signature", [&] { Messager::Remove(cmd, &a, &Listener::OnUpdate); }, "Remove from"},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.what);
        // Several cases expect similar text, such as "Dispatch of", so a line left from the case
        // before could satisfy the check.
        log.lines.clear();
        tc.act();
        EXPECT_TRUE(log.Contains(tc.logged));
        EXPECT_TRUE(s.got.empty());
        EXPECT_TRUE(calls.empty());
        // Still exactly one: the refused Add stored nothing and the refused Remove took nothing
        // away.
        EXPECT_EQ(Messager::Count(cmd), 1);
    }
    // Once the list is empty it takes handlers of any signature again.
    Messager::Remove(cmd, &s, &Scores::OnNewScoreChange);
    // Accepted although OnNewScoreChange is declared with two arguments, since this form compares
    // with the handlers already in the list, not with the declaration. The typed form would reject
    // it.
    Messager::Add(cmd, &a, &Listener::OnUpdate);
    Messager::Dispatch(cmd);
    EXPECT_EQ(calls, std::vector<std::string>{"a"});
}

TEST_F(MessagerTest, HandlerFailureEndsTheDispatch) {
    // The listener records its name before running the step, so "a" is in the record even though
    // it throws. b is subscribed after a and is never reached.
    Listener a{"a", [] { throw std::runtime_error("boom"); }}, b{"b", {}};
    Messager::Add(Cmd, &a, &Listener::OnUpdate);
    Messager::Add(Cmd, &b, &Listener::OnUpdate);
    EXPECT_THROW(Messager::Dispatch(Cmd), std::runtime_error);
    EXPECT_EQ(calls, std::vector<std::string>{"a"});
}

std::vector<std::string> freeIds;
void FreeOnUserId(const std::string& id, const int32_t& plays) { freeIds.push_back(id + ":" + std::to_string(plays)); }

TEST_F(MessagerTest, FreeHandlerWithReferenceParametersIsHeardAndOthersJoin) {
    // Parameters by const reference are the same signature as by value, for free and member handlers alike.
    freeIds.clear();
    Scores s;
    const auto cmd = MessageCmd::OnAutoPlayReplay;
    Messager::Add(cmd, &FreeOnUserId);
    // Here plays is taken by value, while the free handler takes it by const reference. Both must
    // count as one signature, or this second Add would be refused.
    Messager::Add(cmd, &s, &Scores::OnUserId);
    Messager::Dispatch(cmd, std::string("user"), int32_t{3});
    EXPECT_EQ(freeIds, std::vector<std::string>{"user:3"});
    EXPECT_EQ(s.got, (std::vector<std::pair<int32_t, int32_t>>{{4, 3}}));
    Messager::Remove(cmd, &FreeOnUserId);
    EXPECT_EQ(Messager::Count(cmd), 1);
}

TEST_F(MessagerTest, RefusedHandlerDoesNotBlockTheMessage) {
    LogCapture log;
    Scores s;
    Listener a{"a", {}};
    const auto cmd = MessageCmd::OnNewScoreChange;
    // An emptied list must forget its signature. If it kept the one set here, the Add of the score
    // handler below would be refused and the message could no longer carry its two numbers.
    Messager::Add(cmd, &a, &Listener::OnUpdate);  // first in: the list takes no arguments
    Messager::Remove(cmd, &a, &Listener::OnUpdate);
    Messager::Add(cmd, &s, &Scores::OnNewScoreChange);
    Messager::Add(cmd, &a, &Listener::OnUpdate);  // refused: other signature
    EXPECT_TRUE(log.Contains("Add to OnNewScoreChange refused"));
    // A second subscription of the same handler, so one dispatch gives two entries. It also shows
    // that the refusal just before left the list usable.
    Messager::Add(cmd, &s, &Scores::OnNewScoreChange);
    Messager::Dispatch(cmd, int32_t{1}, int32_t{2});
    EXPECT_EQ(s.got.size(), 2u);
}

// Compile-time checks of the typed forms: a mismatch is not a candidate at all, so it cannot compile.
template <MessageCmd C, typename... A>
concept TypedDispatchCompiles = requires(const A&... a) { Messager::Dispatch<C>(a...); };
template <MessageCmd C, typename M>
concept TypedAddCompiles = requires(Scores* s, M m) { Messager::Add<C>(s, m); };

static_assert(TypedDispatchCompiles<MessageCmd::OnNewScoreChange, int32_t, int32_t>);
static_assert(!TypedDispatchCompiles<MessageCmd::OnNewScoreChange, int32_t>);
// Types must match exactly, without the usual numeric conversions: a double is not taken for an
// int32_t, nor for a float in the next check.
static_assert(!TypedDispatchCompiles<MessageCmd::OnNewScoreChange, double, int32_t>);
static_assert(!TypedDispatchCompiles<MessageCmd::OnPlayRecordTimeChange, double, int32_t>);
static_assert(TypedDispatchCompiles<MessageCmd::OnAutoPlayReplay, std::string, int32_t>);
// A string literal arrives as a const char*, which is refused, so callers have to build the
// std::string themselves.
static_assert(!TypedDispatchCompiles<MessageCmd::OnAutoPlayReplay, const char*, int32_t>);
static_assert(!TypedDispatchCompiles<MessageCmd::OnUpdate, int32_t>);
static_assert(TypedAddCompiles<MessageCmd::OnNewScoreChange, decltype(&Scores::OnNewScoreChange)>);
static_assert(TypedAddCompiles<MessageCmd::OnAutoPlayReplay, decltype(&Scores::OnUserId)>);
static_assert(!TypedAddCompiles<MessageCmd::OnUpdate, decltype(&Scores::OnNewScoreChange)>);

TEST_F(MessagerTest, TypedFormsDeliver) {
    Scores s;
    Messager::Add<MessageCmd::OnNewScoreChange>(&s, &Scores::OnNewScoreChange);
    Messager::Dispatch<MessageCmd::OnNewScoreChange>(int32_t{7}, int32_t{9});
    freeIds.clear();
    // The handler's const reference parameters fit the message's declared types in the typed form
    // too.
    Messager::Add<MessageCmd::OnAutoPlayReplay>(&FreeOnUserId);
    Messager::Dispatch<MessageCmd::OnAutoPlayReplay>(std::string("u"), int32_t{1});
    EXPECT_EQ(s.got, (std::vector<std::pair<int32_t, int32_t>>{{7, 9}}));
    EXPECT_EQ(freeIds, std::vector<std::string>{"u:1"});
    Messager::Remove<MessageCmd::OnNewScoreChange>(&s, &Scores::OnNewScoreChange);
    Messager::Remove<MessageCmd::OnAutoPlayReplay>(&FreeOnUserId);
    EXPECT_EQ(Messager::Count(MessageCmd::OnNewScoreChange), 0);
    EXPECT_EQ(Messager::Count(MessageCmd::OnAutoPlayReplay), 0);
}

// A component that listens on the bus and forgets to Remove.
struct ForgetfulView : Engine::Component {
    // Points to a counter outside the component, so the test can still read it once the component
    // has been freed.
    int32_t* heard = nullptr;
    void OnUpdateMsg() { ++*heard; }
};

using MessagerLifetimeTest = GameFixture;

TEST_F(MessagerLifetimeTest, HandlerOfADestroyedComponentIsSkippedDroppedAndLogged) {
    LogCapture log;
    int32_t heardA = 0, heardB = 0;
    auto* a = Engine::GameObject::Create("a")->AddComponent<ForgetfulView>();
    auto* b = Engine::GameObject::Create("b")->AddComponent<ForgetfulView>();
    a->heard = &heardA;
    b->heard = &heardB;
    Messager::Add(Cmd, a, &ForgetfulView::OnUpdateMsg);
    Messager::Add(Cmd, b, &ForgetfulView::OnUpdateMsg);
    Messager::Dispatch(Cmd);
    Engine::GameObject::Destroy(a->gameObject());
    EngineFixture::StepFrames(1);  // frees a (and its component) at the end of the frame
    // Starts the log and b's count afresh, so what follows measures only the dispatches made after
    // a was destroyed. heardA is kept at 1 from the first dispatch and must not grow.
    log.lines.clear();
    heardB = 0;
    Messager::Dispatch(Cmd);  // the sanitizer build fails here if a's freed memory is touched
    // The first dispatch after the destruction skips a, logs it and drops its subscription. This
    // one finds b alone, which is why b is heard twice but there is just one warning.
    Messager::Dispatch(Cmd);
    EXPECT_EQ(heardA, 1);
    EXPECT_EQ(heardB, 2);
    EXPECT_EQ(Messager::Count(Cmd), 1);
    // Counts matching lines rather than looking for one, since a warning repeated at every
    // dispatch would also contain the text.
    const auto warnings = std::count_if(log.lines.begin(), log.lines.end(), [](const LogCapture::Line& l) {
        return l.level == Engine::LogLevel::Warning && l.text.find("OnUpdate") != std::string::npos;
    });
    EXPECT_EQ(warnings, 1);
    // Removing through the live one still works; the dead one is gone.
    Messager::Remove(Cmd, b, &ForgetfulView::OnUpdateMsg);
    EXPECT_EQ(Messager::Count(Cmd), 0);
}

// The samples are spread from 0 to 72, so a shift in part of the enumeration shows at the next
// sampled message: ShowShadow at 41 instead of 40, for instance.
TEST(MessageCmd, ValuesAndNames) {
    struct Case {
        MessageCmd cmd;
        int32_t value;
        const char* name;
    };
    const Case cases[] = {
        {MessageCmd::OnUpdate, 0, "OnUpdate"},
        {MessageCmd::OnNewScoreChange, 11, "OnNewScoreChange"},
        {MessageCmd::OnPlayRoundEnd, 28, "OnPlayRoundEnd"},
        {MessageCmd::ShowShadow, 40, "ShowShadow"},
        {MessageCmd::OnPropsCountChangeView, 52, "OnPropsCountChangeView"},
        {MessageCmd::OnFloorNumChange, 64, "OnFloorNumChange"},
        {MessageCmd::OnHideHintGoodJob, 72, "OnHideHintGoodJob"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(static_cast<int32_t>(c.cmd), c.value) << c.name;
        EXPECT_STREQ(Message::MessageCmdName(c.cmd), c.name);
    }
    EXPECT_EQ(Message::MessageCmdCount, 73);
    // A value past the end gives an empty string, not a null pointer, so the result can go
    // straight into text.
    EXPECT_STREQ(Message::MessageCmdName(static_cast<MessageCmd>(73)), "");
    static_assert(sizeof(MessageCmd) == 4);
    // Constness and references are ignored in the match, so const int32_t& passes as int32_t; the
    // double in the next check is still refused where a float is declared.
    static_assert(Message::MessageAccepts<MessageCmd::OnPlayRecordTimeChange, float, const int32_t&>);
    static_assert(!Message::MessageAccepts<MessageCmd::OnPlayRecordTimeChange, double, int32_t>);
    static_assert(Message::MessageAccepts<MessageCmd::OnTap, Engine::Vector3>);
    static_assert(Message::MessageAccepts<MessageCmd::OnSelectPropsCellChange, bool, Data::Play::CellPos>);
    static_assert(Message::MessageAccepts<MessageCmd::ShowShadow, Data::Play::WaitBlockType, int32_t>);
    static_assert(!Message::MessageAccepts<MessageCmd::HideShadow, int32_t>);
}

}  // namespace
