#pragma once
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <tuple>
#include <type_traits>
#include <typeinfo>

#include "engine/scene/Object.h"
#include "framework/message/MessageArgs.h"
#include "framework/message/MessageCmd.h"

namespace Message {

// The game's message bus: a process-wide table from a message to the handlers subscribed to it. Delivery is
// immediate and synchronous, main thread only (no lock).
//
//   Messager::Add(MessageCmd::OnScoreChange, this, &MainPanelPage::OnTotalScoreChange);
//   Messager::Dispatch(MessageCmd::OnNewScoreChange, oldScore, newScore);
//
// A handler is a member function bound to a target object, or a free / static function (no target). Two
// handlers are the same when they have the same target and the same function. Each message's list holds
// handlers of one argument signature (zero to three arguments, compared without const and references);
// adding, removing or dispatching with other argument types logs an error and changes or calls nothing.
// Dispatch argument types must match exactly: pass 0.5f for a float, std::string for a string, int32_t.
// Prefer the typed forms, which check the message's declared argument types (MessageArgs.h) at compile time:
//
//   Messager::Dispatch<MessageCmd::OnNewScoreChange>(oldScore, newScore);
//   Messager::Add<MessageCmd::OnNewScoreChange>(this, &MainPanelPage::OnNewTotalScoreChange);
//
// Lifetimes: whoever adds a member handler removes it before the target dies (in OnDestroy, or when a page's
// events are removed). As a safety net, a handler whose target is an engine object or component (anything
// derived from Engine::Object) keeps the target's lifetime token: once the target is freed, dispatch skips the
// handler, drops it from the list and logs one warning naming the message. Other targets are not watched.
class Messager {
    template <typename... A>
    struct Signature {};

    template <typename M>
    struct MemberTraits;

public:
    // True when a member function of type M can hear message Cmd (its parameters, without const and
    // references, are the message's declared argument types).
    template <MessageCmd Cmd, typename M>
    static constexpr bool HandlerFits =
        std::is_same_v<typename MemberTraits<M>::Decayed, typename MessageArgs<Cmd>::Type>;

    // Appends the handler to the message's list; a handler added twice is called twice.
    template <typename T, typename M>
        requires std::is_member_function_pointer_v<M>
    static void Add(MessageCmd cmd, T* target, M op) {
        using Traits = MemberTraits<M>;
        if (target == nullptr) {
            LogNullTarget(cmd, "Add");
            return;
        }
        AddHandler(cmd, MakeMember<T, M>(target, op), typeid(typename Traits::Signature), Traits::Arity);
    }

    // Appends a free or static function to the message's list.
    template <typename... A>
    static void Add(MessageCmd cmd, void (*op)(A...)) {
        if (op == nullptr) {
            LogNullTarget(cmd, "Add");
            return;
        }
        AddHandler(cmd, MakeFree(op), typeid(Signature<std::remove_cvref_t<A>...>), sizeof...(A));
    }

    // Add with the handler's parameters checked against the message's declared argument types at compile time.
    template <MessageCmd Cmd, typename T, typename M>
        requires std::is_member_function_pointer_v<M> && HandlerFits<Cmd, M>
    static void Add(T* target, M op) {
        Add(Cmd, target, op);
    }
    template <MessageCmd Cmd, typename... A>
        requires MessageAccepts<Cmd, A...>
    static void Add(void (*op)(A...)) {
        Add(Cmd, op);
    }

    // Removes the last subscription of an equal handler; does nothing when there is none.
    template <typename T, typename M>
        requires std::is_member_function_pointer_v<M>
    static void Remove(MessageCmd cmd, T* target, M op) {
        using Traits = MemberTraits<M>;
        RemoveHandler(cmd, MakeMember<T, M>(target, op), typeid(typename Traits::Signature), Traits::Arity);
    }

    template <typename... A>
    static void Remove(MessageCmd cmd, void (*op)(A...)) {
        RemoveHandler(cmd, MakeFree(op), typeid(Signature<std::remove_cvref_t<A>...>), sizeof...(A));
    }

    // The typed forms of Remove, matching the typed Add.
    template <MessageCmd Cmd, typename T, typename M>
        requires std::is_member_function_pointer_v<M> && HandlerFits<Cmd, M>
    static void Remove(T* target, M op) {
        Remove(Cmd, target, op);
    }
    template <MessageCmd Cmd, typename... A>
        requires MessageAccepts<Cmd, A...>
    static void Remove(void (*op)(A...)) {
        Remove(Cmd, op);
    }

    // Calls every handler of the message, in subscription order, with the arguments. The list is the one stored
    // when the dispatch begins: handlers added or removed meanwhile take effect from the next dispatch. An
    // exception thrown by a handler ends the dispatch and reaches the caller.
    template <typename... A>
    static void Dispatch(MessageCmd cmd, const A&... args) {
        static_assert(sizeof...(A) <= 3, "a message carries at most three arguments");
        const std::tuple<const A&...> refs(args...);
        DispatchArgs(cmd, typeid(Signature<std::remove_cvref_t<A>...>), sizeof...(A), &refs);
    }

    // Dispatch with the argument types checked against the message's declared ones at compile time: a mismatch
    // (a double for a float, a missing argument) does not compile.
    template <MessageCmd Cmd, typename... A>
        requires MessageAccepts<Cmd, A...>
    static void Dispatch(const A&... args) {
        Dispatch(Cmd, args...);
    }

    // True once something was added to the message; the key stays when its list becomes empty.
    static bool Contains(MessageCmd cmd);
    // Number of subscriptions of the message (a handler added twice counts twice).
    static int32_t Count(MessageCmd cmd);
    // Forgets every subscription and key. For test fixtures only: the game never clears the table.
    static void Clear();

private:

    // Room for any member-function pointer of a class without virtual bases.
    using OpBytes = std::array<unsigned char, 2 * sizeof(void*) + sizeof(std::ptrdiff_t)>;

    struct Handler {
        const void* Target = nullptr;
        // The target's lifetime token when it is an engine object (Watched); empty otherwise.
        std::weak_ptr<const Engine::Object::Lifetime> Life;
        bool Watched = false;
        const std::type_info* OpType = nullptr;
        OpBytes Op{};
        bool (*SameOp)(const OpBytes&, const OpBytes&) = nullptr;
        void (*Invoke)(const Handler&, const void* args) = nullptr;

        bool SameAs(const Handler& other) const {
            // The token takes part, so a dead handler never matches a new object born at the same address.
            return Target == other.Target && !Life.owner_before(other.Life) && !other.Life.owner_before(Life) &&
                   *OpType == *other.OpType && SameOp(Op, other.Op);
        }
        bool TargetDied() const { return Watched && Life.expired(); }
    };

#define MESSAGER_MEMBER_TRAITS(qualifiers, isConst)                           \
    template <typename R, typename C, typename... A>                          \
    struct MemberTraits<R (C::*)(A...) qualifiers> {                          \
        using Class = std::conditional_t<isConst, const C, C>;                \
        using Return = R;                                                     \
        using Signature = Messager::Signature<std::remove_cvref_t<A>...>;    \
        using Decayed = std::tuple<std::remove_cvref_t<A>...>;               \
        using Params = std::tuple<A...>;                                      \
        static constexpr int32_t Arity = sizeof...(A);                        \
    };
    MESSAGER_MEMBER_TRAITS(, false)
    MESSAGER_MEMBER_TRAITS(const, true)
    MESSAGER_MEMBER_TRAITS(noexcept, false)
    MESSAGER_MEMBER_TRAITS(const noexcept, true)
#undef MESSAGER_MEMBER_TRAITS

    template <typename P>
    static constexpr bool PassableParam =
        !std::is_rvalue_reference_v<P> &&
        (!std::is_lvalue_reference_v<P> || std::is_const_v<std::remove_reference_t<P>>);

    template <typename... P>
    static constexpr bool PassableParams(std::tuple<P...>*) {
        return (PassableParam<P> && ...);
    }

    template <typename Op>
    static OpBytes Pack(Op op) {
        static_assert(sizeof(Op) <= sizeof(OpBytes) && std::is_trivially_copyable_v<Op>);
        OpBytes bytes{};
        std::memcpy(bytes.data(), &op, sizeof(Op));
        return bytes;
    }

    template <typename Op>
    static Op Unpack(const OpBytes& bytes) {
        Op op;
        std::memcpy(&op, bytes.data(), sizeof(Op));
        return op;
    }

    template <typename Op>
    static bool SameOpOf(const OpBytes& a, const OpBytes& b) {
        return Unpack<Op>(a) == Unpack<Op>(b);
    }

    template <typename T, typename M>
    static Handler MakeMember(T* target, M op) {
        using Traits = MemberTraits<M>;
        using Class = typename Traits::Class;
        static_assert(std::is_void_v<typename Traits::Return>, "message handlers return nothing");
        static_assert(Traits::Arity <= 3, "a message carries at most three arguments");
        static_assert(PassableParams(static_cast<typename Traits::Params*>(nullptr)),
                      "message handlers take their arguments by value or const reference");
        static_assert(std::is_convertible_v<T*, Class*>, "the target must be an object of the handler's class");
        // The target is kept as the handler's own class, so one object added and removed through different
        // static types (base or derived pointer) is still one target.
        Class* object = target;
        Handler h;
        h.Target = static_cast<const void*>(object);
        if constexpr (std::is_base_of_v<Engine::Object, std::remove_const_t<Class>>) {
            h.Life = static_cast<const Engine::Object*>(object)->LifetimeToken();
            h.Watched = true;
        }
        h.OpType = &typeid(M);
        h.Op = Pack(op);
        h.SameOp = &SameOpOf<M>;
        h.Invoke = &InvokeMember<Class, M>;
        return h;
    }

    template <typename... A>
    static Handler MakeFree(void (*op)(A...)) {
        using Op = void (*)(A...);
        static_assert(sizeof...(A) <= 3, "a message carries at most three arguments");
        static_assert((PassableParam<A> && ...), "message handlers take their arguments by value or const reference");
        Handler h;
        h.OpType = &typeid(Op);
        h.Op = Pack(op);
        h.SameOp = &SameOpOf<Op>;
        h.Invoke = &InvokeFree<A...>;
        return h;
    }

    // args points to a std::tuple<const D&...> of the handler's own decayed types; the signature check before
    // the call guarantees it.
    template <typename Class, typename M>
    static void InvokeMember(const Handler& h, const void* args) {
        Class* object = static_cast<Class*>(const_cast<void*>(h.Target));
        const M op = Unpack<M>(h.Op);
        CallWith(static_cast<typename MemberTraits<M>::Signature*>(nullptr), args,
                 [&](const auto&... a) { (object->*op)(a...); });
    }

    template <typename... A>
    static void InvokeFree(const Handler& h, const void* args) {
        const auto op = Unpack<void (*)(A...)>(h.Op);
        CallWith(static_cast<Signature<std::remove_cvref_t<A>...>*>(nullptr), args,
                 [&](const auto&... a) { op(a...); });
    }

    template <typename... D, typename F>
    static void CallWith(Signature<D...>*, const void* args, F&& call) {
        std::apply(call, *static_cast<const std::tuple<const D&...>*>(args));
    }

    struct Entry;
    // The message's slot, or nullptr (after a log line) for a value that is not a member.
    static Entry* Find(MessageCmd cmd, const char* operation);

    static void AddHandler(MessageCmd cmd, Handler handler, const std::type_info& signature, int32_t arity);
    static void RemoveHandler(MessageCmd cmd, const Handler& handler, const std::type_info& signature,
                              int32_t arity);
    static void DispatchArgs(MessageCmd cmd, const std::type_info& signature, int32_t arity, const void* args);
    static void LogNullTarget(MessageCmd cmd, const char* operation);
    // Drops the handlers whose targets died from the message's list, with one warning.
    static void DropDead(MessageCmd cmd, Entry& entry);
};

}  // namespace Message
